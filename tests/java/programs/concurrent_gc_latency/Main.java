import sun.misc.GC;

/**
 * Collection latency requests: the target is the smallest active request, cancelling restores the
 * next one, errors for a non-positive latency and a second cancel, and the daemon that collects on
 * the target's schedule runs while a request is active and ends after the last is cancelled.
 */
public class Main {
    /** The daemon thread, or null when none runs. */
    static Thread daemon() {
        Thread[] all = new Thread[Thread.activeCount() + 8];
        int n = Thread.enumerate(all);
        for (int i = 0; i < n; i++) {
            if (all[i].getName().equals("GC Daemon")) {
                return all[i];
            }
        }
        return null;
    }

    static String describe(Throwable t) {
        return t.getClass().getName() + ": " + t.getMessage();
    }

    public static void main(String[] args) throws Exception {
        System.out.println("no request: target is NO_TARGET " + (GC.currentLatencyTarget() == GC.NO_TARGET)
                           + ", daemon " + (daemon() != null));
        GC.LatencyRequest slow = GC.requestLatency(5000);
        GC.LatencyRequest fast = GC.requestLatency(20);
        GC.LatencyRequest same = GC.requestLatency(20);
        System.out.println("targets " + GC.currentLatencyTarget() + " " + slow + " " + fast + " " + same);
        Thread d = daemon();
        System.out.println("daemon alive " + (d != null && d.isAlive()) + " daemon thread " + (d != null && d.isDaemon())
                           + " priority " + (d == null ? -1 : d.getPriority()));
        // The daemon collects whenever the inspection age reaches the target.
        long before = GC.maxObjectInspectionAge();
        Thread.sleep(100);
        System.out.println("age still grows " + (GC.maxObjectInspectionAge() >= before + 100));
        fast.cancel();
        System.out.println("after cancelling one of two 20 ms requests " + GC.currentLatencyTarget());
        same.cancel();
        System.out.println("after cancelling the other " + GC.currentLatencyTarget());
        String[] errors = new String[3];
        try {
            same.cancel();
        } catch (IllegalStateException e) {
            errors[0] = describe(e);
        }
        try {
            GC.requestLatency(0);
        } catch (IllegalArgumentException e) {
            errors[1] = describe(e);
        }
        try {
            GC.requestLatency(-3);
        } catch (IllegalArgumentException e) {
            errors[2] = describe(e);
        }
        System.out.println("errors " + java.util.Arrays.toString(errors) + " target " + GC.currentLatencyTarget());
        slow.cancel();
        if (d != null) {
            d.join(10000);
        }
        System.out.println("all cancelled: target is NO_TARGET " + (GC.currentLatencyTarget() == GC.NO_TARGET)
                           + ", daemon ended " + (d != null && !d.isAlive()));
        GC.LatencyRequest again = GC.requestLatency(30);
        Thread d2 = daemon();
        System.out.println("a new request starts a new daemon " + (d2 != null && d2 != d && d2.isAlive()));
        again.cancel();
        d2.join(10000);
        System.out.println("ended again " + !d2.isAlive());
    }
}
