package com.vantri.kelvra.lang;

/** A view of the VM's thread contexts as the scheduler sees them. */
public final class ThreadPool {
    private ThreadPool() {
    }

    /** The most threads the VM runs at once. */
    public static int getMaxNumThreads() {
        return nativeGetMaxNumThreads();
    }

    /** One context of a snapshot. */
    public static final class Entry {
        /** The Thread bound to the context; null for a context of the pool. */
        public final Thread thread;
        /** The operating-system priority of its thread; -1 when it cannot be read. */
        public final int nativePriority;
        /** The Linux thread id of its thread. */
        public final int osThreadId;
        /** The Java priority the thread was given. */
        public final int basePriority;
        /** The Java priority it runs at now: raised by priority inheritance and ceilings. */
        public final int activePriority;
        /** The VM state word of the context. */
        public final int state;

        Entry(Thread thread, int nativePriority, int osThreadId, int basePriority, int activePriority, int state) {
            this.thread = thread;
            this.nativePriority = nativePriority;
            this.osThreadId = osThreadId;
            this.basePriority = basePriority;
            this.activePriority = activePriority;
            this.state = state;
        }
    }

    /** A snapshot of all thread contexts of the VM, taken at once. */
    public static Entry[] snapshot() {
        Object[] arrays = new Object[8];
        int n = nativeGetThreadPool(arrays);
        Entry[] entries = new Entry[n];
        int[] nativePriority = (int[]) arrays[0];
        int[] osThreadId = (int[]) arrays[3];
        Thread[] threads = (Thread[]) arrays[4];
        int[] base = (int[]) arrays[5];
        int[] active = (int[]) arrays[6];
        int[] state = (int[]) arrays[7];
        for (int i = 0; i < n; i++) {
            entries[i] = new Entry(threads[i], nativePriority[i], osThreadId[i], base[i], active[i], state[i]);
        }
        return entries;
    }

    /** The priority the thread runs at now; -1 when it is not alive. */
    public static int getActivePriority(Thread thread) {
        if (thread == null) {
            throw new NullPointerException("thread is null");
        }
        Entry[] all = snapshot();
        for (int i = 0; i < all.length; i++) {
            if (all[i].thread == thread) {
                return all[i].activePriority;
            }
        }
        return -1;
    }

    private static native int nativeGetMaxNumThreads();

    /**
     * Fills arrays[0..7] with int[], int[], String[], int[], Thread[], int[], int[], int[] of
     * one element per context (native priority, unused, unused, OS thread id, thread, base
     * priority, active priority, state); answers the number of contexts described.
     */
    private static native int nativeGetThreadPool(Object[] arrays);
}
