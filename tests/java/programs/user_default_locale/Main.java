import java.text.NumberFormat;
import java.util.Currency;
import java.util.Locale;

// The default locale of a program started in the "C.UTF-8" environment, the usual one of
// containers: English without a country, so money has the generic currency sign.
public class Main {
    public static void main(String[] args) {
        Locale l = Locale.getDefault();
        System.out.println(l + " [" + l.getLanguage() + "] [" + l.getCountry() + "] " + Locale.getDefault(Locale.Category.FORMAT) + " "
                           + System.getProperty("user.language") + " " + System.getProperty("user.country") + " "
                           + System.getProperty("user.region") + " " + l.toLanguageTag());
        System.out.println(NumberFormat.getCurrencyInstance().format(1234.5) + " " + NumberFormat.getInstance().format(1234567.891) + " "
                           + NumberFormat.getPercentInstance().format(0.25) + " " + String.format("%,.2f", 9876.5) + " "
                           + NumberFormat.getCurrencyInstance().getCurrency());
        try {
            System.out.println(Currency.getInstance(l));
        } catch (IllegalArgumentException e) {
            System.out.println("no currency for " + l);
        }
    }
}
