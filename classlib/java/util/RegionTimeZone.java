package java.util;

import java.time.Instant;
import java.time.LocalDate;
import java.time.ZoneOffset;
import java.time.zone.ZoneOffsetTransition;
import java.time.zone.ZoneOffsetTransitionRule;
import java.time.zone.ZoneRules;
import java.time.zone.ZoneRulesException;

/** A time zone whose offsets come from zone rules: a zone file of the system, or a fixed offset. */
final class RegionTimeZone extends TimeZone {
    private static final long serialVersionUID = 2653134537216586139L;

    private final transient ZoneRules rules;
    private final transient com.vantri.kelvra.time.ZoneFile.Zone names;
    // What setRawOffset added to every offset.
    private int rawOffsetShift;

    private RegionTimeZone(String id, ZoneRules rules, com.vantri.kelvra.time.ZoneFile.Zone names) {
        setID(id);
        this.rules = rules;
        this.names = names;
    }

    // The zone of the system's zone file of that id, or null when there is none (or it is damaged).
    static RegionTimeZone forId(String id) {
        if (id == null) {
            throw new NullPointerException();
        }
        String file = id;
        if (!id.isEmpty() && !com.vantri.kelvra.time.ZoneFile.exists(id)) {
            // the old three-letter ids (PST, ECT, ...) name the region they stand for
            String region = java.time.ZoneId.SHORT_IDS.get(id);
            file = region != null && !region.startsWith("-") ? region : null;
        }
        if (file == null || id.isEmpty() || !com.vantri.kelvra.time.ZoneFile.exists(file)) {
            return null;
        }
        com.vantri.kelvra.time.ZoneFile.Zone zone;
        synchronized (ZONES) {
            zone = ZONES.get(file);
        }
        if (zone == null) {
            try {
                zone = com.vantri.kelvra.time.ZoneFile.readZone(file);
            } catch (ZoneRulesException ex) {
                return null;
            }
            synchronized (ZONES) {
                ZONES.put(file, zone);
            }
        }
        return new RegionTimeZone(id, zone.rules, zone);
    }

    private static final HashMap<String, com.vantri.kelvra.time.ZoneFile.Zone> ZONES =
            new HashMap<String, com.vantri.kelvra.time.ZoneFile.Zone>();

    static RegionTimeZone fixed(String id, int offsetMillis) {
        return new RegionTimeZone(id, ZoneRules.of(ZoneOffset.ofTotalSeconds(offsetMillis / 1000)), null);
    }

    ZoneRules rules() {
        return rules;
    }

    // A zone read from a stream takes its rules again from its id, then the shift it had.
    private Object readResolve() {
        TimeZone zone = TimeZone.getTimeZone(getID());
        if (zone instanceof RegionTimeZone) {
            ((RegionTimeZone) zone).rawOffsetShift = rawOffsetShift;
        }
        return zone;
    }

    int shift() {
        return rawOffsetShift;
    }

    // The legacy zones keep no history before 1900-01-01T00:00Z: earlier times have the raw offset,
    // without daylight saving (the local mean times of the zone rules are not used).
    static final long HISTORY_START = -2208988800000L;

    public int getOffset(long date) {
        if (date < HISTORY_START) {
            return getRawOffset();
        }
        return rules.getOffset(Instant.ofEpochMilli(date)).getTotalSeconds() * 1000 + rawOffsetShift;
    }

    // The standard offset at a time (the raw offset before the history starts).
    int standardOffsetAt(long date) {
        if (date < HISTORY_START) {
            return getRawOffset();
        }
        return rules.getStandardOffset(Instant.ofEpochMilli(date)).getTotalSeconds() * 1000 + rawOffsetShift;
    }

    // The offset at the local standard time of the date and time given.
    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal month " + month);
        }
        if (dayOfWeek < Calendar.SUNDAY || dayOfWeek > Calendar.SATURDAY) {
            throw new IllegalArgumentException("Illegal day of week " + dayOfWeek);
        }
        if (milliseconds < 0 || milliseconds >= 86400000) {
            throw new IllegalArgumentException("Illegal millis " + milliseconds);
        }
        int y = era == GregorianCalendar.BC ? 1 - year : year;
        long epochDay = LocalDate.of(y, month + 1, day).toEpochDay();
        long local = epochDay * 86400000L + milliseconds;
        return getOffset(local - getRawOffset());
    }

    public void setRawOffset(int offsetMillis) {
        rawOffsetShift += offsetMillis - getRawOffset();
    }

    public int getRawOffset() {
        return rules.getStandardOffset(Instant.now()).getTotalSeconds() * 1000 + rawOffsetShift;
    }

    public int getDSTSavings() {
        ZoneOffsetTransitionRule toDaylight = daylightRule();
        if (toDaylight != null) {
            return (toDaylight.getOffsetAfter().getTotalSeconds() - toDaylight.getStandardOffset().getTotalSeconds())
                    * 1000;
        }
        ZoneOffsetTransition next = rules.nextTransition(Instant.now());
        if (next != null && rules.isDaylightSavings(next.getInstant())) {
            return (int) rules.getDaylightSavings(next.getInstant()).toMillis();
        }
        return 0;
    }

    private ZoneOffsetTransitionRule daylightRule() {
        for (ZoneOffsetTransitionRule rule : rules.getTransitionRules()) {
            if (!rule.getOffsetAfter().equals(rule.getStandardOffset())) {
                return rule;
            }
        }
        return null;
    }

    public boolean useDaylightTime() {
        if (daylightRule() != null) {
            return true;
        }
        ZoneOffsetTransition next = rules.nextTransition(Instant.now());
        return next != null && rules.isDaylightSavings(next.getInstant());
    }

    public boolean inDaylightTime(Date date) {
        long time = date.getTime();
        return time >= HISTORY_START && rules.isDaylightSavings(Instant.ofEpochMilli(time));
    }

    // A zone file's abbreviation where it is one ("EAT"), not a number ("-03").
    String unnamedDisplayName(boolean daylight, int style) {
        if (style == SHORT && names != null && rawOffsetShift == 0) {
            String name = names.name(daylight);
            if (isAbbreviation(name)) {
                return name;
            }
        }
        return super.unnamedDisplayName(daylight, style);
    }

    private static boolean isAbbreviation(String name) {
        if (name == null || name.isEmpty()) {
            return false;
        }
        for (int i = 0; i < name.length(); i++) {
            char c = name.charAt(i);
            if (c < 'A' || c > 'Z') {
                return false;
            }
        }
        return true;
    }

    public boolean hasSameRules(TimeZone other) {
        if (other instanceof RegionTimeZone) {
            RegionTimeZone region = (RegionTimeZone) other;
            return rules.equals(region.rules) && rawOffsetShift == region.rawOffsetShift;
        }
        return super.hasSameRules(other);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof RegionTimeZone)) {
            return false;
        }
        RegionTimeZone other = (RegionTimeZone) obj;
        return getID().equals(other.getID()) && hasSameRules(other);
    }

    public int hashCode() {
        return getID().hashCode() ^ rawOffsetShift;
    }

    public String toString() {
        return getClass().getName() + "[id=\"" + getID() + "\",offset=" + getRawOffset() + ",dstSavings="
                + getDSTSavings() + ",useDaylight=" + useDaylightTime() + "]";
    }
}
