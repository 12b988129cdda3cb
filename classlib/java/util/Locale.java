package java.util;

/**
 * A language, a region (country), a variant and a script. The library's locale data (number symbols
 * and patterns, currencies, display names) covers the locales of getAvailableLocales(); any other
 * locale is still a valid key and falls back to its language, then to the root locale.
 */
public final class Locale implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 9149081749638150636L;

    public static final Locale ENGLISH = new Locale("en", "");
    public static final Locale FRENCH = new Locale("fr", "");
    public static final Locale GERMAN = new Locale("de", "");
    public static final Locale ITALIAN = new Locale("it", "");
    public static final Locale JAPANESE = new Locale("ja", "");
    public static final Locale KOREAN = new Locale("ko", "");
    public static final Locale CHINESE = new Locale("zh", "");
    public static final Locale SIMPLIFIED_CHINESE = new Locale("zh", "CN");
    public static final Locale TRADITIONAL_CHINESE = new Locale("zh", "TW");
    public static final Locale FRANCE = new Locale("fr", "FR");
    public static final Locale GERMANY = new Locale("de", "DE");
    public static final Locale ITALY = new Locale("it", "IT");
    public static final Locale JAPAN = new Locale("ja", "JP");
    public static final Locale KOREA = new Locale("ko", "KR");
    public static final Locale CHINA = SIMPLIFIED_CHINESE;
    public static final Locale PRC = SIMPLIFIED_CHINESE;
    public static final Locale TAIWAN = TRADITIONAL_CHINESE;
    public static final Locale UK = new Locale("en", "GB");
    public static final Locale US = new Locale("en", "US");
    public static final Locale CANADA = new Locale("en", "CA");
    public static final Locale CANADA_FRENCH = new Locale("fr", "CA");
    public static final Locale ROOT = new Locale("", "");

    public static final char PRIVATE_USE_EXTENSION = 'x';
    public static final char UNICODE_LOCALE_EXTENSION = 'u';

    public enum Category {
        DISPLAY, FORMAT
    }

    // Language code, English name, ISO 639-2 code, German, French, Italian and Spanish names.
    private static final String[][] LANGUAGES = {
        {"ar", "Arabic", "ara", "Arabisch", "arabe", "arabo", "\u00e1rabe"},
        {"cs", "Czech", "ces", "Tschechisch", "tch\u00e8que", "ceco", "checo"},
        {"da", "Danish", "dan", "D\u00e4nisch", "danois", "danese", "dan\u00e9s"},
        {"de", "German", "deu", "Deutsch", "allemand", "tedesco", "alem\u00e1n"},
        {"el", "Greek", "ell", "Griechisch", "grec", "greco", "griego"},
        {"en", "English", "eng", "Englisch", "anglais", "inglese", "ingl\u00e9s"},
        {"es", "Spanish", "spa", "Spanisch", "espagnol", "spagnolo", "espa\u00f1ol"},
        {"fi", "Finnish", "fin", "Finnisch", "finnois", "finlandese", "fin\u00e9s"},
        {"fr", "French", "fra", "Franz\u00f6sisch", "fran\u00e7ais", "francese", "franc\u00e9s"},
        {"hu", "Hungarian", "hun", "Ungarisch", "hongrois", "ungherese", "h\u00fangaro"},
        {"it", "Italian", "ita", "Italienisch", "italien", "italiano", "italiano"},
        {"iw", "Hebrew", "heb", "Hebr\u00e4isch", "h\u00e9breu", "ebraico", "hebreo"},
        {"ja", "Japanese", "jpn", "Japanisch", "japonais", "giapponese", "japon\u00e9s"},
        {"ko", "Korean", "kor", "Koreanisch", "cor\u00e9en", "coreano", "coreano"},
        {"nl", "Dutch", "nld", "Niederl\u00e4ndisch", "n\u00e9erlandais", "neerlandese", "neerland\u00e9s"},
        {"no", "Norwegian", "nor", "Norwegisch", "norv\u00e9gien", "norvegese", "noruego"},
        {"pl", "Polish", "pol", "Polnisch", "polonais", "polacco", "polaco"},
        {"pt", "Portuguese", "por", "Portugiesisch", "portugais", "portoghese", "portugu\u00e9s"},
        {"ru", "Russian", "rus", "Russisch", "russe", "russo", "ruso"},
        {"sv", "Swedish", "swe", "Schwedisch", "su\u00e9dois", "svedese", "sueco"},
        {"tr", "Turkish", "tur", "T\u00fcrkisch", "turc", "turco", "turco"},
        {"zh", "Chinese", "zho", "Chinesisch", "chinois", "cinese", "chino"},
    };
    // Country code, English name, ISO 3166 alpha-3 code, German, French, Italian and Spanish names.
    private static final String[][] COUNTRIES = {
        {"AT", "Austria", "AUT", "\u00d6sterreich", "Autriche", "Austria", "Austria"},
        {"AU", "Australia", "AUS", "Australien", "Australie", "Australia", "Australia"},
        {"BE", "Belgium", "BEL", "Belgien", "Belgique", "Belgio", "B\u00e9lgica"},
        {"BR", "Brazil", "BRA", "Brasilien", "Br\u00e9sil", "Brasile", "Brasil"},
        {"CA", "Canada", "CAN", "Kanada", "Canada", "Canada", "Canad\u00e1"},
        {"CH", "Switzerland", "CHE", "Schweiz", "Suisse", "Svizzera", "Suiza"},
        {"CN", "China", "CHN", "China", "Chine", "Cina", "China"},
        {"CZ", "Czech Republic", "CZE", "Tschechische Republik", "R\u00e9publique Tch\u00e8que", "Repubblica Ceca", "Chequia"},
        {"DE", "Germany", "DEU", "Deutschland", "Allemagne", "Germania", "Alemania"},
        {"DK", "Denmark", "DNK", "D\u00e4nemark", "Danemark", "Danimarca", "Dinamarca"},
        {"ES", "Spain", "ESP", "Spanien", "Espagne", "Spagna", "Espa\u00f1a"},
        {"FI", "Finland", "FIN", "Finnland", "Finlande", "Finlandia", "Finlandia"},
        {"FR", "France", "FRA", "Frankreich", "France", "Francia", "Francia"},
        {"GB", "United Kingdom", "GBR", "Vereinigtes K\u00f6nigreich", "Royaume-Uni", "Regno Unito", "Reino Unido"},
        {"GR", "Greece", "GRC", "Griechenland", "Gr\u00e8ce", "Grecia", "Grecia"},
        {"HU", "Hungary", "HUN", "Ungarn", "Hongrie", "Ungheria", "Hungr\u00eda"},
        {"IE", "Ireland", "IRL", "Irland", "Irlande", "Irlanda", "Irlanda"},
        {"IL", "Israel", "ISR", "Israel", "Isra\u00ebl", "Israele", "Israel"},
        {"IN", "India", "IND", "Indien", "Inde", "India", "India"},
        {"IT", "Italy", "ITA", "Italien", "Italie", "Italia", "Italia"},
        {"JP", "Japan", "JPN", "Japan", "Japon", "Giappone", "Jap\u00f3n"},
        {"KR", "South Korea", "KOR", "S\u00fcdkorea", "Cor\u00e9e du Sud", "Corea del Sud", "Corea del Sur"},
        {"MX", "Mexico", "MEX", "Mexiko", "Mexique", "Messico", "M\u00e9xico"},
        {"NL", "Netherlands", "NLD", "Niederlande", "Pays-Bas", "Paesi Bassi", "Holanda"},
        {"NO", "Norway", "NOR", "Norwegen", "Norv\u00e8ge", "Norvegia", "Noruega"},
        {"NZ", "New Zealand", "NZL", "Neuseeland", "Nouvelle-Z\u00e9lande", "Nuova Zelanda", "Nueva Zelanda"},
        {"PL", "Poland", "POL", "Polen", "Pologne", "Polonia", "Polonia"},
        {"PT", "Portugal", "PRT", "Portugal", "Portugal", "Portogallo", "Portugal"},
        {"RU", "Russia", "RUS", "Russland", "Russie", "Russia", "Rusia"},
        {"SE", "Sweden", "SWE", "Schweden", "Su\u00e8de", "Svezia", "Suecia"},
        {"TR", "Turkey", "TUR", "T\u00fcrkei", "Turquie", "Turchia", "Turqu\u00eda"},
        {"TW", "Taiwan", "TWN", "Taiwan", "Taiwan", "Taiwan", "Taiw\u00e1n"},
        {"US", "United States", "USA", "Vereinigte Staaten von Amerika", "Etats-Unis", "Stati Uniti", "Estados Unidos"},
    };
    // Script code, English, German, French, Italian and Spanish names.
    private static final String[][] SCRIPTS = {
        {"Arab", "Arabic", "Arabisch", "Arabe", "Arabo", "\u00e1rabe"},
        {"Armn", "Armenian", "Armenisch", "Arm\u00e9nien", "Armeno", "armenio"},
        {"Cyrl", "Cyrillic", "Kyrillisch", "Cyrillique", "Cirillico", "cir\u00edlico"},
        {"Deva", "Devanagari", "Devanagari", "Devanagari", "Devanagari", "devanagari"},
        {"Geor", "Georgian", "Georgisch", "G\u00e9orgien", "Georgiano", "georgiano"},
        {"Grek", "Greek", "Griechisch", "Grec", "Greco", "griego"},
        {"Hang", "Hangul", "Hangul", "Hangul", "Hangul", "hangul"},
        {"Hani", "Han", "Chinesisch", "Id\u00e9ogrammes han", "Han", "han"},
        {"Hans", "Simplified", "Vereinfachte Chinesische Schrift", "Id\u00e9ogrammes han simplifi\u00e9s", "Han semplificato", "han simplificado"},
        {"Hant", "Traditional", "Traditionelle Chinesische Schrift", "Id\u00e9ogrammes han traditionnels", "Han tradizionale", "han tradicional"},
        {"Hebr", "Hebrew", "Hebr\u00e4isch", "H\u00e9breu", "Ebraico", "hebreo"},
        {"Hira", "Hiragana", "Hiragana", "Hiragana", "Hiragana", "hiragana"},
        {"Jpan", "Japanese", "Japanisch", "Japonais", "Giapponese", "japon\u00e9s"},
        {"Kana", "Katakana", "Katakana", "Katakana", "Katakana", "katakana"},
        {"Kore", "Korean", "Koreanisch", "Cor\u00e9en", "Coreano", "coreano"},
        {"Latn", "Latin", "Lateinisch", "Latin", "Latino", "lat\u00edn"},
        {"Thai", "Thai", "Thai", "Tha\u00ef", "Tailandese", "tailand\u00e9s"},
    };
    // The locales the library has data for, as language_COUNTRY.
    private static final String[] AVAILABLE = {
        "", "ar", "cs", "cs_CZ", "da", "da_DK", "de", "de_AT", "de_CH", "de_DE", "el", "el_GR", "en", "en_AU",
        "en_CA", "en_GB", "en_IE", "en_IN", "en_NZ", "en_US", "es", "es_ES", "es_MX", "fi", "fi_FI", "fr",
        "fr_BE", "fr_CA", "fr_CH", "fr_FR", "hu", "hu_HU", "it", "it_CH", "it_IT", "iw", "iw_IL", "ja", "ja_JP",
        "ko", "ko_KR", "nl", "nl_BE", "nl_NL", "no", "no_NO", "pl", "pl_PL", "pt", "pt_BR", "pt_PT", "ru",
        "ru_RU", "sv", "sv_SE", "tr", "tr_TR", "zh", "zh_CN", "zh_TW",
    };

    private static volatile Locale defaultLocale;
    private static volatile Locale defaultDisplayLocale;
    private static volatile Locale defaultFormatLocale;

    private final String language;
    private final String script;
    private final String country;
    private final String variant;
    private final String extensions;   // canonical, "" without any (see LocaleTags.Extensions)
    private transient volatile int hash;
    private transient Locale resolved;   // of an object stream's copy: the locale readResolve answers

    /** The serialized form: the codes, the extensions and a hash of -1. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("language", String.class),
        new java.io.ObjectStreamField("country", String.class),
        new java.io.ObjectStreamField("variant", String.class),
        new java.io.ObjectStreamField("hashcode", int.class),
        new java.io.ObjectStreamField("script", String.class),
        new java.io.ObjectStreamField("extensions", String.class),
    };

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField f = out.putFields();
        // the codes are written as the shared (interned) strings they are in the form's other writers
        f.put("language", language.intern());
        f.put("script", script.intern());
        f.put("country", country.intern());
        f.put("variant", variant.intern());
        f.put("extensions", extensions);
        f.put("hashcode", -1);
        out.writeFields();
    }

    /** Reads the codes of the form above; extensions that are not well formed are refused. */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField f = in.readFields();
        Object[] codes = {f.get("language", ""), f.get("script", ""), f.get("country", ""), f.get("variant", ""),
            f.get("extensions", "")};
        for (Object c : codes) {
            if (!(c instanceof String)) {
                throw new java.io.InvalidObjectException("locale code missing");
            }
        }
        String ext = (String) codes[4];
        if (!ext.isEmpty()) {
            try {
                ext = LocaleTags.parseStrict("und-" + ext).extensions.text();
            } catch (IllformedLocaleException e) {
                throw new java.io.InvalidObjectException("ill-formed locale extensions: " + codes[4]);
            }
        }
        resolved = new Locale((String) codes[0], (String) codes[1], (String) codes[2], (String) codes[3], ext);
    }

    /** The constant equal to the copy read, if there is one (as a locale made by name would be), or the copy. */
    private Object readResolve() throws java.io.ObjectStreamException {
        Locale[] constants = {ENGLISH, FRENCH, GERMAN, ITALIAN, JAPANESE, KOREAN, CHINESE, SIMPLIFIED_CHINESE,
            TRADITIONAL_CHINESE, FRANCE, GERMANY, ITALY, JAPAN, KOREA, UK, US, CANADA, CANADA_FRENCH, ROOT};
        for (Locale c : constants) {
            if (c.equals(resolved)) {
                return c;
            }
        }
        return resolved;
    }

    public Locale(String language, String country, String variant) {
        this(language, "", country, variant, null);
    }

    public Locale(String language, String country) {
        this(language, "", country, "", null);
    }

    public Locale(String language) {
        this(language, "", "", "", null);
    }

    /** A locale with a script, for the library's own candidate lists. */
    static Locale withScript(String language, String script, String country, String variant) {
        return new Locale(language, script, country, variant, "");
    }

    /**
     * A locale of the given parts; extensions null means "as the constructors make them": the two
     * locales whose variant has always named a calendar or digits (ja_JP_JP, th_TH_TH) get the Unicode
     * extension that says so.
     */
    private Locale(String language, String script, String country, String variant, String extensions) {
        if (language == null || country == null || variant == null) {
            throw new NullPointerException();
        }
        this.language = oldLanguageCode(lower(language));
        this.script = script;
        this.country = upper(country);
        this.variant = variant;
        this.extensions = extensions != null ? extensions : impliedExtension(this.language, this.country, variant);
    }

    private static String impliedExtension(String language, String country, String variant) {
        if (language.equals("ja") && country.equals("JP") && variant.equals("JP")) {
            return "u-ca-japanese";
        }
        if (language.equals("th") && country.equals("TH") && variant.equals("TH")) {
            return "u-nu-thai";
        }
        return "";
    }

    /** The locale of a parsed tag: its extensions, or the implied one where the tag has none. */
    private static Locale ofTag(LocaleTags.Tag t) {
        String ext = t.extensions.text();
        return new Locale(t.language, t.script, t.region, t.variant.toString(),
                          t.extensions.unicode() == null && t.extensions.others.isEmpty() ? null : ext);
    }

    // The codes Java has always used for Hebrew, Yiddish and Indonesian.
    private static String oldLanguageCode(String language) {
        switch (language) {
            case "he":
                return "iw";
            case "yi":
                return "ji";
            case "id":
                return "in";
            default:
                return language;
        }
    }

    private static String newLanguageCode(String language) {
        switch (language) {
            case "iw":
                return "he";
            case "ji":
                return "yi";
            case "in":
                return "id";
            default:
                return language;
        }
    }

    // ASCII-only case mapping, as locale codes are ASCII.
    private static String lower(String s) {
        return LocaleTags.lower(s);
    }

    private static String upper(String s) {
        return LocaleTags.upper(s);
    }

    private static String title(String s) {
        return LocaleTags.title(s);
    }

    public static Locale getDefault() {
        Locale l = defaultLocale;
        if (l == null) {
            l = initialDefault("");
            defaultLocale = l;
        }
        return l;
    }

    public static Locale getDefault(Locale.Category category) {
        if (category == null) {
            throw new NullPointerException();
        }
        Locale l = category == Category.DISPLAY ? defaultDisplayLocale : defaultFormatLocale;
        if (l == null) {
            String suffix = category == Category.DISPLAY ? ".display" : ".format";
            l = System.getProperty("user.language" + suffix) != null ? initialDefault(suffix) : getDefault();
            if (category == Category.DISPLAY) {
                defaultDisplayLocale = l;
            } else {
                defaultFormatLocale = l;
            }
        }
        return l;
    }

    // The default locale from the system properties user.language, user.script, user.region (or
    // user.country) and user.variant, each optionally with the category's suffix.
    private static Locale initialDefault(String suffix) {
        String language = System.getProperty("user.language" + suffix, "en");
        String script = System.getProperty("user.script" + suffix, "");
        String country;
        String variant;
        String region = System.getProperty("user.region" + suffix);
        if (region != null) {
            int i = region.indexOf('_');
            country = i >= 0 ? region.substring(0, i) : region;
            variant = i >= 0 ? region.substring(i + 1) : "";
        } else {
            country = System.getProperty("user.country" + suffix, "");
            variant = System.getProperty("user.variant" + suffix, "");
        }
        return new Locale(language, wellFormedScript(script) ? title(script) : "", country, variant, null);
    }

    public static synchronized void setDefault(Locale newLocale) {
        setDefault(Category.DISPLAY, newLocale);
        setDefault(Category.FORMAT, newLocale);
        defaultLocale = newLocale;
    }

    public static synchronized void setDefault(Locale.Category category, Locale newLocale) {
        if (category == null || newLocale == null) {
            throw new NullPointerException(category == null ? "Category cannot be NULL" : "Can't set default locale to NULL");
        }
        if (category == Category.DISPLAY) {
            defaultDisplayLocale = newLocale;
        } else {
            defaultFormatLocale = newLocale;
        }
    }

    public static Locale[] getAvailableLocales() {
        Locale[] result = new Locale[AVAILABLE.length];
        for (int i = 0; i < result.length; i++) {
            String s = AVAILABLE[i];
            int sep = s.indexOf('_');
            result[i] = sep < 0 ? new Locale(s) : new Locale(s.substring(0, sep), s.substring(sep + 1));
        }
        return result;
    }

    public static String[] getISOCountries() {
        String[] result = new String[COUNTRIES.length];
        for (int i = 0; i < result.length; i++) {
            result[i] = COUNTRIES[i][0];
        }
        return result;
    }

    public static String[] getISOLanguages() {
        String[] result = new String[LANGUAGES.length];
        for (int i = 0; i < result.length; i++) {
            result[i] = LANGUAGES[i][0];
        }
        return result;
    }

    public String getLanguage() {
        return language;
    }

    public String getScript() {
        return script;
    }

    public String getCountry() {
        return country;
    }

    public String getVariant() {
        return variant;
    }

    public boolean hasExtensions() {
        return !extensions.isEmpty();
    }

    public Locale stripExtensions() {
        return extensions.isEmpty() ? this : new Locale(language, script, country, variant, "");
    }

    public String getExtension(char key) {
        if (!LocaleTags.isSingleton(key)) {
            throw new IllegalArgumentException("Ill-formed extension key: " + key);
        }
        return extensions.isEmpty() ? null : LocaleTags.Extensions.parse(extensions).get(Character.toLowerCase(key));
    }

    public Set<Character> getExtensionKeys() {
        return LocaleTags.Extensions.parse(extensions).keys();
    }

    public Set<String> getUnicodeLocaleAttributes() {
        return Collections.unmodifiableSet(LocaleTags.Extensions.parse(extensions).attributes);
    }

    public String getUnicodeLocaleType(String key) {
        if (key.length() != 2 || !LocaleTags.isAlphaNumeric(key)) {
            throw new IllegalArgumentException("Ill-formed Unicode locale key: " + key);
        }
        return LocaleTags.Extensions.parse(extensions).keywords.get(lower(key));
    }

    public Set<String> getUnicodeLocaleKeys() {
        return Collections.unmodifiableSet(LocaleTags.Extensions.parse(extensions).keywords.keySet());
    }

    @Override
    public String toString() {
        boolean l = !language.isEmpty();
        boolean s = !script.isEmpty();
        boolean r = !country.isEmpty();
        boolean v = !variant.isEmpty();
        boolean e = !extensions.isEmpty();
        StringBuilder b = new StringBuilder(language);
        if (r || (l && (v || s || e))) {
            b.append('_').append(country);
        }
        if (v && (l || r)) {
            b.append('_').append(variant);
        }
        if ((s || e) && (l || r)) {
            b.append("_#").append(script).append(s && e ? "-" : "").append(extensions);
        }
        return b.toString();
    }

    public String toLanguageTag() {
        if (language.equals("no") && country.equals("NO") && variant.equals("NY") && script.isEmpty()) {
            return "nn-NO" + (extensions.isEmpty() ? "" : "-" + extensions);   // the old code for Nynorsk
        }
        if (language.isEmpty() && script.isEmpty() && country.isEmpty() && variant.isEmpty()
                && extensions.startsWith("x-")) {
            return extensions;   // private use alone is a whole tag
        }
        StringBuilder b = new StringBuilder();
        b.append(language.isEmpty() || !isAlpha(language, 2, 8) ? "und" : newLanguageCode(language));
        if (!script.isEmpty()) {
            b.append('-').append(script);
        }
        if (isAlpha(country, 2, 2) || isDigits(country, 3)) {
            b.append('-').append(country);
        }
        // Well-formed leading subtags of the variant are variants of the tag; the rest goes after the
        // extensions as private use.
        StringBuilder lvariant = new StringBuilder();
        if (!variant.isEmpty()) {
            String[] parts = variant.split("[_-]");
            int i = 0;
            while (i < parts.length && wellFormedVariant(parts[i])) {
                b.append('-').append(parts[i++]);
            }
            while (i < parts.length) {
                if (!LocaleTags.isExtensionSubtag('x', parts[i])) {
                    lvariant.setLength(0);
                    break;
                }
                lvariant.append('-').append(parts[i++]);
            }
        }
        LocaleTags.Extensions ext = LocaleTags.Extensions.parse(extensions);
        String privateUse = ext.others.remove('x');
        if (!ext.isEmpty()) {
            b.append('-').append(ext.text());
        }
        if (privateUse != null || lvariant.length() > 0) {
            b.append("-x");
            if (privateUse != null) {
                b.append('-').append(privateUse);
            }
            if (lvariant.length() > 0) {
                b.append("-lvariant").append(lvariant);
            }
        }
        return b.toString();
    }

    public static Locale forLanguageTag(String languageTag) {
        return ofTag(LocaleTags.parse(languageTag, true));
    }

    private static boolean isAlpha(String s, int min, int max) {
        return LocaleTags.isAlpha(s, min, max);
    }

    private static boolean isDigits(String s, int length) {
        return LocaleTags.isDigits(s, length);
    }

    private static boolean wellFormedScript(String s) {
        return isAlpha(s, 4, 4);
    }

    private static boolean wellFormedVariant(String s) {
        return LocaleTags.isVariant(s);
    }

    private static String[] find(String[][] table, String code) {
        for (String[] row : table) {
            if (row[0].equals(code)) {
                return row;
            }
        }
        return null;
    }

    public String getISO3Language() {
        if (language.length() == 3) {
            return language;
        }
        String[] row = find(LANGUAGES, language);
        if (language.isEmpty()) {
            return "";
        }
        if (row == null) {
            throw new MissingResourceException("Couldn't find 3-letter language code for " + language,
                                               "FormatData_" + toString(), "ShortLanguage");
        }
        return row[2];
    }

    public String getISO3Country() {
        if (country.isEmpty()) {
            return "";
        }
        String[] row = find(COUNTRIES, country);
        if (row == null) {
            throw new MissingResourceException("Couldn't find 3-letter country code for " + country,
                                               "FormatData_" + toString(), "ShortCountry");
        }
        return row[2];
    }

    public final String getDisplayLanguage() {
        return getDisplayLanguage(getDefault(Category.DISPLAY));
    }

    /** The display languages that have names of their own in the tables, in the order of their columns. */
    private static final String[] NAME_LANGUAGES = {"de", "fr", "it", "es"};

    /**
     * The name a row of a table of names (LANGUAGES, COUNTRIES, SCRIPTS, Currency's) gives in inLocale's
     * language: the German, French, Italian and Spanish names follow each other from column
     * firstTranslated; the English one (column english) serves every other language.
     */
    static String nameIn(String[] row, int english, int firstTranslated, Locale inLocale) {
        for (int i = 0; i < NAME_LANGUAGES.length; i++) {
            if (NAME_LANGUAGES[i].equals(inLocale.language)) {
                return row[firstTranslated + i];
            }
        }
        return row[english];
    }

    public String getDisplayLanguage(Locale inLocale) {
        String[] row = find(LANGUAGES, language);
        return row != null ? nameIn(row, 1, 3, inLocale) : language;
    }

    public String getDisplayScript() {
        return getDisplayScript(getDefault(Category.DISPLAY));
    }

    public String getDisplayScript(Locale inLocale) {
        String[] row = find(SCRIPTS, script);
        return row != null ? nameIn(row, 1, 2, inLocale) : script;
    }

    public final String getDisplayCountry() {
        return getDisplayCountry(getDefault(Category.DISPLAY));
    }

    public String getDisplayCountry(Locale inLocale) {
        String[] row = find(COUNTRIES, country);
        return row != null ? nameIn(row, 1, 3, inLocale) : country;
    }

    public final String getDisplayVariant() {
        return getDisplayVariant(getDefault(Category.DISPLAY));
    }

    public String getDisplayVariant(Locale inLocale) {
        return variant.replace('_', ',').replace('-', ',');
    }

    public final String getDisplayName() {
        return getDisplayName(getDefault(Category.DISPLAY));
    }

    public String getDisplayName(Locale inLocale) {
        String main = getDisplayLanguage(inLocale);
        List<String> qualifiers = new ArrayList<String>();
        for (String q : new String[] {getDisplayScript(inLocale), getDisplayCountry(inLocale), getDisplayVariant(inLocale)}) {
            if (!q.isEmpty()) {
                qualifiers.add(q);
            }
        }
        if (main.isEmpty()) {
            if (qualifiers.isEmpty()) {
                return "";
            }
            main = qualifiers.remove(0);
        }
        if (qualifiers.isEmpty()) {
            return main;
        }
        StringBuilder b = new StringBuilder(main).append(" (");
        for (int i = 0; i < qualifiers.size(); i++) {
            b.append(i == 0 ? "" : ",").append(qualifiers.get(i));
        }
        return b.append(')').toString();
    }

    @Override
    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    @Override
    public int hashCode() {
        int h = hash;
        if (h == 0) {
            h = ((language.hashCode() * 31 + script.hashCode()) * 31 + country.hashCode()) * 31 + variant.hashCode();
            h = h * 31 + extensions.hashCode();
            hash = h;
        }
        return h;
    }

    @Override
    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof Locale)) {
            return false;
        }
        Locale o = (Locale) obj;
        return language.equals(o.language) && script.equals(o.script) && country.equals(o.country)
            && variant.equals(o.variant) && extensions.equals(o.extensions);
    }

    /** Builds locales from well-formed parts. */
    public static final class Builder {
        private String language = "";
        private String script = "";
        private String region = "";
        private String variant = "";
        private final LocaleTags.Extensions extensions = new LocaleTags.Extensions();

        public Builder() {
        }

        public Builder setLocale(Locale locale) {
            String l = locale.language;
            String s = locale.script;
            String r = locale.country;
            String v = locale.variant;
            wellFormed(l, l.isEmpty() || LocaleTags.isAlpha(l, 2, 8), "language");
            wellFormed(s, s.isEmpty() || LocaleTags.isAlpha(s, 4, 4), "script");
            wellFormed(r, r.isEmpty() || isRegion(r), "region");
            // The two locales whose variant names a calendar or digits are taken without it: their
            // Unicode extension says the same.
            boolean special = (l.equals("ja") && r.equals("JP") && v.equals("JP"))
                || (l.equals("th") && r.equals("TH") && v.equals("TH"));
            if (special) {
                v = "";
            }
            if (!v.isEmpty()) {
                int err = LocaleTags.variantError(v);
                if (err >= 0) {
                    throw new IllformedLocaleException("Ill-formed variant: " + v, err);
                }
            }
            language = l;
            script = s;
            region = r;
            variant = v;
            extensions.copy(LocaleTags.Extensions.parse(locale.extensions));
            return this;
        }

        public Builder setLanguageTag(String languageTag) {
            if (languageTag == null || languageTag.isEmpty()) {
                return clear();
            }
            LocaleTags.Tag t = LocaleTags.parseStrict(languageTag);
            language = t.language;
            script = t.script;
            region = t.region;
            variant = t.variant.toString();
            extensions.copy(t.extensions);
            return this;
        }

        public Builder setLanguage(String language) {
            this.language = empty(language) ? ""
                : LocaleTags.lower(wellFormed(language, LocaleTags.isAlpha(language, 2, 8), "language"));
            return this;
        }

        public Builder setScript(String script) {
            this.script = empty(script) ? "" : LocaleTags.title(wellFormed(script, LocaleTags.isAlpha(script, 4, 4), "script"));
            return this;
        }

        public Builder setRegion(String region) {
            this.region = empty(region) ? ""
                : LocaleTags.upper(wellFormed(region, isRegion(region), "region"));
            return this;
        }

        private static boolean empty(String s) {
            return s == null || s.isEmpty();
        }

        private static boolean isRegion(String s) {
            return LocaleTags.isAlpha(s, 2, 2) || LocaleTags.isDigits(s, 3);
        }

        private static String wellFormed(String value, boolean ok, String part) {
            if (!ok) {
                throw new IllformedLocaleException("Ill-formed " + part + ": " + value, 0);
            }
            return value;
        }

        public Builder setVariant(String variant) {
            if (variant == null || variant.isEmpty()) {
                this.variant = "";
                return this;
            }
            String v = variant.replace('-', '_');
            int err = LocaleTags.variantError(v);
            if (err >= 0) {
                throw new IllformedLocaleException("Ill-formed variant: " + variant, err);
            }
            this.variant = v;
            return this;
        }

        public Builder clear() {
            language = "";
            script = "";
            region = "";
            variant = "";
            extensions.clear();
            return this;
        }

        public Builder clearExtensions() {
            extensions.clear();
            return this;
        }

        /**
         * Sets or, with a null or empty value, removes one extension; the Unicode extension's value
         * replaces its attributes and keywords. Subtags may be separated by '-' or '_'.
         */
        public Builder setExtension(char key, String value) {
            if (!LocaleTags.isSingleton(key)) {
                throw new IllformedLocaleException("Ill-formed extension key: " + key, 0);
            }
            char k = Character.toLowerCase(key);
            if (value == null || value.isEmpty()) {
                if (k == 'u') {
                    extensions.attributes.clear();
                    extensions.keywords.clear();
                } else {
                    extensions.others.remove(k);
                }
                return this;
            }
            String[] subs = value.split("[-_]", -1);
            int offset = 0;
            for (String sub : subs) {
                boolean ok = k == 'u' ? sub.length() >= 2 && sub.length() <= 8 && LocaleTags.isAlphaNumeric(sub)
                    : LocaleTags.isExtensionSubtag(k, sub);
                if (!ok) {
                    throw new IllformedLocaleException("Ill-formed extension value: " + sub, offset);
                }
                offset += sub.length() + 1;
            }
            if (k == 'u') {
                extensions.attributes.clear();
                extensions.keywords.clear();
                extensions.putUnicode(subs, 0, subs.length);
            } else {
                extensions.others.put(k, LocaleTags.lower(String.join("-", subs)));
            }
            return this;
        }

        /** Sets or, with a null type, removes one keyword of the Unicode extension. */
        public Builder setUnicodeLocaleKeyword(String key, String type) {
            if (key.length() != 2 || !LocaleTags.isAlphaNumeric(key)) {
                throw new IllformedLocaleException("Ill-formed Unicode locale keyword key: " + key, 0);
            }
            String k = LocaleTags.lower(key);
            if (type == null) {
                extensions.keywords.remove(k);
                return this;
            }
            if (!type.isEmpty()) {
                int offset = 0;
                for (String sub : type.split("[-_]", -1)) {
                    if (sub.length() < 3 || sub.length() > 8 || !LocaleTags.isAlphaNumeric(sub)) {
                        throw new IllformedLocaleException("Ill-formed Unicode locale keyword type: " + type, offset);
                    }
                    offset += sub.length() + 1;
                }
            }
            extensions.keywords.put(k, LocaleTags.lower(type.replace('_', '-')));
            return this;
        }

        public Builder addUnicodeLocaleAttribute(String attribute) {
            extensions.attributes.add(attribute(attribute));
            return this;
        }

        public Builder removeUnicodeLocaleAttribute(String attribute) {
            extensions.attributes.remove(attribute(attribute));
            return this;
        }

        private static String attribute(String attribute) {
            if (attribute.length() < 3 || attribute.length() > 8 || !LocaleTags.isAlphaNumeric(attribute)) {
                throw new IllformedLocaleException("Ill-formed Unicode locale attribute: " + attribute, 0);
            }
            return LocaleTags.lower(attribute);
        }

        public Locale build() {
            String ext = extensions.text();
            return new Locale(language, script, region, variant, ext.isEmpty() ? null : ext);
        }
    }

    /** A language range with its weight, as a user's priority list holds it. */
    public static final class LanguageRange {
        public static final double MAX_WEIGHT = 1.0;
        public static final double MIN_WEIGHT = 0.0;

        private final String range;
        private final double weight;
        private volatile int hash;

        public LanguageRange(String range) {
            this(range, MAX_WEIGHT);
        }

        public LanguageRange(String range, double weight) {
            if (range == null) {
                throw new NullPointerException();
            }
            if (weight < MIN_WEIGHT || weight > MAX_WEIGHT) {
                throw new IllegalArgumentException("weight=" + weight);
            }
            String r = LocaleTags.lower(range);
            if (!LocaleTags.isRange(r)) {
                throw new IllegalArgumentException("range=" + range);
            }
            this.range = r;
            this.weight = weight;
        }

        public String getRange() {
            return range;
        }

        public double getWeight() {
            return weight;
        }

        public static List<LanguageRange> parse(String ranges) {
            return LocaleTags.parseRanges(ranges);
        }

        public static List<LanguageRange> parse(String ranges, Map<String, List<String>> map) {
            return mapEquivalents(parse(ranges), map);
        }

        public static List<LanguageRange> mapEquivalents(List<LanguageRange> priorityList, Map<String, List<String>> map) {
            return LocaleTags.mapEquivalents(priorityList, map);
        }

        @Override
        public int hashCode() {
            int h = hash;
            if (h == 0) {
                h = 37 * 17 + range.hashCode();
                long bits = Double.doubleToLongBits(weight);
                h = 37 * h + (int) (bits ^ (bits >>> 32));
                hash = h;
            }
            return h;
        }

        @Override
        public boolean equals(Object obj) {
            if (this == obj) {
                return true;
            }
            if (!(obj instanceof LanguageRange)) {
                return false;
            }
            LanguageRange o = (LanguageRange) obj;
            return range.equals(o.range) && weight == o.weight;
        }
    }

    public enum FilteringMode {
        AUTOSELECT_FILTERING,
        EXTENDED_FILTERING,
        IGNORE_EXTENDED_RANGES,
        MAP_EXTENDED_RANGES,
        REJECT_EXTENDED_RANGES
    }

    public static List<Locale> filter(List<LanguageRange> priorityList, Collection<Locale> locales, FilteringMode mode) {
        List<String> tags = new ArrayList<>();
        for (Locale l : locales) {
            tags.add(l.toLanguageTag());
        }
        List<Locale> out = new ArrayList<>();
        for (String tag : LocaleTags.filterTags(priorityList, tags, mode)) {
            out.add(forLanguageTag(tag));
        }
        return out;
    }

    public static List<Locale> filter(List<LanguageRange> priorityList, Collection<Locale> locales) {
        return filter(priorityList, locales, FilteringMode.AUTOSELECT_FILTERING);
    }

    public static List<String> filterTags(List<LanguageRange> priorityList, Collection<String> tags, FilteringMode mode) {
        return LocaleTags.filterTags(priorityList, tags, mode);
    }

    public static List<String> filterTags(List<LanguageRange> priorityList, Collection<String> tags) {
        return filterTags(priorityList, tags, FilteringMode.AUTOSELECT_FILTERING);
    }

    public static Locale lookup(List<LanguageRange> priorityList, Collection<Locale> locales) {
        List<String> tags = new ArrayList<>();
        for (Locale l : locales) {
            tags.add(l.toLanguageTag());
        }
        String tag = LocaleTags.lookupTag(priorityList, tags);
        return tag == null ? null : forLanguageTag(tag);
    }

    public static String lookupTag(List<LanguageRange> priorityList, Collection<String> tags) {
        return LocaleTags.lookupTag(priorityList, tags);
    }
}
