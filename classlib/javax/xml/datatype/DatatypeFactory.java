package javax.xml.datatype;

import com.vantri.kelvra.xml.FactoryFinder;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.GregorianCalendar;

/** Makes durations and calendars of the XML Schema date and time types. */
public abstract class DatatypeFactory {
    public static final String DATATYPEFACTORY_PROPERTY = "javax.xml.datatype.DatatypeFactory";
    public static final String DATATYPEFACTORY_IMPLEMENTATION_CLASS =
        "com.vantri.kelvra.xml.DatatypeFactoryImpl";

    protected DatatypeFactory() {
    }

    public static DatatypeFactory newInstance() throws DatatypeConfigurationException {
        try {
            return FactoryFinder.find(DatatypeFactory.class, DATATYPEFACTORY_IMPLEMENTATION_CLASS);
        } catch (FactoryFinder.Failure e) {
            throw new DatatypeConfigurationException(e.getMessage(), e);
        }
    }

    public static DatatypeFactory newInstance(String factoryClassName, ClassLoader classLoader)
            throws DatatypeConfigurationException {
        if (factoryClassName == null) {
            NullPointerException e = new NullPointerException();
            throw new DatatypeConfigurationException("Provider null could not be instantiated: " + e, e);
        }
        try {
            return FactoryFinder.newInstance(DatatypeFactory.class, factoryClassName, classLoader);
        } catch (FactoryFinder.Failure e) {
            throw new DatatypeConfigurationException(e.getMessage(), e);
        }
    }

    public abstract Duration newDuration(String lexicalRepresentation);

    public abstract Duration newDuration(long durationInMilliSeconds);

    public abstract Duration newDuration(boolean isPositive, BigInteger years, BigInteger months,
        BigInteger days, BigInteger hours, BigInteger minutes, BigDecimal seconds);

    public Duration newDuration(boolean isPositive, int years, int months, int days, int hours,
            int minutes, int seconds) {
        return newDuration(isPositive, big(years), big(months), big(days), big(hours), big(minutes),
            seconds == DatatypeConstants.FIELD_UNDEFINED ? null : BigDecimal.valueOf(seconds));
    }

    public Duration newDurationDayTime(String lexicalRepresentation) {
        if (lexicalRepresentation == null) {
            throw new NullPointerException("Trying to create an xdt:dayTimeDuration with an invalid"
                + " lexical representation of \"null\"");
        }
        int t = lexicalRepresentation.indexOf('T');
        int end = t >= 0 ? t : lexicalRepresentation.length();
        for (int i = 0; i < end; i++) {
            char c = lexicalRepresentation.charAt(i);
            if (c == 'Y' || c == 'M') {
                throw new IllegalArgumentException("Trying to create an xdt:dayTimeDuration with an invalid"
                    + " lexical representation of \"" + lexicalRepresentation
                    + "\", data model requires a format PnDTnHnMnS.");
            }
        }
        return newDuration(lexicalRepresentation);
    }

    /** The day and time fields of newDuration(long): whole months and years are left out. */
    public Duration newDurationDayTime(long durationInMilliseconds) {
        Duration full = newDuration(durationInMilliseconds);
        return newDuration(full.getSign() != -1, null, null,
            (BigInteger) full.getField(DatatypeConstants.DAYS), (BigInteger) full.getField(DatatypeConstants.HOURS),
            (BigInteger) full.getField(DatatypeConstants.MINUTES), (BigDecimal) full.getField(DatatypeConstants.SECONDS));
    }

    public Duration newDurationDayTime(boolean isPositive, BigInteger day, BigInteger hour,
            BigInteger minute, BigInteger second) {
        return newDuration(isPositive, null, null, day, hour, minute,
            second == null ? null : new BigDecimal(second));
    }

    public Duration newDurationDayTime(boolean isPositive, int day, int hour, int minute, int second) {
        return newDurationDayTime(isPositive, big(day), big(hour), big(minute), big(second));
    }

    public Duration newDurationYearMonth(String lexicalRepresentation) {
        if (lexicalRepresentation == null) {
            throw new NullPointerException();
        }
        int n = lexicalRepresentation.length();
        for (int i = 0; i < n; i++) {
            char c = lexicalRepresentation.charAt(i);
            if (c == 'D' || c == 'T') {
                throw new IllegalArgumentException("Trying to create an xdt:yearMonthDuration with an invalid"
                    + " lexical representation of \"" + lexicalRepresentation + "\", data model requires PnYnM.");
            }
        }
        return newDuration(lexicalRepresentation);
    }

    public Duration newDurationYearMonth(long durationInMilliseconds) {
        Duration full = newDuration(durationInMilliseconds);
        boolean isPositive = full.getSign() != -1;
        BigInteger years = (BigInteger) full.getField(DatatypeConstants.YEARS);
        BigInteger months = (BigInteger) full.getField(DatatypeConstants.MONTHS);
        return newDurationYearMonth(isPositive, years == null ? BigInteger.ZERO : years,
            months == null ? BigInteger.ZERO : months);
    }

    public Duration newDurationYearMonth(boolean isPositive, BigInteger year, BigInteger month) {
        return newDuration(isPositive, year, month, null, null, null, null);
    }

    public Duration newDurationYearMonth(boolean isPositive, int year, int month) {
        return newDurationYearMonth(isPositive, BigInteger.valueOf(year), BigInteger.valueOf(month));
    }

    public abstract XMLGregorianCalendar newXMLGregorianCalendar();

    public abstract XMLGregorianCalendar newXMLGregorianCalendar(String lexicalRepresentation);

    public abstract XMLGregorianCalendar newXMLGregorianCalendar(GregorianCalendar cal);

    public abstract XMLGregorianCalendar newXMLGregorianCalendar(BigInteger year, int month, int day,
        int hour, int minute, int second, BigDecimal fractionalSecond, int timezone);

    public XMLGregorianCalendar newXMLGregorianCalendar(int year, int month, int day, int hour,
            int minute, int second, int millisecond, int timezone) {
        BigDecimal fraction = null;
        if (millisecond != DatatypeConstants.FIELD_UNDEFINED) {
            if (millisecond < 0 || millisecond > 1000) {
                throw new IllegalArgumentException("javax.xml.datatype.DatatypeFactory#newXMLGregorianCalendar("
                    + "int year, int month, int day, int hour, int minute, int second, int millisecond, int timezone)"
                    + "with invalid millisecond: " + millisecond);
            }
            fraction = BigDecimal.valueOf(millisecond, 3);
        }
        return newXMLGregorianCalendar(big(year), month, day, hour, minute, second, fraction, timezone);
    }

    public XMLGregorianCalendar newXMLGregorianCalendarDate(int year, int month, int day, int timezone) {
        return newXMLGregorianCalendar(year, month, day, DatatypeConstants.FIELD_UNDEFINED,
            DatatypeConstants.FIELD_UNDEFINED, DatatypeConstants.FIELD_UNDEFINED,
            DatatypeConstants.FIELD_UNDEFINED, timezone);
    }

    public XMLGregorianCalendar newXMLGregorianCalendarTime(int hours, int minutes, int seconds, int timezone) {
        return newXMLGregorianCalendar(DatatypeConstants.FIELD_UNDEFINED, DatatypeConstants.FIELD_UNDEFINED,
            DatatypeConstants.FIELD_UNDEFINED, hours, minutes, seconds, DatatypeConstants.FIELD_UNDEFINED,
            timezone);
    }

    public XMLGregorianCalendar newXMLGregorianCalendarTime(int hours, int minutes, int seconds,
            BigDecimal fractionalSecond, int timezone) {
        return newXMLGregorianCalendar(null, DatatypeConstants.FIELD_UNDEFINED, DatatypeConstants.FIELD_UNDEFINED,
            hours, minutes, seconds, fractionalSecond, timezone);
    }

    public XMLGregorianCalendar newXMLGregorianCalendarTime(int hours, int minutes, int seconds,
            int milliseconds, int timezone) {
        BigDecimal fraction = null;
        if (milliseconds != DatatypeConstants.FIELD_UNDEFINED) {
            if (milliseconds < 0 || milliseconds > 1000) {
                throw new IllegalArgumentException("javax.xml.datatype.DatatypeFactory#newXMLGregorianCalendarTime("
                    + "int hours, int minutes, int seconds, int milliseconds, int timezone)"
                    + "with invalid milliseconds: " + milliseconds);
            }
            fraction = BigDecimal.valueOf(milliseconds, 3);
        }
        return newXMLGregorianCalendarTime(hours, minutes, seconds, fraction, timezone);
    }

    private static BigInteger big(int value) {
        return value == DatatypeConstants.FIELD_UNDEFINED ? null : BigInteger.valueOf(value);
    }
}
