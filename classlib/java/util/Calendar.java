package java.util;

import java.time.Instant;

public abstract class Calendar implements java.io.Serializable, Cloneable, Comparable<Calendar> {
    private static final long serialVersionUID = -1807547505821590642L;

    public static final int ERA = 0;
    public static final int YEAR = 1;
    public static final int MONTH = 2;
    public static final int WEEK_OF_YEAR = 3;
    public static final int WEEK_OF_MONTH = 4;
    public static final int DATE = 5;
    public static final int DAY_OF_MONTH = 5;
    public static final int DAY_OF_YEAR = 6;
    public static final int DAY_OF_WEEK = 7;
    public static final int DAY_OF_WEEK_IN_MONTH = 8;
    public static final int AM_PM = 9;
    public static final int HOUR = 10;
    public static final int HOUR_OF_DAY = 11;
    public static final int MINUTE = 12;
    public static final int SECOND = 13;
    public static final int MILLISECOND = 14;
    public static final int ZONE_OFFSET = 15;
    public static final int DST_OFFSET = 16;
    public static final int FIELD_COUNT = 17;

    public static final int SUNDAY = 1;
    public static final int MONDAY = 2;
    public static final int TUESDAY = 3;
    public static final int WEDNESDAY = 4;
    public static final int THURSDAY = 5;
    public static final int FRIDAY = 6;
    public static final int SATURDAY = 7;

    public static final int JANUARY = 0;
    public static final int FEBRUARY = 1;
    public static final int MARCH = 2;
    public static final int APRIL = 3;
    public static final int MAY = 4;
    public static final int JUNE = 5;
    public static final int JULY = 6;
    public static final int AUGUST = 7;
    public static final int SEPTEMBER = 8;
    public static final int OCTOBER = 9;
    public static final int NOVEMBER = 10;
    public static final int DECEMBER = 11;
    public static final int UNDECIMBER = 12;

    public static final int AM = 0;
    public static final int PM = 1;

    public static final int ALL_STYLES = 0;
    static final int STANDALONE_MASK = 0x8000;
    public static final int SHORT = 1;
    public static final int LONG = 2;
    public static final int NARROW_FORMAT = 4;
    public static final int NARROW_STANDALONE = NARROW_FORMAT | STANDALONE_MASK;
    public static final int SHORT_FORMAT = 1;
    public static final int LONG_FORMAT = 2;
    public static final int SHORT_STANDALONE = SHORT | STANDALONE_MASK;
    public static final int LONG_STANDALONE = LONG | STANDALONE_MASK;

    static final String[] FIELD_NAMES = {
        "ERA", "YEAR", "MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "DAY_OF_MONTH", "DAY_OF_YEAR", "DAY_OF_WEEK",
        "DAY_OF_WEEK_IN_MONTH", "AM_PM", "HOUR", "HOUR_OF_DAY", "MINUTE", "SECOND", "MILLISECOND", "ZONE_OFFSET",
        "DST_OFFSET",
    };

    // Stamps: a field never set, a field computed from the time, and above those the order of set calls.
    static final int UNSET = 0;
    static final int COMPUTED = 1;
    static final int MINIMUM_USER_STAMP = 2;

    protected int[] fields;
    protected boolean[] isSet;
    protected long time;
    protected boolean isTimeSet;
    protected boolean areFieldsSet;

    int[] stamp;
    private int nextStamp = MINIMUM_USER_STAMP;
    private boolean lenient = true;
    private TimeZone zone;
    private int firstDayOfWeek = SUNDAY;
    private int minimalDaysInFirstWeek = 1;

    protected Calendar() {
        this(TimeZone.getDefaultRef());
    }

    // ---- Serialized form: the fields above but the stamps, whose place the set flags take, and
    // the form's version (1); a zone object follows as optional data (null: the zone field is the
    // zone).

    private static final int SERIAL_VERSION = 1;

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("areFieldsSet", boolean.class),
        new java.io.ObjectStreamField("firstDayOfWeek", int.class),
        new java.io.ObjectStreamField("isTimeSet", boolean.class),
        new java.io.ObjectStreamField("lenient", boolean.class),
        new java.io.ObjectStreamField("minimalDaysInFirstWeek", int.class),
        new java.io.ObjectStreamField("nextStamp", int.class),
        new java.io.ObjectStreamField("serialVersionOnStream", int.class),
        new java.io.ObjectStreamField("time", long.class),
        new java.io.ObjectStreamField("fields", int[].class),
        new java.io.ObjectStreamField("isSet", boolean[].class),
        new java.io.ObjectStreamField("zone", TimeZone.class),
    };

    /**
     * The time is computed first (if the fields allow it), and the fields again from it, so that
     * the stream holds both; the order of later set calls goes on from where it was.
     */
    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        if (!isTimeSet) {
            int next = nextStamp;
            try {
                complete();
                nextStamp = next;
            } catch (IllegalArgumentException e) {
                // a non-lenient calendar with invalid fields is written as it is
            }
        }
        java.io.ObjectOutputStream.PutField f = s.putFields();
        f.put("areFieldsSet", areFieldsSet);
        f.put("firstDayOfWeek", firstDayOfWeek);
        f.put("isTimeSet", isTimeSet);
        f.put("lenient", lenient);
        f.put("minimalDaysInFirstWeek", minimalDaysInFirstWeek);
        f.put("nextStamp", nextStamp);
        f.put("serialVersionOnStream", SERIAL_VERSION);
        f.put("time", time);
        f.put("fields", fields);
        f.put("isSet", isSet);
        f.put("zone", zone);
        s.writeFields();
        s.writeObject(null);
    }

    /**
     * Reads the form above: a field set in the stream counts as computed from the time. A zone
     * object after the fields replaces the zone field; arrays of the wrong length, a missing zone
     * or week settings outside their ranges are refused.
     */
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField f = s.readFields();
        Object fieldValues = f.get("fields", null);
        Object setFlags = f.get("isSet", null);
        Object streamZone = f.get("zone", null);
        int version = f.get("serialVersionOnStream", 0);
        int[] values = fieldValues instanceof int[] ? ((int[]) fieldValues).clone() : null;
        boolean[] flags = setFlags instanceof boolean[] ? ((boolean[]) setFlags).clone() : null;
        if (version >= 2) {
            values = values == null ? new int[FIELD_COUNT] : values;
            flags = flags == null ? new boolean[FIELD_COUNT] : flags;
        }
        if (values == null || flags == null || values.length != FIELD_COUNT || flags.length != FIELD_COUNT) {
            throw new java.io.InvalidObjectException("calendar fields missing");
        }
        Object extra = null;
        try {
            extra = s.readObject();
        } catch (java.io.OptionalDataException e) {
            extra = null;   // no zone object follows
        }
        TimeZone z = extra instanceof TimeZone ? (TimeZone) extra : streamZone instanceof TimeZone ? (TimeZone) streamZone : null;
        int first = f.get("firstDayOfWeek", SUNDAY);
        int minimal = f.get("minimalDaysInFirstWeek", 1);
        if (z == null || first < SUNDAY || first > SATURDAY || minimal < 1 || minimal > 7) {
            throw new java.io.InvalidObjectException("calendar zone or week settings invalid");
        }
        fields = values;
        isSet = flags;
        stamp = new int[FIELD_COUNT];
        for (int i = 0; i < FIELD_COUNT; i++) {
            stamp[i] = flags[i] ? COMPUTED : UNSET;
        }
        time = f.get("time", 0L);
        isTimeSet = version >= 2 || f.get("isTimeSet", false);
        areFieldsSet = f.get("areFieldsSet", false);
        lenient = f.get("lenient", true);
        nextStamp = Math.max(MINIMUM_USER_STAMP, f.get("nextStamp", MINIMUM_USER_STAMP));
        firstDayOfWeek = first;
        minimalDaysInFirstWeek = minimal;
        zone = z;
    }

    protected Calendar(TimeZone zone) {
        fields = new int[FIELD_COUNT];
        isSet = new boolean[FIELD_COUNT];
        stamp = new int[FIELD_COUNT];
        this.zone = (TimeZone) zone.clone();
    }

    /** A calendar in zone whose week starts and first week follow aLocale's custom. */
    protected Calendar(TimeZone zone, Locale aLocale) {
        this(zone);
        java.time.temporal.WeekFields week = java.time.temporal.WeekFields.of(aLocale);
        firstDayOfWeek = week.getFirstDayOfWeek().getValue() % 7 + 1;
        minimalDaysInFirstWeek = week.getMinimalDaysInFirstWeek();
    }

    public static Calendar getInstance() {
        return new GregorianCalendar();
    }

    public static Calendar getInstance(TimeZone zone) {
        return new GregorianCalendar(zone);
    }

    public static Calendar getInstance(Locale aLocale) {
        return new GregorianCalendar(TimeZone.getDefaultRef(), aLocale);
    }

    /** Always a Gregorian calendar: the Buddhist and Japanese imperial calendars are not offered. */
    public static Calendar getInstance(TimeZone zone, Locale aLocale) {
        return new GregorianCalendar(zone, aLocale);
    }

    /**
     * The locale's name of the field's current value (ERA, MONTH, DAY_OF_WEEK and AM_PM have names;
     * other fields give null). The stand-alone styles give the format names, and a narrow name is the
     * first character of the long one.
     */
    public String getDisplayName(int field, int style, Locale locale) {
        if (style == ALL_STYLES) {
            throw new IllegalArgumentException();
        }
        String[] names = fieldNames(field, style, locale);
        if (names == null) {
            return null;
        }
        int value = get(field);
        return value >= 0 && value < names.length && names[value].length() > 0 ? names[value] : null;
    }

    /**
     * The locale's names of the field's values, each mapped to its value; ALL_STYLES gives the short
     * and the long names together. Null for a field without names.
     */
    public Map<String, Integer> getDisplayNames(int field, int style, Locale locale) {
        String[] names = fieldNames(field, style, locale);
        if (names == null) {
            return null;
        }
        complete();
        Map<String, Integer> map = new HashMap<>();
        if (style == ALL_STYLES) {
            putNames(map, fieldNames(field, SHORT, locale));
        }
        putNames(map, names);
        return map;
    }

    private static void putNames(Map<String, Integer> map, String[] names) {
        for (int i = 0; i < names.length; i++) {
            if (names[i].length() > 0) {
                map.put(names[i], i);
            }
        }
    }

    /** The names of the field's values in a style (ALL_STYLES: the long names), or null. */
    private static String[] fieldNames(int field, int style, Locale locale) {
        int base = style & ~STANDALONE_MASK;
        if (field < 0 || field >= FIELD_COUNT || base < ALL_STYLES || base > NARROW_FORMAT || base == 3
                || (style == ALL_STYLES) != (base == ALL_STYLES)) {
            throw new IllegalArgumentException();
        }
        if (locale == null) {
            throw new NullPointerException();
        }
        java.text.DateFormatSymbols symbols = java.text.DateFormatSymbols.getInstance(locale);
        String[] names;
        switch (field) {
            case ERA:
                names = symbols.getEras();
                break;
            case MONTH:
                if ((style & STANDALONE_MASK) != 0 && base != NARROW_FORMAT) {
                    names = standaloneMonths(locale, base == SHORT);
                } else {
                    names = base == SHORT ? symbols.getShortMonths() : symbols.getMonths();
                }
                break;
            case DAY_OF_WEEK:
                names = base == SHORT ? symbols.getShortWeekdays() : symbols.getWeekdays();
                break;
            case AM_PM:
                names = symbols.getAmPmStrings();
                break;
            default:
                return null;
        }
        if (base == NARROW_FORMAT) {
            String[] narrow = new String[names.length];
            for (int i = 0; i < names.length; i++) {
                narrow[i] = names[i].isEmpty() ? names[i] : names[i].substring(0, Character.charCount(names[i].codePointAt(0)));
            }
            names = narrow;
        }
        return names;
    }

    // The month names standing alone of each locale asked for, long and abbreviated: worked out once,
    // as each takes twelve dates formatted.
    private static final java.util.concurrent.ConcurrentHashMap<Locale, String[][]> STANDALONE_MONTHS =
        new java.util.concurrent.ConcurrentHashMap<>();

    // The month names standing alone, as the pattern letter L prints them: the languages that
    // decline a month inside a date have them apart; the others' are the names inside a date.
    private static String[] standaloneMonths(Locale locale, boolean abbreviated) {
        String[][] both = STANDALONE_MONTHS.get(locale);
        if (both == null) {
            both = new String[][] {formatMonths(locale, "LLLL"), formatMonths(locale, "LLL")};
            STANDALONE_MONTHS.putIfAbsent(locale, both);
        }
        return both[abbreviated ? 1 : 0];
    }

    private static String[] formatMonths(Locale locale, String pattern) {
        TimeZone utc = TimeZone.getTimeZone("UTC");
        java.text.SimpleDateFormat format = new java.text.SimpleDateFormat(pattern, locale);
        format.setCalendar(new GregorianCalendar(utc, locale));
        GregorianCalendar date = new GregorianCalendar(utc, locale);
        String[] names = new String[13];
        names[12] = "";
        for (int month = JANUARY; month <= DECEMBER; month++) {
            date.clear();
            date.set(2001, month, 15);
            names[month] = format.format(date.getTime());
        }
        return names;
    }

    protected abstract void computeTime();

    protected abstract void computeFields();

    public final Date getTime() {
        return new Date(getTimeInMillis());
    }

    public final void setTime(Date date) {
        setTimeInMillis(date.getTime());
    }

    public long getTimeInMillis() {
        if (!isTimeSet) {
            updateTime();
        }
        return time;
    }

    public void setTimeInMillis(long millis) {
        time = millis;
        isTimeSet = true;
        computeFields();
        areFieldsSet = true;
        for (int i = 0; i < FIELD_COUNT; i++) {
            stamp[i] = COMPUTED;
            isSet[i] = true;
        }
        nextStamp = MINIMUM_USER_STAMP;
    }

    private void updateTime() {
        computeTime();
        isTimeSet = true;
    }

    public int get(int field) {
        complete();
        return internalGet(field);
    }

    protected final int internalGet(int field) {
        return fields[field];
    }

    final void internalSet(int field, int value) {
        fields[field] = value;
    }

    public void set(int field, int value) {
        if (field < 0 || field >= FIELD_COUNT) {
            throw new ArrayIndexOutOfBoundsException(field);
        }
        if (isTimeSet && !areFieldsSet) {
            computeFields();
            areFieldsSet = true;
        }
        fields[field] = value;
        stamp[field] = nextStamp++;
        isSet[field] = true;
        isTimeSet = false;
        areFieldsSet = false;
    }

    public final void set(int year, int month, int date) {
        set(YEAR, year);
        set(MONTH, month);
        set(DATE, date);
    }

    public final void set(int year, int month, int date, int hourOfDay, int minute) {
        set(year, month, date);
        set(HOUR_OF_DAY, hourOfDay);
        set(MINUTE, minute);
    }

    public final void set(int year, int month, int date, int hourOfDay, int minute, int second) {
        set(year, month, date, hourOfDay, minute);
        set(SECOND, second);
    }

    public final void clear() {
        for (int i = 0; i < FIELD_COUNT; i++) {
            fields[i] = 0;
            stamp[i] = UNSET;
            isSet[i] = false;
        }
        areFieldsSet = false;
        isTimeSet = false;
    }

    public final void clear(int field) {
        fields[field] = 0;
        stamp[field] = UNSET;
        isSet[field] = false;
        areFieldsSet = false;
        isTimeSet = false;
    }

    public final boolean isSet(int field) {
        return stamp[field] != UNSET;
    }

    protected void complete() {
        if (!isTimeSet) {
            updateTime();
        }
        if (!areFieldsSet) {
            computeFields();
            areFieldsSet = true;
            for (int i = 0; i < FIELD_COUNT; i++) {
                stamp[i] = COMPUTED;
                isSet[i] = true;
            }
            nextStamp = MINIMUM_USER_STAMP;
        }
    }

    boolean isExternallySet(int field) {
        return stamp[field] >= MINIMUM_USER_STAMP;
    }

    public abstract void add(int field, int amount);

    public abstract void roll(int field, boolean up);

    public void roll(int field, int amount) {
        while (amount > 0) {
            roll(field, true);
            amount--;
        }
        while (amount < 0) {
            roll(field, false);
            amount++;
        }
    }

    public void setTimeZone(TimeZone value) {
        zone = value;
        areFieldsSet = false;
        if (isTimeSet) {
            computeFields();
            areFieldsSet = true;
        }
    }

    public TimeZone getTimeZone() {
        return zone;
    }

    public void setLenient(boolean lenient) {
        this.lenient = lenient;
    }

    public boolean isLenient() {
        return lenient;
    }

    public void setFirstDayOfWeek(int value) {
        if (firstDayOfWeek == value) {
            return;
        }
        firstDayOfWeek = value;
        areFieldsSet = false;
    }

    public int getFirstDayOfWeek() {
        return firstDayOfWeek;
    }

    public void setMinimalDaysInFirstWeek(int value) {
        if (minimalDaysInFirstWeek == value) {
            return;
        }
        minimalDaysInFirstWeek = value;
        areFieldsSet = false;
    }

    public int getMinimalDaysInFirstWeek() {
        return minimalDaysInFirstWeek;
    }

    // ---- week dates and calendar types ----

    /** Whether this calendar has week years; subclasses that do override the week-date methods. */
    public boolean isWeekDateSupported() {
        return false;
    }

    public int getWeekYear() {
        throw new UnsupportedOperationException();
    }

    public void setWeekDate(int weekYear, int weekOfYear, int dayOfWeek) {
        throw new UnsupportedOperationException();
    }

    public int getWeeksInWeekYear() {
        throw new UnsupportedOperationException();
    }

    public String getCalendarType() {
        return getClass().getName();
    }

    /** The types this library can build: the Gregorian calendar only. */
    public static Set<String> getAvailableCalendarTypes() {
        return Collections.singleton("gregory");
    }

    public static synchronized Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    /**
     * Collects the parts of a calendar: an instant, or field values applied in the order they were
     * given; then a zone, a locale, leniency, a week definition and a type.
     */
    public static class Builder {
        private static final int WEEK_YEAR = FIELD_COUNT;   // a field of the builder's own

        private final int[] values = new int[FIELD_COUNT + 1];
        private final int[] stamps = new int[FIELD_COUNT + 1];
        private int nextStamp = 1;
        private boolean instantSet;
        private long instant;
        private TimeZone zone;
        private boolean lenient = true;
        private Locale locale;
        private String type;
        private int firstDayOfWeek;
        private int minimalDaysInFirstWeek;

        public Builder() {
        }

        public Builder setInstant(long instant) {
            if (nextStamp > 1) {
                throw new IllegalStateException();
            }
            this.instant = instant;
            instantSet = true;
            return this;
        }

        public Builder setInstant(Date instant) {
            return setInstant(instant.getTime());
        }

        public Builder set(int field, int value) {
            if (field < 0 || field >= FIELD_COUNT) {
                throw new IllegalArgumentException("field is invalid");
            }
            return internalSet(field, value);
        }

        private Builder internalSet(int field, int value) {
            if (instantSet) {
                throw new IllegalStateException("instant has been set");
            }
            if (nextStamp == Integer.MAX_VALUE) {
                throw new IllegalStateException("too many fields set");
            }
            values[field] = value;
            stamps[field] = nextStamp++;
            return this;
        }

        public Builder setFields(int... fieldValuePairs) {
            int n = fieldValuePairs.length;
            if (n % 2 != 0) {
                throw new IllegalArgumentException();
            }
            if (instantSet) {
                throw new IllegalStateException("instant has been set");
            }
            for (int i = 0; i < n; i += 2) {
                int field = fieldValuePairs[i];
                if (field < 0 || field >= FIELD_COUNT) {
                    throw new IllegalArgumentException("field is invalid");
                }
            }
            for (int i = 0; i < n; i += 2) {
                internalSet(fieldValuePairs[i], fieldValuePairs[i + 1]);
            }
            return this;
        }

        public Builder setDate(int year, int month, int dayOfMonth) {
            return setFields(YEAR, year, MONTH, month, DAY_OF_MONTH, dayOfMonth);
        }

        public Builder setTimeOfDay(int hourOfDay, int minute, int second) {
            return setTimeOfDay(hourOfDay, minute, second, 0);
        }

        public Builder setTimeOfDay(int hourOfDay, int minute, int second, int millis) {
            return setFields(HOUR_OF_DAY, hourOfDay, MINUTE, minute, SECOND, second, MILLISECOND, millis);
        }

        public Builder setWeekDate(int weekYear, int weekOfYear, int dayOfWeek) {
            internalSet(WEEK_YEAR, weekYear);
            internalSet(WEEK_OF_YEAR, weekOfYear);
            return internalSet(DAY_OF_WEEK, dayOfWeek);
        }

        public Builder setTimeZone(TimeZone zone) {
            if (zone == null) {
                throw new NullPointerException();
            }
            this.zone = zone;
            return this;
        }

        public Builder setLenient(boolean lenient) {
            this.lenient = lenient;
            return this;
        }

        /** "gregory", its alias "gregorian", or "iso8601" (Gregorian throughout, Monday first, four days in the first week). */
        public Builder setCalendarType(String type) {
            if (type.equals("gregorian")) {
                type = "gregory";
            }
            if (!type.equals("gregory") && !type.equals("iso8601")) {
                throw new IllegalArgumentException("unknown calendar type: " + type);
            }
            if (this.type != null && !this.type.equals(type)) {
                throw new IllegalStateException("calendar type override");
            }
            this.type = type;
            return this;
        }

        public Builder setLocale(Locale locale) {
            if (locale == null) {
                throw new NullPointerException();
            }
            this.locale = locale;
            return this;
        }

        public Builder setWeekDefinition(int firstDayOfWeek, int minimalDaysInFirstWeek) {
            if (firstDayOfWeek < SUNDAY || firstDayOfWeek > SATURDAY || minimalDaysInFirstWeek < 1
                    || minimalDaysInFirstWeek > 7) {
                throw new IllegalArgumentException();
            }
            this.firstDayOfWeek = firstDayOfWeek;
            this.minimalDaysInFirstWeek = minimalDaysInFirstWeek;
            return this;
        }

        public Calendar build() {
            Locale l = locale != null ? locale : Locale.getDefault(Locale.Category.FORMAT);
            TimeZone z = zone != null ? zone : TimeZone.getDefault();
            GregorianCalendar cal = new GregorianCalendar(z, l);
            if ("iso8601".equals(type)) {
                cal.setGregorianChange(new Date(Long.MIN_VALUE));    // ISO dates are Gregorian throughout
                cal.setFirstDayOfWeek(MONDAY);
                cal.setMinimalDaysInFirstWeek(4);
            }
            cal.setLenient(lenient);
            if (firstDayOfWeek != 0) {
                cal.setFirstDayOfWeek(firstDayOfWeek);
                cal.setMinimalDaysInFirstWeek(minimalDaysInFirstWeek);
            }
            if (instantSet) {
                cal.setTimeInMillis(instant);
                cal.complete();
                return cal;
            }
            cal.clear();
            for (int stamp = 1; stamp < nextStamp; stamp++) {
                for (int field = 0; field < FIELD_COUNT; field++) {
                    if (stamps[field] == stamp) {
                        cal.set(field, values[field]);
                    }
                }
            }
            if (stamps[WEEK_YEAR] != 0 && stamps[WEEK_YEAR] > stamps[YEAR]) {
                int week = stamps[WEEK_OF_YEAR] != 0 ? values[WEEK_OF_YEAR] : 1;
                int day = stamps[DAY_OF_WEEK] != 0 ? values[DAY_OF_WEEK] : cal.getFirstDayOfWeek();
                cal.setWeekDate(values[WEEK_YEAR], week, day);
            }
            cal.complete();
            return cal;
        }
    }

    public abstract int getMinimum(int field);

    public abstract int getMaximum(int field);

    public abstract int getGreatestMinimum(int field);

    public abstract int getLeastMaximum(int field);

    public int getActualMinimum(int field) {
        return getMinimum(field);
    }

    public int getActualMaximum(int field) {
        return getMaximum(field);
    }

    public final Instant toInstant() {
        return Instant.ofEpochMilli(getTimeInMillis());
    }

    public boolean before(Object when) {
        return when instanceof Calendar && compareTo((Calendar) when) < 0;
    }

    public boolean after(Object when) {
        return when instanceof Calendar && compareTo((Calendar) when) > 0;
    }

    public int compareTo(Calendar anotherCalendar) {
        long a = getTimeInMillis();
        long b = anotherCalendar.getTimeInMillis();
        return a > b ? 1 : (a == b) ? 0 : -1;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof Calendar)) {
            return false;
        }
        Calendar that = (Calendar) obj;
        return getTimeInMillis() == that.getTimeInMillis() && lenient == that.lenient
                && firstDayOfWeek == that.firstDayOfWeek && minimalDaysInFirstWeek == that.minimalDaysInFirstWeek
                && zone.equals(that.zone);
    }

    public int hashCode() {
        int otheritems = (lenient ? 1 : 0) | (firstDayOfWeek << 1) | (minimalDaysInFirstWeek << 4)
                | (zone.hashCode() << 7);
        long t = getTimeInMillis();
        return (int) t ^ (int) (t >> 32) ^ otheritems;
    }

    public Object clone() {
        try {
            Calendar other = (Calendar) super.clone();
            other.fields = fields.clone();
            other.isSet = isSet.clone();
            other.stamp = stamp.clone();
            other.zone = (TimeZone) zone.clone();
            return other;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public String toString() {
        StringBuilder buffer = new StringBuilder(800);
        buffer.append(getClass().getName()).append('[');
        buffer.append("time=").append(isTimeSet ? String.valueOf(time) : "?");
        buffer.append(",areFieldsSet=").append(areFieldsSet);
        buffer.append(",lenient=").append(lenient);
        buffer.append(",zone=").append(zone);
        buffer.append(",firstDayOfWeek=").append(firstDayOfWeek);
        buffer.append(",minimalDaysInFirstWeek=").append(minimalDaysInFirstWeek);
        for (int i = 0; i < FIELD_COUNT; ++i) {
            buffer.append(',').append(FIELD_NAMES[i]).append('=');
            buffer.append(isSet(i) ? String.valueOf(fields[i]) : "?");
        }
        buffer.append(']');
        return buffer.toString();
    }
}
