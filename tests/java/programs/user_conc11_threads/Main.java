import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A job runner's thread plumbing: groups of workers counted and listed after some of them end,
// monitors checked with holdsLock, a guarded buffer shared by hundreds of producers and consumers
// with wait/notifyAll, interrupts of lock waits, wait's argument checks, a timer whose task
// throws, and work spread over threads of every priority (results must not depend on priority).
public class Main {
    static void groups() throws Exception {
        ThreadGroup jobs = new ThreadGroup("jobs");
        ThreadGroup nested = new ThreadGroup(jobs, "nested");
        CountDownLatch hold = new CountDownLatch(1);
        List<Thread> all = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            ThreadGroup g = i < 4 ? jobs : nested;
            final boolean quick = i % 2 == 0;
            Thread t = new Thread(g, () -> {
                if (!quick) {
                    try { hold.await(); } catch (InterruptedException e) { }
                }
            }, "job-" + i);
            all.add(t);
            t.start();
        }
        for (int i = 0; i < all.size(); i += 2) all.get(i).join();
        Thread[] listed = new Thread[10];
        int n = jobs.enumerate(listed);
        List<String> names = new ArrayList<>();
        for (int i = 0; i < n; i++) names.add(listed[i].getName());
        Collections.sort(names);
        Thread[] onlyTop = new Thread[10];
        int top = jobs.enumerate(onlyTop, false);
        Thread[] small = new Thread[2];
        int cut = jobs.enumerate(small);
        ThreadGroup[] groupsListed = new ThreadGroup[4];
        System.out.println("alive listed " + n + " " + names + " activeCount " + jobs.activeCount() + " top only " + top + " into 2 slots " + cut
            + " groups " + jobs.enumerate(groupsListed) + " " + groupsListed[0].getName() + " activeGroupCount " + jobs.activeGroupCount());
        System.out.println("parentOf " + jobs.parentOf(nested) + " " + nested.parentOf(jobs) + " nested parent " + nested.getParent().getName()
            + " maxPriority " + nested.getMaxPriority());
        hold.countDown();
        for (Thread t : all) t.join();
        System.out.println("after all ended: activeCount " + jobs.activeCount() + " enumerate " + jobs.enumerate(new Thread[4])
            + " ended thread group " + all.get(1).getThreadGroup() + " destroyed " + jobs.isDestroyed());
        nested.setMaxPriority(Thread.NORM_PRIORITY - 1);
        Thread capped = new Thread(nested, () -> { }, "capped");
        capped.setPriority(Thread.MAX_PRIORITY);
        System.out.println("capped priority " + capped.getPriority() + " group max " + nested.getMaxPriority());
        jobs.destroy();
        System.out.println("destroyed " + jobs.isDestroyed() + " " + nested.isDestroyed());
        try {
            new Thread(jobs, () -> { }).start();
        } catch (IllegalThreadStateException e) {
            System.out.println("start in destroyed group: IllegalThreadStateException");
        }
        try { new ThreadGroup(jobs, "late"); } catch (IllegalThreadStateException e) { System.out.println("subgroup of destroyed group: IllegalThreadStateException"); }
    }

    static void holdsLock() throws Exception {
        Object a = new Object(), b = new Object();
        StringBuilder sb = new StringBuilder();
        sb.append(Thread.holdsLock(a));
        synchronized (a) {
            sb.append(' ').append(Thread.holdsLock(a)).append(Thread.holdsLock(b));
            synchronized (b) {
                synchronized (a) {
                    sb.append(' ').append(Thread.holdsLock(a)).append(Thread.holdsLock(b));
                }
                sb.append(' ').append(Thread.holdsLock(a));
                boolean[] other = new boolean[1];
                Thread t = new Thread(() -> other[0] = Thread.holdsLock(a));
                t.start();
                t.join();
                sb.append(" other thread ").append(other[0]);
            }
            sb.append(' ').append(Thread.holdsLock(b));
        }
        sb.append(' ').append(Thread.holdsLock(a));
        ReentrantLock lock = new ReentrantLock();
        lock.lock();
        sb.append(" lock object monitor ").append(Thread.holdsLock(lock)).append(" held ").append(lock.isHeldByCurrentThread());
        lock.unlock();
        System.out.println("holdsLock: " + sb);
        try { Thread.holdsLock(null); } catch (NullPointerException e) { System.out.println("holdsLock(null): NullPointerException"); }
    }

    /** A bounded buffer guarded by its monitor; every wait is in a loop on its condition. */
    static final class Buffer {
        private final int[] items;
        private int head, count;
        Buffer(int capacity) { items = new int[capacity]; }
        synchronized void put(int v) throws InterruptedException {
            while (count == items.length) wait();
            items[(head + count) % items.length] = v;
            count++;
            notifyAll();
        }
        synchronized int take() throws InterruptedException {
            while (count == 0) wait();
            int v = items[head];
            head = (head + 1) % items.length;
            count--;
            notifyAll();
            return v;
        }
    }

    static void manyWaiters() throws Exception {
        Buffer buf = new Buffer(3);
        int producers = 150, consumers = 100, each = 4;
        AtomicLong consumed = new AtomicLong();
        AtomicInteger takes = new AtomicInteger();
        List<Thread> threads = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final int base = p * each;
            threads.add(new Thread(() -> {
                try { for (int i = 0; i < each; i++) buf.put(base + i); } catch (InterruptedException e) { }
            }));
        }
        int total = producers * each;
        for (int c = 0; c < consumers; c++) {
            final int share = total / consumers;
            threads.add(new Thread(() -> {
                try {
                    for (int i = 0; i < share; i++) {
                        consumed.addAndGet(buf.take());
                        takes.incrementAndGet();
                    }
                } catch (InterruptedException e) { }
            }));
        }
        for (Thread t : threads) t.start();
        for (Thread t : threads) t.join();
        long expected = (long) total * (total - 1) / 2;
        System.out.println("guarded buffer: " + threads.size() + " threads, takes " + takes.get() + " sum ok " + (consumed.get() == expected) + " left " + buf.count);
    }

    static void lockInterrupts() throws Exception {
        ReentrantLock lock = new ReentrantLock();
        lock.lock();
        AtomicReference<String> r1 = new AtomicReference<>(), r2 = new AtomicReference<>(), r3 = new AtomicReference<>();
        Thread waiting = new Thread(() -> {
            try {
                lock.lockInterruptibly();
                r1.set("acquired");
                lock.unlock();
            } catch (InterruptedException e) {
                r1.set("lockInterruptibly interrupted, flag " + Thread.currentThread().isInterrupted());
            }
        });
        Thread timed = new Thread(() -> {
            try {
                r2.set("tryLock " + lock.tryLock(1, TimeUnit.HOURS));
            } catch (InterruptedException e) {
                r2.set("tryLock(timeout) interrupted, flag " + Thread.currentThread().isInterrupted());
            }
        });
        Thread early = new Thread(() -> {
            Thread.currentThread().interrupt();
            try {
                lock.lockInterruptibly();
                r3.set("acquired");
            } catch (InterruptedException e) {
                r3.set("already interrupted: thrown at once");
            }
        });
        waiting.start();
        timed.start();
        while (lock.getQueueLength() < 2) Thread.yield();
        System.out.println("queued " + lock.getQueueLength() + " hasQueuedThread " + lock.hasQueuedThread(waiting) + " " + lock.hasQueuedThread(timed));
        waiting.interrupt();
        waiting.join();
        timed.interrupt();
        timed.join();
        early.start();
        early.join();
        System.out.println(r1.get() + "; " + r2.get() + "; " + r3.get() + "; queue now " + lock.getQueueLength());
        // lock() itself ignores the interrupt and keeps the flag
        AtomicReference<String> r4 = new AtomicReference<>();
        Thread plain = new Thread(() -> {
            lock.lock();
            r4.set("lock() acquired after interrupt, flag " + Thread.currentThread().isInterrupted());
            lock.unlock();
        });
        plain.start();
        while (!lock.hasQueuedThread(plain)) Thread.yield();
        plain.interrupt();
        lock.unlock();
        plain.join();
        System.out.println(r4.get());
        // a condition's await interrupted gets the lock back before throwing
        Condition cond = lock.newCondition();
        AtomicReference<String> r5 = new AtomicReference<>();
        Thread awaiting = new Thread(() -> {
            lock.lock();
            try {
                cond.await();
                r5.set("signalled");
            } catch (InterruptedException e) {
                r5.set("await interrupted holding lock " + lock.isHeldByCurrentThread());
            } finally {
                lock.unlock();
            }
        });
        awaiting.start();
        while (true) {
            lock.lock();
            try {
                if (lock.hasWaiters(cond)) break;
            } finally {
                lock.unlock();
            }
            Thread.yield();
        }
        awaiting.interrupt();
        awaiting.join();
        System.out.println(r5.get());
        try { lock.unlock(); } catch (IllegalMonitorStateException e) { System.out.println("unlock not held: IllegalMonitorStateException"); }
    }

    /** A cache guarded by a stamped lock handed to code that only knows Lock and ReadWriteLock. */
    static void stampedViews() throws Exception {
        StampedLock sl = new StampedLock();
        Lock read = sl.asReadLock(), write = sl.asWriteLock();
        ReadWriteLock both = sl.asReadWriteLock();
        System.out.println("views kept: " + (read == sl.asReadLock()) + " " + (write == sl.asWriteLock()) + " " + (both == sl.asReadWriteLock())
            + " " + (both.readLock() == read) + " " + (both.writeLock() == write)
            + " classes " + read.getClass().getSimpleName() + " " + write.getClass().getSimpleName() + " " + both.getClass().getSimpleName());
        read.lock();
        both.readLock().lock();
        System.out.println("two reads " + sl.getReadLockCount() + " write tryLock " + write.tryLock() + " timed " + write.tryLock(1, TimeUnit.MILLISECONDS) + " " + sl.toString().replaceAll("^.*\\[", "["));
        read.unlock();
        read.unlock();
        try { read.unlock(); } catch (IllegalMonitorStateException e) { System.out.println("read view unlock not held: IllegalMonitorStateException"); }
        write.lock();
        System.out.println("write view " + sl.isWriteLocked() + " read tryLock " + read.tryLock() + " " + sl.toString().replaceAll("^.*\\[", "["));
        write.unlock();
        try { write.unlock(); } catch (IllegalMonitorStateException e) { System.out.println("write view unlock not held: IllegalMonitorStateException"); }
        Thread.currentThread().interrupt();
        try { write.lockInterruptibly(); System.out.println("acquired although interrupted"); write.unlock(); } catch (InterruptedException e) { System.out.println("write view lockInterruptibly interrupted"); }
        Thread.interrupted();
        try { read.newCondition(); } catch (UnsupportedOperationException e) { System.out.println("read view newCondition: UnsupportedOperationException"); }
        try { write.newCondition(); } catch (UnsupportedOperationException e) { System.out.println("write view newCondition: UnsupportedOperationException"); }
    }

    static void waitArguments() throws Exception {
        Object o = new Object();
        long[][] cases = {{-1, 0}, {0, -1}, {0, 1000000}, {5, 999999}, {0, 1}, {1, 0}};
        for (long[] c : cases) {
            String r;
            synchronized (o) {
                try {
                    o.wait(c[0], (int) c[1]);
                    r = "returned";
                } catch (IllegalArgumentException e) {
                    // the negative-millisecond text differs between releases
                    r = "IllegalArgumentException" + (c[0] < 0 ? "" : ": " + e.getMessage());
                }
            }
            System.out.println("wait(" + c[0] + ", " + c[1] + "): " + r);
        }
        try { o.wait(-5); } catch (IllegalArgumentException e) { System.out.println("wait(-5): " + e.getMessage()); }
        try { o.wait(1, 0); } catch (IllegalMonitorStateException e) { System.out.println("wait(1, 0) without monitor: IllegalMonitorStateException"); }
        try { o.wait(-1, 0); } catch (IllegalArgumentException | IllegalMonitorStateException e) { System.out.println("wait(-1, 0) without monitor: " + e.getClass().getSimpleName()); }
        Thread.currentThread().interrupt();
        synchronized (o) {
            try { o.wait(1, 5); } catch (InterruptedException e) { System.out.println("interrupted before wait(1, 5): thrown, flag " + Thread.currentThread().isInterrupted()); }
        }
        try { Thread.sleep(-1); } catch (IllegalArgumentException e) { System.out.println("sleep(-1): " + e.getMessage()); }
        try { Thread.sleep(0, 1000000); } catch (IllegalArgumentException e) { System.out.println("sleep(0, 1000000): " + e.getMessage()); }
        try { Thread.currentThread().join(-1); } catch (IllegalArgumentException e) { System.out.println("join(-1): " + e.getMessage()); }
        try { Thread.currentThread().join(0, -1); } catch (IllegalArgumentException e) { System.out.println("join(0, -1): " + e.getMessage()); }
    }

    static void timerFailure() throws Exception {
        Timer timer = new Timer("ticker", true);
        CountDownLatch ran = new CountDownLatch(1);
        AtomicReference<String> handled = new AtomicReference<>();
        CountDownLatch died = new CountDownLatch(1);
        timer.schedule(new TimerTask() {
            public void run() {
                Thread.currentThread().setUncaughtExceptionHandler((t, e) -> {
                    handled.set(t.getName() + " ended by " + e);
                    died.countDown();
                });
                ran.countDown();
                throw new IllegalStateException("task failed");
            }
        }, 0);
        ran.await();
        died.await();
        System.out.println("uncaught: " + handled.get());
        TimerTask later = new TimerTask() { public void run() { } };
        try {
            timer.schedule(later, 10);
        } catch (IllegalStateException e) {
            System.out.println("schedule after the timer died: " + e.getMessage());
        }
        System.out.println("the refused task cancels " + later.cancel() + " purge " + timer.purge());
        Timer stopped = new Timer(true);
        stopped.cancel();
        try { stopped.scheduleAtFixedRate(new TimerTask() { public void run() { } }, 0, 5); } catch (IllegalStateException e) { System.out.println("cancelled timer: " + e.getMessage()); }
        Timer fresh = new Timer(true);
        TimerTask once = new TimerTask() { public void run() { } };
        fresh.schedule(once, 100000);
        try { fresh.schedule(once, 1); } catch (IllegalStateException e) { System.out.println("task twice: " + e.getMessage()); }
        once.cancel();
        try { fresh.schedule(once, 1); } catch (IllegalStateException e) { System.out.println("cancelled task: " + e.getMessage()); }
        try { fresh.schedule(new TimerTask() { public void run() { } }, -1); } catch (IllegalArgumentException e) { System.out.println("negative delay: " + e.getMessage()); }
        try { fresh.schedule(new TimerTask() { public void run() { } }, 1, 0); } catch (IllegalArgumentException e) { System.out.println("zero period: " + e.getMessage()); }
        try { fresh.schedule(new TimerTask() { public void run() { } }, new Date(-1)); } catch (IllegalArgumentException e) { System.out.println("negative time: " + e.getMessage()); }
        try { fresh.schedule(null, 1); } catch (NullPointerException e) { System.out.println("null task: NullPointerException"); }
        fresh.cancel();
    }

    static void priorities() throws Exception {
        int[] prios = {Thread.MIN_PRIORITY, 3, Thread.NORM_PRIORITY, 7, Thread.MAX_PRIORITY};
        long[] results = new long[prios.length * 4];
        List<Thread> ts = new ArrayList<>();
        AtomicInteger shared = new AtomicInteger();
        for (int i = 0; i < results.length; i++) {
            final int slot = i;
            Thread t = new Thread(() -> {
                long acc = 0;
                for (int k = 1; k <= 2000; k++) {
                    acc += k * (slot + 1);
                    shared.incrementAndGet();
                    if (k % 250 == 0) Thread.yield();
                }
                results[slot] = acc;
            }, "p" + i);
            t.setPriority(prios[i % prios.length]);
            ts.add(t);
        }
        for (Thread t : ts) t.start();
        for (Thread t : ts) t.join();
        boolean ok = true;
        for (int i = 0; i < results.length; i++) ok &= results[i] == 2001000L * (i + 1);
        System.out.println("priorities: results ok " + ok + " shared " + shared.get());
        try { Thread.currentThread().setPriority(11); } catch (IllegalArgumentException e) { System.out.println("priority 11: IllegalArgumentException " + e.getMessage()); }
        try { Thread.currentThread().setPriority(0); } catch (IllegalArgumentException e) { System.out.println("priority 0: IllegalArgumentException " + e.getMessage()); }
        Thread high = new Thread(() -> { });
        high.setPriority(Thread.MAX_PRIORITY);
        Thread child = newChild(high);
        System.out.println("inherited priority " + child.getPriority());
    }

    static Thread newChild(Thread parentLike) throws Exception {
        Thread[] out = new Thread[1];
        Thread t = new Thread(() -> out[0] = new Thread(() -> { }));
        t.setPriority(parentLike.getPriority() - 2);
        t.start();
        t.join();
        return out[0];
    }

    public static void main(String[] args) throws Exception {
        groups();
        holdsLock();
        manyWaiters();
        lockInterrupts();
        stampedViews();
        waitArguments();
        timerFailure();
        priorities();
    }
}
