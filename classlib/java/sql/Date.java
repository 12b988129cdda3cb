package java.sql;

import java.time.Instant;
import java.time.LocalDate;

/**
 * A date for an SQL DATE value: the milliseconds of midnight in the default zone, by convention
 * (constructing from milliseconds does not cut off the time of day). It has no time-of-day
 * fields: their getters and setters throw IllegalArgumentException.
 */
@SuppressWarnings("deprecation")   // the calendar fields of java.util.Date are its own
public class Date extends java.util.Date {
    private static final long serialVersionUID = 1511598038487230103L;

    /** Year from 1900, month from 0, day of the month from 1, midnight in the default zone. */
    @Deprecated
    public Date(int year, int month, int day) {
        super(year, month, day);
    }

    public Date(long date) {
        super(date);
    }

    public void setTime(long date) {
        super.setTime(date);
    }

    /**
     * Parses "yyyy-[m]m-[d]d" into {year, month, day}: four year digits, a month of 1 to 12 and a
     * day of 1 to 31 (a day past the month's end carries into the next). Null when the text does
     * not have this form; the parts are read by Integer.parseInt, whose NumberFormatException
     * passes on.
     */
    static int[] parseDate(String s) {
        int firstDash = s.indexOf('-');
        int secondDash = s.indexOf('-', firstDash + 1);
        if (firstDash <= 0 || secondDash <= 0 || secondDash >= s.length() - 1) {
            return null;
        }
        String yyyy = s.substring(0, firstDash);
        String mm = s.substring(firstDash + 1, secondDash);
        String dd = s.substring(secondDash + 1);
        if (yyyy.length() != 4 || mm.length() < 1 || mm.length() > 2 || dd.length() < 1 || dd.length() > 2) {
            return null;
        }
        int year = Integer.parseInt(yyyy);
        int month = Integer.parseInt(mm);
        int day = Integer.parseInt(dd);
        if (month < 1 || month > 12 || day < 1 || day > 31) {
            return null;
        }
        return new int[] {year, month, day};
    }

    /** The date of "yyyy-[m]m-[d]d"; IllegalArgumentException for null or another form. */
    public static Date valueOf(String s) {
        if (s == null) {
            throw new IllegalArgumentException();
        }
        int[] ymd = parseDate(s);
        if (ymd == null) {
            throw new IllegalArgumentException();
        }
        return new Date(ymd[0] - 1900, ymd[1] - 1, ymd[2]);
    }

    /** "yyyy-mm-dd" in the default zone, one digit a place. */
    public String toString() {
        int year = super.getYear() + 1900;
        int month = super.getMonth() + 1;
        int day = super.getDate();
        char[] text = {
            Character.forDigit(year / 1000, 10), Character.forDigit(year / 100 % 10, 10),
            Character.forDigit(year / 10 % 10, 10), Character.forDigit(year % 10, 10), '-',
            Character.forDigit(month / 10, 10), Character.forDigit(month % 10, 10), '-',
            Character.forDigit(day / 10, 10), Character.forDigit(day % 10, 10),
        };
        return new String(text);
    }

    @Deprecated
    public int getHours() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public int getMinutes() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public int getSeconds() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setHours(int i) {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setMinutes(int i) {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setSeconds(int i) {
        throw new IllegalArgumentException();
    }

    public static Date valueOf(LocalDate date) {
        return new Date(date.getYear() - 1900, date.getMonthValue() - 1, date.getDayOfMonth());
    }

    public LocalDate toLocalDate() {
        return LocalDate.of(getYear() + 1900, getMonth() + 1, getDate());
    }

    /** A date has no instant: always UnsupportedOperationException. */
    public Instant toInstant() {
        throw new UnsupportedOperationException();
    }
}
