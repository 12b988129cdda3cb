import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// Deadlocks of two and three threads through object monitors, as the thread bean finds and
// describes them. Every case leaves its daemon threads deadlocked for good, so each case reports
// only its own threads.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();

    static class Account {
        final String name;
        Account(String name) { this.name = name; }
    }

    interface Step {
        void run() throws Exception;
    }

    static Thread daemon(String name, Step body) {
        Thread t = new Thread(() -> {
            try {
                body.run();
            } catch (InterruptedException e) {
                // a waiting thread interrupted to close a cycle
            } catch (Exception e) {
                System.out.println(Thread.currentThread().getName() + " failed: " + e);
            }
        }, name);
        t.setDaemon(true);
        return t;
    }

    static void awaitState(Thread t, Thread.State s) throws InterruptedException {
        while (t.getState() != s) Thread.sleep(1);
    }

    static List<String> namesOf(long[] ids, Thread... mine) {
        List<String> names = new ArrayList<>();
        if (ids == null) return names;
        for (long id : ids) {
            for (Thread t : mine) if (t.getId() == id) names.add(t.getName());
        }
        Collections.sort(names);
        return names;
    }

    static void report(String name, Thread... ts) {
        System.out.println(name + ": monitors " + namesOf(mx.findMonitorDeadlockedThreads(), ts));
        long[] ids = new long[ts.length];
        for (int i = 0; i < ts.length; i++) ids[i] = ts[i].getId();
        List<String> lines = new ArrayList<>();
        for (ThreadInfo ti : mx.getThreadInfo(ids, true, false)) {
            LockInfo li = ti.getLockInfo();
            List<String> h = new ArrayList<>();
            for (MonitorInfo m : ti.getLockedMonitors()) h.add(m.getClassName() + " in " + m.getLockedStackFrame().getClassName() + ":"
                    + m.getLockedStackFrame().getLineNumber());
            Collections.sort(h);
            lines.add("  " + ti.getThreadName() + " " + ti.getThreadState() + " on " + (li == null ? null : li.getClassName())
                    + " owned by " + ti.getLockOwnerName() + " holding " + h
                    + " owner id right " + (ti.getLockOwnerId() == idOf(ti.getLockOwnerName(), ts)));
        }
        Collections.sort(lines);
        for (String l : lines) System.out.println(l);
    }

    static long idOf(String name, Thread... ts) {
        for (Thread t : ts) if (t.getName().equals(name)) return t.getId();
        return -1;
    }

    // First holds a and waits on b; the others, started after it waits, each hold the monitor the
    // one before them waits to take next (b, then the rest) and wait for the following one; the
    // last waits for a. An interrupt then sends first back for b: the cycle is closed as a thread
    // returning from Object.wait enters its monitor again.
    static Thread[] monitorRing(String prefix, Object... monitors) throws Exception {
        int n = monitors.length;
        Object a = monitors[0];
        Object b = monitors[1];
        Thread[] ts = new Thread[n];
        ts[0] = daemon(prefix + 0, () -> {
            synchronized (a) {
                synchronized (b) {
                    b.wait();
                }
            }
        });
        ts[0].start();
        awaitState(ts[0], Thread.State.WAITING);
        for (int i = n - 1; i >= 1; i--) {
            Object mine = monitors[i];
            Object next = monitors[(i + 1) % n];
            ts[i] = daemon(prefix + i, () -> {
                synchronized (mine) {
                    synchronized (next) {
                        System.out.println("never");
                    }
                }
            });
            ts[i].start();
            awaitState(ts[i], Thread.State.BLOCKED);
        }
        ts[0].interrupt();
        awaitState(ts[0], Thread.State.BLOCKED);
        return ts;
    }

    public static void main(String[] args) throws Exception {
        System.out.println("monitor usage supported: " + mx.isObjectMonitorUsageSupported());
        System.out.println("none yet: " + mx.findMonitorDeadlockedThreads());

        report("two monitors", monitorRing("mon-a", new Account("a"), new Account("b")));
        report("three monitors", monitorRing("mon-b", new Object(), new Account("c"), new int[0]));

        // A chain that ends at a waiting holder is no deadlock.
        Object held = new Object();
        CountDownLatch inside = new CountDownLatch(1);
        Thread holder = daemon("holder", () -> {
            synchronized (held) {
                inside.countDown();
                held.wait(); // releases the monitor: taken back below by the waiter's exit
            }
        });
        Object gate = new Object();
        Thread gatekeeper = daemon("gatekeeper", () -> {
            synchronized (gate) {
                inside.await();
                synchronized (held) {
                    held.notifyAll();
                    Thread.sleep(Long.MAX_VALUE);
                }
            }
        });
        holder.start();
        gatekeeper.start();
        awaitState(gatekeeper, Thread.State.TIMED_WAITING);
        Thread waiter = daemon("waiter", () -> {
            synchronized (gate) {
                System.out.println("never");
            }
        });
        waiter.start();
        awaitState(waiter, Thread.State.BLOCKED);
        awaitState(holder, Thread.State.BLOCKED);
        report("chain to a sleeping holder", holder, gatekeeper, waiter);
    }
}
