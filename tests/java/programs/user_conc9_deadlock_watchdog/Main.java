import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// A watchdog of a service finds threads that deadlocked on ReentrantLocks taken in opposite
// orders, reports who waits for whom, and recovers by interrupting the thread blocked in
// lockInterruptibly. The cycle is followed by hand over ThreadInfo's lock owner, which works where
// synchronizer usage monitoring is not offered; the thread bean's monitor search finds none, since
// no thread waits for a monitor.
public class Main {
    static final ReentrantLock inventory = new ReentrantLock();
    static final ReentrantLock orders = new ReentrantLock();

    static void report(ThreadMXBean mx, long[] ids, Map<Long, String> names) {
        ThreadInfo[] infos = mx.getThreadInfo(ids);
        List<String> lines = new ArrayList<>();
        for (ThreadInfo ti : infos) {
            LockInfo li = ti.getLockInfo();
            String lock = li == null ? "none" : li.getClassName();
            lines.add(ti.getThreadName() + " " + ti.getThreadState() + " on " + lock + " owned by " + ti.getLockOwnerName()
                + " (owner id known " + names.containsKey(ti.getLockOwnerId()) + "), monitors listed " + ti.getLockedMonitors().length
                + " lock name matches " + (li != null && ti.getLockName().equals(li.getClassName() + "@" + Integer.toHexString(li.getIdentityHashCode()))));
        }
        Collections.sort(lines);
        for (String l : lines) System.out.println("  " + l);
    }

    // The threads on a cycle of "waits for a lock the next one owns", of any kind of lock; null when none.
    static long[] cycles(ThreadMXBean mx) {
        Map<Long, Long> waitsFor = new HashMap<>();
        for (ThreadInfo ti : mx.getThreadInfo(mx.getAllThreadIds())) {
            if (ti != null && ti.getLockOwnerId() != -1) waitsFor.put(ti.getThreadId(), ti.getLockOwnerId());
        }
        TreeSet<Long> found = new TreeSet<>();
        for (Long start : waitsFor.keySet()) {
            Long cur = waitsFor.get(start);
            for (int steps = 0; cur != null && steps <= waitsFor.size(); steps++) {
                if (cur.equals(start)) {
                    found.add(start);
                    break;
                }
                cur = waitsFor.get(cur);
            }
        }
        if (found.isEmpty()) return null;
        long[] ids = new long[found.size()];
        int i = 0;
        for (long id : found) ids[i++] = id;
        return ids;
    }

    static Map<Long, String> names(Thread... ts) {
        Map<Long, String> m = new HashMap<>();
        for (Thread t : ts) m.put(t.getId(), t.getName());
        return m;
    }

    static List<String> sortedNames(long[] ids, Map<Long, String> names) {
        List<String> r = new ArrayList<>();
        if (ids == null) return r;
        for (long id : ids) r.add(names.get(id));
        Collections.sort(r);
        return r;
    }

    // Queued alone is not enough: a queued thread looks at the lock once more before it parks, and
    // only a parked thread shows the lock it waits for, so its owner. Queued is asked first: once
    // queued, the thread parks nowhere but in the lock's queue.
    static boolean parkedOn(Thread t, ReentrantLock lock) {
        return lock.hasQueuedThread(t) && t.getState() == Thread.State.WAITING && LockSupport.getBlocker(t) != null;
    }

    static void awaitState(Thread t, Thread.State s) throws InterruptedException {
        while (t.getState() != s) Thread.sleep(1);
    }

    public static void main(String[] args) throws Exception {
        ThreadMXBean mx = ManagementFactory.getThreadMXBean();
        System.out.println("before: " + mx.findMonitorDeadlockedThreads() + " " + cycles(mx));

        // Two order threads take the ReentrantLocks in opposite orders; one uses lockInterruptibly.
        CyclicBarrier both2 = new CyclicBarrier(2);
        List<String> outcome = Collections.synchronizedList(new ArrayList<>());
        Thread reserve = new Thread(() -> {
            inventory.lock();
            try {
                await(both2);
                orders.lock();
                try {
                    outcome.add("reserve got both");
                } finally {
                    orders.unlock();
                }
            } finally {
                inventory.unlock();
            }
        }, "reserve");
        Thread cancel = new Thread(() -> {
            orders.lock();
            try {
                await(both2);
                inventory.lockInterruptibly();
                try {
                    outcome.add("cancel got both");
                } finally {
                    inventory.unlock();
                }
            } catch (InterruptedException e) {
                outcome.add("cancel interrupted: " + e);
            } finally {
                orders.unlock();
            }
        }, "cancel");
        reserve.start();
        cancel.start();
        // Both wait at the barrier first: wait until each is parked in the queue of the other's lock.
        while (!parkedOn(reserve, orders) || !parkedOn(cancel, inventory)) Thread.sleep(1);
        Map<Long, String> all2 = names(reserve, cancel);
        System.out.println("all deadlocks: " + sortedNames(cycles(mx), all2));
        System.out.println("monitor only: " + sortedNames(mx.findMonitorDeadlockedThreads(), all2));
        long[] lockIds = {reserve.getId(), cancel.getId()};
        report(mx, lockIds, all2);
        System.out.println("queued on inventory " + inventory.getQueueLength() + ", on orders " + orders.getQueueLength());

        // Recovery: interrupt the thread that can give up.
        cancel.interrupt();
        reserve.join();
        cancel.join();
        Collections.sort(outcome);
        System.out.println(outcome);
        System.out.println("after recovery: " + sortedNames(cycles(mx), all2));
        System.out.println("locks free " + !inventory.isLocked() + " " + !orders.isLocked());

        // A thread waiting for a lock its own thread group member holds while sleeping is no deadlock.
        // The holder sleeps until the report is done, however long a loaded machine takes for it.
        ReentrantLock busy = new ReentrantLock();
        CountDownLatch held = new CountDownLatch(1);
        CountDownLatch reported = new CountDownLatch(1);
        Thread sleeper = new Thread(() -> {
            busy.lock();
            try {
                held.countDown();
                while (!reported.await(0, TimeUnit.MILLISECONDS)) Thread.sleep(10);
            } catch (InterruptedException e) {
                return;
            } finally {
                busy.unlock();
            }
        }, "sleeper");
        sleeper.start();
        held.await();
        Thread waiter = new Thread(busy::lock, "waiter");
        waiter.start();
        awaitState(waiter, Thread.State.WAITING);
        System.out.println("waiting is not a deadlock: " + sortedNames(cycles(mx), names(sleeper, waiter)));
        ThreadInfo wi = mx.getThreadInfo(waiter.getId());
        System.out.println("waiter waits on " + wi.getLockInfo().getClassName() + " owned by " + wi.getLockOwnerName());
        reported.countDown();
        sleeper.join();
        waiter.join();
    }

    static void await(CyclicBarrier b) {
        try {
            b.await();
        } catch (InterruptedException | BrokenBarrierException e) {
            throw new RuntimeException(e);
        }
    }
}
