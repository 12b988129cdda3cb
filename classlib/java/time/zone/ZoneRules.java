package java.time.zone;

import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.ZoneOffset;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.ConcurrentHashMap;

public final class ZoneRules implements java.io.Serializable {
    private static final long serialVersionUID = 3044319355680032515L;

    // Years past the explicit transitions are answered from the last rules; their transitions are
    // computed once per year.
    private static final int LAST_CACHED_YEAR = 2100;

    private final long[] standardTransitions;
    private final ZoneOffset[] standardOffsets;
    // Instants of the wall-offset changes; wallOffsets[i] holds before instants[i], wallOffsets[i + 1] after.
    private final long[] savingsInstantTransitions;
    private final ZoneOffset[] wallOffsets;
    // The local second (epoch second of the local date-time read as UTC) where each change's gap or
    // overlap starts and where it ends.
    private final long[] localLow;
    private final long[] localHigh;
    private final ZoneOffsetTransition[] transitions;
    private final ZoneOffsetTransitionRule[] lastRules;
    private final transient ConcurrentHashMap<Integer, ZoneOffsetTransition[]> lastRulesCache =
            new ConcurrentHashMap<Integer, ZoneOffsetTransition[]>();

    public static ZoneRules of(ZoneOffset baseStandardOffset, ZoneOffset baseWallOffset,
                               List<ZoneOffsetTransition> standardOffsetTransitionList,
                               List<ZoneOffsetTransition> transitionList,
                               List<ZoneOffsetTransitionRule> lastRules) {
        if (baseStandardOffset == null || baseWallOffset == null || standardOffsetTransitionList == null
                || transitionList == null || lastRules == null) {
            throw new NullPointerException();
        }
        return new ZoneRules(baseStandardOffset, baseWallOffset, standardOffsetTransitionList, transitionList,
                lastRules);
    }

    public static ZoneRules of(ZoneOffset offset) {
        if (offset == null) {
            throw new NullPointerException("offset");
        }
        List<ZoneOffsetTransition> none = Collections.emptyList();
        return new ZoneRules(offset, offset, none, none, Collections.<ZoneOffsetTransitionRule>emptyList());
    }

    private ZoneRules(ZoneOffset baseStandardOffset, ZoneOffset baseWallOffset,
                      List<ZoneOffsetTransition> standardOffsetTransitionList,
                      List<ZoneOffsetTransition> transitionList, List<ZoneOffsetTransitionRule> lastRules) {
        int ns = standardOffsetTransitionList.size();
        standardTransitions = new long[ns];
        standardOffsets = new ZoneOffset[ns + 1];
        standardOffsets[0] = baseStandardOffset;
        for (int i = 0; i < ns; i++) {
            ZoneOffsetTransition t = standardOffsetTransitionList.get(i);
            standardTransitions[i] = t.toEpochSecond();
            standardOffsets[i + 1] = t.getOffsetAfter();
        }
        int n = transitionList.size();
        transitions = transitionList.toArray(new ZoneOffsetTransition[n]);
        savingsInstantTransitions = new long[n];
        wallOffsets = new ZoneOffset[n + 1];
        localLow = new long[n];
        localHigh = new long[n];
        wallOffsets[0] = baseWallOffset;
        for (int i = 0; i < n; i++) {
            ZoneOffsetTransition t = transitions[i];
            long instant = t.toEpochSecond();
            int before = t.getOffsetBefore().getTotalSeconds();
            int after = t.getOffsetAfter().getTotalSeconds();
            savingsInstantTransitions[i] = instant;
            wallOffsets[i + 1] = t.getOffsetAfter();
            localLow[i] = instant + Math.min(before, after);
            localHigh[i] = instant + Math.max(before, after);
        }
        this.lastRules = lastRules.toArray(new ZoneOffsetTransitionRule[lastRules.size()]);
    }

    public boolean isFixedOffset() {
        return savingsInstantTransitions.length == 0 && lastRules.length == 0;
    }

    public ZoneOffset getOffset(Instant instant) {
        if (savingsInstantTransitions.length == 0 && lastRules.length == 0) {
            return wallOffsets[0];
        }
        long epochSec = instant.getEpochSecond();
        if (usesLastRules(epochSec)) {
            ZoneOffsetTransition[] year = findTransitionArray(yearOf(epochSec, wallOffsets[wallOffsets.length - 1]));
            ZoneOffsetTransition trans = null;
            for (ZoneOffsetTransition t : year) {
                trans = t;
                if (epochSec < t.toEpochSecond()) {
                    return t.getOffsetBefore();
                }
            }
            return trans != null ? trans.getOffsetAfter() : wallOffsets[wallOffsets.length - 1];
        }
        int index = Arrays.binarySearch(savingsInstantTransitions, epochSec);
        index = index < 0 ? -index - 1 : index + 1;
        return wallOffsets[index];
    }

    private boolean usesLastRules(long epochSec) {
        int n = savingsInstantTransitions.length;
        return lastRules.length > 0 && (n == 0 || epochSec > savingsInstantTransitions[n - 1]);
    }

    private static int yearOf(long epochSec, ZoneOffset offset) {
        long localSecond = epochSec + offset.getTotalSeconds();
        long localEpochDay = Math.floorDiv(localSecond, 86400L);
        return LocalDate.ofEpochDay(localEpochDay).getYear();
    }

    public ZoneOffset getOffset(LocalDateTime localDateTime) {
        Object info = getOffsetInfo(localDateTime);
        if (info instanceof ZoneOffsetTransition) {
            return ((ZoneOffsetTransition) info).getOffsetBefore();
        }
        return (ZoneOffset) info;
    }

    public List<ZoneOffset> getValidOffsets(LocalDateTime localDateTime) {
        Object info = getOffsetInfo(localDateTime);
        if (info instanceof ZoneOffsetTransition) {
            return ((ZoneOffsetTransition) info).getValidOffsets();
        }
        return Collections.singletonList((ZoneOffset) info);
    }

    public ZoneOffsetTransition getTransition(LocalDateTime localDateTime) {
        Object info = getOffsetInfo(localDateTime);
        return info instanceof ZoneOffsetTransition ? (ZoneOffsetTransition) info : null;
    }

    // The offset valid at the local date-time, or the transition whose gap or overlap holds it.
    private Object getOffsetInfo(LocalDateTime dt) {
        int n = savingsInstantTransitions.length;
        if (n == 0 && lastRules.length == 0) {
            return wallOffsets[0];
        }
        long local = dt.toEpochSecond(ZoneOffset.UTC);
        if (lastRules.length > 0 && (n == 0 || local > localHigh[n - 1])) {
            ZoneOffsetTransition[] year = findTransitionArray(dt.getYear());
            Object info = null;
            for (ZoneOffsetTransition trans : year) {
                info = findOffsetInfo(local, trans);
                if (info instanceof ZoneOffsetTransition || info.equals(trans.getOffsetBefore())) {
                    return info;
                }
            }
            return info != null ? info : wallOffsets[n];
        }
        int lo = 0;
        int hi = n - 1;
        int found = -1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            if (localLow[mid] <= local) {
                found = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        if (found < 0) {
            return wallOffsets[0];
        }
        if (local < localHigh[found]) {
            return transitions[found];
        }
        return wallOffsets[found + 1];
    }

    private static Object findOffsetInfo(long local, ZoneOffsetTransition trans) {
        long instant = trans.toEpochSecond();
        int before = trans.getOffsetBefore().getTotalSeconds();
        int after = trans.getOffsetAfter().getTotalSeconds();
        long low = instant + Math.min(before, after);
        long high = instant + Math.max(before, after);
        if (local < low) {
            return trans.getOffsetBefore();
        }
        if (local < high) {
            return trans;
        }
        return trans.getOffsetAfter();
    }

    private ZoneOffsetTransition[] findTransitionArray(int year) {
        Integer yearObj = Integer.valueOf(year);
        ZoneOffsetTransition[] transArray = lastRulesCache.get(yearObj);
        if (transArray != null) {
            return transArray;
        }
        transArray = new ZoneOffsetTransition[lastRules.length];
        for (int i = 0; i < lastRules.length; i++) {
            transArray[i] = lastRules[i].createTransition(year);
        }
        if (year < LAST_CACHED_YEAR) {
            lastRulesCache.putIfAbsent(yearObj, transArray);
        }
        return transArray;
    }

    public boolean isValidOffset(LocalDateTime localDateTime, ZoneOffset offset) {
        return getValidOffsets(localDateTime).contains(offset);
    }

    public ZoneOffset getStandardOffset(Instant instant) {
        if (standardTransitions.length == 0) {
            return standardOffsets[0];
        }
        long epochSec = instant.getEpochSecond();
        int index = Arrays.binarySearch(standardTransitions, epochSec);
        index = index < 0 ? -index - 1 : index + 1;
        return standardOffsets[index];
    }

    public Duration getDaylightSavings(Instant instant) {
        if (isFixedOffset()) {
            return Duration.ZERO;
        }
        ZoneOffset standardOffset = getStandardOffset(instant);
        ZoneOffset actualOffset = getOffset(instant);
        return Duration.ofSeconds(actualOffset.getTotalSeconds() - standardOffset.getTotalSeconds());
    }

    public boolean isDaylightSavings(Instant instant) {
        return !getStandardOffset(instant).equals(getOffset(instant));
    }

    public ZoneOffsetTransition nextTransition(Instant instant) {
        if (isFixedOffset()) {
            return null;
        }
        long epochSec = instant.getEpochSecond();
        int n = savingsInstantTransitions.length;
        if (n > 0 && epochSec < savingsInstantTransitions[n - 1]) {
            int index = Arrays.binarySearch(savingsInstantTransitions, epochSec);
            index = index < 0 ? -index - 1 : index + 1;
            return transitions[index];
        }
        if (lastRules.length == 0) {
            return null;
        }
        long lastExplicit = n > 0 ? savingsInstantTransitions[n - 1] : Long.MIN_VALUE;
        int year = yearOf(epochSec, wallOffsets[n]);
        for (int y = year; y <= year + 1 && y <= java.time.Year.MAX_VALUE; y++) {
            for (ZoneOffsetTransition t : findTransitionArray(y)) {
                long at = t.toEpochSecond();
                if (at > epochSec && at > lastExplicit) {
                    return t;
                }
            }
        }
        return null;
    }

    public ZoneOffsetTransition previousTransition(Instant instant) {
        if (isFixedOffset()) {
            return null;
        }
        long epochSec = instant.getEpochSecond();
        if (instant.getNano() > 0 && epochSec < Long.MAX_VALUE) {
            epochSec += 1;
        }
        int n = savingsInstantTransitions.length;
        long lastExplicit = n > 0 ? savingsInstantTransitions[n - 1] : Long.MIN_VALUE;
        if (lastRules.length > 0 && epochSec > lastExplicit) {
            int year = yearOf(epochSec - 1, wallOffsets[n]);
            int firstYear = n > 0 ? yearOf(lastExplicit, wallOffsets[n]) : year - 1;
            for (int y = year; y >= firstYear && y >= year - 2; y--) {
                ZoneOffsetTransition[] array = findTransitionArray(y);
                for (int i = array.length - 1; i >= 0; i--) {
                    long at = array[i].toEpochSecond();
                    if (at < epochSec && at > lastExplicit) {
                        return array[i];
                    }
                }
            }
        }
        int index = Arrays.binarySearch(savingsInstantTransitions, epochSec);
        if (index < 0) {
            index = -index - 1;
        }
        return index > 0 ? transitions[index - 1] : null;
    }

    public List<ZoneOffsetTransition> getTransitions() {
        return Collections.unmodifiableList(new ArrayList<ZoneOffsetTransition>(Arrays.asList(transitions)));
    }

    public List<ZoneOffsetTransitionRule> getTransitionRules() {
        return Collections.unmodifiableList(Arrays.asList(lastRules));
    }

    public boolean equals(Object otherRules) {
        if (this == otherRules) {
            return true;
        }
        if (otherRules instanceof ZoneRules) {
            ZoneRules other = (ZoneRules) otherRules;
            return Arrays.equals(standardTransitions, other.standardTransitions)
                    && Arrays.equals(standardOffsets, other.standardOffsets)
                    && Arrays.equals(savingsInstantTransitions, other.savingsInstantTransitions)
                    && Arrays.equals(wallOffsets, other.wallOffsets)
                    && Arrays.equals(lastRules, other.lastRules);
        }
        return false;
    }

    public int hashCode() {
        return Arrays.hashCode(standardTransitions) ^ Arrays.hashCode(standardOffsets)
                ^ Arrays.hashCode(savingsInstantTransitions) ^ Arrays.hashCode(wallOffsets)
                ^ Arrays.hashCode(lastRules);
    }

    public String toString() {
        return "ZoneRules[currentStandardOffset=" + standardOffsets[standardOffsets.length - 1] + "]";
    }
}
