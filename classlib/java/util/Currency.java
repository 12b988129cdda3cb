package java.util;

/**
 * An ISO 4217 currency. The library knows the currencies of ISO 4217 and the currency of each
 * ISO 3166 country (classlib/data/currencies.txt); a currency's symbol is the local one in the
 * library's locales of a country that uses it (and a few foreign ones), the code elsewhere.
 */
public final class Currency implements java.io.Serializable {
    private static final long serialVersionUID = -158308464356906721L;

    // The names of some currencies in German, French, Italian and Spanish (Locale.NAME_LANGUAGES'
    // order); any other currency is named in English in every language. The codes, numeric codes,
    // fraction digits and English names of all currencies are CurrencyData's.
    private static final String[][] TRANSLATED_NAMES = {
        {"AUD", "Australischer Dollar", "dollar australien", "Dollaro Australiano", "d\u00f3lar australiano"},
        {"BRL", "Real", "r\u00e9al br\u00e9silien", "Real Brasiliano", "real brasile\u00f1o"},
        {"CAD", "Kanadischer Dollar", "dollar canadien", "Dollaro Canadese", "d\u00f3lar canadiense"},
        {"CHF", "Schweizer Franken", "franc suisse", "Franco Svizzero", "franco suizo"},
        {"CNY", "Renminbi Yuan", "yuan renminbi chinois", "Renmimbi Cinese", "yuan renminbi chino"},
        {"CZK", "Tschechische Krone", "couronne tch\u00e8que", "Corona Ceca", "corona checa"},
        {"DKK", "D\u00e4nische Krone", "couronne danoise", "Corona Danese", "corona danesa"},
        {"EUR", "Euro", "euro", "Euro", "euro"},
        {"GBP", "Pfund Sterling", "livre sterling", "Sterlina Inglese", "libra esterlina brit\u00e1nica"},
        {"HUF", "Forint", "forint hongrois", "Fiorino Ungherese", "flor\u00edn h\u00fangaro"},
        {"ILS", "Schekel", "nouveau shekel isra\u00e9lien", "Nuovo sheqel israeliano", "nuevo sheqel israel\u00ed"},
        {"INR", "Indische Rupie", "roupie indienne", "Rupia Indiana", "rupia india"},
        {"JPY", "Yen", "yen japonais", "Yen Giapponese", "yen japon\u00e9s"},
        {"KRW", "S\u00fcdkoreanischer Won", "won sud-cor\u00e9en", "Won Sudcoreano", "won surcoreano"},
        {"MXN", "Mexikanischer Peso", "peso mexicain", "Peso Messicano", "peso mexicano"},
        {"NOK", "Norwegische Krone", "couronne norv\u00e9gienne", "Corona Norvegese", "corona noruega"},
        {"NZD", "Neuseeland-Dollar", "dollar n\u00e9o-z\u00e9landais", "Dollaro Neozelandese", "d\u00f3lar neozeland\u00e9s"},
        {"PLN", "Zloty", "zloty polonais", "Zloty Polacco", "zloty polaco"},
        {"RUB", "Russischer Rubel (neu)", "rouble russe", "Rublo Russo", "rublo ruso"},
        {"SEK", "Schwedische Krone", "couronne su\u00e9doise", "Corona Svedese", "corona sueca"},
        {"TRY", "T\u00fcrkische Lira", "nouvelle livre turque", "lira turca", "nueva lira turca"},
        {"TWD", "Neuer Taiwan-Dollar", "nouveau dollar ta\u00efwanais", "Nuovo dollaro taiwanese", "nuevo d\u00f3lar taiwan\u00e9s"},
        {"USD", "US-Dollar", "dollar des \u00c9tats-Unis", "Dollaro Statunitense", "d\u00f3lar estadounidense"},
        {"XXX", "Unbekannte W\u00e4hrung", "devise inconnue ou non valide", "Nessuna valuta", "Sin divisa"},
    };

    // The symbols the library's locales give currencies (by language_country, currency, symbol): the
    // locale's own currency's and a few foreign ones. Every other symbol is the currency's code.
    private static final String[][] SYMBOLS = {
        {"cs_CZ", "CZK", "K\u010d"}, {"da_DK", "DKK", "kr"}, {"da_DK", "EUR", "\u20ac"},
        {"de_AT", "EUR", "\u20ac"}, {"de_CH", "CHF", "SFr."}, {"de_DE", "EUR", "\u20ac"},
        {"el_GR", "EUR", "\u20ac"}, {"en_AU", "AUD", "$"}, {"en_CA", "CAD", "$"}, {"en_CA", "USD", "US$"},
        {"en_GB", "EUR", "\u20ac"}, {"en_GB", "GBP", "\u00a3"}, {"en_IE", "EUR", "\u20ac"},
        {"en_IN", "INR", "Rs."}, {"en_NZ", "NZD", "$"}, {"en_US", "USD", "$"}, {"es_ES", "EUR", "\u20ac"},
        {"es_MX", "MXN", "$"}, {"es_MX", "USD", "US$"}, {"fi_FI", "EUR", "\u20ac"},
        {"fr_BE", "EUR", "\u20ac"}, {"fr_CA", "CAD", "$"}, {"fr_CH", "CHF", "SFr."},
        {"fr_FR", "EUR", "\u20ac"}, {"hu_HU", "HUF", "Ft"}, {"it_CH", "CHF", "SFr."},
        {"it_IT", "EUR", "\u20ac"}, {"iw_IL", "ILS", "\u05e9\"\u05d7"}, {"ja_JP", "JPY", "\uffe5"},
        {"ko_KR", "KRW", "\uffe6"}, {"nl_BE", "EUR", "\u20ac"}, {"nl_NL", "EUR", "\u20ac"},
        {"no_NO", "NOK", "kr"}, {"pl_PL", "PLN", "z\u0142"}, {"pt_BR", "BRL", "R$"}, {"pt_BR", "USD", "US$"},
        {"pt_PT", "EUR", "\u20ac"}, {"ru_RU", "RUB", "\u0440\u0443\u0431."}, {"sv_SE", "EUR", "\u20ac"},
        {"sv_SE", "SEK", "kr"}, {"tr_TR", "TRY", "TL"}, {"zh_CN", "CNY", "\uffe5"}, {"zh_TW", "TWD", "NT$"},
    };

    private static final HashMap<String, Currency> instances = new HashMap<String, Currency>();

    private final String currencyCode;
    private final transient int numericCode;
    private final transient int fractionDigits;
    private final transient String englishName;
    private final transient String[] translatedNames;   // its row of TRANSLATED_NAMES, or null

    private Currency(int index) {
        currencyCode = CurrencyData.CODES[index];
        numericCode = CurrencyData.NUMERIC[index];
        fractionDigits = CurrencyData.DIGITS[index];
        englishName = CurrencyData.NAMES[index];
        String[] names = null;
        for (String[] row : TRANSLATED_NAMES) {
            if (row[0].equals(currencyCode)) {
                names = row;
                break;
            }
        }
        translatedNames = names;
    }

    public static Currency getInstance(String currencyCode) {
        if (currencyCode == null) {
            throw new NullPointerException();
        }
        synchronized (instances) {
            Currency c = instances.get(currencyCode);
            if (c == null) {
                int index = Arrays.binarySearch(CurrencyData.CODES, currencyCode);
                if (index < 0) {
                    throw new IllegalArgumentException();
                }
                c = new Currency(index);
                instances.put(currencyCode, c);
            }
            return c;
        }
    }

    // The index in CurrencyData.COUNTRIES of an ISO 3166 country code, or a negative number.
    private static int countryIndex(String country) {
        return Arrays.binarySearch(CurrencyData.COUNTRIES, country);
    }

    /** The currency of locale's country; null for a country without one (Antarctica). */
    public static Currency getInstance(Locale locale) {
        int index = countryIndex(locale.getCountry());
        if (index < 0) {
            throw new IllegalArgumentException();
        }
        int currency = CurrencyData.COUNTRY_CURRENCY[index];
        return currency < 0 ? null : getInstance(CurrencyData.CODES[currency]);
    }

    public static Set<Currency> getAvailableCurrencies() {
        Set<Currency> result = new HashSet<Currency>();
        for (String code : CurrencyData.CODES) {
            result.add(getInstance(code));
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
        String tag = locale.getLanguage() + "_" + locale.getCountry();
        for (String[] row : SYMBOLS) {
            if (row[0].equals(tag) && row[1].equals(currencyCode)) {
                return row[2];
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
        if (locale == null) {
            throw new NullPointerException();
        }
        if (translatedNames != null) {
            String name = Locale.nameIn(translatedNames, 0, 1, locale);   // the code: not translated
            if (name != translatedNames[0]) {
                return name;
            }
        }
        return englishName;
    }

    @Override
    public String toString() {
        return currencyCode;
    }

    private Object readResolve() {
        return getInstance(currencyCode);
    }
}
