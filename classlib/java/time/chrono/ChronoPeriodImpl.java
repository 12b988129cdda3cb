package java.time.chrono;

import java.time.DateTimeException;
import java.time.temporal.ChronoField;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalQueries;
import java.time.temporal.TemporalUnit;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** A period of years, months and days in one chronology. */
final class ChronoPeriodImpl implements ChronoPeriod, java.io.Serializable {
    private static final long serialVersionUID = 1L;

    private static final List<TemporalUnit> SUPPORTED_UNITS = Collections.unmodifiableList(
            Arrays.<TemporalUnit>asList(ChronoUnit.YEARS, ChronoUnit.MONTHS, ChronoUnit.DAYS));

    private final Chronology chrono;
    final int years;
    final int months;
    final int days;

    ChronoPeriodImpl(Chronology chrono, int years, int months, int days) {
        if (chrono == null) {
            throw new NullPointerException("chrono");
        }
        this.chrono = chrono;
        this.years = years;
        this.months = months;
        this.days = days;
    }

    public long get(TemporalUnit unit) {
        if (unit == ChronoUnit.YEARS) {
            return years;
        } else if (unit == ChronoUnit.MONTHS) {
            return months;
        } else if (unit == ChronoUnit.DAYS) {
            return days;
        }
        throw new UnsupportedTemporalTypeException("Unsupported unit: " + unit);
    }

    public List<TemporalUnit> getUnits() {
        return SUPPORTED_UNITS;
    }

    public Chronology getChronology() {
        return chrono;
    }

    public boolean isZero() {
        return years == 0 && months == 0 && days == 0;
    }

    public boolean isNegative() {
        return years < 0 || months < 0 || days < 0;
    }

    public ChronoPeriod plus(TemporalAmount amountToAdd) {
        ChronoPeriodImpl amount = validateAmount(amountToAdd);
        return new ChronoPeriodImpl(chrono, Math.addExact(years, amount.years), Math.addExact(months, amount.months),
                Math.addExact(days, amount.days));
    }

    public ChronoPeriod minus(TemporalAmount amountToSubtract) {
        ChronoPeriodImpl amount = validateAmount(amountToSubtract);
        return new ChronoPeriodImpl(chrono, Math.subtractExact(years, amount.years),
                Math.subtractExact(months, amount.months), Math.subtractExact(days, amount.days));
    }

    // Only a period of this chronology can be added or subtracted.
    private ChronoPeriodImpl validateAmount(TemporalAmount amount) {
        if (amount == null) {
            throw new NullPointerException("amount");
        }
        if (!(amount instanceof ChronoPeriodImpl)) {
            throw new DateTimeException("Unable to obtain ChronoPeriod from TemporalAmount: " + amount.getClass());
        }
        ChronoPeriodImpl period = (ChronoPeriodImpl) amount;
        if (!chrono.equals(period.getChronology())) {
            throw ChronoDates.mismatch(chrono, period.getChronology());
        }
        return period;
    }

    public ChronoPeriod multipliedBy(int scalar) {
        if (isZero() || scalar == 1) {
            return this;
        }
        return new ChronoPeriodImpl(chrono, Math.multiplyExact(years, scalar), Math.multiplyExact(months, scalar),
                Math.multiplyExact(days, scalar));
    }

    public ChronoPeriod normalized() {
        long monthCount = monthRange();
        if (monthCount > 0) {
            long totalMonths = years * monthCount + months;
            long splitYears = totalMonths / monthCount;
            int splitMonths = (int) (totalMonths % monthCount);
            if (splitYears == years && splitMonths == months) {
                return this;
            }
            return new ChronoPeriodImpl(chrono, Math.toIntExact(splitYears), splitMonths, days);
        }
        return this;
    }

    // The number of months in a year, or -1 when years differ in months.
    private long monthRange() {
        ValueRange range = chrono.range(ChronoField.MONTH_OF_YEAR);
        if (range.isFixed() && range.isIntValue()) {
            return range.getMaximum() - range.getMinimum() + 1;
        }
        return -1;
    }

    public Temporal addTo(Temporal temporal) {
        validateChrono(temporal);
        if (months == 0) {
            if (years != 0) {
                temporal = temporal.plus(years, ChronoUnit.YEARS);
            }
        } else {
            long monthCount = monthRange();
            if (monthCount > 0) {
                temporal = temporal.plus(years * monthCount + months, ChronoUnit.MONTHS);
            } else {
                if (years != 0) {
                    temporal = temporal.plus(years, ChronoUnit.YEARS);
                }
                temporal = temporal.plus(months, ChronoUnit.MONTHS);
            }
        }
        if (days != 0) {
            temporal = temporal.plus(days, ChronoUnit.DAYS);
        }
        return temporal;
    }

    public Temporal subtractFrom(Temporal temporal) {
        validateChrono(temporal);
        if (months == 0) {
            if (years != 0) {
                temporal = temporal.minus(years, ChronoUnit.YEARS);
            }
        } else {
            long monthCount = monthRange();
            if (monthCount > 0) {
                temporal = temporal.minus(years * monthCount + months, ChronoUnit.MONTHS);
            } else {
                if (years != 0) {
                    temporal = temporal.minus(years, ChronoUnit.YEARS);
                }
                temporal = temporal.minus(months, ChronoUnit.MONTHS);
            }
        }
        if (days != 0) {
            temporal = temporal.minus(days, ChronoUnit.DAYS);
        }
        return temporal;
    }

    private void validateChrono(Temporal temporal) {
        if (temporal == null) {
            throw new NullPointerException("temporal");
        }
        Chronology temporalChrono = temporal.query(TemporalQueries.chronology());
        if (temporalChrono != null && !chrono.equals(temporalChrono)) {
            throw new DateTimeException("Chronology mismatch, expected: " + chrono.getId() + ", actual: "
                    + temporalChrono.getId());
        }
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj instanceof ChronoPeriodImpl) {
            ChronoPeriodImpl other = (ChronoPeriodImpl) obj;
            return years == other.years && months == other.months && days == other.days
                    && chrono.equals(other.chrono);
        }
        return false;
    }

    public int hashCode() {
        return (years + Integer.rotateLeft(months, 8) + Integer.rotateLeft(days, 16)) ^ chrono.hashCode();
    }

    public String toString() {
        if (isZero()) {
            return getChronology().toString() + " P0D";
        }
        StringBuilder buf = new StringBuilder();
        buf.append(getChronology().toString()).append(' ').append('P');
        if (years != 0) {
            buf.append(years).append('Y');
        }
        if (months != 0) {
            buf.append(months).append('M');
        }
        if (days != 0) {
            buf.append(days).append('D');
        }
        return buf.toString();
    }
}
