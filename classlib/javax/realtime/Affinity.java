package javax.realtime;

/**
 * A set of processors a thread may run on. The VM runs all Java threads on one virtual CPU, so
 * the predefined sets are that CPU alone (set 0) and all of the VM's CPUs (set n, n being the
 * VM's CPU count); a thread gets one of them. A set lists its processors by their OS numbers.
 */
public final class Affinity {
    private final int[] cpus;
    /** The predefined set this affinity is, -1 for one made from an arbitrary bit set. */
    private final int predefined;

    private Affinity(int[] cpus, int predefined) {
        this.cpus = cpus;
        this.predefined = predefined;
    }

    private static native int getSystemCpuId(int index);

    private static native boolean getPredefinedCpuSet(int index, boolean[] set);

    private static native void setAffinityNative(int index, Thread thread);

    private static native int getCurrentProcessorNative();

    /** The VM's CPU count: the predefined set of that number holds all of them. */
    private static int cpuCount() {
        int n = 0;
        boolean[] set = new boolean[64];
        while (n < 64 && getPredefinedCpuSet(n, set) && set[n]) {
            n++;
        }
        return n;
    }

    /** The predefined sets: each CPU alone, then all of them. */
    public static Affinity[] getPredefinedAffinities() {
        int n = cpuCount();
        Affinity[] all = new Affinity[n + 1];
        for (int i = 0; i <= n; i++) {
            boolean[] set = new boolean[n];
            getPredefinedCpuSet(i, set);
            int count = 0;
            for (int c = 0; c < n; c++) {
                if (set[c]) {
                    count++;
                }
            }
            int[] cpus = new int[count];
            count = 0;
            for (int c = 0; c < n; c++) {
                if (set[c]) {
                    cpus[count++] = getSystemCpuId(c);
                }
            }
            all[i] = new Affinity(cpus, i);
        }
        return all;
    }

    public static int getPredefinedAffinitiesCount() {
        return cpuCount() + 1;
    }

    public static int getAvailableProcessors() {
        return cpuCount();
    }

    public static int getCurrentProcessor() {
        return getCurrentProcessorNative();
    }

    public static void set(Affinity set, Thread thread) {
        if (set == null || thread == null) {
            throw new NullPointerException(set == null ? "set is null" : "thread is null");
        }
        setAffinityNative(set.predefined, thread);
    }

    /** The OS numbers of the set's processors. */
    public int[] getProcessors() {
        return (int[]) cpus.clone();
    }

    public int cardinality() {
        return cpus.length;
    }

    public boolean isProcessorInSet(int processor) {
        for (int i = 0; i < cpus.length; i++) {
            if (cpus[i] == processor) {
                return true;
            }
        }
        return false;
    }

    public String toString() {
        return "Affinity" + java.util.Arrays.toString(cpus);
    }
}
