import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.text.SimpleDateFormat;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// The hybrid calendar: Julian days before the Gregorian change, Gregorian ones after it, for
// fields computed from an instant, instants computed from fields, limits, arithmetic and a moved
// change date.
public class Main {
    static final int[] FIELDS = {Calendar.ERA, Calendar.YEAR, Calendar.MONTH, Calendar.DAY_OF_MONTH,
        Calendar.DAY_OF_YEAR, Calendar.DAY_OF_WEEK, Calendar.DAY_OF_WEEK_IN_MONTH, Calendar.WEEK_OF_MONTH,
        Calendar.WEEK_OF_YEAR};

    static String fields(Calendar c) {
        StringBuilder sb = new StringBuilder();
        for (int f : FIELDS) {
            sb.append(f).append('=').append(c.get(f)).append(' ');
        }
        return sb.append("t=").append(c.getTimeInMillis()).toString();
    }

    // The weeks of the month of the change itself and of BC years are left out: Java 8's answers
    // there do not count the weeks of the calendar (see README).
    static String maxima(Calendar c) {
        GregorianCalendar g = (GregorianCalendar) c;
        GregorianCalendar monthStart = (GregorianCalendar) g.clone();
        monthStart.set(Calendar.DAY_OF_MONTH, monthStart.getActualMinimum(Calendar.DAY_OF_MONTH));
        GregorianCalendar nextMonth = (GregorianCalendar) monthStart.clone();
        nextMonth.add(Calendar.MONTH, 1);
        long change = g.getGregorianChange().getTime();
        boolean changeMonth = monthStart.getTimeInMillis() <= change && change < nextMonth.getTimeInMillis();
        boolean bc = c.get(Calendar.ERA) == GregorianCalendar.BC;
        return "maxDom=" + c.getActualMaximum(Calendar.DAY_OF_MONTH) + " maxDoy=" + c.getActualMaximum(Calendar.DAY_OF_YEAR)
            + (bc ? "" : " maxWoy=" + c.getActualMaximum(Calendar.WEEK_OF_YEAR))
            + (changeMonth || bc ? "" : " maxWom=" + c.getActualMaximum(Calendar.WEEK_OF_MONTH))
            + " maxDowim=" + c.getActualMaximum(Calendar.DAY_OF_WEEK_IN_MONTH)
            + " minDom=" + c.getActualMinimum(Calendar.DAY_OF_MONTH);
    }

    static GregorianCalendar utc() {
        GregorianCalendar g = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.US);
        g.clear();
        return g;
    }

    static void show(String name, Runnable r) {
        try {
            r.run();
        } catch (RuntimeException e) {
            System.out.println(name + " !! " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        // {era, year, month, day}: around the change, year 1, BC years, the leap days of 1500/1600/1700
        int[][] dates = {
            {1, 1582, 9, 4}, {1, 1582, 9, 5}, {1, 1582, 9, 10}, {1, 1582, 9, 14}, {1, 1582, 9, 15},
            {1, 1582, 9, 31}, {1, 1582, 11, 31}, {1, 1582, 0, 1}, {1, 1583, 0, 1}, {1, 1, 0, 1},
            {1, 1, 0, 3}, {0, 1, 11, 31}, {0, 1, 1, 29}, {0, 5, 1, 29}, {0, 44, 2, 15}, {1, 1500, 1, 29},
            {1, 1600, 1, 29}, {1, 1700, 1, 29}, {1, 1700, 2, 1}, {1, 1000, 5, 15}, {1, 1582, 1, 29},
            {1, 1752, 8, 2}, {1, 1970, 0, 1}, {1, 2024, 1, 29},
        };
        for (int[] d : dates) {
            String name = (d[0] == 0 ? "BC " : "AD ") + d[1] + "-" + (d[2] + 1) + "-" + d[3];
            show(name, () -> {
                GregorianCalendar g = utc();
                g.set(Calendar.ERA, d[0]);
                g.set(d[1], d[2], d[3]);
                System.out.println(name + ": " + fields(g) + " " + maxima(g) + " leap=" + g.isLeapYear(d[0] == 0 ? 1 - d[1] : d[1]));
                GregorianCalendar back = utc();
                back.setTimeInMillis(g.getTimeInMillis());
                System.out.println("  again: " + fields(back) + " " + back.getTime());
            });
        }

        // Instants a day apart across the change, and the first instants of the Julian era
        for (long day = -141431; day <= -141425; day++) {
            GregorianCalendar g = utc();
            g.setTimeInMillis(day * 86400000L + 3600000L);
            System.out.println("day " + day + ": " + fields(g) + " " + maxima(g) + " " + new Date(day * 86400000L));
        }
        for (long t : new long[] {-62135769600000L, -62135596800000L, -62167219200000L, -62198755200000L, -80000000000000L}) {
            GregorianCalendar g = utc();
            g.setTimeInMillis(t);
            System.out.println("instant " + t + ": " + fields(g) + " " + new Date(t));
        }

        for (int y : new int[] {4, 100, 1000, 1500, 1580, 1582, 1583, 1600, 1700, 1900, 2000, -4, -1, 0, 1}) {
            System.out.print(" " + y + ":" + new GregorianCalendar().isLeapYear(y));
        }
        System.out.println();

        // Parsing and formatting before the change
        SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd G", Locale.US);
        f.setTimeZone(TimeZone.getTimeZone("UTC"));
        for (String s : new String[] {"0001-01-01 AD", "1582-10-04 AD", "1582-10-10 AD", "1582-10-15 AD", "0001-12-31 BC", "1500-02-29 AD"}) {
            Date parsed = f.parse(s);
            System.out.println("parse " + s + " -> " + parsed.getTime() + " " + f.format(parsed));
        }
        System.out.println(new GregorianCalendar(1, 0, 1).getTimeInMillis() + " " + new Date(-1899, 0, 1).getTime()
            + " " + Date.UTC(-1899, 0, 1, 0, 0, 0) + " " + new Date(-318, 9, 4).getDate());
        Date old = new Date(-1000, 1, 29);
        System.out.println(old + " " + old.getYear() + " " + old.getMonth() + " " + old.getDate() + " " + old.getDay());

        // Arithmetic over the change
        int[][] steps = {{Calendar.DAY_OF_MONTH, 1}, {Calendar.DAY_OF_MONTH, -1}, {Calendar.MONTH, 1}, {Calendar.YEAR, 1},
                         {Calendar.DAY_OF_YEAR, 10}, {Calendar.WEEK_OF_YEAR, 1}, {Calendar.MONTH, -12}};
        for (int[] s : steps) {
            GregorianCalendar g = utc();
            g.set(1582, 9, 4);
            g.add(s[0], s[1]);
            GregorianCalendar r = utc();
            r.set(1582, 9, 4);
            r.roll(s[0], s[1]);
            System.out.println("add/roll " + s[0] + " " + s[1] + ": " + fields(g) + " / " + fields(r));
        }

        // Strict calendars refuse the missing days
        show("strict", () -> {
            GregorianCalendar g = utc();
            g.setLenient(false);
            g.set(1582, 9, 10);
            System.out.println("strict " + g.getTimeInMillis());
        });

        // A moved change date
        GregorianCalendar moved = utc();
        moved.setGregorianChange(new Date(-6106060800000L));  // 1776-07-04
        System.out.println("change " + moved.getGregorianChange().getTime() + " leap1700=" + moved.isLeapYear(1700)
            + " leap1800=" + moved.isLeapYear(1800));
        for (int[] d : new int[][] {{1582, 9, 10}, {1700, 1, 29}, {1776, 6, 3}, {1776, 6, 4}, {1776, 6, 20}}) {
            moved.clear();
            moved.set(d[0], d[1], d[2]);
            System.out.println("moved " + d[0] + "-" + (d[1] + 1) + "-" + d[2] + ": " + fields(moved) + " " + maxima(moved));
        }
        // In the year of the change the leap rule is the one in force at the end of February
        for (long change : new long[] {-8515324800000L, -8515238400000L, -8520336000000L}) {
            GregorianCalendar g = utc();
            g.setGregorianChange(new Date(change));
            System.out.println("change " + change + " leap1700=" + g.isLeapYear(1700) + " leap1696=" + g.isLeapYear(1696)
                + " leap1800=" + g.isLeapYear(1800));
        }
        GregorianCalendar pure = utc();
        pure.setGregorianChange(new Date(Long.MIN_VALUE));
        pure.set(1, 0, 1);
        System.out.println("gregorian only: " + fields(pure) + " leap1500=" + pure.isLeapYear(1500));
        GregorianCalendar julian = utc();
        julian.setGregorianChange(new Date(Long.MAX_VALUE));
        julian.set(2000, 0, 1);
        System.out.println("julian only: " + fields(julian) + " leap1900=" + julian.isLeapYear(1900));

        // The change date survives serialisation and counts in equality
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(moved);
        }
        GregorianCalendar read = (GregorianCalendar) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("read " + read.getGregorianChange().getTime() + " " + read.equals(moved) + " " + fields(read)
            + " " + moved.equals(utc()));
    }
}
