package java.time.format;

import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.util.Locale;

/**
 * The date and time patterns of the four format styles per locale. A locale without a row of its
 * own takes its language's, then the root row.
 */
final class LocalePatterns {
    private LocalePatterns() {
    }

    // Locale | date FULL, LONG, MEDIUM, SHORT | time FULL, LONG, MEDIUM, SHORT | D when a date-time is
    // the date then the time, T when it is the time then the date.
    private static final String[] TABLE = {
        "|EEEE, MMMM d, yyyy|MMMM d, yyyy|MMM d, yyyy|M/d/yy|h:mm:ss a z|h:mm:ss a z|h:mm:ss a|h:mm a|D",
        "ar|dd MMMM, yyyy|dd MMMM, yyyy|dd/MM/yyyy|dd/MM/yy|z hh:mm:ss a|z hh:mm:ss a|hh:mm:ss a|hh:mm a|D",
        "cs|EEEE, d. MMMM yyyy|d. MMMM yyyy|d.M.yyyy|d.M.yy|H:mm:ss z|H:mm:ss z|H:mm:ss|H:mm|D",
        "da|d. MMMM yyyy|d. MMMM yyyy|dd-MM-yyyy|dd-MM-yy|HH:mm:ss z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "de|EEEE, d. MMMM yyyy|d. MMMM yyyy|dd.MM.yyyy|dd.MM.yy|HH:mm' Uhr 'z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "de_AT|EEEE, dd. MMMM yyyy|dd. MMMM yyyy|dd.MM.yyyy|dd.MM.yy|HH:mm' Uhr 'z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "el|EEEE, d MMMM yyyy|d MMMM yyyy|d MMM yyyy|d/M/yyyy|h:mm:ss a z|h:mm:ss a z|h:mm:ss a|h:mm a|D",
        "en_AU|EEEE, d MMMM yyyy|d MMMM yyyy|dd/MM/yyyy|d/MM/yy|h:mm:ss a z|h:mm:ss a|h:mm:ss a|h:mm a|D",
        "en_CA|EEEE, MMMM d, yyyy|MMMM d, yyyy|d-MMM-yyyy|dd/MM/yy|h:mm:ss 'o''clock' a z|h:mm:ss z a|h:mm:ss a|h:mm a|D",
        "en_GB|EEEE, d MMMM yyyy|dd MMMM yyyy|dd-MMM-yyyy|dd/MM/yy|HH:mm:ss 'o''clock' z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "en_IE|dd MMMM yyyy|dd MMMM yyyy|dd-MMM-yyyy|dd/MM/yy|HH:mm:ss 'o''clock' z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "en_IN|EEEE, d MMMM, yyyy|d MMMM, yyyy|d MMM, yyyy|d/M/yy|h:mm:ss a z|h:mm:ss a z|h:mm:ss a|h:mm a|D",
        "en_NZ|EEEE, d MMMM yyyy|d MMMM yyyy|d/MM/yyyy|d/MM/yy|h:mm:ss a z|h:mm:ss a|h:mm:ss a|h:mm a|D",
        "es|EEEE d' de 'MMMM' de 'yyyy|d' de 'MMMM' de 'yyyy|dd-MMM-yyyy|d/MM/yy|HH'H'mm'' z|H:mm:ss z|H:mm:ss|H:mm|D",
        "es_MX|EEEE d' de 'MMMM' de 'yyyy|d' de 'MMMM' de 'yyyy|d/MM/yyyy|d/MM/yy|hh:mm:ss a z|hh:mm:ss a z|hh:mm:ss a|hh:mm a|D",
        "fi|cccc d. MMMM y|d. MMMM y|d.M.y|d.M.y|H.mm.ss z|'klo 'H.mm.ss|H:mm:ss|H:mm|D",
        "fr|EEEE d MMMM yyyy|d MMMM yyyy|d MMM yyyy|dd/MM/yy|HH' h 'mm z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "fr_BE|EEEE d MMMM yyyy|d MMMM yyyy|dd-MMM-yyyy|d/MM/yy|H' h 'mm' min 'ss' s 'z|H:mm:ss z|H:mm:ss|H:mm|D",
        "fr_CA|EEEE d MMMM yyyy|d MMMM yyyy|yyyy-MM-dd|yy-MM-dd|H' h 'mm z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "fr_CH|EEEE, d. MMMM yyyy|d. MMMM yyyy|d MMM yyyy|dd.MM.yy|HH.mm.' h' z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "hu|yyyy. MMMM d.|yyyy. MMMM d.|yyyy.MM.dd.|yyyy.MM.dd.|H:mm:ss z|H:mm:ss z|H:mm:ss|H:mm|D",
        "it|EEEE d MMMM yyyy|d MMMM yyyy|d-MMM-yyyy|dd/MM/yy|H.mm.ss z|H.mm.ss z|H.mm.ss|H.mm|D",
        "it_CH|EEEE, d. MMMM yyyy|d. MMMM yyyy|d-MMM-yyyy|dd.MM.yy|H.mm' h' z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "iw|EEEE d MMMM yyyy|d MMMM yyyy|dd/MM/yyyy|dd/MM/yy|HH:mm:ss z|HH:mm:ss z|HH:mm:ss|HH:mm|T",
        "ja|yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy/MM/dd|yyyy/MM/dd|yy/MM/dd|H'\u6642'mm'\u5206'ss'\u79d2' z|H:mm:ss z|H:mm:ss|H:mm|D",
        "ko|yyyy'\ub144' M'\uc6d4' d'\uc77c' EEEE|yyyy'\ub144' M'\uc6d4' d'\uc77c' '('EE')'|yyyy. M. d|yy. M. d|a h'\uc2dc' mm'\ubd84' ss'\ucd08' z|a h'\uc2dc' mm'\ubd84' ss'\ucd08'|a h:mm:ss|a h:mm|D",
        "nl|EEEE d MMMM yyyy|d MMMM yyyy|d-MMM-yyyy|d-M-yy|H:mm:ss' uur' z|H:mm:ss z|H:mm:ss|H:mm|D",
        "nl_BE|EEEE d MMMM yyyy|d MMMM yyyy|d-MMM-yyyy|d/MM/yy|H.mm' u. 'z|H:mm:ss z|H:mm:ss|H:mm|D",
        "no|d. MMMM yyyy|d. MMMM yyyy|dd.MMM.yyyy|dd.MM.yy|'kl 'HH.mm z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "pl|EEEE, d MMMM yyyy|d MMMM yyyy|yyyy-MM-dd|yy-MM-dd|HH:mm:ss z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "pl_PL|EEEE, d MMMM yyyy|d MMMM yyyy|yyyy-MM-dd|dd.MM.yy|HH:mm:ss z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "pt|EEEE, d' de 'MMMM' de 'yyyy|d' de 'MMMM' de 'yyyy|d/MMM/yyyy|dd-MM-yyyy|HH'H'mm'm' z|H:mm:ss z|H:mm:ss|H:mm|D",
        "pt_BR|EEEE, d' de 'MMMM' de 'yyyy|d' de 'MMMM' de 'yyyy|dd/MM/yyyy|dd/MM/yy|HH'h'mm'min'ss's' z|H'h'm'min's's' z|HH:mm:ss|HH:mm|D",
        "ru|d MMMM yyyy '\u0433.'|d MMMM yyyy '\u0433.'|dd.MM.yyyy|dd.MM.yy|H:mm:ss z|H:mm:ss z|H:mm:ss|H:mm|D",
        "sv|'den 'd MMMM yyyy|'den 'd MMMM yyyy|yyyy-MMM-dd|yyyy-MM-dd|'kl 'H:mm z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "tr|dd MMMM yyyy EEEE|dd MMMM yyyy EEEE|dd.MMM.yyyy|dd.MM.yyyy|HH:mm:ss z|HH:mm:ss z|HH:mm:ss|HH:mm|D",
        "zh|yyyy'\u5e74'M'\u6708'd'\u65e5' EEEE|yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy-M-d|yy-M-d|ahh'\u65f6'mm'\u5206'ss'\u79d2' z|ahh'\u65f6'mm'\u5206'ss'\u79d2'|H:mm:ss|ah:mm|D",
        "zh_TW|yyyy'\u5e74'M'\u6708'd'\u65e5' EEEE|yyyy'\u5e74'M'\u6708'd'\u65e5'|yyyy/M/d|yyyy/M/d|ahh'\u6642'mm'\u5206'ss'\u79d2' z|ahh'\u6642'mm'\u5206'ss'\u79d2'|a hh:mm:ss|a h:mm|D",
    };

    private static String[] row(Locale locale) {
        String[] tags = {locale.getLanguage() + "_" + locale.getCountry(), locale.getLanguage(), ""};
        for (String tag : tags) {
            for (String row : TABLE) {
                if (row.startsWith(tag) && row.charAt(tag.length()) == '|') {
                    return row.split("\\|", -1);
                }
            }
        }
        throw new IllegalStateException("no root patterns");
    }

    // The English date patterns FULL, LONG, MEDIUM, SHORT of the calendar systems other than ISO:
    // the year of era followed by the era.
    private static final String[] ERA_DATES = {"EEEE, MMMM d, y G", "MMMM d, y G", "MMM d, y G", "M/d/y GGGGG"};

    static String pattern(FormatStyle dateStyle, FormatStyle timeStyle, Locale locale) {
        return pattern(dateStyle, timeStyle, locale, null);
    }

    // The pattern of the styles for the locale and chronology (null or ISO: the ISO calendar).
    static String pattern(FormatStyle dateStyle, FormatStyle timeStyle, Locale locale, Chronology chrono) {
        if (dateStyle == null && timeStyle == null) {
            throw new IllegalArgumentException("Either dateStyle or timeStyle must be non-null");
        }
        String[] row = row(locale);
        String date = dateStyle == null ? null : row[1 + dateStyle.ordinal()];
        if (date != null && chrono != null && chrono != IsoChronology.INSTANCE
                && locale.getLanguage().equals("en")) {
            date = ERA_DATES[dateStyle.ordinal()];
        }
        String time = timeStyle == null ? null : row[5 + timeStyle.ordinal()];
        if (date == null) {
            return time;
        }
        if (time == null) {
            return date;
        }
        return row[9].equals("T") ? time + " " + date : date + " " + time;
    }
}
