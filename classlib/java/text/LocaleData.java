package java.text;

import java.util.Locale;

/**
 * The number formatting data of the library's locales: decimal and grouping separators, and the
 * number, currency and percent patterns. A locale without an entry of its own takes its language's,
 * then the root locale's; an entry's empty field is its parent's.
 */
final class LocaleData {
    private LocaleData() {
    }

    static final int DECIMAL = 1;
    static final int GROUPING = 2;
    static final int NUMBER = 3;
    static final int CURRENCY = 4;
    static final int PERCENT = 5;

    // Locale | decimal separator | grouping separator | number | currency | percent pattern.
    private static final String[] TABLE = {
        "|.|,|#,##0.###|\u00a4 #,##0.00|#,##0%",
        "ar|||#,##0.###;#,##0.###-|\u00a4 #,##0.###;\u00a4 #,##0.###-|",
        "cs|,|\u00a0|||",
        "cs_CZ|||#,##0.##|#,##0.## \u00a4|",
        "da|,|.|||",
        "da_DK||||\u00a4 #,##0.00;\u00a4 -#,##0.00|",
        "de|,|.|||",
        "de_DE||||#,##0.00 \u00a4|",
        "de_CH|.|'||\u00a4 #,##0.00;\u00a4-#,##0.00|#,##0 %",
        "el|,|.|||",
        "el_GR||||#,##0.00 \u00a4|",
        "en||||\u00a4#,##0.00|",
        "en_US||||\u00a4#,##0.00;(\u00a4#,##0.00)|",
        "es|,|.||\u00a4#,##0.00;(\u00a4#,##0.00)|",
        "es_ES||||#,##0.00 \u00a4|",
        "es_MX|.|,||\u00a4#,##0.00|",
        "fi|,|\u00a0|||",
        "fi_FI||||#,##0.00 \u00a4|",
        "fr|,|\u00a0||#,##0.00 \u00a4|#,##0 %",
        "fr_BE||.|||",
        "fr_CA||||#,##0.00 \u00a4;(#,##0.00\u00a4)|",
        "fr_CH|.|'||\u00a4 #,##0.00;\u00a4-#,##0.00|",
        "hu|,|\u00a0|||",
        "hu_HU||||#,##0.## \u00a4|",
        "it|,|.|||",
        "it_CH|.|'||\u00a4 #,##0.00;\u00a4-#,##0.00|",
        "iw_IL||||#,##0.## \u00a4|",
        "ja_JP||||\u00a4#,##0|",
        "ko_KR||||\u00a4#,##0|",
        "nl|,|.|||",
        "nl_BE||||#,##0.00 \u00a4|",
        "nl_NL||||\u00a4 #,##0.00;\u00a4 #,##0.00-|",
        "no|,|\u00a0|||",
        "no_NO||||\u00a4 #,##0.00;\u00a4 -#,##0.00|",
        "pl|,|\u00a0|||",
        "pl_PL||||#,##0.## \u00a4|",
        "pt|,|.|||",
        "pt_PT||||#,##0.00 \u00a4|",
        "ru|,|\u00a0|||",
        "ru_RU||||#,##0.## \u00a4|",
        "sv|,|\u00a0|||#,##0 %",
        "sv_SE||||#,##0.00 \u00a4|",
        "tr|,|.||#,##0.00 \u00a4|% #,##0",
        "zh_CN||||\u00a4#,##0.00|",
        "zh_TW||||\u00a4#,##0.00|",
    };

    private static String[] entry(String tag) {
        for (String row : TABLE) {
            if (row.startsWith(tag) && row.length() > tag.length() && row.charAt(tag.length()) == '|') {
                return row.split("\\|", -1);
            }
        }
        return null;
    }

    /** The value of the field for the locale, inherited along locale, language, root. */
    static String get(Locale locale, int field) {
        String language = locale.getLanguage();
        String[] tags = {language + "_" + locale.getCountry(), language, ""};
        for (String tag : tags) {
            String[] e = entry(tag);
            if (e != null && !e[field].isEmpty()) {
                return e[field];
            }
        }
        throw new IllegalStateException("no locale data field " + field);
    }

    static Locale[] availableLocales() {
        return Locale.getAvailableLocales();
    }
}
