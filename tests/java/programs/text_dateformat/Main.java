import java.text.DateFormat;
import java.text.DateFormatSymbols;
import java.text.FieldPosition;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

// Date formatting and parsing: every pattern letter, quoting, the locales' styles and names,
// lenient and strict parsing with positions and errors, two-digit years, field positions.
public class Main {
    static final TimeZone UTC = TimeZone.getTimeZone("UTC");
    static final TimeZone NEW_YORK = TimeZone.getTimeZone("America/New_York");
    static final Date[] DATES = {
        new Date(1615093449045L),  // 2021-03-07T05:04:09.045Z, a Sunday
        new Date(946684799999L),   // 1999-12-31T23:59:59.999Z
        new Date(1593864000000L),  // 2020-07-04T12:00:00Z, summer time in New York
        new Date(1104537600000L),  // 2005-01-01T00:00:00Z, week 53 of 2004 in ISO weeks
    };
    static final Locale[] LOCALES = {
        Locale.US, Locale.UK, Locale.GERMANY, Locale.FRANCE, new Locale("cs", "CZ"), new Locale("ru", "RU"),
        Locale.JAPAN, Locale.KOREA, Locale.CHINA, new Locale("iw", "IL"), new Locale("ar"), new Locale("es", "ES"),
        new Locale("pl", "PL"), new Locale("fi"), new Locale("sv", "SE"), new Locale("tr", "TR"), Locale.ROOT,
        new Locale("de", "LU"),
    };

    public static void main(String[] args) {
        formats();
        localeStyles();
        symbols();
        parses();
        twoDigitYears();
        errors();
        fieldPositions();
        localizedPatterns();
        messages();
    }

    static void messages() {
        TimeZone.setDefault(UTC);
        String[] patterns = {"{0,date}", "{0,date,short}", "{0,date,LONG}", "{0,time,full}", "{0,time}",
                             "{0,date,yyyy.MM.dd 'at' HH:mm}", "at {0} on {1,date,medium}", "{0,time, medium }"};
        for (Locale locale : new Locale[] {Locale.US, Locale.GERMANY}) {
            for (String p : patterns) {
                java.text.MessageFormat m = new java.text.MessageFormat(p, locale);
                System.out.println("message " + locale + " " + p + " -> " + m.format(new Object[] {DATES[0], DATES[2]})
                    + " | " + m.toPattern());
            }
        }
        try {
            java.text.MessageFormat m = new java.text.MessageFormat("on {0,date,yyyy-MM-dd}!", Locale.US);
            Object[] parsed = m.parse("on 2021-03-07!");
            System.out.println("message parse " + ((Date) parsed[0]).getTime());
        } catch (ParseException e) {
            System.out.println("message parse failed " + e.getErrorOffset());
        }
    }

    // The locale as language_COUNTRY with the language code given (Hebrew prints differently by version).
    static String tag(Locale locale) {
        return (locale.getLanguage().equals("he") ? "iw" : locale.getLanguage()) + "_" + locale.getCountry();
    }

    static SimpleDateFormat format(String pattern, Locale locale, TimeZone zone) {
        SimpleDateFormat f = new SimpleDateFormat(pattern, locale);
        f.setTimeZone(zone);
        return f;
    }

    static void formats() {
        String[] patterns = {
            "G yyyy yy y yyyyy YYYY YY", "MMMM MMM MM M LLLL LLL LL",
            "w ww W D DDD d dd F E EEEE u uu", "a H HH k kk K h hh m mm s ss S SSS SSSS",
            "z zzzz Z X XX XXX", "'o''clock' hh 'at' '' h''mm", "yyyy.MM.dd G 'at' HH:mm:ss z",
            "EEE, MMM d, ''yy", "hh 'o''clock' a, zzzz", "K:mm a, z", "yyyyy.MMMMM.dd GGG hh:mm aaa",
            "EEE, d MMM yyyy HH:mm:ss Z", "yyMMddHHmmssZ", "yyyy-MM-dd'T'HH:mm:ss.SSSZ",
            "yyyy-MM-dd'T'HH:mm:ss.SSSXXX", "YYYY-'W'ww-u", "'\u00e9t\u00e9' yyyy \u00e9",
        };
        for (TimeZone zone : new TimeZone[] {UTC, NEW_YORK, TimeZone.getTimeZone("GMT+05:30"),
                                             TimeZone.getTimeZone("Europe/Berlin")}) {
            for (String p : patterns) {
                StringBuilder line = new StringBuilder("format " + zone.getID() + " [" + p + "]");
                for (Date d : DATES) {
                    line.append(" | ").append(format(p, Locale.US, zone).format(d));
                }
                System.out.println(line);
            }
        }
        SimpleDateFormat weeks = format("YYYY-ww-u", Locale.GERMANY, UTC);
        SimpleDateFormat usWeeks = format("YYYY-ww-u", Locale.US, UTC);
        for (Date d : DATES) {
            System.out.println("weeks " + weeks.format(d) + " " + usWeeks.format(d));
        }
        System.out.println("number as date " + format("yyyy-MM-dd HH:mm", Locale.US, UTC).format(86400000L * 365));
    }

    static void localeStyles() {
        int[] styles = {DateFormat.FULL, DateFormat.LONG, DateFormat.MEDIUM, DateFormat.SHORT};
        for (Locale locale : LOCALES) {
            for (int style : styles) {
                DateFormat date = DateFormat.getDateInstance(style, locale);
                DateFormat time = DateFormat.getTimeInstance(style, locale);
                DateFormat both = DateFormat.getDateTimeInstance(style, styles[3 - style], locale);
                date.setTimeZone(UTC);
                time.setTimeZone(UTC);
                both.setTimeZone(UTC);
                System.out.println("style " + tag(locale) + " " + style + " [" + ((SimpleDateFormat) date).toPattern()
                    + "] [" + ((SimpleDateFormat) time).toPattern() + "] " + date.format(DATES[0]) + " | "
                    + time.format(DATES[0]) + " | " + both.format(DATES[2]));
            }
        }
    }

    static void symbols() {
        for (Locale locale : LOCALES) {
            DateFormatSymbols s = DateFormatSymbols.getInstance(locale);
            System.out.println("symbols " + tag(locale) + " " + Arrays.toString(s.getMonths()) + " "
                + Arrays.toString(s.getShortMonths()) + " " + Arrays.toString(s.getWeekdays()) + " "
                + Arrays.toString(s.getShortWeekdays()) + " " + Arrays.toString(s.getAmPmStrings()) + " "
                + Arrays.toString(s.getEras()) + " " + s.getLocalPatternChars());
            SimpleDateFormat standalone = format("LLLL LLL|MMMM MMM|d MMMM", locale, UTC);
            System.out.println("standalone " + tag(locale) + " " + standalone.format(DATES[0]) + " "
                + standalone.format(DATES[1]));
        }
        DateFormatSymbols custom = new DateFormatSymbols(Locale.US);
        custom.setMonths(new String[] {"Ja", "Fe", "Ma", "Ap", "My", "Jn", "Jl", "Au", "Se", "Oc", "No", "De", ""});
        custom.setAmPmStrings(new String[] {"morning", "evening"});
        SimpleDateFormat f = new SimpleDateFormat("MMMM d a", custom);
        f.setTimeZone(UTC);
        System.out.println("custom symbols " + f.format(DATES[1]) + " " + f.getDateFormatSymbols().equals(custom)
            + " " + custom.equals(new DateFormatSymbols(Locale.US)) + " "
            + new DateFormatSymbols(Locale.GERMANY).equals(DateFormatSymbols.getInstance(Locale.GERMANY)));
        try {
            System.out.println("custom parse " + f.parse("Oc 5 evening").getTime());
        } catch (ParseException e) {
            System.out.println("custom parse failed " + e.getErrorOffset());
        }
    }

    static void parses() {
        String[][] cases = {
            {"yyyy-MM-dd", "2021-03-07"},
            {"yyyy-MM-dd", "2021-3-7 trailing"},
            {"yyyy-MM-dd", "  2021-03-07"},
            {"yyyy-MM-dd", "2021-02-30"},
            {"yyyy-MM-dd", "2021-13-01"},
            {"yyyy-MM-dd", "2021/03/07"},
            {"yyyy-MM-dd", "2021-03-"},
            {"yyyyMMdd", "20210307"},
            {"yyyyMMddHHmmss", "20210307050409"},
            {"yyyyMMdd", "2021037"},
            {"dd MMM yyyy", "07 mar 2021"},
            {"dd MMM yyyy", "07 March 2021"},
            {"dd MMMM yyyy", "07 Mar 2021"},
            {"EEE, d MMM yyyy HH:mm:ss Z", "Sun, 7 Mar 2021 05:04:09 -0500"},
            {"EEE, d MMM yyyy HH:mm:ss Z", "Sun, 7 Mar 2021 05:04:09 +05:30"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 GMT+05:30"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 GMT"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 EST"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 4 Jul 2021 05:04:09 PDT"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 4 Jul 2021 05:04:09 Pacific Standard Time"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 -0800"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 XYZ"},
            {"yyyy-MM-dd'T'HH:mm:ssX", "2021-03-07T05:04:09Z"},
            {"yyyy-MM-dd'T'HH:mm:ssX", "2021-03-07T05:04:09+01"},
            {"yyyy-MM-dd'T'HH:mm:ssXX", "2021-03-07T05:04:09-0130"},
            {"yyyy-MM-dd'T'HH:mm:ssXXX", "2021-03-07T05:04:09-01:30"},
            {"yyyy-MM-dd'T'HH:mm:ssXXX", "2021-03-07T05:04:09-0130"},
            {"yyyy-MM-dd'T'HH:mm:ss.SSS", "2021-03-07T05:04:09.5"},
            {"h:mm a", "12:30 AM"},
            {"h:mm a", "12:30 pm"},
            {"h:mm a", "11:30 PM"},
            {"K:mm a", "0:15 PM"},
            {"k:mm", "24:15"},
            {"H:mm", "24:15"},
            {"G yyyy", "AD 2021"},
            {"G yyyy", "BC"},
            {"yyyy D", "2021 100"},
            {"yyyy w E", "2021 10 Wed"},
            {"YYYY ww u", "2021 10 3"},
            {"yyyy MM F E", "2021 03 2 Tuesday"},
            {"yyyy MM W E", "2021 03 2 Tue"},
            {"'at' HH:mm", "at 10:20"},
            {"'at' HH:mm", "At 10:20"},
            {"yyyy-MM-dd", ""},
            {"MM/dd/yyyy", "-1/10/2021"},
            {"dd.MM.yyyy", "31.04.2021"},
            {"dd.MM.yyyy", "1.4.1921"},
            {"dd.MM.yy", "1.4.1921"},
            {"EEE, d MMM yyyy HH:mm:ss Z", "Sun, 7 Mar 2021 05:04:09 +5"},
            {"EEE, d MMM yyyy HH:mm:ss Z", "Sun, 7 Mar 2021 05:04:09 -12"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 GMT+5"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 GMT+0530"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 GMT-05:3"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 gmt-25:00"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 UTC"},
            {"EEE, d MMM yyyy HH:mm:ss z", "Sun, 7 Mar 2021 05:04:09 cet"},
            {"yyyy-MM-dd'T'HH:mm:ssX", "2021-03-07T05:04:09-0130"},
            {"yyyy-MM-dd'T'HH:mm:ssXX", "2021-03-07T05:04:09-01"},
            {"yyyy-MM-dd'T'HH:mm:ssX", "2021-03-07T05:04:09+1"},
            {"yyyy", "abc"},
            {"d MMMM yyyy", "7 \u0431\u0440\u0435\u0437\u043d\u0430 2021"},
        };
        for (boolean lenient : new boolean[] {true, false}) {
            for (String[] c : cases) {
                SimpleDateFormat f = format(c[0], Locale.US, UTC);
                f.setLenient(lenient);
                ParsePosition pos = new ParsePosition(0);
                Date d = f.parse(c[1], pos);
                System.out.println("parse " + (lenient ? "lenient" : "strict") + " [" + c[0] + "] \"" + c[1] + "\" -> "
                    + (d == null ? "null" : Long.toString(d.getTime())) + " index " + pos.getIndex() + " error "
                    + pos.getErrorIndex() + " zone " + f.getTimeZone().getID());
            }
        }
        SimpleDateFormat ru = format("d MMMM yyyy|LLLL", new Locale("ru", "RU"), UTC);
        ParsePosition pos = new ParsePosition(0);
        Date d = ru.parse("7 \u043c\u0430\u0440\u0442\u0430 2021|\u041c\u0430\u0440\u0442", pos);
        System.out.println("parse ru " + (d == null ? "null" : Long.toString(d.getTime())) + " " + pos.getIndex());
        SimpleDateFormat de = format("EEEE, d. MMMM yyyy", Locale.GERMANY, UTC);
        for (String s : new String[] {"Sonntag, 7. M\u00e4rz 2021", "So, 7. M\u00e4r 2021", "Sunday, 7. March 2021"}) {
            pos = new ParsePosition(0);
            d = de.parse(s, pos);
            System.out.println("parse de \"" + s + "\" " + (d == null ? "null" : Long.toString(d.getTime())) + " "
                + pos.getIndex() + " " + pos.getErrorIndex());
        }
        pos = new ParsePosition(5);
        d = format("HH:mm", Locale.US, UTC).parse("time=10:20;", pos);
        System.out.println("parse at offset " + d.getTime() + " " + pos.getIndex());
        try {
            format("yyyy-MM-dd", Locale.US, UTC).parse("2021.03.07");
        } catch (ParseException e) {
            System.out.println("parse exception " + e.getMessage() + " at " + e.getErrorOffset());
        }
        try {
            Object o = format("yyyy-MM-dd", Locale.US, UTC).parseObject("2021-03-07");
            System.out.println("parseObject " + ((Date) o).getTime());
        } catch (ParseException e) {
            System.out.println("parseObject failed " + e);
        }
    }

    static void twoDigitYears() {
        SimpleDateFormat f = format("MM/dd/yy", Locale.US, UTC);
        f.set2DigitYearStart(new Date(946684800000L)); // 2000-01-01
        SimpleDateFormat out = format("yyyy-MM-dd", Locale.US, UTC);
        for (String s : new String[] {"01/01/00", "12/31/99", "06/15/00", "06/15/50", "06/15/1", "06/15/123",
                                      "06/15/-5", "06/15/0005"}) {
            try {
                System.out.println("two-digit " + s + " -> " + out.format(f.parse(s)));
            } catch (ParseException e) {
                System.out.println("two-digit " + s + " failed at " + e.getErrorOffset());
            }
        }
        f.set2DigitYearStart(new Date(961027200000L)); // 2000-06-15
        for (String s : new String[] {"06/14/00", "06/15/00", "06/16/00", "01/01/99"}) {
            try {
                System.out.println("two-digit mid-year " + s + " -> " + out.format(f.parse(s)));
            } catch (ParseException e) {
                System.out.println("two-digit mid-year " + s + " failed at " + e.getErrorOffset());
            }
        }
        System.out.println("two-digit start " + f.get2DigitYearStart().getTime());
        SimpleDateFormat y = format("y", Locale.US, UTC);
        y.set2DigitYearStart(new Date(946684800000L));
        try {
            System.out.println("single y " + out.format(y.parse("21")) + " " + out.format(y.parse("2021")));
        } catch (ParseException e) {
            System.out.println("single y failed " + e.getErrorOffset());
        }
    }

    static void errors() {
        String[] patterns = {"yyyy-MM-dd q", "'unterminated", "XXXX", "yyyy-MM-dd'T'HH", "bbb", "yyyy \u00e4 MM"};
        for (String p : patterns) {
            try {
                System.out.println("pattern [" + p + "] ok " + new SimpleDateFormat(p, Locale.US).toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println("pattern [" + p + "] " + e.getMessage());
            }
        }
        int[][] styles = {{7, -1}, {-1, 7}, {-2, 1}, {1, 4}};
        for (int[] s : styles) {
            try {
                if (s[0] == -1) {
                    DateFormat.getTimeInstance(s[1], Locale.US);
                } else if (s[1] == -1) {
                    DateFormat.getDateInstance(s[0], Locale.US);
                } else {
                    DateFormat.getDateTimeInstance(s[0], s[1], Locale.US);
                }
                System.out.println("style " + s[0] + "," + s[1] + " ok");
            } catch (IllegalArgumentException e) {
                System.out.println("style " + s[0] + "," + s[1] + " " + e.getMessage());
            }
        }
        try {
            new SimpleDateFormat("yyyy", Locale.US).format("2021");
        } catch (IllegalArgumentException e) {
            System.out.println("format a string: " + e.getMessage());
        }
        try {
            new SimpleDateFormat(null, Locale.US);
        } catch (NullPointerException e) {
            System.out.println("null pattern: NullPointerException");
        }
        SimpleDateFormat a = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        SimpleDateFormat b = (SimpleDateFormat) a.clone();
        System.out.println("equals " + a.equals(b) + " " + (a.hashCode() == b.hashCode()) + " "
            + a.equals(new SimpleDateFormat("yyyy-MM-d", Locale.US)));
        b.applyPattern("HH:mm");
        System.out.println("clone independent " + a.toPattern() + " " + b.toPattern());
    }

    static void fieldPositions() {
        SimpleDateFormat f = format("EEEE, d MMMM yyyy 'at' hh:mm:ss.SSS a z (yy)", Locale.US, UTC);
        int[] fields = {DateFormat.ERA_FIELD, DateFormat.YEAR_FIELD, DateFormat.MONTH_FIELD, DateFormat.DATE_FIELD,
                        DateFormat.HOUR1_FIELD, DateFormat.MINUTE_FIELD, DateFormat.SECOND_FIELD,
                        DateFormat.MILLISECOND_FIELD, DateFormat.DAY_OF_WEEK_FIELD, DateFormat.AM_PM_FIELD,
                        DateFormat.TIMEZONE_FIELD};
        for (int field : fields) {
            FieldPosition pos = new FieldPosition(field);
            StringBuffer sb = f.format(DATES[0], new StringBuffer(">>"), pos);
            System.out.println("field " + field + " " + pos.getBeginIndex() + "-" + pos.getEndIndex() + " " + sb);
        }
        DateFormat.Field[] attrs = {DateFormat.Field.YEAR, DateFormat.Field.MONTH, DateFormat.Field.TIME_ZONE,
                                    DateFormat.Field.HOUR0};
        for (DateFormat.Field attr : attrs) {
            FieldPosition pos = new FieldPosition(attr);
            f.format(DATES[0], new StringBuffer(), pos);
            System.out.println("attribute " + attr + " " + pos.getBeginIndex() + "-" + pos.getEndIndex()
                + " calendar field " + attr.getCalendarField());
        }
        System.out.println("of calendar field " + DateFormat.Field.ofCalendarField(java.util.Calendar.DST_OFFSET)
            + " " + DateFormat.Field.ofCalendarField(java.util.Calendar.HOUR_OF_DAY));
    }

    static void localizedPatterns() {
        for (Locale locale : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, new Locale("cs"), new Locale("ru")}) {
            SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss 'day' d", locale);
            String localized = f.toLocalizedPattern();
            SimpleDateFormat g = new SimpleDateFormat("", locale);
            g.applyLocalizedPattern(localized);
            System.out.println("localized " + locale + " " + localized + " -> " + g.toPattern());
        }
        try {
            new SimpleDateFormat("", Locale.US).applyLocalizedPattern("XX");
        } catch (IllegalArgumentException e) {
            System.out.println("localized error " + e.getMessage());
        }
    }
}
