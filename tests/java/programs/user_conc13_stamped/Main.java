import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.Lock;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReadWriteLock;
import java.util.concurrent.locks.StampedLock;

/**
 * A StampedLock as a cache of coordinates uses it: optimistic reads validated after the fact,
 * conversions between the modes, its texts, the misuse that must fail, and what a thread waiting
 * for it shows through LockSupport.getBlocker.
 */
public class Main {
    /** The lock's text without the identity hash. */
    static String state(StampedLock lock) {
        String s = lock.toString();
        return s.substring(s.indexOf('['));
    }

    static void waitForState(Thread t, Thread.State state) throws InterruptedException {
        while (t.getState() != state) {
            Thread.sleep(1);
        }
    }

    static double x, y;

    static double distance(StampedLock lock) {
        long stamp = lock.tryOptimisticRead();
        double cx = x, cy = y;
        if (!lock.validate(stamp)) {
            stamp = lock.readLock();
            try {
                cx = x;
                cy = y;
            } finally {
                lock.unlockRead(stamp);
            }
        }
        return Math.sqrt(cx * cx + cy * cy);
    }

    public static void main(String[] args) throws Exception {
        StampedLock lock = new StampedLock();
        System.out.println("new: " + state(lock));

        // an optimistic read stays valid until a writer takes the lock
        long optimistic = lock.tryOptimisticRead();
        System.out.println("optimistic stamp valid: " + (optimistic != 0) + " " + lock.validate(optimistic));
        long write = lock.writeLock();
        System.out.println("write-locked: " + state(lock) + " write " + lock.isWriteLocked() + " read "
            + lock.isReadLocked() + " readers " + lock.getReadLockCount());
        System.out.println("optimistic stamp after write: " + lock.validate(optimistic)
            + ", new optimistic read while written: " + lock.tryOptimisticRead());
        System.out.println("tryReadLock/tryWriteLock while written: " + lock.tryReadLock() + " " + lock.tryWriteLock());
        Attempt.attempt("timed tryReadLock while written", () -> lock.tryReadLock(10, TimeUnit.MILLISECONDS));
        x = 3;
        y = 4;
        lock.unlockWrite(write);
        System.out.println("after write: " + state(lock) + " old optimistic " + lock.validate(optimistic)
            + " distance " + distance(lock));

        // conversions: write -> read -> write -> optimistic, optimistic -> read
        write = lock.writeLock();
        long read = lock.tryConvertToReadLock(write);
        System.out.println("write to read: " + (read != 0) + " " + state(lock));
        write = lock.tryConvertToWriteLock(read);
        System.out.println("sole read to write: " + (write != 0) + " " + state(lock));
        long opt = lock.tryConvertToOptimisticRead(write);
        System.out.println("write to optimistic: " + (opt != 0) + " " + state(lock) + " valid " + lock.validate(opt));
        long fromOpt = lock.tryConvertToReadLock(opt);
        System.out.println("optimistic to read: " + (fromOpt != 0) + " " + state(lock));
        long second = lock.readLock();
        System.out.println("two readers: " + state(lock) + " count " + lock.getReadLockCount());
        System.out.println("read to write with another reader: " + lock.tryConvertToWriteLock(second));
        System.out.println("read to read: " + (lock.tryConvertToReadLock(second) == second) + " " + state(lock));
        long staleOpt = lock.tryOptimisticRead();
        lock.unlockRead(second);
        lock.unlockRead(fromOpt);
        long w2 = lock.writeLock();
        lock.unlockWrite(w2);
        System.out.println("conversions of a stamp a writer invalidated: " + lock.tryConvertToReadLock(staleOpt) + " "
            + lock.tryConvertToWriteLock(staleOpt) + " " + lock.tryConvertToOptimisticRead(staleOpt) + " " + state(lock));
        Attempt.attempt("conversions of stamp 0", () -> lock.tryConvertToWriteLock(0L) + " " + lock.tryConvertToReadLock(0L) + " "
            + lock.tryConvertToOptimisticRead(0L) + " valid " + lock.validate(0L));

        // misuse
        long r1 = lock.readLock();
        Attempt.attempt("unlockWrite with a read stamp", () -> { lock.unlockWrite(r1); return "ok"; });
        Attempt.attempt("unlock(0)", () -> { lock.unlock(0L); return "ok"; });
        Attempt.attempt("unlockRead(0)", () -> { lock.unlockRead(0L); return "ok"; });
        Attempt.attempt("tryUnlockWrite while read", () -> lock.tryUnlockWrite());
        lock.unlock(r1);
        Attempt.attempt("unlockRead once too often", () -> { lock.unlockRead(r1); return "ok"; });
        Attempt.attempt("tryUnlockRead when unlocked", () -> lock.tryUnlockRead());
        long w3 = lock.writeLock();
        Attempt.attempt("tryUnlockWrite", () -> lock.tryUnlockWrite() + " " + state(lock));
        Attempt.attempt("unlockWrite of a released stamp", () -> { lock.unlockWrite(w3); return "ok"; });

        // many readers (more than a small reader count holds)
        long[] stamps = new long[300];
        for (int i = 0; i < stamps.length; i++) {
            stamps[i] = lock.readLock();
        }
        System.out.println("300 readers: " + state(lock) + " " + lock.getReadLockCount() + " tryWriteLock " + lock.tryWriteLock());
        for (int i = 0; i < 150; i++) {
            lock.unlockRead(stamps[i]);
        }
        for (int i = 150; i < stamps.length; i++) {
            lock.tryUnlockRead();
        }
        System.out.println("all released: " + state(lock) + " " + lock.getReadLockCount());

        // the Lock views
        Lock readView = lock.asReadLock();
        Lock writeView = lock.asWriteLock();
        ReadWriteLock both = lock.asReadWriteLock();
        Attempt.attempt("asReadLock().newCondition()", () -> readView.newCondition());
        Attempt.attempt("asWriteLock().newCondition()", () -> writeView.newCondition());
        readView.lock();
        readView.lock();
        System.out.println("read view twice: " + state(lock));
        readView.unlock();
        readView.unlock();
        Attempt.attempt("read view unlock too often", () -> { readView.unlock(); return "ok"; });
        Attempt.attempt("write view unlock unheld", () -> { writeView.unlock(); return "ok"; });
        writeView.lock();
        System.out.println("write view: " + state(lock) + " read tryLock " + both.readLock().tryLock());
        writeView.unlock();
        System.out.println("write view timed: " + both.writeLock().tryLock(1, TimeUnit.SECONDS) + " " + state(lock));
        both.writeLock().unlock();

        // interrupts: the interruptible forms throw and clear the status
        Thread.currentThread().interrupt();
        Attempt.attempt("readLockInterruptibly when interrupted", () -> lock.readLockInterruptibly());
        System.out.println("still interrupted: " + Thread.interrupted());
        Thread.currentThread().interrupt();
        Attempt.attempt("writeLockInterruptibly when interrupted", () -> lock.writeLockInterruptibly());
        System.out.println("still interrupted: " + Thread.interrupted());
        Thread.currentThread().interrupt();
        Attempt.attempt("timed tryWriteLock when interrupted", () -> lock.tryWriteLock(1, TimeUnit.SECONDS));
        System.out.println("still interrupted: " + Thread.interrupted() + " " + state(lock));

        // a writer waiting for the readers: its blocker is the lock itself
        long held = lock.readLock();
        CountDownLatch started = new CountDownLatch(1);
        Thread writer = new Thread(() -> {
            started.countDown();
            long s = lock.writeLock();
            x = 6;
            y = 8;
            lock.unlockWrite(s);
        }, "writer");
        writer.start();
        started.await();
        waitForState(writer, Thread.State.WAITING);
        System.out.println("waiting writer's blocker is the lock: " + (LockSupport.getBlocker(writer) == lock));
        lock.unlockRead(held);
        writer.join();
        System.out.println("writer done: " + state(lock) + " distance " + distance(lock));

        // an interruptible reader waiting for a writer gives up; a plain one keeps waiting
        long w4 = lock.writeLock();
        Thread reader = new Thread(() -> {
            try {
                lock.readLockInterruptibly();
                System.out.println("reader got the lock");
            } catch (InterruptedException e) {
                System.out.println("interruptible reader: interrupted, status " + Thread.currentThread().isInterrupted());
            }
        });
        reader.start();
        waitForState(reader, Thread.State.WAITING);
        System.out.println("waiting reader's blocker is the lock: " + (LockSupport.getBlocker(reader) == lock));
        reader.interrupt();
        reader.join();
        Thread plain = new Thread(() -> {
            long s = lock.readLock();
            System.out.println("plain reader: got the lock, status " + Thread.currentThread().isInterrupted());
            lock.unlockRead(s);
        });
        plain.start();
        waitForState(plain, Thread.State.WAITING);
        plain.interrupt();
        plain.join(100);
        System.out.println("plain reader still waits after an interrupt: " + plain.isAlive());
        lock.unlockWrite(w4);
        plain.join();
        Thread timed = new Thread(() -> {
            try {
                System.out.println("timed writer: " + lock.tryWriteLock(1, TimeUnit.HOURS) + " nonzero");
            } catch (InterruptedException e) {
                System.out.println("timed writer interrupted");
            }
        });
        long r5 = lock.readLock();
        timed.start();
        waitForState(timed, Thread.State.TIMED_WAITING);
        System.out.println("timed writer's blocker is the lock: " + (LockSupport.getBlocker(timed) == lock));
        timed.interrupt();
        timed.join();
        lock.unlockRead(r5);
        System.out.println("end: " + state(lock) + " blocker of a finished thread " + LockSupport.getBlocker(timed));
    }
}
