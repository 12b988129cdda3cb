import java.util.Arrays;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// Week years and week dates of the Gregorian calendar, and calendars made by the builder (from an
// instant, from fields in the order given, from a week date; errors of each setter).
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (NullPointerException e) {
            System.out.println(name + " !! NullPointerException");
        } catch (Exception e) {
            System.out.println(name + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String describe(Calendar c) {
        return String.format("%tF %<tT.%<tL %<tZ", c) + " weekYear=" + c.getWeekYear() + " week=" + c.get(Calendar.WEEK_OF_YEAR)
            + " dow=" + c.get(Calendar.DAY_OF_WEEK) + " lenient=" + c.isLenient() + " first=" + c.getFirstDayOfWeek()
            + " minimal=" + c.getMinimalDaysInFirstWeek() + " " + c.getCalendarType();
    }

    static void weekDates() {
        int[][] dates = {{2015, 11, 31}, {2016, 0, 1}, {2016, 0, 3}, {2016, 0, 4}, {2008, 11, 29}, {2010, 0, 1},
                         {2020, 11, 31}, {2021, 0, 3}, {1600, 0, 1}};
        // {first day of week, minimal days in first week}
        int[][] definitions = {{Calendar.SUNDAY, 1}, {Calendar.MONDAY, 4}, {Calendar.SATURDAY, 3}, {Calendar.THURSDAY, 7}};
        for (int[] d : dates) {
            for (int[] w : definitions) {
                show("week " + Arrays.toString(d) + Arrays.toString(w), () -> {
                    GregorianCalendar g = new GregorianCalendar(d[0], d[1], d[2]);
                    g.setFirstDayOfWeek(w[0]);
                    g.setMinimalDaysInFirstWeek(w[1]);
                    return describe(g) + " weeks=" + g.getWeeksInWeekYear() + " supported=" + g.isWeekDateSupported();
                });
            }
        }
        // {week year, week, day of week, lenient}
        int[][] settings = {{2016, 1, Calendar.SUNDAY, 1}, {2015, 53, Calendar.THURSDAY, 1}, {2016, 60, Calendar.MONDAY, 1},
                            {2016, -1, Calendar.SUNDAY, 1}, {2016, 8, 8, 1}, {2016, 8, 0, 1}, {2016, 54, 1, 0},
                            {2016, 0, 1, 0}, {2016, 53, Calendar.SATURDAY, 0}, {2020, 1, Calendar.WEDNESDAY, 0}};
        for (int[] s : settings) {
            show("setWeekDate " + Arrays.toString(s), () -> {
                GregorianCalendar g = new GregorianCalendar(2000, 5, 6, 7, 8, 9);
                g.setLenient(s[3] == 1);
                g.setWeekDate(s[0], s[1], s[2]);
                return describe(g) + " weeks=" + g.getWeeksInWeekYear();
            });
        }
        show("iso setWeekDate", () -> {
            GregorianCalendar g = new GregorianCalendar(2000, 5, 6, 7, 8, 9);
            g.setFirstDayOfWeek(Calendar.MONDAY);
            g.setMinimalDaysInFirstWeek(4);
            g.setWeekDate(2009, 53, Calendar.SUNDAY);
            return describe(g);
        });
        show("types", () -> Calendar.getAvailableCalendarTypes().contains("gregory") + " "
             + new GregorianCalendar().getCalendarType() + " " + (Calendar.getAvailableLocales().length > 0)
             + " " + Arrays.asList(Calendar.getAvailableLocales()).contains(Locale.US));
    }

    static void builders() {
        show("year only", () -> describe(new Calendar.Builder().set(Calendar.YEAR, 2020).build()));
        show("field 17", () -> new Calendar.Builder().set(17, 1));
        show("field -1", () -> new Calendar.Builder().set(-1, 1));
        show("instant then field", () -> new Calendar.Builder().setInstant(0).set(Calendar.YEAR, 1));
        show("field then instant", () -> new Calendar.Builder().set(Calendar.YEAR, 1).setInstant(0).getClass().getName());
        show("odd pairs", () -> new Calendar.Builder().setFields(1, 2, 3));
        show("bad pair", () -> new Calendar.Builder().setFields(Calendar.YEAR, 2, 40, 1));
        show("null pairs", () -> new Calendar.Builder().setFields((int[]) null));
        show("fields", () -> describe(new Calendar.Builder().setFields(Calendar.YEAR, 2013, Calendar.MONTH, Calendar.DECEMBER,
                                                                      Calendar.DAY_OF_MONTH, 31).build()));
        show("date and time", () -> describe(new Calendar.Builder().setDate(2013, 0, 1).setTimeOfDay(13, 5, 6, 7).build()));
        show("time overflow", () -> describe(new Calendar.Builder().setTimeOfDay(25, 61, 61).build()));
        show("later field wins", () -> describe(new Calendar.Builder().setDate(2013, 0, 1).set(Calendar.DAY_OF_YEAR, 100)
                                                .build()));
        show("earlier field loses", () -> describe(new Calendar.Builder().set(Calendar.DAY_OF_YEAR, 100).setDate(2013, 0, 1)
                                                   .build()));
        show("week date", () -> describe(new Calendar.Builder().setWeekDate(2015, 53, Calendar.THURSDAY)
                                         .setWeekDefinition(Calendar.MONDAY, 4).build()));
        show("week date sunday", () -> describe(new Calendar.Builder().setWeekDate(2009, 1, Calendar.MONDAY).build()));
        show("week date then year", () -> describe(new Calendar.Builder().setWeekDate(2009, 10, Calendar.MONDAY)
                                                   .set(Calendar.YEAR, 2012).build()));
        show("iso8601", () -> describe(new Calendar.Builder().setCalendarType("iso8601").setDate(2010, 0, 3).build()));
        show("gregorian", () -> describe(new Calendar.Builder().setCalendarType("gregorian").build()));
        show("unknown type", () -> new Calendar.Builder().setCalendarType("foo"));
        show("type override", () -> new Calendar.Builder().setCalendarType("gregory").setCalendarType("iso8601"));
        show("type again", () -> new Calendar.Builder().setCalendarType("gregorian").setCalendarType("gregory").getClass().getName());
        show("null type", () -> new Calendar.Builder().setCalendarType(null));
        show("week definition 0", () -> new Calendar.Builder().setWeekDefinition(0, 1));
        show("week definition 8", () -> new Calendar.Builder().setWeekDefinition(1, 8));
        show("week definition min 0", () -> new Calendar.Builder().setWeekDefinition(1, 0));
        show("strict bad date", () -> {
            try {
                return describe(new Calendar.Builder().setLenient(false).setDate(2013, 1, 30).build());
            } catch (IllegalArgumentException e) {
                return "IllegalArgumentException";
            }
        });
        show("strict good date", () -> describe(new Calendar.Builder().setLenient(false).setDate(2013, 1, 28).build()));
        show("lenient date", () -> describe(new Calendar.Builder().setDate(2013, 1, 30).build()));
        show("instant in zone", () -> describe(new Calendar.Builder().setInstant(86400000L * 365)
                                               .setTimeZone(TimeZone.getTimeZone("GMT+02:00")).build()));
        show("instant twice", () -> describe(new Calendar.Builder().setInstant(5).setInstant(new Date(1000)).build()));
        show("locale", () -> describe(new Calendar.Builder().setLocale(Locale.GERMANY).setDate(2021, 0, 1).build()));
        show("locale and definition", () -> describe(new Calendar.Builder().setWeekDefinition(Calendar.SUNDAY, 1)
                                                     .setLocale(Locale.FRANCE).setDate(2021, 0, 1).build()));
        show("null locale", () -> new Calendar.Builder().setLocale(null));
        show("null zone", () -> new Calendar.Builder().setTimeZone(null));
        show("null date", () -> new Calendar.Builder().setInstant((Date) null));
    }

    public static void main(String[] args) {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        weekDates();
        builders();
    }
}
