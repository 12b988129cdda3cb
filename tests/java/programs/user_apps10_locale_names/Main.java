import java.io.PrintStream;
import java.util.Currency;
import java.util.Locale;

/**
 * A language picker of a web shop: it lists the shop's locales by name in the shopper's language,
 * with scripts for the Chinese and Serbian storefronts, labels each entry by its parts and names the
 * currencies it takes.
 */
public class Main {
    static final String[] STORE = {
        "ar", "cs", "da_DK", "de_AT", "de_CH", "el_GR", "en_AU", "en_GB", "en_IE", "en_IN", "en_NZ", "en_US",
        "es_ES", "es_MX", "fi_FI", "fr_BE", "fr_CA", "fr_CH", "hu_HU", "it_CH", "it_IT", "iw_IL", "ja_JP",
        "ko_KR", "nl_BE", "nl_NL", "no_NO", "pl_PL", "pt_BR", "pt_PT", "ru_RU", "sv_SE", "tr_TR", "zh_CN",
        "zh_TW", "fr_FR", "de_DE",
    };
    // tags with scripts; "Qaaa" (private use) and the language "xx" have no names and show their codes
    static final String[] TAGS = {
        "zh-Hans-CN", "zh-Hant-TW", "ja-Jpan-JP", "ko-Kore-KR", "ru-Cyrl", "el-Grek-GR", "iw-Hebr-IL",
        "ar-Arab", "und-Latn", "und-Thai-TR", "ja-Hira", "ja-Kana", "ko-Hang", "zh-Hani", "und-Deva",
        "und-Armn", "und-Geor", "de-Qaaa-DE", "xx-Latn-IT",
    };
    static final String[] CURRENCIES = {
        "AUD", "BRL", "CAD", "CHF", "CNY", "CZK", "DKK", "EUR", "GBP", "HUF", "ILS", "INR", "JPY", "KRW", "MXN",
        "NOK", "NZD", "PLN", "RUB", "SEK", "TRY", "TWD", "USD", "XXX",
    };
    // the shopper's languages: the Italian and Spanish regions take their language's names
    static final Locale[] SHOPPERS = {
        Locale.ITALIAN, new Locale("it", "CH"), new Locale("es"), new Locale("es", "MX"), Locale.GERMANY,
        Locale.CANADA_FRENCH,
    };

    static Locale parse(String s) {
        String[] p = s.split("_");
        return new Locale(p[0], p.length > 1 ? p[1] : "");
    }

    public static void main(String[] args) throws Exception {
        PrintStream out = new PrintStream(System.out, true, "UTF-8");
        for (Locale shopper : SHOPPERS) {
            out.println("== " + shopper + ": " + shopper.getDisplayName(shopper));
            for (String s : STORE) {
                Locale l = parse(s);
                out.println(s + " = " + l.getDisplayName(shopper) + " [" + l.getDisplayLanguage(shopper) + " / "
                            + l.getDisplayCountry(shopper) + "]");
            }
            for (String t : TAGS) {
                Locale l = Locale.forLanguageTag(t);
                out.println(t + " = " + l.getDisplayName(shopper) + " [" + l.getDisplayScript(shopper) + "]");
            }
            StringBuilder prices = new StringBuilder("prices in");
            for (String code : CURRENCIES) {
                prices.append(' ').append(Currency.getInstance(code).getDisplayName(shopper)).append(';');
            }
            out.println(prices);
        }
        // English names of the scripts
        for (String t : TAGS) {
            Locale l = Locale.forLanguageTag(t);
            out.println(t + ": " + l.getDisplayScript(Locale.US) + " | " + l.getDisplayName(Locale.UK));
        }
        Locale.setDefault(Locale.Category.DISPLAY, Locale.ITALY);
        out.println(Locale.forLanguageTag("zh-Hant-TW").getDisplayName() + " / "
                    + Locale.forLanguageTag("zh-Hant-TW").getDisplayScript());
        Locale.setDefault(Locale.Category.DISPLAY, new Locale("es", "ES"));
        out.println(new Locale("pt", "BR").getDisplayName() + " / " + Locale.forLanguageTag("sr-Latn").getDisplayScript());
    }
}
