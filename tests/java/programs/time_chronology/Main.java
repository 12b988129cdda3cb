import java.time.Clock;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.Chronology;
import java.time.chrono.Era;
import java.time.chrono.IsoChronology;
import java.time.chrono.IsoEra;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.TextStyle;
import java.time.temporal.ChronoField;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.TemporalQueries;
import java.util.Locale;

/** The ISO chronology and its eras as the calendar-system API sees them. */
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

    public static void main(String[] args) {
        IsoChronology iso = IsoChronology.INSTANCE;
        line("ids", iso.getId() + " " + iso.getCalendarType() + " " + iso.eras() + " "
                + Chronology.getAvailableChronologies().contains(iso));
        String[] ids = {"ISO", "iso8601", "Foo", "iso"};
        for (final String id : ids) {
            line("of " + id, attempt(() -> Chronology.of(id)));
        }
        line("of locale", Chronology.ofLocale(Locale.US) + " " + Chronology.ofLocale(Locale.forLanguageTag("de-u-ca-iso8601")));
        line("from", Chronology.from(LocalDate.of(2020, 1, 1)) + " " + Chronology.from(LocalTime.NOON) + " "
                + attempt(() -> Chronology.from(null)));
        line("dates", iso.date(2020, 2, 29) + " " + iso.date(IsoEra.BCE, 5, 3, 1) + " " + iso.dateYearDay(2021, 365)
                + " " + iso.dateYearDay(IsoEra.CE, 2020, 366) + " " + iso.dateEpochDay(-1) + " "
                + iso.date(LocalDateTime.of(2000, 1, 2, 3, 4)));
        line("bad dates", attempt(() -> iso.date(2021, 2, 29)) + " | " + attempt(() -> iso.dateYearDay(2021, 366)));
        Clock clock = Clock.fixed(Instant.parse("2020-12-31T23:30:00Z"), ZoneOffset.UTC);
        line("date now", iso.dateNow(clock) + " " + iso.dateNow(clock).getClass().getSimpleName());
        line("local date-time", iso.localDateTime(LocalDateTime.of(2000, 1, 2, 3, 4)) + " | "
                + attempt(() -> iso.localDateTime(LocalDate.of(2000, 1, 1))).split(":")[0]);
        line("zoned", iso.zonedDateTime(Instant.EPOCH, ZoneId.of("Asia/Tokyo")) + " "
                + iso.zonedDateTime(iso.zonedDateTime(Instant.EPOCH, ZoneId.of("Asia/Tokyo"))));
        line("proleptic years", iso.prolepticYear(IsoEra.CE, 2020) + " " + iso.prolepticYear(IsoEra.BCE, 1) + " "
                + iso.prolepticYear(IsoEra.BCE, 5));
        line("ranges", iso.range(ChronoField.DAY_OF_MONTH) + " " + iso.range(ChronoField.YEAR_OF_ERA) + " "
                + iso.isLeapYear(1900) + iso.isLeapYear(2000) + iso.isLeapYear(-4));
        line("era of", iso.eraOf(0) + " " + iso.eraOf(1) + " " + attempt(() -> iso.eraOf(2)) + " "
                + attempt(() -> IsoEra.of(-1)));
        line("date eras", LocalDate.of(1, 1, 1).getEra() + " " + LocalDate.of(0, 12, 31).getEra() + " "
                + ((ChronoLocalDate) LocalDate.of(-100, 1, 1)).getEra());
        Era ce = IsoEra.CE;
        line("era fields", ce.getValue() + " " + ce.get(ChronoField.ERA) + " " + ce.range(ChronoField.ERA) + " "
                + ce.isSupported(ChronoField.ERA) + ce.isSupported(ChronoField.YEAR) + " "
                + ce.query(TemporalQueries.precision()) + " " + attempt(() -> ce.getLong(ChronoField.YEAR)));
        line("era adjusts", LocalDate.of(2020, 5, 6).with(IsoEra.BCE) + " " + LocalDate.of(-5, 5, 6).with(IsoEra.CE));
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN}) {
            StringBuilder sb = new StringBuilder();
            for (TextStyle s : new TextStyle[] {TextStyle.FULL, TextStyle.SHORT, TextStyle.NARROW}) {
                sb.append(IsoEra.BCE.getDisplayName(s, l)).append(',').append(IsoEra.CE.getDisplayName(s, l))
                        .append(' ');
            }
            line("era names " + l, sb + iso.getDisplayName(TextStyle.FULL, l));
        }
        line("era pattern", DateTimeFormatter.ofPattern("GGGG G", Locale.US).format(IsoEra.BCE));
        DateTimeFormatter withId = new DateTimeFormatterBuilder().appendPattern("uuuu-MM-dd ").appendChronologyId()
                .toFormatter(Locale.US);
        line("chronology id", withId.format(LocalDate.of(2020, 3, 4)) + " | "
                + attempt(() -> withId.format(LocalTime.NOON)));
        String[] texts = {"2020-03-04 ISO", "2020-03-04 Foo"};
        for (final String text : texts) {
            line("parse chronology " + text, attempt(() -> {
                TemporalAccessor t = withId.parse(text);
                return t.query(TemporalQueries.chronology()) + " " + LocalDate.from(t);
            }));
        }
        DateTimeFormatter text = new DateTimeFormatterBuilder().appendChronologyText(TextStyle.FULL)
                .toFormatter(Locale.GERMANY);
        line("chronology text", text.format(LocalDate.of(2020, 3, 4)));
    }
}
