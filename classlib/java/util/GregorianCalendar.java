package java.util;

import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;

/**
 * The Gregorian calendar, proleptic: the Julian calendar before the 1582 change is not modelled
 * (dates before 1582-10-15 follow the Gregorian rules).
 */
public class GregorianCalendar extends Calendar {
    private static final long serialVersionUID = -8125100834729963327L;

    private static final long CUTOVER = -12219292800000L;   // 1582-10-15T00:00Z

    // The serialized form is the default one of this field: the instant of the change to the
    // Gregorian rules, always CUTOVER here.
    private long gregorianCutover = CUTOVER;

    /** A calendar with another change date than 1582's, which this class does not model, is refused. */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (gregorianCutover != CUTOVER) {
            throw new java.io.InvalidObjectException("Gregorian change at " + gregorianCutover + " not supported");
        }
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

    public final Date getGregorianChange() {
        return new Date(CUTOVER);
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

    private int weeksIn(int weekYear) {
        return (int) ((weekOneStart(weekYear + 1).toEpochDay() - weekOneStart(weekYear).toEpochDay()) / 7);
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
        LocalDate date = weekOneStart(weekYear).plusWeeks((long) weekOfYear - 1)
                .plusDays((dayOfWeek - getFirstDayOfWeek() + 7) % 7);
        int year = date.getYear();
        set(ERA, year > 0 ? AD : BC);
        set(YEAR, year > 0 ? year : 1 - year);
        set(MONTH, date.getMonthValue() - 1);
        set(DAY_OF_MONTH, date.getDayOfMonth());
        complete();
    }

    // The Julian rule before the change of 1582, the Gregorian one after it.
    public boolean isLeapYear(int year) {
        if ((year & 3) != 0) {
            return false;
        }
        if (year > 1582) {
            return (year % 100 != 0) || (year % 400 == 0);
        }
        return true;
    }

    public static GregorianCalendar from(ZonedDateTime zdt) {
        GregorianCalendar cal = new GregorianCalendar(TimeZone.getTimeZone(zdt.getZone()));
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
        long epochDay = Math.floorDiv(local, MILLIS_PER_DAY);
        int millisOfDay = (int) Math.floorMod(local, MILLIS_PER_DAY);
        LocalDate date = LocalDate.ofEpochDay(epochDay);
        int year = date.getYear();
        internalSet(ERA, year > 0 ? AD : BC);
        internalSet(YEAR, year > 0 ? year : 1 - year);
        internalSet(MONTH, date.getMonthValue() - 1);
        internalSet(DAY_OF_MONTH, date.getDayOfMonth());
        internalSet(DAY_OF_YEAR, date.getDayOfYear());
        internalSet(DAY_OF_WEEK, calendarDay(date));
        internalSet(DAY_OF_WEEK_IN_MONTH, (date.getDayOfMonth() - 1) / 7 + 1);
        internalSet(WEEK_OF_MONTH, weekOfMonth(date));
        internalSet(WEEK_OF_YEAR, weekOfYear(date));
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
            RegionTimeZone region = (RegionTimeZone) tz;
            return region.rules().getStandardOffset(Instant.ofEpochMilli(millis)).getTotalSeconds() * 1000
                    + region.shift();
        }
        return tz.getRawOffset();
    }

    private static int calendarDay(LocalDate date) {
        return date.getDayOfWeek().getValue() % 7 + 1;
    }

    // The first day of week 1 of the year: the week holding at least the minimal days of the year.
    private LocalDate weekOneStart(int year) {
        LocalDate first = LocalDate.of(year, 1, 1);
        return weekStart(first);
    }

    private LocalDate weekStart(LocalDate first) {
        int back = (calendarDay(first) - getFirstDayOfWeek() + 7) % 7;
        LocalDate start = first.minusDays(back);
        if (7 - back < getMinimalDaysInFirstWeek()) {
            start = start.plusDays(7);
        }
        return start;
    }

    private int weekOfYear(LocalDate date) {
        int year = date.getYear();
        if (!date.isBefore(weekOneStart(year + 1))) {
            return 1;
        }
        LocalDate start = weekOneStart(year);
        if (date.isBefore(start)) {
            start = weekOneStart(year - 1);
        }
        return (int) ((date.toEpochDay() - start.toEpochDay()) / 7) + 1;
    }

    private int weekOfMonth(LocalDate date) {
        LocalDate start = weekStart(date.withDayOfMonth(1));
        return (int) Math.floorDiv(date.toEpochDay() - start.toEpochDay(), 7L) + 1;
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
        long epochDay = resolveDate().toEpochDay();
        long local = epochDay * MILLIS_PER_DAY + millisOfDay();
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

    private int newest(int... group) {
        int best = UNSET;
        for (int field : group) {
            if (stampOf(field) == UNSET) {
                return UNSET;
            }
            best = Math.max(best, stampOf(field));
        }
        return best;
    }

    private LocalDate resolveDate() {
        int year = valueOr(YEAR, 1970);
        if (isSet(ERA) && fields[ERA] == BC) {
            year = 1 - year;
        }
        int month = valueOr(MONTH, JANUARY);
        int dom = newest(DAY_OF_MONTH);
        int doy = newest(DAY_OF_YEAR);
        int wom = newest(WEEK_OF_MONTH, DAY_OF_WEEK);
        int dowim = newest(DAY_OF_WEEK_IN_MONTH, DAY_OF_WEEK);
        int woy = newest(WEEK_OF_YEAR, DAY_OF_WEEK);
        int best = Math.max(Math.max(dom, doy), Math.max(Math.max(wom, dowim), woy));
        LocalDate monthStart = LocalDate.of(year, 1, 1).plusMonths(month);
        int dayOffset = (valueOr(DAY_OF_WEEK, getFirstDayOfWeek()) - getFirstDayOfWeek() + 7) % 7;
        if (best == UNSET || best == dom) {
            return monthStart.plusDays((long) valueOr(DAY_OF_MONTH, 1) - 1);
        }
        if (best == doy) {
            return LocalDate.of(year, 1, 1).plusDays((long) fields[DAY_OF_YEAR] - 1);
        }
        if (best == woy && woy > Math.max(wom, dowim)) {
            return weekOneStart(year).plusWeeks((long) fields[WEEK_OF_YEAR] - 1).plusDays(dayOffset);
        }
        if (best == dowim && dowim > wom) {
            int dow = fields[DAY_OF_WEEK];
            int n = fields[DAY_OF_WEEK_IN_MONTH];
            if (n > 0) {
                int forward = (dow - calendarDay(monthStart) + 7) % 7;
                return monthStart.plusDays(forward).plusWeeks(n - 1L);
            }
            LocalDate last = monthStart.plusMonths(1).minusDays(1);
            int back = (calendarDay(last) - dow + 7) % 7;
            return last.minusDays(back).plusWeeks(n + 1L);
        }
        return weekStart(monthStart).plusWeeks((long) fields[WEEK_OF_MONTH] - 1).plusDays(dayOffset);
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
            LocalDateTime ldt = LocalDateTime.ofEpochSecond(seconds, millis * 1000_000, ZoneOffset.UTC);
            ZoneId zone = ZoneId.of(tz.getID(), ZoneId.SHORT_IDS);
            if (zone instanceof ZoneOffset || !tz.getID().equals(zone.getId())) {
                return local - tz.getOffset(local - tz.getRawOffset());
            }
            return ZonedDateTime.of(ldt, zone).withLaterOffsetAtOverlap().toInstant().toEpochMilli();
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
        switch (field) {
            case ERA:
            case YEAR:
            case MONTH: {
                LocalDateTime local = localDateTime();
                if (field == MONTH) {
                    local = local.plusMonths(amount);
                } else if (field == YEAR) {
                    local = get(ERA) == AD ? local.plusYears(amount) : local.minusYears(amount);
                } else {
                    int era = get(ERA) + amount;
                    if (era < BC || era > AD) {
                        throw new IllegalArgumentException();
                    }
                    local = local.withYear(1 - local.getYear());
                }
                setLocal(local);
                return;
            }
            case WEEK_OF_YEAR:
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH:
                setLocal(localDateTime().plusWeeks(amount));
                return;
            case DAY_OF_MONTH:
            case DAY_OF_YEAR:
            case DAY_OF_WEEK:
                setLocal(localDateTime().plusDays(amount));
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

    private LocalDateTime localDateTime() {
        long local = time + getTimeZone().getOffset(time);
        return LocalDateTime.ofEpochSecond(Math.floorDiv(local, 1000L),
                (int) Math.floorMod(local, 1000L) * 1000_000, ZoneOffset.UTC);
    }

    private void setLocal(LocalDateTime local) {
        long localMillis = local.toEpochSecond(ZoneOffset.UTC) * 1000 + local.getNano() / 1000_000;
        for (int i = 0; i < FIELD_COUNT; i++) {
            if (stamp[i] >= MINIMUM_USER_STAMP) {
                stamp[i] = COMPUTED;
            }
        }
        setTimeInMillis(toUtc(localMillis));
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
        LocalDateTime local = localDateTime();
        LocalDate date = local.toLocalDate();
        switch (field) {
            case ERA:
            case YEAR:
                add(field, amount);
                return;
            case MONTH: {
                int month = (int) Math.floorMod(local.getMonthValue() - 1 + (long) amount, 12L);
                setLocal(local.withDayOfMonth(1).withMonth(month + 1)
                        .withDayOfMonth(Math.min(local.getDayOfMonth(),
                                LocalDate.of(local.getYear(), month + 1, 1).lengthOfMonth())));
                return;
            }
            case DAY_OF_MONTH:
                setLocal(local.withDayOfMonth(wrap(local.getDayOfMonth(), amount, 1, date.lengthOfMonth())));
                return;
            case DAY_OF_YEAR:
                setLocal(local.withDayOfYear(wrap(local.getDayOfYear(), amount, 1, date.lengthOfYear())));
                return;
            case DAY_OF_WEEK: {
                int index = (calendarDay(date) - getFirstDayOfWeek() + 7) % 7;
                int rolled = wrap(index, amount, 0, 6);
                setLocal(local.plusDays(rolled - index));
                return;
            }
            case WEEK_OF_MONTH:
            case DAY_OF_WEEK_IN_MONTH: {
                int weeks = (date.lengthOfMonth() - date.getDayOfMonth()) / 7 + (date.getDayOfMonth() - 1) / 7 + 1;
                int index = (date.getDayOfMonth() - 1) / 7;
                setLocal(local.plusWeeks(wrap(index, amount, 0, weeks - 1) - index));
                return;
            }
            case WEEK_OF_YEAR: {
                int weeks = (date.lengthOfYear() - date.getDayOfYear()) / 7 + (date.getDayOfYear() - 1) / 7 + 1;
                int index = (date.getDayOfYear() - 1) / 7;
                setLocal(local.plusWeeks(wrap(index, amount, 0, weeks - 1) - index));
                return;
            }
            case AM_PM:
                setLocal(local.withHour((local.getHour() + 12 * (int) Math.floorMod(amount, 2L)) % 24));
                return;
            case HOUR:
                setLocal(local.withHour(local.getHour() / 12 * 12 + wrap(local.getHour() % 12, amount, 0, 11)));
                return;
            case HOUR_OF_DAY:
                setLocal(local.withHour(wrap(local.getHour(), amount, 0, 23)));
                return;
            case MINUTE:
                setLocal(local.withMinute(wrap(local.getMinute(), amount, 0, 59)));
                return;
            case SECOND:
                setLocal(local.withSecond(wrap(local.getSecond(), amount, 0, 59)));
                return;
            default:
                setLocal(local.withNano(wrap(local.getNano() / 1000_000, amount, 0, 999) * 1000_000));
                return;
        }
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

    public int getActualMaximum(int field) {
        complete();
        LocalDate date = localDateTime().toLocalDate();
        switch (field) {
            case DAY_OF_MONTH:
                return date.lengthOfMonth();
            case DAY_OF_YEAR:
                return date.lengthOfYear();
            case DAY_OF_WEEK_IN_MONTH:
                return (date.lengthOfMonth() - 1) / 7 + 1;
            case WEEK_OF_MONTH:
                return weekOfMonth(date.withDayOfMonth(date.lengthOfMonth()));
            case WEEK_OF_YEAR: {
                LocalDate last = date.withDayOfYear(date.lengthOfYear());
                int week = weekOfYear(last);
                return week == 1 ? weekOfYear(last.minusDays(7)) : week;
            }
            default:
                return getMaximum(field);
        }
    }

    public boolean equals(Object obj) {
        return obj instanceof GregorianCalendar && super.equals(obj);
    }

    public int hashCode() {
        return super.hashCode() ^ 1;
    }
}
