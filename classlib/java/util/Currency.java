package java.util;

/**
 * An ISO 4217 currency. The library knows the currencies of the countries of Locale's data; its
 * symbol is the local one in the locales of a country that uses it, the code elsewhere.
 */
public final class Currency implements java.io.Serializable {
    private static final long serialVersionUID = -158308464356906721L;

    // Code, numeric code, default fraction digits, display name in English, German, French, Italian and
    // Spanish.
    private static final String[][] CURRENCIES = {
        {"AUD", "36", "2", "Australian Dollar", "Australischer Dollar", "dollar australien", "Dollaro Australiano", "d\u00f3lar australiano"},
        {"BRL", "986", "2", "Brazilian Real", "Real", "r\u00e9al br\u00e9silien", "Real Brasiliano", "real brasile\u00f1o"},
        {"CAD", "124", "2", "Canadian Dollar", "Kanadischer Dollar", "dollar canadien", "Dollaro Canadese", "d\u00f3lar canadiense"},
        {"CHF", "756", "2", "Swiss Franc", "Schweizer Franken", "franc suisse", "Franco Svizzero", "franco suizo"},
        {"CNY", "156", "2", "Chinese Yuan", "Renminbi Yuan", "yuan renminbi chinois", "Renmimbi Cinese", "yuan renminbi chino"},
        {"CZK", "203", "2", "Czech Republic Koruna", "Tschechische Krone", "couronne tch\u00e8que", "Corona Ceca", "corona checa"},
        {"DKK", "208", "2", "Danish Krone", "D\u00e4nische Krone", "couronne danoise", "Corona Danese", "corona danesa"},
        {"EUR", "978", "2", "Euro", "Euro", "euro", "Euro", "euro"},
        {"GBP", "826", "2", "British Pound Sterling", "Pfund Sterling", "livre sterling", "Sterlina Inglese", "libra esterlina brit\u00e1nica"},
        {"HUF", "348", "2", "Hungarian Forint", "Forint", "forint hongrois", "Fiorino Ungherese", "flor\u00edn h\u00fangaro"},
        {"ILS", "376", "2", "Israeli New Sheqel", "Schekel", "nouveau shekel isra\u00e9lien", "Nuovo sheqel israeliano", "nuevo sheqel israel\u00ed"},
        {"INR", "356", "2", "Indian Rupee", "Indische Rupie", "roupie indienne", "Rupia Indiana", "rupia india"},
        {"JPY", "392", "0", "Japanese Yen", "Yen", "yen japonais", "Yen Giapponese", "yen japon\u00e9s"},
        {"KRW", "410", "0", "South Korean Won", "S\u00fcdkoreanischer Won", "won sud-cor\u00e9en", "Won Sudcoreano", "won surcoreano"},
        {"MXN", "484", "2", "Mexican Peso", "Mexikanischer Peso", "peso mexicain", "Peso Messicano", "peso mexicano"},
        {"NOK", "578", "2", "Norwegian Krone", "Norwegische Krone", "couronne norv\u00e9gienne", "Corona Norvegese", "corona noruega"},
        {"NZD", "554", "2", "New Zealand Dollar", "Neuseeland-Dollar", "dollar n\u00e9o-z\u00e9landais", "Dollaro Neozelandese", "d\u00f3lar neozeland\u00e9s"},
        {"PLN", "985", "2", "Polish Zloty", "Zloty", "zloty polonais", "Zloty Polacco", "zloty polaco"},
        {"RUB", "643", "2", "Russian Ruble", "Russischer Rubel (neu)", "rouble russe", "Rublo Russo", "rublo ruso"},
        {"SEK", "752", "2", "Swedish Krona", "Schwedische Krone", "couronne su\u00e9doise", "Corona Svedese", "corona sueca"},
        {"TRY", "949", "2", "Turkish Lira", "T\u00fcrkische Lira", "nouvelle livre turque", "lira turca", "nueva lira turca"},
        {"TWD", "901", "2", "New Taiwan Dollar", "Neuer Taiwan-Dollar", "nouveau dollar ta\u00efwanais", "Nuovo dollaro taiwanese", "nuevo d\u00f3lar taiwan\u00e9s"},
        {"USD", "840", "2", "US Dollar", "US-Dollar", "dollar des \u00c9tats-Unis", "Dollaro Statunitense", "d\u00f3lar estadounidense"},
        {"XXX", "999", "-1", "Unknown Currency", "Unbekannte W\u00e4hrung", "devise inconnue ou non valide", "Nessuna valuta", "Sin divisa"},
    };
    // Country, its currency, the currency's symbol in the country's locales.
    private static final String[][] COUNTRIES = {
        {"AT", "EUR", "\u20ac"}, {"AU", "AUD", "$"}, {"BE", "EUR", "\u20ac"}, {"BR", "BRL", "R$"},
        {"CA", "CAD", "$"}, {"CH", "CHF", "SFr."}, {"CN", "CNY", "\uffe5"}, {"CZ", "CZK", "K\u010d"},
        {"DE", "EUR", "\u20ac"}, {"DK", "DKK", "kr"}, {"ES", "EUR", "\u20ac"}, {"FI", "EUR", "\u20ac"},
        {"FR", "EUR", "\u20ac"}, {"GB", "GBP", "\u00a3"}, {"GR", "EUR", "\u20ac"}, {"HU", "HUF", "Ft"},
        {"IE", "EUR", "\u20ac"}, {"IL", "ILS", "\u05e9\"\u05d7"}, {"IN", "INR", "Rs."}, {"IT", "EUR", "\u20ac"},
        {"JP", "JPY", "\uffe5"}, {"KR", "KRW", "\uffe6"}, {"MX", "MXN", "$"}, {"NL", "EUR", "\u20ac"},
        {"NO", "NOK", "kr"}, {"NZ", "NZD", "$"}, {"PL", "PLN", "z\u0142"}, {"PT", "EUR", "\u20ac"},
        {"RU", "RUB", "\u0440\u0443\u0431."}, {"SE", "SEK", "kr"}, {"TR", "TRY", "TL"}, {"TW", "TWD", "NT$"},
        {"US", "USD", "$"},
    };

    // Locale, a currency of another country, its symbol in that locale.
    private static final String[][] FOREIGN_SYMBOLS = {
        {"da_DK", "EUR", "\u20ac"}, {"en_CA", "USD", "US$"}, {"en_GB", "EUR", "\u20ac"}, {"es_MX", "USD", "US$"},
        {"pt_BR", "USD", "US$"}, {"sv_SE", "EUR", "\u20ac"},
    };

    private static final HashMap<String, Currency> instances = new HashMap<String, Currency>();

    private final String currencyCode;
    private final transient int numericCode;
    private final transient int fractionDigits;
    private final transient String[] row;   // its row of CURRENCIES

    private Currency(String[] row) {
        currencyCode = row[0];
        numericCode = Integer.parseInt(row[1]);
        fractionDigits = Integer.parseInt(row[2]);
        this.row = row;
    }

    public static Currency getInstance(String currencyCode) {
        if (currencyCode == null) {
            throw new NullPointerException();
        }
        synchronized (instances) {
            Currency c = instances.get(currencyCode);
            if (c == null) {
                for (String[] row : CURRENCIES) {
                    if (row[0].equals(currencyCode)) {
                        c = new Currency(row);
                        instances.put(currencyCode, c);
                        break;
                    }
                }
            }
            if (c == null) {
                throw new IllegalArgumentException();
            }
            return c;
        }
    }

    private static String[] countryRow(String country) {
        for (String[] row : COUNTRIES) {
            if (row[0].equals(country)) {
                return row;
            }
        }
        return null;
    }

    public static Currency getInstance(Locale locale) {
        String country = locale.getCountry();
        if (country.length() != 2 || !Character.isLetter(country.charAt(0)) || !Character.isLetter(country.charAt(1))) {
            throw new IllegalArgumentException();
        }
        String[] row = countryRow(country);
        return row == null ? null : getInstance(row[1]);
    }

    public static Set<Currency> getAvailableCurrencies() {
        Set<Currency> result = new HashSet<Currency>();
        for (String[] row : CURRENCIES) {
            result.add(getInstance(row[0]));
        }
        return result;
    }

    public String getCurrencyCode() {
        return currencyCode;
    }

    public String getSymbol() {
        return getSymbol(Locale.getDefault(Locale.Category.DISPLAY));
    }

    public String getSymbol(Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        String[] row = countryRow(locale.getCountry());
        if (row != null && row[1].equals(currencyCode)) {
            return row[2];
        }
        String tag = locale.getLanguage() + "_" + locale.getCountry();
        for (String[] foreign : FOREIGN_SYMBOLS) {
            if (foreign[0].equals(tag) && foreign[1].equals(currencyCode)) {
                return foreign[2];
            }
        }
        return currencyCode;
    }

    public int getDefaultFractionDigits() {
        return fractionDigits;
    }

    public int getNumericCode() {
        return numericCode;
    }

    public String getDisplayName() {
        return getDisplayName(Locale.getDefault(Locale.Category.DISPLAY));
    }

    public String getDisplayName(Locale locale) {
        return Locale.nameIn(row, 3, 4, locale);
    }

    @Override
    public String toString() {
        return currencyCode;
    }

    private Object readResolve() {
        return getInstance(currencyCode);
    }
}
