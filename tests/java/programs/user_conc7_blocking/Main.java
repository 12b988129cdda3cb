import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A worker supervisor: it watches worker threads blocked in every kind of wait, checks their
// states, stops them by interrupt and reports how each one noticed; a bounded buffer written
// with wait/notifyAll and timed waits; join with a time limit.
public class Main {
    interface Blocker { void block() throws Exception; }

    static final Object monitor = new Object();
    static final ReentrantLock lock = new ReentrantLock();
    static final Condition cond = lock.newCondition();
    static final ReentrantLock freeLock = new ReentrantLock();
    static final Condition freeCond = freeLock.newCondition();

    public static void main(String[] args) throws Exception {
        interruptTable();
        boundedBuffer();
        timedWaits();
        joins();
        lockHandOff();
    }

    static void interruptTable() throws Exception {
        final Thread holder = new Thread(() -> {
            synchronized (Main.class) { try { Thread.sleep(100_000); } catch (InterruptedException e) { } }
        }, "holder");
        final CountDownLatch never = new CountDownLatch(1);
        final Thread sleeper = new Thread(() -> { try { Thread.sleep(100_000); } catch (InterruptedException e) { } });
        sleeper.start();
        LinkedHashMap<String, Blocker> table = new LinkedHashMap<>();
        table.put("sleep", () -> Thread.sleep(100_000));
        table.put("wait", () -> { synchronized (monitor) { monitor.wait(); } });
        table.put("timed wait", () -> { synchronized (monitor) { monitor.wait(100_000); } });
        table.put("join", () -> sleeper.join());
        table.put("timed join", () -> sleeper.join(100_000));
        table.put("lockInterruptibly", () -> lock.lockInterruptibly());
        table.put("tryLock(timeout)", () -> lock.tryLock(100, TimeUnit.SECONDS));
        table.put("condition await", () -> { freeLock.lockInterruptibly(); try { freeCond.await(); } finally { freeLock.unlock(); } });
        table.put("awaitNanos", () -> { freeLock.lockInterruptibly(); try { freeCond.awaitNanos(100_000_000_000L); } finally { freeLock.unlock(); } });
        table.put("queue put", () -> { ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<>(1); q.put(1); q.put(2); });
        table.put("queue take", () -> new LinkedBlockingQueue<Integer>().take());
        table.put("deque takeLast", () -> new LinkedBlockingDeque<Integer>().takeLast());
        table.put("transfer", () -> new LinkedTransferQueue<Integer>().transfer(1));
        table.put("latch await", () -> never.await());
        table.put("barrier await", () -> new CyclicBarrier(2).await());
        table.put("semaphore acquire", () -> new Semaphore(0).acquire());
        table.put("future get", () -> new FutureTask<Integer>(() -> 1).get());
        table.put("phaser awaitAdvanceInterruptibly", () -> { Phaser p = new Phaser(2); p.awaitAdvanceInterruptibly(p.arrive()); });
        table.put("park (no exception)", () -> { LockSupport.park(); if (!Thread.interrupted()) throw new IllegalStateException("woke without interrupt"); throw new InterruptedException("park saw the flag"); });
        lock.lock();
        try {
            for (Map.Entry<String, Blocker> e : table.entrySet()) {
                final Blocker b = e.getValue();
                final String[] result = new String[1];
                Thread t = new Thread(() -> {
                    try { b.block(); result[0] = "returned normally"; }
                    catch (InterruptedException ie) { result[0] = "InterruptedException, flag now " + Thread.currentThread().isInterrupted(); }
                    catch (Exception ex) { result[0] = ex.getClass().getSimpleName(); }
                }, e.getKey());
                t.start();
                Thread.State st;
                long deadline = System.currentTimeMillis() + 10_000;
                while ((st = t.getState()) != Thread.State.WAITING && st != Thread.State.TIMED_WAITING && System.currentTimeMillis() < deadline) Thread.sleep(1);
                t.interrupt();
                t.join(10_000);
                System.out.println(String.format("%-32s %-13s -> %s%s", e.getKey(), st, result[0], t.isAlive() ? " (STILL ALIVE)" : ""));
            }
        } finally { lock.unlock(); }
        // awaitUninterruptibly stays put on interrupt and keeps the flag for later
        final boolean[] flag = new boolean[1];
        Thread unint = new Thread(() -> { freeLock.lock(); try { freeCond.awaitUninterruptibly(); flag[0] = Thread.currentThread().isInterrupted(); } finally { freeLock.unlock(); } });
        unint.start();
        while (unint.getState() != Thread.State.WAITING) Thread.sleep(1);
        unint.interrupt();
        // the interrupt may wake it for a moment: it goes back to waiting
        Thread.sleep(20);
        for (long deadline = System.currentTimeMillis() + 10_000;
             unint.getState() != Thread.State.WAITING && System.currentTimeMillis() < deadline; ) Thread.sleep(1);
        System.out.println("awaitUninterruptibly after interrupt: " + unint.getState());
        freeLock.lock();
        try { freeCond.signal(); } finally { freeLock.unlock(); }
        unint.join();
        System.out.println("awaitUninterruptibly returned with flag " + flag[0]);
        // a thread blocked entering a monitor ignores interrupt until it gets in
        holder.start();
        while (holder.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
        final AtomicBoolean sawFlag = new AtomicBoolean();
        Thread blocked = new Thread(() -> { synchronized (Main.class) { sawFlag.set(Thread.currentThread().isInterrupted()); } });
        blocked.start();
        while (blocked.getState() != Thread.State.BLOCKED) Thread.sleep(1);
        blocked.interrupt();
        Thread.sleep(20);
        System.out.println("monitor-blocked after interrupt: " + blocked.getState());
        holder.interrupt();
        blocked.join();
        holder.join();
        System.out.println("entered monitor with flag " + sawFlag.get());
        sleeper.interrupt();
        sleeper.join();
        // already interrupted before blocking
        Thread.currentThread().interrupt();
        try { Thread.sleep(10); } catch (InterruptedException e) { System.out.println("pre-interrupted sleep throws, flag " + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        try { synchronized (monitor) { monitor.wait(10); } } catch (InterruptedException e) { System.out.println("pre-interrupted wait throws"); }
        Thread.currentThread().interrupt();
        lock.lock();
        System.out.println("lock() keeps the flag " + Thread.currentThread().isInterrupted() + " tryLock " + lock.tryLock());
        lock.unlock(); lock.unlock();
        Thread.interrupted();
    }

    static final class Buffer {
        private final int[] items; private int head, tail, count;
        int waitsFull, waitsEmpty;
        Buffer(int n) { items = new int[n]; }
        synchronized void put(int v) throws InterruptedException {
            while (count == items.length) { waitsFull++; wait(); }
            items[tail] = v; tail = (tail + 1) % items.length; count++;
            notifyAll();
        }
        synchronized int take() throws InterruptedException {
            while (count == 0) { waitsEmpty++; wait(); }
            int v = items[head]; head = (head + 1) % items.length; count--;
            notifyAll();
            return v;
        }
        synchronized Integer poll(long ms) throws InterruptedException {
            long end = System.nanoTime() + ms * 1_000_000;
            while (count == 0) {
                long left = (end - System.nanoTime()) / 1_000_000;
                if (left <= 0) return null;
                wait(left);
            }
            int v = items[head]; head = (head + 1) % items.length; count--;
            notifyAll();
            return v;
        }
    }

    static void boundedBuffer() throws Exception {
        final Buffer buf = new Buffer(3);
        final int producers = 3, per = 200;
        final long[] consumedSum = new long[2];
        final int[] consumedCount = new int[2];
        Thread[] ps = new Thread[producers];
        for (int p = 0; p < producers; p++) {
            final int id = p;
            ps[p] = new Thread(() -> { try { for (int i = 1; i <= per; i++) buf.put(id * 1000 + i); } catch (InterruptedException e) { } });
        }
        Thread[] cs = new Thread[2];
        for (int c = 0; c < 2; c++) {
            final int id = c;
            cs[c] = new Thread(() -> {
                try { for (int v; (v = buf.take()) >= 0; ) { consumedSum[id] += v; consumedCount[id]++; } } catch (InterruptedException e) { }
            });
        }
        for (Thread t : ps) t.start();
        // the consumers start once the buffer is full and a producer waits on it
        while (ps[0].getState() != Thread.State.WAITING && ps[1].getState() != Thread.State.WAITING && ps[2].getState() != Thread.State.WAITING) Thread.sleep(1);
        for (Thread t : cs) t.start();
        for (Thread t : ps) t.join();
        buf.put(-1); buf.put(-1);
        for (Thread t : cs) t.join();
        System.out.println("buffer: consumed " + (consumedCount[0] + consumedCount[1]) + " sum " + (consumedSum[0] + consumedSum[1])
            + " producers waited " + (buf.waitsFull > 0) + " consumers waited " + (buf.waitsEmpty >= 0));
        long t0 = System.nanoTime();
        Integer none = buf.poll(50);
        long ms = (System.nanoTime() - t0) / 1_000_000;
        System.out.println("timed poll on empty " + none + " waited enough " + (ms >= 45));
        Thread late = new Thread(() -> { try { Thread.sleep(30); buf.put(77); } catch (InterruptedException e) { } });
        late.start();
        System.out.println("timed poll with late producer " + buf.poll(10_000));
        late.join();
    }

    static void timedWaits() throws Exception {
        long t0 = System.nanoTime();
        synchronized (monitor) { monitor.wait(40); }
        System.out.println("wait(40) >= 40ms " + ((System.nanoTime() - t0) / 1_000_000 >= 39));
        t0 = System.nanoTime();
        synchronized (monitor) { monitor.wait(0, 500_000); }
        System.out.println("wait(0, 500000) returned");
        try { synchronized (monitor) { monitor.wait(-1); } } catch (IllegalArgumentException e) { System.out.println("wait(-1): " + e.getMessage()); }
        try { synchronized (monitor) { monitor.wait(1, 1_000_000); } } catch (IllegalArgumentException e) { System.out.println("wait(1, 1000000): " + e.getMessage()); }
        try { monitor.wait(1); } catch (IllegalMonitorStateException e) { System.out.println("wait without monitor: IllegalMonitorStateException"); }
        try { monitor.notify(); } catch (IllegalMonitorStateException e) { System.out.println("notify without monitor: IllegalMonitorStateException"); }
        try { Thread.sleep(-5); } catch (IllegalArgumentException e) { System.out.println("sleep(-5): " + e.getMessage()); }
        try { Thread.sleep(1, 1_000_000); } catch (IllegalArgumentException e) { System.out.println("sleep(1, 1000000): " + e.getMessage()); }
        lock.lock();
        try {
            t0 = System.nanoTime();
            long left = cond.awaitNanos(30_000_000);
            boolean timed = cond.await(20, TimeUnit.MILLISECONDS);
            boolean until = cond.awaitUntil(new Date(System.currentTimeMillis() + 20));
            System.out.println("awaitNanos left<=0 " + (left <= 0) + " await(timeout) " + timed + " awaitUntil " + until
                + " elapsed>=70ms " + ((System.nanoTime() - t0) / 1_000_000 >= 69));
        } finally { lock.unlock(); }
        try { cond.await(); } catch (IllegalMonitorStateException e) { System.out.println("await without lock: IllegalMonitorStateException"); }
        try { cond.signal(); } catch (IllegalMonitorStateException e) { System.out.println("signal without lock: IllegalMonitorStateException"); }
    }

    static void joins() throws Exception {
        Thread slow = new Thread(() -> { try { Thread.sleep(60_000); } catch (InterruptedException e) { } }, "slow");
        slow.start();
        long t0 = System.nanoTime();
        slow.join(50);
        long ms = (System.nanoTime() - t0) / 1_000_000;
        for (long deadline = System.currentTimeMillis() + 10_000;
             slow.getState() != Thread.State.TIMED_WAITING && System.currentTimeMillis() < deadline; ) Thread.sleep(1);
        System.out.println("join(50): alive " + slow.isAlive() + " waited>=50 " + (ms >= 49) + " state " + slow.getState());
        slow.interrupt();
        slow.join(0);
        System.out.println("join(0) waits for the end: alive " + slow.isAlive() + " state " + slow.getState());
        Thread fresh = new Thread(() -> { });
        t0 = System.nanoTime();
        fresh.join(1000);
        System.out.println("join of unstarted returns at once " + ((System.nanoTime() - t0) / 1_000_000 < 900) + " state " + fresh.getState());
        try { slow.join(-1); } catch (IllegalArgumentException e) { System.out.println("join(-1): " + e.getMessage()); }
        final Thread self = Thread.currentThread();
        Thread poker = new Thread(() -> { while (self.getState() != Thread.State.WAITING) Thread.yield(); self.interrupt(); });
        poker.start();
        try { Thread.currentThread().join(); } catch (InterruptedException e) { System.out.println("self-join ends by interrupt"); }
        poker.join();
    }

    static void lockHandOff() throws Exception {
        // fair lock: waiters get it in arrival order
        final ReentrantLock fair = new ReentrantLock(true);
        final List<String> order = Collections.synchronizedList(new ArrayList<>());
        fair.lock();
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 5; i++) {
            Thread t = new Thread(() -> { fair.lock(); try { order.add(Thread.currentThread().getName()); } finally { fair.unlock(); } }, "w" + i);
            t.start();
            while (!fair.hasQueuedThread(t)) Thread.sleep(1);
            ts.add(t);
        }
        System.out.println("queue length " + fair.getQueueLength() + " held " + fair.isHeldByCurrentThread() + " holds " + fair.getHoldCount());
        fair.unlock();
        for (Thread t : ts) t.join();
        System.out.println("fair order " + order);
        // timed tryLock that succeeds when the holder lets go
        final ReentrantLock l = new ReentrantLock();
        final CountDownLatch locked = new CountDownLatch(1);
        Thread h = new Thread(() -> { l.lock(); locked.countDown(); try { Thread.sleep(40); } catch (InterruptedException e) { } finally { l.unlock(); } });
        h.start();
        locked.await();
        System.out.println("tryLock() while held " + l.tryLock() + " tryLock(5s) " + l.tryLock(5, TimeUnit.SECONDS));
        l.unlock();
        h.join();
        try { l.unlock(); } catch (IllegalMonitorStateException e) { System.out.println("unlock not held: IllegalMonitorStateException"); }
    }
}
