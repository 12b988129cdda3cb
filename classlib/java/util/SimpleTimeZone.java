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
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset + ",dstSavings=" + dstSavings
                + ",useDaylight=" + useDaylight + ",startYear=" + startYear + ",startMode=" + mode(startDayOfWeek, startDay)
                + ",startMonth=" + startMonth + ",startDay=" + startDay + ",startDayOfWeek=" + startDayOfWeek
                + ",startTime=" + startTime + ",startTimeMode=" + startTimeMode + ",endMode=" + mode(endDayOfWeek, endDay)
                + ",endMonth=" + endMonth + ",endDay=" + endDay + ",endDayOfWeek=" + endDayOfWeek + ",endTime=" + endTime
                + ",endTimeMode=" + endTimeMode + ']';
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
