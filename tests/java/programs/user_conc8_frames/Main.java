import java.util.*;
import java.util.concurrent.*;

// A watchdog of a small service prints where its threads were when they failed: the frames of
// library and VM code between the failure and the application (class, method, native or not).
// Waits interrupted in each form of Object.wait, a refused wait, Thread.holdsLock, and a timer
// task that throws.
public class Main {
    interface Blocker { void block(Object lock) throws Exception; }

    static String frames(Throwable t) {
        return frames(t, true);
    }

    static String frames(Throwable t, boolean upToMain) {
        StringBuilder sb = new StringBuilder(t.getClass().getName());
        if (t.getMessage() != null) sb.append(": ").append(t.getMessage());
        for (StackTraceElement e : t.getStackTrace()) {
            sb.append("\n    ").append(e.getClassName()).append('.').append(e.getMethodName());
            if (e.isNativeMethod()) sb.append(" (native)");
            if (upToMain && e.getClassName().startsWith("Main")) break;
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        interruptedWaits();
        refusedWaits();
        holdsLock();
        timedWaitRounding();
        failingTimerTask();
    }

    static void interruptedWaits() throws Exception {
        LinkedHashMap<String, Blocker> table = new LinkedHashMap<>();
        table.put("wait()", lock -> lock.wait());
        table.put("wait(long)", lock -> lock.wait(100_000));
        table.put("wait(long, int)", lock -> lock.wait(100_000, 500));
        table.put("wait(0, 0)", lock -> lock.wait(0, 0));
        for (Map.Entry<String, Blocker> e : table.entrySet()) {
            final Object lock = new Object();
            final Blocker b = e.getValue();
            final Throwable[] caught = new Throwable[1];
            Thread t = new Thread(() -> {
                synchronized (lock) {
                    try { b.block(lock); } catch (Throwable x) { caught[0] = x; }
                }
            }, "waiter");
            t.start();
            while (t.getState() != Thread.State.WAITING && t.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
            StackTraceElement top = t.getStackTrace()[0];
            System.out.println(e.getKey() + ": " + t.getState() + " in " + top.getClassName() + "." + top.getMethodName() + (top.isNativeMethod() ? " (native)" : ""));
            t.interrupt();
            t.join();
            System.out.println(frames(caught[0]));
        }
    }

    static void refusedWaits() {
        Object lock = new Object();
        long[][] cases = {{-1}, {0, 1000000}, {5, -1}, {Long.MAX_VALUE, 1000000}};
        for (long[] c : cases) {
            synchronized (lock) {
                try {
                    if (c.length == 1) lock.wait(c[0]); else lock.wait(c[0], (int) c[1]);
                    System.out.println("waited?");
                } catch (IllegalArgumentException | InterruptedException e) {
                    System.out.println(Arrays.toString(c) + " " + frames(e));
                }
            }
        }
        try {
            lock.wait(10);
        } catch (IllegalMonitorStateException | InterruptedException e) {
            System.out.println("not owner: " + frames(e).replace(": current thread is not owner", ""));
        }
    }

    static void holdsLock() {
        Object lock = new Object();
        boolean before = Thread.holdsLock(lock), inside;
        synchronized (lock) { inside = Thread.holdsLock(lock); }
        System.out.println("holdsLock " + before + " " + inside + " " + Thread.holdsLock(lock));
        try {
            Thread.holdsLock(null);
        } catch (NullPointerException e) {
            System.out.println(frames(e));
        }
    }

    // A wait with nanoseconds still returns (it is rounded to whole milliseconds, never to 0, which
    // would wait without limit).
    static void timedWaitRounding() throws InterruptedException {
        Object lock = new Object();
        long start = System.nanoTime();
        synchronized (lock) {
            lock.wait(0, 1);
            lock.wait(0, 999_999);
            lock.wait(2, 600_000);
        }
        System.out.println("nanosecond waits returned, at least 2 ms: " + (System.nanoTime() - start >= 2_000_000L));
    }

    static void failingTimerTask() throws Exception {
        final CountDownLatch reported = new CountDownLatch(1);
        final String[] report = new String[1];
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> { report[0] = t.getName() + " " + frames(e, false); reported.countDown(); });
        Timer timer = new Timer("billing-timer");
        timer.schedule(new TimerTask() {
            public void run() { throw new IllegalStateException("invoice run failed"); }
        }, 5);
        reported.await();
        Thread.setDefaultUncaughtExceptionHandler(null);
        System.out.println(report[0]);
        try {
            timer.schedule(new TimerTask() { public void run() { } }, 1);
        } catch (IllegalStateException e) {
            System.out.println("after the failure: " + e.getMessage());
        }
    }
}
