import java.text.*;
import java.util.*;

// An import job that reads dates from partner files with SimpleDateFormat: every pattern letter in
// several locales and zones, strict and lenient parsing with the positions of errors, localized
// patterns, default styles per locale, and calendar month arithmetic.
public class Main {
    static void p(Object o) { System.out.println(o); }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        Date d = new Date(1456789012345L);
        String[] pats = {"G yy yyyy yyyyy Y YY YYYY", "M MM MMM MMMM MMMMM L LL LLL LLLL", "w ww W F D DDD d dd", "E EE EEE EEEE EEEEE u uu",
                         "a H HH k kk K KK h hh", "m mm s ss S SS SSS SSSS", "z zz zzz zzzz Z ZZ ZZZ X XX XXX", "'o''clock' ''", "yyyyMMddHHmmss"};
        Locale[] ls = {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN};
        TimeZone[] tzs = {TimeZone.getTimeZone("America/New_York"), TimeZone.getTimeZone("Asia/Kolkata"), TimeZone.getTimeZone("Australia/Sydney")};
        for (String pat : pats) for (Locale l : ls) {
            SimpleDateFormat f = new SimpleDateFormat(pat, l);
            StringBuilder sb = new StringBuilder(pat + " " + l + ":");
            for (TimeZone tz : tzs) { f.setTimeZone(tz); sb.append(" | ").append(f.format(d)); }
            p(sb);
        }
        for (String bad : new String[] {"q", "yyyy-MM-dd'T", "b", "yyyy-MM-dd HH:mm:ss.SSSXXXX"}) {
            try { p(new SimpleDateFormat(bad).toPattern()); } catch (IllegalArgumentException e) { p("bad " + bad + ": " + e.getMessage()); }
        }
        String[][] parses = {{"yyyy-MM-dd", "2015-02-29"}, {"yyyy-MM-dd", "2015-13-45"}, {"yyyy-MM-dd", "2015-2-3"}, {"yyyy-MM-dd", "15-02-03"},
                             {"yy-MM-dd", "15-02-03"}, {"yy-MM-dd", "1915-02-03"}, {"yy-MM-dd", "99-02-03"}, {"MM/dd/yyyy", "02/30/2016x"},
                             {"dd MMM yyyy", "03 fEb 2016"}, {"dd MMMM yyyy", "03 Feb 2016"}, {"dd MMM yyyy", "03 February 2016"}, {"EEE, d MMM yyyy HH:mm:ss Z", "Wed, 4 Jul 2001 12:08:56 -0700"},
                             {"yyyy-MM-dd'T'HH:mm:ss.SSSXXX", "2001-07-04T12:08:56.235-07:00"}, {"yyyy-MM-dd'T'HH:mm:ss.SSSXXX", "2001-07-04T12:08:56.235Z"},
                             {"yyyy-MM-dd HH:mm z", "2001-07-04 12:08 PDT"}, {"yyyy-MM-dd HH:mm z", "2001-07-04 12:08 GMT+05:30"}, {"yyyy-MM-dd HH:mm zzzz", "2001-07-04 12:08 Pacific Standard Time"},
                             {"h:mm a", "12:30 AM"}, {"h:mm a", "13:30 PM"}, {"K:mm a", "0:30 PM"}, {"HH:mm", "24:00"}, {"yyyyMMdd", "20160230"}, {"yyyyMMddHHmm", "201602301230"},
                             {"yyyy-MM-dd", " 2016-01-01"}, {"yyyy-MM-dd", "2016-01-01 trailing"}, {"yyyy-MM-dd", "-2016-01-01"}, {"D yyyy", "366 2015"}, {"u yyyy w", "1 2016 10"},
                             {"yyyy-MM-dd G", "2016-01-01 BC"}, {"yyyy.MM.dd", "2016.1.1"}, {"yyyy-MM-dd", "2016-01-0x"}, {"S", "1234"}, {"yyyy-MM-dd HH:mm:ss.SSS", "2016-01-01 00:00:00.5"}};
        for (String[] pr : parses) {
            for (boolean lenient : new boolean[] {true, false}) {
                SimpleDateFormat f = new SimpleDateFormat(pr[0], Locale.US);
                f.setLenient(lenient);
                f.set2DigitYearStart(new Date(0));
                ParsePosition pp = new ParsePosition(0);
                Date r = f.parse(pr[1], pp);
                SimpleDateFormat out = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS G Z", Locale.US);
                p(pr[0] + " '" + pr[1] + "' lenient=" + lenient + " -> " + (r == null ? "null" : out.format(r)) + " idx=" + pp.getIndex() + " err=" + pp.getErrorIndex());
            }
        }
        try { new SimpleDateFormat("yyyy").parse("abc"); } catch (ParseException e) { p(e.getMessage() + " @" + e.getErrorOffset()); }
        SimpleDateFormat sf = new SimpleDateFormat("yyyy-MM-dd");
        p(sf.toPattern() + " " + sf.toLocalizedPattern() + " " + new SimpleDateFormat("yyyy-MM-dd", Locale.GERMANY).toLocalizedPattern()
          + " " + new SimpleDateFormat("yyyy-MM-dd HH:mm", Locale.FRANCE).toLocalizedPattern() + " " + sf.get2DigitYearStart().getClass().getSimpleName());
        sf.applyLocalizedPattern("yyyy/MM/dd");
        p(sf.toPattern());
        for (Locale l : ls) for (int st = 0; st < 4; st++) {
            p(l + " " + st + " " + DateFormat.getDateInstance(st, l).format(d) + " | " + DateFormat.getTimeInstance(st, l).format(d) + " | "
              + ((SimpleDateFormat) DateFormat.getDateTimeInstance(st, 3 - st, l)).toPattern());
        }
        Calendar c = Calendar.getInstance(TimeZone.getTimeZone("Europe/London"), Locale.UK);
        c.clear();
        c.set(2016, Calendar.JANUARY, 31);
        c.add(Calendar.MONTH, 1);
        p(c.getTime() + " " + c.get(Calendar.WEEK_OF_YEAR) + " " + c.getActualMaximum(Calendar.DAY_OF_MONTH));
        c.roll(Calendar.MONTH, 11);
        p(c.getTime() + " " + c.getDisplayName(Calendar.MONTH, Calendar.LONG, Locale.FRANCE) + " " + c.getDisplayName(Calendar.DAY_OF_WEEK, Calendar.SHORT, Locale.GERMANY)
         );
        c.setLenient(false);
        c.set(Calendar.DAY_OF_MONTH, 30);
        try { c.getTime(); } catch (IllegalArgumentException e) { p("strict calendar: " + e.getMessage()); }
    }
}
