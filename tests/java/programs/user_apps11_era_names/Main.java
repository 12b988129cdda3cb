import java.text.DateFormat;
import java.text.DateFormatSymbols;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

/**
 * A museum catalogue prints object dates with their eras ("G") in Italian, Spanish, Portuguese and
 * Dutch, with the months, weekdays and styles of each language, and reads the dates back. With a
 * Gregorian calendar SimpleDateFormat prints the DateFormatSymbols' eras whatever the count of G.
 */
public class Main {
    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Date ad = new Date(1234567890123L);
        Date bc = new GregorianCalendar(-43, 2, 15).getTime();
        String[] tags = {"it", "it-CH", "es", "es-MX", "pt", "pt-BR", "pt-PT", "nl", "nl-BE", "de", "fr"};
        for (String tag : tags) {
            Locale l = Locale.forLanguageTag(tag);
            DateFormatSymbols s = DateFormatSymbols.getInstance(l);
            System.out.println(tag + " eras=" + Arrays.toString(s.getEras()) + " ampm=" + Arrays.toString(s.getAmPmStrings())
                               + " letters=" + s.getLocalPatternChars());
            System.out.println("  months=" + Arrays.toString(s.getMonths()) + " short=" + Arrays.toString(s.getShortMonths()));
            System.out.println("  weekdays=" + Arrays.toString(s.getWeekdays()) + " short=" + Arrays.toString(s.getShortWeekdays()));
            for (int style = DateFormat.FULL; style <= DateFormat.SHORT; style++) {
                DateFormat f = DateFormat.getDateTimeInstance(style, style, l);
                System.out.println("  style " + style + ": " + f.format(ad) + " | " + ((SimpleDateFormat) f).toPattern());
            }
            SimpleDateFormat eras = new SimpleDateFormat("G GGGG yyyy MMMM MMM EEEE EEE a z", l);
            SimpleDateFormat catalogue = new SimpleDateFormat("d MMMM y G", l);
            String old = catalogue.format(bc);
            ParsePosition pos = new ParsePosition(0);
            Date back = catalogue.parse(old, pos);
            System.out.println("  " + eras.format(ad) + " / " + old + " -> " + (back == null ? "error at " + pos.getErrorIndex()
                               : back.getTime() + (back.equals(bc) ? " same" : " other")) + " / " + catalogue.format(ad));
        }
    }
}
