import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// Deadlocks through ownable synchronizers (ReentrantLock, the write lock of ReentrantReadWriteLock)
// alone and mixed with monitors, as findDeadlockedThreads finds them and the thread information
// describes them. Each case leaves its daemon threads deadlocked for good, so each case reports
// only its own threads; nothing printed depends on thread ids or identity hashes.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();

    interface Step {
        void run() throws Exception;
    }

    static Thread daemon(String name, Step body) {
        Thread t = new Thread(() -> {
            try {
                body.run();
            } catch (Exception e) {
                System.out.println(Thread.currentThread().getName() + " failed: " + e);
            }
        }, name);
        t.setDaemon(true);
        return t;
    }

    // A lock of a ring: how a thread takes it and whether another thread waits in its queue.
    static final class RingLock {
        final String kind;
        final Lock lock;
        final Object monitor;
        final ReentrantLock reentrant;
        final ReentrantReadWriteLock readWrite;

        RingLock(ReentrantLock l) {
            kind = "lock"; lock = l; reentrant = l; readWrite = null; monitor = null;
        }

        RingLock(ReentrantReadWriteLock l) {
            kind = "write"; lock = l.writeLock(); reentrant = null; readWrite = l; monitor = null;
        }

        RingLock(Object m) {
            kind = "monitor"; lock = null; reentrant = null; readWrite = null; monitor = m;
        }

        boolean waitedForBy(Thread t) {
            if (monitor != null) return t.getState() == Thread.State.BLOCKED;
            boolean queued = reentrant != null ? reentrant.hasQueuedThread(t) : readWrite.hasQueuedThread(t);
            return queued && t.getState() == Thread.State.WAITING && LockSupport.getBlocker(t) != null;
        }
    }

    // Thread i takes lock i, waits until every thread holds its own, then takes lock i + 1 (the
    // last one lock 0). Answers once every thread waits for its next lock.
    static Thread[] ring(String prefix, RingLock... locks) throws Exception {
        int n = locks.length;
        CountDownLatch holding = new CountDownLatch(n);
        Thread[] ts = new Thread[n];
        for (int i = 0; i < n; i++) {
            RingLock mine = locks[i];
            RingLock next = locks[(i + 1) % n];
            ts[i] = daemon(prefix + i, () -> take(mine, () -> {
                holding.countDown();
                holding.await();
                take(next, () -> System.out.println("never"));
            }));
        }
        for (Thread t : ts) t.start();
        for (int i = 0; i < n; i++) {
            while (!locks[(i + 1) % n].waitedForBy(ts[i])) Thread.sleep(1);
        }
        return ts;
    }

    static void take(RingLock l, Step then) throws Exception {
        if (l.monitor != null) {
            synchronized (l.monitor) {
                then.run();
            }
        } else {
            l.lock.lock();
            try {
                then.run();
            } finally {
                l.lock.unlock();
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

    static String withoutHash(Object lock) {
        String s = String.valueOf(lock);
        int at = s.indexOf('@');
        return at < 0 ? s : s.substring(0, at);
    }

    // The locked-synchronizer lines of ThreadInfo.toString, hashes left out.
    static List<String> synchronizerLines(ThreadInfo ti) {
        List<String> lines = new ArrayList<>();
        boolean in = false;
        for (String line : ti.toString().split("\n", -1)) {
            if (line.startsWith("\tNumber of locked synchronizers = ")) {
                in = true;
                lines.add(line.trim());
            } else if (in && line.startsWith("\t- ")) {
                lines.add("- " + withoutHash(line.substring(3)));
            } else {
                in = false;
            }
        }
        return lines;
    }

    static void report(String name, Thread... ts) {
        System.out.println(name + ": deadlocked " + namesOf(mx.findDeadlockedThreads(), ts)
                + ", through monitors only " + namesOf(mx.findMonitorDeadlockedThreads(), ts));
        long[] ids = new long[ts.length];
        for (int i = 0; i < ts.length; i++) ids[i] = ts[i].getId();
        List<String> lines = new ArrayList<>();
        for (ThreadInfo ti : mx.getThreadInfo(ids, true, true)) {
            LockInfo li = ti.getLockInfo();
            List<String> held = new ArrayList<>();
            for (LockInfo s : ti.getLockedSynchronizers()) held.add(s.getClassName());
            for (MonitorInfo m : ti.getLockedMonitors()) held.add("monitor " + m.getClassName());
            Collections.sort(held);
            String owner = ti.getLockOwnerName();
            long ownerId = owner == null ? -1 : idOf(owner, ts);
            lines.add("  " + ti.getThreadName() + " " + ti.getThreadState() + " on " + (li == null ? null : li.getClassName())
                    + " owned by " + owner + (ti.getLockOwnerId() == ownerId ? "" : " (wrong owner id)")
                    + " holding " + held + " " + synchronizerLines(ti));
            if (li != null && ti.getLockName() != null && !ti.getLockName().equals(li.toString())) {
                lines.add("  " + ti.getThreadName() + " lock name differs");
            }
        }
        Collections.sort(lines);
        for (String l : lines) System.out.println(l);
    }

    static long idOf(String name, Thread... ts) {
        for (Thread t : ts) if (t.getName().equals(name)) return t.getId();
        return -2;
    }

    public static void main(String[] args) throws Exception {
        System.out.println("synchronizer usage supported: " + mx.isSynchronizerUsageSupported());
        System.out.println("none yet: " + mx.findDeadlockedThreads());

        // A thread that waits for a lock its holder will never give back is no deadlock: the
        // holder waits for nothing.
        ReentrantLock kept = new ReentrantLock();
        CountDownLatch taken = new CountDownLatch(1);
        Thread keeper = daemon("keeper", () -> {
            kept.lock();
            taken.countDown();
            Thread.sleep(Long.MAX_VALUE);
        });
        keeper.start();
        taken.await();
        Thread queued = daemon("queued", () -> take(new RingLock(kept), () -> System.out.println("never")));
        queued.start();
        while (!new RingLock(kept).waitedForBy(queued)) Thread.sleep(1);
        System.out.println("a wait that is no cycle: " + mx.findDeadlockedThreads());
        report("waiting for a sleeping holder", keeper, queued);

        report("two reentrant locks", ring("rl-", new RingLock(new ReentrantLock()), new RingLock(new ReentrantLock(true))));
        report("two write locks", ring("wl-", new RingLock(new ReentrantReadWriteLock()),
                new RingLock(new ReentrantReadWriteLock(true))));
        report("three threads", ring("three-", new RingLock(new ReentrantLock()), new RingLock(new ReentrantReadWriteLock()),
                new RingLock(new ReentrantLock(true))));
        report("lock and monitor", ring("mixed-", new RingLock(new ReentrantLock()), new RingLock(new Object())));
        report("write lock, monitor, lock", ring("mixed3-", new RingLock(new ReentrantReadWriteLock()),
                new RingLock(new StringBuilder()), new RingLock(new ReentrantLock())));
    }
}
