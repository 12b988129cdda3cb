import java.util.Currency;
import java.util.EventObject;
import java.util.Locale;
import java.util.MissingResourceException;
import java.util.NoSuchElementException;
import java.util.Observable;
import java.util.Observer;
import java.util.StringTokenizer;

// Locales (codes, tags, names), currencies, string tokenizing and observers.
public class Main {
    static String esc(Object o) {
        String s = String.valueOf(o);
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            b.append(c < 32 || c > 126 ? String.format("\\u%04x", (int) c) : String.valueOf(c));
        }
        return b.toString();
    }

    static void locales() {
        Locale[] locales = {Locale.ROOT, Locale.US, Locale.UK, Locale.GERMANY, Locale.CANADA_FRENCH, Locale.CHINESE,
                            new Locale("EN", "us"), new Locale("", "DE"), new Locale("de", "", "POSIX"),
                            new Locale("de", "DE", "Bayern_x"), new Locale("es", "ES", "Traditional_WIN"),
                            Locale.forLanguageTag("en-US-x-lvariant-POSIX"),
                            Locale.forLanguageTag("de-CH-1996"), Locale.forLanguageTag("und"), Locale.forLanguageTag("en_US")};
        for (Locale l : locales) {
            StringBuilder b = new StringBuilder("[").append(l).append("] ").append(l.getLanguage()).append('|')
                .append(l.getScript()).append('|').append(l.getCountry()).append('|').append(l.getVariant()).append(' ')
                .append(l.toLanguageTag()).append(' ').append(l.getDisplayName(Locale.US)).append(" | ")
                .append(l.getDisplayLanguage(Locale.US)).append(" | ").append(l.getDisplayCountry(Locale.US));
            try {
                b.append(' ').append(l.getISO3Language()).append('/').append(l.getISO3Country());
            } catch (MissingResourceException e) {
                b.append(" missing ").append(e.getKey());
            }
            b.append(' ').append(l.equals(Locale.forLanguageTag(l.toLanguageTag())));
            System.out.println(b);
        }
        System.out.println(Locale.US.equals(new Locale("en", "US")) + " " + (Locale.US.hashCode() == new Locale("en", "US").hashCode())
                           + " " + Locale.US.equals(Locale.ENGLISH) + " " + Locale.PRC + " " + Locale.TAIWAN);
        Locale.setDefault(Locale.GERMANY);
        System.out.println(Locale.getDefault() + " " + Locale.getDefault(Locale.Category.FORMAT));
        Locale.setDefault(Locale.Category.FORMAT, Locale.FRANCE);
        System.out.println(Locale.getDefault() + " " + Locale.getDefault(Locale.Category.FORMAT) + " "
                           + Locale.getDefault(Locale.Category.DISPLAY));
        try {
            new Locale(null, "US");
        } catch (NullPointerException e) {
            System.out.println("null language: NullPointerException");
        }
    }

    static void currencies() {
        for (Locale l : new Locale[] {Locale.US, Locale.UK, Locale.JAPAN, Locale.GERMANY, Locale.CHINA, Locale.KOREA,
                                      new Locale("de", "CH"), new Locale("ru", "RU")}) {
            Currency c = Currency.getInstance(l);
            System.out.println(l + " " + c + " " + c.getNumericCode() + " " + c.getDefaultFractionDigits() + " "
                               + esc(c.getSymbol(l)) + " " + c.getSymbol(Locale.US) + " " + c.getDisplayName(Locale.US)
                               + " " + (c == Currency.getInstance(c.getCurrencyCode())));
        }
        Currency x = Currency.getInstance("XXX");
        System.out.println(x.getDefaultFractionDigits() + " " + x.getNumericCode() + " " + x.getSymbol(Locale.US));
        for (Object bad : new Object[] {"ABC", "usd", Locale.ENGLISH}) {
            try {
                System.out.println(bad instanceof String ? Currency.getInstance((String) bad) : Currency.getInstance((Locale) bad));
            } catch (IllegalArgumentException e) {
                System.out.println(bad + ": IllegalArgumentException");
            }
        }
    }

    static void tokens() {
        String[][] cases = {
            {"a b\tc\n d", null, "false"}, {"a,b,,c,", ",", "false"}, {"a,b,,c,", ",", "true"}, {"", ",", "false"},
            {",,,", ",", "false"}, {",,,", ",", "true"}, {"x=1;y=2", "=;", "true"}, {"\ud83d\ude00a\ud83d\ude00b", "\ud83d\ude00", "false"},
        };
        for (String[] c : cases) {
            StringTokenizer t = c[1] == null ? new StringTokenizer(c[0]) : new StringTokenizer(c[0], c[1], Boolean.parseBoolean(c[2]));
            StringBuilder b = new StringBuilder(esc(c[0])).append(" count ").append(t.countTokens()).append(':');
            while (t.hasMoreTokens()) {
                b.append(" [").append(esc(t.nextToken())).append(']');
            }
            try {
                t.nextToken();
            } catch (NoSuchElementException e) {
                b.append(" end");
            }
            System.out.println(b);
        }
        StringTokenizer t = new StringTokenizer("a b;c d;e", " ");
        System.out.println(t.nextToken() + "|" + t.nextToken(";") + "|" + t.hasMoreElements() + "|" + t.countTokens()
                           + "|" + t.nextElement() + "|" + t.countTokens());
    }

    static class Watched extends Observable {
        void change(Object arg) {
            setChanged();
            notifyObservers(arg);
        }
    }

    static void observers() {
        final StringBuilder log = new StringBuilder();
        Watched w = new Watched();
        Observer a = new Observer() {
            public void update(Observable o, Object arg) {
                log.append("a:").append(arg).append(' ');
            }
        };
        Observer b = new Observer() {
            public void update(Observable o, Object arg) {
                log.append("b:").append(arg).append(' ').append(o.hasChanged()).append(' ');
            }
        };
        w.addObserver(a);
        w.addObserver(b);
        w.addObserver(a);
        w.change("x");
        w.notifyObservers("unchanged");
        w.deleteObserver(a);
        w.change(null);
        log.append(w.countObservers());
        w.deleteObservers();
        log.append(' ').append(w.countObservers());
        System.out.println(log);
        EventObject e = new EventObject("src");
        System.out.println(e + " " + e.getSource());
        try {
            new EventObject(null);
        } catch (IllegalArgumentException ex) {
            System.out.println(ex.getMessage());
        }
    }

    public static void main(String[] args) {
        locales();
        currencies();
        tokens();
        observers();
    }
}
