package com.vantri.kelvra.lang;

/**
 * The collector's reserve: a share of the heap that it frees ahead of time, so that threads at or
 * above the reservation priority find memory without waiting for collection work. A daemon
 * thread of this class keeps the reserve filled.
 */
public final class MemoryReservationThread extends Thread {
    private static MemoryReservationThread started;

    private MemoryReservationThread(int priority) {
        super("MemoryReservationThread");
        setDaemon(true);
        this.reservePriority = priority;
    }

    private final int reservePriority;

    /**
     * Starts the reservation thread (once): threads of the given priority and above may allocate
     * from the reserve. Answers false when one was started before.
     */
    public static synchronized boolean start(int priority) {
        if (priority < Thread.MIN_PRIORITY || priority > PriorityMap.getMaxPriority()) {
            throw new IllegalArgumentException("priority " + priority + " out of range");
        }
        if (started != null) {
            return false;
        }
        started = new MemoryReservationThread(priority);
        started.start();
        return true;
    }

    public void run() {
        registerPriority(reservePriority);
        performReservation(true);
    }

    /** The percentage of the heap kept in reserve. */
    public static native int reservedMemoryPercentage();

    /** The blocks reserved now. */
    public static native int reservedMemory();

    /** The fewest blocks reserved since the last reset; with reset true, resets it to now. */
    public static native int minReservedMemory(boolean reset);

    /** Collector work until the reserve is full; with wait true, for ever as the reserve's thread. */
    public static native void performReservation(boolean wait);

    /** Sets the lowest priority that may allocate from the reserve. */
    public static native void registerPriority(int priority);
}
