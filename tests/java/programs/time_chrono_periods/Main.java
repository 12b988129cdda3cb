import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Period;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.ChronoPeriod;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.chrono.JapaneseChronology;
import java.time.chrono.JapaneseDate;
import java.time.chrono.MinguoChronology;
import java.time.chrono.MinguoDate;
import java.time.chrono.ThaiBuddhistChronology;
import java.time.chrono.ThaiBuddhistDate;
import java.time.temporal.ChronoUnit;

/** Periods of the calendar systems: construction, arithmetic, normalizing and applying them. */
public class Main {
    static void line(String name, Object value) {
        System.out.println(name + ": " + value);
    }

    interface Action {
        Object run() throws Exception;
    }

    static String attempt(Action action) {
        try {
            return String.valueOf(action.run());
        } catch (Exception ex) {
            return ex.getClass().getName() + ": " + ex.getMessage();
        }
    }

    public static void main(String[] args) {
        Chronology[] chronos = {MinguoChronology.INSTANCE, ThaiBuddhistChronology.INSTANCE,
                JapaneseChronology.INSTANCE};
        int[][] amounts = {{1, 2, 3}, {0, 0, 0}, {1, 14, -3}, {-1, -13, 5}, {0, 25, 0}, {0, -12, 0}, {2, 0, 0}};
        for (Chronology c : chronos) {
            for (int[] a : amounts) {
                ChronoPeriod p = c.period(a[0], a[1], a[2]);
                line(c + " " + a[0] + "," + a[1] + "," + a[2], p + " " + p.getUnits() + " " + p.get(ChronoUnit.YEARS)
                        + "/" + p.get(ChronoUnit.MONTHS) + "/" + p.get(ChronoUnit.DAYS) + " " + p.isZero() + " "
                        + p.isNegative() + " " + p.negated() + " " + p.multipliedBy(3) + " " + p.normalized() + " "
                        + p.getChronology() + " " + p.equals(c.period(a[0], a[1], a[2])) + " "
                        + (p.hashCode() == c.period(a[0], a[1], a[2]).hashCode()) + " "
                        + p.plus(c.period(1, 1, 1)) + " " + p.minus(c.period(0, 1, 0)));
            }
        }
        ChronoPeriod mp = MinguoChronology.INSTANCE.period(1, 2, 3);
        Action[] bad = {
            () -> mp.get(ChronoUnit.WEEKS),
            () -> mp.plus(Period.ofDays(2)),
            () -> mp.minus(ThaiBuddhistChronology.INSTANCE.period(1, 1, 1)),
            () -> mp.plus(null),
            () -> mp.addTo(LocalDate.of(2000, 1, 1)),
            () -> mp.subtractFrom(ThaiBuddhistDate.of(2543, 1, 1)),
            () -> LocalDate.of(2000, 1, 1).plus(mp),
            () -> Period.of(1, 0, 0).addTo(MinguoDate.of(89, 1, 1)),
            () -> MinguoDate.of(89, 1, 1).minus(Period.ofMonths(1)),
            () -> MinguoChronology.INSTANCE.period(Integer.MAX_VALUE, 0, 0).multipliedBy(2),
            () -> MinguoChronology.INSTANCE.period(Integer.MAX_VALUE, 12, 0).normalized(),
            () -> mp.equals(ThaiBuddhistChronology.INSTANCE.period(1, 2, 3)),
            () -> mp.equals(Period.of(1, 2, 3)),
        };
        for (int i = 0; i < bad.length; i++) {
            line("bad " + i, attempt(bad[i]));
        }
        MinguoDate m = MinguoDate.of(103, 1, 31);
        line("apply", mp.addTo(m) + " " + mp.subtractFrom(m) + " " + m.plus(mp) + " " + m.minus(mp) + " "
                + MinguoChronology.INSTANCE.period(0, 1, 0).addTo(m) + " "
                + MinguoChronology.INSTANCE.period(1, -11, 0).addTo(m) + " "
                + mp.addTo(m.atTime(LocalTime.NOON)) + " "
                + attempt(() -> mp.addTo(LocalTime.NOON)) + " " + JapaneseChronology.INSTANCE.period(0, 0, 1).addTo(
                        JapaneseDate.of(1989, 1, 7)));
        ChronoLocalDate[][] pairs = {
            {MinguoDate.of(103, 1, 31), MinguoDate.of(104, 3, 1)},
            {MinguoDate.of(104, 3, 1), MinguoDate.of(103, 1, 31)},
            {ThaiBuddhistDate.of(2543, 2, 29), ThaiBuddhistDate.of(2544, 2, 28)},
            {JapaneseDate.of(1989, 1, 7), JapaneseDate.of(1989, 1, 8)},
            {JapaneseDate.of(1926, 12, 24), JapaneseDate.of(1989, 1, 8)},
            {MinguoDate.of(103, 1, 31), ThaiBuddhistDate.of(2557, 3, 1)},
            {MinguoDate.of(103, 1, 31), LocalDate.of(2014, 3, 1)},
            {LocalDate.of(2014, 1, 31), MinguoDate.of(103, 3, 1)},
            {MinguoDate.of(103, 6, 15), MinguoDate.of(103, 6, 15)},
        };
        for (ChronoLocalDate[] pair : pairs) {
            ChronoPeriod between = ChronoPeriod.between(pair[0], pair[1]);
            line("between " + pair[0] + " " + pair[1], between + " " + (between instanceof Period)
                    + " " + between.addTo(pair[0]).equals(pair[0].plus(between)) + " "
                    + pair[0].plus(between));
        }
        line("between nulls", attempt(() -> ChronoPeriod.between(null, MinguoDate.of(1, 1, 1))) + " "
                + attempt(() -> ChronoPeriod.between(MinguoDate.of(1, 1, 1), null)));
        ChronoPeriod iso = IsoChronology.INSTANCE.period(1, 2, 3);
        line("iso", iso + " " + (iso instanceof Period) + " " + iso.getChronology() + " "
                + ChronoPeriod.between(LocalDate.of(2000, 1, 1), LocalDate.of(2001, 2, 3)) + " "
                + iso.addTo(LocalDateTime.of(2000, 1, 31, 0, 0)) + " " + iso.normalized() + " " + iso.negated()
                + " " + Period.of(0, 14, 0).normalized());
    }
}
