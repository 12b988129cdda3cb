import java.time.Instant;
import java.time.ZoneId;
import java.time.ZonedDateTime;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.TimeZone;

// The platform's zone (TZ=Europe/Berlin), Date's text, TimeZone offsets and daylight saving,
// and Calendar field arithmetic.
public class Main {
    static void line(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static String fields(Calendar c) {
        return c.get(Calendar.YEAR) + "-" + (c.get(Calendar.MONTH) + 1) + "-" + c.get(Calendar.DAY_OF_MONTH) + " "
                + c.get(Calendar.HOUR_OF_DAY) + ":" + c.get(Calendar.MINUTE) + ":" + c.get(Calendar.SECOND) + "."
                + c.get(Calendar.MILLISECOND) + " dow " + c.get(Calendar.DAY_OF_WEEK) + " doy " + c.get(Calendar.DAY_OF_YEAR)
                + " woy " + c.get(Calendar.WEEK_OF_YEAR) + " wom " + c.get(Calendar.WEEK_OF_MONTH) + " dowim "
                + c.get(Calendar.DAY_OF_WEEK_IN_MONTH) + " ampm " + c.get(Calendar.AM_PM) + " hour " + c.get(Calendar.HOUR)
                + " zone " + c.get(Calendar.ZONE_OFFSET) + " dst " + c.get(Calendar.DST_OFFSET) + " era " + c.get(Calendar.ERA);
    }

    public static void main(String[] args) {
        TimeZone def = TimeZone.getDefault();
        line("default", def.getID() + " " + ZoneId.systemDefault() + " " + System.getProperty("user.timezone"));
        long[] instants = {0L, 1711846799000L, 1711846800000L, 1729990799000L, 1729990800000L, 1719835200123L, -1000L,
            951782400000L};
        for (long t : instants) {
            line("date " + t, new Date(t) + " offset " + def.getOffset(t) + " dst " + def.inDaylightTime(new Date(t)));
        }
        line("default zone facts", def.getRawOffset() + " " + def.getDSTSavings() + " " + def.useDaylightTime() + " "
                + def.observesDaylightTime() + " " + def.toZoneId());
        String[] ids = {"America/New_York", "Australia/Lord_Howe", "Asia/Tokyo", "UTC", "GMT", "GMT+5", "GMT-03:30",
            "GMT+0530", "Nowhere/Special", "GMT+24", "EST", "PST"};
        for (String id : ids) {
            TimeZone tz = TimeZone.getTimeZone(id);
            line("zone " + id, tz.getID() + " raw " + tz.getRawOffset() + " july " + tz.getOffset(1719835200000L)
                    + " january " + tz.getOffset(1704110400000L) + " savings " + tz.getDSTSavings() + " uses "
                    + tz.useDaylightTime() + " id " + tz.toZoneId());
        }
        TimeZone ny = TimeZone.getTimeZone("America/New_York");
        line("local offset", ny.getOffset(GregorianCalendar.AD, 2024, Calendar.JULY, 1, Calendar.MONDAY, 12 * 3600000)
                + " " + ny.getOffset(GregorianCalendar.AD, 2024, Calendar.JANUARY, 1, Calendar.MONDAY, 0));
        line("from ZoneId", TimeZone.getTimeZone(ZoneId.of("+02:00")).getID() + " "
                + TimeZone.getTimeZone(ZoneId.of("Z")).getID() + " " + TimeZone.getTimeZone(ZoneId.of("Europe/Rome")).getID());
        line("same rules", ny.hasSameRules(TimeZone.getTimeZone("America/New_York")) + " "
                + ny.hasSameRules(TimeZone.getTimeZone("Europe/Berlin")));
        line("Date.from", Date.from(Instant.parse("2024-07-01T10:00:00.123Z")).getTime() + " "
                + new Date(1719828000123L).toInstant());

        // calendar fields and arithmetic in the default zone
        Calendar c = new GregorianCalendar(2024, Calendar.JANUARY, 31, 10, 30, 15);
        line("jan 31", fields(c));
        c.add(Calendar.MONTH, 1);
        line("plus month", fields(c));
        c.add(Calendar.DAY_OF_MONTH, 30);
        line("plus 30 days", fields(c));
        c.add(Calendar.HOUR_OF_DAY, 24 * 5);
        line("plus 120 hours across DST", fields(c));
        c.add(Calendar.YEAR, -1);
        line("minus year", fields(c));
        c.roll(Calendar.MONTH, 11);
        line("roll month 11", fields(c));
        c.roll(Calendar.DAY_OF_MONTH, false);
        line("roll day down", fields(c));
        c.roll(Calendar.HOUR_OF_DAY, 20);
        line("roll hour 20", fields(c));
        c.set(Calendar.MONTH, 13);
        line("lenient month 13", fields(c));
        c.set(Calendar.DAY_OF_MONTH, 0);
        line("lenient day 0", fields(c));
        Calendar gap = new GregorianCalendar(2024, Calendar.MARCH, 31, 2, 30);
        line("in gap", fields(gap) + " " + gap.getTime());
        Calendar overlap = new GregorianCalendar(2024, Calendar.OCTOBER, 27, 2, 30);
        line("in overlap", fields(overlap) + " " + overlap.getTimeInMillis());
        Calendar leap = new GregorianCalendar(2024, Calendar.FEBRUARY, 29);
        leap.add(Calendar.YEAR, 1);
        line("leap plus year", fields(leap) + " max " + leap.getActualMaximum(Calendar.DAY_OF_MONTH) + " "
                + leap.getActualMaximum(Calendar.DAY_OF_YEAR) + " " + leap.getActualMaximum(Calendar.WEEK_OF_YEAR));
        Calendar strict = new GregorianCalendar(2024, Calendar.FEBRUARY, 1);
        strict.setLenient(false);
        strict.set(Calendar.DAY_OF_MONTH, 30);
        try {
            strict.getTime();
            line("strict feb 30", "accepted");
        } catch (IllegalArgumentException ex) {
            line("strict feb 30", ex.getClass().getName());
        }
        Calendar dow = new GregorianCalendar(2024, Calendar.MAY, 15);
        dow.set(Calendar.DAY_OF_WEEK, Calendar.SUNDAY);
        line("set day of week", fields(dow));
        Calendar nth = new GregorianCalendar(2024, Calendar.NOVEMBER, 1);
        nth.set(Calendar.DAY_OF_WEEK, Calendar.THURSDAY);
        nth.set(Calendar.DAY_OF_WEEK_IN_MONTH, 4);
        line("fourth thursday", fields(nth));
        Calendar ny2 = Calendar.getInstance(ny);
        ny2.setTimeInMillis(1710054000000L);
        line("new york calendar", fields(ny2));
        ny2.add(Calendar.DAY_OF_MONTH, 1);
        line("new york next day", fields(ny2) + " " + ny2.getTimeInMillis());
        ZonedDateTime zdt = ZonedDateTime.of(2024, 3, 10, 12, 0, 0, 0, ZoneId.of("America/New_York"));
        GregorianCalendar fromZdt = GregorianCalendar.from(zdt);
        line("from zoned", fields(fromZdt) + " first " + fromZdt.getFirstDayOfWeek() + " back " + fromZdt.toZonedDateTime());
        line("leap rule", new GregorianCalendar().isLeapYear(1900) + " " + new GregorianCalendar().isLeapYear(1500)
                + " " + new GregorianCalendar().isLeapYear(2000));
        // simple zones: the US rule, a southern rule, on-or-after and last-day rules, standard and UTC times
        java.util.SimpleTimeZone[] simple = {
            new java.util.SimpleTimeZone(-5 * 3600000, "US", Calendar.MARCH, 2, Calendar.SUNDAY, 7200000,
                    Calendar.NOVEMBER, 1, Calendar.SUNDAY, 7200000),
            new java.util.SimpleTimeZone(10 * 3600000, "South", Calendar.OCTOBER, 1, Calendar.SUNDAY, 7200000,
                    java.util.SimpleTimeZone.STANDARD_TIME, Calendar.APRIL, 1, Calendar.SUNDAY, 7200000,
                    java.util.SimpleTimeZone.STANDARD_TIME, 1800000),
            new java.util.SimpleTimeZone(3600000, "Europe", Calendar.MARCH, -1, Calendar.SUNDAY, 3600000,
                    java.util.SimpleTimeZone.UTC_TIME, Calendar.OCTOBER, -1, Calendar.SUNDAY, 3600000,
                    java.util.SimpleTimeZone.UTC_TIME, 3600000),
            new java.util.SimpleTimeZone(0, "OnOrAfter", Calendar.APRIL, 8, -Calendar.FRIDAY, 0,
                    Calendar.SEPTEMBER, -30, -Calendar.MONDAY, 0),
            new java.util.SimpleTimeZone(-3600000, "Fixed"),
        };
        long[] probes = {1710053999000L, 1710054000000L, 1730613599000L, 1730613600000L, 1711846799000L, 1711846800000L,
            1712275199000L, 1712275200000L, 1712883600000L, 1727654400000L, 1719835200000L, 1704110400000L};
        for (java.util.SimpleTimeZone z : simple) {
            StringBuilder out = new StringBuilder();
            for (long p : probes) {
                out.append(z.getOffset(p) / 60000).append(' ');
            }
            line("simple " + z.getID(), out + "uses " + z.useDaylightTime() + " savings " + z.getDSTSavings()
                    + " local " + z.getOffset(GregorianCalendar.AD, 2024, Calendar.JULY, 1, Calendar.MONDAY, 0));
        }
        java.util.SimpleTimeZone us = (java.util.SimpleTimeZone) simple[0].clone();
        us.setStartRule(Calendar.APRIL, 1, -Calendar.SUNDAY, 7200000);
        line("simple changed rule", us.getOffset(1710054000000L) + " " + us.hasSameRules(simple[0]) + " "
                + simple[0].hasSameRules(simple[0].clone() instanceof TimeZone ? (TimeZone) simple[0].clone() : null));
        Calendar usCal = Calendar.getInstance(simple[0]);
        usCal.clear();
        usCal.set(2024, Calendar.MARCH, 10, 2, 30);
        line("simple calendar gap", usCal.getTimeInMillis() + " " + usCal.get(Calendar.HOUR_OF_DAY) + " "
                + usCal.get(Calendar.DST_OFFSET));

        Calendar a = new GregorianCalendar(2024, 0, 1);
        Calendar b = new GregorianCalendar(2024, 0, 2);
        line("compare", a.before(b) + " " + b.after(a) + " " + a.compareTo(b) + " " + a.equals(a.clone()));
    }
}
