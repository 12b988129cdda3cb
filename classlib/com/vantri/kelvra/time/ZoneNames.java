package com.vantri.kelvra.time;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * The names of the time zones that have them, in English, German and French: standard short and
 * long, daylight short and long, generic short and long. The one table behind TimeZone's display names, the zone strings of
 * DateFormatSymbols and the zone texts of java.time's formatters.
 */
public final class ZoneNames {
    private ZoneNames() {
    }

    public static final int STANDARD = 0;
    public static final int DAYLIGHT = 2;
    public static final int GENERIC = 4;

    // Zone ids (separated by spaces) | the six names.
    private static final String[] TABLE = {
        "UTC Etc/UTC Etc/UCT UCT Etc/Universal Universal Etc/Zulu Zulu|UTC|Coordinated Universal Time|UTC"
            + "|Coordinated Universal Time|UTC|Coordinated Universal Time",
        "GMT Etc/GMT Etc/Greenwich Greenwich|GMT|Greenwich Mean Time|GMT|Greenwich Mean Time|GMT|Greenwich Mean Time",
        "America/New_York America/Detroit America/Toronto America/Montreal US/Eastern EST5EDT EST"
            + "|EST|Eastern Standard Time|EDT|Eastern Daylight Time|ET|Eastern Time",
        "America/Chicago America/Mexico_City America/Winnipeg US/Central CST6CDT CST"
            + "|CST|Central Standard Time|CDT|Central Daylight Time|CT|Central Time",
        "America/Denver America/Phoenix America/Edmonton US/Mountain MST7MDT MST"
            + "|MST|Mountain Standard Time|MDT|Mountain Daylight Time|MT|Mountain Time",
        "America/Los_Angeles America/Vancouver America/Tijuana US/Pacific PST8PDT PST"
            + "|PST|Pacific Standard Time|PDT|Pacific Daylight Time|PT|Pacific Time",
        "America/Anchorage US/Alaska|AKST|Alaska Standard Time|AKDT|Alaska Daylight Time|AKT|Alaska Time",
        "Pacific/Honolulu US/Hawaii HST|HST|Hawaii Standard Time|HDT|Hawaii Daylight Time|HT|Hawaii Time",
        "America/Sao_Paulo|BRT|Brasilia Time|BRST|Brasilia Summer Time|BRT|Brasilia Time",
        "America/Halifax Canada/Atlantic|AST|Atlantic Standard Time|ADT|Atlantic Daylight Time|AT|Atlantic Time",
        "America/St_Johns Canada/Newfoundland|NST|Newfoundland Standard Time|NDT|Newfoundland Daylight Time|NT"
            + "|Newfoundland Time",
        "America/Argentina/Buenos_Aires America/Buenos_Aires|ART|Argentine Time|ARST|Argentine Summer Time|ART"
            + "|Argentine Time",
        "Europe/London GB|GMT|Greenwich Mean Time|BST|British Summer Time|BT|British Time",
        "Europe/Dublin Eire|GMT|Greenwich Mean Time|IST|Irish Summer Time|IT|Irish Time",
        "Europe/Lisbon Portugal WET|WET|Western European Time|WEST|Western European Summer Time|WET"
            + "|Western European Time",
        "Europe/Paris Europe/Berlin Europe/Rome Europe/Madrid Europe/Amsterdam Europe/Brussels Europe/Vienna"
            + " Europe/Zurich Europe/Stockholm Europe/Oslo Europe/Copenhagen Europe/Warsaw Europe/Prague"
            + " Europe/Budapest Europe/Luxembourg Europe/Monaco Europe/Belgrade Europe/Ljubljana Europe/Zagreb"
            + " Europe/Bratislava Europe/Malta Europe/Andorra Europe/Gibraltar Europe/Tirane Poland CET ECT"
            + "|CET|Central European Time|CEST|Central European Summer Time|CET|Central European Time",
        "MET|MET|Middle Europe Time|MEST|Middle Europe Summer Time|MET|Middle Europe Time",
        "Europe/Athens Europe/Helsinki Europe/Bucharest Europe/Sofia Europe/Riga Europe/Tallinn Europe/Vilnius"
            + " Europe/Kiev Africa/Cairo Egypt EET"
            + "|EET|Eastern European Time|EEST|Eastern European Summer Time|EET|Eastern European Time",
        "Europe/Istanbul Turkey|TRT|Turkey Time|TRST|Turkey Summer Time|TRT|Turkey Time",
        "Europe/Moscow W-SU|MSK|Moscow Standard Time|MSD|Moscow Daylight Time|MT|Moscow Time",
        "Asia/Jerusalem Asia/Tel_Aviv Israel|IST|Israel Standard Time|IDT|Israel Daylight Time|IT|Israel Time",
        "Asia/Dubai|GST|Gulf Standard Time|GDT|Gulf Daylight Time|GT|Gulf Time",
        "Asia/Karachi|PKT|Pakistan Time|PKST|Pakistan Summer Time|PKT|Pakistan Time",
        "Asia/Bangkok|ICT|Indochina Time|ICST|Indochina Summer Time|ICT|Indochina Time",
        "Asia/Kolkata Asia/Calcutta|IST|India Standard Time|IDT|India Daylight Time|IT|India Time",
        "Asia/Shanghai Asia/Taipei Asia/Chongqing PRC ROC|CST|China Standard Time|CDT|China Daylight Time|CT"
            + "|China Time",
        "Asia/Hong_Kong Hongkong|HKT|Hong Kong Time|HKST|Hong Kong Summer Time|HKT|Hong Kong Time",
        "Asia/Singapore Singapore|SGT|Singapore Time|SGST|Singapore Summer Time|SGT|Singapore Time",
        "Asia/Tokyo Japan JST|JST|Japan Standard Time|JDT|Japan Daylight Time|JT|Japan Time",
        "Asia/Seoul ROK|KST|Korea Standard Time|KDT|Korea Daylight Time|KT|Korea Time",
        "Australia/Sydney Australia/NSW|AEST|Australian Eastern Standard Time (New South Wales)|AEDT"
            + "|Australian Eastern Daylight Time (New South Wales)|AET|Australian Eastern Time (New South Wales)",
        "Australia/Melbourne Australia/Victoria|AEST|Australian Eastern Standard Time (Victoria)|AEDT"
            + "|Australian Eastern Daylight Time (Victoria)|AET|Australian Eastern Time (Victoria)",
        "Australia/Brisbane Australia/Queensland|AEST|Australian Eastern Standard Time (Queensland)|AEDT"
            + "|Australian Eastern Daylight Time (Queensland)|AET|Australian Eastern Time (Queensland)",
        "Australia/Perth Australia/West|AWST|Australian Western Standard Time|AWDT"
            + "|Australian Western Daylight Time|AWT|Australian Western Time",
        "Australia/Adelaide Australia/South|ACST|Australian Central Standard Time (South Australia)|ACDT"
            + "|Australian Central Daylight Time (South Australia)|ACT|Australian Central Time (South Australia)",
        "Australia/Lord_Howe Australia/LHI|LHST|Lord Howe Standard Time|LHDT|Lord Howe Daylight Time|LHT"
            + "|Lord Howe Time",
        "Pacific/Auckland NZ|NZST|New Zealand Standard Time|NZDT|New Zealand Daylight Time|NZT|New Zealand Time",
        "Africa/Johannesburg|SAST|South Africa Standard Time|SAST|South Africa Summer Time|SAT|South Africa Time",
    };

    // The six names in German, row by row of TABLE.
    private static final String[] GERMAN = {
        "UTC|Koordinierte Universalzeit|UTC|Koordinierte Universalzeit|UTC|Koordinierte Universalzeit",
        "GMT|Greenwich Zeit|GMT|Greenwich Zeit|GMT|Greenwich Zeit",
        "EST|\u00d6stliche Normalzeit|EDT|\u00d6stliche Sommerzeit|ET|\u00d6stliche Zeitzone",
        "CST|Zentrale Normalzeit|CDT|Zentrale Sommerzeit|CT|Zentrale Zeitzone",
        "MST|Rocky Mountains Normalzeit|MDT|Rocky Mountains Sommerzeit|MT|Zeitzone Mountain",
        "PST|Pazifische Normalzeit|PDT|Pazifische Sommerzeit|PT|Zeitzone Pazifik",
        "AKST|Alaska Normalzeit|AKDT|Alaska Sommerzeit|AKT|Zeitzone f\u00fcr Alaska",
        "HST|Hawaii Normalzeit|HDT|Hawaii Sommerzeit|HT|Zeitzone f\u00fcr Hawaii",
        "BRT|Brasilianische Zeit|BRST|Brasilianische Sommerzeit|BRT|Brasilianische Zeit",
        "AST|Atlantik Normalzeit|ADT|Atlantik Sommerzeit|AT|Zeitzone Atlantik",
        "NST|Neufundland Normalzeit|NDT|Neufundland Sommerzeit|NT|Zeitzone f\u00fcr Neufundland",
        "ART|Argentinische Zeit|ARST|Argentinische Sommerzeit|ART|Argentinische Zeit",
        "GMT|Greenwich Zeit|BST|Britische Sommerzeit|BT|Britische Zeit",
        "GMT|Greenwich Zeit|IST|Irische Sommerzeit|IT|Irische Zeit",
        "WEZ|Westeurop\u00e4ische Zeit|WESZ|Westeurop\u00e4ische Sommerzeit|WEZ|Westeurop\u00e4ische Zeit",
        "MEZ|Mitteleurop\u00e4ische Zeit|MESZ|Mitteleurop\u00e4ische Sommerzeit|MEZ|Mitteleurop\u00e4ische Zeit",
        "MET|Zentraleurop\u00e4ische Zeit|MEST|Zentraleurop\u00e4ische Sommerzeit|MET|MET",
        "OEZ|Osteurop\u00e4ische Zeit|OESZ|Osteurop\u00e4ische Sommerzeit|OEZ|Osteurop\u00e4ische Zeit",
        "OEZ|Osteurop\u00e4ische Zeit|OESZ|Osteurop\u00e4ische Sommerzeit|OEZ|Osteurop\u00e4ische Zeit",
        "MSK|Moskauer Normalzeit|MSD|Moskauer Sommerzeit|MT|Zeitzone f\u00fcr Moskau",
        "IST|Israelische Normalzeit|IDT|Israelische Sommerzeit|IT|Zeitzone f\u00fcr Israel",
        "GST|Golf Normalzeit|GDT|Golf Sommerzeit|GT|Zeitzone f\u00fcr Persischen Golf",
        "PKT|Pakistanische Zeit|PKST|Pakistanische Sommerzeit|PKT|Pakistanische Zeit",
        "ICT|Indochina Zeit|ICST|Indochina Sommerzeit|ICT|Indochina Zeit",
        "IST|Indische Normalzeit|IDT|Indische Sommerzeit|IT|Zeitzone f\u00fcr Indien",
        "CST|Chinesische Normalzeit|CDT|Chinesische Sommerzeit|CT|Zeitzone f\u00fcr China",
        "HKT|Hongkong Zeit|HKST|Hongkong Sommerzeit|HKT|Hongkong Zeit",
        "SGT|Singapur Zeit|SGST|Singapur Sommerzeit|SGT|Singapur Zeit",
        "JST|Japanische Normalzeit|JDT|Japanische Sommerzeit|JT|Zeitzone f\u00fcr Japan",
        "KST|Koreanische Normalzeit|KDT|Koreanische Sommerzeit|KT|Zeitzone f\u00fcr Korea",
        "AEST|\u00d6stliche Normalzeit (New South Wales)|AEDT"
            + "|\u00d6stliche Sommerzeit (New South Wales)|AET|\u00d6stliche Zeitzone (New South Wales)",
        "AEST|\u00d6stliche Normalzeit (Victoria)|AEDT"
            + "|\u00d6stliche Sommerzeit (Victoria)|AET|\u00d6stliche Zeitzone (Victoria)",
        "AEST|\u00d6stliche Normalzeit (Queensland)|AEDT"
            + "|\u00d6stliche Sommerzeit (Queensland)|AET|\u00d6stliche Zeitzone (Queensland)",
        "AWST|Westliche Normalzeit (Australien)|AWDT"
            + "|Westliche Sommerzeit (Australien)|AWT|Westliche Zeitzone (Australien)",
        "ACST|Zentrale Normalzeit (S\u00fcdaustralien)|ACDT"
            + "|Zentrale Sommerzeit (S\u00fcdaustralien)|ACT|Zentrale Zeitzone (S\u00fcdaustralien)",
        "LHST|Lord Howe Normalzeit|LHDT|Lord Howe Sommerzeit|LHT|Lord-Howe Normalzeit",
        "NZST|Neuseeland Normalzeit|NZDT|Neuseeland Sommerzeit|NZT|Zeitzone f\u00fcr Neuseeland",
        "SAST|S\u00fcdafrikanische Normalzeit|SAST|S\u00fcdafrikanische Sommerzeit"
            + "|SAT|Zeitzone f\u00fcr S\u00fcdafrika",
    };

    // The six names in French, row by row of TABLE.
    private static final String[] FRENCH = {
        "UTC|Temps universel coordonn\u00e9|UTC|Temps universel coordonn\u00e9|UTC|Temps universel coordonn\u00e9",
        "GMT|Heure de Greenwich|GMT|Heure de Greenwich|GMT|Heure de Greenwich",
        "EST|Heure normale de l'Est|EDT|Heure avanc\u00e9e de l'Est|ET|C\u00f4te Est",
        "CST|Heure normale du Centre|CDT|Heure avanc\u00e9e du Centre|CT|Centre",
        "MST|Heure normale des Rocheuses|MDT|Heure avanc\u00e9e des Rocheuses|MT|Rocheuses",
        "PST|Heure normale du Pacifique|PDT|Heure avanc\u00e9e du Pacifique|PT|Pacifique",
        "AKST|Heure normale d'Alaska|AKDT|Heure avanc\u00e9e d'Alaska|AKT|Alaska",
        "HST|Heure normale d'Hawa\u00ef|HDT|Heure avanc\u00e9e d'Hawa\u00ef|HT|Hawa\u00ef",
        "BRT|Heure du Br\u00e9sil|BRST|Heure d'\u00e9t\u00e9 du Br\u00e9sil|BRT|Heure du Br\u00e9sil",
        "AST|Heure normale de l'Atlantique|ADT|Heure avanc\u00e9e de l'Atlantique|AT|Atlantique",
        "NST|Heure normale de Terre-Neuve|NDT|Heure avanc\u00e9e de Terre-Neuve|NT|Terre-Neuve",
        "ART|Heure D'Argentine|ARST|Heure d'\u00e9t\u00e9 D'Argentine|ART|Heure d'Argentine",
        "GMT|Heure du m\u00e9ridien de Greenwich|BST|Heure d'\u00e9t\u00e9 britannique|BT|Heure britannique",
        "GMT|Heure du m\u00e9ridien de Greenwich|IST|Heure d'\u00e9t\u00e9 irlandaise|IT|Heure irlandaise",
        "WET|Heure d'Europe de l'Ouest|WEST|Heure d'\u00e9t\u00e9 d'Europe de l'Ouest|WET|Heure d'Europe de l'Ouest",
        "CET|Heure d'Europe centrale|CEST|Heure d'\u00e9t\u00e9 d'Europe centrale|CET|Heure d'Europe centrale",
        "MET|Heure de l'Europe centrale|MEST|Heure d'\u00e9t\u00e9 de l'Europe centrale|MET|MET",
        "EET|Heure d'Europe de l'Est|EEST|Heure d'\u00e9t\u00e9 d'Europe de l'Est|EET|Heure d'Europe de l'Est",
        "EET|Heure d'Europe de l'Est|EEST|Heure d'\u00e9t\u00e9 d'Europe de l'Est|EET|Heure d'Europe de l'Est",
        "MSK|Heure standard de Moscou|MSD|Heure avanc\u00e9e de Moscou|MT|Moscou",
        "IST|Heure standard d'Isra\u00ebl|IDT|Heure avanc\u00e9e d'Isra\u00ebl|IT|Isra\u00ebl",
        "GST|Heure normale du Golfe|GDT|Heure avanc\u00e9e du Golfe|GT|Golfe",
        "PKT|Heure du Pakistan|PKST|Heure d'\u00e9t\u00e9 du Pakistan|PKT|Heure du Pakistan",
        "ICT|Heure d'Indochine|ICST|Heure d'\u00e9t\u00e9 d'Indochine|ICT|Heure d'Indochine",
        "IST|Heure normale d'Inde|IDT|Heure avanc\u00e9e d'Inde|IT|Inde",
        "CST|Heure normale de Chine|CDT|Heure avanc\u00e9e de Chine|CT|Chine",
        "HKT|Heure de Hong Kong|HKST|Heure d'\u00e9t\u00e9 de Hong Kong|HKT|Heure de Hong-Kong",
        "SGT|Heure de Singapour|SGST|Heure d'\u00e9t\u00e9 de Singapour|SGT|Heure de Singapour",
        "JST|Heure normale du Japon|JDT|Heure avanc\u00e9e du Japon|JT|Japon",
        "KST|Heure normale de Cor\u00e9e|KDT|Heure avanc\u00e9e de Cor\u00e9e|KT|Cor\u00e9e",
        "AEST|Heure normale de l'Est (Nouvelle-Galles du Sud)|AEDT"
            + "|Heure d'\u00e9t\u00e9 de l'Est (Nouvelle-Galles du Sud)|AET|C\u00f4te Est (Nouvelle-Galles du Sud)",
        "AEST|Heure standard d'Australie orientale (Victoria)|AEDT"
            + "|Heure d'\u00e9t\u00e9 d'Australie orientale (Victoria)|AET|C\u00f4te Est (Victoria)",
        "AEST|Heure standard d'Australie orientale (Queensland)|AEDT"
            + "|Heure d'\u00e9t\u00e9 d'Australie orientale (Queensland)|AET|C\u00f4te Est (Queensland)",
        "AWST|Heure normale de l'Ouest (Australie)|AWDT"
            + "|Heure d'\u00e9t\u00e9 de l'Ouest (Australie)|AWT|Ouest (Australie)",
        "ACST|Heure standard d'Australie centrale (Australie du sud)|ACDT"
            + "|Heure d'\u00e9t\u00e9 d'Australie centrale (Australie du sud)|ACT|Centre (Australie-M\u00e9ridionale)",
        "LHST|Heure standard de Lord Howe|LHDT|Heure d'\u00e9t\u00e9 de Lord Howe|LHT|Heure de Lord Howe",
        "NZST|Heure normale de Nouvelle-Z\u00e9lande|NZDT"
            + "|Heure avanc\u00e9e de Nouvelle-Z\u00e9lande|NZT|Nouvelle-Z\u00e9lande",
        "SAST|Heure normale d'Afrique du Sud|SAST|Heure d'\u00e9t\u00e9 d'Afrique du Sud|SAT|Afrique du Sud",
    };

    /** The six names of the zone in the locale's language (German, French; English for the others), or null. */
    public static String[] names(String zoneId, Locale locale) {
        for (int i = 0; i < TABLE.length; i++) {
            String row = TABLE[i];
            int bar = row.indexOf('|');
            String ids = " " + row.substring(0, bar) + " ";
            if (ids.contains(" " + zoneId + " ")) {
                switch (locale.getLanguage()) {
                    case "de": return GERMAN[i].split("\\|");
                    case "fr": return FRENCH[i].split("\\|");
                    default: return row.substring(bar + 1).split("\\|");
                }
            }
        }
        return null;
    }

    /** Every zone id that has names, in table order. */
    public static List<String> ids() {
        List<String> ids = new ArrayList<String>();
        for (String row : TABLE) {
            for (String id : row.substring(0, row.indexOf('|')).split(" ")) {
                ids.add(id);
            }
        }
        return ids;
    }

    /**
     * The rows of DateFormatSymbols.getZoneStrings in the locale's language: id, long and short
     * standard, long and short daylight names.
     */
    public static String[][] zoneStrings(Locale locale) {
        List<String> ids = ids();
        String[][] rows = new String[ids.size()][];
        for (int i = 0; i < rows.length; i++) {
            String id = ids.get(i);
            String[] n = names(id, locale);
            rows[i] = new String[] {id, n[STANDARD + 1], n[STANDARD], n[DAYLIGHT + 1], n[DAYLIGHT]};
        }
        return rows;
    }
}
