package java.util.concurrent;

/** Timed waiting on a monitor the caller holds, shared by the package's monitor-based classes. */
final class MonitorWait {
    private MonitorWait() {
    }

    /**
     * Waits on lock (held by the caller) for at most nanos nanoseconds or until notified or
     * interrupted; answers what is left of nanos (zero or less when the time ran out).
     */
    static long awaitNanos(Object lock, long nanos) throws InterruptedException {
        if (nanos <= 0L) {
            return nanos;
        }
        long start = System.nanoTime();
        lock.wait(nanos / 1000000L, (int) (nanos % 1000000L));
        return nanos - (System.nanoTime() - start);
    }
}
