package java.util;

import java.time.ZoneId;
import java.time.ZoneOffset;

public abstract class TimeZone implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 3581463369166924961L;

    public static final int SHORT = 0;
    public static final int LONG = 1;

    static final String GMT_ID = "GMT";

    private static volatile TimeZone defaultTimeZone;

    private String ID;

    public TimeZone() {
    }

    public abstract int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds);

    public int getOffset(long date) {
        if (inDaylightTime(new Date(date))) {
            return getRawOffset() + getDSTSavings();
        }
        return getRawOffset();
    }

    public abstract void setRawOffset(int offsetMillis);

    public abstract int getRawOffset();

    public String getID() {
        return ID;
    }

    public void setID(String ID) {
        if (ID == null) {
            throw new NullPointerException();
        }
        this.ID = ID;
    }

    public final String getDisplayName() {
        return getDisplayName(false, LONG, Locale.getDefault(Locale.Category.DISPLAY));
    }

    public final String getDisplayName(Locale locale) {
        return getDisplayName(false, LONG, locale);
    }

    public final String getDisplayName(boolean daylight, int style) {
        return getDisplayName(daylight, style, Locale.getDefault(Locale.Category.DISPLAY));
    }

    // The names of the library's zone table, by id, in German, French or English (for the other
    // languages); a zone it lacks is named by its offset (or, short, by its zone file's abbreviation).
    public String getDisplayName(boolean daylight, int style, Locale locale) {
        if (style != SHORT && style != LONG) {
            throw new IllegalArgumentException("Illegal style: " + style);
        }
        if (locale == null) {
            throw new NullPointerException();
        }
        String id = getID();
        String[] names = id != null ? com.vantri.kelvra.time.ZoneNames.names(id, locale) : null;
        if (names != null) {
            int kind = daylight ? com.vantri.kelvra.time.ZoneNames.DAYLIGHT : com.vantri.kelvra.time.ZoneNames.STANDARD;
            return names[kind + (style == LONG ? 1 : 0)];
        }
        return unnamedDisplayName(daylight, style);
    }

    String unnamedDisplayName(boolean daylight, int style) {
        return offsetName(getRawOffset() + (daylight ? getDSTSavings() : 0));
    }

    // GMT+hh:mm
    static String offsetName(int offsetMillis) {
        int minutes = offsetMillis / 60000;
        if (minutes == 0) {
            return GMT_ID;
        }
        StringBuilder buf = new StringBuilder(GMT_ID);
        buf.append(minutes < 0 ? '-' : '+');
        minutes = Math.abs(minutes);
        int hours = minutes / 60;
        minutes %= 60;
        buf.append((char) ('0' + hours / 10)).append((char) ('0' + hours % 10)).append(':')
                .append((char) ('0' + minutes / 10)).append((char) ('0' + minutes % 10));
        return buf.toString();
    }

    public int getDSTSavings() {
        return useDaylightTime() ? 3600000 : 0;
    }

    public abstract boolean useDaylightTime();

    public boolean observesDaylightTime() {
        return useDaylightTime() || inDaylightTime(new Date());
    }

    public abstract boolean inDaylightTime(Date date);

    public static synchronized TimeZone getTimeZone(String ID) {
        return getTimeZone(ID, true);
    }

    public static TimeZone getTimeZone(ZoneId zoneId) {
        String tzid = zoneId.getId();
        char c = tzid.charAt(0);
        if (c == '+' || c == '-') {
            tzid = "GMT" + tzid;
        } else if (c == 'Z' && tzid.length() == 1) {
            tzid = "UTC";
        }
        return getTimeZone(tzid, true);
    }

    public ZoneId toZoneId() {
        String id = getID();
        if ("EST".equals(id)) {
            return ZoneOffset.of("-05:00");
        }
        if ("MST".equals(id)) {
            return ZoneOffset.of("-07:00");
        }
        if ("HST".equals(id)) {
            return ZoneOffset.of("-10:00");
        }
        return ZoneId.of(id, ZoneId.SHORT_IDS);
    }

    private static TimeZone getTimeZone(String id, boolean fallback) {
        TimeZone tz = RegionTimeZone.forId(id);
        if (tz == null) {
            tz = parseCustomTimeZone(id);
            if (tz == null && fallback) {
                tz = RegionTimeZone.fixed(GMT_ID, 0);
            }
        }
        return tz;
    }

    // GMT[+-]hh[[:]mm]: a fixed offset, named in its normal form GMT+hh:mm.
    private static TimeZone parseCustomTimeZone(String id) {
        int length = id.length();
        if (length < GMT_ID.length() + 2 || !id.startsWith(GMT_ID)) {
            return null;
        }
        int index = GMT_ID.length();
        char sign = id.charAt(index++);
        if (sign != '+' && sign != '-') {
            return null;
        }
        int hours = 0;
        int minutes = 0;
        int num = 0;
        int countDelim = 0;
        int len = 0;
        while (index < length) {
            char c = id.charAt(index++);
            if (c == ':') {
                if (countDelim > 0 || len > 2) {
                    return null;
                }
                hours = num;
                countDelim++;
                num = 0;
                len = 0;
                continue;
            }
            if (c < '0' || c > '9') {
                return null;
            }
            num = num * 10 + (c - '0');
            len++;
        }
        if (index != length) {
            return null;
        }
        if (countDelim == 0) {
            if (len <= 2) {
                hours = num;
                minutes = 0;
            } else if (len <= 4) {
                hours = num / 100;
                minutes = num % 100;
            } else {
                return null;
            }
        } else {
            if (len != 2) {
                return null;
            }
            minutes = num;
        }
        if (len == 0 || hours > 23 || minutes > 59) {
            return null;
        }
        int gmtOffset = (hours * 60 + minutes) * 60 * 1000;
        if (gmtOffset == 0) {
            return RegionTimeZone.fixed(GMT_ID, 0);
        }
        if (sign == '-') {
            gmtOffset = -gmtOffset;
        }
        return RegionTimeZone.fixed(offsetName(gmtOffset), gmtOffset);
    }

    public static synchronized String[] getAvailableIDs(int rawOffset) {
        List<String> ids = new ArrayList<String>();
        for (String id : getAvailableIDs()) {
            TimeZone tz = RegionTimeZone.forId(id);
            if (tz != null && tz.getRawOffset() == rawOffset) {
                ids.add(id);
            }
        }
        return ids.toArray(new String[ids.size()]);
    }

    public static synchronized String[] getAvailableIDs() {
        Set<String> ids = com.vantri.kelvra.time.ZoneFile.availableIds();
        return ids.toArray(new String[ids.size()]);
    }

    private static native String getSystemTimeZoneID(String javaHome);

    private static native String getSystemGMTOffsetID();

    public static TimeZone getDefault() {
        return (TimeZone) getDefaultRef().clone();
    }

    static TimeZone getDefaultRef() {
        TimeZone defaultZone = defaultTimeZone;
        if (defaultZone == null) {
            defaultZone = setDefaultZone();
        }
        return defaultZone;
    }

    // user.timezone, else the platform's zone, else GMT; the zone found is recorded in user.timezone.
    private static synchronized TimeZone setDefaultZone() {
        if (defaultTimeZone != null) {
            return defaultTimeZone;
        }
        String zoneID = System.getProperty("user.timezone");
        if (zoneID == null || zoneID.isEmpty()) {
            // The platform's zone does not depend on the Java home, which may be unknown.
            String javaHome = System.getProperty("java.home");
            zoneID = getSystemTimeZoneID(javaHome != null ? javaHome : "");
            if (zoneID == null) {
                zoneID = getSystemGMTOffsetID();
                if (zoneID == null) {
                    zoneID = GMT_ID;
                }
            }
        }
        TimeZone tz = getTimeZone(zoneID, false);
        if (tz == null) {
            tz = RegionTimeZone.fixed(GMT_ID, 0);
        }
        System.setProperty("user.timezone", tz.getID());
        defaultTimeZone = tz;
        return tz;
    }

    public static void setDefault(TimeZone zone) {
        synchronized (TimeZone.class) {
            defaultTimeZone = zone == null ? null : (TimeZone) zone.clone();
        }
    }

    public boolean hasSameRules(TimeZone other) {
        return other != null && getRawOffset() == other.getRawOffset()
                && useDaylightTime() == other.useDaylightTime();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
