import java.time.Clock;
import java.time.DayOfWeek;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.chrono.ChronoLocalDate;
import java.time.chrono.ChronoLocalDateTime;
import java.time.chrono.ChronoZonedDateTime;
import java.time.chrono.Chronology;
import java.time.chrono.IsoChronology;
import java.time.chrono.IsoEra;
import java.time.chrono.JapaneseChronology;
import java.time.chrono.JapaneseDate;
import java.time.chrono.JapaneseEra;
import java.time.chrono.MinguoChronology;
import java.time.chrono.MinguoDate;
import java.time.chrono.MinguoEra;
import java.time.chrono.ThaiBuddhistChronology;
import java.time.chrono.ThaiBuddhistDate;
import java.time.chrono.ThaiBuddhistEra;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalAdjusters;
import java.time.temporal.TemporalQueries;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Locale;

/** The Minguo, Thai Buddhist and Japanese calendars: dates, fields, arithmetic, date-times. */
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

    static final Chronology[] CHRONOS = {MinguoChronology.INSTANCE, ThaiBuddhistChronology.INSTANCE,
            JapaneseChronology.INSTANCE};

    // Dates before 2019-05 only: from then on the Japanese eras of the releases differ.
    static final LocalDate[] ISO_DATES = {LocalDate.of(2014, 6, 15), LocalDate.of(1912, 1, 1),
            LocalDate.of(1911, 12, 31), LocalDate.of(1989, 1, 7), LocalDate.of(1989, 1, 8),
            LocalDate.of(1926, 12, 25), LocalDate.of(1912, 7, 30), LocalDate.of(1873, 1, 1),
            LocalDate.of(2000, 2, 29)};

    public static void main(String[] args) {
        for (Chronology c : CHRONOS) {
            line("chronology", c + " " + c.getId() + " " + c.getCalendarType() + " " + c.eras().subList(0, 2) + " "
                    + Chronology.of(c.getId()) + " " + Chronology.of(c.getCalendarType()) + " "
                    + Chronology.getAvailableChronologies().contains(c) + " "
                    + Chronology.ofLocale(Locale.forLanguageTag("en-u-ca-" + c.getCalendarType())));
            StringBuilder sb = new StringBuilder();
            for (ChronoField f : new ChronoField[] {ChronoField.PROLEPTIC_MONTH, ChronoField.YEAR,
                    ChronoField.DAY_OF_MONTH, ChronoField.MONTH_OF_YEAR, ChronoField.EPOCH_DAY}) {
                sb.append(f).append('=').append(c.range(f)).append(' ');
            }
            line("  ranges", sb);
            for (LocalDate iso : ISO_DATES) {
                ChronoLocalDate d = c.date(iso);
                sb = new StringBuilder();
                for (ChronoField f : new ChronoField[] {ChronoField.YEAR, ChronoField.YEAR_OF_ERA, ChronoField.ERA,
                        ChronoField.PROLEPTIC_MONTH, ChronoField.MONTH_OF_YEAR, ChronoField.DAY_OF_YEAR,
                        ChronoField.DAY_OF_WEEK, ChronoField.EPOCH_DAY, ChronoField.ALIGNED_WEEK_OF_YEAR}) {
                    sb.append(d.isSupported(f) ? String.valueOf(d.getLong(f)) : "-").append(' ');
                }
                line("  " + iso, d + " | " + sb + "| " + d.getEra() + " " + d.isLeapYear() + " "
                        + d.lengthOfMonth() + " " + d.lengthOfYear() + " " + d.range(ChronoField.DAY_OF_YEAR) + " "
                        + d.toEpochDay() + " " + LocalDate.from(d) + " " + d.equals(c.date(iso)) + " "
                        + d.equals(iso) + " " + (d.hashCode() == c.date(iso).hashCode()) + " "
                        + d.query(TemporalQueries.precision()) + " " + d.query(TemporalQueries.chronology()));
            }
        }
        line("minguo of", MinguoDate.of(103, 6, 15) + " " + MinguoDate.of(-5, 3, 4) + " " + MinguoDate.of(0, 1, 1)
                + " " + MinguoChronology.INSTANCE.date(MinguoEra.BEFORE_ROC, 6, 3, 4) + " "
                + MinguoChronology.INSTANCE.dateYearDay(MinguoEra.ROC, 103, 166) + " "
                + MinguoChronology.INSTANCE.dateEpochDay(0) + " " + MinguoDate.from(LocalDateTime.of(2014, 6, 15, 1, 2)));
        line("thai of", ThaiBuddhistDate.of(2557, 6, 15) + " " + ThaiBuddhistDate.of(-5, 3, 4) + " "
                + ThaiBuddhistChronology.INSTANCE.date(ThaiBuddhistEra.BEFORE_BE, 6, 3, 4) + " "
                + ThaiBuddhistChronology.INSTANCE.dateYearDay(2543, 60));
        line("japanese of", JapaneseDate.of(2014, 6, 15) + " " + JapaneseDate.of(JapaneseEra.SHOWA, 64, 1, 7) + " "
                + JapaneseChronology.INSTANCE.dateYearDay(JapaneseEra.HEISEI, 1, 1) + " "
                + JapaneseChronology.INSTANCE.dateYearDay(JapaneseEra.HEISEI, 2, 1) + " "
                + JapaneseChronology.INSTANCE.dateYearDay(1989, 10) + " "
                + JapaneseChronology.INSTANCE.date(JapaneseEra.MEIJI, 6, 1, 1));
        Action[] bad = {
            () -> MinguoDate.of(103, 2, 30),
            () -> ThaiBuddhistDate.of(2557, 13, 1),
            () -> JapaneseDate.of(1872, 12, 31),
            () -> JapaneseDate.of(JapaneseEra.MEIJI, 5, 12, 31),
            () -> JapaneseDate.of(JapaneseEra.HEISEI, 1, 1, 1),
            () -> JapaneseDate.of(JapaneseEra.SHOWA, 64, 1, 8),
            () -> JapaneseChronology.INSTANCE.dateYearDay(JapaneseEra.HEISEI, 1, 359),
            () -> JapaneseChronology.INSTANCE.prolepticYear(JapaneseEra.SHOWA, 65),
            () -> JapaneseChronology.INSTANCE.prolepticYear(JapaneseEra.TAISHO, 0),
            () -> JapaneseChronology.INSTANCE.prolepticYear(IsoEra.CE, 1),
            () -> MinguoChronology.INSTANCE.prolepticYear(ThaiBuddhistEra.BE, 1),
            () -> ThaiBuddhistChronology.INSTANCE.prolepticYear(MinguoEra.ROC, 1),
            () -> JapaneseEra.of(5),
            () -> JapaneseEra.valueOf("Edo"),
            () -> MinguoEra.of(2),
            () -> ThaiBuddhistEra.of(-1),
            () -> Chronology.of("Hebrew"),
            () -> MinguoDate.of(1, 1, 1).plus(1, ChronoUnit.HOURS),
            () -> MinguoDate.of(1, 1, 1).with(ChronoField.HOUR_OF_DAY, 1),
            () -> MinguoDate.of(1, 1, 1).getLong(ChronoField.NANO_OF_DAY),
            () -> MinguoDate.of(1, 1, 1).until(LocalDate.of(2000, 1, 1), ChronoUnit.HOURS),
            () -> JapaneseDate.of(2000, 1, 1).get(ChronoField.ALIGNED_WEEK_OF_MONTH),
            () -> JapaneseChronology.INSTANCE.range(ChronoField.ALIGNED_WEEK_OF_YEAR),
            () -> JapaneseDate.of(1989, 1, 7).with(ChronoField.YEAR_OF_ERA, 65),
            () -> JapaneseDate.of(1989, 1, 7).with(ChronoField.ERA, 0),
            () -> JapaneseDate.of(1873, 6, 1).minus(1, ChronoUnit.YEARS),
            () -> MinguoDate.of(1, 1, 1).with(LocalDate.of(2000, 1, 1)),
            () -> MinguoDate.of(1, 1, 1).with(ThaiBuddhistDate.of(2000, 1, 1)),
            () -> ChronoLocalDate.from(LocalTime.NOON),
            () -> MinguoChronology.INSTANCE.date(LocalTime.NOON),
        };
        for (int i = 0; i < bad.length; i++) {
            line("bad " + i, attempt(bad[i]));
        }
        line("proleptic years", MinguoChronology.INSTANCE.prolepticYear(MinguoEra.BEFORE_ROC, 1) + " "
                + ThaiBuddhistChronology.INSTANCE.prolepticYear(ThaiBuddhistEra.BEFORE_BE, 2) + " "
                + JapaneseChronology.INSTANCE.prolepticYear(JapaneseEra.SHOWA, 64) + " "
                + JapaneseChronology.INSTANCE.prolepticYear(JapaneseEra.MEIJI, 1) + " "
                + MinguoChronology.INSTANCE.isLeapYear(89) + ThaiBuddhistChronology.INSTANCE.isLeapYear(2543)
                + JapaneseChronology.INSTANCE.isLeapYear(1900));
        line("japanese eras", JapaneseEra.of(-1) + " " + JapaneseEra.valueOf("Taisho") + " "
                + JapaneseEra.SHOWA.getValue() + " " + JapaneseEra.HEISEI.get(ChronoField.ERA) + " "
                + JapaneseEra.MEIJI.range(ChronoField.ERA).getMinimum() + " "
                + attempt(() -> JapaneseEra.HEISEI.range(ChronoField.YEAR)) + " "
                + MinguoEra.ROC.getValue() + ThaiBuddhistEra.BE.getValue() + MinguoEra.valueOf("BEFORE_ROC"));
        line("era ranges", MinguoDate.of(103, 1, 1).range(ChronoField.YEAR_OF_ERA) + " "
                + MinguoDate.of(-5, 1, 1).range(ChronoField.YEAR_OF_ERA) + " "
                + ThaiBuddhistDate.of(2557, 1, 1).range(ChronoField.YEAR_OF_ERA) + " "
                + ThaiBuddhistDate.of(-5, 1, 1).range(ChronoField.YEAR_OF_ERA) + " "
                + MinguoChronology.INSTANCE.range(ChronoField.YEAR_OF_ERA) + " "
                + ThaiBuddhistChronology.INSTANCE.range(ChronoField.YEAR_OF_ERA) + " "
                + JapaneseDate.of(1989, 1, 7).range(ChronoField.YEAR_OF_ERA) + " "
                + JapaneseDate.of(1912, 7, 29).range(ChronoField.DAY_OF_YEAR) + " "
                + JapaneseDate.of(1912, 7, 30).range(ChronoField.DAY_OF_YEAR) + " "
                + JapaneseDate.of(1990, 7, 30).range(ChronoField.DAY_OF_YEAR));

        // Field changes and arithmetic.
        MinguoDate m = MinguoDate.of(103, 1, 31);
        line("minguo with", m.with(ChronoField.YEAR_OF_ERA, 5) + " " + m.with(ChronoField.YEAR, -5) + " "
                + m.with(ChronoField.ERA, 0) + " " + MinguoDate.of(-5, 3, 4).with(ChronoField.ERA, 1) + " "
                + MinguoDate.of(-5, 3, 4).with(ChronoField.YEAR_OF_ERA, 2) + " " + m.with(ChronoField.MONTH_OF_YEAR, 2)
                + " " + m.with(ChronoField.PROLEPTIC_MONTH, 12) + " " + m.with(ChronoField.DAY_OF_YEAR, 100) + " "
                + m.with(TemporalAdjusters.lastDayOfYear()) + " " + m.with(DayOfWeek.MONDAY) + " "
                + (m.with(ChronoField.YEAR, 103) == m));
        line("thai with", ThaiBuddhistDate.of(2556, 2, 28).with(ChronoField.YEAR, 2555) + " "
                + ThaiBuddhistDate.of(2556, 2, 28).with(ChronoField.ERA, 0) + " "
                + ThaiBuddhistDate.of(2556, 2, 28).with(ChronoField.YEAR_OF_ERA, 1));
        line("japanese with", JapaneseDate.of(1989, 1, 7).with(ChronoField.YEAR_OF_ERA, 3) + " "
                + JapaneseDate.of(1995, 1, 7).with(ChronoField.ERA, 1) + " "
                + JapaneseDate.of(1995, 1, 7).with(ChronoField.YEAR, 1927) + " "
                + JapaneseDate.of(1989, 1, 20).with(ChronoField.DAY_OF_YEAR, 1) + " "
                + JapaneseDate.of(1989, 1, 20).with(ChronoField.DAY_OF_MONTH, 1));
        line("plus", m.plus(1, ChronoUnit.MONTHS) + " " + m.plus(1, ChronoUnit.YEARS) + " "
                + m.plus(3, ChronoUnit.WEEKS) + " " + m.plus(-40, ChronoUnit.DAYS) + " "
                + m.plus(2, ChronoUnit.DECADES) + " " + m.minus(1, ChronoUnit.CENTURIES) + " "
                + m.plus(1, ChronoUnit.MILLENNIA) + " " + m.minus(1, ChronoUnit.ERAS) + " "
                + m.plus(MinguoChronology.INSTANCE.period(1, 1, 1)) + " "
                + m.minus(MinguoChronology.INSTANCE.period(0, 2, 0)) + " "
                + JapaneseDate.of(1989, 1, 7).plus(1, ChronoUnit.DAYS) + " "
                + JapaneseDate.of(1989, 1, 8).minus(1, ChronoUnit.ERAS));
        MinguoDate end = MinguoDate.of(104, 3, 1);
        StringBuilder sb = new StringBuilder();
        for (ChronoUnit u : new ChronoUnit[] {ChronoUnit.DAYS, ChronoUnit.WEEKS, ChronoUnit.MONTHS, ChronoUnit.YEARS,
                ChronoUnit.DECADES, ChronoUnit.ERAS}) {
            sb.append(u).append('=').append(m.until(end, u)).append(',').append(end.until(m, u)).append(' ');
        }
        line("until", sb + m.until(end).toString() + " " + end.until(m) + " "
                + m.until(LocalDate.of(2000, 1, 1), ChronoUnit.DECADES) + " "
                + m.until(ThaiBuddhistDate.of(2000, 1, 1), ChronoUnit.ERAS) + " "
                + JapaneseDate.of(1989, 1, 1).until(JapaneseDate.of(1989, 1, 10)) + " "
                + m.until(end, IsoFields.QUARTER_YEARS));
        List<ChronoLocalDate> dates = new ArrayList<ChronoLocalDate>();
        dates.add(ThaiBuddhistDate.of(2557, 6, 15));
        dates.add(LocalDate.of(2014, 6, 15));
        dates.add(JapaneseDate.of(2014, 6, 14));
        dates.add(MinguoDate.of(103, 6, 15));
        Collections.sort(dates);
        line("sorted", dates);
        Collections.sort(dates, Collections.reverseOrder(ChronoLocalDate.timeLineOrder()));
        line("time-line", dates + " " + ChronoLocalDate.timeLineOrder().compare(dates.get(0), dates.get(1)));
        ChronoLocalDate a = MinguoDate.of(103, 6, 15);
        ChronoLocalDate b = ThaiBuddhistDate.of(2557, 6, 15);
        line("compare", a.isEqual(b) + " " + a.isBefore(b) + " " + a.isAfter(b) + " " + a.equals(b) + " "
                + Integer.signum(a.compareTo(b)) + " " + ChronoLocalDate.from(a) + " "
                + ChronoLocalDate.from(ZonedDateTime.of(2014, 6, 15, 1, 0, 0, 0, ZoneOffset.UTC)) + " "
                + ThaiBuddhistDate.from(a) + " " + JapaneseDate.from(a) + " " + LocalDate.of(2014, 1, 1).with(a));
        Clock clock = Clock.fixed(Instant.parse("2014-06-15T23:30:00Z"), ZoneOffset.UTC);
        line("now", MinguoDate.now(clock) + " " + ThaiBuddhistDate.now(clock) + " " + JapaneseDate.now(clock) + " "
                + MinguoChronology.INSTANCE.dateNow(clock) + " "
                + JapaneseChronology.INSTANCE.dateNow(clock).getClass().getSimpleName());

        // Date-times and zoned date-times.
        ChronoLocalDateTime<MinguoDate> mdt = m.atTime(LocalTime.of(10, 20, 30));
        line("date-time", mdt + " " + mdt.toLocalDate() + " " + mdt.toLocalTime() + " " + mdt.getChronology() + " "
                + mdt.get(ChronoField.YEAR) + " " + mdt.get(ChronoField.HOUR_OF_DAY) + " "
                + mdt.plus(30, ChronoUnit.HOURS) + " " + mdt.minus(1, ChronoUnit.MONTHS) + " "
                + mdt.with(ChronoField.MINUTE_OF_HOUR, 5) + " " + mdt.with(ChronoField.YEAR_OF_ERA, 1) + " "
                + mdt.with(LocalTime.NOON) + " " + mdt.with(MinguoDate.of(1, 2, 3)) + " "
                + mdt.plus(MinguoChronology.INSTANCE.period(0, 0, 1)) + " "
                + mdt.query(TemporalQueries.precision()) + " " + mdt.query(TemporalQueries.localTime()) + " "
                + mdt.toEpochSecond(ZoneOffset.UTC) + " " + mdt.toInstant(ZoneOffset.ofHours(8)));
        ChronoLocalDateTime<MinguoDate> mdt2 = MinguoDate.of(103, 3, 1).atTime(LocalTime.of(9, 0));
        sb = new StringBuilder();
        for (ChronoUnit u : new ChronoUnit[] {ChronoUnit.NANOS, ChronoUnit.MINUTES, ChronoUnit.HOURS,
                ChronoUnit.HALF_DAYS, ChronoUnit.DAYS, ChronoUnit.MONTHS, ChronoUnit.YEARS}) {
            sb.append(u).append('=').append(mdt.until(mdt2, u)).append(',').append(mdt2.until(mdt, u)).append(' ');
        }
        line("date-time until", sb + attempt(() -> mdt.until(LocalDateTime.of(2014, 3, 1, 9, 0), ChronoUnit.HOURS)));
        line("date-time compare", mdt.isBefore(mdt2) + " " + mdt.isAfter(mdt2) + " "
                + mdt.isEqual(ThaiBuddhistDate.of(2557, 1, 31).atTime(LocalTime.of(10, 20, 30))) + " "
                + mdt.equals(ThaiBuddhistDate.of(2557, 1, 31).atTime(LocalTime.of(10, 20, 30))) + " "
                + mdt.equals(MinguoDate.of(103, 1, 31).atTime(LocalTime.of(10, 20, 30))) + " "
                + (mdt.hashCode() == MinguoDate.of(103, 1, 31).atTime(LocalTime.of(10, 20, 30)).hashCode()) + " "
                + Integer.signum(mdt.compareTo(mdt2)) + " "
                + ChronoLocalDateTime.timeLineOrder().compare(mdt, mdt2) + " "
                + LocalDateTime.of(2000, 1, 1, 0, 0).with(mdt) + " "
                + MinguoChronology.INSTANCE.localDateTime(LocalDateTime.of(2014, 6, 15, 1, 2)) + " "
                + attempt(() -> MinguoChronology.INSTANCE.localDateTime(LocalDate.of(2014, 6, 15))) + " "
                + ChronoLocalDateTime.from(mdt) + " " + attempt(() -> mdt.with(ThaiBuddhistDate.of(2557, 1, 1))));

        ZoneId ny = ZoneId.of("America/New_York");
        ChronoZonedDateTime<MinguoDate> z = mdt.atZone(ny);
        line("zoned", z + " " + z.getOffset() + " " + z.getZone() + " " + z.toLocalDate() + " " + z.toEpochSecond()
                + " " + z.toInstant() + " " + z.getLong(ChronoField.INSTANT_SECONDS) + " "
                + z.get(ChronoField.OFFSET_SECONDS) + " " + attempt(() -> z.get(ChronoField.INSTANT_SECONDS)) + " "
                + z.range(ChronoField.INSTANT_SECONDS).getMinimum() + " " + z.withZoneSameInstant(ZoneId.of("Asia/Taipei"))
                + " " + z.withZoneSameLocal(ZoneId.of("Asia/Taipei")) + " " + z.with(ChronoField.OFFSET_SECONDS, 0)
                + " " + z.with(ChronoField.INSTANT_SECONDS, 0) + " " + z.plus(3, ChronoUnit.DAYS) + " "
                + z.with(ChronoField.DAY_OF_MONTH, 1) + " " + z.query(TemporalQueries.zone()) + " "
                + z.query(TemporalQueries.offset()) + " " + z.query(TemporalQueries.chronology()));
        ChronoZonedDateTime<MinguoDate> gap = MinguoDate.of(103, 3, 9).atTime(LocalTime.of(2, 30)).atZone(ny);
        ChronoZonedDateTime<MinguoDate> overlap = MinguoDate.of(103, 11, 2).atTime(LocalTime.of(1, 30)).atZone(ny);
        line("transitions", gap + " " + overlap + " " + overlap.withLaterOffsetAtOverlap() + " "
                + overlap.withLaterOffsetAtOverlap().withEarlierOffsetAtOverlap() + " "
                + gap.withLaterOffsetAtOverlap() + " "
                + MinguoDate.of(103, 11, 2).atTime(LocalTime.of(0, 30)).atZone(ny).plus(1, ChronoUnit.HOURS) + " "
                + MinguoDate.of(103, 11, 2).atTime(LocalTime.of(0, 30)).atZone(ny).plus(1, ChronoUnit.DAYS) + " "
                + MinguoDate.of(103, 3, 8).atTime(LocalTime.of(2, 30)).atZone(ny).plus(1, ChronoUnit.DAYS));
        ChronoZonedDateTime<MinguoDate> z2 = MinguoDate.of(103, 2, 1).atTime(LocalTime.of(0, 0)).atZone(ZoneOffset.UTC);
        line("zoned until", z.until(z2, ChronoUnit.HOURS) + " " + z.until(z2, ChronoUnit.DAYS) + " "
                + z2.until(z, ChronoUnit.MINUTES) + " " + z.until(ZonedDateTime.of(2014, 2, 1, 0, 0, 0, 0, ny), ChronoUnit.HOURS)
                + " " + z2 + " " + z.isBefore(z2) + z.isAfter(z2) + z.isEqual(z2) + " "
                + z.equals(mdt.atZone(ny)) + " " + (z.hashCode() == mdt.atZone(ny).hashCode()) + " "
                + Integer.signum(z.compareTo(z2)) + " " + ChronoZonedDateTime.timeLineOrder().compare(z2, z) + " "
                + ChronoZonedDateTime.from(z) + " " + ZonedDateTime.from(z));
        line("zoned chronology", MinguoChronology.INSTANCE.zonedDateTime(Instant.EPOCH, ZoneId.of("Asia/Taipei")) + " "
                + ThaiBuddhistChronology.INSTANCE.zonedDateTime(ZonedDateTime.of(2014, 6, 15, 1, 2, 3, 4, ny)) + " "
                + JapaneseChronology.INSTANCE.zonedDateTime(Instant.ofEpochSecond(1000000000L), ZoneId.of("Asia/Tokyo"))
                + " " + attempt(() -> MinguoChronology.INSTANCE.zonedDateTime(LocalDateTime.of(2014, 6, 15, 1, 2))));
        line("iso", IsoChronology.INSTANCE.period(1, 2, 3).getClass().getSimpleName() + " "
                + LocalDate.of(2014, 6, 15).atTime(LocalTime.NOON).getClass().getSimpleName() + " "
                + attempt(() -> LocalDate.of(2014, 6, 15).plus(MinguoChronology.INSTANCE.period(0, 0, 1))) + " "
                + attempt(() -> MinguoDate.of(103, 6, 15).plus(java.time.Period.ofDays(1))));
    }
}
