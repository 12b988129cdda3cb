package java.util;

import java.time.Instant;

/** An instant in milliseconds since 1970-01-01T00:00:00Z; its calendar fields are those of the default zone. */
public class Date implements java.io.Serializable, Cloneable, Comparable<Date> {
    private static final long serialVersionUID = 7523967970034938905L;

    private static final String[] DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    private static final String[] MONTHS = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
    };

    private transient long fastTime;

    public Date() {
        this(System.currentTimeMillis());
    }

    public Date(long date) {
        fastTime = date;
    }

    @Deprecated
    public Date(int year, int month, int date) {
        this(year, month, date, 0, 0, 0);
    }

    @Deprecated
    public Date(int year, int month, int date, int hrs, int min) {
        this(year, month, date, hrs, min, 0);
    }

    @Deprecated
    public Date(int year, int month, int date, int hrs, int min, int sec) {
        GregorianCalendar cal = new GregorianCalendar();
        cal.clear();
        cal.set(year + 1900, month, date, hrs, min, sec);
        fastTime = cal.getTimeInMillis();
    }

    @Deprecated
    public Date(String s) {
        this(parse(s));
    }

    /** The instant of the date and time in UTC; out-of-range values carry into the next field. */
    @Deprecated
    public static long UTC(int year, int month, int date, int hrs, int min, int sec) {
        GregorianCalendar cal = new GregorianCalendar(TimeZone.getTimeZone("UTC"));
        cal.clear();
        cal.set(year + 1900, month, date, hrs, min, sec);
        return cal.getTimeInMillis();
    }

    // The words parse knows, each with its meaning: WORD_IGNORED, a month (0-11), a zone offset in
    // minutes (ZONE + offset), or AM/PM. A word names the last entry it is a prefix of.
    private static final int WORD_AM = -1;
    private static final int WORD_PM = -2;
    private static final int WORD_IGNORED = -3;
    private static final int ZONE = 10000;
    private static final String[] WORDS = {
        "am", "pm", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday",
        "january", "february", "march", "april", "may", "june", "july", "august", "september", "october",
        "november", "december", "gmt", "ut", "utc", "est", "edt", "cst", "cdt", "mst", "mdt", "pst", "pdt",
    };
    private static final int[] WORD_MEANINGS = {
        WORD_AM, WORD_PM, WORD_IGNORED, WORD_IGNORED, WORD_IGNORED, WORD_IGNORED, WORD_IGNORED, WORD_IGNORED, WORD_IGNORED,
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ZONE, ZONE, ZONE, ZONE - 5 * 60, ZONE - 4 * 60, ZONE - 6 * 60,
        ZONE - 5 * 60, ZONE - 7 * 60, ZONE - 6 * 60, ZONE - 8 * 60, ZONE - 7 * 60,
    };

    /**
     * Reads a date and time in the many forms of the old date syntax: numbers whose role follows from
     * what comes after them and what was read before, month and weekday names, AM/PM, and zones as
     * names or signed offsets; text in parentheses is skipped. Without a zone the time is local.
     */
    @Deprecated
    public static long parse(String s) {
        final int none = Integer.MIN_VALUE;
        int year = none;
        int mon = -1;
        int mday = -1;
        int hour = -1;
        int min = -1;
        int sec = -1;
        int tzoffset = none;
        if (s == null) {
            throw new IllegalArgumentException();
        }
        int limit = s.length();
        int i = 0;
        char prevc = 0;
        while (i < limit) {
            char c = s.charAt(i++);
            if (c <= ' ' || c == ',') {
                continue;
            }
            if (c == '(') {
                int depth = 1;
                while (i < limit && depth > 0) {
                    c = s.charAt(i++);
                    if (c == '(') {
                        depth++;
                    } else if (c == ')') {
                        depth--;
                    }
                }
                if (depth > 0) {
                    throw new IllegalArgumentException();
                }
                continue;
            }
            if (c >= '0' && c <= '9') {
                int n = c - '0';
                while (i < limit && (c = s.charAt(i)) >= '0' && c <= '9') {
                    n = n * 10 + c - '0';
                    i++;
                }
                boolean atEnd = i >= limit;
                c = atEnd ? 0 : s.charAt(i);
                if ((prevc == '+' || prevc == '-') && year != none) {
                    n = n < 24 ? n * 60 : n % 100 + n / 100 * 60;
                    tzoffset = prevc == '+' ? n : -n;
                } else if (n >= 70) {
                    if (year != none || !(atEnd || c <= ' ' || c == ',' || c == '/')) {
                        throw new IllegalArgumentException();
                    }
                    year = n;
                } else if (c == ':') {
                    if (hour < 0) {
                        hour = n;
                    } else if (min < 0) {
                        min = n;
                    } else {
                        throw new IllegalArgumentException();
                    }
                } else if (c == '/') {
                    if (mon < 0) {
                        mon = n - 1;
                    } else if (mday < 0) {
                        mday = n;
                    } else {
                        throw new IllegalArgumentException();
                    }
                } else if (!atEnd && c != ',' && c > ' ' && c != '-') {
                    throw new IllegalArgumentException();
                } else if (hour >= 0 && min < 0) {
                    min = n;
                } else if (min >= 0 && sec < 0) {
                    sec = n;
                } else if (mday < 0) {
                    mday = n;
                } else if (year == none && mon >= 0) {
                    year = n;
                } else {
                    throw new IllegalArgumentException();
                }
                prevc = 0;
                continue;
            }
            if (c == '/' || c == ':' || c == '+' || c == '-') {
                prevc = c;
                continue;
            }
            int start = i - 1;
            while (i < limit && Character.isLetter(s.charAt(i)) && s.charAt(i) < 128) {
                i++;
            }
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || i <= start + 1) {
                throw new IllegalArgumentException();
            }
            int k = WORDS.length;
            while (--k >= 0) {
                if (WORDS[k].regionMatches(true, 0, s, start, i - start)) {
                    break;
                }
            }
            if (k < 0) {
                throw new IllegalArgumentException();
            }
            int meaning = WORD_MEANINGS[k];
            if (meaning == WORD_AM || meaning == WORD_PM) {
                if (hour > 12 || hour < 1) {
                    throw new IllegalArgumentException();
                }
                if (meaning == WORD_AM && hour == 12) {
                    hour = 0;
                } else if (meaning == WORD_PM && hour < 12) {
                    hour += 12;
                }
            } else if (meaning >= ZONE - 24 * 60) {
                tzoffset = meaning - ZONE;
            } else if (meaning >= 0) {
                if (mon >= 0) {
                    throw new IllegalArgumentException();
                }
                mon = meaning;
            }
            prevc = 0;
        }
        if (year == none || mon < 0 || mday < 0) {
            throw new IllegalArgumentException();
        }
        if (year < 100) {
            // Two digits name the year within 80 years before and 19 after the current one.
            int centuryStart = new GregorianCalendar().get(Calendar.YEAR) - 80;
            year += centuryStart / 100 * 100;
            if (year < centuryStart) {
                year += 100;
            }
        }
        hour = Math.max(hour, 0);
        min = Math.max(min, 0);
        sec = Math.max(sec, 0);
        if (tzoffset == none) {
            return new Date(year - 1900, mon, mday, hour, min, sec).getTime();
        }
        return UTC(year - 1900, mon, mday, hour, min, sec) - tzoffset * 60000L;
    }

    /** The date and time in the default locale's medium date and time style. */
    @Deprecated
    public String toLocaleString() {
        return java.text.DateFormat.getDateTimeInstance().format(this);
    }

    public static Date from(Instant instant) {
        try {
            return new Date(instant.toEpochMilli());
        } catch (ArithmeticException ex) {
            throw new IllegalArgumentException(ex);
        }
    }

    public Instant toInstant() {
        return Instant.ofEpochMilli(getTime());
    }

    public long getTime() {
        return fastTime;
    }

    public void setTime(long time) {
        fastTime = time;
    }

    // Calendar fields of an instant shifted by an offset: {era year, month, day of month, day of the
    // week (0 Sunday), hour, minute, second}; days before 15 October 1582 are Julian ones.
    private static int[] fieldsAt(long millis, int offset) {
        long local = millis + offset;
        long day = Math.floorDiv(local, 86400000L);
        int millisOfDay = (int) Math.floorMod(local, 86400000L);
        long[] date = GregorianCalendar.standardDateOf(day);
        int year = (int) date[0];
        return new int[] {year > 0 ? year : 1 - year, (int) date[1], (int) date[2], (int) Math.floorMod(day + 4, 7L),
            millisOfDay / 3600000, millisOfDay / 60000 % 60, millisOfDay / 1000 % 60};
    }

    private int[] local() {
        return fieldsAt(fastTime, TimeZone.getDefaultRef().getOffset(fastTime));
    }

    @Deprecated
    public int getYear() {
        return local()[0] - 1900;
    }

    @Deprecated
    public int getMonth() {
        return local()[1];
    }

    @Deprecated
    public int getDate() {
        return local()[2];
    }

    @Deprecated
    public int getDay() {
        return local()[3];
    }

    @Deprecated
    public int getHours() {
        return local()[4];
    }

    @Deprecated
    public int getMinutes() {
        return local()[5];
    }

    @Deprecated
    public int getSeconds() {
        return local()[6];
    }

    /** Sets one calendar field in the default zone, the others kept; out-of-range values carry over. */
    private void setField(int field, int value) {
        GregorianCalendar cal = new GregorianCalendar();
        cal.setTimeInMillis(fastTime);
        cal.set(field, value);
        fastTime = cal.getTimeInMillis();
    }

    @Deprecated
    public void setYear(int year) {
        setField(Calendar.YEAR, year + 1900);
    }

    @Deprecated
    public void setMonth(int month) {
        setField(Calendar.MONTH, month);
    }

    @Deprecated
    public void setDate(int date) {
        setField(Calendar.DAY_OF_MONTH, date);
    }

    @Deprecated
    public void setHours(int hours) {
        setField(Calendar.HOUR_OF_DAY, hours);
    }

    @Deprecated
    public void setMinutes(int minutes) {
        setField(Calendar.MINUTE, minutes);
    }

    @Deprecated
    public void setSeconds(int seconds) {
        setField(Calendar.SECOND, seconds);
    }

    /** Minutes to add to local time to reach UTC at this instant. */
    @Deprecated
    public int getTimezoneOffset() {
        return -TimeZone.getDefaultRef().getOffset(fastTime) / 60000;
    }

    /** "d MMM y HH:mm:ss GMT": the day and the year without padding. */
    @Deprecated
    public String toGMTString() {
        int[] t = fieldsAt(fastTime, 0);
        StringBuilder sb = new StringBuilder();
        sb.append(t[2]).append(' ').append(MONTHS[t[1]]).append(' ');
        sb.append(t[0]).append(' ');
        two(sb, t[4]).append(':');
        two(sb, t[5]).append(':');
        two(sb, t[6]);
        return sb.append(" GMT").toString();
    }

    public boolean before(Date when) {
        return fastTime < when.getTime();
    }

    public boolean after(Date when) {
        return fastTime > when.getTime();
    }

    public int compareTo(Date anotherDate) {
        long other = anotherDate.getTime();
        return fastTime < other ? -1 : (fastTime == other ? 0 : 1);
    }

    public boolean equals(Object obj) {
        return obj instanceof Date && getTime() == ((Date) obj).getTime();
    }

    public int hashCode() {
        long ht = getTime();
        return (int) ht ^ (int) (ht >> 32);
    }

    // ---- serialized form: getTime() as a long ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeLong(getTime());
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        fastTime = s.readLong();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    // EEE MMM dd HH:mm:ss zzz yyyy in the default zone
    public String toString() {
        TimeZone zone = TimeZone.getDefaultRef();
        int[] t = local();
        StringBuilder sb = new StringBuilder(28);
        sb.append(DAYS[t[3]]).append(' ').append(MONTHS[t[1]]).append(' ');
        two(sb, t[2]).append(' ');
        two(sb, t[4]).append(':');
        two(sb, t[5]).append(':');
        two(sb, t[6]).append(' ');
        sb.append(zone.getDisplayName(zone.inDaylightTime(this), TimeZone.SHORT, Locale.US));
        sb.append(' ').append(t[0]);
        return sb.toString();
    }

    private static StringBuilder two(StringBuilder sb, int value) {
        if (value < 10) {
            sb.append('0');
        }
        return sb.append(value);
    }
}
