import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Calendar;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;
import javax.xml.datatype.DatatypeConfigurationException;
import javax.xml.datatype.DatatypeConstants;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.datatype.XMLGregorianCalendar;

/** XMLGregorianCalendar: the eight lexical forms, setters, order, normalizing, adding and conversions. */
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void show(String label, Case c) {
        try {
            System.out.println(label + " -> " + c.run());
        } catch (IllegalStateException e) {
            // the text names the implementation class
            System.out.println(label + " !! IllegalStateException");
        } catch (Exception e) {
            System.out.println(label + " !! " + e);
        }
    }

    static String describe(XMLGregorianCalendar c) {
        return c.toXMLFormat() + " type=" + c.getXMLSchemaType().getLocalPart() + " eon=" + c.getEon()
            + " y=" + c.getYear() + " ey=" + c.getEonAndYear() + " mo=" + c.getMonth() + " d=" + c.getDay()
            + " h=" + c.getHour() + " mi=" + c.getMinute() + " s=" + c.getSecond() + " f=" + c.getFractionalSecond()
            + " ms=" + c.getMillisecond() + " tz=" + c.getTimezone() + " valid=" + c.isValid();
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("America/New_York"));
        Locale.setDefault(Locale.US);
        final DatatypeFactory f = DatatypeFactory.newInstance();
        String[] lexical = {
            "2000-01-01T12:34:56", "2000-01-01T12:34:56.789Z", "1999-12-31T23:59:59.5-05:30", "12:00:00.0",
            "12:00:00.500Z", "00:00:00+14:00", "2000-02-29", "2000-02", "-0044", "10000", "010000", "--12",
            "--02-29", "---05+01:00", "---31", "2000-01-01T24:00:00", "24:00:00", "-2000000001-01-01",
            "12345678901-06-15Z", "2000-01-01T00:00:00-14:00",
            "2000-13-01", "2000-02-30", "2001-02-29", "1900-02-29", "--02-30", "junk", "0000", "2000-1-01",
            "2000-01-01T00:00", "2000-01-01Z ", "--12--", "2000-01-01T24:00:01", "2000-01-01T00:00:00+14:01",
            "2000-01-01T00:60:00", "2000-01-01T00:00:61", "2000-01-01T00:00:60", "---32", "--13", "200-01-01",
            "2000-01-01T00:00:00+5:00", "2000-01-01T12:00:00z", "",
        };
        for (final String s : lexical) {
            show("parse '" + s + "'", () -> describe(f.newXMLGregorianCalendar(s)));
        }

        show("empty", () -> {
            XMLGregorianCalendar c = f.newXMLGregorianCalendar();
            return c.getYear() + " " + c.getEonAndYear() + " " + c.getMillisecond() + " " + c.isValid();
        });
        show("empty format", () -> f.newXMLGregorianCalendar().toXMLFormat());
        show("date only day", () -> f.newXMLGregorianCalendarDate(2000, DatatypeConstants.FIELD_UNDEFINED, 5,
            DatatypeConstants.FIELD_UNDEFINED).toXMLFormat());
        show("ints", () -> describe(f.newXMLGregorianCalendar(2004, 2, 29, 23, 59, 59, 999, -300)));
        show("ints bad day", () -> f.newXMLGregorianCalendar(2001, 2, 29, 0, 0, 0, 0, 0));
        show("ints bad ms", () -> f.newXMLGregorianCalendar(2001, 1, 1, 0, 0, 0, 1001, 0));
        show("big", () -> describe(f.newXMLGregorianCalendar(new BigInteger("-123456789012"), 7, 4,
            DatatypeConstants.FIELD_UNDEFINED, DatatypeConstants.FIELD_UNDEFINED, DatatypeConstants.FIELD_UNDEFINED,
            null, 90)));
        show("big bad", () -> f.newXMLGregorianCalendar(BigInteger.valueOf(2001), 2, 29, 0, 0, 0, null, 0));
        show("big bad month", () -> f.newXMLGregorianCalendar(BigInteger.ONE, 13, 1, 0, 0, 0, null, 0));
        show("date", () -> describe(f.newXMLGregorianCalendarDate(1999, 12, 31, DatatypeConstants.FIELD_UNDEFINED)));
        show("time", () -> describe(f.newXMLGregorianCalendarTime(1, 2, 3, 0)));
        show("time frac", () -> describe(f.newXMLGregorianCalendarTime(1, 2, 3, new BigDecimal("0.125"), 60)));
        show("time frac bad", () -> f.newXMLGregorianCalendarTime(1, 2, 3, new BigDecimal("1.5"), 60));
        show("time ms", () -> describe(f.newXMLGregorianCalendarTime(1, 2, 3, 45, -60)));
        show("time ms 1000", () -> describe(f.newXMLGregorianCalendarTime(1, 2, 3, 1000, -60)));
        show("time ms bad", () -> f.newXMLGregorianCalendarTime(1, 2, 3, 1001, -60));

        Object[][] setters = {
            {"month", 13}, {"month", 0}, {"day", 0}, {"day", 32}, {"hour", 24}, {"hour", -1}, {"minute", 60},
            {"second", 61}, {"second", 60}, {"millisecond", 1000}, {"millisecond", -1}, {"timezone", 841},
            {"timezone", -841}, {"timezone", -840}, {"year", 0}, {"month", DatatypeConstants.FIELD_UNDEFINED},
        };
        for (final Object[] s : setters) {
            show("set " + s[0] + " " + s[1], () -> {
                XMLGregorianCalendar c = f.newXMLGregorianCalendar("2000-01-01T00:00:00Z");
                int v = (Integer) s[1];
                String which = (String) s[0];
                if (which.equals("month")) {
                    c.setMonth(v);
                } else if (which.equals("day")) {
                    c.setDay(v);
                } else if (which.equals("hour")) {
                    c.setHour(v);
                } else if (which.equals("minute")) {
                    c.setMinute(v);
                } else if (which.equals("second")) {
                    c.setSecond(v);
                } else if (which.equals("millisecond")) {
                    c.setMillisecond(v);
                } else if (which.equals("timezone")) {
                    c.setTimezone(v);
                } else {
                    c.setYear(v);
                }
                return c.isValid() + " " + (c.getMonth() == DatatypeConstants.FIELD_UNDEFINED ? "" : c.toXMLFormat());
            });
        }
        show("fraction", () -> {
            XMLGregorianCalendar c = f.newXMLGregorianCalendar("2000-01-01T00:00:00Z");
            c.setFractionalSecond(new BigDecimal("0.0625"));
            String a = c.toXMLFormat() + " " + c.getMillisecond();
            c.setFractionalSecond(BigDecimal.ONE);
            String b = c.toXMLFormat();
            c.setTime(1, 2, 3);
            return a + " " + b + " " + c.toXMLFormat();
        });
        show("fraction negative", () -> {
            f.newXMLGregorianCalendar("2000-01-01T00:00:00Z").setFractionalSecond(new BigDecimal("-0.1"));
            return "set";
        });
        show("year eon", () -> {
            XMLGregorianCalendar c = f.newXMLGregorianCalendar("2000-01-01");
            c.setYear(new BigInteger("-98765432123"));
            String a = describe(c);
            c.setYear(1999999999);
            return a + " | " + describe(c);
        });
        show("reset clear clone", () -> {
            XMLGregorianCalendar c = f.newXMLGregorianCalendar("2000-01-01T01:02:03.5+01:00");
            XMLGregorianCalendar copy = (XMLGregorianCalendar) c.clone();
            c.setYear(1999);
            c.setHour(3);
            c.setTimezone(DatatypeConstants.FIELD_UNDEFINED);
            String changed = c.toXMLFormat();
            c.reset();
            String back = c.toXMLFormat();
            c.clear();
            return changed + " " + back + " " + copy + " " + c.getYear() + " " + c.getHour() + " " + c.getTimezone();
        });

        String[] normal = {
            "2000+05:00", "--12-31-03:00", "---01+01:00", "10:00:00+05:00", "2000-03-01T01:00:00+05:00",
            "2000-01-01T00:00:00.5-01:30", "2000-01-01T00:00:00", "1999-12-31T23:00:00-01:00", "2000-01-01Z",
        };
        for (final String s : normal) {
            show("normalize " + s, () -> {
                XMLGregorianCalendar c = f.newXMLGregorianCalendar(s);
                XMLGregorianCalendar n = c.normalize();
                return n + " (kept " + c + ")";
            });
        }

        String[][] order = {
            {"2000-01-01T00:00:00", "2000-01-01T00:00:00Z"}, {"2000-01-01T00:00:00", "2000-01-01T15:00:00Z"},
            {"2000-01-01T15:00:01Z", "2000-01-01T00:00:00"}, {"2000-01-01T00:00:00Z", "1999-12-31T09:59:59"},
            {"2000-01-01T00:00:00Z", "1999-12-31T10:00:00"}, {"1999-12-31T10:00:00", "2000-01-01T00:00:00Z"},
            {"2000-01-15", "2000-01-16+05:00"}, {"2000", "2001"}, {"2000", "2000-01"}, {"12:00:00.5", "12:00:00"},
            {"2000-01-01T12:00:00+01:00", "2000-01-01T11:00:00Z"}, {"2000-01-01T12:00:00+01:00", "2000-01-01T11:00:00.001Z"},
            {"--12-25", "--12-26"}, {"---05", "---05"}, {"2000-01-01T00:00:00.000", "2000-01-01T00:00:00"},
            {"12345678901-01-01", "12345678902-01-01"}, {"-0001", "0001"}, {"2000-01-01T00:00:00-14:00", "2000-01-02T00:00:00+14:00"},
        };
        for (final String[] p : order) {
            show("compare " + p[0] + " " + p[1], () -> {
                XMLGregorianCalendar a = f.newXMLGregorianCalendar(p[0]);
                XMLGregorianCalendar b = f.newXMLGregorianCalendar(p[1]);
                return a.compare(b) + " " + b.compare(a) + " equals=" + a.equals(b);
            });
        }
        show("equals other", () -> f.newXMLGregorianCalendar("2000").equals("2000") + " "
            + f.newXMLGregorianCalendar("2000").equals(null));

        String[][] sums = {
            {"2000-01-31", "P1M"}, {"2000-03-31", "-P1M"}, {"2000-01-01T00:00:00", "-PT0.5S"},
            {"2000-12-31T23:59:59Z", "PT1S"}, {"--01-31", "P1D"}, {"2000-02-29", "P1Y"}, {"12:00:00", "PT13H"},
            {"2000", "P13M"}, {"2000-01-01T00:00:00.25", "PT0.75S"}, {"2000-03-01", "-P1D"},
            {"1999-01-31T12:00:00", "P1M1DT12H"}, {"2000-01-01T00:00:00", "P1Y2M3DT4H5M6.789S"},
            {"2000-05-31T10:00:00", "-P3M1DT11H"}, {"2000-01-01", "P400D"}, {"2000-01-01T00:00:00", "-P10000D"},
        };
        for (final String[] s : sums) {
            show("add " + s[0] + " " + s[1], () -> {
                XMLGregorianCalendar c = f.newXMLGregorianCalendar(s[0]);
                c.add(f.newDuration(s[1]));
                return c;
            });
        }

        String[] conv = {
            "2000-01-01T12:00:00.123+05:30", "2000-07-01T12:00:00", "1999-12-31", "-0044-03-15T12:00:00Z",
            "12:30:00-08:00", "--06-15",
        };
        final XMLGregorianCalendar defaults = f.newXMLGregorianCalendar("1999-01-01T10:00:00.5Z");
        for (final String s : conv) {
            show("gregorian " + s, () -> {
                XMLGregorianCalendar c = f.newXMLGregorianCalendar(s);
                GregorianCalendar g = c.toGregorianCalendar();
                GregorianCalendar d = c.toGregorianCalendar(null, null, defaults);
                GregorianCalendar z = c.toGregorianCalendar(TimeZone.getTimeZone("GMT+09:00"), Locale.FRANCE, null);
                return g.getTimeInMillis() + " " + g.getTimeZone().getID() + " era=" + g.get(Calendar.ERA) + " "
                    + d.getTimeInMillis() + " " + d.getTimeZone().getID() + " " + z.getTimeInMillis() + " "
                    + z.getTimeZone().getID() + " " + z.getFirstDayOfWeek() + " back=" + f.newXMLGregorianCalendar(g);
            });
        }
        int[] offsets = {0, 90, -90, 330, -600, 840, DatatypeConstants.FIELD_UNDEFINED};
        for (final int o : offsets) {
            show("timezone " + o, () -> f.newXMLGregorianCalendar("2000-01-01T00:00:00").getTimeZone(o).getID() + " "
                + f.newXMLGregorianCalendar("2000-01-01T00:00:00+01:00").getTimeZone(o).getID());
        }
        show("from calendar", () -> {
            GregorianCalendar g = new GregorianCalendar(2000, Calendar.JULY, 4, 5, 6, 7);
            g.set(Calendar.MILLISECOND, 8);
            GregorianCalendar bc = new GregorianCalendar(TimeZone.getTimeZone("GMT"));
            bc.clear();
            bc.set(Calendar.ERA, GregorianCalendar.BC);
            bc.set(10, Calendar.MARCH, 15);
            return describe(f.newXMLGregorianCalendar(g)) + " | " + f.newXMLGregorianCalendar(bc);
        });

        show("constants", () -> DatatypeConstants.YEARS + " " + DatatypeConstants.SECONDS.getId() + " "
            + DatatypeConstants.MAX_TIMEZONE_OFFSET + " " + DatatypeConstants.MIN_TIMEZONE_OFFSET + " "
            + DatatypeConstants.FIELD_UNDEFINED + " " + DatatypeConstants.GMONTHDAY + " " + DatatypeConstants.DURATION
            + " " + DatatypeFactory.DATATYPEFACTORY_PROPERTY);
        System.setProperty(DatatypeFactory.DATATYPEFACTORY_PROPERTY, "no.such.Factory");
        show("property", () -> DatatypeFactory.newInstance());
        System.clearProperty(DatatypeFactory.DATATYPEFACTORY_PROPERTY);
        show("named", () -> DatatypeFactory.newInstance("no.such.Factory", null));
        show("named null", () -> DatatypeFactory.newInstance(null, null));
        show("exception", () -> new DatatypeConfigurationException("m", new RuntimeException("c")).getCause()
            + " " + new DatatypeConfigurationException(new RuntimeException("c")).getMessage());
    }
}
