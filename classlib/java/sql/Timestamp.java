package java.sql;

import java.time.Instant;
import java.time.LocalDateTime;

/**
 * An instant for an SQL TIMESTAMP value, to the nanosecond: the whole seconds are kept by
 * java.util.Date, the fraction of the second here, as nanoseconds. getTime() gives the
 * milliseconds of both. A timestamp equals only another timestamp with the same instant and
 * nanoseconds; its hash code is java.util.Date's.
 */
@SuppressWarnings("deprecation")   // the calendar fields of java.util.Date are its own
public class Timestamp extends java.util.Date {
    private static final long serialVersionUID = 2745179027874758501L;

    private static final String FORMAT_ERROR = "Timestamp format must be yyyy-mm-dd hh:mm:ss[.fffffffff]";
    private static final String NANOS_ERROR = "nanos > 999999999 or < 0";
    private static final String ZEROS = "000000000";

    private int nanos;

    /** Year from 1900, month from 0, day from 1, the time in the default zone, nanoseconds 0 to 999,999,999. */
    @Deprecated
    public Timestamp(int year, int month, int date, int hour, int minute, int second, int nano) {
        super(year, month, date, hour, minute, second);
        if (nano > 999999999 || nano < 0) {
            throw new IllegalArgumentException(NANOS_ERROR);
        }
        nanos = nano;
    }

    public Timestamp(long time) {
        super(Math.floorDiv(time, 1000L) * 1000L);
        nanos = (int) Math.floorMod(time, 1000L) * 1000000;
    }

    /** Milliseconds since the epoch; the fraction of the second becomes the nanoseconds. */
    public void setTime(long time) {
        super.setTime(Math.floorDiv(time, 1000L) * 1000L);
        nanos = (int) Math.floorMod(time, 1000L) * 1000000;
    }

    public long getTime() {
        return super.getTime() + nanos / 1000000;
    }

    /**
     * The timestamp of "yyyy-[m]m-[d]d hh:mm:ss[.f...]" (surrounding blanks ignored), with up to
     * nine digits of fraction. IllegalArgumentException for null or another form; the parts are
     * read by Integer.parseInt, whose NumberFormatException passes on.
     */
    public static Timestamp valueOf(String s) {
        if (s == null) {
            throw new IllegalArgumentException("null string");
        }
        s = s.trim();
        int space = s.indexOf(' ');
        if (space <= 0) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }
        String dateText = s.substring(0, space);
        String timeText = s.substring(space + 1);
        int firstColon = timeText.indexOf(':');
        int secondColon = timeText.indexOf(':', firstColon + 1);
        int period = timeText.indexOf('.', secondColon + 1);
        int[] ymd = Date.parseDate(dateText);
        if (ymd == null) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }
        if (firstColon <= 0 || secondColon <= 0 || secondColon >= timeText.length() - 1) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        }
        int hour = Integer.parseInt(timeText.substring(0, firstColon));
        int minute = Integer.parseInt(timeText.substring(firstColon + 1, secondColon));
        int second;
        int nano = 0;
        if (period > 0 && period < timeText.length() - 1) {
            second = Integer.parseInt(timeText.substring(secondColon + 1, period));
            int digits = timeText.length() - (period + 1);
            if (digits > 9 || !Character.isDigit(timeText.charAt(period + 1))) {
                throw new IllegalArgumentException(FORMAT_ERROR);
            }
            nano = Integer.parseInt(timeText.substring(period + 1));
            for (; digits < 9; digits++) {
                nano *= 10;
            }
        } else if (period > 0) {
            throw new IllegalArgumentException(FORMAT_ERROR);
        } else {
            second = Integer.parseInt(timeText.substring(secondColon + 1));
        }
        return new Timestamp(ymd[0] - 1900, ymd[1] - 1, ymd[2], hour, minute, second, nano);
    }

    /** Appends n with a leading zero below 10. */
    static StringBuilder twoDigits(StringBuilder sb, int n) {
        return (n < 10 ? sb.append('0') : sb).append(n);
    }

    /**
     * "yyyy-mm-dd hh:mm:ss.f..." in the default zone: a year below 1000 padded to four places, the
     * fraction without trailing zeros ("0" when there is none).
     */
    public String toString() {
        StringBuilder sb = new StringBuilder(29);
        String year = Integer.toString(super.getYear() + 1900);
        if (year.length() < 4) {
            sb.append(ZEROS, 0, 4 - year.length());
        }
        sb.append(year).append('-');
        twoDigits(sb, super.getMonth() + 1).append('-');
        twoDigits(sb, super.getDate()).append(' ');
        twoDigits(sb, super.getHours()).append(':');
        twoDigits(sb, super.getMinutes()).append(':');
        twoDigits(sb, super.getSeconds()).append('.');
        if (nanos == 0) {
            return sb.append('0').toString();
        }
        String fraction = Integer.toString(nanos);
        sb.append(ZEROS, 0, 9 - fraction.length());
        int end = fraction.length();
        while (fraction.charAt(end - 1) == '0') {
            end--;
        }
        return sb.append(fraction, 0, end).toString();
    }

    public int getNanos() {
        return nanos;
    }

    public void setNanos(int n) {
        if (n > 999999999 || n < 0) {
            throw new IllegalArgumentException(NANOS_ERROR);
        }
        nanos = n;
    }

    public boolean equals(Timestamp ts) {
        return super.equals(ts) && nanos == ts.nanos;
    }

    /** True only for a timestamp: a java.util.Date is never equal, whatever its instant. */
    public boolean equals(Object ts) {
        return ts instanceof Timestamp && equals((Timestamp) ts);
    }

    public boolean before(Timestamp ts) {
        return compareTo(ts) < 0;
    }

    public boolean after(Timestamp ts) {
        return compareTo(ts) > 0;
    }

    /** By milliseconds, then by nanoseconds. */
    public int compareTo(Timestamp ts) {
        long mine = getTime();
        long theirs = ts.getTime();
        if (mine != theirs) {
            return mine < theirs ? -1 : 1;
        }
        return nanos < ts.nanos ? -1 : (nanos == ts.nanos ? 0 : 1);
    }

    /** A java.util.Date compares as a timestamp of its milliseconds. */
    public int compareTo(java.util.Date o) {
        return compareTo(o instanceof Timestamp ? (Timestamp) o : new Timestamp(o.getTime()));
    }

    public int hashCode() {
        return super.hashCode();
    }

    public static Timestamp valueOf(LocalDateTime dateTime) {
        return new Timestamp(dateTime.getYear() - 1900, dateTime.getMonthValue() - 1, dateTime.getDayOfMonth(),
                dateTime.getHour(), dateTime.getMinute(), dateTime.getSecond(), dateTime.getNano());
    }

    public LocalDateTime toLocalDateTime() {
        return LocalDateTime.of(getYear() + 1900, getMonth() + 1, getDate(), getHours(), getMinutes(), getSeconds(),
                getNanos());
    }

    /** The instant of the seconds and nanoseconds; a product beyond a long's range wraps. */
    public static Timestamp from(Instant instant) {
        Timestamp stamp = new Timestamp(instant.getEpochSecond() * 1000L);
        stamp.nanos = instant.getNano();
        return stamp;
    }

    public Instant toInstant() {
        return Instant.ofEpochSecond(super.getTime() / 1000L, nanos);
    }
}
