import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.TimeZone;
import javax.xml.datatype.DatatypeConstants;
import javax.xml.datatype.DatatypeFactory;
import javax.xml.datatype.Duration;

/** xs:duration: lexical forms, fields, arithmetic, the partial order and calendar conversions. */
public class Main {
    interface Case {
        Object run() throws Exception;
    }

    static void show(String label, Case c) {
        try {
            System.out.println(label + " -> " + c.run());
        } catch (Exception e) {
            System.out.println(label + " !! " + e);
        }
    }

    static String describe(Duration d) {
        StringBuilder b = new StringBuilder(d.toString());
        b.append(" sign=").append(d.getSign());
        b.append(" ints=").append(d.getYears()).append('/').append(d.getMonths()).append('/').append(d.getDays())
            .append('/').append(d.getHours()).append('/').append(d.getMinutes()).append('/').append(d.getSeconds());
        b.append(" set=");
        Object[] fields = {DatatypeConstants.YEARS, DatatypeConstants.MONTHS, DatatypeConstants.DAYS,
            DatatypeConstants.HOURS, DatatypeConstants.MINUTES, DatatypeConstants.SECONDS};
        for (Object f : fields) {
            DatatypeConstants.Field field = (DatatypeConstants.Field) f;
            Number n = d.getField(field);
            b.append(d.isSet(field) ? (n.getClass().getSimpleName().charAt(3) + n.toString()) : "-").append(',');
        }
        return b.toString();
    }

    public static void main(String[] args) throws Exception {
        final DatatypeFactory f = DatatypeFactory.newInstance();
        String[] lexical = {
            "P1Y", "-P1Y2M3DT4H5M6.70S", "PT1.S", "PT.5S", "PT0S", "P0Y", "-P0Y", "P1Y2MT3H", "PT1.000S",
            "P2147483648Y", "P0001D", "PT36H", "P", "PT", "P-1Y", "+P1Y", "P1YT", "P1D2Y", "p1y", "P1Y 2M",
            "PT1,5S", "P1H", "PT1D", "PT1..5S", "P1Y1Y", "", "-", "P1YM", "PT1M2H",
        };
        for (final String s : lexical) {
            show("parse '" + s + "'", () -> describe(f.newDuration(s)));
        }
        show("parse null", () -> f.newDuration((String) null));

        long[] millis = {0L, 1L, -90061001L, 1234567890123L, 86400000L * 365, -31536000000L * 3};
        for (final long m : millis) {
            show("millis " + m, () -> f.newDuration(m) + " | " + f.newDurationDayTime(m) + " | "
                + f.newDurationYearMonth(m));
        }

        BigInteger one = BigInteger.ONE;
        BigInteger neg = BigInteger.valueOf(-1);
        show("fields", () -> describe(f.newDuration(false, one, null, BigInteger.TEN, null, one, new BigDecimal("0.25"))));
        show("negative field", () -> f.newDuration(true, neg, null, null, null, null, null));
        show("negative seconds", () -> f.newDuration(true, null, null, null, null, null, new BigDecimal("-1")));
        show("all null", () -> f.newDuration(true, null, null, null, null, null, null));
        show("ints", () -> describe(f.newDuration(true, 1, DatatypeConstants.FIELD_UNDEFINED, 3, 0,
            DatatypeConstants.FIELD_UNDEFINED, 7)));
        show("ints negative", () -> f.newDuration(true, 1, -2, 3, 0, 0, 0));
        show("dayTime ints", () -> describe(f.newDurationDayTime(false, 1, 2, 3, 4)));
        show("dayTime undefined day", () -> f.newDurationDayTime(true, DatatypeConstants.FIELD_UNDEFINED, 1, 2, 3));
        show("dayTime big", () -> describe(f.newDurationDayTime(true, null, one, null, BigInteger.TEN)));
        show("yearMonth ints", () -> describe(f.newDurationYearMonth(false, 2, 3)));
        show("yearMonth big", () -> describe(f.newDurationYearMonth(true, one, null)));
        String[] dayTime = {"P1DT2H", "PT1M", "-P3D", "P1Y", "P1M", "PT1M1Y"};
        for (final String s : dayTime) {
            show("dayTime '" + s + "'", () -> f.newDurationDayTime(s));
        }
        String[] yearMonth = {"P1Y2M", "-P3M", "P1D", "PT1M", "P1Y1D"};
        for (final String s : yearMonth) {
            show("yearMonth '" + s + "'", () -> f.newDurationYearMonth(s));
        }
        show("dayTime null", () -> f.newDurationDayTime((String) null));
        show("getField null", () -> f.newDuration("P1Y").isSet(null));
        String[] typed = {"P1Y2M3DT4H5M6S", "P3DT4H5M6S", "P1Y2M", "P1Y", "PT1H"};
        for (final String s : typed) {
            show("type " + s, () -> f.newDuration(s).getXMLSchemaType());
        }

        String[][] sums = {
            {"P1Y", "-P1M"}, {"PT30S", "PT40S"}, {"P1D", "-PT1H"}, {"P1M", "-P1D"}, {"P1Y", "-P25M"},
            {"PT1H", "-PT1H"}, {"-P1D", "PT1H30M"}, {"P1Y2M3DT4H5M6.5S", "P6Y5M4DT3H2M1.25S"},
            {"-PT0.5S", "PT1S"}, {"P1Y", "PT1S"}, {"-P1Y", "PT1S"}, {"PT59M", "PT1.5S"},
        };
        for (final String[] s : sums) {
            show(s[0] + " + " + s[1], () -> f.newDuration(s[0]).add(f.newDuration(s[1])));
            show(s[0] + " - " + s[1], () -> f.newDuration(s[0]).subtract(f.newDuration(s[1])));
        }
        String[][] products = {
            {"P1Y", "1.5"}, {"P1M", "1.5"}, {"P1DT1H", "0.5"}, {"PT1S", "-2"}, {"P1D", "0"}, {"P1Y", "0.1"},
            {"-P2Y3M", "2"}, {"PT1.5S", "3"}, {"P1DT1S", "0.25"},
        };
        for (final String[] p : products) {
            show(p[0] + " * " + p[1], () -> f.newDuration(p[0]).multiply(new BigDecimal(p[1])));
        }
        show("P1D * 3 (int)", () -> f.newDuration("P1D").multiply(3));
        show("negate", () -> f.newDuration("P1Y").negate() + " " + f.newDuration("-PT1S").negate() + " "
            + f.newDuration("P0Y").negate().getSign());

        String[][] pairs = {
            {"P1M", "P30D"}, {"P1M", "P32D"}, {"P1M", "P27D"}, {"P1Y", "P365D"}, {"P1Y", "P12M"},
            {"PT24H", "P1D"}, {"P1Y", "P367D"}, {"-P1D", "P1D"}, {"PT3600S", "PT1H"}, {"P2M", "P62D"},
            {"P1DT0.5S", "P1D"}, {"-P1M", "-P31D"},
        };
        for (final String[] p : pairs) {
            show("compare " + p[0] + " " + p[1], () -> {
                Duration a = f.newDuration(p[0]);
                Duration b = f.newDuration(p[1]);
                return a.compare(b) + " longer=" + a.isLongerThan(b) + " shorter=" + a.isShorterThan(b)
                    + " equals=" + a.equals(b) + (a.equals(b) ? " sameHash=" + (a.hashCode() == b.hashCode()) : "");
            });
        }
        show("equals other", () -> f.newDuration("P1D").equals("P1D") + " " + f.newDuration("P1D").equals(null));

        TimeZone.setDefault(TimeZone.getTimeZone("America/New_York"));
        final GregorianCalendar start = new GregorianCalendar(2000, Calendar.JANUARY, 31);
        String[] spans = {"P1Y1M1DT1H", "P1M", "-P1M", "PT0.5S", "-P1Y2DT3.25S", "P1M1D"};
        for (final String s : spans) {
            show("calendar " + s, () -> {
                Duration d = f.newDuration(s);
                Calendar c = (Calendar) start.clone();
                d.addTo(c);
                Date date = start.getTime();
                d.addTo(date);
                return d.normalizeWith(start) + " " + d.getTimeInMillis(start) + " " + d.getTimeInMillis(start.getTime())
                    + " " + c.getTime() + " " + date;
            });
        }
        show("addTo null date", () -> {
            f.newDuration("P1D").addTo((Date) null);
            return "none";
        });
    }
}
