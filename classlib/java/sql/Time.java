package java.sql;

import java.time.Instant;
import java.time.LocalTime;

/**
 * A time of day for an SQL TIME value: milliseconds on 1 January 1970 in the default zone, by
 * convention. It has no date fields: their getters and setters throw IllegalArgumentException.
 */
@SuppressWarnings("deprecation")   // the calendar fields of java.util.Date are its own
public class Time extends java.util.Date {
    private static final long serialVersionUID = 8397324403548013681L;

    @Deprecated
    public Time(int hour, int minute, int second) {
        super(70, 0, 1, hour, minute, second);
    }

    public Time(long time) {
        super(time);
    }

    public void setTime(long time) {
        super.setTime(time);
    }

    /**
     * The time of "hh:mm:ss"; each part is read by Integer.parseInt and may be out of range (it
     * carries into the next). IllegalArgumentException for null or text without two colons.
     */
    public static Time valueOf(String s) {
        if (s == null) {
            throw new IllegalArgumentException();
        }
        int firstColon = s.indexOf(':');
        int secondColon = s.indexOf(':', firstColon + 1);
        if (firstColon <= 0 || secondColon <= 0 || secondColon >= s.length() - 1) {
            throw new IllegalArgumentException();
        }
        int hour = Integer.parseInt(s.substring(0, firstColon));
        int minute = Integer.parseInt(s.substring(firstColon + 1, secondColon));
        int second = Integer.parseInt(s.substring(secondColon + 1));
        return new Time(hour, minute, second);
    }

    /** "hh:mm:ss" in the default zone. */
    public String toString() {
        StringBuilder sb = new StringBuilder(8);
        Timestamp.twoDigits(sb, super.getHours()).append(':');
        Timestamp.twoDigits(sb, super.getMinutes()).append(':');
        return Timestamp.twoDigits(sb, super.getSeconds()).toString();
    }

    @Deprecated
    public int getYear() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public int getMonth() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public int getDay() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public int getDate() {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setYear(int i) {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setMonth(int i) {
        throw new IllegalArgumentException();
    }

    @Deprecated
    public void setDate(int i) {
        throw new IllegalArgumentException();
    }

    public static Time valueOf(LocalTime time) {
        return new Time(time.getHour(), time.getMinute(), time.getSecond());
    }

    /** The hour, minute and second (the milliseconds are dropped). */
    public LocalTime toLocalTime() {
        return LocalTime.of(getHours(), getMinutes(), getSeconds());
    }

    /** A time of day has no instant: always UnsupportedOperationException. */
    public Instant toInstant() {
        throw new UnsupportedOperationException();
    }
}
