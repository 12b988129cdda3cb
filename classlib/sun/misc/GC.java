package sun.misc;

import java.util.SortedSet;
import java.util.TreeSet;

/**
 * Facts about the garbage collector for the class library, and latency requests: a program asks
 * that no object go uninspected for longer than a number of milliseconds, and a low-priority
 * daemon thread runs System.gc() whenever the inspection age reaches the smallest active request.
 */
public class GC {
    private GC() {
    }

    /** The latency target when no request is active. */
    public static final long NO_TARGET = Long.MAX_VALUE;

    /** Guards the requests, the target and the daemon; the daemon waits on it. */
    private static final Object lock = new Object();
    private static final SortedSet<LatencyRequest> requests = new TreeSet<LatencyRequest>();
    private static long latencyTarget = NO_TARGET;
    private static Thread daemon;
    private static long nextId;

    /**
     * Milliseconds since the collector last inspected every object. The VM's collector works all
     * the time, so this is the time since it started.
     */
    public static native long maxObjectInspectionAge();

    /** The smallest latency of the active requests, or NO_TARGET when there is none. */
    public static long currentLatencyTarget() {
        synchronized (lock) {
            return latencyTarget;
        }
    }

    /**
     * Makes a request for a collection latency of the given number of milliseconds; it stays
     * active until cancelled.
     *
     * @throws IllegalArgumentException when latency is not positive
     */
    public static LatencyRequest requestLatency(long latency) {
        return new LatencyRequest(latency);
    }

    /** Sets the target from the active requests, starting the daemon when one is needed; lock held. */
    private static void retarget() {
        latencyTarget = requests.isEmpty() ? NO_TARGET : requests.first().latency;
        if (latencyTarget == NO_TARGET) {
            lock.notifyAll();   // the daemon ends
            return;
        }
        if (daemon == null) {
            daemon = new Thread("GC Daemon") {
                public void run() {
                    runDaemon();
                }
            };
            daemon.setDaemon(true);
            daemon.setPriority(Thread.MIN_PRIORITY + 1);
            daemon.start();
        } else {
            lock.notifyAll();   // the daemon looks at the new target
        }
    }

    /** Collects whenever the inspection age reaches the target, until no request is active. */
    private static void runDaemon() {
        synchronized (lock) {
            try {
                while (latencyTarget != NO_TARGET) {
                    long target = latencyTarget;
                    long age = maxObjectInspectionAge();
                    if (age >= target) {
                        System.gc();
                        age = 0;
                    }
                    try {
                        lock.wait(Math.max(1L, target - age));
                    } catch (InterruptedException e) {
                        // an interrupt only makes the daemon look again
                    }
                }
            } finally {
                daemon = null;
            }
        }
    }

    /** One active request for a collection latency; ordered by latency, then by creation. */
    public static class LatencyRequest implements Comparable<LatencyRequest> {
        private final long latency;
        private final long id;
        private boolean cancelled;

        private LatencyRequest(long latency) {
            if (latency <= 0) {
                throw new IllegalArgumentException("Non-positive latency: " + latency);
            }
            this.latency = latency;
            synchronized (lock) {
                this.id = ++nextId;
                requests.add(this);
                retarget();
            }
        }

        /**
         * Cancels the request; the target becomes the smallest latency of the requests left.
         *
         * @throws IllegalStateException when the request was cancelled already
         */
        public void cancel() {
            synchronized (lock) {
                if (cancelled) {
                    throw new IllegalStateException("Request already cancelled");
                }
                cancelled = true;
                requests.remove(this);
                retarget();
            }
        }

        public int compareTo(LatencyRequest r) {
            int c = Long.compare(latency, r.latency);
            return c != 0 ? c : Long.compare(id, r.id);
        }

        public String toString() {
            return LatencyRequest.class.getName() + "[" + latency + "," + id + "]";
        }
    }
}
