package java.lang.management;

/** A snapshot of memory use: initial, used, committed and maximum sizes in bytes (-1: undefined). */
public class MemoryUsage {
    private final long init;
    private final long used;
    private final long committed;
    private final long max;

    public MemoryUsage(long init, long used, long committed, long max) {
        if (init < -1) {
            throw new IllegalArgumentException("init parameter = " + init + " is negative but not -1.");
        }
        if (max < -1) {
            throw new IllegalArgumentException("max parameter = " + max + " is negative but not -1.");
        }
        if (used < 0) {
            throw new IllegalArgumentException("used parameter = " + used + " is negative.");
        }
        if (committed < 0) {
            throw new IllegalArgumentException("committed parameter = " + committed + " is negative.");
        }
        if (used > committed) {
            throw new IllegalArgumentException("used = " + used + " should be <= committed = " + committed);
        }
        if (max >= 0 && committed > max) {
            throw new IllegalArgumentException("committed = " + committed + " should be < max = " + max);
        }
        this.init = init;
        this.used = used;
        this.committed = committed;
        this.max = max;
    }

    public long getInit() {
        return init;
    }

    public long getUsed() {
        return used;
    }

    public long getCommitted() {
        return committed;
    }

    public long getMax() {
        return max;
    }

    public String toString() {
        return "init = " + init + "(" + (init >> 10) + "K) used = " + used + "(" + (used >> 10) + "K) committed = "
                + committed + "(" + (committed >> 10) + "K) max = " + max + "(" + (max >> 10) + "K)";
    }

    /** The usage an MXBean shows as composite data of init, used, committed and max; null for null. */
    public static MemoryUsage from(javax.management.openmbean.CompositeData cd) {
        if (cd == null) {
            return null;
        }
        String[] items = {"init", "used", "committed", "max"};
        long[] values = new long[items.length];
        for (int i = 0; i < items.length; i++) {
            if (!cd.containsKey(items[i]) || !(cd.get(items[i]) instanceof Long)) {
                throw new IllegalArgumentException("Invalid composite data: Attribute " + items[i] + " has incorrect type");
            }
            values[i] = (Long) cd.get(items[i]);
        }
        return new MemoryUsage(values[0], values[1], values[2], values[3]);
    }
}
