import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigDecimal;
import java.text.DecimalFormat;
import java.text.NumberFormat;
import java.util.Arrays;
import java.util.Currency;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import java.util.TreeSet;

// A currency report as an accounting program prints it: the currencies known, each country's
// currency, fraction digits used for amounts, names and symbols in several locales.
public class Main {
    // Currencies and countries whose data changed after 2014 (new codes, renamed currencies,
    // countries that changed currency since and Kosovo's entry): the program leaves them out.
    static final Set<String> NEWER_CODES = new HashSet<String>(Arrays.asList(
        "BYN", "MRU", "STN", "VES", "VED", "SLE", "UYW", "XAD", "XCG", "ZWG", "BYR", "PEN"));
    static final Set<String> CHANGED_COUNTRIES = new HashSet<String>(Arrays.asList(
        "BG", "BY", "CW", "SX", "HR", "MR", "SL", "ST", "VE", "ZW", "XK"));

    public static void main(String[] args) throws Exception {
        available();
        countries();
        lookups();
        names();
        symbols();
        amounts();
        serialForm();
    }

    static void available() {
        TreeSet<String> codes = new TreeSet<String>();
        for (Currency c : Currency.getAvailableCurrencies()) {
            if (!NEWER_CODES.contains(c.getCurrencyCode())) {
                codes.add(c.getCurrencyCode());
            }
        }
        System.out.println("available: " + codes.size());
        StringBuilder line = new StringBuilder();
        for (String code : codes) {
            Currency c = Currency.getInstance(code);
            if (c != Currency.getInstance(code)) {
                System.out.println("not one instance: " + code);
            }
            line.append(String.format("%s %03d %d|", code, c.getNumericCode(), c.getDefaultFractionDigits()));
            if (line.length() > 90) {
                System.out.println(line);
                line.setLength(0);
            }
        }
        System.out.println(line);
        for (String code : codes) {
            System.out.println(code + " = " + Currency.getInstance(code).getDisplayName(Locale.US));
        }
    }

    // Every two-letter country code: its currency, null, or the exception.
    static void countries() {
        StringBuilder line = new StringBuilder();
        int known = 0;
        for (char a = 'A'; a <= 'Z'; a++) {
            for (char b = 'A'; b <= 'Z'; b++) {
                String country = "" + a + b;
                if (CHANGED_COUNTRIES.contains(country)) {
                    continue;
                }
                String what;
                try {
                    Currency c = Currency.getInstance(new Locale("", country));
                    what = String.valueOf(c);
                    known++;
                } catch (IllegalArgumentException e) {
                    continue;
                }
                line.append(country).append('=').append(what).append(' ');
                if (line.length() > 90) {
                    System.out.println(line);
                    line.setLength(0);
                }
            }
        }
        System.out.println(line);
        System.out.println("countries with an entry: " + known);
    }

    static void lookups() {
        String[] codes = {"usd", "US", "USDX", "", "XYZ", "EURO"};
        for (String code : codes) {
            try {
                System.out.println(code + " -> " + Currency.getInstance(code));
            } catch (IllegalArgumentException e) {
                System.out.println("'" + code + "' -> IllegalArgumentException");
            }
        }
        try {
            Currency.getInstance((String) null);
        } catch (NullPointerException e) {
            System.out.println("null code -> NullPointerException");
        }
        Locale[] locales = {Locale.GERMANY, Locale.JAPAN, new Locale("es", "MX"), new Locale("sv", "SE"),
                            new Locale("pt", "BR"), new Locale("de", "LI"), new Locale("fr", "PF"),
                            Locale.ENGLISH, new Locale("en", "1A"), new Locale("", "AQ"), new Locale("lt", "LT")};
        for (Locale l : locales) {
            try {
                System.out.println(l + " -> " + Currency.getInstance(l));
            } catch (IllegalArgumentException e) {
                System.out.println(l + " -> IllegalArgumentException");
            }
        }
    }

    static void names() {
        List<String> codes = Arrays.asList("EUR", "USD", "GBP", "JPY", "CHF", "SEK", "XXX", "KWD", "AED", "ISK", "TOP",
                                           "STD", "XAU", "CHE", "DEM", "ZWR");
        Locale[] locales = {Locale.US, Locale.UK, new Locale("en", "AU")};
        for (String code : codes) {
            Currency c = Currency.getInstance(code);
            StringBuilder sb = new StringBuilder(code);
            for (Locale l : locales) {
                sb.append(" | ").append(c.getDisplayName(l));
            }
            System.out.println(sb);
        }
        // Translated names of the currencies most programs meet.
        Locale[] translated = {Locale.GERMAN, Locale.FRENCH, Locale.ITALIAN, new Locale("es")};
        for (String code : new String[] {"EUR", "USD", "GBP", "JPY", "CHF", "SEK", "XXX"}) {
            StringBuilder sb = new StringBuilder(code);
            for (Locale l : translated) {
                sb.append(" | ").append(Currency.getInstance(code).getDisplayName(l));
            }
            System.out.println(sb);
        }
        try {
            Currency.getInstance("AED").getDisplayName(null);
        } catch (NullPointerException e) {
            System.out.println("getDisplayName(null) -> NullPointerException");
        }
    }

    static void symbols() {
        String[] codes = {"USD", "EUR", "GBP", "JPY", "CAD", "AUD", "SEK", "BRL", "MXN", "KRW", "INR", "NZD",
                          "CHF", "AED", "XAF"};
        Locale[] locales = {Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, Locale.CANADA,
                            new Locale("en", "AU"), new Locale("sv", "SE"), new Locale("pt", "BR"),
                            new Locale("es", "MX"), Locale.KOREA, new Locale("de", "CH"), Locale.ENGLISH,
                            new Locale("en", "KR"), new Locale("fr", "CH"), new Locale("en", "SE")};
        for (Locale l : locales) {
            StringBuilder sb = new StringBuilder(l.toString());
            for (String code : codes) {
                sb.append(' ').append(Currency.getInstance(code).getSymbol(l));
            }
            System.out.println(sb);
        }
    }

    // Amounts in currencies with 0, 2 and 3 fraction digits and in one without a minor unit.
    static void amounts() {
        BigDecimal amount = new BigDecimal("1234567.8915");
        for (String code : new String[] {"KWD", "BHD", "JPY", "CLP", "ISK", "VND", "EUR", "XAU", "CLF", "UGX"}) {
            NumberFormat nf = NumberFormat.getCurrencyInstance(Locale.US);
            nf.setCurrency(Currency.getInstance(code));
            DecimalFormat df = new DecimalFormat("#,##0.00 \u00a4\u00a4");
            df.setCurrency(Currency.getInstance(code));
            System.out.println(code + ": " + nf.format(amount) + " / " + nf.getMaximumFractionDigits() + " / "
                               + df.format(amount));
        }
        // A currency format takes its fraction digits from the currency of its locale's country.
        for (String country : new String[] {"KW", "JO", "CL", "IS", "KR", "PY", "GW", "IQ", "LY"}) {
            NumberFormat nf = NumberFormat.getCurrencyInstance(new Locale("en", country));
            System.out.println("en_" + country + ": " + nf.format(amount) + " " + nf.format(-0.5));
        }
        NumberFormat de = NumberFormat.getCurrencyInstance(Locale.GERMANY);
        System.out.println(de.getCurrency() + " " + de.format(-42.5));
    }

    static void serialForm() throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(Currency.getInstance("OMR"));
        out.writeObject(Currency.getInstance("XPT"));
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        Currency omr = (Currency) in.readObject();
        Currency xpt = (Currency) in.readObject();
        System.out.println("read back: " + omr + " " + (omr == Currency.getInstance("OMR")) + " "
                           + omr.getDefaultFractionDigits() + " " + xpt + " " + xpt.getDefaultFractionDigits());
    }
}
