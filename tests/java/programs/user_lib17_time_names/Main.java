import java.time.DayOfWeek;
import java.time.LocalDate;
import java.time.Month;
import java.time.format.DateTimeFormatter;
import java.time.format.TextStyle;
import java.util.Locale;

// Weekday and month names in every text style for European languages, the narrow and stand-alone
// ones included, and patterns that print the stand-alone forms.
// expected.out holds Java 8's output (its own locale data; JDK 17 prints other names by default and
// Java 8's with -Djava.locale.providers=COMPAT).
public class Main {
    public static void main(String[] args) {
        String[] tags = {"en", "de", "fr", "it", "es", "pt", "nl", "ru", "pl", "cs", "sv", "da", "fi", "hu", "el", "tr", "no"};
        for (String tag : tags) {
            Locale locale = Locale.forLanguageTag(tag);
            for (TextStyle style : TextStyle.values()) {
                StringBuilder line = new StringBuilder(tag + " " + style + ":");
                for (DayOfWeek d : DayOfWeek.values()) {
                    line.append(' ').append(d.getDisplayName(style, locale));
                }
                line.append(" |");
                for (Month m : Month.values()) {
                    line.append(' ').append(m.getDisplayName(style, locale));
                }
                System.out.println(line);
            }
            LocalDate date = LocalDate.of(2017, 3, 5);
            System.out.println(tag + " patterns: " + DateTimeFormatter.ofPattern("cccc ccc ccccc | EEEEE d MMMMM | LLLL LLL LLLLL", locale).format(date));
        }
    }
}
