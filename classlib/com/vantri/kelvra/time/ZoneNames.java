package com.vantri.kelvra.time;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/**
 * The names of the time zones that have them, in English, German, French, Spanish, Swedish,
 * Japanese and Brazilian Portuguese: standard short and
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

    // The six names in Spanish, row by row of TABLE.
    private static final String[] SPANISH = {
        "UTC|Hora Universal Coordinada|UTC|Hora Universal Coordinada|UTC|Hora Universal Coordinada",
        "GMT|Hora del Meridiano de Greenwich|GMT"
            + "|Hora del Meridiano de Greenwich|GMT|Hora del Meridiano de Greenwich",
        "EST|Hora est\u00e1ndar Oriental|EDT|Hora de verano Oriental|ET|Hora Oriental",
        "CST|Hora est\u00e1ndar Central|CDT|Hora de verano Central|CT|Hora Central",
        "MST|Hora est\u00e1ndar de las Rocosas|MDT"
            + "|Hora de verano de las Rocosas|MT|Hora de las Monta\u00f1as Rocosas",
        "PST|Hora est\u00e1ndar del Pac\u00edfico|PDT"
            + "|Hora de verano del Pac\u00edfico|PT|Hora del Pac\u00edfico",
        "AKST|Hora est\u00e1ndar de Alaska|AKDT|Hora de verano de Alaska|AKT|Hora de Alaska",
        "HST|Hora est\u00e1ndar de Hawaii|HDT|Hora de verano de Hawaii|HT|Hora de Hawaii",
        "BRT|Hora de Brasil|BRST|Hora de verano de Brasil|BRT|Hora de Brasil",
        "AST|Hora est\u00e1ndar Atl\u00e1ntico|ADT|Hora de verano Atl\u00e1ntico|AT|Hora del Atl\u00e1ntico",
        "NST|Hora est\u00e1ndar de Terranova|NDT|Hora de verano de Terranova|NT|Hora de Terranova",
        "ART|Hora de Argentina|ARST|Hora de verano de Argentina|ART|Hora de Argentina",
        "GMT|Hora del Meridiano de Greenwich|BST"
            + "|Hora de verano de Gran Breta\u00f1a|BT|Hora de Gran Breta\u00f1a",
        "GMT|Hora del Meridiano de Greenwich|IST|Hora de verano de Irlanda|IT|Hora de Irlanda",
        "WET|Hora de Europa Occidental|WEST|Hora de verano de Europa Occidental|WET|Hora de Europa Occidental",
        "CET|Hora de Europa Central|CEST|Hora de verano de Europa Central|CET|Hora de Europa Central",
        "MET|Hora de Europa Central|MEST|Hora de verano de Europa Central|MET|MET",
        "EET|Hora de Europa Oriental|EEST|Hora de verano de Europa Oriental|EET|Hora de Europa Oriental",
        "EET|Hora de Europa Oriental|EEST|Hora de verano de Europa Oriental|EET|Hora de Europa Oriental",
        "MSK|Hora est\u00e1ndar de Mosc\u00fa|MSD|Hora de verano de Mosc\u00fa|MT|Hora de Mosc\u00fa",
        "IST|Hora est\u00e1ndar de Israel|IDT|Hora de verano de Israel|IT|Hora de Israel",
        "GST|Hora est\u00e1ndar del Golfo|GDT|Hora de verano del Golfo|GT|Hora del Golfo",
        "PKT|Hora de Pakist\u00e1n|PKST|Hora de verano de Pakist\u00e1n|PKT|Hora de Pakist\u00e1n",
        "ICT|Hora de Indochina|ICST|Hora de verano de Indochina|ICT|Hora de Indochina",
        "IST|Hora est\u00e1ndar de India|IDT|Hora de verano de India|IT|Hora de India",
        "CST|Hora est\u00e1ndar de China|CDT|Hora de verano de China|CT|Hora de China",
        "HKT|Hora de Hong Kong|HKST|Hora de verano de Hong Kong|HKT|Hora de Hong Kong",
        "SGT|Hora de Singapur|SGST|Hora de verano de  Singapur|SGT|Hora de Singapur",
        "JST|Hora est\u00e1ndar de Jap\u00f3n|JDT|Hora de verano de Jap\u00f3n|JT|Hora de Jap\u00f3n",
        "KST|Hora est\u00e1ndar de Corea|KDT|Hora de verano de Corea|KT|Hora de Corea",
        "AEST|Hora est\u00e1ndar Oriental (Nueva Gales del Sur)|AEDT"
            + "|Hora de verano Oriental (Nueva Gales del Sur)|AET|Hora Oriental (Nueva Gales del Sur)",
        "AEST|Hora est\u00e1ndar del Este (Victoria)|AEDT"
            + "|Hora de verano del Este (Victoria)|AET|Hora Oriental (Victoria)",
        "AEST|Hora est\u00e1ndar del Este (Queensland)|AEDT"
            + "|Hora est\u00e1ndar de verano del Este (Queensland)|AET|Hora Oriental (Queensland)",
        "AWST|Hora est\u00e1ndar Occidental (Australia)|AWDT"
            + "|Hora de verano Occidental (Australia)|AWT|Hora Occidental (Australia)",
        "ACST|Hora est\u00e1ndar Central (Sur de Australia)|ACDT"
            + "|Hora de verano Central (Sur de Australia)|ACT|Hora Central (Australia del Sur)",
        "LHST|Hora est\u00e1ndar de Lord Howe|LHDT|Hora de verano de Lord Howe|LHT|Hora de Lord Howe",
        "NZST|Hora est\u00e1ndar de Nueva Zelanda|NZDT"
            + "|Hora de verano de Nueva Zelanda|NZT|Hora de Nueva Zelanda",
        "SAST|Hora est\u00e1ndar de Sud\u00e1frica|SAST"
            + "|Hora de verano de Sud\u00e1frica|SAT|Hora de Sud\u00e1frica",
    };

    // The six names in Portuguese of Brazil, row by row of TABLE.
    private static final String[] BRAZILIAN = {
        "UTC|Tempo universal coordenado|UTC|Tempo universal coordenado|UTC|Hor\u00e1rio Universal Coordenado",
        "GMT|Fuso hor\u00e1rio do meridiano de Greenwich|GMT"
            + "|Fuso hor\u00e1rio do meridiano de Greenwich|GMT|Hor\u00e1rio M\u00e9dio de Greenwich",
        "EST|Fuso hor\u00e1rio padr\u00e3o oriental|EDT"
            + "|Hor\u00e1rio de luz natural oriental|ET|Hor\u00e1rio do Leste",
        "CST|Fuso hor\u00e1rio padr\u00e3o central|CDT"
            + "|Hor\u00e1rio de luz natural central|CT|Hor\u00e1rio Central",
        "MST|Fuso hor\u00e1rio padr\u00e3o das montanhas|MDT"
            + "|Hor\u00e1rio de luz natural das montanhas|MT|Hor\u00e1rio das Montanhas Rochosas",
        "PST|Fuso hor\u00e1rio padr\u00e3o do Pac\u00edfico|PDT"
            + "|Hor\u00e1rio de luz natural do Pac\u00edfico|PT|Hor\u00e1rio do Pac\u00edfico",
        "AKST|Fuso hor\u00e1rio padr\u00e3o do Alaska|AKDT"
            + "|Hor\u00e1rio de luz natural do Alaska|AKT|Hor\u00e1rio do Alasca",
        "HST|Fuso hor\u00e1rio padr\u00e3o do Hava\u00ed|HDT"
            + "|Hor\u00e1rio de luz natural do Hava\u00ed|HT|Hor\u00e1rio do Hava\u00ed",
        "BRT|Fuso hor\u00e1rio de Bras\u00edlia|BRST"
            + "|Fuso hor\u00e1rio de ver\u00e3o de Bras\u00edlia|BRT|Hor\u00e1rio de Bras\u00edlia",
        "AST|Fuso hor\u00e1rio padr\u00e3o do Atl\u00e2ntico|ADT"
            + "|Hor\u00e1rio de luz natural do Atl\u00e2ntico|AT|Hor\u00e1rio do Atl\u00e2ntico",
        "NST|Fuso hor\u00e1rio padr\u00e3o de Terra Nova|NDT"
            + "|Hor\u00e1rio de luz natural de Terra Nova|NT|Hor\u00e1rio de Terra Nova",
        "ART|Fuso hor\u00e1rio da Argentina|ARST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Argentina|ART|Hor\u00e1rio da Argentina",
        "GMT|Fuso hor\u00e1rio do meridiano de Greenwich|BST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Gr\u00e3-Bretanha|BT|Hor\u00e1rio do Reino Unido",
        "GMT|Fuso hor\u00e1rio do meridiano de Greenwich|IST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Irlanda|IT|Hor\u00e1rio da Rep\u00fablica da Irlanda",
        "WET|Fuso hor\u00e1rio da Europa Ocidental|WEST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Europa Ocidental|WET|Hor\u00e1rio da Europa Ocidental",
        "CET|Fuso hor\u00e1rio da Europa Central|CEST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Europa Central|CET|Hor\u00e1rio da Europa Central",
        "MET|Fuso hor\u00e1rio da Europa M\u00e9dia|MEST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Europa M\u00e9dia|MET|MET",
        "EET|Fuso hor\u00e1rio da Europa Oriental|EEST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Europa Oriental|EET|Hor\u00e1rio da Europa Oriental",
        "EET|Fuso hor\u00e1rio da Europa Oriental|EEST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Europa Oriental|EET|Hor\u00e1rio da Europa Oriental",
        "MSK|Fuso hor\u00e1rio padr\u00e3o de Moscou|MSD"
            + "|Hor\u00e1rio de luz natural de Moscou|MT|Hor\u00e1rio de Moscou",
        "IST|Fuso hor\u00e1rio padr\u00e3o de Israel|IDT"
            + "|Hor\u00e1rio de luz natural de Israel|IT|Hor\u00e1rio de Israel",
        "GST|Fuso hor\u00e1rio padr\u00e3o do golfo|GDT"
            + "|Hor\u00e1rio de luz natural do golfo|GT|Hor\u00e1rio do Golfo",
        "PKT|Fuso hor\u00e1rio do Paquist\u00e3o|PKST"
            + "|Fuso hor\u00e1rio de ver\u00e3o do Paquist\u00e3o|PKT|Hor\u00e1rio do Paquist\u00e3o",
        "ICT|Fuso hor\u00e1rio da Indochina|ICST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da Indochina|ICT|Hor\u00e1rio da Indochina",
        "IST|Fuso hor\u00e1rio padr\u00e3o da \u00cdndia|IDT"
            + "|Hor\u00e1rio de luz natural da \u00cdndia|IT|Hor\u00e1rio da \u00cdndia",
        "CST|Fuso hor\u00e1rio padr\u00e3o da China|CDT"
            + "|Hor\u00e1rio de luz natural da China|CT|Hor\u00e1rio da China",
        "HKT|Fuso hor\u00e1rio de Hong Kong|HKST"
            + "|Fuso hor\u00e1rio de ver\u00e3o de Hong Kong|HKT|Hor\u00e1rio de Hong Kong",
        "SGT|Fuso hor\u00e1rio de Cingapura|SGST"
            + "|Fuso hor\u00e1rio de ver\u00e1 de Cingapura|SGT|Hor\u00e1rio de Cingapura",
        "JST|Fuso hor\u00e1rio padr\u00e3o do Jap\u00e3o|JDT"
            + "|Hor\u00e1rio de luz natural do Jap\u00e3o|JT|Hor\u00e1rio do Jap\u00e3o",
        "KST|Fuso hor\u00e1rio padr\u00e3o da Coreia|KDT"
            + "|Hor\u00e1rio de luz natural da Coreia|KT|Hor\u00e1rio da Coreia",
        "AEST|Hor\u00e1rio-Padr\u00e3o Oriental (Nova Gales do Sul)|AEDT"
            + "|Fuso Hor\u00e1rio de Ver\u00e3o Oriental (Nova Gales do Sul)|AET|Hor\u00e1rio Oriental (Nova Gales do Sul)",
        "AEST|Hor\u00e1rio-Padr\u00e3o do Leste (Victoria)|AEDT"
            + "|Fuso Hor\u00e1rio de Ver\u00e3o Oriental (Victoria)|AET|Hor\u00e1rio do Leste (Victoria)",
        "AEST|Hor\u00e1rio-Padr\u00e3o do Leste (Queensland)|AEDT"
            + "|Fuso Hor\u00e1rio de Ver\u00e3o Oriental (Queensland)|AET|Hor\u00e1rio do Leste (Queensland)",
        "AWST|Hor\u00e1rio-Padr\u00e3o Ocidental (Austr\u00e1lia)|AWDT"
            + "|Fuso Hor\u00e1rio de Ver\u00e3o Ocidental (Austr\u00e1lia)|AWT|Hor\u00e1rio Ocidental (Austr\u00e1lia)",
        "ACST|Hor\u00e1rio-Padr\u00e3o Central (Austr\u00e1lia do Sul)|ACDT"
            + "|Fuso Hor\u00e1rio de Ver\u00e3o Central (Austr\u00e1lia do Sul)|ACT|Hor\u00e1rio Central (Austr\u00e1lia do Sul)",
        "LHST|Fuso hor\u00e1rio padr\u00e3o de Lord Howe|LHDT"
            + "|Fuso hor\u00e1rio de ver\u00e3o de Lord Howe|LHT|Hor\u00e1rio de Lord Howe",
        "NZST|Fuso hor\u00e1rio padr\u00e3o da Nova Zel\u00e2ndia|NZDT"
            + "|Hor\u00e1rio de luz natural da Nova Zel\u00e2ndia|NZT|Hor\u00e1rio da Nova Zel\u00e2ndia",
        "SAST|Fuso hor\u00e1rio padr\u00e3o da \u00c1frica do Sul|SAST"
            + "|Fuso hor\u00e1rio de ver\u00e3o da \u00c1frica do Sul|SAT|Hor\u00e1rio da \u00c1frica do Sul",
    };

    // The six names in Swedish, row by row of TABLE.
    private static final String[] SWEDISH = {
        "UTC|Koordinerad universell tid|UTC|Koordinerad universell tid|UTC|UTC (koordinerad v\u00e4rldstid)",
        "GMT|Greenwichtid|GMT|Greenwichtid|GMT|Greenwichtid",
        "EST|Eastern, normaltid|EDT|Eastern, sommartid|ET|\u00d6stlig tid",
        "CST|Central normaltid|CDT|Central sommartid|CT|Central tid",
        "MST|Mountain, normaltid|MDT|Mountain, sommartid|MT|Mountain-tid",
        "PST|Stilla havet, normaltid|PDT|Stilla havet, sommartid|PT|Stillahavet",
        "AKST|Alaska, normaltid|AKDT|Alaska, sommartid|AKT|Alaskisk tid",
        "HST|Hawaii, normaltid|HDT|Hawaii, sommartid|HT|Hawaiiansk tid",
        "BRT|Brasilien, normaltid|BRST|Brasilien, sommartid|BRT|Brasiliansk tid",
        "AST|Atlantisk normaltid|ADT|Atlantisk sommartid|AT|Atlantisk tid",
        "NST|Newfoundland, normaltid|NDT|Newfoundland, sommartid|NT|Newfoundl\u00e4ndsk tid",
        "ART|Argentina, normaltid|ARST|Argentina, sommartid|ART|Argentinsk tid",
        "GMT|Greenwichtid|BST|Brittisk sommartid|BT|Brittisk tid",
        "GMT|Greenwichtid|IST|Irland, sommartid|IT|Irl\u00e4ndsk tid",
        "WET|V\u00e4steuropeisk tid|WEST|V\u00e4steuropeisk sommartid|WET|V\u00e4steuropeisk tid",
        "CET|Centraleuropeisk tid|CEST|Centraleuropeisk sommartid|CET|Centraleuropeisk tid",
        "MET|Mellaneuropeisk tid|MEST|Mellaneuropeisk sommartid|MET|MET",
        "EET|\u00d6steuropeisk tid|EEST|\u00d6steuropeisk sommartid|EET|\u00d6steuropeisk tid",
        "EET|\u00d6steuropeisk tid|EEST|\u00d6steuropeisk sommartid|EET|\u00d6steuropeisk tid",
        "MSK|Moskva, normaltid|MSD|Moskva, sommartid|MT|Moskvas tid",
        "IST|Israel, normaltid|IDT|Israel, sommartid|IT|Israelisk tid",
        "GST|Gulf-normaltid|GDT|Gulf-sommartid|GT|Golfens tid",
        "PKT|Pakistan, normaltid|PKST|Pakistan, sommartid|PKT|Pakistansk tid",
        "ICT|Indokinesisk tid|ICST|Indokinesisk sommartid|ICT|Indokinesisk tid",
        "IST|Indien, normaltid|IDT|Indien, sommartid|IT|Indisk tid",
        "CST|Kina, normaltid|CDT|Kina, sommartid|CT|Kinesisk tid",
        "HKT|Hong Kong, normaltid|HKST|Hong Kong, sommartid|HKT|Hongkong-tid",
        "SGT|Singapore, normaltid|SGST|Singapore, sommartid|SGT|Singapore-tid",
        "JST|Japan, normaltid|JDT|Japan, sommartid|JT|Japansk tid",
        "KST|Korea, normaltid|KDT|Korea, sommartid|KT|Koreansk tid",
        "AEST|\u00d6stlig standardtid (New South Wales)|AEDT"
            + "|\u00d6stlig sommartid (New South Wales)|AET|\u00d6stlig tid (New South Wales)",
        "AEST|\u00d6stlig standardtid (Victoria)|AEDT"
            + "|\u00d6stlig sommartid (Victoria)|AET|\u00d6stlig tid (Victoria)",
        "AEST|\u00d6stlig standardtid (Queensland)|AEDT"
            + "|\u00d6stlig sommartid (Queensland)|AET|\u00d6stlig tid (Queensland)",
        "AWST|Western Standard Time (Australien)|AWDT"
            + "|V\u00e4stlig sommartid (Australien)|AWT|V\u00e4stlig tid (Australien)",
        "ACST|Central standardtid (Sydaustralien)|ACDT"
            + "|Central sommartid (South Australia)|ACT|Central tid (Sydaustralien)",
        "LHST|Lord Howe, normaltid|LHDT|Lord Howe, sommartid|LHT|Lord Howe-tid",
        "NZST|Nya Zeeland, normaltid|NZDT|Nya Zeeland, sommartid|NZT|Nyzeel\u00e4ndsk tid",
        "SAST|Sydafrika, normaltid|SAST|Sydafrika, sommartid|SAT|Sydafrikansk tid",
    };

    // The six names in Japanese, row by row of TABLE.
    private static final String[] JAPANESE = {
        "UTC|\u5354\u5b9a\u4e16\u754c\u6642|UTC"
            + "|\u5354\u5b9a\u4e16\u754c\u6642|UTC|\u5354\u5b9a\u4e16\u754c\u6642",
        "GMT|\u30b0\u30ea\u30cb\u30c3\u30b8\u6a19\u6e96\u6642|GMT"
            + "|\u30b0\u30ea\u30cb\u30c3\u30b8\u6a19\u6e96\u6642|GMT|\u30b0\u30ea\u30cb\u30c3\u30b8\u6a19\u6e96\u6642",
        "EST|\u6771\u90e8\u6a19\u6e96\u6642|EDT"
            + "|\u6771\u90e8\u590f\u6642\u9593|ET|\u6771\u90e8\u6a19\u6e96\u6642",
        "CST|\u4e2d\u90e8\u6a19\u6e96\u6642|CDT"
            + "|\u4e2d\u90e8\u590f\u6642\u9593|CT|\u4e2d\u90e8\u6a19\u6e96\u6642",
        "MST|\u5c71\u5730\u6a19\u6e96\u6642|MDT"
            + "|\u5c71\u5730\u590f\u6642\u9593|MT|\u5c71\u5730\u6a19\u6e96\u6642",
        "PST|\u592a\u5e73\u6d0b\u6a19\u6e96\u6642|PDT"
            + "|\u592a\u5e73\u6d0b\u590f\u6642\u9593|PT|\u592a\u5e73\u6d0b\u6a19\u6e96\u6642",
        "AKST|\u30a2\u30e9\u30b9\u30ab\u6a19\u6e96\u6642|AKDT"
            + "|\u30a2\u30e9\u30b9\u30ab\u590f\u6642\u9593|AKT|\u30a2\u30e9\u30b9\u30ab\u6642\u9593",
        "HST|\u30cf\u30ef\u30a4\u6a19\u6e96\u6642|HDT"
            + "|\u30cf\u30ef\u30a4\u590f\u6642\u9593|HT|\u30cf\u30ef\u30a4\u6642\u9593",
        "BRT|\u30d6\u30e9\u30b8\u30eb\u6642\u9593|BRST"
            + "|\u30d6\u30e9\u30b8\u30eb\u590f\u6642\u9593|BRT|\u30d6\u30e9\u30b8\u30ea\u30a2\u6642\u9593",
        "AST|\u5927\u897f\u6d0b\u6a19\u6e96\u6642|ADT"
            + "|\u5927\u897f\u6d0b\u590f\u6642\u9593|AT|\u5927\u897f\u6d0b\u6a19\u6e96\u6642",
        "NST|\u30cb\u30e5\u30fc\u30d5\u30a1\u30f3\u30c9\u30e9\u30f3\u30c9\u6a19\u6e96\u6642|NDT"
            + "|\u30cb\u30e5\u30fc\u30d5\u30a1\u30f3\u30c9\u30e9\u30f3\u30c9\u590f\u6642\u9593|NT|\u30cb\u30e5\u30fc\u30d5\u30a1\u30f3\u30c9\u30e9\u30f3\u30c9\u6642\u9593",
        "ART|\u30a2\u30eb\u30bc\u30f3\u30c1\u30f3\u6642\u9593|ARST"
            + "|\u30a2\u30eb\u30bc\u30f3\u30c1\u30f3\u590f\u6642\u9593|ART|\u30a2\u30eb\u30bc\u30f3\u30c1\u30f3\u6642\u9593",
        "GMT|\u30b0\u30ea\u30cb\u30c3\u30b8\u6a19\u6e96\u6642|BST"
            + "|\u82f1\u56fd\u590f\u6642\u9593|BT|\u30a4\u30ae\u30ea\u30b9\u6642\u9593",
        "GMT|\u30b0\u30ea\u30cb\u30c3\u30b8\u6a19\u6e96\u6642|IST"
            + "|\u30a2\u30a4\u30eb\u30e9\u30f3\u30c9\u590f\u6642\u9593|IT|\u30a2\u30a4\u30eb\u30e9\u30f3\u30c9\u6642\u9593",
        "WET|\u897f\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593|WEST"
            + "|\u897f\u30e8\u30fc\u30ed\u30c3\u30d1\u590f\u6642\u9593|WET|\u897f\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593",
        "CET|\u4e2d\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593|CEST"
            + "|\u4e2d\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u590f\u6642\u9593|CET|\u4e2d\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593",
        "MET|\u4e2d\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593|MEST"
            + "|\u4e2d\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u590f\u6642\u9593|MET|MET",
        "EET|\u6771\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593|EEST"
            + "|\u6771\u30e8\u30fc\u30ed\u30c3\u30d1\u590f\u6642\u9593|EET|\u6771\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593",
        "EET|\u6771\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593|EEST"
            + "|\u6771\u30e8\u30fc\u30ed\u30c3\u30d1\u590f\u6642\u9593|EET|\u6771\u90e8\u30e8\u30fc\u30ed\u30c3\u30d1\u6642\u9593",
        "MSK|\u30e2\u30b9\u30af\u30ef\u6a19\u6e96\u6642|MSD"
            + "|\u30e2\u30b9\u30af\u30ef\u590f\u6642\u9593|MT|\u30e2\u30b9\u30af\u30ef\u6642\u9593",
        "IST|\u30a4\u30b9\u30e9\u30a8\u30eb\u6a19\u6e96\u6642|IDT"
            + "|\u30a4\u30b9\u30e9\u30a8\u30eb\u590f\u6642\u9593|IT|\u30a4\u30b9\u30e9\u30a8\u30eb\u6642\u9593",
        "GST|\u6e7e\u5cb8\u6a19\u6e96\u6642|GDT|\u6e7e\u5cb8\u590f\u6642\u9593|GT|\u6e7e\u5cb8\u6642\u9593",
        "PKT|\u30d1\u30ad\u30b9\u30bf\u30f3\u6642\u9593|PKST"
            + "|\u30d1\u30ad\u30b9\u30bf\u30f3\u590f\u6642\u9593|PKT|\u30d1\u30ad\u30b9\u30bf\u30f3\u6642\u9593",
        "ICT|\u30a4\u30f3\u30c9\u30b7\u30ca\u6642\u9593|ICST"
            + "|\u30a4\u30f3\u30c9\u30b7\u30ca\u590f\u6642\u9593|ICT|\u30a4\u30f3\u30c9\u30b7\u30ca\u6642\u9593",
        "IST|\u30a4\u30f3\u30c9\u6a19\u6e96\u6642|IDT"
            + "|\u30a4\u30f3\u30c9\u590f\u6642\u9593|IT|\u30a4\u30f3\u30c9\u6642\u9593",
        "CST|\u4e2d\u56fd\u6a19\u6e96\u6642|CDT|\u4e2d\u56fd\u590f\u6642\u9593|CT|\u4e2d\u56fd\u6642\u9593",
        "HKT|\u9999\u6e2f\u6642\u9593|HKST|\u9999\u6e2f\u590f\u6642\u9593|HKT|\u9999\u6e2f\u6642\u9593",
        "SGT|\u30b7\u30f3\u30ac\u30dd\u30fc\u30eb\u6642\u9593|SGST"
            + "|\u30b7\u30f3\u30ac\u30dd\u30fc\u30eb\u590f\u6642\u9593|SGT|\u30b7\u30f3\u30ac\u30dd\u30fc\u30eb\u6642\u9593",
        "JST|\u65e5\u672c\u6a19\u6e96\u6642|JDT|\u65e5\u672c\u590f\u6642\u9593|JT|\u65e5\u672c\u6642\u9593",
        "KST|\u97d3\u56fd\u6a19\u6e96\u6642|KDT|\u97d3\u56fd\u590f\u6642\u9593|KT|\u97d3\u56fd\u6642\u9593",
        "AEST|\u6771\u90e8\u6a19\u6e96\u6642(\u30cb\u30e5\u30fc\u30b5\u30a6\u30b9\u30a6\u30a7\u30fc\u30eb\u30ba)|AEDT"
            + "|\u6771\u90e8\u590f\u6642\u9593(\u30cb\u30e5\u30fc\u30b5\u30a6\u30b9\u30a6\u30a7\u30fc\u30eb\u30ba)|AET|\u6771\u90e8\u6a19\u6e96\u6642(\u30cb\u30e5\u30fc\u30b5\u30a6\u30b9\u30a6\u30a7\u30fc\u30eb\u30ba)",
        "AEST|\u6771\u90e8\u6a19\u6e96\u6642(\u30d3\u30af\u30c8\u30ea\u30a2)|AEDT"
            + "|\u6771\u90e8\u590f\u6642\u9593(\u30d3\u30af\u30c8\u30ea\u30a2)|AET|\u6771\u90e8\u6a19\u6e96\u6642(\u30d3\u30af\u30c8\u30ea\u30a2)",
        "AEST|\u6771\u90e8\u6a19\u6e96\u6642(\u30af\u30a4\u30fc\u30f3\u30ba\u30e9\u30f3\u30c9)|AEDT"
            + "|\u6771\u90e8\u590f\u6642\u9593(\u30af\u30a4\u30fc\u30f3\u30ba\u30e9\u30f3\u30c9)|AET|\u6771\u90e8\u6a19\u6e96\u6642(\u30af\u30a4\u30fc\u30f3\u30ba\u30e9\u30f3\u30c9)",
        "AWST|\u897f\u90e8\u6a19\u6e96\u6642(\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)|AWDT"
            + "|\u897f\u90e8\u590f\u6642\u9593(\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)|AWT|\u897f\u90e8\u6642\u9593(\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)",
        "ACST|\u4e2d\u90e8\u6a19\u6e96\u6642(\u5357\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)|ACDT"
            + "|\u4e2d\u90e8\u590f\u6642\u9593(\u5357\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)|ACT|\u4e2d\u90e8\u6a19\u6e96\u6642(\u5357\u30aa\u30fc\u30b9\u30c8\u30e9\u30ea\u30a2)",
        "LHST|\u30ed\u30fc\u30c9\u30cf\u30a6\u5cf6\u6a19\u6e96\u6642|LHDT"
            + "|\u30ed\u30fc\u30c9\u30cf\u30a6\u5cf6\u590f\u6642\u9593|LHT|\u30ed\u30fc\u30c9\u30cf\u30a6\u6642\u9593",
        "NZST|\u30cb\u30e5\u30fc\u30b8\u30fc\u30e9\u30f3\u30c9\u6a19\u6e96\u6642|NZDT"
            + "|\u30cb\u30e5\u30fc\u30b8\u30fc\u30e9\u30f3\u30c9\u590f\u6642\u9593|NZT|\u30cb\u30e5\u30fc\u30b8\u30fc\u30e9\u30f3\u30c9\u6642\u9593",
        "SAST|\u5357\u30a2\u30d5\u30ea\u30ab\u6a19\u6e96\u6642|SAST"
            + "|\u5357\u30a2\u30d5\u30ea\u30ab\u590f\u6642\u9593|SAT|\u5357\u30a2\u30d5\u30ea\u30ab\u6642\u9593",
    };

    /** The six names of the zone in the locale's language (English where the table has none), or null. */
    public static String[] names(String zoneId, Locale locale) {
        for (int i = 0; i < TABLE.length; i++) {
            String row = TABLE[i];
            int bar = row.indexOf('|');
            String ids = " " + row.substring(0, bar) + " ";
            if (ids.contains(" " + zoneId + " ")) {
                String[] translated = translation(locale);
                return (translated != null ? translated[i] : row.substring(bar + 1)).split("\\|");
            }
        }
        return null;
    }

    // The table of names in locale's language, or null for English. Portuguese names are Brazil's only.
    private static String[] translation(Locale locale) {
        switch (locale.getLanguage()) {
            case "de": return GERMAN;
            case "fr": return FRENCH;
            case "es": return SPANISH;
            case "sv": return SWEDISH;
            case "ja": return JAPANESE;
            case "pt": return locale.getCountry().equals("BR") ? BRAZILIAN : null;
            default: return null;
        }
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

    // zoneStrings' rows for each table of names (TABLE for English), built on first use.
    private static final java.util.HashMap<String[], String[][]> zoneStringsByTable = new java.util.HashMap<String[], String[][]>();

    /**
     * The rows of DateFormatSymbols.getZoneStrings in the locale's language: id, long and short
     * standard, long and short daylight names. The result is shared: callers must not change it.
     */
    public static String[][] zoneStrings(Locale locale) {
        String[] translated = translation(locale);
        String[] key = translated != null ? translated : TABLE;
        synchronized (zoneStringsByTable) {
            String[][] rows = zoneStringsByTable.get(key);
            if (rows == null) {
                List<String> ids = ids();
                rows = new String[ids.size()][];
                for (int i = 0; i < rows.length; i++) {
                    String id = ids.get(i);
                    String[] n = names(id, locale);
                    rows[i] = new String[] {id, n[STANDARD + 1], n[STANDARD], n[DAYLIGHT + 1], n[DAYLIGHT]};
                }
                zoneStringsByTable.put(key, rows);
            }
            return rows;
        }
    }
}
