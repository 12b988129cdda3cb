package java.time.temporal;

import java.util.Locale;

/** The display names of the fields that have them, per language; the root names for any other. */
final class FieldNames {
    private FieldNames() {
    }

    // The fields in the order of a row's names; the last name is that of the week of the week-based year.
    private static final ChronoField[] FIELDS = {
        ChronoField.SECOND_OF_MINUTE, ChronoField.MINUTE_OF_HOUR, ChronoField.HOUR_OF_DAY, ChronoField.AMPM_OF_DAY,
        ChronoField.DAY_OF_WEEK, ChronoField.MONTH_OF_YEAR, ChronoField.YEAR, ChronoField.ERA,
    };

    private static final String[] TABLE = {
        "|Second|Minute|Hour|Dayperiod|Day of the Week|Month|Year|Era|Week",
        "en|second|minute|hour|AM/PM|day of the week|month|year|era|week",
        "fr|seconde|minute|heure|cadran|jour de la semaine|mois|ann\u00e9e|\u00e8re|semaine",
        "de|Sekunde|Minute|Stunde|Tagesh\u00e4lfte|Wochentag|Monat|Jahr|Epoche|Woche",
        "it|Secondo|minuto|ora|AM/PM|giorno della settimana|mese|anno|era|settimana",
        "es|segundo|minuto|hora|a. m./p. m.|d\u00eda de la semana|mes|a\u00f1o|era|semana",
        "ja|\u79d2|\u5206|\u6642|\u5348\u524d/\u5348\u5f8c|\u66dc\u65e5|\u6708|\u5e74|\u6642\u4ee3|\u9031",
        "zh|\u79d2\u949f|\u5206\u949f|\u5c0f\u65f6|\u4e0a\u5348/\u4e0b\u5348|\u5de5\u4f5c\u65e5|\u6708|\u5e74"
            + "|\u7eaa\u5143|\u5468",
        "ko|\ucd08|\ubd84|\uc2dc|\uc624\uc804/\uc624\ud6c4|\uc694\uc77c|\uc6d4|\ub144|\uc5f0\ud638|\uc8fc",
        "nl|seconde|minuut|Uur|a.m./p.m.|dag van de week|maand|jaar|tijdperk|week",
    };

    private static String[] row(Locale locale) {
        String language = locale.getLanguage();
        for (String row : TABLE) {
            if (row.startsWith(language) && row.charAt(language.length()) == '|') {
                return row.split("\\|");
            }
        }
        return TABLE[0].split("\\|");
    }

    /** The name of a week in the locale. */
    static String weekName(Locale locale) {
        return row(locale)[FIELDS.length + 1];
    }

    /** The field's name in the locale, or the field's own name when it has none. */
    static String name(TemporalField field, Locale locale) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        if (field == IsoFields.WEEK_OF_WEEK_BASED_YEAR) {
            return weekName(locale);
        }
        for (int i = 0; i < FIELDS.length; i++) {
            if (FIELDS[i] == field) {
                return row(locale)[i + 1];
            }
        }
        return field.toString();
    }
}
