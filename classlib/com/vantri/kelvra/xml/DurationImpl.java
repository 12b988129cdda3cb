package com.vantri.kelvra.xml;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.TimeZone;
import javax.xml.datatype.DatatypeConstants;
import javax.xml.datatype.Duration;
import javax.xml.datatype.XMLGregorianCalendar;

/**
 * The library's duration: a sign and six optional non-negative fields (null where a field is not
 * set), years to minutes whole, seconds a decimal.
 */
final class DurationImpl extends Duration {
    private static final DatatypeConstants.Field[] FIELDS = {
        DatatypeConstants.YEARS, DatatypeConstants.MONTHS, DatatypeConstants.DAYS,
        DatatypeConstants.HOURS, DatatypeConstants.MINUTES, DatatypeConstants.SECONDS,
    };
    /** How many of a field make one of the field above it; days do not make months. */
    private static final BigDecimal[] UNITS = {
        null, BigDecimal.valueOf(12), null, BigDecimal.valueOf(24), BigDecimal.valueOf(60), BigDecimal.valueOf(60),
    };
    private static final char[] DESIGNATORS = {'Y', 'M', 'D', 'H', 'M', 'S'};
    /** The four instants a duration is added to when two durations are compared. */
    private static final String[] REFERENCES = {
        "1696-09-01T00:00:00Z", "1697-02-01T00:00:00Z", "1903-03-01T00:00:00Z", "1903-07-01T00:00:00Z",
    };

    private final int signum;
    /** Years, months, days, hours, minutes as BigInteger and seconds as BigDecimal; null when not set. */
    private final Number[] fields;

    DurationImpl(boolean isPositive, BigInteger years, BigInteger months, BigInteger days,
            BigInteger hours, BigInteger minutes, BigDecimal seconds) {
        this(isPositive, new Number[] {years, months, days, hours, minutes, seconds});
    }

    private DurationImpl(boolean isPositive, Number[] fields) {
        this.fields = fields;
        boolean any = false;
        boolean zero = true;
        for (int i = 0; i < 6; i++) {
            Number n = fields[i];
            if (n == null) {
                continue;
            }
            any = true;
            int s = i == 5 ? ((BigDecimal) n).signum() : ((BigInteger) n).signum();
            if (s < 0) {
                throw new IllegalArgumentException(FIELDS[i] + " field is negative");
            }
            if (s != 0) {
                zero = false;
            }
        }
        if (!any) {
            throw new IllegalArgumentException(
                "All the fields (javax.xml.datatype.DatatypeConstants.Field) are null.");
        }
        signum = zero ? 0 : (isPositive ? 1 : -1);
    }

    /** Parses [-]PnYnMnDTnHnMnS, each part optional but at least one, with T only before a time part. */
    static DurationImpl parse(String text) {
        if (text == null) {
            throw new NullPointerException();
        }
        int n = text.length();
        int i = 0;
        boolean positive = true;
        if (i < n && text.charAt(i) == '-') {
            positive = false;
            i++;
        }
        if (i >= n || text.charAt(i) != 'P') {
            throw new IllegalArgumentException(text);
        }
        i++;
        Number[] f = new Number[6];
        int next = 0;
        boolean time = false;
        boolean any = false;
        boolean anyTime = false;
        while (i < n) {
            char c = text.charAt(i);
            if (c == 'T') {
                if (time) {
                    throw new IllegalArgumentException(text);
                }
                time = true;
                next = 3;
                i++;
                continue;
            }
            int start = i;
            while (i < n && (Character.isDigit(text.charAt(i)) && text.charAt(i) < 128 || text.charAt(i) == '.')) {
                i++;
            }
            if (i == start || i >= n) {
                throw new IllegalArgumentException(text);
            }
            String number = text.substring(start, i);
            char d = text.charAt(i++);
            int slot = -1;
            for (int k = time ? 3 : 0; k < (time ? 6 : 3); k++) {
                if (DESIGNATORS[k] == d && k >= next) {
                    slot = k;
                    break;
                }
            }
            if (slot < 0) {
                throw new IllegalArgumentException(text);
            }
            if (slot == 5) {
                f[slot] = new BigDecimal(number);
            } else {
                f[slot] = new BigInteger(number);
            }
            next = slot + 1;
            any = true;
            if (time) {
                anyTime = true;
            }
        }
        if (!any || (time && !anyTime)) {
            throw new IllegalArgumentException(text);
        }
        return new DurationImpl(positive, f);
    }

    /** The duration of a number of milliseconds as years to seconds from the start of 1970, UTC. */
    static DurationImpl ofMillis(long millis) {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("GMT"));
        c.clear();
        c.setTimeInMillis(Math.abs(millis));
        long ms = c.get(Calendar.MILLISECOND);
        return new DurationImpl(millis >= 0, BigInteger.valueOf(c.get(Calendar.YEAR) - 1970L),
            BigInteger.valueOf(c.get(Calendar.MONTH)), BigInteger.valueOf(c.get(Calendar.DAY_OF_MONTH) - 1L),
            BigInteger.valueOf(c.get(Calendar.HOUR_OF_DAY)), BigInteger.valueOf(c.get(Calendar.MINUTE)),
            BigDecimal.valueOf(c.get(Calendar.SECOND) * 1000L + ms, 3));
    }

    public int getSign() {
        return signum;
    }

    public Number getField(DatatypeConstants.Field field) {
        if (field == null) {
            throw new NullPointerException("javax.xml.datatype.Duration#isSet(DatatypeConstants.Field field) "
                + " cannot be called with null parameter.");
        }
        return fields[field.getId()];
    }

    public boolean isSet(DatatypeConstants.Field field) {
        if (field == null) {
            throw new NullPointerException("javax.xml.datatype.Duration#isSet(DatatypeConstants.Field field)"
                + " cannot be called with null parameter.");
        }
        return fields[field.getId()] != null;
    }

    private BigDecimal signed(int i) {
        Number n = fields[i];
        if (n == null) {
            return BigDecimal.ZERO;
        }
        BigDecimal v = i == 5 ? (BigDecimal) n : new BigDecimal((BigInteger) n);
        return signum < 0 ? v.negate() : v;
    }

    /**
     * Adds field by field; where the sums differ in sign, a field borrows from the one above it within
     * years-months and within days-seconds. When years-months and days-seconds have opposite signs
     * the sum has no one sign and is refused, since months have no fixed number of days.
     */
    public Duration add(Duration rhs) {
        DurationImpl other = rhs instanceof DurationImpl ? (DurationImpl) rhs : copyOf(rhs);
        BigDecimal[] sum = new BigDecimal[6];
        boolean[] set = new boolean[6];
        for (int i = 0; i < 6; i++) {
            sum[i] = signed(i).add(other.signed(i));
            set[i] = fields[i] != null || other.fields[i] != null;
        }
        BigDecimal yearMonth = sum[0].multiply(UNITS[1]).add(sum[1]);
        BigDecimal dayTime = sum[2].multiply(UNITS[3]).add(sum[3]).multiply(UNITS[4]).add(sum[4])
            .multiply(UNITS[5]).add(sum[5]);
        int sign = yearMonth.signum() != 0 ? yearMonth.signum() : dayTime.signum();
        if (yearMonth.signum() * dayTime.signum() < 0) {
            throw new IllegalStateException();
        }
        settle(sum, set, 3, 5, dayTime.signum());
        settle(sum, set, 1, 1, yearMonth.signum());
        Number[] f = new Number[6];
        for (int i = 0; i < 6; i++) {
            if (set[i]) {
                BigDecimal v = sum[i].abs();
                f[i] = i == 5 ? v : v.toBigInteger();
            }
        }
        return new DurationImpl(sign >= 0, f);
    }

    /**
     * Where a group of fields (days to seconds, or years and months) holds values of both signs, each
     * field from the lowest up keeps a remainder of the group's sign and passes the rest upward.
     */
    private static void settle(BigDecimal[] sum, boolean[] set, int top, int bottom, int groupSign) {
        boolean mixed = false;
        for (int i = top - 1; i <= bottom; i++) {
            mixed |= groupSign == 0 ? sum[i].signum() != 0 : sum[i].signum() * groupSign < 0;
        }
        if (!mixed) {
            return;
        }
        for (int i = bottom; i >= top; i--) {
            BigDecimal rest = sum[i].remainder(UNITS[i]);
            if (rest.signum() * groupSign < 0) {
                rest = groupSign < 0 ? rest.subtract(UNITS[i]) : rest.add(UNITS[i]);
            }
            BigDecimal carry = sum[i].subtract(rest).divide(UNITS[i]);
            sum[i] = rest;
            sum[i - 1] = sum[i - 1].add(carry);
            if (carry.signum() != 0) {
                set[i - 1] = true;
            }
        }
    }

    private static DurationImpl copyOf(Duration d) {
        Number[] f = new Number[6];
        for (int i = 0; i < 6; i++) {
            f[i] = d.getField(FIELDS[i]);
        }
        return new DurationImpl(d.getSign() >= 0, f);
    }

    public void addTo(Calendar calendar) {
        calendar.add(Calendar.YEAR, getYears() * signum);
        calendar.add(Calendar.MONTH, getMonths() * signum);
        calendar.add(Calendar.DAY_OF_MONTH, getDays() * signum);
        calendar.add(Calendar.HOUR_OF_DAY, getHours() * signum);
        calendar.add(Calendar.MINUTE, getMinutes() * signum);
        calendar.add(Calendar.SECOND, getSeconds() * signum);
        BigDecimal seconds = (BigDecimal) fields[5];
        if (seconds != null) {
            BigDecimal fraction = seconds.subtract(new BigDecimal(seconds.toBigInteger()));
            calendar.add(Calendar.MILLISECOND, fraction.movePointRight(3).intValue() * signum);
        }
    }

    /** Multiplies each field; a fraction left in a field moves into the one below it, never from months into days. */
    public Duration multiply(BigDecimal factor) {
        int factorSign = factor.signum();
        BigDecimal k = factor.abs();
        Number[] f = new Number[6];
        BigDecimal carry = BigDecimal.ZERO;
        for (int i = 0; i < 5; i++) {
            BigDecimal v = fields[i] == null ? BigDecimal.ZERO : new BigDecimal((BigInteger) fields[i]);
            v = v.multiply(k).add(carry);
            BigDecimal whole = v.setScale(0, BigDecimal.ROUND_DOWN);
            BigDecimal rest = v.subtract(whole);
            if (i == 1) {
                if (rest.signum() != 0) {
                    throw new IllegalStateException();
                }
                carry = BigDecimal.ZERO;
            } else {
                carry = rest.multiply(UNITS[i + 1]);
            }
            f[i] = fields[i] == null && whole.signum() == 0 ? null : whole.toBigInteger();
        }
        BigDecimal s = fields[5] == null ? null : ((BigDecimal) fields[5]).multiply(k);
        if (s == null) {
            f[5] = carry.signum() == 0 ? null : carry;
        } else {
            f[5] = s.add(carry);
        }
        boolean any = false;
        for (Number n : f) {
            any |= n != null;
        }
        if (!any) {
            f[5] = BigDecimal.ZERO;
        }
        return new DurationImpl(signum * factorSign >= 0, f);
    }

    public Duration negate() {
        return new DurationImpl(signum <= 0, fields.clone());
    }

    public Duration normalizeWith(Calendar startTimeInstant) {
        Calendar c = (Calendar) startTimeInstant.clone();
        c.add(Calendar.YEAR, getYears() * signum);
        c.add(Calendar.MONTH, getMonths() * signum);
        c.add(Calendar.DAY_OF_MONTH, getDays() * signum);
        long diff = c.getTimeInMillis() - startTimeInstant.getTimeInMillis();
        int days = (int) (diff / (1000L * 60 * 60 * 24));
        return new DurationImpl(days >= 0, null, null, BigInteger.valueOf(Math.abs(days)),
            (BigInteger) fields[3], (BigInteger) fields[4], (BigDecimal) fields[5]);
    }

    /** Compares by adding both durations to four reference instants; differing answers make it indeterminate. */
    public int compare(Duration duration) {
        int result = DatatypeConstants.EQUAL;
        for (int i = 0; i < REFERENCES.length; i++) {
            XMLGregorianCalendar a = XMLGregorianCalendarImpl.parse(REFERENCES[i]);
            XMLGregorianCalendar b = (XMLGregorianCalendar) a.clone();
            a.add(this);
            b.add(duration);
            int r = a.compare(b);
            if (r == DatatypeConstants.INDETERMINATE) {
                return r;
            }
            if (i == 0) {
                result = r;
            } else if (r != result) {
                return DatatypeConstants.INDETERMINATE;
            }
        }
        return result;
    }

    public int hashCode() {
        Calendar c = XMLGregorianCalendarImpl.parse(REFERENCES[0]).toGregorianCalendar();
        addTo(c);
        return (int) c.getTimeInMillis();
    }
}
