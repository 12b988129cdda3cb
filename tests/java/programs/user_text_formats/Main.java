import java.math.BigDecimal;
import java.math.BigInteger;
import java.text.*;
import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;

/** Formatting and parsing as reports and importers use it: java.time patterns and zones, java.text formats, String.format corners. */
public class Main {
    static void time() {
        ZonedDateTime z = ZonedDateTime.of(2021, 3, 28, 0, 30, 15, 123456789, ZoneId.of("Europe/Berlin"));
        String[] patterns = {"yyyy-MM-dd'T'HH:mm:ss.SSSXXX", "EEEE, d MMMM uuuu h:mm a", "EEE dd/MM/yy HH:mm z", "VV O xx X",
            "QQQ yyyy 'week' w e", "D DDD", "hh 'o''clock' a", "MMM d, yyyy G", "yyyyMMddHHmmssSSSSSS", "n N A",
            "[yyyy][-MM]", "'T'HH:mm:ss.SSS ZZZZZ", "LLL LLLL ccc"};
        for (String p : patterns) {
            System.out.println(p + " -> " + DateTimeFormatter.ofPattern(p, Locale.US).format(z));
        }
        System.out.println("DST start +3h " + z.plusHours(3) + " +1d " + z.plusDays(1) + " in Tokyo " + z.withZoneSameInstant(ZoneId.of("Asia/Tokyo")));
        ZonedDateTime gap = ZonedDateTime.of(LocalDateTime.of(2021, 3, 28, 2, 30), ZoneId.of("Europe/Berlin"));
        ZonedDateTime overlap = ZonedDateTime.of(LocalDateTime.of(2021, 10, 31, 2, 30), ZoneId.of("Europe/Berlin"));
        System.out.println("gap " + gap + " overlap " + overlap + " later " + overlap.withLaterOffsetAtOverlap());
        DateTimeFormatter[] builtins = {DateTimeFormatter.ISO_LOCAL_DATE, DateTimeFormatter.ISO_OFFSET_DATE_TIME, DateTimeFormatter.ISO_ZONED_DATE_TIME,
            DateTimeFormatter.ISO_INSTANT, DateTimeFormatter.ISO_WEEK_DATE, DateTimeFormatter.ISO_ORDINAL_DATE, DateTimeFormatter.BASIC_ISO_DATE,
            DateTimeFormatter.RFC_1123_DATE_TIME};
        for (DateTimeFormatter f : builtins) {
            System.out.println("builtin " + f.format(z));
        }
        String[][] parses = {
            {"dd.MM.yyyy HH:mm", "05.11.2019 17:45"},
            {"yyyy-MM-dd HH:mm:ss VV", "2020-02-29 23:59:59 America/New_York"},
            {"MMM d yyyy", "Feb 30 2020"},
            {"yyyy-MM-dd", "2020-13-01"},
            {"uuuu/M/d", "2020/2/29"},
            {"HH:mm", "25:00"},
            {"yyyy-MM-dd'T'HH:mm:ssXXX", "2019-06-01T10:00:00+05:30"},
            {"yyyy-MM-dd", "2019-06-01 trailing"},
        };
        for (String[] p : parses) {
            try {
                TemporalAccessor t = DateTimeFormatter.ofPattern(p[0], Locale.US).parse(p[1]);
                String shown;
                if (t.isSupported(ChronoField.OFFSET_SECONDS) || t.query(TemporalQueries.zoneId()) != null) {
                    shown = ZonedDateTime.from(t).toString();
                } else if (t.isSupported(ChronoField.HOUR_OF_DAY) && t.isSupported(ChronoField.EPOCH_DAY)) {
                    shown = LocalDateTime.from(t).toString();
                } else if (t.isSupported(ChronoField.EPOCH_DAY)) {
                    shown = LocalDate.from(t).toString();
                } else {
                    shown = LocalTime.from(t).toString();
                }
                System.out.println("parse " + p[1] + " -> " + shown);
            } catch (DateTimeException e) {
                System.out.println("parse " + p[1] + " -> " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        DateTimeFormatter strict = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.STRICT);
        DateTimeFormatter lenient = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(ResolverStyle.LENIENT);
        for (String s : new String[] {"2019-02-29", "2020-02-29", "2019-04-31"}) {
            String a, b;
            try {
                a = LocalDate.parse(s, strict).toString();
            } catch (DateTimeParseException e) {
                a = "rejected";
            }
            b = LocalDate.parse(s, lenient).toString();
            System.out.println("resolve " + s + " strict " + a + " lenient " + b + " smart " + tryParse(s));
        }
        DateTimeFormatter built = new DateTimeFormatterBuilder().appendLiteral("Q").appendValue(IsoFields.QUARTER_OF_YEAR)
                .appendLiteral('/').appendValueReduced(ChronoField.YEAR, 2, 2, 2000).optionalStart().appendLiteral(' ')
                .appendText(ChronoField.DAY_OF_WEEK, TextStyle.SHORT).optionalEnd().toFormatter(Locale.US);
        System.out.println("builder " + built.format(LocalDate.of(2024, 8, 15)) + " " + built);
        DateTimeFormatter caseless = new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("dd-MMM-yyyy").toFormatter(Locale.US);
        System.out.println("case insensitive " + LocalDate.parse("07-jUL-1999", caseless));
        Period per = Period.between(LocalDate.of(2000, 1, 31), LocalDate.of(2024, 3, 1));
        Duration d = Duration.between(LocalDateTime.of(2024, 1, 1, 8, 0), LocalDateTime.of(2024, 1, 3, 9, 30, 15, 500));
        System.out.println("period " + per + " months " + per.toTotalMonths() + " duration " + d + " minutes " + d.toMinutes()
                + " negated " + d.negated() + " " + Duration.ofMillis(-1500) + " " + Duration.ZERO + " " + Duration.ofDays(2).plusNanos(1));
        System.out.println("adjusters " + LocalDate.of(2024, 2, 10).with(TemporalAdjusters.lastDayOfMonth()) + " "
                + LocalDate.of(2024, 2, 10).with(TemporalAdjusters.next(DayOfWeek.MONDAY)) + " "
                + LocalDate.of(2024, 2, 10).with(TemporalAdjusters.dayOfWeekInMonth(-1, DayOfWeek.FRIDAY)) + " "
                + ChronoUnit.WEEKS.between(LocalDate.of(2024, 1, 1), LocalDate.of(2024, 12, 31)) + " "
                + YearMonth.of(2023, 2).lengthOfMonth() + " " + Year.isLeap(1900) + " " + MonthDay.of(2, 29).isValidYear(2023)
                + " " + Instant.ofEpochSecond(-1, 5) + " " + OffsetTime.of(23, 5, 0, 0, ZoneOffset.ofHoursMinutes(-3, -30)));
    }

    static String tryParse(String s) {
        try {
            return LocalDate.parse(s, DateTimeFormatter.ofPattern("uuuu-MM-dd")).toString();
        } catch (DateTimeParseException e) {
            return "rejected";
        }
    }

    static void text() throws Exception {
        MessageFormat mf = new MessageFormat("{0} has {1,number,integer} file(s) of {2,number,#.##} MB, saved {3,date,yyyy-MM-dd} {4}", Locale.US);
        Date when = new Date(1700000000000L);
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        System.out.println(mf.format(new Object[] {"Disk", 1234567, 3.14159, when, null}));
        System.out.println(MessageFormat.format("'{0}' quoted, '' apostrophe, {0} then {1,choice,0#no files|1#one file|1<{1,number,integer} files}", "x", 3));
        MessageFormat choice = new MessageFormat("There {0,choice,0#are no files|1#is one file|1<are {0,number,integer} files}.", Locale.US);
        for (int n : new int[] {0, 1, 2, 1000}) {
            System.out.println(choice.format(new Object[] {n}));
        }
        Object[] parsed = new MessageFormat("{0} + {1,number} = {2}", Locale.US).parse("apples + 2.5 = pie");
        System.out.println("parsed " + Arrays.toString(parsed) + " pattern " + mf.toPattern());
        ChoiceFormat cf = new ChoiceFormat("-1#negative|0#zero|0<small|10#ten or more");
        for (double v : new double[] {-5, 0, 0.5, 10, 1e9, Double.NaN}) {
            System.out.print(cf.format(v) + ";");
        }
        System.out.println(" limits " + Arrays.toString(cf.getLimits()) + " next " + ChoiceFormat.nextDouble(1.0) + " " + cf.toPattern());
        String[] pats = {"#,##0.00", "0.###E0", "00.00%", "\u00a4#,##0.00;(\u00a4#,##0.00)", "#,##,###", "000000", "##0.#####E0", "'#'#", "0.00\u2030", "#.#"};
        double[] vals = {1234567.891, -0.000123, 0.5, -42.5, 1e-10, 123456789};
        for (String p : pats) {
            DecimalFormat df = new DecimalFormat(p, DecimalFormatSymbols.getInstance(Locale.US));
            StringBuilder sb = new StringBuilder(p + ":");
            for (double v : vals) {
                sb.append(' ').append(df.format(v));
            }
            System.out.println(sb);
        }
        DecimalFormat half = new DecimalFormat("0.0", DecimalFormatSymbols.getInstance(Locale.US));
        StringBuilder modes = new StringBuilder("rounding");
        for (java.math.RoundingMode m : new java.math.RoundingMode[] {java.math.RoundingMode.HALF_EVEN, java.math.RoundingMode.HALF_UP, java.math.RoundingMode.DOWN, java.math.RoundingMode.CEILING}) {
            half.setRoundingMode(m);
            modes.append(' ').append(m).append('=').append(half.format(0.25)).append('/').append(half.format(0.35)).append('/').append(half.format(-0.05));
        }
        System.out.println(modes);
        DecimalFormat big = new DecimalFormat("#,##0.###", DecimalFormatSymbols.getInstance(Locale.GERMANY));
        big.setParseBigDecimal(true);
        System.out.println("german " + big.format(new BigDecimal("12345678901234567890.12345")) + " parse " + big.parse("1.234,5678") + " " + big.format(new BigInteger("-98765432109876543210")));
        ParsePosition pp = new ParsePosition(0);
        Number n = NumberFormat.getInstance(Locale.US).parse("12,345.6abc", pp);
        System.out.println("parse position " + n + " at " + pp.getIndex() + " error " + pp.getErrorIndex());
        try {
            NumberFormat.getInstance(Locale.US).parse("abc");
        } catch (ParseException e) {
            System.out.println("ParseException " + e.getMessage() + " at " + e.getErrorOffset());
        }
        NumberFormat pct = NumberFormat.getPercentInstance(Locale.US);
        NumberFormat cur = NumberFormat.getCurrencyInstance(Locale.UK);
        NumberFormat ints = NumberFormat.getIntegerInstance(Locale.US);
        System.out.println("percent " + pct.format(0.256) + " " + pct.format(-1.005) + " pounds " + cur.format(1234.5) + " integer " + ints.format(2.5) + " " + ints.format(3.5));
        Collator col = Collator.getInstance(Locale.US);
        List<String> words = new ArrayList<>(Arrays.asList("peach", "P\u00e9ch\u00e9", "apple", "Apple", "\u00e9clair", "eclair", "zebra", "Zebra", "p\u00eache", "a-b", "ab"));
        words.sort(col);
        System.out.println("collated " + words);
        col.setStrength(Collator.PRIMARY);
        System.out.println("primary equal " + col.equals("\u00e9clair", "Eclair") + " secondary " + secondary());
        FieldPosition fp = new FieldPosition(NumberFormat.INTEGER_FIELD);
        StringBuffer out = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.US)).format(98765.4321, new StringBuffer(), fp);
        System.out.println("field " + out + " integer part " + fp.getBeginIndex() + ".." + fp.getEndIndex());
        SimpleDateFormat sdf = new SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss Z", Locale.US);
        sdf.setTimeZone(TimeZone.getTimeZone("America/Los_Angeles"));
        System.out.println("simple " + sdf.format(when) + " parse back " + sdf.parse("Tue, 14 Nov 2023 14:13:20 -0800").getTime());
    }

    static boolean secondary() {
        Collator c = Collator.getInstance(Locale.US);
        c.setStrength(Collator.SECONDARY);
        return c.compare("abc", "ABC") == 0 && c.compare("abc", "\u00e0bc") != 0;
    }

    static void format() {
        Object[][] cases = {
            {"%g", 0.0001234}, {"%g", 123456789.0}, {"%.3g", 1.0}, {"%G", 1e-5}, {"%g", 0.0}, {"%.0g", 5.5},
            {"%a", 1.0}, {"%a", -0.1}, {"%A", Double.MIN_VALUE}, {"%.2a", 1.0 / 3}, {"%a", Float.MAX_VALUE}, {"%a", Double.NaN},
            {"%,d", 1234567890}, {"%,d", -1234L}, {"%+,10d", 123456}, {"%(,d", -99999}, {"%010d", -42}, {"%-8d|", 7},
            {"% d", 5}, {"%x", -1}, {"%#o", 8}, {"%#X", 255L}, {"%08.3f", -3.14159}, {"%,.2f", 1234567.125}, {"%.1f", 0.05},
            {"%.1f", 0.15}, {"%.2f", 2.675}, {"%e", 12345.6789}, {"%.0e", 9.5}, {"%,(.2f", -1234.5}, {"%10.4s|", "abcdefg"},
            {"%-10S|", "mixed"}, {"%c", 0x1F600}, {"%b", null}, {"%B", "x"}, {"%h", "hi"}, {"%o", (byte) -1}, {"%x", (short) -2},
            {"%d", new BigInteger("-123456789012345678901234567890")}, {"%,.3f", new BigDecimal("1234.5675")}, {"%.1e", new BigDecimal("0.000125")},
            {"%x", new BigInteger("-255")}, {"%s", (Object) new int[0].getClass().getSimpleName()}, {"%5%|", null}, {"%n", null},
            {"%f", Double.POSITIVE_INFINITY}, {"%+.1f", -0.0}, {"%e", 0.0}, {"%.15g", 0.1}, {"%.3f", 1e20}, {"%tY-%<tm-%<td", new GregorianCalendar(2020, 0, 5)},
        };
        for (Object[] c : cases) {
            try {
                System.out.println(c[0] + " => [" + String.format(Locale.US, (String) c[0], c[1]) + "]");
            } catch (IllegalFormatException e) {
                System.out.println(c[0] + " => " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        String[] bad = {"%-d", "%#d", "%,x", "%+s", "%.2d", "%q", "%0s", "%-05d", "%1$s %3$s", "%<s"};
        for (String b : bad) {
            try {
                System.out.println(b + " => " + String.format(b, 1, 2));
            } catch (IllegalFormatException e) {
                System.out.println(b + " => " + e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }
        System.out.println(String.format(Locale.GERMANY, "%,.2f %e %,d", 1234567.891, 0.00123, 1234567));
        System.out.println(String.format("%2$s %1$s %2$s %s %s", "a", "b"));
        StringBuilder table = new StringBuilder();
        Formatter f = new Formatter(table, Locale.US);
        for (double v : new double[] {1, 22.5, -333.25, 4444.125}) {
            f.format("|%8.2f|%-10.3e|%+07d|%n", v, v, (int) v);
        }
        System.out.print(table);
    }

    public static void main(String[] args) throws Exception {
        time();
        text();
        format();
    }
}
