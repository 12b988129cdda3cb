package java.nio.file.attribute;

import java.time.Instant;
import java.util.concurrent.TimeUnit;

/** A file's time stamp: a count of some unit since the epoch, compared and printed by its instant. */
public final class FileTime implements Comparable<FileTime> {
    private static final long NANOS_PER_SECOND = 1000000000L;

    private final TimeUnit unit;
    private final long value;
    private final long seconds;
    private final int nanos;

    private FileTime(long value, TimeUnit unit) {
        this.value = value;
        this.unit = unit;
        long perUnit = unit.toNanos(1);
        if (perUnit >= NANOS_PER_SECOND) {
            this.seconds = unit.toSeconds(value);
            this.nanos = 0;
        } else {
            long perSecond = NANOS_PER_SECOND / perUnit;
            this.seconds = Math.floorDiv(value, perSecond);
            this.nanos = (int) (Math.floorMod(value, perSecond) * perUnit);
        }
    }

    public static FileTime from(long value, TimeUnit unit) {
        if (unit == null) {
            throw new NullPointerException("'unit' is null");
        }
        return new FileTime(value, unit);
    }

    public static FileTime fromMillis(long value) {
        return new FileTime(value, TimeUnit.MILLISECONDS);
    }

    public static FileTime from(Instant instant) {
        if (instant == null) {
            throw new NullPointerException("'instant' is null");
        }
        long s = instant.getEpochSecond();
        int n = instant.getNano();
        long max = Long.MAX_VALUE / NANOS_PER_SECOND;
        if (s > -max && s < max) {
            return new FileTime(s * NANOS_PER_SECOND + n, TimeUnit.NANOSECONDS);
        }
        return new FileTime(s, TimeUnit.SECONDS);
    }

    public long to(TimeUnit unit) {
        return unit.convert(value, this.unit);
    }

    public long toMillis() {
        return unit.toMillis(value);
    }

    public Instant toInstant() {
        return Instant.ofEpochSecond(seconds, nanos);
    }

    @Override
    public boolean equals(Object obj) {
        return obj instanceof FileTime && compareTo((FileTime) obj) == 0;
    }

    @Override
    public int hashCode() {
        return ((int) (seconds ^ (seconds >>> 32))) + 51 * nanos;
    }

    @Override
    public int compareTo(FileTime other) {
        if (unit == other.unit) {
            return Long.compare(value, other.value);
        }
        int c = Long.compare(seconds, other.seconds);
        return c != 0 ? c : Integer.compare(nanos, other.nanos);
    }

    /** ISO 8601 in UTC, the fraction of a second without trailing zeros: 2015-06-30T12:00:00.5Z. */
    @Override
    public String toString() {
        long days = Math.floorDiv(seconds, 86400L);
        long secondOfDay = Math.floorMod(seconds, 86400L);
        // Civil date of a day count since 1970-01-01, in 400-year eras starting on March 1st.
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long dayOfEra = z - era * 146097;
        long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        long mp = (5 * dayOfYear + 2) / 153;
        long day = dayOfYear - (153 * mp + 2) / 5 + 1;
        long month = mp < 10 ? mp + 3 : mp - 9;
        long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
        StringBuilder sb = new StringBuilder(32);
        if (year <= 0) {
            // As XML Schema writes years: no year 0, the year before 0001 is -0001.
            sb.append('-');
            pad(sb, 1 - year, 4);
        } else {
            pad(sb, year, 4);
        }
        sb.append('-');
        pad(sb, month, 2);
        sb.append('-');
        pad(sb, day, 2);
        sb.append('T');
        pad(sb, secondOfDay / 3600, 2);
        sb.append(':');
        pad(sb, secondOfDay / 60 % 60, 2);
        sb.append(':');
        pad(sb, secondOfDay % 60, 2);
        if (nanos != 0) {
            sb.append('.');
            int n = nanos;
            int digits = 9;
            while (n % 10 == 0) {
                n /= 10;
                digits--;
            }
            pad(sb, n, digits);
        }
        return sb.append('Z').toString();
    }

    private static void pad(StringBuilder sb, long v, int width) {
        String s = Long.toString(v);
        for (int i = s.length(); i < width; i++) {
            sb.append('0');
        }
        sb.append(s);
    }
}
