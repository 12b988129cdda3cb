import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A bounded buffer on a Lock with two Conditions, used by a message relay with many producers and
// consumers; then the timed forms of await as a relay uses them for idle timeouts, a price table
// read optimistically under a StampedLock while writers change it, and the texts and counters a
// monitoring page shows for the locks.
public class Main {
    static final class BoundedBuffer<T> {
        final Object[] items;
        int head, tail, count;
        final ReentrantLock lock;
        final Condition notFull, notEmpty;
        final boolean signalAll;
        long putWaits, takeWaits;

        BoundedBuffer(int capacity, boolean fair, boolean signalAll) {
            items = new Object[capacity];
            lock = new ReentrantLock(fair);
            notFull = lock.newCondition();
            notEmpty = lock.newCondition();
            this.signalAll = signalAll;
        }

        void put(T x) throws InterruptedException {
            lock.lock();
            try {
                while (count == items.length) {
                    putWaits++;
                    notFull.await();
                }
                items[tail] = x;
                tail = (tail + 1) % items.length;
                count++;
                if (signalAll) notEmpty.signalAll(); else notEmpty.signal();
            } finally {
                lock.unlock();
            }
        }

        @SuppressWarnings("unchecked")
        T take() throws InterruptedException {
            lock.lock();
            try {
                while (count == 0) {
                    takeWaits++;
                    notEmpty.await();
                }
                T x = (T) items[head];
                items[head] = null;
                head = (head + 1) % items.length;
                count--;
                if (signalAll) notFull.signalAll(); else notFull.signal();
                return x;
            } finally {
                lock.unlock();
            }
        }

        // Waits up to the given time for an item; null when none came.
        @SuppressWarnings("unchecked")
        T poll(long timeout, TimeUnit unit) throws InterruptedException {
            long nanos = unit.toNanos(timeout);
            lock.lock();
            try {
                while (count == 0) {
                    if (nanos <= 0) return null;
                    nanos = notEmpty.awaitNanos(nanos);
                }
                T x = (T) items[head];
                items[head] = null;
                head = (head + 1) % items.length;
                count--;
                notFull.signal();
                return x;
            } finally {
                lock.unlock();
            }
        }
    }

    static void relay(boolean fair, boolean signalAll) throws Exception {
        BoundedBuffer<Integer> buf = new BoundedBuffer<>(16, fair, signalAll);
        int producers = 4, consumers = 4, perProducer = 10000;
        AtomicLong sum = new AtomicLong();
        AtomicInteger received = new AtomicInteger();
        List<Thread> threads = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final int base = p * perProducer;
            threads.add(new Thread(() -> {
                try {
                    for (int i = 0; i < perProducer; i++) buf.put(base + i);
                } catch (InterruptedException e) {
                    throw new AssertionError(e);
                }
            }, "producer-" + p));
        }
        for (int c = 0; c < consumers; c++) {
            threads.add(new Thread(() -> {
                try {
                    while (true) {
                        int v = buf.take();
                        if (v < 0) return;
                        sum.addAndGet(v);
                        received.incrementAndGet();
                    }
                } catch (InterruptedException e) {
                    throw new AssertionError(e);
                }
            }, "consumer-" + c));
        }
        long t0 = System.nanoTime();
        for (Thread t : threads) t.start();
        for (int p = 0; p < producers; p++) threads.get(p).join();
        for (int c = 0; c < consumers; c++) buf.put(-1);
        for (Thread t : threads) t.join();
        long n = (long) producers * perProducer;
        System.out.println("relay fair=" + fair + " signalAll=" + signalAll + ": received " + received.get()
            + " sum ok " + (sum.get() == n * (n - 1) / 2) + " empty " + (buf.count == 0));
        if (System.getProperty("relay.timing") != null)
            System.out.println("  " + TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - t0) + " ms, put waits " + buf.putWaits + ", take waits " + buf.takeWaits);
    }

    static void timedWaits() throws Exception {
        BoundedBuffer<String> buf = new BoundedBuffer<>(2, false, false);
        long t0 = System.nanoTime();
        String none = buf.poll(80, TimeUnit.MILLISECONDS);
        long waited = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - t0);
        System.out.println("idle poll: " + none + ", waited at least 75 ms " + (waited >= 75));

        // awaitNanos returns the time left when signalled early, at most what was asked.
        ReentrantLock lock = buf.lock;
        Thread feeder = new Thread(() -> {
            try {
                Thread.sleep(30);
                buf.put("hello");
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "feeder");
        feeder.start();
        lock.lock();
        long left;
        try {
            long asked = TimeUnit.SECONDS.toNanos(10);
            left = buf.notEmpty.awaitNanos(asked);
            while (buf.count == 0 && left > 0) left = buf.notEmpty.awaitNanos(left);
            System.out.println("awaitNanos left some time " + (left > 0 && left < asked) + ", item there " + (buf.count == 1));
        } finally {
            lock.unlock();
        }
        feeder.join();
        System.out.println("polled " + buf.poll(0, TimeUnit.SECONDS));

        // awaitNanos that runs out returns zero or less; await(time) returns false; awaitUntil a past date false.
        lock.lock();
        try {
            long r = buf.notEmpty.awaitNanos(TimeUnit.MILLISECONDS.toNanos(20));
            System.out.println("awaitNanos timed out: " + (r <= 0));
            System.out.println("await(20 ms): " + buf.notEmpty.await(20, TimeUnit.MILLISECONDS));
            System.out.println("awaitUntil(past): " + buf.notEmpty.awaitUntil(new Date(System.currentTimeMillis() - 1000)));
            long u0 = System.currentTimeMillis();
            boolean u = buf.notEmpty.awaitUntil(new Date(u0 + 60));
            System.out.println("awaitUntil(+60 ms): " + u + ", waited till then " + (System.currentTimeMillis() >= u0 + 55));
            System.out.println("awaitNanos(0) <= 0: " + (buf.notEmpty.awaitNanos(0) <= 0) + ", awaitNanos(-5) <= 0: " + (buf.notEmpty.awaitNanos(-5) <= 0));
        } finally {
            lock.unlock();
        }

        // A waiter interrupted in await leaves with InterruptedException and holds the lock again.
        AtomicReference<String> seen = new AtomicReference<>();
        Thread waiter = new Thread(() -> {
            lock.lock();
            try {
                buf.notEmpty.await();
                seen.set("woke");
            } catch (InterruptedException e) {
                seen.set("interrupted, holds lock " + lock.isHeldByCurrentThread() + ", flag " + Thread.currentThread().isInterrupted());
            } finally {
                lock.unlock();
            }
        }, "idle-consumer");
        waiter.start();
        while (true) {
            lock.lock();
            try {
                if (lock.hasWaiters(buf.notEmpty)) {
                    System.out.println("waiters " + lock.getWaitQueueLength(buf.notEmpty));
                    break;
                }
            } finally {
                lock.unlock();
            }
            Thread.sleep(1);
        }
        waiter.interrupt();
        waiter.join();
        System.out.println(seen.get());

        // signal wakes one waiter, signalAll the rest.
        AtomicInteger woke = new AtomicInteger();
        List<Thread> sleepers = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(() -> {
                lock.lock();
                try {
                    buf.notFull.await();
                    woke.incrementAndGet();
                } catch (InterruptedException e) {
                    throw new AssertionError(e);
                } finally {
                    lock.unlock();
                }
            }, "sleeper-" + i);
            sleepers.add(t);
            t.start();
        }
        waitForWaiters(lock, buf.notFull, 3);
        lock.lock();
        try {
            buf.notFull.signal();
        } finally {
            lock.unlock();
        }
        waitForWaiters(lock, buf.notFull, 2);
        while (woke.get() < 1) Thread.sleep(1);
        System.out.println("after signal woke " + woke.get());
        lock.lock();
        try {
            buf.notFull.signalAll();
            System.out.println("waiters after signalAll " + lock.getWaitQueueLength(buf.notFull));
        } finally {
            lock.unlock();
        }
        for (Thread t : sleepers) t.join();
        System.out.println("after signalAll woke " + woke.get());

        // Condition methods without the lock.
        String[] names = {"await", "signal", "signalAll", "awaitNanos", "hasWaiters"};
        for (String name : names) {
            try {
                switch (name) {
                    case "await": buf.notFull.await(); break;
                    case "signal": buf.notFull.signal(); break;
                    case "signalAll": buf.notFull.signalAll(); break;
                    case "awaitNanos": buf.notFull.awaitNanos(10); break;
                    default: lock.hasWaiters(buf.notFull);
                }
                System.out.println(name + " without the lock: no exception");
            } catch (IllegalMonitorStateException e) {
                System.out.println(name + " without the lock: " + e.getClass().getName() + " " + e.getMessage());
            }
        }
        try {
            lock.hasWaiters(new ReentrantLock().newCondition());
        } catch (IllegalArgumentException e) {
            System.out.println("hasWaiters(foreign condition): " + e);
        }
        try {
            lock.hasWaiters(null);
        } catch (NullPointerException e) {
            System.out.println("hasWaiters(null): NullPointerException");
        }
    }

    static void waitForWaiters(ReentrantLock lock, Condition c, int n) throws InterruptedException {
        while (true) {
            lock.lock();
            try {
                if (lock.getWaitQueueLength(c) == n) return;
            } finally {
                lock.unlock();
            }
            Thread.sleep(1);
        }
    }

    // A price table: readers read optimistically and fall back to a read lock; writers keep
    // bid <= ask and the mid always equals (bid + ask) / 2.
    static void prices() throws Exception {
        final StampedLock sl = new StampedLock();
        final long[] bid = {100}, ask = {102}, mid = {101};
        AtomicLong optimisticOk = new AtomicLong(), fallbacks = new AtomicLong(), inconsistent = new AtomicLong();
        Thread[] writers = new Thread[2];
        for (int w = 0; w < writers.length; w++) {
            final int seed = w;
            writers[w] = new Thread(() -> {
                Random r = new Random(seed);
                for (int i = 0; i < 20000; i++) {
                    long stamp = sl.writeLock();
                    try {
                        long b = 50 + r.nextInt(100);
                        bid[0] = b;
                        if (i % 100 == 0) Thread.yield();
                        ask[0] = b + 2 * (1 + r.nextInt(5));
                        mid[0] = (bid[0] + ask[0]) / 2;
                    } finally {
                        sl.unlockWrite(stamp);
                    }
                    if (i % 50 == 0) Thread.yield();
                }
            }, "writer-" + w);
        }
        Thread[] readers = new Thread[3];
        for (int k = 0; k < readers.length; k++) {
            readers[k] = new Thread(() -> {
                for (int i = 0; i < 20000; i++) {
                    long stamp = sl.tryOptimisticRead();
                    long b = bid[0], a = ask[0], m = mid[0];
                    if (!sl.validate(stamp)) {
                        fallbacks.incrementAndGet();
                        stamp = sl.readLock();
                        try {
                            b = bid[0];
                            a = ask[0];
                            m = mid[0];
                        } finally {
                            sl.unlockRead(stamp);
                        }
                    } else {
                        optimisticOk.incrementAndGet();
                    }
                    if (b > a || m != (b + a) / 2) inconsistent.incrementAndGet();
                    if (i % 64 == 0) Thread.yield();
                }
            }, "reader-" + k);
        }
        for (Thread t : writers) t.start();
        for (Thread t : readers) t.start();
        for (Thread t : writers) t.join();
        for (Thread t : readers) t.join();
        System.out.println("prices: reads " + (optimisticOk.get() + fallbacks.get()) + ", inconsistent " + inconsistent.get());

        // Upgrade a read stamp to a write stamp when no one else reads; conversions that fail give 0.
        long r = sl.readLock();
        long w = sl.tryConvertToWriteLock(r);
        System.out.println("read->write converted " + (w != 0) + ", write locked " + sl.isWriteLocked());
        long back = sl.tryConvertToReadLock(w);
        System.out.println("write->read " + (back != 0) + ", read locks " + sl.getReadLockCount() + ", write locked " + sl.isWriteLocked());
        long r2 = sl.readLock();
        System.out.println("read->write with two readers " + sl.tryConvertToWriteLock(r2));
        sl.unlockRead(r2);
        long opt = sl.tryConvertToOptimisticRead(back);
        System.out.println("to optimistic valid " + sl.validate(opt) + ", read locks " + sl.getReadLockCount());
        System.out.println("validate(0) " + sl.validate(0));
        try {
            sl.unlockRead(back);
            System.out.println("stale unlockRead: no exception");
        } catch (IllegalMonitorStateException e) {
            System.out.println("stale unlockRead: " + e.getClass().getName());
        }
        try {
            sl.unlockWrite(12345);
        } catch (IllegalMonitorStateException e) {
            System.out.println("bad unlockWrite: " + e.getClass().getName());
        }
        System.out.println("tryUnlockRead " + sl.tryUnlockRead() + ", tryUnlockWrite " + sl.tryUnlockWrite());
        long ws = sl.writeLock();
        System.out.println("optimistic under writer " + sl.tryOptimisticRead() + ", tryReadLock " + sl.tryReadLock()
            + ", tryReadLock(10 ms) " + sl.tryReadLock(10, TimeUnit.MILLISECONDS));
        sl.unlock(ws);
        System.out.println("after unlock(stamp): write locked " + sl.isWriteLocked() + ", read locked " + sl.isReadLocked());
        Lock view = sl.asReadLock();
        view.lock();
        System.out.println("read view: read locks " + sl.getReadLockCount());
        view.unlock();
        try {
            sl.asWriteLock().newCondition();
        } catch (UnsupportedOperationException e) {
            System.out.println("asWriteLock().newCondition(): UnsupportedOperationException");
        }
    }

    // The read-write lock of a configuration store: a writer downgrades to publish, wrong unlocks,
    // and the texts and counters a monitoring page shows.
    static void configStore() throws Exception {
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        System.out.println("fair " + rw.isFair() + ", unfair " + new ReentrantReadWriteLock().isFair());
        System.out.println(strip(rw.toString()));
        rw.writeLock().lock();
        rw.writeLock().lock();
        System.out.println("write holds " + rw.getWriteHoldCount() + ", held by me " + rw.isWriteLockedByCurrentThread());
        System.out.println(strip(rw.toString()));
        System.out.println(strip(rw.writeLock().toString()));
        rw.readLock().lock();
        rw.writeLock().unlock();
        rw.writeLock().unlock();
        System.out.println("downgraded: read holds " + rw.getReadHoldCount() + ", read locks " + rw.getReadLockCount() + ", write locked " + rw.isWriteLocked());
        System.out.println(strip(rw.toString()));
        System.out.println(strip(rw.readLock().toString()));
        // An upgrade does not work: tryLock of the write lock fails while this thread reads.
        System.out.println("upgrade tryLock " + rw.writeLock().tryLock());
        // A writer waits behind the reader; the queue shows it.
        Thread writer = new Thread(() -> {
            rw.writeLock().lock();
            rw.writeLock().unlock();
        }, "config-writer");
        writer.start();
        while (!rw.hasQueuedThread(writer)) Thread.yield();
        System.out.println("queued " + rw.hasQueuedThreads() + ", length " + rw.getQueueLength());
        // Under the fair lock a new reader now waits behind the writer.
        System.out.println("fair tryLock(0) of another read lock: " + tryReadElsewhere(rw));
        rw.readLock().unlock();
        writer.join();
        System.out.println("queue after " + rw.getQueueLength());

        String[] wrong = {"readLock().unlock()", "writeLock().unlock()", "ReentrantLock.unlock()"};
        for (String w : wrong) {
            try {
                if (w.startsWith("read")) rw.readLock().unlock();
                else if (w.startsWith("write")) rw.writeLock().unlock();
                else new ReentrantLock().unlock();
                System.out.println(w + " not held: no exception");
            } catch (IllegalMonitorStateException e) {
                System.out.println(w + " not held: " + e);
            }
        }
        try {
            rw.writeLock().newCondition().await();
        } catch (IllegalMonitorStateException e) {
            System.out.println("write condition await without lock: " + e.getClass().getName());
        }
        try {
            rw.readLock().newCondition();
        } catch (UnsupportedOperationException e) {
            System.out.println("read lock newCondition: " + e.getClass().getName());
        }
        ReentrantLock plain = new ReentrantLock();
        System.out.println(strip(plain.toString()) + " holds " + plain.getHoldCount());
        plain.lock();
        plain.lock();
        System.out.println(strip(plain.toString()) + " holds " + plain.getHoldCount() + " fair " + plain.isFair());
        plain.unlock();
        plain.unlock();
        Semaphore s = new Semaphore(3, true);
        s.acquire(2);
        System.out.println(strip(s.toString()) + " fair " + s.isFair() + " drained " + s.drainPermits() + " now " + s.availablePermits());
        CountDownLatch latch = new CountDownLatch(2);
        latch.countDown();
        System.out.println(strip(latch.toString()));
    }

    static String tryReadElsewhere(ReentrantReadWriteLock rw) throws InterruptedException {
        AtomicReference<String> r = new AtomicReference<>();
        Thread t = new Thread(() -> {
            // The timed form keeps the order; the untimed one takes a free lock at once.
            boolean timed = false;
            try {
                timed = rw.readLock().tryLock(0, TimeUnit.SECONDS);
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
            boolean got = rw.readLock().tryLock();
            r.set("tryLock(0) " + timed + ", tryLock() " + got);
            if (got) rw.readLock().unlock();
            if (timed) rw.readLock().unlock();
        }, "late-reader");
        t.start();
        t.join();
        return r.get();
    }

    // Lock texts start with the class name and the identity hash: keep what follows the hash.
    static String strip(String s) {
        return s.replaceFirst("@[0-9a-f]+", "@#");
    }

    public static void main(String[] args) throws Exception {
        relay(false, false);
        relay(false, true);
        relay(true, false);
        timedWaits();
        prices();
        configStore();
    }
}
