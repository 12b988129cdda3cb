import java.time.*;
import java.time.format.*;
import java.time.temporal.*;
import java.util.*;

// A log viewer and booking front end: timestamps printed with every pattern letter users put in
// their settings, input parsed strictly, smartly or leniently with the error shown where it is,
// and meeting times across clock changes in the offices of a company.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void tryIt(String label, java.util.function.Supplier<Object> s) {
        try {
            p(label + " -> " + s.get());
        } catch (DateTimeParseException e) {
            // The fields a failed resolve lists are in no fixed order: the text stops before them.
            p(label + " !! DTPE: " + upToFields(e.getMessage()) + " @" + e.getErrorIndex() + " [" + e.getParsedString() + "]"
              + (e.getCause() != null ? " cause=" + e.getCause().getClass().getName() + ": " + upToFields(e.getCause().getMessage()) : ""));
        } catch (RuntimeException e) {
            p(label + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String upToFields(String message) {
        int at = message.indexOf(" {");
        return at < 0 ? message : message.substring(0, at);
    }

    public static void main(String[] args) {
        ZonedDateTime z = ZonedDateTime.of(2015, 1, 4, 7, 8, 9, 12_345_678, ZoneId.of("Europe/Berlin"));
        ZonedDateTime z2 = ZonedDateTime.of(2012, 12, 31, 19, 0, 0, 0, ZoneId.of("Asia/Kolkata"));
        String[] pats = {"y yy yyy yyyy yyyyy", "u uu uuuu", "M MM MMM MMMM MMMMM", "L LL LLL LLLL LLLLL", "d dd D DD DDD",
                         "E EE EEE EEEE EEEEE", "e ee eee eeee eeeee", "c ccc cccc ccccc", "a h hh H HH k kk K KK",
                         "m mm s ss", "S SS SSS SSSSSS SSSSSSSSS", "n N A", "VV", "z zz zzz zzzz", "O OOOO", "X XX XXX XXXX XXXXX",
                         "x xx xxx xxxx xxxxx", "Z ZZ ZZZ ZZZZ ZZZZZ", "G GG GGG GGGG GGGGG", "Q QQ QQQ QQQQ QQQQQ", "q qq qqq qqqq",
                         "w ww W", "Y YY YYYY", "'quoted ''text''' yyyy", "[yyyy][-MM]", "F"};
        Locale[] locs = {Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, Locale.UK};
        for (String pat : pats) {
            for (ZonedDateTime t : new ZonedDateTime[] {z, z2}) {
                StringBuilder sb = new StringBuilder(pat + " |");
                for (Locale l : locs) {
                    try {
                        sb.append(" ").append(DateTimeFormatter.ofPattern(pat, l).format(t)).append(" |");
                    } catch (RuntimeException e) {
                        sb.append(" !").append(e.getClass().getSimpleName()).append(": ").append(e.getMessage());
                        break;
                    }
                }
                p(sb);
            }
        }
        String[] badPats = {"yyyy-MM-dd'T", "{", "}", "#", "ppp", "hhh", "mmm", "SSSSSSSSSS", "ZZZZZZ", "XXXXXX", "OO", "zzzzz", "V",
                            "VVV", "GGGGGG", "QQQQQQ", "ww w", "EEEEEE", "aa", "[yyyy", "yyyy]", "b", "l", "p"};
        for (String bp : badPats) tryIt("pattern " + bp, () -> DateTimeFormatter.ofPattern(bp).toString());
        tryIt("toString of pattern", () -> DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm:ss.SSS zzzz VV xxx '('G')'").toString());
        tryIt("toString ISO_LOCAL_DATE", () -> DateTimeFormatter.ISO_LOCAL_DATE.toString());
        tryIt("toString ISO_INSTANT", () -> DateTimeFormatter.ISO_INSTANT.toString());
        tryIt("toString localized", () -> DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM).toString());

        DateTimeFormatter[] isos = {DateTimeFormatter.BASIC_ISO_DATE, DateTimeFormatter.ISO_DATE, DateTimeFormatter.ISO_DATE_TIME,
                                    DateTimeFormatter.ISO_INSTANT, DateTimeFormatter.ISO_LOCAL_DATE_TIME, DateTimeFormatter.ISO_OFFSET_DATE_TIME,
                                    DateTimeFormatter.ISO_ZONED_DATE_TIME, DateTimeFormatter.ISO_ORDINAL_DATE, DateTimeFormatter.ISO_WEEK_DATE,
                                    DateTimeFormatter.RFC_1123_DATE_TIME, DateTimeFormatter.ISO_TIME, DateTimeFormatter.ISO_OFFSET_TIME};
        for (DateTimeFormatter f : isos) {
            p(f.format(z) + " | " + f.format(z2) + " | " + f.format(z.withZoneSameInstant(ZoneOffset.UTC).withNano(0)));
        }
        tryIt("ISO_DATE of LocalTime", () -> DateTimeFormatter.ISO_DATE.format(LocalTime.NOON));
        tryIt("ISO_OFFSET of LocalDateTime", () -> DateTimeFormatter.ISO_OFFSET_DATE_TIME.format(LocalDateTime.of(2015, 1, 1, 0, 0)));
        tryIt("zone of LocalDate", () -> DateTimeFormatter.ofPattern("yyyy z").format(LocalDate.of(2015, 1, 1)));
        tryIt("RFC parse", () -> ZonedDateTime.parse("Tue, 3 Jun 2008 11:05:30 GMT", DateTimeFormatter.RFC_1123_DATE_TIME));
        tryIt("RFC parse bad dow", () -> ZonedDateTime.parse("Wed, 3 Jun 2008 11:05:30 GMT", DateTimeFormatter.RFC_1123_DATE_TIME));
        tryIt("week parse", () -> LocalDate.parse("2015-W53-7", DateTimeFormatter.ISO_WEEK_DATE));
        tryIt("ordinal parse", () -> LocalDate.parse("2016-366", DateTimeFormatter.ISO_ORDINAL_DATE));
        tryIt("ordinal bad", () -> LocalDate.parse("2015-366", DateTimeFormatter.ISO_ORDINAL_DATE));
        tryIt("basic parse", () -> LocalDate.parse("20150229", DateTimeFormatter.BASIC_ISO_DATE));
        tryIt("zoned parse", () -> ZonedDateTime.parse("2015-06-01T10:15:30+01:00[Europe/Paris]"));
        tryIt("zoned parse offset only", () -> ZonedDateTime.parse("2015-06-01T10:15:30-03:30"));
        tryIt("zoned parse bad zone", () -> ZonedDateTime.parse("2015-06-01T10:15:30+01:00[Europe/Pariss]"));
        tryIt("offset parse seconds", () -> OffsetDateTime.parse("2015-06-01T10:15:30+01:00:30"));
        tryIt("local parse trailing", () -> LocalDate.parse("2015-06-01x"));
        tryIt("local parse short", () -> LocalDate.parse("2015-6-1"));
        tryIt("local parse empty", () -> LocalDate.parse(""));
        tryIt("time parse", () -> LocalTime.parse("24:00"));
        tryIt("time parse nanos", () -> LocalTime.parse("10:15:30.1234567891"));
        tryIt("time parse fraction", () -> LocalTime.parse("10:15:30."));
        tryIt("datetime parse no time", () -> LocalDateTime.parse("2015-06-01"));
        tryIt("parse zoned from date text", () -> ZonedDateTime.parse("2015-06-01", DateTimeFormatter.ISO_DATE));
        tryIt("parse year only", () -> LocalDate.parse("2015", DateTimeFormatter.ofPattern("yyyy")));
        tryIt("parse Year", () -> Year.parse("2015", DateTimeFormatter.ofPattern("yyyy")));
        tryIt("parse YearMonth", () -> YearMonth.parse("2015-13"));
        tryIt("parse MonthDay ok", () -> MonthDay.parse("--02-29"));

        String[] inputs = {"2015-02-29", "2015-02-31", "2015-04-31", "2015-02-32", "2016-02-29", "2015-13-01", "2015-00-10"};
        for (ResolverStyle rs : ResolverStyle.values()) {
            DateTimeFormatter uu = DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(rs);
            DateTimeFormatter yy = DateTimeFormatter.ofPattern("yyyy-MM-dd").withResolverStyle(rs);
            for (String in : inputs) {
                tryIt(rs + " uuuu " + in, () -> LocalDate.parse(in, uu));
                tryIt(rs + " yyyy " + in, () -> LocalDate.parse(in, yy));
            }
            tryIt(rs + " yyyy G", () -> LocalDate.parse("2015-02-28 AD", DateTimeFormatter.ofPattern("yyyy-MM-dd G", Locale.US).withResolverStyle(rs)));
            tryIt(rs + " 24:00", () -> LocalDateTime.parse("2015-02-28 24:00", DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm").withResolverStyle(rs)));
            tryIt(rs + " 25:00", () -> LocalDateTime.parse("2015-02-28 25:00", DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm").withResolverStyle(rs)));
            tryIt(rs + " 12 PM hh", () -> LocalTime.parse("12:30 PM", DateTimeFormatter.ofPattern("hh:mm a", Locale.US).withResolverStyle(rs)));
            tryIt(rs + " 0 AM hh", () -> LocalTime.parse("00:30 AM", DateTimeFormatter.ofPattern("hh:mm a", Locale.US).withResolverStyle(rs)));
            tryIt(rs + " hh no ampm", () -> LocalTime.parse("11:30", DateTimeFormatter.ofPattern("hh:mm").withResolverStyle(rs)));
            tryIt(rs + " dow mismatch", () -> LocalDate.parse("Monday 2015-06-02", DateTimeFormatter.ofPattern("EEEE uuuu-MM-dd", Locale.US).withResolverStyle(rs)));
        }
        tryIt("text month parse", () -> LocalDate.parse("4 juillet 2015", DateTimeFormatter.ofPattern("d MMMM uuuu", Locale.FRANCE)));
        tryIt("text month parse bad", () -> LocalDate.parse("4 juilet 2015", DateTimeFormatter.ofPattern("d MMMM uuuu", Locale.FRANCE)));
        tryIt("case insensitive", () -> LocalDate.parse("04-JAN-2015", new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("dd-MMM-uuuu").toFormatter(Locale.US)));
        tryIt("case sensitive", () -> LocalDate.parse("04-JAN-2015", DateTimeFormatter.ofPattern("dd-MMM-uuuu", Locale.US)));
        tryIt("two digit year", () -> LocalDate.parse("01/02/69", DateTimeFormatter.ofPattern("MM/dd/yy")));
        tryIt("parsed toString", () -> DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm VV").parse("2015-02-28 10:15 Asia/Kolkata").toString());
        tryIt("parsed toString2", () -> DateTimeFormatter.ISO_LOCAL_DATE.parse("2015-02-28").toString());
        tryIt("parseBest", () -> DateTimeFormatter.ofPattern("uuuu-MM-dd[ HH:mm]").parseBest("2015-02-28", LocalDateTime::from, LocalDate::from).toString());
        tryIt("from failure", () -> LocalDateTime.from(LocalDate.of(2015, 1, 1)));
        tryIt("from failure2", () -> ZonedDateTime.from(LocalDateTime.of(2015, 1, 1, 1, 1)));
        tryIt("from failure3", () -> Instant.from(LocalDateTime.of(2015, 1, 1, 1, 1)));
        tryIt("unsupported field", () -> LocalDate.of(2015, 1, 1).get(ChronoField.HOUR_OF_DAY));
        tryIt("field out of range", () -> LocalDate.of(2015, 1, 1).with(ChronoField.MONTH_OF_YEAR, 13));
        tryIt("getLong EPOCH_DAY", () -> LocalDate.of(2015, 1, 1).getLong(ChronoField.EPOCH_DAY));
        tryIt("get too large", () -> LocalDateTime.of(2015, 1, 1, 0, 0).get(ChronoField.NANO_OF_DAY));
        tryIt("range", () -> LocalDate.of(2016, 2, 1).range(ChronoField.DAY_OF_MONTH) + " " + ChronoField.DAY_OF_MONTH.range() + " " + ChronoField.YEAR.range()
                             + " " + ChronoField.ALIGNED_WEEK_OF_MONTH.range() + " " + LocalDate.of(2015, 2, 1).range(ChronoField.ALIGNED_WEEK_OF_MONTH));
    }
}
