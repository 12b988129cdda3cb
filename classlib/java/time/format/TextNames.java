package java.time.format;

import java.text.DateFormatSymbols;
import java.time.temporal.ChronoField;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalField;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Calendar;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * The texts of the fields that have them, per language and text style. A kind of text a language
 * has no row or no texts for here is its locale's DateFormatSymbols' (month, weekday, AM/PM and
 * short era names) or else the English one; the stand-alone month names of a language whose month
 * names come from DateFormatSymbols are the calendar's.
 */
final class TextNames {
    private TextNames() {
    }

    // The kinds of text of a language's row, in order.
    private static final int MONTH_FULL = 1;
    private static final int MONTH_SHORT = 2;
    private static final int MONTH_NARROW = 3;
    private static final int DAY_FULL = 4;
    private static final int DAY_SHORT = 5;
    private static final int DAY_NARROW = 6;
    private static final int ERA_FULL = 7;
    private static final int ERA_SHORT = 8;
    private static final int AMPM = 9;
    private static final int QUARTER_FULL = 10;
    private static final int QUARTER_SHORT = 11;
    // Stand-alone forms where they differ from the forms inside a date: month full, short, narrow,
    // then day full, short, narrow.
    private static final int STANDALONE = 12;
    private static final int KINDS = STANDALONE + 6;

    // Language | kind 1 | kind 2 | ... (texts separated by commas; an empty kind is as the class
    // comment says). The rows after the first ones hold only the narrow and stand-alone texts of
    // languages whose other names are their DateFormatSymbols'.
    private static final String[] TABLE = {
        "en|January,February,March,April,May,June,July,August,September,October,November,December"
            + "|Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec|J,F,M,A,M,J,J,A,S,O,N,D"
            + "|Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday|Mon,Tue,Wed,Thu,Fri,Sat,Sun|M,T,W,T,F,S,S"
            + "|Before Christ,Anno Domini|BC,AD|AM,PM|1st quarter,2nd quarter,3rd quarter,4th quarter|Q1,Q2,Q3,Q4",
        "fr|janvier,f\u00e9vrier,mars,avril,mai,juin,juillet,ao\u00fbt,septembre,octobre,novembre,d\u00e9cembre"
            + "|janv.,f\u00e9vr.,mars,avr.,mai,juin,juil.,ao\u00fbt,sept.,oct.,nov.,d\u00e9c.|"
            + "|lundi,mardi,mercredi,jeudi,vendredi,samedi,dimanche|lun.,mar.,mer.,jeu.,ven.,sam.,dim.|L,M,M,J,V,S,D"
            + "|avant J\u00e9sus-Christ,apr\u00e8s J\u00e9sus-Christ|BC,ap. J.-C.|"
            + "|1er trimestre,2e trimestre,3e trimestre,4e trimestre|T1,T2,T3,T4",
        "de|Januar,Februar,M\u00e4rz,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember"
            + "|Jan,Feb,M\u00e4r,Apr,Mai,Jun,Jul,Aug,Sep,Okt,Nov,Dez|"
            + "|Montag,Dienstag,Mittwoch,Donnerstag,Freitag,Samstag,Sonntag|Mo,Di,Mi,Do,Fr,Sa,So|M,D,M,D,F,S,S"
            + "|v. Chr.,n. Chr.|v. Chr.,n. Chr.||1. Quartal,2. Quartal,3. Quartal,4. Quartal|",
        "it|gennaio,febbraio,marzo,aprile,maggio,giugno,luglio,agosto,settembre,ottobre,novembre,dicembre"
            + "|gen,feb,mar,apr,mag,giu,lug,ago,set,ott,nov,dic|G,F,M,A,M,G,L,A,S,O,N,D"
            + "|luned\u00ec,marted\u00ec,mercoled\u00ec,gioved\u00ec,venerd\u00ec,sabato,domenica"
            + "|lun,mar,mer,gio,ven,sab,dom|L,M,M,G,V,S,D|a.C.,d.C.|BC,dopo Cristo|"
            + "|1\u00ba trimestre,2\u00ba trimestre,3\u00ba trimestre,4\u00ba trimestre|T1,T2,T3,T4"
            + "|Gennaio,Febbraio,Marzo,Aprile,Maggio,Giugno,Luglio,Agosto,Settembre,Ottobre,Novembre,Dicembre||"
            + "|Luned\u00ec,Marted\u00ec,Mercoled\u00ec,Gioved\u00ec,Venerd\u00ec,Sabato,Domenica||",
        "es|enero,febrero,marzo,abril,mayo,junio,julio,agosto,septiembre,octubre,noviembre,diciembre"
            + "|ene,feb,mar,abr,may,jun,jul,ago,sep,oct,nov,dic|E,F,M,A,M,J,J,A,S,O,N,D"
            + "|lunes,martes,mi\u00e9rcoles,jueves,viernes,s\u00e1bado,domingo"
            + "|lun,mar,mi\u00e9,jue,vie,s\u00e1b,dom|L,M,X,J,V,S,D"
            + "|antes de Cristo,despu\u00e9s de Cristo|antes de Cristo,anno D\u00f3mini|"
            + "|1.er trimestre,2.\u00ba trimestre,3.er trimestre,4.\u00ba trimestre|T1,T2,T3,T4",
        "ja|1\u6708,2\u6708,3\u6708,4\u6708,5\u6708,6\u6708,7\u6708,8\u6708,9\u6708,10\u6708,11\u6708,12\u6708"
            + "|1,2,3,4,5,6,7,8,9,10,11,12|1,2,3,4,5,6,7,8,9,10,11,12"
            + "|\u6708\u66dc\u65e5,\u706b\u66dc\u65e5,\u6c34\u66dc\u65e5,\u6728\u66dc\u65e5,\u91d1\u66dc\u65e5,"
            + "\u571f\u66dc\u65e5,\u65e5\u66dc\u65e5"
            + "|\u6708,\u706b,\u6c34,\u6728,\u91d1,\u571f,\u65e5|\u6708,\u706b,\u6c34,\u6728,\u91d1,\u571f,\u65e5"
            + "|\u7d00\u5143\u524d,\u897f\u66a6|\u7d00\u5143\u524d,\u897f\u66a6|\u5348\u524d,\u5348\u5f8c"
            + "|\u7b2c1\u56db\u534a\u671f,\u7b2c2\u56db\u534a\u671f,\u7b2c3\u56db\u534a\u671f,\u7b2c4\u56db\u534a\u671f|",
        "zh|\u4e00\u6708,\u4e8c\u6708,\u4e09\u6708,\u56db\u6708,\u4e94\u6708,\u516d\u6708,\u4e03\u6708,\u516b\u6708,"
            + "\u4e5d\u6708,\u5341\u6708,\u5341\u4e00\u6708,\u5341\u4e8c\u6708"
            + "|\u4e00\u6708,\u4e8c\u6708,\u4e09\u6708,\u56db\u6708,\u4e94\u6708,\u516d\u6708,\u4e03\u6708,\u516b\u6708,"
            + "\u4e5d\u6708,\u5341\u6708,\u5341\u4e00\u6708,\u5341\u4e8c\u6708"
            + "|1,2,3,4,5,6,7,8,9,10,11,12"
            + "|\u661f\u671f\u4e00,\u661f\u671f\u4e8c,\u661f\u671f\u4e09,\u661f\u671f\u56db,\u661f\u671f\u4e94,"
            + "\u661f\u671f\u516d,\u661f\u671f\u65e5"
            + "|\u661f\u671f\u4e00,\u661f\u671f\u4e8c,\u661f\u671f\u4e09,\u661f\u671f\u56db,\u661f\u671f\u4e94,"
            + "\u661f\u671f\u516d,\u661f\u671f\u65e5"
            + "|\u4e00,\u4e8c,\u4e09,\u56db,\u4e94,\u516d,\u65e5"
            + "|\u516c\u5143\u524d,\u516c\u5143|\u516c\u5143\u524d,\u516c\u5143|\u4e0a\u5348,\u4e0b\u5348"
            + "|\u7b2c\u4e00\u5b63\u5ea6,\u7b2c\u4e8c\u5b63\u5ea6,\u7b2c\u4e09\u5b63\u5ea6,\u7b2c\u56db\u5b63\u5ea6"
            + "|1\u5b63\u5ea6,2\u5b63\u5ea6,3\u5b63\u5ea6,4\u5b63\u5ea6"
            + "|||1\u6708,2\u6708,3\u6708,4\u6708,5\u6708,6\u6708,7\u6708,8\u6708,9\u6708,10\u6708,11\u6708,12\u6708"
            + "||\u5468\u4e00,\u5468\u4e8c,\u5468\u4e09,\u5468\u56db,\u5468\u4e94,\u5468\u516d,\u5468\u65e5|",
        "ko|1\uc6d4,2\uc6d4,3\uc6d4,4\uc6d4,5\uc6d4,6\uc6d4,7\uc6d4,8\uc6d4,9\uc6d4,10\uc6d4,11\uc6d4,12\uc6d4"
            + "|1\uc6d4,2\uc6d4,3\uc6d4,4\uc6d4,5\uc6d4,6\uc6d4,7\uc6d4,8\uc6d4,9\uc6d4,10\uc6d4,11\uc6d4,12\uc6d4"
            + "|1\uc6d4,2\uc6d4,3\uc6d4,4\uc6d4,5\uc6d4,6\uc6d4,7\uc6d4,8\uc6d4,9\uc6d4,10\uc6d4,11\uc6d4,12\uc6d4"
            + "|\uc6d4\uc694\uc77c,\ud654\uc694\uc77c,\uc218\uc694\uc77c,\ubaa9\uc694\uc77c,\uae08\uc694\uc77c,"
            + "\ud1a0\uc694\uc77c,\uc77c\uc694\uc77c"
            + "|\uc6d4,\ud654,\uc218,\ubaa9,\uae08,\ud1a0,\uc77c|\uc6d4,\ud654,\uc218,\ubaa9,\uae08,\ud1a0,\uc77c"
            + "|\uae30\uc6d0\uc804,\uc11c\uae30|\uae30\uc6d0\uc804,\uc11c\uae30|\uc624\uc804,\uc624\ud6c4"
            + "|\uc81c 1/4\ubd84\uae30,\uc81c 2/4\ubd84\uae30,\uc81c 3/4\ubd84\uae30,\uc81c 4/4\ubd84\uae30"
            + "|1\ubd84\uae30,2\ubd84\uae30,3\ubd84\uae30,4\ubd84\uae30",
        "cs|||l,\u00fa,b,d,k,\u010d,\u010d,s,z,\u0159,l,p|||P,\u00da,S,\u010c,P,S,N|||||||||pond\u011bl\u00ed,\u00fater\u00fd,st\u0159eda,\u010dtvrtek,p\u00e1tek,sobota,ned\u011ble|po,\u00fat,st,\u010dt,p\u00e1,so,ne",
        "da|||J,F,M,A,M,J,J,A,S,O,N,D|||M,T,O,T,F,L,S",
        "el|||\u0399,\u03a6,\u039c,\u0391,\u039c,\u0399,\u0399,\u0391,\u03a3,\u039f,\u039d,\u0394|||\u0394,\u03a4,\u03a4,\u03a0,\u03a0,\u03a3,\u039a||||||||||\u0394\u03b5\u03c5,\u03a4\u03c1\u03af,\u03a4\u03b5\u03c4,\u03a0\u03ad\u03bc,\u03a0\u03b1\u03c1,\u03a3\u03ac\u03b2,\u039a\u03c5\u03c1",
        "fi|||T,H,M,H,T,K,H,E,S,L,M,J|||M,T,K,T,P,L,S",
        "hu|||J,F,M,\u00c1,M,J,J,A,Sz,O,N,D|||H,K,Sz,Cs,P,Sz,V",
        "nl|||J,F,M,A,M,J,J,A,S,O,N,D|||M,D,W,D,V,Z,Z",
        "no|||J,F,M,A,M,J,J,A,S,O,N,D|||M,T,O,T,F,L,S||||||||||ma.,ti.,on.,to.,fr.,l\u00f8.,s\u00f8.",
        "pl|||s,l,m,k,m,c,l,s,w,p,l,g|||P,W,\u015a,C,P,S,N||||||||||pon.,wt.,\u015br.,czw.,pt.,sob.,niedz.",
        "pt|||J,F,M,A,M,J,J,A,S,O,N,D|||S,T,Q,Q,S,S,D",
        "ru|||\u042f,\u0424,\u041c,\u0410,\u041c,\u0418,\u0418,\u0410,\u0421,\u041e,\u041d,\u0414|||\u041f\u043d,\u0412\u0442,\u0421,\u0427,\u041f,\u0421,\u0412|||||||||\u041f\u043e\u043d\u0435\u0434\u0435\u043b\u044c\u043d\u0438\u043a,\u0412\u0442\u043e\u0440\u043d\u0438\u043a,\u0421\u0440\u0435\u0434\u0430,\u0427\u0435\u0442\u0432\u0435\u0440\u0433,\u041f\u044f\u0442\u043d\u0438\u0446\u0430,\u0421\u0443\u0431\u0431\u043e\u0442\u0430,\u0412\u043e\u0441\u043a\u0440\u0435\u0441\u0435\u043d\u044c\u0435||\u041f,\u0412,\u0421,\u0427,\u041f,\u0421,\u0412",
        "sv|||J,F,M,A,M,J,J,A,S,O,N,D|||M,T,O,T,F,L,S||||||||||m\u00e5n,tis,ons,tor,fre,l\u00f6r,s\u00f6n",
        "tr|||O,\u015e,M,N,M,H,T,A,E,E,K,A|||P,S,\u00c7,P,C,C,P",
    };

    private static final String[][][] PARSED = new String[TABLE.length][][];

    // The texts of one kind for the language: its row's, else the locale's DateFormatSymbols' (for
    // the month, weekday, AM/PM and short era names), else the English ones; null where none has them.
    private static String[] texts(Locale locale, int kind) {
        String language = locale == null ? "en" : locale.getLanguage();
        String[] own = kindOf(indexOf(language), kind);
        if (own == null && locale != null) {
            own = symbolTexts(locale, kind);
        }
        return own != null ? own : kindOf(0, kind);
    }

    // The texts of one kind from the locale's DateFormatSymbols, days from Monday; null for a kind
    // they do not hold.
    private static String[] symbolTexts(Locale locale, int kind) {
        DateFormatSymbols symbols = DateFormatSymbols.getInstance(locale);
        switch (kind) {
            case MONTH_FULL: return Arrays.copyOf(symbols.getMonths(), 12);
            case MONTH_SHORT: return Arrays.copyOf(symbols.getShortMonths(), 12);
            case DAY_FULL: return fromMonday(symbols.getWeekdays());
            case DAY_SHORT: return fromMonday(symbols.getShortWeekdays());
            case AMPM: return symbols.getAmPmStrings();
            case ERA_SHORT: return symbols.getEras();
            default: return null;
        }
    }

    // The stand-alone month names of a language without a row here, as the calendar has them.
    private static String[] standaloneMonths(Locale locale, boolean abbreviated) {
        Map<String, Integer> byName = Calendar.getInstance(locale)
            .getDisplayNames(Calendar.MONTH, abbreviated ? Calendar.SHORT_STANDALONE : Calendar.LONG_STANDALONE, locale);
        String[] names = new String[12];
        for (Map.Entry<String, Integer> e : byName.entrySet()) {
            if (e.getValue() < 12) {
                names[e.getValue()] = e.getKey();
            }
        }
        return names;
    }

    // Calendar's weekday texts (index 1 Sunday to 7 Saturday) reordered from Monday to Sunday.
    private static String[] fromMonday(String[] days) {
        return new String[] {days[2], days[3], days[4], days[5], days[6], days[7], days[1]};
    }

    private static int indexOf(String language) {
        for (int i = 0; i < TABLE.length; i++) {
            if (TABLE[i].startsWith(language) && TABLE[i].charAt(language.length()) == '|') {
                return i;
            }
        }
        return -1;
    }

    private static String[] kindOf(int index, int kind) {
        if (index < 0) {
            return null;
        }
        String[][] kinds;
        synchronized (PARSED) {
            kinds = PARSED[index];
            if (kinds == null) {
                String[] parts = TABLE[index].split("\\|", -1);
                kinds = new String[KINDS][];
                for (int k = 1; k < parts.length && k < KINDS; k++) {
                    kinds[k] = parts[k].isEmpty() ? null : parts[k].split(",", -1);
                }
                PARSED[index] = kinds;
            }
        }
        return kinds[kind];
    }

    // 0 full, 1 short, 2 narrow
    private static int form(TextStyle style) {
        return style.asNormal().ordinal() / 2;
    }

    // A stand-alone form of the language, else the form used inside a date.
    private static String[] monthOrDay(Locale locale, int first, TextStyle style) {
        int form = form(style);
        if (style.isStandalone()) {
            int sa = STANDALONE + (first == MONTH_FULL ? 0 : 3) + form;
            int index = indexOf(locale == null ? "en" : locale.getLanguage());
            String[] own = kindOf(index, sa);
            if (own != null) {
                return own;
            }
            if (locale != null && first == MONTH_FULL && form < 2 && namesFromSymbols(index)) {
                return standaloneMonths(locale, form == 1);
            }
        }
        return texts(locale, first + form);
    }

    static String text(TemporalField field, long value, TextStyle style, Locale locale) {
        int form = form(style);
        if (field == ChronoField.MONTH_OF_YEAR && value >= 1 && value <= 12) {
            return monthOrDay(locale, MONTH_FULL, style)[(int) value - 1];
        }
        if (field == ChronoField.DAY_OF_WEEK && value >= 1 && value <= 7) {
            return monthOrDay(locale, DAY_FULL, style)[(int) value - 1];
        }
        if (field == ChronoField.AMPM_OF_DAY && (value == 0 || value == 1)) {
            if (form == 2 && isEnglish(locale)) {
                return value == 0 ? "a" : "p";
            }
            return texts(locale, AMPM)[(int) value];
        }
        if (field == ChronoField.ERA && (value == 0 || value == 1)) {
            if (form == 2) {
                return value == 0 ? "B" : "A";
            }
            return texts(locale, form == 0 ? ERA_FULL : ERA_SHORT)[(int) value];
        }
        if (field == IsoFields.QUARTER_OF_YEAR && value >= 1 && value <= 4) {
            // Quarters have texts only inside a date, and no narrow ones: those print as numbers.
            if (form == 2 || style.isStandalone()) {
                return null;
            }
            return texts(locale, form == 0 ? QUARTER_FULL : QUARTER_SHORT)[(int) value - 1];
        }
        return null;
    }

    // The names of the other calendar systems: calendar type | English | then one per language of
    // LANGUAGES. A calendar system missing here (ISO's) is named by its id in every locale.
    private static final String LANGUAGES = "fr,de,it,es,ja,zh,ko";
    private static final String[] CHRONO_NAMES = {
        "roc|Minguo Calendar|calendrier r\u00e9publicain chinois|Kalender der Republik China|Calendario Minguo"
            + "|calendario de la Rep\u00fablica de China|\u4e2d\u83ef\u6c11\u56fd\u66a6|\u6c11\u56fd\u65e5\u5386"
            + "|\ub300\ub9cc\ub825",
        "buddhist|Buddhist Calendar|calendrier bouddhiste|Buddhistischer Kalender|Calendario buddista"
            + "|calendario budista|\u30bf\u30a4\u4ecf\u6559\u66a6|\u4f5b\u6559\u65e5\u5386|\ubd88\uad50\ub825",
        "japanese|Japanese Calendar|calendrier japonais|Japanischer Kalender|Calendario giapponese"
            + "|calendario japon\u00e9s|\u548c\u66a6|\u65e5\u672c\u65e5\u5386|\uc77c\ubcf8\ub825",
    };

    // The name of a calendar system in the locale's language (English for a language without names,
    // the id for the root locale).
    static String chronologyName(String calendarType, String id, Locale locale) {
        for (String row : CHRONO_NAMES) {
            String[] parts = row.split("\\|");
            if (parts[0].equals(calendarType)) {
                String language = locale == null ? "en" : locale.getLanguage();
                if (language.isEmpty()) {
                    return id;
                }
                int index = Arrays.asList(LANGUAGES.split(",")).indexOf(language);
                return parts[index < 0 ? 1 : 2 + index];
            }
        }
        return id;
    }

    // The eras of the other calendar systems: calendar type | first era value | full names | short
    // names | narrow names. Every language takes these English ones.
    private static final String[] CHRONO_ERAS = {
        "roc|0|Before R.O.C.,Minguo|Before R.O.C.,Minguo|Before R.O.C.,Minguo",
        "buddhist|0|BC,BE|BC,BE|BC,B.E.",
        "japanese|-1|Meiji,Taisho,Showa,Heisei|Meiji,Taisho,Showa,Heisei|M,T,S,H",
    };

    // The name of an era of the calendar system, or null where there is none.
    static String eraText(String calendarType, long value, TextStyle style) {
        for (String row : CHRONO_ERAS) {
            String[] parts = row.split("\\|");
            if (parts[0].equals(calendarType)) {
                String[] names = parts[2 + form(style)].split(",");
                long index = value - Integer.parseInt(parts[1]);
                return index >= 0 && index < names.length ? names[(int) index] : null;
            }
        }
        return null;
    }

    // The era values of the calendar system that have names, or null for one without them.
    static List<Long> eraValues(String calendarType) {
        for (String row : CHRONO_ERAS) {
            String[] parts = row.split("\\|");
            if (parts[0].equals(calendarType)) {
                List<Long> values = new ArrayList<Long>();
                long first = Integer.parseInt(parts[1]);
                int count = parts[2].split(",").length;
                for (long v = first; v < first + count; v++) {
                    values.add(v);
                }
                return values;
            }
        }
        return null;
    }

    private static boolean isEnglish(Locale locale) {
        return locale == null || locale.getLanguage().equals("en") || namesFromSymbols(indexOf(locale.getLanguage()));
    }

    // Whether the language of the row (-1: none) takes its month and weekday names from DateFormatSymbols.
    private static boolean namesFromSymbols(int index) {
        return index < 0 || kindOf(index, MONTH_FULL) == null;
    }

    // The values that have texts, or null for a field without them.
    static List<Long> values(TemporalField field) {
        long max;
        long min = 1;
        if (field == ChronoField.MONTH_OF_YEAR) {
            max = 12;
        } else if (field == ChronoField.DAY_OF_WEEK) {
            max = 7;
        } else if (field == ChronoField.AMPM_OF_DAY || field == ChronoField.ERA) {
            min = 0;
            max = 1;
        } else if (field == IsoFields.QUARTER_OF_YEAR) {
            max = 4;
        } else {
            return null;
        }
        List<Long> values = new ArrayList<Long>();
        for (long v = min; v <= max; v++) {
            values.add(v);
        }
        return values;
    }
}
