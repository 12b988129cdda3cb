package javax.xml.datatype;

import java.math.BigDecimal;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import javax.xml.namespace.QName;

/** A span of time in the six fields of xs:duration, with a sign. */
public abstract class Duration {
    public Duration() {
    }

    public QName getXMLSchemaType() {
        boolean y = isSet(DatatypeConstants.YEARS);
        boolean mo = isSet(DatatypeConstants.MONTHS);
        boolean d = isSet(DatatypeConstants.DAYS);
        boolean h = isSet(DatatypeConstants.HOURS);
        boolean mi = isSet(DatatypeConstants.MINUTES);
        boolean s = isSet(DatatypeConstants.SECONDS);
        if (y && mo && d && h && mi && s) {
            return DatatypeConstants.DURATION;
        }
        if (!y && !mo && d && h && mi && s) {
            return DatatypeConstants.DURATION_DAYTIME;
        }
        if (y && mo && !d && !h && !mi && !s) {
            return DatatypeConstants.DURATION_YEARMONTH;
        }
        throw new IllegalStateException("javax.xml.datatype.Duration#getXMLSchemaType():"
            + " this Duration does not match one of the XML Schema date/time datatypes:"
            + " year set = " + y + " month set = " + mo + " day set = " + d + " hour set = " + h
            + " minute set = " + mi + " second set = " + s);
    }

    public abstract int getSign();

    public int getYears() {
        return intOf(DatatypeConstants.YEARS);
    }

    public int getMonths() {
        return intOf(DatatypeConstants.MONTHS);
    }

    public int getDays() {
        return intOf(DatatypeConstants.DAYS);
    }

    public int getHours() {
        return intOf(DatatypeConstants.HOURS);
    }

    public int getMinutes() {
        return intOf(DatatypeConstants.MINUTES);
    }

    public int getSeconds() {
        return intOf(DatatypeConstants.SECONDS);
    }

    private int intOf(DatatypeConstants.Field field) {
        Number n = getField(field);
        return n == null ? 0 : n.intValue();
    }

    public long getTimeInMillis(Calendar startInstant) {
        Calendar c = (Calendar) startInstant.clone();
        addTo(c);
        return c.getTimeInMillis() - startInstant.getTimeInMillis();
    }

    public long getTimeInMillis(Date startInstant) {
        Calendar c = new GregorianCalendar();
        c.setTime(startInstant);
        addTo(c);
        return c.getTimeInMillis() - startInstant.getTime();
    }

    public abstract Number getField(DatatypeConstants.Field field);

    public abstract boolean isSet(DatatypeConstants.Field field);

    public abstract Duration add(Duration rhs);

    public abstract void addTo(Calendar calendar);

    public void addTo(Date date) {
        if (date == null) {
            throw new NullPointerException("date must not be null");
        }
        Calendar c = new GregorianCalendar();
        c.setTime(date);
        addTo(c);
        date.setTime(c.getTimeInMillis());
    }

    public Duration subtract(Duration rhs) {
        return add(rhs.negate());
    }

    public Duration multiply(int factor) {
        return multiply(new BigDecimal(String.valueOf(factor)));
    }

    public abstract Duration multiply(BigDecimal factor);

    public abstract Duration negate();

    public abstract Duration normalizeWith(Calendar startTimeInstant);

    public abstract int compare(Duration duration);

    public boolean isLongerThan(Duration duration) {
        return compare(duration) == DatatypeConstants.GREATER;
    }

    public boolean isShorterThan(Duration duration) {
        return compare(duration) == DatatypeConstants.LESSER;
    }

    public boolean equals(Object duration) {
        if (!(duration instanceof Duration)) {
            return false;
        }
        return compare((Duration) duration) == DatatypeConstants.EQUAL;
    }

    public abstract int hashCode();

    public String toString() {
        StringBuilder b = new StringBuilder();
        if (getSign() < 0) {
            b.append('-');
        }
        b.append('P');
        Number years = getField(DatatypeConstants.YEARS);
        Number months = getField(DatatypeConstants.MONTHS);
        Number days = getField(DatatypeConstants.DAYS);
        Number hours = getField(DatatypeConstants.HOURS);
        Number minutes = getField(DatatypeConstants.MINUTES);
        Number seconds = getField(DatatypeConstants.SECONDS);
        if (years != null) {
            b.append(years).append('Y');
        }
        if (months != null) {
            b.append(months).append('M');
        }
        if (days != null) {
            b.append(days).append('D');
        }
        if (hours != null || minutes != null || seconds != null) {
            b.append('T');
            if (hours != null) {
                b.append(hours).append('H');
            }
            if (minutes != null) {
                b.append(minutes).append('M');
            }
            if (seconds != null) {
                b.append(((BigDecimal) seconds).toPlainString()).append('S');
            }
        }
        return b.toString();
    }
}
