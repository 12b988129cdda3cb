package java.util;

import java.time.Instant;
import java.time.ZonedDateTime;

/**
 * The hybrid calendar: days before the change date (15 October 1582 unless moved with
 * setGregorianChange) are counted in the Julian calendar, days from it on in the Gregorian one.
 * All date arithmetic works on epoch days (days since 1970-01-01); years are proleptic (0 is 1 BC).
 */
public class GregorianCalendar extends Calendar {
    private static final long serialVersionUID = -8125100834729963327L;

    private static final long CUTOVER = -12219292800000L;   // 1582-10-15T00:00Z

    // The serialized form is the default one of this field: the instant of the change to the
    // Gregorian rules.
    private long gregorianCutover = CUTOVER;

    // The first Gregorian day and its Gregorian year, derived from gregorianCutover.
    private transient long cutoverDay = Math.floorDiv(CUTOVER, MILLIS_PER_DAY);
    private transient long cutoverYear = 1582;

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        setCutover(gregorianCutover);
    }

    public static final int BC = 0;
    public static final int AD = 1;

    private static final long MILLIS_PER_DAY = 86400000L;
    private static final int[] MIN_VALUES = {0, 1, 0, 1, 0, 1, 1, SUNDAY, 1, AM, 0, 0, 0, 0, 0, -13 * 3600000, 0};
    private static final int[] LEAST_MAX_VALUES = {
        1, 292269054, 11, 52, 4, 28, 365, SATURDAY, 4, PM, 11, 23, 59, 59, 999, 14 * 3600000, 20 * 60000,
    };
    private static final int[] MAX_VALUES = {
        1, 292278994, 11, 53, 6, 31, 366, SATURDAY, 6, PM, 11, 23, 59, 59, 999, 14 * 3600000, 2 * 3600000,
    };

    // Days of a common year before each month.
    private static final int[] DAYS_BEFORE_MONTH = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

    // Epoch days of 1 January of year 1 in each calendar.
    private static final long GREGORIAN_YEAR_ONE = -719162L;
    private static final long JULIAN_YEAR_ONE = -719164L;

    // Day 1 of the count the hash code mixes in is 1 January of year 1 (Gregorian).
    private static final long HASH_DAY_BASE = 719163L;

    public GregorianCalendar() {
        this(TimeZone.getDefaultRef());
    }

    public GregorianCalendar(TimeZone zone) {
        super(zone);
        setTimeInMillis(System.currentTimeMillis());
    }

    public GregorianCalendar(Locale aLocale) {
        this(TimeZone.getDefaultRef(), aLocale);
    }

    public GregorianCalendar(TimeZone zone, Locale aLocale) {
        super(zone, aLocale);
        setTimeInMillis(System.currentTimeMillis());
    }

    public GregorianCalendar(int year, int month, int dayOfMonth) {
        this(year, month, dayOfMonth, 0, 0, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute) {
        this(year, month, dayOfMonth, hourOfDay, minute, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second) {
        this(year, month, dayOfMonth, hourOfDay, minute, second, 0);
    }

    private GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second,
                              int millis) {
        super(TimeZone.getDefaultRef());
        clear();
        set(YEAR, year);
        set(MONTH, month);
        set(DAY_OF_MONTH, dayOfMonth);
        set(HOUR_OF_DAY, hourOfDay);
        set(MINUTE, minute);
        set(SECOND, second);
        set(MILLISECOND, millis);
    }

    // ---- the change date ----

    public void setGregorianChange(Date date) {
        long change = date.getTime();
        if (change == gregorianCutover) {
            return;
        }
        complete();
        setCutover(change);
        setTimeInMillis(time);
    }

    public final Date getGregorianChange() {
        return new Date(gregorianCutover);
    }

    private void setCutover(long change) {
        gregorianCutover = change;
        cutoverDay = Math.floorDiv(change, MILLIS_PER_DAY);
        cutoverYear = yearOf(false, cutoverDay);
    }

    // ---- the two calendars, each proleptic ----

    private static boolean leap(boolean julian, long year) {
        if (Math.floorMod(year, 4L) != 0) {
            return false;
        }
        return julian || Math.floorMod(year, 100L) != 0 || Math.floorMod(year, 400L) == 0;
    }

    /** The epoch day of a date of one calendar; months and days out of range carry over. */
    private static long dayOf(boolean julian, long year, long month, long dayOfMonth) {
        year += Math.floorDiv(month, 12L);
        int m = (int) Math.floorMod(month, 12L);
        long before = year - 1;
        long days = 365 * before + Math.floorDiv(before, 4L);
        if (!julian) {
            days += Math.floorDiv(before, 400L) - Math.floorDiv(before, 100L);
        }
        days += DAYS_BEFORE_MONTH[m] + (m > FEBRUARY && leap(julian, year) ? 1 : 0) + dayOfMonth - 1;
        return days + (julian ? JULIAN_YEAR_ONE : GREGORIAN_YEAR_ONE);
    }

    /** The year of one calendar holding an epoch day. */
    private static long yearOf(boolean julian, long day) {
        long sinceYearOne = day - (julian ? JULIAN_YEAR_ONE : GREGORIAN_YEAR_ONE);
        long year = julian ? Math.floorDiv(sinceYearOne * 4, 1461L) + 1 : Math.floorDiv(sinceYearOne * 400, 146097L) + 1;
        while (dayOf(julian, year + 1, 0, 1) <= day) {
            year++;
        }
        while (dayOf(julian, year, 0, 1) > day) {
            year--;
        }
        return year;
    }

    /** {year, month, day of month} of an epoch day in the calendar in force on that day. */
    private long[] dateOf(long day) {
        return dateOf(day, cutoverDay);
    }

    /** {year, month, day of month} of an epoch day by the default change date (for Date). */
    static long[] standardDateOf(long day) {
        return dateOf(day, Math.floorDiv(CUTOVER, MILLIS_PER_DAY));
    }

    private static long[] dateOf(long day, long cutoverDay) {
        boolean julian = day < cutoverDay;
        long year = yearOf(julian, day);
        int month = (int) ((day - dayOf(julian, year, 0, 1)) / 31);
        while (month < DECEMBER && dayOf(julian, year, month + 1, 1) <= day) {
            month++;
        }
        return new long[] {year, month, day - dayOf(julian, year, month, 1) + 1};
    }

    /**
     * The epoch day of a date in the calendar in force on it. A date the change skipped is read
     * as a Julian one when lenient (so 10 October 1582 is the Gregorian 20th) and refused otherwise.
     */
    private long dayOf(long year, long month, long dayOfMonth, boolean lenient) {
        long gregorian = dayOf(false, year, month, dayOfMonth);
        long julian = dayOf(true, year, month, dayOfMonth);
        if (gregorian >= cutoverDay) {
            return gregorian;
        }
        if (julian < cutoverDay) {
            return julian;
        }
        if (!lenient) {
            throw new IllegalArgumentException("the specified date doesn't exist");
        }
        return julian;
    }

    /** The epoch day of the first day of a month (months out of range carry into the year). */
    private long monthStart(long year, long month) {
        long julian = dayOf(true, year, month, 1);
        if (julian < cutoverDay) {
            return julian;
        }
        return Math.max(dayOf(false, year, month, 1), cutoverDay);
    }

    private long yearStart(long year) {
        return monthStart(year, 0);
    }

    private static int dayOfWeek(long day) {
        return (int) Math.floorMod(day + 4, 7L) + 1;   // day 0 was a Thursday
    }

    // ---- week dates: week 1 of a week year is the first week holding at least the minimal days ----

    @Override
    public final boolean isWeekDateSupported() {
        return true;
    }

    @Override
    public String getCalendarType() {
        return "gregory";
    }

    /** The week year: the calendar year, less one for a January day of the previous year's last week, plus one for a December day of week 1. */
    @Override
    public int getWeekYear() {
        complete();
        int year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
        int week = internalGet(WEEK_OF_YEAR);
        int month = internalGet(MONTH);
        if (month == JANUARY && week >= 52) {
            return year - 1;
        }
        if (month == DECEMBER && week == 1) {
            return year + 1;
        }
        return year;
    }

    @Override
    public int getWeeksInWeekYear() {
        return weeksIn(getWeekYear());
    }

    private int weeksIn(long weekYear) {
        return (int) ((weekOneStart(weekYear + 1) - weekOneStart(weekYear)) / 7);
    }

    /** Moves to the day of the week of the week year, keeping the time of day; all fields are computed on return. */
    @Override
    public void setWeekDate(int weekYear, int weekOfYear, int dayOfWeek) {
        if (dayOfWeek < SUNDAY || dayOfWeek > SATURDAY) {
            throw new IllegalArgumentException("invalid dayOfWeek: " + dayOfWeek);
        }
        if (!isLenient() && (weekOfYear < 1 || weekOfYear > weeksIn(weekYear))) {
            throw new IllegalArgumentException();
        }
        complete();
        long[] date = dateOf(weekOneStart(weekYear) + ((long) weekOfYear - 1) * 7
                + (dayOfWeek - getFirstDayOfWeek() + 7) % 7);
        int year = (int) date[0];
        set(ERA, year > 0 ? AD : BC);
        set(YEAR, year > 0 ? year : 1 - year);
        set(MONTH, (int) date[1]);
        set(DAY_OF_MONTH, (int) date[2]);
        complete();
    }

    /**
     * The Julian rule before the year of the change, the Gregorian one after it; in the year of the
     * change the Gregorian rule when the change comes before March.
     */
    public boolean isLeapYear(int year) {
        if (year == cutoverYear) {
            return leap(cutoverDay >= dayOf(false, year, MARCH, 1), year);
        }
        return leap(year < cutoverYear, year);
    }

    public static GregorianCalendar from(ZonedDateTime zdt) {
        GregorianCalendar cal = new GregorianCalendar(TimeZone.getTimeZone(zdt.getZone()));
        cal.setGregorianChange(new Date(Long.MIN_VALUE));
        cal.setFirstDayOfWeek(MONDAY);
        cal.setMinimalDaysInFirstWeek(4);
        try {
            cal.setTimeInMillis(Math.addExact(Math.multiplyExact(zdt.toEpochSecond(), 1000),
                    zdt.get(java.time.temporal.ChronoField.MILLI_OF_SECOND)));
        } catch (ArithmeticException ex) {
            throw new IllegalArgumentException(ex);
        }
        return cal;
    }

    public ZonedDateTime toZonedDateTime() {
        return ZonedDateTime.ofInstant(Instant.ofEpochMilli(getTimeInMillis()), getTimeZone().toZoneId());
    }

    // ---- fields from the time ----

    protected void computeFields() {
        TimeZone tz = getTimeZone();
        int offset = tz.getOffset(time);
        int raw = rawOffsetAt(tz, time);
        long local = time + offset;
        long day = Math.floorDiv(local, MILLIS_PER_DAY);
        int millisOfDay = (int) Math.floorMod(local, MILLIS_PER_DAY);
        long[] date = dateOf(day);
        int year = (int) date[0];
        long monthStart = monthStart(year, date[1]);
        internalSet(ERA, year > 0 ? AD : BC);
        internalSet(YEAR, year > 0 ? year : 1 - year);
        internalSet(MONTH, (int) date[1]);
        internalSet(DAY_OF_MONTH, (int) date[2]);
        internalSet(DAY_OF_YEAR, (int) (day - yearStart(year)) + 1);
        internalSet(DAY_OF_WEEK, dayOfWeek(day));
        internalSet(DAY_OF_WEEK_IN_MONTH, (int) (day - monthStart) / 7 + 1);
        internalSet(WEEK_OF_MONTH, weekOfMonth(day, monthStart));
        internalSet(WEEK_OF_YEAR, weekOfYear(day, year));
        int hour = millisOfDay / 3600000;
        internalSet(HOUR_OF_DAY, hour);
        internalSet(AM_PM, hour / 12);
        internalSet(HOUR, hour % 12);
        internalSet(MINUTE, millisOfDay / 60000 % 60);
        internalSet(SECOND, millisOfDay / 1000 % 60);
        internalSet(MILLISECOND, millisOfDay % 1000);
        internalSet(ZONE_OFFSET, raw);
        internalSet(DST_OFFSET, offset - raw);
    }

    private static int rawOffsetAt(TimeZone tz, long millis) {
        if (tz instanceof RegionTimeZone) {
            return ((RegionTimeZone) tz).standardOffsetAt(millis);
        }
        return tz.getRawOffset();
    }

    // The first day of week 1 of the year: the week holding at least the minimal days of the year.
    private long weekOneStart(long year) {
        return weekStart(yearStart(year));
    }

    // The first day of the first week of a month or year that begins on the given day.
    private long weekStart(long first) {
        int back = (dayOfWeek(first) - getFirstDayOfWeek() + 7) % 7;
        long start = first - back;
        if (7 - back < getMinimalDaysInFirstWeek()) {
            start += 7;
        }
        return start;
    }

    private int weekOfYear(long day, long year) {
        if (day >= weekOneStart(year + 1)) {
            return 1;
        }
        long start = weekOneStart(year);
        if (day < start) {
            start = weekOneStart(year - 1);
        }
        return (int) ((day - start) / 7) + 1;
    }

    private int weekOfMonth(long day, long monthStart) {
        return (int) Math.floorDiv(day - weekStart(monthStart), 7L) + 1;
    }

    // ---- the time from the fields ----

    protected void computeTime() {
        int[] original = null;
        if (!isLenient()) {
            original = fields.clone();
            for (int field = 0; field < FIELD_COUNT; field++) {
                if (isExternallySet(field) && field != ZONE_OFFSET && field != DST_OFFSET) {
                    int value = fields[field];
                    if (value < getMinimum(field) || value > getMaximum(field)) {
                        throw new IllegalArgumentException(FIELD_NAMES[field]);
                    }
                }
            }
        }
        long local = resolveDay() * MILLIS_PER_DAY + millisOfDay();
        time = toUtc(local);
        if (original != null) {
            int[] set = stamp.clone();
            computeFields();
            for (int field = 0; field < FIELD_COUNT; field++) {
                if (set[field] >= MINIMUM_USER_STAMP && field != ZONE_OFFSET && field != DST_OFFSET
                        && original[field] != fields[field]) {
                    int value = original[field];
                    System.arraycopy(original, 0, fields, 0, FIELD_COUNT);
                    throw new IllegalArgumentException(FIELD_NAMES[field] + ": " + value);
                }
            }
            System.arraycopy(original, 0, fields, 0, FIELD_COUNT);
        }
    }

    private int stampOf(int field) {
        return stamp[field];
    }

    private int valueOr(int field, int otherwise) {
        return isSet(field) ? fields[field] : otherwise;
    }

    // The fields that name a day with DAY_OF_WEEK, in the order a tie between them is broken.
    private static final int[] WEEK_FIELDS = {WEEK_OF_MONTH, DAY_OF_WEEK_IN_MONTH, WEEK_OF_YEAR};

    // The stamp of a week group: the newer of its own field and DAY_OF_WEEK when both are set,
    // else UNSET.
    private int weekGroup(int field) {
        return isSet(field) && isSet(DAY_OF_WEEK) ? Math.max(stampOf(field), stampOf(DAY_OF_WEEK)) : UNSET;
    }

    /**
     * The epoch day the date fields name. The newest complete group wins: DAY_OF_MONTH,
     * DAY_OF_YEAR, or WEEK_OF_MONTH, DAY_OF_WEEK_IN_MONTH or WEEK_OF_YEAR with DAY_OF_WEEK; week
     * groups sharing the newest DAY_OF_WEEK go by the newer of their own fields, and a tie with a
     * day field (all fields computed) goes to the day field. Without a complete group, the newest
     * of the week fields names the group and the missing field takes its default (the first day of
     * the week, or the first such weekday of the month for DAY_OF_WEEK alone); with none of them
     * set, the day of the month is the first.
     */
    private long resolveDay() {
        long year = valueOr(YEAR, 1970);
        if (isSet(ERA) && fields[ERA] == BC) {
            year = 1 - year;
        }
        int month = valueOr(MONTH, JANUARY);
        int group = UNSET;
        int best = Math.max(stampOf(DAY_OF_MONTH), stampOf(DAY_OF_YEAR));
        int bestOwn = UNSET;
        for (int field : WEEK_FIELDS) {
            int stamp = weekGroup(field);
            if (stamp != UNSET && (stamp > best || (group != UNSET && stamp == best && stampOf(field) > bestOwn))) {
                group = field;
                best = stamp;
                bestOwn = stampOf(field);
            }
        }
        if (group == UNSET && best == UNSET) {
            // No complete group: the newest week field alone, or DAY_OF_WEEK alone.
            for (int field : WEEK_FIELDS) {
                if (isSet(field) && stampOf(field) > bestOwn) {
                    group = field;
                    bestOwn = stampOf(field);
                }
            }
            if (group == UNSET && isSet(DAY_OF_WEEK)) {
                group = DAY_OF_WEEK_IN_MONTH;
            }
        }
        int dayOffset = (valueOr(DAY_OF_WEEK, getFirstDayOfWeek()) - getFirstDayOfWeek() + 7) % 7;
        if (group == UNSET) {
            if (isSet(DAY_OF_YEAR) && stampOf(DAY_OF_YEAR) > stampOf(DAY_OF_MONTH)) {
                return yearStart(year) + fields[DAY_OF_YEAR] - 1;
            }
            return dayOf(year, month, valueOr(DAY_OF_MONTH, 1), isLenient());
        }
        if (group == WEEK_OF_YEAR) {
            return weekOneStart(year) + ((long) fields[WEEK_OF_YEAR] - 1) * 7 + dayOffset;
        }
        long monthStart = monthStart(year, month);
        if (group == DAY_OF_WEEK_IN_MONTH) {
            int dow = valueOr(DAY_OF_WEEK, getFirstDayOfWeek());
            int n = valueOr(DAY_OF_WEEK_IN_MONTH, 1);
            if (n > 0) {
                int forward = (dow - dayOfWeek(monthStart) + 7) % 7;
                return monthStart + forward + (n - 1L) * 7;
            }
            long last = monthStart(year, month + 1L) - 1;
            int back = (dayOfWeek(last) - dow + 7) % 7;
            return last - back + (n + 1L) * 7;
        }
        return weekStart(monthStart) + ((long) fields[WEEK_OF_MONTH] - 1) * 7 + dayOffset;
    }

    private long millisOfDay() {
        long hour;
        if (stampOf(HOUR_OF_DAY) >= Math.max(stampOf(HOUR), stampOf(AM_PM))) {
            hour = valueOr(HOUR_OF_DAY, 0);
        } else {
            hour = valueOr(AM_PM, AM) * 12L + valueOr(HOUR, 0);
        }
        return ((hour * 60 + valueOr(MINUTE, 0)) * 60 + valueOr(SECOND, 0)) * 1000 + valueOr(MILLISECOND, 0);
    }

    // Local milliseconds to UTC: explicit offsets win; a zone's gap moves forward and its overlap
    // takes the later (standard) offset.
    private long toUtc(long local) {
        TimeZone tz = getTimeZone();
        if (isExternallySet(ZONE_OFFSET) || isExternallySet(DST_OFFSET)) {
            int zoneOffset = isExternallySet(ZONE_OFFSET) ? fields[ZONE_OFFSET] : tz.getRawOffset();
            int dstOffset = isExternallySet(DST_OFFSET) ? fields[DST_OFFSET] : 0;
            return local - zoneOffset - dstOffset;
        }
        if (tz instanceof RegionTimeZone && ((RegionTimeZone) tz).shift() == 0) {
            long seconds = Math.floorDiv(local, 1000L);
            int millis = (int) Math.floorMod(local, 1000L);
            java.time.LocalDateTime ldt = java.time.LocalDateTime.ofEpochSecond(seconds, millis * 1000_000,
                    java.time.ZoneOffset.UTC);
            java.time.ZoneId zone = java.time.ZoneId.of(tz.getID(), java.time.ZoneId.SHORT_IDS);
            if (zone instanceof java.time.ZoneOffset || !tz.getID().equals(zone.getId())) {
                return local - tz.getOffset(local - tz.getRawOffset());
            }
            long utc = ZonedDateTime.of(ldt, zone).withLaterOffsetAtOverlap().toInstant().toEpochMilli();
            return utc < RegionTimeZone.HISTORY_START ? local - tz.getRawOffset() : utc;
        }
        int offset = tz.getOffset(local - tz.getRawOffset());
        return local - offset;
    }

    // ---- arithmetic ----

    public void add(int field, int amount) {
        if (amount == 0) {
            return;
        }
        if (field < 0 || field >= ZONE_OFFSET) {
            throw new IllegalArgumentException();
        }
        complete();
        long local = localMillis();
        long day = Math.floorDiv(local, MILLIS_PER_DAY);
        long millisOfDay = Math.floorMod(local, MILLIS_PER_DAY);
        switch (field) {
            case ERA:
            case YEAR:
            case MONTH: {
                long[] date = dateOf(day);
                long year = date[0];
                long month = date[1];
                if (field == MONTH) {
                    month += amount;
                } else if (field == YEAR) {
                    year = internalGet(ERA) == AD ? year + amount : year - amount;
                } else {
                    int era = internalGet(ERA) + amount;
                    if (era < BC || era > AD) {
                        throw new IllegalArgumentException();
                    }
                    year = 1 - year;
                }
                setLocal(sameDayIn(year, month, date[2]), millisOfDay);
                return;
            }
            case WEEK_OF_YEAR:
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH:
                setLocal(day + amount * 7L, millisOfDay);
                return;
            case DAY_OF_MONTH:
            case DAY_OF_YEAR:
            case DAY_OF_WEEK:
                setLocal(day + amount, millisOfDay);
                return;
            case AM_PM:
                setTimeInMillis(time + amount * 12L * 3600000L);
                return;
            case HOUR:
            case HOUR_OF_DAY:
                setTimeInMillis(time + amount * 3600000L);
                return;
            case MINUTE:
                setTimeInMillis(time + amount * 60000L);
                return;
            case SECOND:
                setTimeInMillis(time + amount * 1000L);
                return;
            default:
                setTimeInMillis(time + amount);
                return;
        }
    }

    /** The day of a month, or its last day when the month is shorter. */
    private long sameDayIn(long year, long month, long dayOfMonth) {
        year += Math.floorDiv(month, 12L);
        month = Math.floorMod(month, 12L);
        long last = dateOf(monthStart(year, month + 1) - 1)[2];
        return dayOf(year, month, Math.min(dayOfMonth, last), true);
    }

    private long localMillis() {
        return time + getTimeZone().getOffset(time);
    }

    private void setLocal(long day, long millisOfDay) {
        for (int i = 0; i < FIELD_COUNT; i++) {
            if (stamp[i] >= MINIMUM_USER_STAMP) {
                stamp[i] = COMPUTED;
            }
        }
        setTimeInMillis(toUtc(day * MILLIS_PER_DAY + millisOfDay));
    }

    public void roll(int field, boolean up) {
        roll(field, up ? 1 : -1);
    }

    public void roll(int field, int amount) {
        if (amount == 0) {
            return;
        }
        if (field < 0 || field >= ZONE_OFFSET) {
            throw new IllegalArgumentException();
        }
        complete();
        long local = localMillis();
        long day = Math.floorDiv(local, MILLIS_PER_DAY);
        long millisOfDay = Math.floorMod(local, MILLIS_PER_DAY);
        long[] date = dateOf(day);
        long monthStart = monthStart(date[0], date[1]);
        int monthIndex = (int) (day - monthStart);
        int monthLength = (int) (monthStart(date[0], date[1] + 1) - monthStart);
        long yearStart = yearStart(date[0]);
        int yearIndex = (int) (day - yearStart);
        int yearLength = (int) (yearStart(date[0] + 1) - yearStart);
        int hour = (int) (millisOfDay / 3600000);
        switch (field) {
            case ERA:
            case YEAR:
                add(field, amount);
                return;
            case MONTH:
                setLocal(sameDayIn(date[0], Math.floorMod(date[1] + (long) amount, 12L), date[2]), millisOfDay);
                return;
            case DAY_OF_MONTH:
                setLocal(monthStart + wrap(monthIndex, amount, 0, monthLength - 1), millisOfDay);
                return;
            case DAY_OF_YEAR:
                setLocal(yearStart + wrap(yearIndex, amount, 0, yearLength - 1), millisOfDay);
                return;
            case DAY_OF_WEEK: {
                int index = (dayOfWeek(day) - getFirstDayOfWeek() + 7) % 7;
                setLocal(day + wrap(index, amount, 0, 6) - index, millisOfDay);
                return;
            }
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH:
                setLocal(day + 7L * (rolledWeek(monthIndex, monthLength, amount) - monthIndex / 7), millisOfDay);
                return;
            case WEEK_OF_YEAR:
                setLocal(day + 7L * (rolledWeek(yearIndex, yearLength, amount) - yearIndex / 7), millisOfDay);
                return;
            case AM_PM:
                setLocal(day, millisOfDay + ((hour + 12 * (int) Math.floorMod(amount, 2L)) % 24 - hour) * 3600000L);
                return;
            case HOUR:
                setLocal(day, millisOfDay + (hour / 12 * 12 + wrap(hour % 12, amount, 0, 11) - hour) * 3600000L);
                return;
            case HOUR_OF_DAY:
                setLocal(day, millisOfDay + (wrap(hour, amount, 0, 23) - hour) * 3600000L);
                return;
            case MINUTE: {
                int minute = (int) (millisOfDay / 60000 % 60);
                setLocal(day, millisOfDay + (wrap(minute, amount, 0, 59) - minute) * 60000L);
                return;
            }
            case SECOND: {
                int second = (int) (millisOfDay / 1000 % 60);
                setLocal(day, millisOfDay + (wrap(second, amount, 0, 59) - second) * 1000L);
                return;
            }
            default: {
                int millis = (int) (millisOfDay % 1000);
                setLocal(day, millisOfDay + wrap(millis, amount, 0, 999) - millis);
                return;
            }
        }
    }

    // The week a day at the given index of a period of the given length rolls to, as an index;
    // only weeks that hold the same weekday count.
    private static int rolledWeek(int index, int length, int amount) {
        int weeks = (length - 1 - index) / 7 + index / 7 + 1;
        return wrap(index / 7, amount, 0, weeks - 1);
    }

    private static int wrap(int value, int amount, int min, int max) {
        int range = max - min + 1;
        return (int) (min + Math.floorMod(value - min + (long) amount, (long) range));
    }

    // ---- limits ----

    public int getMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getMaximum(int field) {
        return MAX_VALUES[field];
    }

    public int getGreatestMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getLeastMaximum(int field) {
        return LEAST_MAX_VALUES[field];
    }

    /** The smallest day of the month is larger than 1 in a month the change begins after its first. */
    public int getActualMinimum(int field) {
        if (field != DAY_OF_MONTH) {
            return getMinimum(field);
        }
        complete();
        long[] date = dateOf(Math.floorDiv(localMillis(), MILLIS_PER_DAY));
        return (int) dateOf(monthStart(date[0], date[1]))[2];
    }

    public int getActualMaximum(int field) {
        complete();
        long[] date = dateOf(Math.floorDiv(localMillis(), MILLIS_PER_DAY));
        long monthStart = monthStart(date[0], date[1]);
        long monthEnd = monthStart(date[0], date[1] + 1) - 1;
        switch (field) {
            case DAY_OF_MONTH:
                return (int) dateOf(monthEnd)[2];
            case DAY_OF_YEAR:
                return (int) (yearStart(date[0] + 1) - yearStart(date[0]));
            case DAY_OF_WEEK_IN_MONTH:
                return (int) (monthEnd - monthStart) / 7 + 1;
            case WEEK_OF_MONTH:
                return weekOfMonth(monthEnd, monthStart);
            case WEEK_OF_YEAR: {
                long last = yearStart(date[0] + 1) - 1;
                int week = weekOfYear(last, date[0]);
                return week == 1 ? weekOfYear(last - 7, date[0]) : week;
            }
            default:
                return getMaximum(field);
        }
    }

    public boolean equals(Object obj) {
        return obj instanceof GregorianCalendar && super.equals(obj)
                && gregorianCutover == ((GregorianCalendar) obj).gregorianCutover;
    }

    public int hashCode() {
        return super.hashCode() ^ (int) (cutoverDay + HASH_DAY_BASE);
    }
}
