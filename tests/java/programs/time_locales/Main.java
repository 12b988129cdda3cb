import java.time.DayOfWeek;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.chrono.IsoChronology;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DecimalStyle;
import java.time.format.FormatStyle;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.WeekFields;
import java.util.Collections;
import java.util.Locale;

/** Locale-dependent formatting: texts, localized styles, week fields, pads and zone names. */
public class Main {
    static final Locale[] TEXT_LOCALES = {
        Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.ITALY, new Locale("es", "ES"), Locale.JAPAN, Locale.CHINA,
        Locale.KOREA,
    };
    static final String[] STYLE_LOCALES = {
        "", "ar", "cs", "da", "de", "de_AT", "el", "en", "en_AU", "en_CA", "en_GB", "en_IE", "en_IN", "en_NZ",
        "en_US", "es", "es_ES", "es_MX", "fi", "fr", "fr_BE", "fr_CA", "fr_CH", "hu", "it", "it_CH", "iw", "ja",
        "ko", "nl", "nl_BE", "no", "pl", "pl_PL", "pt", "pt_BR", "pt_PT", "ru", "sv", "tr", "zh", "zh_TW", "xx_YY",
    };

    // Locales whose styles have only texts of the languages above.
    static final String[] TEXT_STYLE_LOCALES = {
        "", "de", "de_AT", "en", "en_AU", "en_CA", "en_GB", "en_IE", "en_IN", "en_NZ", "en_US", "es", "es_ES",
        "es_MX", "fr", "fr_BE", "fr_CA", "fr_CH", "it", "it_CH", "ja", "ko", "zh", "zh_TW", "xx_YY",
    };

    static void line(String name, Object value) {
        System.out.println(name + ": " + value);
    }

    static Locale locale(String tag) {
        String[] parts = tag.split("_");
        return parts.length > 1 ? new Locale(parts[0], parts[1]) : new Locale(parts[0]);
    }

    // The result of an action, or the class and message of what it threw.
    interface Action {
        Object run() throws Exception;
    }

    static String attempt(Action action) {
        try {
            return String.valueOf(action.run());
        } catch (Exception ex) {
            return ex.getClass().getName() + ": " + ex.getMessage();
        }
    }

    public static void main(String[] args) {
        texts();
        localizedStyles();
        weeks();
        pads();
        zoneNames();
        displayNames();
        decimalStyles();
        patternErrors();
    }

    static void texts() {
        LocalDateTime pm = LocalDateTime.of(2024, 3, 5, 14, 7, 9);
        LocalDateTime am = LocalDateTime.of(-44, 8, 18, 9, 0);
        String pattern = "EEEE d MMMM G a QQQ QQQQ|EEE MMM|LLLL cccc LLL ccc|EEEEE MMMMM";
        for (Locale l : TEXT_LOCALES) {
            DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, l);
            line("text " + l, f.format(pm) + " / " + f.format(am));
        }
        // Texts parse back in their locale, and a text of another locale is an error.
        String[][] parses = {
            {"fr_FR", "d MMMM uuuu", "5 f\u00e9vrier 2024"},
            {"de_DE", "EEEE, d. MMMM uuuu", "Dienstag, 5. M\u00e4rz 2024"},
            {"it_IT", "d MMM uuuu", "9 ago 2023"},
            {"es_ES", "EEEE d 'de' MMMM", "mi\u00e9rcoles 1 de mayo"},
            {"ja_JP", "uuuu/MM/dd EEEE", "2024/03/05 \u706b\u66dc\u65e5"},
            {"de_DE", "d MMMM uuuu", "5 February 2024"},
            {"en_US", "h:mm a", "3:15 PM"},
            {"ko_KR", "a h:mm", "\uc624\ud6c4 3:15"},
        };
        for (final String[] c : parses) {
            line("parse text " + c[0] + " " + c[2], attempt(() -> {
                TemporalAccessor t = DateTimeFormatter.ofPattern(c[1], locale(c[0])).parse(c[2]);
                return t.isSupported(ChronoField.EPOCH_DAY) ? LocalDate.from(t)
                        : t.isSupported(ChronoField.HOUR_OF_DAY) ? LocalTime.from(t)
                        : t.getLong(ChronoField.MONTH_OF_YEAR) + "/" + t.getLong(ChronoField.DAY_OF_MONTH);
            }));
        }
        DateTimeFormatter lenient = new DateTimeFormatterBuilder().parseLenient().appendPattern("d MMM uuuu")
                .toFormatter(Locale.FRANCE);
        line("parse lenient full name", attempt(() -> LocalDate.parse("5 septembre 2024", lenient)));
        DateTimeFormatter insensitive = new DateTimeFormatterBuilder().parseCaseInsensitive()
                .appendPattern("d MMMM uuuu").toFormatter(Locale.GERMANY);
        line("parse case-insensitive", attempt(() -> LocalDate.parse("1 M\u00c4RZ 2020", insensitive)));
    }

    static void localizedStyles() {
        ZonedDateTime zdt = ZonedDateTime.of(2024, 3, 5, 14, 7, 9, 0, ZoneId.of("Europe/Paris"));
        for (String tag : STYLE_LOCALES) {
            Locale l = locale(tag);
            line("patterns " + tag, DateTimeFormatterBuilder.getLocalizedDateTimePattern(FormatStyle.LONG,
                    FormatStyle.FULL, IsoChronology.INSTANCE, l) + " | "
                    + DateTimeFormatterBuilder.getLocalizedDateTimePattern(FormatStyle.FULL, null,
                    IsoChronology.INSTANCE, l) + " | " + DateTimeFormatterBuilder.getLocalizedDateTimePattern(
                    FormatStyle.MEDIUM, FormatStyle.SHORT, IsoChronology.INSTANCE, l) + " | "
                    + DateTimeFormatterBuilder.getLocalizedDateTimePattern(null, FormatStyle.LONG,
                    IsoChronology.INSTANCE, l));
        }
        for (String tag : TEXT_STYLE_LOCALES) {
            Locale l = locale(tag);
            StringBuilder sb = new StringBuilder();
            for (FormatStyle s : FormatStyle.values()) {
                sb.append(DateTimeFormatter.ofLocalizedDate(s).withLocale(l).format(zdt)).append(" | ");
            }
            sb.append(DateTimeFormatter.ofLocalizedTime(FormatStyle.MEDIUM).withLocale(l).format(zdt)).append(" | ");
            sb.append(DateTimeFormatter.ofLocalizedDateTime(FormatStyle.SHORT).withLocale(l).format(zdt));
            line("styles " + tag, sb);
        }
        DateTimeFormatter full = DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM, FormatStyle.FULL)
                .withLocale(Locale.US);
        line("styles full time", full.format(zdt) + " / " + full);
        line("styles full time of a local time", attempt(() ->
                DateTimeFormatter.ofLocalizedTime(FormatStyle.FULL).withLocale(Locale.US).format(LocalTime.NOON)));
        line("styles parse de", attempt(() -> LocalDate.parse("05.03.2024",
                DateTimeFormatter.ofLocalizedDate(FormatStyle.MEDIUM).withLocale(Locale.GERMANY))));
        line("styles parse us", attempt(() -> LocalDateTime.parse("3/5/24 2:07 PM",
                DateTimeFormatter.ofLocalizedDateTime(FormatStyle.SHORT).withLocale(Locale.US))));
        line("styles no style", attempt(() -> DateTimeFormatterBuilder.getLocalizedDateTimePattern(null, null,
                IsoChronology.INSTANCE, Locale.US)));
        line("styles builder", attempt(() -> new DateTimeFormatterBuilder().appendLocalized(null, null)));
        DateTimeFormatter f = DateTimeFormatter.ofPattern("d MMMM", Locale.ITALY);
        line("with locale", f.getLocale() + " " + f.withLocale(Locale.GERMANY).getLocale() + " "
                + f.withLocale(Locale.GERMANY).format(zdt) + " " + (f.withLocale(Locale.ITALY) == f));
    }

    static void weeks() {
        Locale[] locales = {Locale.US, Locale.FRANCE, Locale.UK, new Locale("ar"), new Locale("es"),
            new Locale("pt", "BR"), new Locale("xx"), new Locale("de", "US"), Locale.CANADA_FRENCH};
        StringBuilder sb = new StringBuilder();
        for (Locale l : locales) {
            sb.append(l).append('=').append(WeekFields.of(l)).append(' ');
        }
        line("week fields", sb);
        String pattern = "YYYY-'W'ww-e c|YY Y W|eee eeee eeeee ccc cccc ccccc";
        for (Locale l : new Locale[] {Locale.US, Locale.FRANCE, new Locale("es")}) {
            DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, l);
            StringBuilder days = new StringBuilder();
            for (LocalDate d = LocalDate.of(2020, 12, 26); d.isBefore(LocalDate.of(2021, 1, 5)); d = d.plusDays(3)) {
                days.append(f.format(d)).append(" ; ");
            }
            line("weeks " + l, days);
        }
        String[][] parses = {
            {"en_US", "YYYY-ww-e", "2021-01-1"},
            {"en_US", "YYYY-ww-e", "2021-01-7"},
            {"en_US", "YYYY-ww-e", "2021-01-07"},
            {"fr_FR", "YYYY-ww-e", "2020-53-5"},
            {"fr_FR", "YYYY-ww-e", "2021-01-1"},
            {"de_DE", "YYYY 'KW'w eeee", "2024 KW10 Dienstag"},
            {"en_US", "YYYY-ww-e", "2021-60-1"},
        };
        for (final String[] c : parses) {
            line("parse weeks " + c[0] + " " + c[2], attempt(() ->
                    LocalDate.parse(c[2], DateTimeFormatter.ofPattern(c[1], locale(c[0])))));
        }
    }

    static void pads() {
        LocalTime t = LocalTime.of(7, 5, 3);
        String[] patterns = {"ppH:mm", "pppmm|ppps", "ppppd MMM", "pp'x'", "ppH'h'"};
        for (String p : patterns) {
            line("pad " + p, attempt(() -> {
                DateTimeFormatter f = DateTimeFormatter.ofPattern(p);
                return "[" + f.format(LocalDateTime.of(LocalDate.of(2024, 1, 9), t)) + "] " + f;
            }));
        }
        DateTimeFormatter stars = new DateTimeFormatterBuilder().padNext(5, '*').appendValue(ChronoField.YEAR)
                .appendLiteral('/').padNext(3).appendText(ChronoField.MONTH_OF_YEAR, TextStyle.SHORT)
                .toFormatter(Locale.US);
        line("pad chars", "[" + stars.format(LocalDate.of(24, 6, 1)) + "] " + stars);
        line("pad too wide", attempt(() -> DateTimeFormatter.ofPattern("pH").format(LocalTime.of(12, 0))));
        line("pad width zero", attempt(() -> new DateTimeFormatterBuilder().padNext(0)));
        String[][] parses = {
            {"ppH:mm", " 7:05"}, {"ppH:mm", "07:05"}, {"ppH:mm", "7:05"}, {"pppmm:ss", "  5:03"},
            {"ppH:mm", "  7:05"},
        };
        for (final String[] c : parses) {
            line("pad parse " + c[0] + " '" + c[1] + "'", attempt(() ->
                    DateTimeFormatter.ofPattern(c[0]).parse(c[1]).getLong(ChronoField.MINUTE_OF_HOUR)));
        }
        DateTimeFormatter lenient = new DateTimeFormatterBuilder().parseLenient().appendPattern("ppH:mm")
                .toFormatter();
        line("pad parse lenient", attempt(() -> lenient.parse("7:05").getLong(ChronoField.HOUR_OF_DAY)));
    }

    static void zoneNames() {
        String[] zones = {
            "America/New_York", "America/Los_Angeles", "Europe/London", "Europe/Berlin", "Europe/Lisbon",
            "Asia/Tokyo", "Asia/Kolkata", "Australia/Lord_Howe", "Australia/Sydney", "UTC", "Etc/GMT+5",
            "Europe/Belgrade", "Africa/Cairo", "Asia/Taipei",
        };
        DateTimeFormatter f = DateTimeFormatter.ofPattern("z|zzzz", Locale.US);
        for (String z : zones) {
            ZoneId id = ZoneId.of(z);
            line("zone " + z, f.format(ZonedDateTime.of(2019, 1, 15, 12, 0, 0, 0, id)) + " / "
                    + f.format(ZonedDateTime.of(2019, 7, 15, 12, 0, 0, 0, id)) + " / "
                    + id.getDisplayName(TextStyle.FULL, Locale.US) + " / " + id.getDisplayName(TextStyle.SHORT, Locale.US));
        }
        line("zone offset", ZoneOffset.ofHoursMinutes(5, 30).getDisplayName(TextStyle.FULL, Locale.US) + " "
                + f.format(ZonedDateTime.of(2019, 1, 1, 0, 0, 0, 0, ZoneOffset.ofHours(-3))));
        line("zone of a local date", attempt(() -> f.format(LocalDate.of(2019, 1, 1))));
        String[] texts = {
            "2019-01-15 12:00 Eastern Standard Time", "2019-07-15 12:00 Pacific Daylight Time",
            "2019-07-15 12:00 Central European Summer Time",
            "2019-07-15 12:00 Europe/Berlin", "2019-07-15 12:00 Mars Time",
        };
        DateTimeFormatter parser = DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm zzzz", Locale.US);
        for (final String text : texts) {
            line("zone parse " + text, attempt(() -> ZonedDateTime.parse(text, parser)));
        }
        String[] shortTexts = {"2019-01-15 12:00 EST", "2019-07-15 12:00 PDT", "2019-07-15 12:00 JST"};
        DateTimeFormatter shortParser = DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm z", Locale.US);
        for (final String text : shortTexts) {
            line("zone parse short " + text, attempt(() -> ZonedDateTime.parse(text, shortParser)));
        }
        DateTimeFormatter preferring = new DateTimeFormatterBuilder().appendPattern("uuuu-MM-dd HH:mm ")
                .appendZoneText(TextStyle.SHORT, Collections.singleton(ZoneId.of("Europe/Berlin")))
                .toFormatter(Locale.US);
        line("zone parse preferred", attempt(() -> ZonedDateTime.parse("2019-07-15 12:00 CEST", preferring)));
    }

    static void displayNames() {
        for (Locale l : TEXT_LOCALES) {
            StringBuilder sb = new StringBuilder();
            for (TextStyle s : TextStyle.values()) {
                sb.append(DayOfWeek.SUNDAY.getDisplayName(s, l)).append(',')
                        .append(Month.FEBRUARY.getDisplayName(s, l)).append(' ');
            }
            line("display " + l, sb);
        }
        for (Locale l : new Locale[] {Locale.US, Locale.GERMAN, Locale.FRENCH, new Locale("nl"), new Locale("xx")}) {
            StringBuilder sb = new StringBuilder();
            for (ChronoField field : new ChronoField[] {ChronoField.YEAR, ChronoField.MONTH_OF_YEAR,
                ChronoField.DAY_OF_WEEK, ChronoField.AMPM_OF_DAY, ChronoField.SECOND_OF_MINUTE, ChronoField.ERA,
                ChronoField.DAY_OF_MONTH, ChronoField.NANO_OF_DAY}) {
                sb.append(field.getDisplayName(l)).append(',');
            }
            sb.append(IsoFields.WEEK_OF_WEEK_BASED_YEAR.getDisplayName(l)).append(',')
                    .append(IsoFields.QUARTER_OF_YEAR.getDisplayName(l)).append(',')
                    .append(WeekFields.ISO.dayOfWeek().getDisplayName(l)).append(',')
                    .append(WeekFields.SUNDAY_START.weekOfYear().getDisplayName(l)).append(',')
                    .append(WeekFields.ISO.weekBasedYear().getDisplayName(l));
            line("field names " + l, sb);
        }
        line("field name null locale", attempt(() -> ChronoField.YEAR.getDisplayName(null)));
    }

    static void decimalStyles() {
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("ar")}) {
            line("decimal style " + l, DecimalStyle.of(l));
        }
        line("decimal available", DecimalStyle.getAvailableLocales().contains(Locale.GERMANY));
        DateTimeFormatter f = DateTimeFormatter.ofPattern("uuuu-MM-dd HH:mm:ss.SSS")
                .withDecimalStyle(DecimalStyle.of(Locale.GERMANY).withZeroDigit('\u0660'));
        String text = f.format(LocalDateTime.of(2024, 3, 5, 14, 7, 9, 120_000_000));
        line("decimal digits", text + " " + LocalDateTime.parse(text, f));
    }

    static void patternErrors() {
        String[] patterns = {"cc", "WW", "www", "zzzzz", "pp", "ppp'x'", "eeeeee", "cccccc", "EEEEEE", "LLLLLL"};
        for (final String p : patterns) {
            line("pattern " + p, attempt(() -> DateTimeFormatter.ofPattern(p)));
        }
        String[] good = {"Y", "YY", "YYY", "YYYYY", "w", "ww", "W", "e", "ee", "c", "ccc", "z", "zzzz", "qqqq",
            "LLL", "ppH"};
        StringBuilder sb = new StringBuilder();
        for (String p : good) {
            sb.append(DateTimeFormatter.ofPattern(p)).append(' ');
        }
        line("pattern descriptions", sb);
    }
}
