package java.time.temporal;

import static java.time.temporal.ChronoField.DAY_OF_MONTH;
import static java.time.temporal.ChronoField.DAY_OF_WEEK;
import static java.time.temporal.ChronoField.DAY_OF_YEAR;
import static java.time.temporal.ChronoUnit.DAYS;
import static java.time.temporal.ChronoUnit.MONTHS;
import static java.time.temporal.ChronoUnit.YEARS;

import java.time.DayOfWeek;
import java.time.LocalDate;
import java.util.function.UnaryOperator;

public final class TemporalAdjusters {
    private TemporalAdjusters() {
    }

    public static TemporalAdjuster ofDateAdjuster(UnaryOperator<LocalDate> dateBasedAdjuster) {
        if (dateBasedAdjuster == null) {
            throw new NullPointerException("dateBasedAdjuster");
        }
        return temporal -> {
            LocalDate input = LocalDate.from(temporal);
            LocalDate output = dateBasedAdjuster.apply(input);
            return temporal.with(output);
        };
    }

    public static TemporalAdjuster firstDayOfMonth() {
        return temporal -> temporal.with(DAY_OF_MONTH, 1);
    }

    public static TemporalAdjuster lastDayOfMonth() {
        return temporal -> temporal.with(DAY_OF_MONTH, temporal.range(DAY_OF_MONTH).getMaximum());
    }

    public static TemporalAdjuster firstDayOfNextMonth() {
        return temporal -> temporal.with(DAY_OF_MONTH, 1).plus(1, MONTHS);
    }

    public static TemporalAdjuster firstDayOfYear() {
        return temporal -> temporal.with(DAY_OF_YEAR, 1);
    }

    public static TemporalAdjuster lastDayOfYear() {
        return temporal -> temporal.with(DAY_OF_YEAR, temporal.range(DAY_OF_YEAR).getMaximum());
    }

    public static TemporalAdjuster firstDayOfNextYear() {
        return temporal -> temporal.with(DAY_OF_YEAR, 1).plus(1, YEARS);
    }

    public static TemporalAdjuster firstInMonth(DayOfWeek dayOfWeek) {
        return TemporalAdjusters.dayOfWeekInMonth(1, dayOfWeek);
    }

    public static TemporalAdjuster lastInMonth(DayOfWeek dayOfWeek) {
        return TemporalAdjusters.dayOfWeekInMonth(-1, dayOfWeek);
    }

    public static TemporalAdjuster dayOfWeekInMonth(int ordinal, DayOfWeek dayOfWeek) {
        if (dayOfWeek == null) {
            throw new NullPointerException("dayOfWeek");
        }
        int dowValue = dayOfWeek.getValue();
        if (ordinal >= 0) {
            return temporal -> {
                Temporal temp = temporal.with(DAY_OF_MONTH, 1);
                int curDow = temp.get(DAY_OF_WEEK);
                int dowDiff = (dowValue - curDow + 7) % 7;
                dowDiff += (ordinal - 1L) * 7L;
                return temp.plus(dowDiff, DAYS);
            };
        }
        return temporal -> {
            Temporal temp = temporal.with(DAY_OF_MONTH, temporal.range(DAY_OF_MONTH).getMaximum());
            int curDow = temp.get(DAY_OF_WEEK);
            int daysDiff = dowValue - curDow;
            daysDiff = (daysDiff == 0 ? 0 : (daysDiff > 0 ? daysDiff - 7 : daysDiff));
            daysDiff -= (-ordinal - 1L) * 7L;
            return temp.plus(daysDiff, DAYS);
        };
    }

    public static TemporalAdjuster next(DayOfWeek dayOfWeek) {
        return relative(dayOfWeek, 1, false);
    }

    public static TemporalAdjuster nextOrSame(DayOfWeek dayOfWeek) {
        return relative(dayOfWeek, 1, true);
    }

    public static TemporalAdjuster previous(DayOfWeek dayOfWeek) {
        return relative(dayOfWeek, -1, false);
    }

    public static TemporalAdjuster previousOrSame(DayOfWeek dayOfWeek) {
        return relative(dayOfWeek, -1, true);
    }

    // Moves forward (direction 1) or back (-1) to the day of week; a date already on it stays when
    // same is set, and moves a whole week otherwise.
    private static TemporalAdjuster relative(DayOfWeek dayOfWeek, int direction, boolean same) {
        if (dayOfWeek == null) {
            throw new NullPointerException("dayOfWeek");
        }
        int dowValue = dayOfWeek.getValue();
        return temporal -> {
            int calDow = temporal.get(DAY_OF_WEEK);
            if (same && calDow == dowValue) {
                return temporal;
            }
            int distance = direction > 0 ? dowValue - calDow : calDow - dowValue;
            if (distance <= 0) {
                distance += 7;
            }
            return temporal.plus((long) distance * direction, DAYS);
        };
    }
}
