import java.util.ArrayList;
import java.util.Collection;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.Lock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

/**
 * A configuration cache guarded by a read-write lock, as a service keeps one: readers look values
 * up, a refresher writes and steps down to a reader to publish, and a reader that tries to become
 * a writer must fail. Run with a fair and a non-fair lock; the lock's counts, queue and texts are
 * printed at each step (identity hashes masked).
 */
public class Main {
    /** Exposes the protected views of the lock's queue. */
    static final class InspectableLock extends ReentrantReadWriteLock {
        InspectableLock(boolean fair) {
            super(fair);
        }

        Thread owner() {
            return getOwner();
        }

        List<String> queuedWriters() {
            return names(getQueuedWriterThreads());
        }

        List<String> queuedReaders() {
            return names(getQueuedReaderThreads());
        }

        List<String> waitingOn(Condition c) {
            return names(getWaitingThreads(c));
        }
    }

    static List<String> names(Collection<Thread> threads) {
        List<String> out = new ArrayList<>();
        for (Thread t : threads) {
            out.add(t.getName());
        }
        out.sort(null);
        return out;
    }

    static String masked(Object o) {
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@HASH");
    }

    static void show(String step, InspectableLock l) {
        System.out.println(step + ": " + masked(l) + " writeLocked=" + l.isWriteLocked() + " byMe="
            + l.isWriteLockedByCurrentThread() + " writeHolds=" + l.getWriteHoldCount() + " readCount="
            + l.getReadLockCount() + " readHolds=" + l.getReadHoldCount() + " owner="
            + (l.owner() == null ? "none" : l.owner().getName()));
        System.out.println("    " + masked(l.readLock()) + " | " + masked(l.writeLock()));
    }

    /** Waits (bounded) until t queues on l; false if it never does. */
    static boolean awaitQueued(InspectableLock l, Thread t) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (!l.hasQueuedThread(t)) {
            if (System.nanoTime() > deadline) {
                return false;
            }
            Thread.sleep(1);
        }
        return true;
    }

    static String attempt(String what, Lock lock) {
        try {
            boolean got = lock.tryLock(0, TimeUnit.SECONDS);
            if (got) {
                lock.unlock();
            }
            return what + "=" + got;
        } catch (InterruptedException e) {
            return what + "=interrupted";
        }
    }

    static void run(boolean fair) throws Exception {
        System.out.println("== " + (fair ? "fair" : "non-fair") + " lock, isFair=" + new InspectableLock(fair).isFair());
        InspectableLock l = new InspectableLock(fair);
        show("fresh", l);

        // reentrant reads, then a reader that wants to write
        l.readLock().lock();
        l.readLock().lock();
        show("two reads", l);
        System.out.println("upgrade tryLock=" + l.writeLock().tryLock() + " timed="
            + l.writeLock().tryLock(20, TimeUnit.MILLISECONDS));
        l.readLock().unlock();
        l.readLock().unlock();

        // the refresher writes reentrantly and steps down to a reader
        l.writeLock().lock();
        l.writeLock().lock();
        show("two writes", l);
        l.readLock().lock();
        l.writeLock().unlock();
        l.writeLock().unlock();
        show("downgraded", l);
        final boolean[] otherGot = new boolean[2];
        Thread other = new Thread(() -> {
            otherGot[0] = l.readLock().tryLock();
            if (otherGot[0]) {
                l.readLock().unlock();
            }
            otherGot[1] = l.writeLock().tryLock();
        }, "other");
        other.start();
        other.join();
        System.out.println("other reader while downgraded=" + otherGot[0] + ", other writer=" + otherGot[1]);
        l.readLock().unlock();
        show("released", l);

        // misuse
        for (Runnable r : new Runnable[] {() -> l.readLock().unlock(), () -> l.writeLock().unlock(),
                                          () -> l.readLock().newCondition()}) {
            try {
                r.run();
                System.out.println("no exception");
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName() + ": " + e.getMessage());
            }
        }

        // a queued writer keeps new readers out (fair: anyone queued; non-fair: a writer at the
        // head), but neither a reader that already reads nor tryLock(), which barges
        CountDownLatch holding = new CountDownLatch(1);
        CountDownLatch finish = new CountDownLatch(1);
        Thread reader = new Thread(() -> {
            l.readLock().lock();
            try {
                holding.countDown();
                finish.await();
                System.out.println("reader again while writer queued: " + attempt("timed", l.readLock()));
            } catch (InterruptedException e) {
                System.out.println("reader interrupted");
            } finally {
                l.readLock().unlock();
            }
        }, "reader");
        reader.start();
        holding.await();
        Thread writer = new Thread(() -> {
            l.writeLock().lock();
            try {
                System.out.println("writer got the lock, holds=" + l.getWriteHoldCount());
            } finally {
                l.writeLock().unlock();
            }
        }, "writer");
        writer.start();
        System.out.println("writer queued=" + awaitQueued(l, writer) + " length=" + l.getQueueLength() + " writers="
            + l.queuedWriters() + " readers=" + l.queuedReaders() + " hasQueued=" + l.hasQueuedThreads());
        final String[] newcomer = new String[1];
        Thread late = new Thread(() -> {
            newcomer[0] = attempt("timed", l.readLock());
            boolean barged = l.readLock().tryLock();
            newcomer[0] += " barging=" + barged + " readCount=" + l.getReadLockCount();
            if (barged) {
                l.readLock().unlock();
            }
        }, "late");
        late.start();
        late.join();
        System.out.println("new reader: " + newcomer[0]);
        show("writer waiting", l);
        finish.countDown();
        reader.join();
        writer.join();
        show("after writer", l);
    }

    /** A condition of the write lock, as a cache's refill signal; readers cannot wait on one. */
    static void conditions() throws Exception {
        InspectableLock l = new InspectableLock(false);
        Condition refilled = l.writeLock().newCondition();
        final List<String> seen = new ArrayList<>();
        Thread waiter = new Thread(() -> {
            l.writeLock().lock();
            l.writeLock().lock();
            try {
                refilled.await();
                seen.add("woke holds=" + l.getWriteHoldCount());
            } catch (InterruptedException e) {
                seen.add("interrupted");
            } finally {
                l.writeLock().unlock();
                l.writeLock().unlock();
            }
        }, "waiter");
        waiter.start();
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (true) {
            l.writeLock().lock();
            try {
                if (l.hasWaiters(refilled) || System.nanoTime() > deadline) {
                    System.out.println("waiters=" + l.getWaitQueueLength(refilled) + " " + l.waitingOn(refilled)
                        + " lock while waiting: " + masked(l));
                    refilled.signal();
                    break;
                }
            } finally {
                l.writeLock().unlock();
            }
            Thread.sleep(1);
        }
        waiter.join();
        System.out.println(seen);
        try {
            refilled.signal();
        } catch (IllegalMonitorStateException e) {
            System.out.println("signal without the lock: " + e.getClass().getName());
        }
        try {
            new ReentrantReadWriteLock().hasWaiters(refilled);
        } catch (IllegalArgumentException e) {
            System.out.println("condition of another lock: " + e.getMessage());
        }
    }

    /** The read side counts at most 65535 holds. */
    static void limits() {
        ReentrantReadWriteLock l = new ReentrantReadWriteLock();
        int n = 0;
        try {
            while (true) {
                l.readLock().lock();
                n++;
            }
        } catch (Error e) {
            System.out.println("read holds=" + n + " then " + e.getClass().getName() + ": " + e.getMessage());
        }
        System.out.println("tryLock at the limit: ");
        try {
            System.out.println(l.readLock().tryLock());
        } catch (Error e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }
        for (int i = 0; i < n; i++) {
            l.readLock().unlock();
        }
        System.out.println("after unlocking: " + l.getReadLockCount() + " " + l.getReadHoldCount());
    }

    public static void main(String[] args) throws Exception {
        run(false);
        run(true);
        conditions();
        limits();
    }
}
