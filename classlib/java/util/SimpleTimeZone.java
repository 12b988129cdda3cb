package java.util;

import java.time.LocalDate;

/** A zone of a fixed standard offset and, optionally, one yearly daylight-saving period. */
public class SimpleTimeZone extends TimeZone {
    private static final long serialVersionUID = -403250971215465050L;

    public static final int WALL_TIME = 0;
    public static final int STANDARD_TIME = 1;
    public static final int UTC_TIME = 2;

    private static final long MILLIS_PER_DAY = 86400000L;

    private int rawOffset;
    private int startMonth;
    private int startDay;
    private int startDayOfWeek;
    private int startTime;
    private int startTimeMode;
    private int endMonth;
    private int endDay;
    private int endDayOfWeek;
    private int endTime;
    private int endTimeMode;
    private int startYear;
    private int dstSavings = 3600000;
    private boolean useDaylight;

    // ---- Serialized form ----
    // The default fields hold the rules in the older form (a day of week in the month, wall times
    // of the start, daylight wall times of the end); the exact rules follow as optional data: six
    // bytes (start day, start day of week, end day, end day of week, then the two time modes) and
    // an int[] of the start and end times. Days of week there are positive and a day is negative
    // only for the n-th last day of week, the rule's kind being its mode (below); this class keeps
    // the kind in the signs, as its setters take it.

    private static final int DOM_MODE = 1;
    private static final int DOW_IN_MONTH_MODE = 2;
    private static final int DOW_GE_DOM_MODE = 3;
    private static final int DOW_LE_DOM_MODE = 4;
    private static final int SERIAL_VERSION = 2;
    private static final byte[] MONTH_LENGTH = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("dstSavings", int.class),
        new java.io.ObjectStreamField("endDay", int.class),
        new java.io.ObjectStreamField("endDayOfWeek", int.class),
        new java.io.ObjectStreamField("endMode", int.class),
        new java.io.ObjectStreamField("endMonth", int.class),
        new java.io.ObjectStreamField("endTime", int.class),
        new java.io.ObjectStreamField("endTimeMode", int.class),
        new java.io.ObjectStreamField("rawOffset", int.class),
        new java.io.ObjectStreamField("serialVersionOnStream", int.class),
        new java.io.ObjectStreamField("startDay", int.class),
        new java.io.ObjectStreamField("startDayOfWeek", int.class),
        new java.io.ObjectStreamField("startMode", int.class),
        new java.io.ObjectStreamField("startMonth", int.class),
        new java.io.ObjectStreamField("startTime", int.class),
        new java.io.ObjectStreamField("startTimeMode", int.class),
        new java.io.ObjectStreamField("startYear", int.class),
        new java.io.ObjectStreamField("useDaylight", boolean.class),
        new java.io.ObjectStreamField("monthLength", byte[].class),
    };

    /** The mode of a rule as its setter took it (0: no rule). */
    private static int ruleMode(int day, int dayOfWeek) {
        return day == 0 ? 0 : mode(dayOfWeek, day);
    }

    /** A rule's day as the form and toString give it: negative only for the n-th last day of week. */
    private static int formDay(int day, int dayOfWeek) {
        return ruleMode(day, dayOfWeek) == DOW_LE_DOM_MODE ? -day : day;
    }

    /** The day of a rule of the given mode in the older form. */
    private static int olderDay(int mode, int day) {
        switch (mode) {
            case DOM_MODE:
                return 1 + day / 7;
            case DOW_GE_DOM_MODE:
                return day != 1 ? 1 + day / 7 : day;
            case DOW_LE_DOM_MODE:
                return -day >= 30 ? -1 : 1 + -day / 7;
            default:
                return day;
        }
    }

    /**
     * Puts one rule in the older form into f: its day, its day of week (Sunday for a day of the
     * month) moved by whole days until the time is within the day.
     */
    private void putOlderRule(java.io.ObjectOutputStream.PutField f, String which, int day, int dayOfWeek, int time,
                              int timeMode, boolean end) {
        int mode = ruleMode(day, dayOfWeek);
        int dow = mode == DOM_MODE ? Calendar.SUNDAY : Math.abs(dayOfWeek);
        if (timeMode == UTC_TIME) {
            time += rawOffset;
        }
        if (end && timeMode != WALL_TIME) {
            time += dstSavings;
        }
        while (time < 0) {
            time += (int) MILLIS_PER_DAY;
            dow = 1 + (dow + 5) % 7;
        }
        while (time >= MILLIS_PER_DAY) {
            time -= (int) MILLIS_PER_DAY;
            dow = 1 + dow % 7;
        }
        f.put(which + "Day", olderDay(mode, day));
        f.put(which + "DayOfWeek", dow);
        f.put(which + "Time", time);
        f.put(which + "Mode", mode);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField f = out.putFields();
        f.put("rawOffset", rawOffset);
        f.put("dstSavings", dstSavings);
        f.put("useDaylight", useDaylight);
        f.put("startYear", startYear);
        f.put("startMonth", startMonth);
        f.put("endMonth", endMonth);
        f.put("startTimeMode", startTimeMode);
        f.put("endTimeMode", endTimeMode);
        f.put("serialVersionOnStream", SERIAL_VERSION);
        f.put("monthLength", MONTH_LENGTH.clone());
        putOlderRule(f, "start", startDay, startDayOfWeek, startTime, startTimeMode, false);
        putOlderRule(f, "end", endDay, endDayOfWeek, endTime, endTimeMode, true);
        out.writeFields();
        byte[] rules = {(byte) formDay(startDay, startDayOfWeek), (byte) Math.abs(startDayOfWeek),
            (byte) formDay(endDay, endDayOfWeek), (byte) Math.abs(endDayOfWeek), (byte) startTimeMode, (byte) endTimeMode};
        out.writeInt(rules.length);
        out.write(rules);
        out.writeObject(new int[] {startTime, endTime});
    }

    /** A day and day of week of the given mode in the form the setters take. */
    private static int[] settersRule(int mode, int day, int dayOfWeek) {
        switch (mode) {
            case DOM_MODE:
                return new int[] {day, 0};
            case DOW_GE_DOM_MODE:
                return new int[] {day, -dayOfWeek};
            case DOW_LE_DOM_MODE:
                return new int[] {-day, -dayOfWeek};
            default:
                return new int[] {day, dayOfWeek};
        }
    }

    /**
     * Reads the form above (or the oldest, without the exact rules: a day of week in the month
     * and wall times); a rule its setter would refuse is an InvalidObjectException.
     */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField f = in.readFields();
        rawOffset = f.get("rawOffset", 0);
        dstSavings = f.get("dstSavings", 0);
        useDaylight = f.get("useDaylight", false);
        startYear = f.get("startYear", 0);
        startMonth = f.get("startMonth", 0);
        endMonth = f.get("endMonth", 0);
        int version = f.get("serialVersionOnStream", 0);
        int startMode = f.get("startMode", 0);
        int endMode = f.get("endMode", 0);
        int sDay = f.get("startDay", 0);
        int sDow = f.get("startDayOfWeek", 0);
        int eDay = f.get("endDay", 0);
        int eDow = f.get("endDayOfWeek", 0);
        startTime = f.get("startTime", 0);
        endTime = f.get("endTime", 0);
        startTimeMode = f.get("startTimeMode", WALL_TIME);
        endTimeMode = f.get("endTimeMode", WALL_TIME);
        if (version < 1) {
            sDow = sDow == 0 ? Calendar.SUNDAY : sDow;
            eDow = eDow == 0 ? Calendar.SUNDAY : eDow;
            startMode = endMode = DOW_IN_MONTH_MODE;
            dstSavings = 3600000;
            startTimeMode = endTimeMode = WALL_TIME;
        } else {
            int length = in.readInt();
            if (length < 4) {
                throw new java.io.InvalidObjectException("rules of " + length + " bytes");
            }
            byte[] rules = new byte[length];
            in.readFully(rules);
            sDay = rules[0];
            sDow = rules[1];
            eDay = rules[2];
            eDow = rules[3];
            if (length >= 6) {
                startTimeMode = rules[4];
                endTimeMode = rules[5];
            }
        }
        if (version >= 2) {
            Object times = in.readObject();
            if (!(times instanceof int[]) || ((int[]) times).length < 2) {
                throw new java.io.InvalidObjectException("rule times missing");
            }
            startTime = ((int[]) times)[0];
            endTime = ((int[]) times)[1];
        }
        int[] start = settersRule(startMode, sDay, sDow);
        int[] end = settersRule(endMode, eDay, eDow);
        startDay = start[0];
        startDayOfWeek = start[1];
        endDay = end[0];
        endDayOfWeek = end[1];
        try {
            checkRule(startMonth, startDay, startDayOfWeek, startTime, startTimeMode, "start");
            checkRule(endMonth, endDay, endDayOfWeek, endTime, endTimeMode, "end");
        } catch (IllegalArgumentException e) {
            throw new java.io.InvalidObjectException(e.getMessage());
        }
        if (useDaylight && (startDay == 0 || endDay == 0 || dstSavings <= 0)) {
            throw new java.io.InvalidObjectException("daylight time without rules");
        }
    }

    public SimpleTimeZone(int rawOffset, String ID) {
        this.rawOffset = rawOffset;
        setID(ID);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
                          int endMonth, int endDay, int endDayOfWeek, int endTime) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
                endDayOfWeek, endTime, WALL_TIME, 3600000);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
                          int endMonth, int endDay, int endDayOfWeek, int endTime, int dstSavings) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
                endDayOfWeek, endTime, WALL_TIME, dstSavings);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
                          int startTimeMode, int endMonth, int endDay, int endDayOfWeek, int endTime, int endTimeMode,
                          int dstSavings) {
        setID(ID);
        this.rawOffset = rawOffset;
        if (dstSavings <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + dstSavings);
        }
        this.dstSavings = dstSavings;
        setStart(startMonth, startDay, startDayOfWeek, startTime, startTimeMode);
        setEnd(endMonth, endDay, endDayOfWeek, endTime, endTimeMode);
    }

    private void setStart(int month, int day, int dayOfWeek, int time, int mode) {
        checkRule(month, day, dayOfWeek, time, mode, "start");
        startMonth = month;
        startDay = day;
        startDayOfWeek = dayOfWeek;
        startTime = time;
        startTimeMode = mode;
        useDaylight = startDay != 0 && endDay != 0;
    }

    private void setEnd(int month, int day, int dayOfWeek, int time, int mode) {
        checkRule(month, day, dayOfWeek, time, mode, "end");
        endMonth = month;
        endDay = day;
        endDayOfWeek = dayOfWeek;
        endTime = time;
        endTimeMode = mode;
        useDaylight = startDay != 0 && endDay != 0;
    }

    private static void checkRule(int month, int day, int dayOfWeek, int time, int mode, String which) {
        if (day == 0) {
            return;
        }
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal " + which + " month " + month);
        }
        if (time < 0 || time > MILLIS_PER_DAY || mode < WALL_TIME || mode > UTC_TIME) {
            throw new IllegalArgumentException("Illegal " + which + " time " + time);
        }
        if (dayOfWeek == 0) {
            if (day < 1 || day > 31) {
                throw new IllegalArgumentException("Illegal " + which + " day " + day);
            }
        } else {
            int dow = Math.abs(dayOfWeek);
            if (dow > Calendar.SATURDAY) {
                throw new IllegalArgumentException("Illegal " + which + " day of week " + dayOfWeek);
            }
            if ((dayOfWeek > 0 && (day < -5 || day > 5)) || (dayOfWeek < 0 && (day < -31 || day > 31))) {
                throw new IllegalArgumentException("Illegal " + which + " day of week in month " + day);
            }
        }
    }

    public void setStartYear(int year) {
        startYear = year;
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime) {
        setStart(startMonth, startDay, startDayOfWeek, startTime, WALL_TIME);
    }

    public void setStartRule(int startMonth, int startDay, int startTime) {
        setStart(startMonth, startDay, 0, startTime, WALL_TIME);
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime, boolean after) {
        setStart(startMonth, after ? startDay : -startDay, -startDayOfWeek, startTime, WALL_TIME);
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime) {
        setEnd(endMonth, endDay, endDayOfWeek, endTime, WALL_TIME);
    }

    public void setEndRule(int endMonth, int endDay, int endTime) {
        setEnd(endMonth, endDay, 0, endTime, WALL_TIME);
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime, boolean after) {
        setEnd(endMonth, after ? endDay : -endDay, -endDayOfWeek, endTime, WALL_TIME);
    }

    // The epoch day of the rule's day in the year: a day of the month, the n-th (or n-th last) day of
    // week, or the first day of week on or after (or last on or before) a day of the month.
    private static long ruleDay(int year, int month, int day, int dayOfWeek) {
        LocalDate first = LocalDate.of(year, month + 1, 1);
        int length = first.lengthOfMonth();
        if (dayOfWeek == 0) {
            return first.toEpochDay() + Math.min(day, length) - 1;
        }
        if (dayOfWeek > 0) {
            if (day > 0) {
                int forward = Math.floorMod(dayOfWeek - calendarDay(first), 7);
                return first.toEpochDay() + forward + 7L * (day - 1);
            }
            LocalDate last = first.withDayOfMonth(length);
            int back = Math.floorMod(calendarDay(last) - dayOfWeek, 7);
            return last.toEpochDay() - back - 7L * (-day - 1);
        }
        int dow = -dayOfWeek;
        if (day > 0) {
            LocalDate from = first.withDayOfMonth(Math.min(day, length));
            return from.toEpochDay() + Math.floorMod(dow - calendarDay(from), 7);
        }
        LocalDate from = first.withDayOfMonth(Math.min(-day, length));
        return from.toEpochDay() - Math.floorMod(calendarDay(from) - dow, 7);
    }

    private static int calendarDay(LocalDate date) {
        return date.getDayOfWeek().getValue() % 7 + 1;
    }

    // The UTC instant of a transition; wall times of the start are standard time, of the end daylight time.
    private long transition(int year, int month, int day, int dayOfWeek, int time, int mode, boolean start) {
        long local = ruleDay(year, month, day, dayOfWeek) * MILLIS_PER_DAY + time;
        switch (mode) {
            case UTC_TIME:
                return local;
            case STANDARD_TIME:
                return local - rawOffset;
            default:
                return local - rawOffset - (start ? 0 : dstSavings);
        }
    }

    private boolean inDaylight(long utc) {
        if (!useDaylight) {
            return false;
        }
        long standardLocal = utc + rawOffset;
        int year = LocalDate.ofEpochDay(Math.floorDiv(standardLocal, MILLIS_PER_DAY)).getYear();
        if (year < startYear) {
            return false;
        }
        long start = transition(year, startMonth, startDay, startDayOfWeek, startTime, startTimeMode, true);
        long end = transition(year, endMonth, endDay, endDayOfWeek, endTime, endTimeMode, false);
        if (start <= end) {
            return utc >= start && utc < end;
        }
        return utc >= start || utc < end;
    }

    public int getOffset(long date) {
        return rawOffset + (inDaylight(date) ? dstSavings : 0);
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal month " + month);
        }
        if (dayOfWeek < Calendar.SUNDAY || dayOfWeek > Calendar.SATURDAY) {
            throw new IllegalArgumentException("Illegal day of week " + dayOfWeek);
        }
        if (millis < 0 || millis >= MILLIS_PER_DAY) {
            throw new IllegalArgumentException("Illegal millis " + millis);
        }
        int y = era == GregorianCalendar.BC ? 1 - year : year;
        long local = LocalDate.of(y, month + 1, day).toEpochDay() * MILLIS_PER_DAY + millis;
        return getOffset(local - rawOffset);
    }

    public int getRawOffset() {
        return rawOffset;
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public void setDSTSavings(int millisSavedDuringDST) {
        if (millisSavedDuringDST <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + millisSavedDuringDST);
        }
        dstSavings = millisSavedDuringDST;
    }

    public int getDSTSavings() {
        return useDaylight ? dstSavings : 0;
    }

    public boolean useDaylightTime() {
        return useDaylight;
    }

    public boolean observesDaylightTime() {
        return useDaylightTime();
    }

    public boolean inDaylightTime(Date date) {
        return inDaylight(date.getTime());
    }

    public Object clone() {
        return super.clone();
    }

    public int hashCode() {
        return startMonth ^ startDay ^ startDayOfWeek ^ startTime ^ endMonth ^ endDay ^ endDayOfWeek ^ endTime
                ^ rawOffset;
    }

    public boolean hasSameRules(TimeZone other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof SimpleTimeZone)) {
            return false;
        }
        SimpleTimeZone that = (SimpleTimeZone) other;
        return rawOffset == that.rawOffset && useDaylight == that.useDaylight
                && (!useDaylight || (dstSavings == that.dstSavings && startMonth == that.startMonth
                && startDay == that.startDay && startDayOfWeek == that.startDayOfWeek && startTime == that.startTime
                && startTimeMode == that.startTimeMode && endMonth == that.endMonth && endDay == that.endDay
                && endDayOfWeek == that.endDayOfWeek && endTime == that.endTime && endTimeMode == that.endTimeMode
                && startYear == that.startYear));
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof SimpleTimeZone)) {
            return false;
        }
        return getID().equals(((SimpleTimeZone) obj).getID()) && hasSameRules((SimpleTimeZone) obj);
    }

    public String toString() {
        // the rules as Java prints them: by mode (0 without a rule), positive days of week, and a
        // day whose sign is its kind only for the n-th last day of week
        int startMode = ruleMode(startDay, startDayOfWeek);
        int endMode = ruleMode(endDay, endDayOfWeek);
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset + ",dstSavings=" + dstSavings
                + ",useDaylight=" + useDaylight + ",startYear=" + startYear + ",startMode=" + startMode
                + ",startMonth=" + startMonth + ",startDay=" + formDay(startDay, startDayOfWeek)
                + ",startDayOfWeek=" + Math.abs(startDayOfWeek) + ",startTime=" + startTime + ",startTimeMode="
                + startTimeMode + ",endMode=" + endMode + ",endMonth=" + endMonth + ",endDay="
                + formDay(endDay, endDayOfWeek) + ",endDayOfWeek=" + Math.abs(endDayOfWeek)
                + ",endTime=" + endTime + ",endTimeMode=" + endTimeMode + ']';
    }

    // 1 a day of the month, 2 a day of week in the month, 3 on or after, 4 on or before
    private static int mode(int dayOfWeek, int day) {
        if (dayOfWeek == 0) {
            return 1;
        }
        if (dayOfWeek > 0) {
            return 2;
        }
        return day > 0 ? 3 : 4;
    }
}
