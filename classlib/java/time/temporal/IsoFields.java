package java.time.temporal;

import static java.time.temporal.ChronoField.DAY_OF_WEEK;
import static java.time.temporal.ChronoField.DAY_OF_YEAR;
import static java.time.temporal.ChronoField.MONTH_OF_YEAR;
import static java.time.temporal.ChronoField.YEAR;

import java.time.Duration;
import java.time.LocalDate;
import java.time.chrono.IsoChronology;
import java.time.format.ResolverStyle;
import java.util.Map;

public final class IsoFields {
    public static final TemporalField DAY_OF_QUARTER = Field.DAY_OF_QUARTER;
    public static final TemporalField QUARTER_OF_YEAR = Field.QUARTER_OF_YEAR;
    public static final TemporalField WEEK_OF_WEEK_BASED_YEAR = Field.WEEK_OF_WEEK_BASED_YEAR;
    public static final TemporalField WEEK_BASED_YEAR = Field.WEEK_BASED_YEAR;
    public static final TemporalUnit WEEK_BASED_YEARS = Unit.WEEK_BASED_YEARS;
    public static final TemporalUnit QUARTER_YEARS = Unit.QUARTER_YEARS;

    private IsoFields() {
    }

    private static boolean isIso(TemporalAccessor temporal) {
        Object chrono = temporal.query(TemporalQueries.chronology());
        return chrono == null || chrono == IsoChronology.INSTANCE;
    }

    private static int quarterFirstDay(int quarter, boolean leap) {
        return java.time.Month.of(quarter * 3 - 2).firstDayOfYear(leap);
    }

    // ISO weeks start on Monday; week 1 is the week holding the year's first Thursday.
    static int weekBasedYear(LocalDate date) {
        int year = date.getYear();
        int doy = date.getDayOfYear();
        int dow = date.getDayOfWeek().ordinal();
        if (doy <= 3) {
            if (doy - dow < -2) {
                year--;
            }
        } else if (doy >= 363) {
            int rest = doy - 363 - (date.isLeapYear() ? 1 : 0);
            if (rest - dow >= 0) {
                year++;
            }
        }
        return year;
    }

    static int weeksInWeekBasedYear(int wby) {
        LocalDate date = LocalDate.of(wby, 1, 1);
        if (date.getDayOfWeek().getValue() == 4 || (date.getDayOfWeek().getValue() == 3 && date.isLeapYear())) {
            return 53;
        }
        return 52;
    }

    // Monday of week 1 of the week-based year.
    private static LocalDate weekOneMonday(int wby) {
        LocalDate jan4 = LocalDate.of(wby, 1, 4);
        return jan4.minusDays(jan4.getDayOfWeek().ordinal());
    }

    static int week(LocalDate date) {
        int wby = weekBasedYear(date);
        return (int) ((date.toEpochDay() - weekOneMonday(wby).toEpochDay()) / 7) + 1;
    }

    private enum Field implements TemporalField {
        DAY_OF_QUARTER("DayOfQuarter", ChronoUnit.DAYS, Unit.QUARTER_YEARS, ValueRange.of(1, 90, 92)),
        QUARTER_OF_YEAR("QuarterOfYear", Unit.QUARTER_YEARS, ChronoUnit.YEARS, ValueRange.of(1, 4)),
        WEEK_OF_WEEK_BASED_YEAR("WeekOfWeekBasedYear", ChronoUnit.WEEKS, Unit.WEEK_BASED_YEARS, ValueRange.of(1, 52, 53)),
        WEEK_BASED_YEAR("WeekBasedYear", Unit.WEEK_BASED_YEARS, ChronoUnit.FOREVER, YEAR.range());

        private final String name;
        private final TemporalUnit baseUnit;
        private final TemporalUnit rangeUnit;
        private final ValueRange range;

        Field(String name, TemporalUnit baseUnit, TemporalUnit rangeUnit, ValueRange range) {
            this.name = name;
            this.baseUnit = baseUnit;
            this.rangeUnit = rangeUnit;
            this.range = range;
        }

        public TemporalUnit getBaseUnit() {
            return baseUnit;
        }

        public TemporalUnit getRangeUnit() {
            return rangeUnit;
        }

        public ValueRange range() {
            return range;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        public boolean isSupportedBy(TemporalAccessor temporal) {
            if (!isIso(temporal)) {
                return false;
            }
            switch (this) {
                case DAY_OF_QUARTER:
                    return temporal.isSupported(DAY_OF_YEAR) && temporal.isSupported(MONTH_OF_YEAR)
                            && temporal.isSupported(YEAR);
                case QUARTER_OF_YEAR:
                    return temporal.isSupported(MONTH_OF_YEAR);
                default:
                    return temporal.isSupported(ChronoField.EPOCH_DAY);
            }
        }

        public ValueRange rangeRefinedBy(TemporalAccessor temporal) {
            if (!isSupportedBy(temporal)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + this);
            }
            switch (this) {
                case DAY_OF_QUARTER: {
                    long qoy = temporal.getLong(QUARTER_OF_YEAR);
                    boolean leap = IsoChronology.INSTANCE.isLeapYear(temporal.getLong(YEAR));
                    if (qoy == 1) {
                        return leap ? ValueRange.of(1, 91) : ValueRange.of(1, 90);
                    } else if (qoy == 2) {
                        return ValueRange.of(1, 91);
                    } else if (qoy == 3 || qoy == 4) {
                        return ValueRange.of(1, 92);
                    }
                    return range();
                }
                case WEEK_OF_WEEK_BASED_YEAR:
                    return ValueRange.of(1, weeksInWeekBasedYear(weekBasedYear(LocalDate.from(temporal))));
                default:
                    return range();
            }
        }

        public long getFrom(TemporalAccessor temporal) {
            if (!isSupportedBy(temporal)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + this);
            }
            switch (this) {
                case DAY_OF_QUARTER: {
                    int doy = temporal.get(DAY_OF_YEAR);
                    int moy = temporal.get(MONTH_OF_YEAR);
                    boolean leap = IsoChronology.INSTANCE.isLeapYear(temporal.getLong(YEAR));
                    return doy - quarterFirstDay((moy + 2) / 3, leap) + 1;
                }
                case QUARTER_OF_YEAR:
                    return (temporal.getLong(MONTH_OF_YEAR) + 2) / 3;
                case WEEK_OF_WEEK_BASED_YEAR:
                    return week(LocalDate.from(temporal));
                default:
                    return weekBasedYear(LocalDate.from(temporal));
            }
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R adjustInto(R temporal, long newValue) {
            long curValue = getFrom(temporal);
            switch (this) {
                case DAY_OF_QUARTER:
                    // Days up to 92 are taken in any quarter; those past its end fall in the next one.
                    range().checkValidValue(newValue, this);
                    return (R) temporal.with(DAY_OF_YEAR, temporal.getLong(DAY_OF_YEAR) + (newValue - curValue));
                case QUARTER_OF_YEAR:
                    range().checkValidValue(newValue, this);
                    return (R) temporal.with(MONTH_OF_YEAR, temporal.getLong(MONTH_OF_YEAR) + (newValue - curValue) * 3);
                case WEEK_OF_WEEK_BASED_YEAR:
                    // Week 53 of a year of 52 weeks is the next year's first week.
                    range().checkValidValue(newValue, this);
                    return (R) temporal.plus(Math.subtractExact(newValue, curValue), ChronoUnit.WEEKS);
                default: {
                    int newWby = range().checkValidIntValue(newValue, WEEK_BASED_YEAR);
                    LocalDate date = LocalDate.from(temporal);
                    int dow = date.get(DAY_OF_WEEK);
                    int week = week(date);
                    if (week == 53 && weeksInWeekBasedYear(newWby) == 52) {
                        week = 52;
                    }
                    LocalDate resolved = weekOneMonday(newWby).plusWeeks(week - 1).plusDays(dow - 1);
                    return (R) temporal.with(resolved);
                }
            }
        }

        public TemporalAccessor resolve(Map<TemporalField, Long> fieldValues, TemporalAccessor partialTemporal,
                                        ResolverStyle resolverStyle) {
            if (this == WEEK_OF_WEEK_BASED_YEAR) {
                Long wbyLong = fieldValues.get(WEEK_BASED_YEAR);
                Long dowLong = fieldValues.get(DAY_OF_WEEK);
                if (wbyLong == null || dowLong == null) {
                    return null;
                }
                int wby = WEEK_BASED_YEAR.range().checkValidIntValue(wbyLong, WEEK_BASED_YEAR);
                long wowby = fieldValues.get(WEEK_OF_WEEK_BASED_YEAR);
                long dow = dowLong;
                LocalDate date;
                if (resolverStyle == ResolverStyle.LENIENT) {
                    date = weekOneMonday(wby).plusWeeks(Math.subtractExact(wowby, 1)).plusDays(dow - 1);
                } else {
                    DAY_OF_WEEK.checkValidValue(dow);
                    ValueRange weeks = ValueRange.of(1, weeksInWeekBasedYear(wby));
                    if (resolverStyle == ResolverStyle.STRICT) {
                        weeks.checkValidValue(wowby, this);
                    } else {
                        range().checkValidValue(wowby, this);
                    }
                    date = weekOneMonday(wby).plusWeeks(wowby - 1).plusDays(dow - 1);
                }
                fieldValues.remove(this);
                fieldValues.remove(WEEK_BASED_YEAR);
                fieldValues.remove(DAY_OF_WEEK);
                return date;
            }
            if (this == DAY_OF_QUARTER) {
                Long yearLong = fieldValues.get(YEAR);
                Long qoyLong = fieldValues.get(QUARTER_OF_YEAR);
                if (yearLong == null || qoyLong == null) {
                    return null;
                }
                int y = YEAR.checkValidIntValue(yearLong);
                long doq = fieldValues.get(DAY_OF_QUARTER);
                LocalDate date;
                if (resolverStyle == ResolverStyle.LENIENT) {
                    date = LocalDate.of(y, 1, 1).plusMonths(Math.multiplyExact(Math.subtractExact(qoyLong, 1), 3))
                            .plusDays(Math.subtractExact(doq, 1));
                } else {
                    int qoy = QUARTER_OF_YEAR.range().checkValidIntValue(qoyLong, QUARTER_OF_YEAR);
                    date = LocalDate.of(y, ((qoy - 1) * 3) + 1, 1);
                    if (resolverStyle == ResolverStyle.STRICT) {
                        rangeRefinedBy(date).checkValidValue(doq, this);
                    } else {
                        range().checkValidValue(doq, this);
                    }
                    date = date.plusDays(doq - 1);
                }
                fieldValues.remove(this);
                fieldValues.remove(YEAR);
                fieldValues.remove(QUARTER_OF_YEAR);
                return date;
            }
            return null;
        }

        public String getDisplayName(java.util.Locale locale) {
            return FieldNames.name(this, locale);
        }

        public String toString() {
            return name;
        }
    }

    private enum Unit implements TemporalUnit {
        WEEK_BASED_YEARS("WeekBasedYears", Duration.ofSeconds(31556952L)),
        QUARTER_YEARS("QuarterYears", Duration.ofSeconds(31556952L / 4));

        private final String name;
        private final Duration duration;

        Unit(String name, Duration estimatedDuration) {
            this.name = name;
            this.duration = estimatedDuration;
        }

        public Duration getDuration() {
            return duration;
        }

        public boolean isDurationEstimated() {
            return true;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        public boolean isSupportedBy(Temporal temporal) {
            return temporal.isSupported(ChronoField.EPOCH_DAY);
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R addTo(R temporal, long amount) {
            if (this == WEEK_BASED_YEARS) {
                return (R) temporal.with(WEEK_BASED_YEAR,
                        Math.addExact(temporal.get(WEEK_BASED_YEAR), amount));
            }
            return (R) temporal.plus(amount / 256, ChronoUnit.YEARS).plus((amount % 256) * 3, ChronoUnit.MONTHS);
        }

        public long between(Temporal temporal1Inclusive, Temporal temporal2Exclusive) {
            if (temporal1Inclusive.getClass() != temporal2Exclusive.getClass()) {
                return temporal1Inclusive.until(temporal2Exclusive, this);
            }
            if (this == WEEK_BASED_YEARS) {
                return Math.subtractExact(temporal2Exclusive.getLong(WEEK_BASED_YEAR),
                        temporal1Inclusive.getLong(WEEK_BASED_YEAR));
            }
            return temporal1Inclusive.until(temporal2Exclusive, ChronoUnit.MONTHS) / 3;
        }

        public String toString() {
            return name;
        }
    }
}
