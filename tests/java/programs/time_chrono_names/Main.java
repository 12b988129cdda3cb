import java.time.LocalDate;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.chrono.JapaneseChronology;
import java.time.chrono.MinguoChronology;
import java.time.chrono.ThaiBuddhistChronology;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeFormatterBuilder;
import java.time.format.DateTimeParseException;
import java.time.format.TextStyle;
import java.time.temporal.TemporalQueries;
import java.util.Locale;

/** The names of calendar systems: printed and parsed by a formatter, and their display names. */
public class Main {
    static final Chronology[] CHRONOS = {
        IsoChronology.INSTANCE, MinguoChronology.INSTANCE, ThaiBuddhistChronology.INSTANCE, JapaneseChronology.INSTANCE,
    };
    static final Locale[] LOCALES = {
        Locale.US, Locale.FRANCE, Locale.GERMANY, Locale.ITALY, new Locale("es", "ES"), Locale.JAPAN, Locale.CHINA,
        Locale.KOREA, Locale.ROOT,
    };

    public static void main(String[] args) {
        for (Chronology chrono : CHRONOS) {
            StringBuilder line = new StringBuilder(chrono.getId()).append(':');
            for (Locale locale : LOCALES) {
                line.append(" [").append(locale).append("] ").append(chrono.getDisplayName(TextStyle.FULL, locale));
            }
            System.out.println(line);
            System.out.println("  styles agree: " + chrono.getDisplayName(TextStyle.NARROW, Locale.US)
                .equals(chrono.getDisplayName(TextStyle.SHORT_STANDALONE, Locale.US)));
        }
        // The text form prints and parses the localised name, the id form the id.
        LocalDate day = LocalDate.of(2016, 3, 9);
        for (Locale locale : new Locale[] {Locale.US, Locale.JAPAN, Locale.GERMANY}) {
            DateTimeFormatter text = new DateTimeFormatterBuilder().appendChronologyText(TextStyle.FULL)
                .appendLiteral(' ').appendPattern("yyyy-MM-dd").toFormatter(locale);
            DateTimeFormatter id = new DateTimeFormatterBuilder().appendChronologyId()
                .appendLiteral(' ').appendPattern("yyyy-MM-dd").toFormatter(locale);
            for (Chronology chrono : CHRONOS) {
                ChronoLocalDate date = chrono.date(day);
                String printed = text.format(date);
                String printedId = id.format(date);
                System.out.println(locale + " " + printed + " / " + printedId + " -> "
                    + text.parse(printed).query(TemporalQueries.chronology()) + " / "
                    + id.parse(printedId).query(TemporalQueries.chronology()));
            }
        }
        try {
            new DateTimeFormatterBuilder().appendChronologyText(TextStyle.FULL).toFormatter(Locale.US).parse("Minguo");
            System.out.println("parsed an id as a name");
        } catch (DateTimeParseException e) {
            System.out.println(e.getMessage());
        }
    }
}
