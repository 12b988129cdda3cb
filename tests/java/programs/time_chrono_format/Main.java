import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.MonthDay;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.Chronology;
import java.time.chrono.Era;
import java.time.chrono.IsoEra;
import java.time.chrono.JapaneseEra;
import java.time.chrono.MinguoEra;
import java.time.chrono.ThaiBuddhistEra;
import java.time.chrono.IsoChronology;
import java.time.chrono.JapaneseChronology;
import java.time.chrono.JapaneseDate;
import java.time.chrono.MinguoChronology;
import java.time.chrono.MinguoDate;
import java.time.chrono.ThaiBuddhistChronology;
import java.time.chrono.ThaiBuddhistDate;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.FormatStyle;
import java.time.format.ResolverStyle;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalQueries;
import java.util.Locale;

/** Printing and parsing dates of the Minguo, Thai Buddhist and Japanese calendars. */
public class Main {
    static void line(String name, Object value) {
        System.out.println(name + ": " + value);
    }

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

    // An exception's text up to the parsed fields it may show (their order is a hash order).
    static String brief(String text) {
        int brace = text.indexOf('{');
        return brace < 0 ? text : text.substring(0, brace) + "...";
    }

    static final Chronology[] CHRONOS = {MinguoChronology.INSTANCE, ThaiBuddhistChronology.INSTANCE,
            JapaneseChronology.INSTANCE};

    // A year of era without its era is one of the last era, which differs between releases for the
    // Japanese calendar: Japanese dates are parsed with their era here.
    public static void main(String[] args) {
        String[] patterns = {"yyyy-MM-dd", "uuuu-MM-dd", "y", "yy", "yyyyy", "G", "GGGG", "GGGGG", "G y/M/d",
                "d MMM yyyy, EEEE", "D", "MMMM"};
        LocalDate[] isoDates = {LocalDate.of(2014, 6, 15), LocalDate.of(1911, 12, 31), LocalDate.of(1989, 1, 7),
                LocalDate.of(1989, 1, 8), LocalDate.of(1912, 7, 30), LocalDate.of(-600, 3, 4)};
        for (Chronology c : CHRONOS) {
            for (LocalDate iso : isoDates) {
                if (c == JapaneseChronology.INSTANCE && iso.getYear() < 1873) {
                    continue;
                }
                ChronoLocalDate d = c.date(iso);
                StringBuilder sb = new StringBuilder();
                for (String p : patterns) {
                    sb.append(DateTimeFormatter.ofPattern(p, Locale.US).format(d)).append(" | ");
                }
                line(d.toString(), sb);
            }
            StringBuilder sb = new StringBuilder();
            for (FormatStyle s : FormatStyle.values()) {
                sb.append(DateTimeFormatter.ofLocalizedDate(s).withLocale(Locale.US).withChronology(c)
                        .format(LocalDate.of(2014, 6, 15))).append(" | ");
            }
            line("localized " + c, sb + DateTimeFormatter.ofLocalizedDateTime(FormatStyle.MEDIUM)
                    .withLocale(Locale.US).format(c.date(LocalDate.of(2014, 6, 15)).atTime(LocalTime.of(13, 5))));
        }

        Era[] eras = {MinguoEra.BEFORE_ROC, MinguoEra.ROC, ThaiBuddhistEra.BEFORE_BE, ThaiBuddhistEra.BE,
                JapaneseEra.MEIJI, JapaneseEra.TAISHO, JapaneseEra.SHOWA, JapaneseEra.HEISEI, IsoEra.CE};
        StringBuilder names = new StringBuilder();
        for (Era e : eras) {
            for (TextStyle s : new TextStyle[] {TextStyle.FULL, TextStyle.SHORT, TextStyle.NARROW}) {
                names.append(e.getDisplayName(s, Locale.US)).append(s == TextStyle.NARROW ? " | " : "/");
            }
        }
        line("era names", names);

        DateTimeFormatter minguo = DateTimeFormatter.ofPattern("yyyy-MM-dd", Locale.US)
                .withChronology(MinguoChronology.INSTANCE);
        line("override", minguo.getChronology() + " " + minguo.format(LocalDate.of(2014, 6, 15)) + " "
                + minguo.format(LocalDateTime.of(1911, 12, 31, 1, 2)) + " "
                + minguo.format(ThaiBuddhistDate.of(2557, 6, 15)) + " "
                + minguo.format(ZonedDateTime.of(2014, 6, 15, 23, 0, 0, 0, ZoneId.of("UTC"))) + " "
                + DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm VV", Locale.US).withChronology(JapaneseChronology.INSTANCE)
                        .withZone(ZoneId.of("Asia/Tokyo")).format(Instant.parse("2014-06-15T20:00:00Z")) + " "
                + DateTimeFormatter.ofPattern("HH:mm").withChronology(MinguoChronology.INSTANCE).format(LocalTime.NOON)
                + " " + attempt(() -> DateTimeFormatter.ofPattern("MM-dd").withChronology(MinguoChronology.INSTANCE)
                        .format(MonthDay.of(6, 15))) + " "
                + DateTimeFormatter.ISO_LOCAL_DATE.format(MinguoDate.of(103, 6, 15)) + " "
                + DateTimeFormatter.ISO_DATE.withChronology(null).format(LocalDate.of(2014, 6, 15)) + " "
                + minguo.withChronology(IsoChronology.INSTANCE).format(MinguoDate.of(103, 6, 15)) + " "
                + (minguo.withChronology(MinguoChronology.INSTANCE) == minguo));

        String[][] parses = {
            {"yyyy-MM-dd", "Minguo", "0103-06-15"},
            {"yyyy-MM-dd", "Minguo", "0103-02-30"},
            {"yyyy-MM-dd", "ThaiBuddhist", "2557-06-15"},
            {"uuuu-MM-dd", "Minguo", "0103-06-15"},
            {"uuuu-MM-dd", "Minguo", "-0005-06-15"},
            {"G yyyy-MM-dd", "Minguo", "Before R.O.C. 0005-06-15"},
            {"G yyyy-MM-dd", "Minguo", "Minguo 0005-06-15"},
            {"G yyyy-MM-dd", "ThaiBuddhist", "BE 2557-06-15"},
            {"G yyyy-MM-dd", "ThaiBuddhist", "BC 0001-06-15"},
            {"G yyyy-MM-dd", "Japanese", "Showa 0064-01-07"},
            {"G yyyy-MM-dd", "Japanese", "Meiji 0010-01-07"},
            {"G yyyy-MM-dd", "Japanese", "AD 0010-01-07"},
            {"yyyy-DDD", "Minguo", "0103-166"},
            {"yy-MM-dd", "Minguo", "03-06-15"},
            {"uu-MM-dd", "Minguo", "95-06-15"},
            {"yy-MM-dd", "ThaiBuddhist", "57-06-15"},
            {"yyyy-MM-dd", "ISO", "2014-06-15"},
        };
        for (final String[] p : parses) {
            for (final ResolverStyle rs : ResolverStyle.values()) {
                line("parse " + p[0] + " " + p[1] + " " + p[2] + " " + rs, brief(attempt(() -> {
                    DateTimeFormatter f = DateTimeFormatter.ofPattern(p[0], Locale.US)
                            .withChronology(Chronology.of(p[1])).withResolverStyle(rs);
                    TemporalAccessor t = f.parse(p[2]);
                    return t + " | " + t.query(TemporalQueries.chronology()) + " "
                            + t.query(TemporalQueries.localDate()) + " " + ChronoLocalDate.from(t) + " "
                            + t.getLong(ChronoField.YEAR) + " " + t.isSupported(ChronoField.YEAR_OF_ERA);
                })));
            }
        }
        DateTimeFormatter withId = new DateTimeFormatterBuilder().appendChronologyId().appendLiteral(' ')
                .appendPattern("yyyy-MM-dd").toFormatter(Locale.US);
        line("chronology ids", withId.format(MinguoDate.of(103, 6, 15)) + " " + withId.format(JapaneseDate.of(2014, 6, 15))
                + " " + withId.parse("ThaiBuddhist 2557-06-15") + " "
                + withId.parse("ISO 2014-06-15") + " "
                + ChronoLocalDate.from(withId.parse("Minguo 0103-06-15")) + " "
                + attempt(() -> withId.parse("Hijri 1435-08-17")));
        line("reduced", DateTimeFormatter.ofPattern("yy uu") + " " + new DateTimeFormatterBuilder()
                .appendValueReduced(ChronoField.YEAR, 2, 2, LocalDate.of(2000, 1, 1)).appendPattern("-MM-dd")
                .toFormatter().withChronology(MinguoChronology.INSTANCE).parse("95-06-15") + " "
                + DateTimeFormatter.ofPattern("yy").format(MinguoDate.of(3, 1, 1)));
        line("from parse", MinguoDate.from(minguo.parse("0103-06-15")) + " "
                + minguo.parse("0103-06-15", ThaiBuddhistDate::from) + " "
                + JapaneseDate.from(minguo.parse("0103-06-15")) + " " + LocalDate.from(minguo.parse("0103-06-15")) + " "
                + Chronology.from(minguo.parse("0103-06-15")) + " "
                + minguo.parse("0103-06-15").query(TemporalQueries.chronology()) + " "
                + DateTimeFormatter.ofPattern("yyyy-MM-dd").parse("2014-06-15").query(TemporalQueries.chronology()));
        DateTimeFormatter dt = DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm", Locale.US)
                .withChronology(ThaiBuddhistChronology.INSTANCE);
        line("date-time parse", dt.parse("2557-06-15 13:05") + " | "
                + ThaiBuddhistChronology.INSTANCE.localDateTime(dt.parse("2557-06-15 13:05")) + " | "
                + LocalDateTime.from(dt.parse("2557-06-15 13:05")) + " | "
                + DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm VV").withChronology(MinguoChronology.INSTANCE)
                        .parse("0103-06-15 13:05 Asia/Taipei", ZonedDateTime::from) + " | "
                + MinguoChronology.INSTANCE.zonedDateTime(DateTimeFormatter.ofPattern("yyyy-MM-dd HH:mm VV")
                        .withChronology(MinguoChronology.INSTANCE).parse("0103-06-15 13:05 Asia/Taipei")));
        line("localized parse", DateTimeFormatter.ofLocalizedDate(FormatStyle.MEDIUM).withLocale(Locale.US)
                .withChronology(MinguoChronology.INSTANCE).parse("Jun 15, 103 Minguo") + " | "
                + DateTimeFormatter.ofLocalizedDate(FormatStyle.SHORT).withLocale(Locale.US)
                        .withChronology(JapaneseChronology.INSTANCE).parse("6/15/26 H"));
    }
}
