import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.time.format.ResolverStyle;
import java.time.format.SignStyle;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;

// Formatting and parsing with patterns and the ISO and RFC constants, resolver styles and parse errors.
public class Main {
    static void line(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void attempt(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (DateTimeParseException ex) {
            System.out.println(label + ": DateTimeParseException: " + ex.getMessage() + " at " + ex.getErrorIndex());
        } catch (RuntimeException ex) {
            System.out.println(label + ": " + ex.getClass().getName() + ": " + ex.getMessage());
        }
    }

    public static void main(String[] args) {
        ZonedDateTime zdt = ZonedDateTime.of(2024, 2, 29, 13, 5, 9, 120_000_000, ZoneId.of("Europe/Berlin"));
        ZonedDateTime early = ZonedDateTime.of(-44, 3, 15, 0, 7, 0, 0, ZoneOffset.ofHoursMinutes(-3, -30));
        String[] patterns = {
            "yyyy-MM-dd HH:mm:ss.SSS", "d MMM uuuu", "EEEE, MMMM d, yyyy", "EEE, dd MMM yyyy HH:mm:ss Z",
            "h:mm a", "K:mm a", "k:mm", "yy-M-d", "D DDD", "G GGGG GGGGG y", "uuuu/MM/dd'T'HH", "QQQ QQQQ Q",
            "'quoted ''text''' HH", "[yyyy][-MM]", "X XX XXX XXXXX", "x xx xxx", "O OOOO ZZZZ ZZZZZ", "VV",
            "MMMMM EEEEE", "n N A", "SSSSSSSSS",
        };
        for (String p : patterns) {
            attempt("format " + p, () -> System.out.print(DateTimeFormatter.ofPattern(p).format(zdt) + " | "
                    + DateTimeFormatter.ofPattern(p).format(early) + " | "));
        }
        String[] badPatterns = {"HHH", "aa", "V", "{", "'open", "yyyy]", "#", "b"};
        for (String p : badPatterns) {
            attempt("pattern " + p, () -> DateTimeFormatter.ofPattern(p));
        }
        attempt("format date with time field", () -> DateTimeFormatter.ofPattern("HH").format(LocalDate.of(2024, 1, 1)));
        attempt("format zone of local", () -> DateTimeFormatter.ofPattern("VV").format(LocalDateTime.of(2024, 1, 1, 0, 0)));
        attempt("format negative not allowed", () -> DateTimeFormatter.ofPattern("MM dd").format(LocalDate.of(2024, 1, 1))
                .length());

        // the ISO and RFC constants
        DateTimeFormatter[] formatters = {
            DateTimeFormatter.ISO_LOCAL_DATE, DateTimeFormatter.ISO_OFFSET_DATE, DateTimeFormatter.ISO_DATE,
            DateTimeFormatter.ISO_LOCAL_TIME, DateTimeFormatter.ISO_OFFSET_TIME, DateTimeFormatter.ISO_TIME,
            DateTimeFormatter.ISO_LOCAL_DATE_TIME, DateTimeFormatter.ISO_OFFSET_DATE_TIME,
            DateTimeFormatter.ISO_ZONED_DATE_TIME, DateTimeFormatter.ISO_DATE_TIME, DateTimeFormatter.ISO_ORDINAL_DATE,
            DateTimeFormatter.ISO_WEEK_DATE, DateTimeFormatter.ISO_INSTANT, DateTimeFormatter.BASIC_ISO_DATE,
            DateTimeFormatter.RFC_1123_DATE_TIME,
        };
        String[] names = {"ISO_LOCAL_DATE", "ISO_OFFSET_DATE", "ISO_DATE", "ISO_LOCAL_TIME", "ISO_OFFSET_TIME", "ISO_TIME",
            "ISO_LOCAL_DATE_TIME", "ISO_OFFSET_DATE_TIME", "ISO_ZONED_DATE_TIME", "ISO_DATE_TIME", "ISO_ORDINAL_DATE",
            "ISO_WEEK_DATE", "ISO_INSTANT", "BASIC_ISO_DATE", "RFC_1123_DATE_TIME"};
        Object[] values = {zdt, zdt.toOffsetDateTime(), ZonedDateTime.of(2021, 1, 3, 0, 0, 0, 5, ZoneOffset.UTC),
            zdt.withZoneSameInstant(ZoneOffset.ofHoursMinutesSeconds(1, 2, 3))};
        for (int i = 0; i < formatters.length; i++) {
            StringBuilder out = new StringBuilder();
            for (Object v : values) {
                try {
                    String text = formatters[i].format((java.time.temporal.TemporalAccessor) v);
                    TemporalAccessor back = formatters[i].parse(text);
                    out.append(text).append(" <").append(back.isSupported(ChronoField.INSTANT_SECONDS)
                            ? Instant.from(back).toString() : back.isSupported(ChronoField.EPOCH_DAY)
                            ? LocalDate.from(back).toString() : LocalTime.from(back).toString()).append("> ");
                } catch (RuntimeException ex) {
                    out.append(ex.getClass().getSimpleName()).append(' ');
                }
            }
            line(names[i], out);
        }

        // parsing into the types
        line("parse local date", LocalDate.parse("2024-02-29") + " " + LocalDate.parse("+12345-01-02") + " "
                + LocalDate.parse("-0044-03-15"));
        line("parse times", LocalTime.parse("23:59") + " " + LocalTime.parse("10:15:30.5") + " "
                + LocalDateTime.parse("2024-01-01t10:00:00.123456789"));
        line("parse zoned", ZonedDateTime.parse("2024-03-31T02:30+01:00[Europe/Berlin]") + " "
                + ZonedDateTime.parse("2024-10-27T02:30+01:00[Europe/Berlin]") + " "
                + ZonedDateTime.parse("2024-10-27T02:30:00+02:00[Europe/Berlin]") + " "
                + ZonedDateTime.parse("2024-06-01T12:00Z"));
        line("parse offset", OffsetDateTime.parse("2024-06-01T12:00:00-03:30") + " "
                + OffsetDateTime.parse("2024-06-01T12:00:00.000001+14:00"));
        line("parse instant", Instant.parse("2024-06-01T12:00:00.5Z") + " " + Instant.parse("1969-12-31T23:59:59.999999999Z"));
        line("rfc", ZonedDateTime.parse("Tue, 3 Jun 2008 11:05:30 GMT", DateTimeFormatter.RFC_1123_DATE_TIME) + " "
                + OffsetDateTime.parse("3 Jun 2008 11:05 +0200", DateTimeFormatter.RFC_1123_DATE_TIME));
        line("patterns", LocalDate.parse("20240229", DateTimeFormatter.ofPattern("yyyyMMdd")) + " "
                + LocalDate.parse("5 Sep 24", DateTimeFormatter.ofPattern("d MMM yy")) + " "
                + LocalDateTime.parse("2024-07-04 9:05 PM", DateTimeFormatter.ofPattern("yyyy-MM-dd h:mm a")) + " "
                + LocalDate.parse("Thursday, July 4, 2024", DateTimeFormatter.ofPattern("EEEE, MMMM d, yyyy")) + " "
                + LocalDate.parse("2024-060", DateTimeFormatter.ISO_ORDINAL_DATE) + " "
                + LocalDate.parse("2020-W53-5", DateTimeFormatter.ISO_WEEK_DATE) + " "
                + LocalTime.parse("0830", DateTimeFormatter.ofPattern("HHmm")) + " "
                + LocalDate.parse("99-1-2", DateTimeFormatter.ofPattern("yy-M-d")));
        line("optional", LocalDate.parse("2024-05", new DateTimeFormatterBuilder().appendPattern("yyyy-MM[-dd]")
                .parseDefaulting(ChronoField.DAY_OF_MONTH, 1).toFormatter()));

        // resolver styles at month ends
        String[] dates = {"2023-02-29", "2024-02-30", "2024-04-31", "2024-02-32", "2024-13-01", "2024-00-10"};
        ResolverStyle[] styles = {ResolverStyle.STRICT, ResolverStyle.SMART, ResolverStyle.LENIENT};
        for (String d : dates) {
            for (ResolverStyle style : styles) {
                attempt(d + " " + style, () -> System.out.print(LocalDate.parse(d,
                        DateTimeFormatter.ofPattern("uuuu-MM-dd").withResolverStyle(style)) + " | "));
            }
        }
        attempt("yyyy strict", () -> {
            try {
                LocalDate.parse("2024-01-01", DateTimeFormatter.ofPattern("yyyy-MM-dd").withResolverStyle(ResolverStyle.STRICT));
            } catch (DateTimeParseException ex) {
                throw new IllegalStateException(ex.getCause().getClass().getName());
            }
        });
        attempt("24:00 smart", () -> System.out.print(LocalDateTime.parse("2024-12-31 24:00",
                DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm")) + " | "));
        attempt("24:00 strict", () -> LocalDateTime.parse("2024-12-31T24:00"));

        // parse errors
        String[][] errors = {
            {"2024-1-01", "date"}, {"2024-01-01x", "date"}, {"", "date"}, {"2024-01-01T25:00", "datetime"},
            {"10:61", "time"}, {"2024-02-30", "date"}, {"2024-06-01T12:00+1:00", "offset"},
            {"2024-06-01T12:00+01:00[Mars/Olympus]", "zoned"}, {"Monday, July 4, 2024", "text"},
            {"2024-06-01T12:00:00", "instant"}, {"abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij", "date"},
        };
        for (String[] e : errors) {
            attempt("error " + e[1] + " '" + e[0] + "'", () -> {
                switch (e[1]) {
                    case "date": LocalDate.parse(e[0]); break;
                    case "datetime": LocalDateTime.parse(e[0]); break;
                    case "time": LocalTime.parse(e[0]); break;
                    case "offset": OffsetDateTime.parse(e[0]); break;
                    case "zoned": ZonedDateTime.parse(e[0]); break;
                    case "instant": Instant.parse(e[0]); break;
                    default: LocalDate.parse(e[0], DateTimeFormatter.ofPattern("EEEE, MMMM d, yyyy")); break;
                }
            });
        }
        attempt("local date from offset-less text", () -> OffsetDateTime.parse("2024-06-01T12:00",
                DateTimeFormatter.ISO_LOCAL_DATE_TIME));

        // builder pieces
        DateTimeFormatter built = new DateTimeFormatterBuilder().appendValue(ChronoField.YEAR, 4, 6, SignStyle.ALWAYS)
                .appendLiteral('/').appendText(ChronoField.MONTH_OF_YEAR, TextStyle.SHORT).appendLiteral('/')
                .appendValue(ChronoField.DAY_OF_MONTH).optionalStart().appendLiteral(' ')
                .appendFraction(ChronoField.NANO_OF_SECOND, 2, 4, true).optionalEnd().toFormatter();
        line("built", built.format(LocalDateTime.of(2024, 3, 5, 0, 0, 0, 123_456_789)) + " "
                + built.format(LocalDate.of(7, 12, 25)) + " " + built.parse("+2024/Mar/5 .25").getLong(ChronoField.NANO_OF_SECOND));
        attempt("built strict sign", () -> built.parse("2024/Mar/5"));
        line("case insensitive", new DateTimeFormatterBuilder().parseCaseInsensitive().appendPattern("MMM d uuuu")
                .toFormatter().parse("sEp 5 2024", LocalDate::from));
        line("localized", DateTimeFormatter.ofLocalizedDate(FormatStyle.MEDIUM).format(zdt) + " | "
                + DateTimeFormatter.ofLocalizedDate(FormatStyle.SHORT).format(zdt) + " | "
                + DateTimeFormatter.ofLocalizedDate(FormatStyle.FULL).format(zdt) + " | "
                + DateTimeFormatter.ofLocalizedTime(FormatStyle.SHORT).format(zdt));
        line("with zone", DateTimeFormatter.ISO_LOCAL_DATE_TIME.withZone(ZoneId.of("America/New_York"))
                .format(Instant.parse("2024-07-01T00:30:00Z")) + " "
                + ZonedDateTime.parse("2024-07-01 10:00", DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm")
                .withZone(ZoneId.of("Asia/Tokyo"))));
        line("formatter text", DateTimeFormatter.ofPattern("yyyy-MM-dd").toString() + " " + DateTimeFormatter.ISO_LOCAL_DATE);
    }
}
