import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.time.LocalDate;
import java.time.temporal.IsoFields;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// A recurring-event planner that builds dates from partial calendar fields ("the second Sunday",
// "week 3", "Wednesday of this year's January"), reads times typed by staff strictly and leniently,
// moves report dates to a day of a quarter or an ISO week, and heads its month pages with the month
// names standing alone (which languages that decline months write apart from the names in a date).
public class Main {
    static final String[] NAMES = {"ERA", "YEAR", "MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "DAY_OF_MONTH", "DAY_OF_YEAR",
                                   "DAY_OF_WEEK", "DAY_OF_WEEK_IN_MONTH"};

    public static void main(String[] args) {
        partialFields();
        strictTimes();
        quarterAndWeek();
        standaloneMonths();
    }

    // Fields set in the given order after YEAR 2016; each line shows the day of the year reached in
    // a Sunday-first (US) and a Monday-first, four-day (UK) week.
    static void partialFields() {
        int[] values = {0, 2016, 2, 3, 2, 10, 40, 4, 2};
        int[][] orders = {{}, {7}, {4}, {3}, {8}, {2, 7}, {7, 2}, {7, 4}, {4, 7}, {8, 7}, {3, 7}, {5, 7}, {7, 5}, {5, 4}, {4, 5},
                          {3, 5}, {5, 3}, {6, 7}, {7, 6}, {6, 3}, {3, 4}, {4, 3}, {8, 4}, {4, 8}, {3, 8}, {8, 3}, {5, 8}, {8, 5},
                          {4, 8, 7}, {8, 4, 7}, {3, 4, 7}, {4, 3, 7}, {8, 3, 7}, {3, 8, 7}, {7, 3, 4}, {2, 8}};
        for (int[] order : orders) {
            StringBuilder line = new StringBuilder("YEAR");
            for (int f : order) {
                line.append('+').append(NAMES[f]);
            }
            for (Locale l : new Locale[] {Locale.US, Locale.UK}) {
                Calendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), l);
                c.clear();
                c.set(Calendar.YEAR, 2016);
                for (int f : order) {
                    c.set(f, values[f]);
                }
                line.append(' ').append(c.get(Calendar.YEAR)).append('/').append(c.get(Calendar.DAY_OF_YEAR));
            }
            System.out.println(line);
        }
        // Setting only the weekday of a computed date stays in its week; every weekday number,
        // including lenient ones past the week's ends.
        StringBuilder line = new StringBuilder("weekday alone:");
        for (int dow = 0; dow <= 9; dow++) {
            Calendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.US);
            c.clear();
            c.set(Calendar.YEAR, 2016);
            c.set(Calendar.DAY_OF_WEEK, dow);
            Calendar computed = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.UK);
            computed.setTimeInMillis(1456789012345L);
            computed.set(Calendar.DAY_OF_WEEK, dow);
            line.append(' ').append(c.get(Calendar.DAY_OF_YEAR)).append('/').append(computed.get(Calendar.DAY_OF_YEAR));
        }
        System.out.println(line);
        Calendar strict = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.US);
        strict.clear();
        strict.setLenient(false);
        strict.set(Calendar.YEAR, 2016);
        strict.set(Calendar.WEEK_OF_MONTH, 7);
        try {
            System.out.println("strict week 7: " + strict.getTime().getTime());
        } catch (IllegalArgumentException e) {
            System.out.println("strict week 7: " + e.getMessage());
        }
    }

    // Hours and ISO weekdays out of their ranges: k takes 1-24 and h 1-12 when strict (failing
    // right after the number); K, H and u are checked on the whole date.
    static void strictTimes() {
        String[][] cases = {{"h:mm a", "13:30 PM"}, {"h:mm a", "0:30 PM"}, {"h:mm a", "12:30 PM"}, {"k:mm", "0:30"}, {"k:mm", "25:30"},
                            {"k:mm", "24:30"}, {"K:mm a", "12:30 PM"}, {"H:mm", "24:30"}, {"yyyy-MM-dd h:mm", "2016-01-01 13:30"},
                            {"hh:mm", " 013:30"}, {"u yyyy", "8 2016"}, {"u yyyy", "0 2016"}, {"u yyyy", "1 2016"}, {"u yyyy", "7 2016"},
                            {"yyyy u", "2016 8"}, {"yyyy-MM-dd u", "2016-03-01 5"}};
        SimpleDateFormat out = new SimpleDateFormat("yyyy-MM-dd HH:mm EEE", Locale.US);
        out.setTimeZone(TimeZone.getTimeZone("UTC"));
        for (String[] c : cases) {
            StringBuilder line = new StringBuilder(c[0] + " '" + c[1] + "'");
            for (boolean lenient : new boolean[] {true, false}) {
                SimpleDateFormat f = new SimpleDateFormat(c[0], Locale.US);
                f.setTimeZone(TimeZone.getTimeZone("UTC"));
                f.setLenient(lenient);
                ParsePosition pp = new ParsePosition(0);
                Date d = f.parse(c[1], pp);
                line.append(lenient ? " lenient: " : " | strict: ").append(d == null ? "none" : out.format(d))
                    .append(" at ").append(pp.getIndex()).append(" error ").append(pp.getErrorIndex());
            }
            System.out.println(line);
        }
    }

    // A day of the quarter up to 92 is taken in every quarter and rolls into the next one; week 53
    // of a year of 52 weeks is the next year's first week.
    static void quarterAndWeek() {
        LocalDate[] dates = {LocalDate.of(2015, 2, 1), LocalDate.of(2016, 2, 1), LocalDate.of(2016, 5, 20), LocalDate.of(2016, 8, 1),
                             LocalDate.of(2016, 11, 30)};
        for (LocalDate d : dates) {
            StringBuilder line = new StringBuilder(d + ":");
            for (long day : new long[] {0, 1, 90, 91, 92, 93}) {
                try {
                    line.append(' ').append(d.with(IsoFields.DAY_OF_QUARTER, day));
                } catch (RuntimeException e) {
                    line.append(" [").append(e.getMessage()).append(']');
                }
            }
            for (long week : new long[] {0, 52, 53, 54}) {
                try {
                    line.append(' ').append(d.with(IsoFields.WEEK_OF_WEEK_BASED_YEAR, week));
                } catch (RuntimeException e) {
                    line.append(" [").append(e.getMessage()).append(']');
                }
            }
            System.out.println(line);
        }
    }

    static void standaloneMonths() {
        Locale[] locales = {Locale.US, Locale.GERMANY, new Locale("ru"), new Locale("pl"), new Locale("cs"), new Locale("fi"),
                            new Locale("sv")};
        Calendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.US);
        for (Locale l : locales) {
            for (int month : new int[] {Calendar.JANUARY, Calendar.MAY, Calendar.NOVEMBER}) {
                c.clear();
                c.set(2016, month, 3);
                java.time.Month m = java.time.Month.of(month + 1);
                System.out.println(l + " " + m + ": " + c.getDisplayName(Calendar.MONTH, Calendar.LONG, l) + " / "
                                   + c.getDisplayName(Calendar.MONTH, Calendar.LONG_STANDALONE, l) + " / "
                                   + c.getDisplayName(Calendar.MONTH, Calendar.SHORT_STANDALONE, l) + " / "
                                   + m.getDisplayName(java.time.format.TextStyle.FULL_STANDALONE, l) + " / "
                                   + m.getDisplayName(java.time.format.TextStyle.SHORT_STANDALONE, l) + " / "
                                   + java.time.format.DateTimeFormatter.ofPattern("LLLL d MMMM", l).format(java.time.LocalDate.of(2016, month + 1, 3)));
            }
        }
    }
}
