package java.time.temporal;

import java.time.DateTimeException;
import java.time.DayOfWeek;
import java.time.LocalDate;
import java.time.format.ResolverStyle;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

public final class WeekFields implements java.io.Serializable {
    private static final long serialVersionUID = -1177360819670808121L;

    private static final ConcurrentHashMap<String, WeekFields> CACHE = new ConcurrentHashMap<>(4, 0.75f, 2);

    public static final WeekFields ISO = new WeekFields(DayOfWeek.MONDAY, 4);
    public static final WeekFields SUNDAY_START = WeekFields.of(DayOfWeek.SUNDAY, 1);
    public static final TemporalUnit WEEK_BASED_YEARS = IsoFields.WEEK_BASED_YEARS;

    private final DayOfWeek firstDayOfWeek;
    private final int minimalDays;
    private final transient TemporalField dayOfWeek = new WeekField(this, Kind.DAY_OF_WEEK);
    private final transient TemporalField weekOfMonth = new WeekField(this, Kind.WEEK_OF_MONTH);
    private final transient TemporalField weekOfYear = new WeekField(this, Kind.WEEK_OF_YEAR);
    private final transient TemporalField weekOfWeekBasedYear = new WeekField(this, Kind.WEEK_OF_WEEK_BASED_YEAR);
    private final transient TemporalField weekBasedYear = new WeekField(this, Kind.WEEK_BASED_YEAR);

    private WeekFields(DayOfWeek firstDayOfWeek, int minimalDaysInFirstWeek) {
        if (firstDayOfWeek == null) {
            throw new NullPointerException("firstDayOfWeek");
        }
        if (minimalDaysInFirstWeek < 1 || minimalDaysInFirstWeek > 7) {
            throw new IllegalArgumentException("Minimal number of days is invalid");
        }
        this.firstDayOfWeek = firstDayOfWeek;
        this.minimalDays = minimalDaysInFirstWeek;
    }

    public static WeekFields of(DayOfWeek firstDayOfWeek, int minimalDaysInFirstWeek) {
        String key = firstDayOfWeek.toString() + minimalDaysInFirstWeek;
        WeekFields rules = CACHE.get(key);
        if (rules == null) {
            rules = new WeekFields(firstDayOfWeek, minimalDaysInFirstWeek);
            CACHE.putIfAbsent(key, rules);
            rules = CACHE.get(key);
        }
        return rules;
    }

    // Locale | first day of the week (1 Monday .. 7 Sunday) and minimal days of the first week. A
    // locale without a row takes its language's, then the root row.
    private static final String[] LOCALE_WEEKS = {
        "|71",
        "ar|61",
        "cs|14",
        "da|14",
        "de|14",
        "el|14",
        "en_GB|14",
        "en_IE|14",
        "es|11",
        "es_ES|14",
        "fi|14",
        "fr|14",
        "fr_CA|71",
        "hu|14",
        "it|14",
        "nl|14",
        "no|14",
        "pl|14",
        "pt|11",
        "pt_BR|71",
        "pt_PT|14",
        "ru|11",
        "sv|14",
        "tr|11",
    };

    public static WeekFields of(java.util.Locale locale) {
        if (locale == null) {
            throw new NullPointerException("locale");
        }
        String[] tags = {locale.getLanguage() + "_" + locale.getCountry(), locale.getLanguage(), ""};
        for (String tag : tags) {
            for (String row : LOCALE_WEEKS) {
                if (row.length() == tag.length() + 3 && row.startsWith(tag) && row.charAt(tag.length()) == '|') {
                    return of(DayOfWeek.of(row.charAt(tag.length() + 1) - '0'), row.charAt(tag.length() + 2) - '0');
                }
            }
        }
        throw new IllegalStateException("no root week data");
    }

    private Object readResolve() throws java.io.InvalidObjectException {
        try {
            return of(firstDayOfWeek, minimalDays);
        } catch (IllegalArgumentException ex) {
            throw new java.io.InvalidObjectException("Invalid serialized WeekFields: " + ex.getMessage());
        }
    }

    public DayOfWeek getFirstDayOfWeek() {
        return firstDayOfWeek;
    }

    public int getMinimalDaysInFirstWeek() {
        return minimalDays;
    }

    public TemporalField dayOfWeek() {
        return dayOfWeek;
    }

    public TemporalField weekOfMonth() {
        return weekOfMonth;
    }

    public TemporalField weekOfYear() {
        return weekOfYear;
    }

    public TemporalField weekOfWeekBasedYear() {
        return weekOfWeekBasedYear;
    }

    public TemporalField weekBasedYear() {
        return weekBasedYear;
    }

    public boolean equals(Object object) {
        if (this == object) {
            return true;
        }
        return object instanceof WeekFields && hashCode() == object.hashCode();
    }

    public int hashCode() {
        return firstDayOfWeek.ordinal() * 7 + minimalDays;
    }

    public String toString() {
        return "WeekFields[" + firstDayOfWeek + ',' + minimalDays + ']';
    }

    private enum Kind {
        DAY_OF_WEEK("DayOfWeek", ChronoUnit.DAYS, ChronoUnit.WEEKS, ValueRange.of(1, 7)),
        WEEK_OF_MONTH("WeekOfMonth", ChronoUnit.WEEKS, ChronoUnit.MONTHS, ValueRange.of(0, 1, 4, 6)),
        WEEK_OF_YEAR("WeekOfYear", ChronoUnit.WEEKS, ChronoUnit.YEARS, ValueRange.of(0, 1, 52, 54)),
        WEEK_OF_WEEK_BASED_YEAR("WeekOfWeekBasedYear", ChronoUnit.WEEKS, IsoFields.WEEK_BASED_YEARS,
                ValueRange.of(1, 52, 53)),
        WEEK_BASED_YEAR("WeekBasedYear", IsoFields.WEEK_BASED_YEARS, ChronoUnit.FOREVER, ChronoField.YEAR.range());

        final String name;
        final TemporalUnit baseUnit;
        final TemporalUnit rangeUnit;
        final ValueRange range;

        Kind(String name, TemporalUnit baseUnit, TemporalUnit rangeUnit, ValueRange range) {
            this.name = name;
            this.baseUnit = baseUnit;
            this.rangeUnit = rangeUnit;
            this.range = range;
        }
    }

    /**
     * One of the five fields of a week definition. Weeks are counted from the week holding the first
     * day of the month or year when at least the minimal number of its days fall in it, and from 0
     * for the days before that week.
     */
    private static final class WeekField implements TemporalField {
        private final WeekFields def;
        private final Kind kind;

        WeekField(WeekFields def, Kind kind) {
            this.def = def;
            this.kind = kind;
        }

        /** The day of week in this definition (1 = its first day) of an ISO day of week. */
        private int localDow(int isoDow) {
            return Math.floorMod(isoDow - def.firstDayOfWeek.getValue(), 7) + 1;
        }

        private int localDow(TemporalAccessor temporal) {
            return localDow(temporal.get(ChronoField.DAY_OF_WEEK));
        }

        /**
         * Where week 1 starts, relative to day 1 of the period that holds {@code day} (a day of month
         * or year falling on local day of week {@code dow}).
         */
        private int weekOneStart(int day, int dow) {
            int firstDayOffset = Math.floorMod(day - dow, 7);
            return firstDayOffset + 1 > def.minimalDays ? 7 - firstDayOffset : -firstDayOffset;
        }

        private static int weekOf(int weekOneStart, int day) {
            return (7 + weekOneStart + (day - 1)) / 7;
        }

        private int weekOf(TemporalAccessor temporal, ChronoField dayField) {
            int dow = localDow(temporal);
            int day = temporal.get(dayField);
            return weekOf(weekOneStart(day, dow), day);
        }

        /** The week number (in the year's counting) of the first week of the next year. */
        private int nextYearWeek(TemporalAccessor temporal, int weekOneStart) {
            int yearLength = (int) temporal.range(ChronoField.DAY_OF_YEAR).getMaximum();
            return weekOf(weekOneStart, yearLength + def.minimalDays);
        }

        private int weekBasedYearOf(TemporalAccessor temporal) {
            int dow = localDow(temporal);
            int year = temporal.get(ChronoField.YEAR);
            int doy = temporal.get(ChronoField.DAY_OF_YEAR);
            int start = weekOneStart(doy, dow);
            int week = weekOf(start, doy);
            if (week == 0) {
                return year - 1;
            }
            return week >= nextYearWeek(temporal, start) ? year + 1 : year;
        }

        private int weekOfWeekBasedYearOf(TemporalAccessor temporal) {
            int dow = localDow(temporal);
            int doy = temporal.get(ChronoField.DAY_OF_YEAR);
            int start = weekOneStart(doy, dow);
            int week = weekOf(start, doy);
            if (week == 0) {
                // The last week of the previous year.
                return weekOfWeekBasedYearOf(LocalDate.from(temporal).minusDays(doy));
            }
            if (week > 50) {
                int next = nextYearWeek(temporal, start);
                if (week >= next) {
                    week = week - next + 1;
                }
            }
            return week;
        }

        /** The date of local day {@code dow} in week {@code week} of week-based year {@code year}. */
        private LocalDate ofWeekBasedYear(int year, int week, int dow) {
            LocalDate first = LocalDate.of(year, 1, 1);
            int start = weekOneStart(1, localDow(first));
            int weeks = weekOf(start, first.lengthOfYear() + def.minimalDays) - 1;
            week = Math.min(week, weeks);
            return first.plusDays(-start + (dow - 1) + (week - 1) * 7L);
        }

        public long getFrom(TemporalAccessor temporal) {
            switch (kind) {
                case DAY_OF_WEEK: return localDow(temporal);
                case WEEK_OF_MONTH: return weekOf(temporal, ChronoField.DAY_OF_MONTH);
                case WEEK_OF_YEAR: return weekOf(temporal, ChronoField.DAY_OF_YEAR);
                case WEEK_OF_WEEK_BASED_YEAR: return weekOfWeekBasedYearOf(temporal);
                default: return weekBasedYearOf(temporal);
            }
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R adjustInto(R temporal, long newValue) {
            int value = kind.range.checkValidIntValue(newValue, this);
            int current = temporal.get(this);
            if (value == current) {
                return temporal;
            }
            if (kind == Kind.WEEK_BASED_YEAR) {
                int dow = temporal.get(def.dayOfWeek);
                int week = temporal.get(def.weekOfWeekBasedYear);
                return (R) temporal.with(ofWeekBasedYear(value, week, dow));
            }
            return (R) temporal.plus(value - current, kind.baseUnit);
        }

        public TemporalAccessor resolve(Map<TemporalField, Long> fieldValues, TemporalAccessor partialTemporal,
                                        ResolverStyle resolverStyle) {
            long value = fieldValues.get(this);
            if (kind == Kind.DAY_OF_WEEK) {
                int local = kind.range.checkValidIntValue(value, this);
                long isoDow = Math.floorMod(def.firstDayOfWeek.getValue() - 1 + (local - 1), 7) + 1;
                fieldValues.remove(this);
                fieldValues.put(ChronoField.DAY_OF_WEEK, isoDow);
                return null;
            }
            Long isoDowValue = fieldValues.get(ChronoField.DAY_OF_WEEK);
            if (isoDowValue == null) {
                return null;
            }
            int dow = localDow(ChronoField.DAY_OF_WEEK.checkValidIntValue(isoDowValue));
            boolean lenient = resolverStyle == ResolverStyle.LENIENT;
            boolean strict = resolverStyle == ResolverStyle.STRICT;
            Long yearValue = fieldValues.get(ChronoField.YEAR);
            LocalDate date;
            if (yearValue != null && (kind == Kind.WEEK_OF_MONTH || kind == Kind.WEEK_OF_YEAR)) {
                int year = ChronoField.YEAR.checkValidIntValue(yearValue);
                boolean ofMonth = kind == Kind.WEEK_OF_MONTH;
                Long month = fieldValues.get(ChronoField.MONTH_OF_YEAR);
                if (ofMonth && month == null) {
                    return null;
                }
                ChronoField dayField = ofMonth ? ChronoField.DAY_OF_MONTH : ChronoField.DAY_OF_YEAR;
                if (lenient) {
                    date = ofMonth ? LocalDate.of(year, 1, 1).plusMonths(Math.subtractExact(month, 1))
                            : LocalDate.of(year, 1, 1);
                    long weeks = Math.subtractExact(value, weekOf(date, dayField));
                    date = date.plusDays(Math.addExact(Math.multiplyExact(weeks, 7), dow - localDow(date)));
                } else {
                    date = ofMonth ? LocalDate.of(year, ChronoField.MONTH_OF_YEAR.checkValidIntValue(month), 1)
                            : LocalDate.of(year, 1, 1);
                    int week = kind.range.checkValidIntValue(value, this);
                    date = date.plusDays((week - weekOf(date, dayField)) * 7 + (dow - localDow(date)));
                    if (strict && ofMonth && date.getMonthValue() != month) {
                        throw new DateTimeException("Strict mode rejected resolved date as it is in a different month");
                    }
                    if (strict && !ofMonth && date.getYear() != year) {
                        throw new DateTimeException("Strict mode rejected resolved date as it is in a different year");
                    }
                }
                fieldValues.remove(this);
                fieldValues.remove(ChronoField.YEAR);
                if (ofMonth) {
                    fieldValues.remove(ChronoField.MONTH_OF_YEAR);
                }
                fieldValues.remove(ChronoField.DAY_OF_WEEK);
                return date;
            }
            if (yearValue == null && (kind == Kind.WEEK_OF_WEEK_BASED_YEAR || kind == Kind.WEEK_BASED_YEAR)
                    && fieldValues.containsKey(def.weekBasedYear) && fieldValues.containsKey(def.weekOfWeekBasedYear)) {
                int wby = def.weekBasedYear.range().checkValidIntValue(fieldValues.get(def.weekBasedYear),
                        def.weekBasedYear);
                long weekValue = fieldValues.get(def.weekOfWeekBasedYear);
                if (lenient) {
                    date = ofWeekBasedYear(wby, 1, dow).plusWeeks(Math.subtractExact(weekValue, 1));
                } else {
                    int week = def.weekOfWeekBasedYear.range().checkValidIntValue(weekValue, def.weekOfWeekBasedYear);
                    date = ofWeekBasedYear(wby, week, dow);
                    if (strict && weekBasedYearOf(date) != wby) {
                        throw new DateTimeException(
                                "Strict mode rejected resolved date as it is in a different week-based-year");
                    }
                }
                fieldValues.remove(this);
                fieldValues.remove(def.weekBasedYear);
                fieldValues.remove(def.weekOfWeekBasedYear);
                fieldValues.remove(ChronoField.DAY_OF_WEEK);
                return date;
            }
            return null;
        }

        public TemporalUnit getBaseUnit() {
            return kind.baseUnit;
        }

        public TemporalUnit getRangeUnit() {
            return kind.rangeUnit;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        public ValueRange range() {
            return kind.range;
        }

        public boolean isSupportedBy(TemporalAccessor temporal) {
            if (!temporal.isSupported(ChronoField.DAY_OF_WEEK)) {
                return false;
            }
            switch (kind) {
                case DAY_OF_WEEK: return true;
                case WEEK_OF_MONTH: return temporal.isSupported(ChronoField.DAY_OF_MONTH);
                case WEEK_OF_YEAR: return temporal.isSupported(ChronoField.DAY_OF_YEAR);
                default: return temporal.isSupported(ChronoField.EPOCH_DAY);
            }
        }

        public ValueRange rangeRefinedBy(TemporalAccessor temporal) {
            switch (kind) {
                case DAY_OF_WEEK: return kind.range;
                case WEEK_OF_MONTH: return rangeByWeek(temporal, ChronoField.DAY_OF_MONTH);
                case WEEK_OF_YEAR: return rangeByWeek(temporal, ChronoField.DAY_OF_YEAR);
                case WEEK_OF_WEEK_BASED_YEAR: return weekBasedYearWeeks(temporal);
                default: return ChronoField.YEAR.range();
            }
        }

        private ValueRange rangeByWeek(TemporalAccessor temporal, ChronoField field) {
            int dow = localDow(temporal);
            int start = weekOneStart(temporal.get(field), dow);
            ValueRange days = temporal.range(field);
            return ValueRange.of(weekOf(start, (int) days.getMinimum()), weekOf(start, (int) days.getMaximum()));
        }

        private ValueRange weekBasedYearWeeks(TemporalAccessor temporal) {
            if (!temporal.isSupported(ChronoField.DAY_OF_YEAR)) {
                return Kind.WEEK_OF_YEAR.range;
            }
            int dow = localDow(temporal);
            int doy = temporal.get(ChronoField.DAY_OF_YEAR);
            int start = weekOneStart(doy, dow);
            int week = weekOf(start, doy);
            if (week == 0) {
                return weekBasedYearWeeks(LocalDate.from(temporal).minusDays(doy + 7));
            }
            int yearLength = (int) temporal.range(ChronoField.DAY_OF_YEAR).getMaximum();
            int next = weekOf(start, yearLength + def.minimalDays);
            if (week >= next) {
                return weekBasedYearWeeks(LocalDate.from(temporal).plusDays(yearLength - doy + 1 + 7));
            }
            return ValueRange.of(1, next - 1);
        }

        // Only the week of the year has a name per locale.
        public String getDisplayName(java.util.Locale locale) {
            if (locale == null) {
                throw new NullPointerException("locale");
            }
            return kind == Kind.WEEK_OF_YEAR ? FieldNames.weekName(locale) : kind.name;
        }

        public String toString() {
            return kind.name + "[" + def.toString() + "]";
        }
    }
}
