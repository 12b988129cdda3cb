import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// Deadlocks of two and three threads through object monitors, ReentrantLocks, a read-write lock's
// write lock and mixtures of them, as the thread bean finds and describes them. Every case leaves
// its daemon threads deadlocked for good, so each case reports only its own threads.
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

    // waits until every thread waits for a lock, past the latch that lined them up
    static void awaitStuck(Thread... ts) throws InterruptedException {
        for (Thread t : ts) {
            while (true) {
                Thread.State s = t.getState();
                if (s == Thread.State.BLOCKED) break;
                Object blocker = LockSupport.getBlocker(t);
                if ((s == Thread.State.WAITING || s == Thread.State.TIMED_WAITING) && blocker != null
                        && !(blocker.getClass().getName().startsWith("java.util.concurrent.CountDownLatch"))) break;
                Thread.sleep(1);
            }
        }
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
        System.out.println(name + ": all " + namesOf(mx.findDeadlockedThreads(), ts) + ", monitors "
                + namesOf(mx.findMonitorDeadlockedThreads(), ts));
        long[] ids = new long[ts.length];
        for (int i = 0; i < ts.length; i++) ids[i] = ts[i].getId();
        List<String> lines = new ArrayList<>();
        for (ThreadInfo ti : mx.getThreadInfo(ids, true, true)) {
            LockInfo li = ti.getLockInfo();
            List<String> h = new ArrayList<>();
            for (MonitorInfo m : ti.getLockedMonitors()) h.add(m.getClassName() + " in " + m.getLockedStackFrame().getClassName() + ":"
                    + m.getLockedStackFrame().getLineNumber());
            for (LockInfo l : ti.getLockedSynchronizers()) h.add(l.getClassName());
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

    // Each thread i takes lock i, then, once all have theirs, lock i+1 (mod n).
    static Thread[] ring(String prefix, Lock[] locks) throws Exception {
        int n = locks.length;
        CountDownLatch all = new CountDownLatch(n);
        Thread[] ts = new Thread[n];
        for (int i = 0; i < n; i++) {
            Lock mine = locks[i];
            Lock next = locks[(i + 1) % n];
            ts[i] = daemon(prefix + i, () -> {
                mine.lock();
                all.countDown();
                all.await();
                next.lock();
            });
        }
        for (Thread t : ts) t.start();
        awaitStuck(ts);
        return ts;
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
        System.out.println("supported: " + mx.isObjectMonitorUsageSupported() + " " + mx.isSynchronizerUsageSupported());
        System.out.println("none yet: " + mx.findDeadlockedThreads() + " " + mx.findMonitorDeadlockedThreads());

        report("two reentrant locks", ring("lock-a", new Lock[] {new ReentrantLock(), new ReentrantLock()}));
        report("three locks, one fair, one a write lock", ring("lock-b",
                new Lock[] {new ReentrantLock(), new ReentrantLock(true), new ReentrantReadWriteLock().writeLock()}));

        // A monitor and a ReentrantLock taken in opposite orders.
        Account shared = new Account("shared");
        ReentrantLock ledger = new ReentrantLock();
        CountDownLatch both = new CountDownLatch(2);
        Thread m1 = daemon("mixed-monitor-first", () -> {
            synchronized (shared) {
                both.countDown();
                both.await();
                ledger.lock();
            }
        });
        Thread m2 = daemon("mixed-lock-first", () -> {
            ledger.lock();
            both.countDown();
            both.await();
            synchronized (shared) {
                System.out.println("never");
            }
        });
        m1.start();
        m2.start();
        awaitStuck(m1, m2);
        report("monitor and lock", m1, m2);

        // Three threads: a monitor, a ReentrantLock and a write lock.
        Object gate = new Object();
        ReentrantLock middle = new ReentrantLock();
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        CountDownLatch three = new CountDownLatch(3);
        Thread x1 = daemon("mixed3-0", () -> {
            synchronized (gate) {
                three.countDown();
                three.await();
                middle.lock();
            }
        });
        Thread x2 = daemon("mixed3-1", () -> {
            middle.lock();
            three.countDown();
            three.await();
            rw.writeLock().lock();
        });
        Thread x3 = daemon("mixed3-2", () -> {
            rw.writeLock().lock();
            three.countDown();
            three.await();
            synchronized (gate) {
                System.out.println("never");
            }
        });
        x1.start();
        x2.start();
        x3.start();
        awaitStuck(x1, x2, x3);
        // A bystander waits for a lock of the cycle without being part of it.
        Thread by = daemon("bystander", () -> {
            synchronized (gate) {
                System.out.println("never");
            }
        });
        by.start();
        awaitState(by, Thread.State.BLOCKED);
        report("monitor, lock and write lock", x1, x2, x3, by);

        report("two monitors", monitorRing("mon-a", new Account("a"), new Account("b")));
        report("three monitors", monitorRing("mon-b", new Object(), new Account("c"), new int[0]));

        // A chain that ends at a running thread is no deadlock.
        ReentrantLock held = new ReentrantLock();
        CountDownLatch release = new CountDownLatch(1);
        Thread holder = daemon("holder", () -> {
            held.lock();
            try {
                release.await();
            } finally {
                held.unlock();
            }
        });
        holder.start();
        while (!held.isLocked()) Thread.sleep(1);
        Thread waiter = daemon("waiter", () -> {
            held.lock();
            held.unlock();
        });
        waiter.start();
        awaitStuck(waiter);
        report("chain to a waiting holder", holder, waiter);
        release.countDown();
        waiter.join();
        holder.join();
    }
}
