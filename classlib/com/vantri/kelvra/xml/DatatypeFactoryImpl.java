package com.vantri.kelvra.xml;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.text.MessageFormat;
import java.util.Calendar;
import java.util.GregorianCalendar;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.datatype.Duration;
import javax.xml.datatype.XMLGregorianCalendar;

/** The library's datatype factory. */
public final class DatatypeFactoryImpl extends DatatypeFactory {
    public DatatypeFactoryImpl() {
    }

    public Duration newDuration(String lexicalRepresentation) {
        return DurationImpl.parse(lexicalRepresentation);
    }

    public Duration newDuration(long durationInMilliSeconds) {
        return DurationImpl.ofMillis(durationInMilliSeconds);
    }

    public Duration newDuration(boolean isPositive, BigInteger years, BigInteger months, BigInteger days,
            BigInteger hours, BigInteger minutes, BigDecimal seconds) {
        return new DurationImpl(isPositive, years, months, days, hours, minutes, seconds);
    }

    public XMLGregorianCalendar newXMLGregorianCalendar() {
        return new XMLGregorianCalendarImpl();
    }

    public XMLGregorianCalendar newXMLGregorianCalendar(String lexicalRepresentation) {
        return XMLGregorianCalendarImpl.parse(lexicalRepresentation);
    }

    public XMLGregorianCalendar newXMLGregorianCalendar(GregorianCalendar cal) {
        XMLGregorianCalendarImpl c = new XMLGregorianCalendarImpl();
        int y = cal.get(Calendar.YEAR);
        c.setYear(cal.get(Calendar.ERA) == GregorianCalendar.BC ? -y : y);
        c.setMonth(cal.get(Calendar.MONTH) + 1);
        c.setDay(cal.get(Calendar.DAY_OF_MONTH));
        c.setTime(cal.get(Calendar.HOUR_OF_DAY), cal.get(Calendar.MINUTE), cal.get(Calendar.SECOND),
            cal.get(Calendar.MILLISECOND));
        c.setTimezone((cal.get(Calendar.ZONE_OFFSET) + cal.get(Calendar.DST_OFFSET)) / (60 * 1000));
        c.remember();
        return c;
    }

    public XMLGregorianCalendar newXMLGregorianCalendar(BigInteger year, int month, int day, int hour,
            int minute, int second, BigDecimal fractionalSecond, int timezone) {
        XMLGregorianCalendarImpl c = new XMLGregorianCalendarImpl();
        c.setYear(year);
        c.setMonth(month);
        c.setDay(day);
        c.setTime(hour, minute, second, fractionalSecond);
        c.setTimezone(timezone);
        if (!c.isValid()) {
            throw new IllegalArgumentException(MessageFormat.format("Year = {0}, Month = {1}, Day = {2},"
                + " Hour = {3}, Minute = {4}, Second = {5}, fractionalSecond = {6}, Timezone = {7} , is not a"
                + " valid representation of an XML Gregorian Calendar value.", year, month, day, hour, minute,
                second, fractionalSecond, timezone));
        }
        c.remember();
        return c;
    }
}
