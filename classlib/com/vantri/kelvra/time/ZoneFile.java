package com.vantri.kelvra.time;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.time.DayOfWeek;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.ZoneOffset;
import java.time.zone.ZoneOffsetTransition;
import java.time.zone.ZoneOffsetTransitionRule;
import java.time.zone.ZoneOffsetTransitionRule.TimeDefinition;
import java.time.zone.ZoneRules;
import java.time.zone.ZoneRulesException;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;

/**
 * The system's compiled zone files (TZif versions 1 to 3 under /usr/share/zoneinfo) read into zone
 * rules. Every count and index of a file is checked against its length before it is used: a
 * damaged file is refused with ZoneRulesException, never read beyond its end.
 */
public final class ZoneFile {
    public static final String DIRECTORY = "/usr/share/zoneinfo";

    // No zone file comes near this; a larger one is refused before it is read into memory.
    private static final int MAX_FILE_SIZE = 1 << 20;
    private static final int HEADER_SIZE = 44;
    // Transitions this far out lie beyond the dates the rules can express; they only mark the
    // zone's first local time type (the "big bang" entry of version 2 files).
    private static final long FIRST_SECOND = -31557014167219200L + 2 * 86400L;
    private static final long LAST_SECOND = 31556889864403199L - 2 * 86400L;
    private static final int MAX_OFFSET = 18 * 3600;

    private ZoneFile() {
    }

    /** The rules of the zone id, read from the system's zone directory. */
    public static ZoneRules read(String zoneId) {
        return readZone(zoneId).rules;
    }

    /** The rules and the abbreviations of the zone id, read from the system's zone directory. */
    public static Zone readZone(String zoneId) {
        byte[] data = load(zoneId);
        if (data.length < 4 || data[0] != 'T' || data[1] != 'Z' || data[2] != 'i' || data[3] != 'f') {
            // a table or script of the zone directory, not a zone
            throw new ZoneRulesException("Unknown time-zone ID: " + zoneId);
        }
        try {
            return parseZone(data);
        } catch (ZoneRulesException ex) {
            throw new ZoneRulesException("Invalid zone file for " + zoneId + ": " + ex.getMessage());
        }
    }

    /** A zone's rules and the abbreviations of its local times ("CET", "EDT"). */
    public static final class Zone {
        public final ZoneRules rules;
        private final long[] times;
        // names[i] holds from times[i - 1] (or the beginning) to times[i]; the last one to the footer's rule.
        private final String[] names;
        private final boolean[] dst;
        private final String standardName;
        private final String daylightName;

        Zone(ZoneRules rules, long[] times, String[] names, boolean[] dst, String standardName, String daylightName) {
            this.rules = rules;
            this.times = times;
            this.names = names;
            this.dst = dst;
            this.standardName = standardName;
            this.daylightName = daylightName;
        }

        /** The abbreviation of the local time at the epoch second. */
        public String nameAt(long epochSecond) {
            int index = java.util.Arrays.binarySearch(times, epochSecond);
            index = index < 0 ? -index - 1 : index + 1;
            if (index == times.length && standardName != null) {
                boolean daylight = rules.isDaylightSavings(java.time.Instant.ofEpochSecond(epochSecond));
                return daylight && daylightName != null ? daylightName : standardName;
            }
            return names[index];
        }

        /** The abbreviation of the zone's current standard (or daylight) time. */
        public String name(boolean daylight) {
            if (standardName != null) {
                return daylight && daylightName != null ? daylightName : standardName;
            }
            for (int i = names.length - 1; i >= 0; i--) {
                if (dst[i] == daylight) {
                    return names[i];
                }
            }
            return names[names.length - 1];
        }
    }

    /** Whether the id names a zone file of the system's zone directory. */
    public static boolean exists(String zoneId) {
        File file = fileOf(zoneId);
        return file != null && file.isFile();
    }

    private static File fileOf(String zoneId) {
        if (zoneId.startsWith("posix/") || zoneId.startsWith("right/")) {
            return null;
        }
        int start = 0;
        while (start <= zoneId.length()) {
            int end = zoneId.indexOf('/', start);
            if (end < 0) {
                end = zoneId.length();
            }
            String segment = zoneId.substring(start, end);
            if (segment.isEmpty() || segment.equals(".") || segment.equals("..")) {
                return null;
            }
            start = end + 1;
        }
        return new File(DIRECTORY + "/" + zoneId);
    }

    private static byte[] load(String zoneId) {
        File file = fileOf(zoneId);
        if (file == null || !file.isFile()) {
            throw new ZoneRulesException("Unknown time-zone ID: " + zoneId);
        }
        long length = file.length();
        if (length > MAX_FILE_SIZE) {
            throw new ZoneRulesException("Invalid zone file for " + zoneId + ": file too large");
        }
        try {
            InputStream in = new FileInputStream(file);
            try {
                byte[] data = new byte[(int) length];
                int done = 0;
                while (done < data.length) {
                    int n = in.read(data, done, data.length - done);
                    if (n < 0) {
                        break;
                    }
                    done += n;
                }
                if (done < data.length) {
                    byte[] shorter = new byte[done];
                    System.arraycopy(data, 0, shorter, 0, done);
                    data = shorter;
                }
                return data;
            } finally {
                in.close();
            }
        } catch (IOException ex) {
            throw new ZoneRulesException("Unable to read zone file for " + zoneId, ex);
        }
    }

    /** The ids of every zone file below the zone directory (not the posix/ and right/ copies). */
    public static Set<String> availableIds() {
        Set<String> ids = new TreeSet<String>();
        collect(new File(DIRECTORY), "", ids, 0);
        return ids;
    }

    private static void collect(File directory, String prefix, Set<String> ids, int depth) {
        String[] names = directory.list();
        if (names == null || depth > 4) {
            return;
        }
        for (String name : names) {
            if (name.startsWith(".") || (depth == 0 && (name.equals("posix") || name.equals("right")))) {
                continue;
            }
            File file = new File(directory, name);
            if (file.isDirectory()) {
                collect(file, prefix + name + "/", ids, depth + 1);
            } else if (file.isFile() && hasMagic(file) && Character.isLetter(name.charAt(0))
                    && !name.equals("localtime") && !name.equals("posixrules") && !name.equals("Factory")) {
                ids.add(prefix + name);
            }
        }
    }

    private static boolean hasMagic(File file) {
        try {
            InputStream in = new FileInputStream(file);
            try {
                byte[] magic = new byte[4];
                return in.read(magic) == 4 && magic[0] == 'T' && magic[1] == 'Z' && magic[2] == 'i' && magic[3] == 'f';
            } finally {
                in.close();
            }
        } catch (IOException ex) {
            return false;
        }
    }

    // ---- the file format ----

    /** Reads the bytes of a zone file; ZoneRulesException names what is wrong with a damaged one. */
    public static ZoneRules parse(byte[] data) {
        return parseZone(data).rules;
    }

    private static Zone parseZone(byte[] data) {
        Reader r = new Reader(data);
        Header first = r.header();
        Block block = r.block(first, 4);
        String footer = null;
        if (first.version >= '2') {
            Header second = r.header();
            block = r.block(second, 8);
            footer = r.footer();
        }
        return toRules(block, footer);
    }

    private static final class Header {
        int version;
        long isutcnt;
        long isstdcnt;
        long leapcnt;
        long timecnt;
        long typecnt;
        long charcnt;
    }

    private static final class Block {
        long[] times;
        int[] typeOfTransition;
        int[] utoff;
        boolean[] isdst;
        String[] names;
    }

    private static final class Reader {
        private final byte[] data;
        private int pos;

        Reader(byte[] data) {
            this.data = data;
        }

        private void need(long count, String what) {
            if (count < 0 || count > data.length - pos) {
                throw new ZoneRulesException("truncated " + what);
            }
        }

        private long u32() {
            long value = ((data[pos] & 0xFFL) << 24) | ((data[pos + 1] & 0xFFL) << 16)
                    | ((data[pos + 2] & 0xFFL) << 8) | (data[pos + 3] & 0xFFL);
            pos += 4;
            return value;
        }

        private long s64() {
            long value = 0;
            for (int i = 0; i < 8; i++) {
                value = (value << 8) | (data[pos + i] & 0xFFL);
            }
            pos += 8;
            return value;
        }

        Header header() {
            need(HEADER_SIZE, "header");
            if (data[pos] != 'T' || data[pos + 1] != 'Z' || data[pos + 2] != 'i' || data[pos + 3] != 'f') {
                throw new ZoneRulesException("bad magic");
            }
            Header h = new Header();
            h.version = data[pos + 4] & 0xFF;
            if (h.version != 0 && (h.version < '2' || h.version > '9')) {
                throw new ZoneRulesException("unknown version " + h.version);
            }
            pos += 20;
            h.isutcnt = u32();
            h.isstdcnt = u32();
            h.leapcnt = u32();
            h.timecnt = u32();
            h.typecnt = u32();
            h.charcnt = u32();
            if (h.typecnt == 0) {
                throw new ZoneRulesException("no local time types");
            }
            if ((h.isutcnt != 0 && h.isutcnt != h.typecnt) || (h.isstdcnt != 0 && h.isstdcnt != h.typecnt)) {
                throw new ZoneRulesException("indicator counts do not match the types");
            }
            if (h.leapcnt != 0) {
                throw new ZoneRulesException("leap-second records are not supported");
            }
            return h;
        }

        Block block(Header h, int timeSize) {
            // All counts are below 2^32, so the sum cannot overflow a long.
            long size = h.timecnt * timeSize + h.timecnt + h.typecnt * 6 + h.charcnt
                    + h.leapcnt * (timeSize + 4) + h.isstdcnt + h.isutcnt;
            need(size, "data block");
            Block b = new Block();
            int timecnt = (int) h.timecnt;
            int typecnt = (int) h.typecnt;
            b.times = new long[timecnt];
            for (int i = 0; i < timecnt; i++) {
                b.times[i] = timeSize == 4 ? (int) u32() : s64();
                if (i > 0 && b.times[i] <= b.times[i - 1]) {
                    throw new ZoneRulesException("transition times out of order");
                }
            }
            b.typeOfTransition = new int[timecnt];
            for (int i = 0; i < timecnt; i++) {
                int type = data[pos++] & 0xFF;
                if (type >= typecnt) {
                    throw new ZoneRulesException("transition type out of range");
                }
                b.typeOfTransition[i] = type;
            }
            b.utoff = new int[typecnt];
            b.isdst = new boolean[typecnt];
            int[] desigs = new int[typecnt];
            for (int i = 0; i < typecnt; i++) {
                long utoff = (int) u32();
                int dst = data[pos++] & 0xFF;
                int desig = data[pos++] & 0xFF;
                if (utoff < -MAX_OFFSET || utoff > MAX_OFFSET) {
                    throw new ZoneRulesException("offset out of range");
                }
                if (dst > 1 || desig >= h.charcnt) {
                    throw new ZoneRulesException("bad local time type");
                }
                b.utoff[i] = (int) utoff;
                b.isdst[i] = dst == 1;
                desigs[i] = desig;
            }
            b.names = new String[typecnt];
            for (int i = 0; i < typecnt; i++) {
                StringBuilder name = new StringBuilder();
                for (int at = pos + desigs[i]; at < pos + h.charcnt && data[at] != 0; at++) {
                    name.append((char) (data[at] & 0x7F));
                }
                b.names[i] = name.toString();
            }
            pos += (int) (h.charcnt + h.leapcnt * (timeSize + 4) + h.isstdcnt + h.isutcnt);
            return b;
        }

        String footer() {
            if (pos == data.length) {
                return null;
            }
            if (data[pos] != '\n') {
                throw new ZoneRulesException("bad footer");
            }
            int end = pos + 1;
            while (end < data.length && data[end] != '\n') {
                end++;
            }
            if (end == data.length) {
                throw new ZoneRulesException("truncated footer");
            }
            StringBuilder text = new StringBuilder();
            for (int i = pos + 1; i < end; i++) {
                int c = data[i] & 0xFF;
                if (c < 0x20 || c > 0x7E) {
                    throw new ZoneRulesException("bad footer");
                }
                text.append((char) c);
            }
            pos = end + 1;
            return text.toString();
        }
    }

    // ---- the rules ----

    private static ZoneOffset offset(int seconds) {
        return ZoneOffset.ofTotalSeconds(seconds);
    }

    private static int standardOf(Block b, int index, int type) {
        if (!b.isdst[type]) {
            return b.utoff[type];
        }
        for (int i = index - 1; i >= 0; i--) {
            int t = b.typeOfTransition[i];
            if (!b.isdst[t]) {
                return b.utoff[t];
            }
        }
        for (int i = Math.max(index, 0); i < b.typeOfTransition.length; i++) {
            int t = b.typeOfTransition[i];
            if (!b.isdst[t]) {
                return b.utoff[t];
            }
        }
        for (int t = 0; t < b.utoff.length; t++) {
            if (!b.isdst[t]) {
                return b.utoff[t];
            }
        }
        return b.utoff[type];
    }

    private static List<ZoneOffsetTransitionRule> noRules() {
        return new ArrayList<ZoneOffsetTransitionRule>();
    }

    private static Zone toRules(Block b, String footer) {
        int baseType = 0;
        int first = 0;
        while (first < b.times.length && b.times[first] < FIRST_SECOND) {
            baseType = b.typeOfTransition[first];
            first++;
        }
        int last = first;
        while (last < b.times.length && b.times[last] <= LAST_SECOND) {
            last++;
        }
        // Period 0 runs up to the first kept transition, period k from transition first + k - 1.
        int periods = last - first + 1;
        int[] types = new int[periods];
        int[] walls = new int[periods];
        int[] standards = new int[periods];
        types[0] = baseType;
        standards[0] = standardOf(b, first - 1, baseType);
        for (int k = 1; k < periods; k++) {
            types[k] = b.typeOfTransition[first + k - 1];
            standards[k] = standardOf(b, first + k - 1, types[k]);
        }
        for (int k = 0; k < periods; k++) {
            walls[k] = b.utoff[types[k]];
        }
        PosixRule posix = footer == null ? null : new PosixRule(footer);
        List<ZoneOffsetTransitionRule> lastRules = posix == null ? noRules() : posix.rules();
        reverseNegativeSavings(b, types, walls, standards, posix != null && posix.negative);

        int wall = walls[0];
        int standard = standards[0];
        List<ZoneOffsetTransition> wallTransitions = new ArrayList<ZoneOffsetTransition>();
        List<ZoneOffsetTransition> standardTransitions = new ArrayList<ZoneOffsetTransition>();
        for (int k = 1; k < periods; k++) {
            long at = b.times[first + k - 1];
            if (walls[k] != wall) {
                wallTransitions.add(ZoneOffsetTransition.of(
                        LocalDateTime.ofEpochSecond(at, 0, offset(wall)), offset(wall), offset(walls[k])));
                wall = walls[k];
            }
            if (standards[k] != standard) {
                standardTransitions.add(ZoneOffsetTransition.of(
                        LocalDateTime.ofEpochSecond(at, 0, offset(standard)), offset(standard),
                        offset(standards[k])));
                standard = standards[k];
            }
        }
        ZoneRules rules = ZoneRules.of(offset(standards[0]), offset(walls[0]), standardTransitions, wallTransitions,
                lastRules);
        long[] times = new long[periods - 1];
        String[] names = new String[periods];
        boolean[] dst = new boolean[periods];
        for (int k = 0; k < periods; k++) {
            if (k > 0) {
                times[k - 1] = b.times[first + k - 1];
            }
            names[k] = b.names[types[k]];
            dst[k] = walls[k] != standards[k];
        }
        String std = posix == null ? null : posix.standardName;
        String daylight = posix == null ? null : posix.daylightName;
        return new Zone(rules, times, names, dst, std, daylight);
    }

    /**
     * A zone file may mark its winter time as daylight time whose offset lies below the standard
     * one (a negative saving, as Ireland's since 1971). The rules then state it the other way round:
     * the winter offset is the standard one and the summer time between two such winters is
     * daylight time. Where a period only changes its daylight flag before the first such winter
     * (the clock unchanged), it stays daylight time of that winter's standard offset.
     */
    private static void reverseNegativeSavings(Block b, int[] types, int[] walls, int[] standards,
            boolean footerNegative) {
        int periods = types.length;
        boolean[] negative = new boolean[periods];
        boolean any = false;
        for (int k = 0; k < periods; k++) {
            negative[k] = b.isdst[types[k]] && walls[k] < standards[k];
            any |= negative[k];
        }
        if (!any) {
            return;
        }
        int[] vanguard = standards.clone();
        for (int k = 0; k < periods; k++) {
            if (negative[k]) {
                standards[k] = walls[k];
                continue;
            }
            if (b.isdst[types[k]]) {
                continue;
            }
            boolean before = k > 0 && negative[k - 1];
            boolean after = k + 1 < periods ? negative[k + 1] : footerNegative;
            boolean flagOnly = k > 0 && !negative[k - 1] && b.isdst[types[k - 1]] && walls[k - 1] == walls[k]
                    && vanguard[k - 1] < walls[k];
            if (before && after && walls[k] > walls[k - 1]) {
                standards[k] = walls[k - 1];
            } else if (flagOnly && k + 1 < periods && negative[k + 1]) {
                standards[k] = vanguard[k - 1];
            }
        }
    }

    /**
     * The rule of a POSIX TZ string (std offset [dst [offset] ,start[/time],end[/time]]) as the two
     * yearly transitions, where its dates are of the Mm.w.d form. A string that does not fit (the
     * Julian day forms, a time the rules cannot express) gives no rules: the zone then keeps the
     * offset of its last transition.
     */
    private static final class PosixRule {
        private final String text;
        private int pos;
        String standardName;
        String daylightName;
        // The daylight offset lies below the standard one: the names and rules are stated reversed.
        boolean negative;

        PosixRule(String text) {
            this.text = text;
        }

        List<ZoneOffsetTransitionRule> rules() {
            List<ZoneOffsetTransitionRule> rules = noRules();
            try {
                standardName = name();
                int std = -signedTime();
                if (pos == text.length()) {
                    return rules;
                }
                daylightName = name();
                int dst = std + 3600;
                if (pos < text.length() && text.charAt(pos) != ',') {
                    dst = -signedTime();
                }
                expect(',');
                int[] start = date();
                expect(',');
                int[] end = date();
                if (pos != text.length() || Math.abs(std) > MAX_OFFSET || Math.abs(dst) > MAX_OFFSET) {
                    return noRules();
                }
                int standard = Math.min(std, dst);
                ZoneOffsetTransitionRule toDst = rule(start, standard, std, dst);
                ZoneOffsetTransitionRule toStd = rule(end, standard, dst, std);
                if (toDst == null || toStd == null || std == dst) {
                    return noRules();
                }
                if (dst < std) {
                    negative = true;
                    String name = standardName;
                    standardName = daylightName;
                    daylightName = name;
                }
                // Within a year, the transition that comes first is listed first.
                if (start[0] < end[0]) {
                    rules.add(toDst);
                    rules.add(toStd);
                } else {
                    rules.add(toStd);
                    rules.add(toDst);
                }
                return rules;
            } catch (IllegalArgumentException | IndexOutOfBoundsException ex) {
                return noRules();
            }
        }

        private void expect(char c) {
            if (pos >= text.length() || text.charAt(pos) != c) {
                throw new IllegalArgumentException();
            }
            pos++;
        }

        private String name() {
            int start = pos;
            if (pos < text.length() && text.charAt(pos) == '<') {
                int close = text.indexOf('>', pos);
                if (close < 0) {
                    throw new IllegalArgumentException();
                }
                pos = close + 1;
                return text.substring(start + 1, close);
            }
            while (pos < text.length() && Character.isLetter(text.charAt(pos))) {
                pos++;
            }
            if (pos - start < 3) {
                throw new IllegalArgumentException();
            }
            return text.substring(start, pos);
        }

        private int number() {
            int start = pos;
            int value = 0;
            while (pos < text.length() && text.charAt(pos) >= '0' && text.charAt(pos) <= '9' && pos - start < 3) {
                value = value * 10 + (text.charAt(pos++) - '0');
            }
            if (pos == start) {
                throw new IllegalArgumentException();
            }
            return value;
        }

        // [+-]hh[:mm[:ss]] in seconds
        private int signedTime() {
            int sign = 1;
            if (pos < text.length() && (text.charAt(pos) == '+' || text.charAt(pos) == '-')) {
                sign = text.charAt(pos) == '-' ? -1 : 1;
                pos++;
            }
            int seconds = number() * 3600;
            if (pos < text.length() && text.charAt(pos) == ':') {
                pos++;
                seconds += number() * 60;
                if (pos < text.length() && text.charAt(pos) == ':') {
                    pos++;
                    seconds += number();
                }
            }
            return sign * seconds;
        }

        // Mm.w.d[/time] as {month, week, day, seconds}
        private int[] date() {
            expect('M');
            int month = number();
            expect('.');
            int week = number();
            expect('.');
            int day = number();
            int time = 2 * 3600;
            if (pos < text.length() && text.charAt(pos) == '/') {
                pos++;
                time = signedTime();
            }
            if (month < 1 || month > 12 || week < 1 || week > 5 || day > 6) {
                throw new IllegalArgumentException();
            }
            return new int[] {month, week, day, time};
        }

        private static ZoneOffsetTransitionRule rule(int[] date, int std, int before, int after) {
            Month month = Month.of(date[0]);
            // The last week of a month is the week on or after its last seven days, except in
            // February, whose length varies.
            int dom = date[1] != 5 ? 1 + 7 * (date[1] - 1) : month == Month.FEBRUARY ? -1 : month.maxLength() - 6;
            DayOfWeek dow = date[2] == 0 ? DayOfWeek.SUNDAY : DayOfWeek.of(date[2]);
            int time = date[3];
            TimeDefinition definition = TimeDefinition.WALL;
            if (time < 0 || time > 86400) {
                // A time outside the day is the same instant as a UTC time of that day.
                time -= before;
                definition = TimeDefinition.UTC;
                if (time < 0 || time > 86400) {
                    return null;
                }
            }
            boolean endOfDay = time == 86400;
            LocalTime localTime = endOfDay ? LocalTime.MIDNIGHT : LocalTime.ofSecondOfDay(time);
            return ZoneOffsetTransitionRule.of(month, dom, dow, localTime, endOfDay, definition,
                    offset(std), offset(before), offset(after));
        }
    }
}
