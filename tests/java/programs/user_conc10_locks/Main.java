import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A price cache guarded three ways: a StampedLock read optimistically and converted between modes,
// a ReentrantReadWriteLock downgraded from write to read (and its fair queue), conditions waited on
// with deadlines, and threads parked with a blocker object that a watchdog can see.
public class Main {
    static void waitState(Thread t, Thread.State s) throws InterruptedException {
        while (t.getState() != s) Thread.sleep(2);
    }

    static void stamped() throws Exception {
        StampedLock sl = new StampedLock();
        long opt = sl.tryOptimisticRead();
        System.out.println("optimistic nonzero=" + (opt != 0) + " valid=" + sl.validate(opt));
        long w = sl.writeLock();
        System.out.println("while written: valid=" + sl.validate(opt) + " optimistic=" + sl.tryOptimisticRead()
                + " isWriteLocked=" + sl.isWriteLocked() + " tryReadLock=" + sl.tryReadLock());
        sl.unlockWrite(w);
        System.out.println("after write valid=" + sl.validate(opt) + " new valid=" + sl.validate(sl.tryOptimisticRead()));

        long r = sl.readLock();
        long r2 = sl.readLock();
        System.out.println("readers=" + sl.getReadLockCount() + " convert shared read to write=" + sl.tryConvertToWriteLock(r));
        sl.unlockRead(r2);
        long cw = sl.tryConvertToWriteLock(r);
        System.out.println("sole reader converts=" + (cw != 0) + " writeLocked=" + sl.isWriteLocked() + " readers=" + sl.getReadLockCount());
        long cr = sl.tryConvertToReadLock(cw);
        System.out.println("write->read=" + (cr != 0) + " readLocked=" + sl.isReadLocked() + " writeLocked=" + sl.isWriteLocked());
        long co = sl.tryConvertToOptimisticRead(cr);
        System.out.println("read->optimistic valid=" + sl.validate(co) + " readLocked=" + sl.isReadLocked());
        long back = sl.tryConvertToWriteLock(co);
        System.out.println("optimistic->write=" + (back != 0) + " writeLocked=" + sl.isWriteLocked());
        sl.unlock(back);
        System.out.println("unlock(stamp) free: r=" + sl.isReadLocked() + " w=" + sl.isWriteLocked());
        try { sl.unlockWrite(back); } catch (IllegalMonitorStateException e) { System.out.println("stale unlockWrite IMSE"); }
        try { sl.unlockRead(12345L); } catch (IllegalMonitorStateException e) { System.out.println("bogus unlockRead IMSE"); }
        System.out.println("tryUnlockWrite free=" + sl.tryUnlockWrite() + " tryUnlockRead free=" + sl.tryUnlockRead());
        long stale = sl.tryOptimisticRead();
        sl.asWriteLock().lock();
        System.out.println("view write lock held=" + sl.isWriteLocked() + " stale converts=" + sl.tryConvertToReadLock(stale));
        sl.asWriteLock().unlock();
        Lock rv = sl.asReadLock();
        rv.lock(); rv.lock();
        System.out.println("view read count=" + sl.getReadLockCount());
        rv.unlock(); rv.unlock();
        try { rv.newCondition(); } catch (UnsupportedOperationException e) { System.out.println("view newCondition UOE"); }
        ReadWriteLock rwv = sl.asReadWriteLock();
        rwv.writeLock().lock();
        System.out.println("rw view write=" + sl.isWriteLocked() + " tryWriteLock(timeout)=" + sl.tryWriteLock(10, TimeUnit.MILLISECONDS));
        rwv.writeLock().unlock();

        // Readers with optimistic reads against a writer moving a point along x = y.
        final long[] xy = new long[2];
        AtomicInteger retries = new AtomicInteger();
        AtomicBoolean bad = new AtomicBoolean();
        Thread writer = new Thread(() -> {
            for (int i = 1; i <= 2000; i++) { long s = sl.writeLock(); xy[0] = i; xy[1] = i; sl.unlockWrite(s); }
        });
        List<Thread> readers = new ArrayList<>();
        for (int k = 0; k < 3; k++) {
            readers.add(new Thread(() -> {
                for (int i = 0; i < 2000; i++) {
                    long s = sl.tryOptimisticRead();
                    long x = xy[0], y = xy[1];
                    if (!sl.validate(s)) {
                        retries.incrementAndGet();
                        s = sl.readLock();
                        try { x = xy[0]; y = xy[1]; } finally { sl.unlockRead(s); }
                    }
                    if (x != y) bad.set(true);
                }
            }));
        }
        writer.start(); for (Thread t : readers) t.start();
        writer.join(); for (Thread t : readers) t.join();
        System.out.println("optimistic readers consistent=" + !bad.get() + " final=" + xy[0]);

        Thread blocked = new Thread(() -> { try { sl.readLockInterruptibly(); } catch (InterruptedException e) { System.out.println("  readLockInterruptibly interrupted"); } });
        long held = sl.writeLock();
        blocked.start();
        waitState(blocked, Thread.State.WAITING);
        blocked.interrupt();
        blocked.join();
        sl.unlockWrite(held);
        System.out.println("state after=" + sl.toString().substring(sl.toString().indexOf('[')));
    }

    static void readWrite() throws Exception {
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        rw.writeLock().lock();
        rw.readLock().lock();              // downgrade: take read while writing
        rw.writeLock().unlock();
        System.out.println("downgraded: writeLocked=" + rw.isWriteLocked() + " reads=" + rw.getReadHoldCount() + " readCount=" + rw.getReadLockCount());
        System.out.println("upgrade attempt tryLock=" + rw.writeLock().tryLock());
        rw.readLock().unlock();
        rw.writeLock().lock(); rw.writeLock().lock();
        System.out.println("write holds=" + rw.getWriteHoldCount() + " heldByMe=" + rw.isWriteLockedByCurrentThread());
        rw.writeLock().unlock(); rw.writeLock().unlock();
        try { rw.readLock().unlock(); } catch (IllegalMonitorStateException e) { System.out.println("read unlock not held IMSE"); }
        try { rw.writeLock().unlock(); } catch (IllegalMonitorStateException e) { System.out.println("write unlock not held IMSE"); }
        try { rw.readLock().newCondition(); } catch (UnsupportedOperationException e) { System.out.println("read newCondition UOE"); }

        // Fair: a reader arriving behind a queued writer waits for it.
        ReentrantReadWriteLock fair = new ReentrantReadWriteLock(true);
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        fair.readLock().lock();
        Thread w = new Thread(() -> { fair.writeLock().lock(); order.add("writer"); fair.writeLock().unlock(); });
        w.start();
        while (!fair.hasQueuedThread(w)) Thread.sleep(2);
        Thread r = new Thread(() -> { fair.readLock().lock(); order.add("reader"); fair.readLock().unlock(); });
        r.start();
        while (fair.getQueueLength() < 2) Thread.sleep(2);
        System.out.println("fair queue=" + fair.getQueueLength() + " hasQueuedThreads=" + fair.hasQueuedThreads()
                + " tryLock barges=" + tryRead(fair));
        fair.readLock().unlock();
        w.join(); r.join();
        System.out.println("fair order=" + order + " isFair=" + fair.isFair());

        // Non-fair: a reader does not overtake a writer at the head of the queue either.
        ReentrantReadWriteLock nf = new ReentrantReadWriteLock();
        List<String> order2 = Collections.synchronizedList(new ArrayList<>());
        nf.readLock().lock();
        Thread w2 = new Thread(() -> { nf.writeLock().lock(); order2.add("writer"); nf.writeLock().unlock(); });
        w2.start();
        while (!nf.hasQueuedThread(w2)) Thread.sleep(2);
        Thread r2 = new Thread(() -> { nf.readLock().lock(); order2.add("reader"); nf.readLock().unlock(); });
        r2.start();
        // The reader either queues behind the writer or (wrongly) joins the current reader.
        for (int i = 0; i < 2000 && !nf.hasQueuedThread(r2) && nf.getReadLockCount() < 2; i++) Thread.sleep(5);
        System.out.println("nonfair reader queued=" + nf.hasQueuedThread(r2) + " readers=" + nf.getReadLockCount());
        nf.readLock().unlock();
        w2.join(); r2.join();
        System.out.println("nonfair order=" + order2);
        String s = nf.toString();
        System.out.println("toString tail=" + s.substring(s.indexOf('[')) + " read=" + nf.readLock().toString().substring(nf.readLock().toString().indexOf('['))
                + " write=" + nf.writeLock().toString().substring(nf.writeLock().toString().indexOf('[')));
    }

    static boolean tryRead(ReentrantReadWriteLock l) {
        boolean got = l.readLock().tryLock();
        if (got) l.readLock().unlock();
        return got;
    }

    static void conditionTail() throws Exception {
        ReentrantLock lock = new ReentrantLock();
        Condition c = lock.newCondition();
        Thread waker = new Thread(() -> { try { Thread.sleep(30); } catch (InterruptedException e) { } lock.lock(); c.signalAll(); lock.unlock(); });
        lock.lock();
        Thread.currentThread().interrupt();
        waker.start();
        c.awaitUninterruptibly();
        System.out.println("awaitUninterruptibly returns with flag=" + Thread.interrupted());
        lock.unlock();
        waker.join();
    }

    static void parking() throws Exception {
        Object blocker = new Object() { public String toString() { return "the cache gate"; } };
        Thread p = new Thread(() -> { LockSupport.park(blocker); System.out.println("  unparked, interrupted=" + Thread.currentThread().isInterrupted()); }, "parker");
        p.start();
        waitState(p, Thread.State.WAITING);
        System.out.println("blocker=" + LockSupport.getBlocker(p));
        LockSupport.unpark(p);
        p.join();
        System.out.println("blocker after=" + LockSupport.getBlocker(p));

        // A permit given before park makes park return at once; permits do not add up.
        LockSupport.unpark(Thread.currentThread());
        LockSupport.unpark(Thread.currentThread());
        LockSupport.park();
        // The second park must block: a helper unparks main only once it has seen main parked.
        Thread self = Thread.currentThread();
        AtomicBoolean sawParked = new AtomicBoolean();
        AtomicBoolean giveUp = new AtomicBoolean();
        Thread helper = new Thread(() -> {
            while (!giveUp.get()) {
                if (self.getState() == Thread.State.WAITING && LockSupport.getBlocker(self) == blocker) { sawParked.set(true); break; }
                Thread.yield();
            }
            LockSupport.unpark(self);
        });
        helper.start();
        LockSupport.park(blocker);
        giveUp.set(true);
        helper.join();
        System.out.println("second park blocked=" + sawParked.get());
        Thread.currentThread().interrupt();
        LockSupport.park();
        System.out.println("park with interrupt returns, flag kept=" + Thread.interrupted());
        Thread timed = new Thread(() -> LockSupport.parkUntil(blocker, System.currentTimeMillis() + 60_000));
        timed.start();
        waitState(timed, Thread.State.TIMED_WAITING);
        System.out.println("parkUntil state=" + timed.getState() + " blocker=" + LockSupport.getBlocker(timed));
        timed.interrupt();
        timed.join();
        LockSupport.unpark(null);
        System.out.println("unpark(null) ignored");
        Thread notStarted = new Thread(() -> { });
        LockSupport.unpark(notStarted);
        System.out.println("unpark of unstarted ignored, state=" + notStarted.getState());

        // A lock's waiting thread shows the lock's sync as its blocker.
        ReentrantLock lock = new ReentrantLock();
        lock.lock();
        Thread w = new Thread(lock::lock);
        w.start();
        waitState(w, Thread.State.WAITING);
        Object b = LockSupport.getBlocker(w);
        System.out.println("lock waiter blocker is the lock's sync=" + (b instanceof AbstractQueuedSynchronizer) + " owner=" + lock.isHeldByCurrentThread()
                + " queued=" + lock.hasQueuedThread(w));
        lock.unlock();
        w.join();
        try { LockSupport.getBlocker(null); } catch (NullPointerException e) { System.out.println("getBlocker(null) NPE"); }
    }

    public static void main(String[] args) throws Exception {
        stamped();
        readWrite();
        conditionsSafe();
        conditionTail();
        parking();
    }

    static void conditionsSafe() throws Exception {
        ReentrantLock lock = new ReentrantLock();
        Condition c = lock.newCondition();
        lock.lock();
        try {
            long left = c.awaitNanos(TimeUnit.MILLISECONDS.toNanos(20));
            System.out.println("awaitNanos timed out left<=0=" + (left <= 0));
            boolean signalled = c.awaitUntil(new Date(System.currentTimeMillis() + 20));
            System.out.println("awaitUntil result=" + signalled);
            System.out.println("awaitUntil past date=" + c.awaitUntil(new Date(0)) + " await(0)=" + c.await(0, TimeUnit.SECONDS));
            System.out.println("awaitNanos negative=" + (c.awaitNanos(-5) <= 0));
        } finally { lock.unlock(); }
        Thread sig = new Thread(() -> { lock.lock(); try { c.signal(); } finally { lock.unlock(); } });
        lock.lock();
        try {
            sig.start();
            long left = c.awaitNanos(TimeUnit.SECONDS.toNanos(30));
            System.out.println("signalled with time left=" + (left > 0) + " holds=" + lock.getHoldCount());
        } finally { lock.unlock(); }
        sig.join();
        try { c.await(); } catch (IllegalMonitorStateException e) { System.out.println("await without lock IMSE"); }
        try { c.signal(); } catch (IllegalMonitorStateException e) { System.out.println("signal without lock IMSE"); }
        String[] seen = new String[1];
        Thread victim = new Thread(() -> {
            lock.lock();
            try { c.awaitNanos(TimeUnit.SECONDS.toNanos(30)); }
            catch (InterruptedException e) { seen[0] = "awaitNanos interrupted, holds lock=" + lock.isHeldByCurrentThread(); }
            finally { lock.unlock(); }
        });
        victim.start();
        waitState(victim, Thread.State.TIMED_WAITING);
        lock.lock();
        try {
            System.out.println("waiters=" + lock.getWaitQueueLength(c) + " hasWaiters=" + lock.hasWaiters(c));
            victim.interrupt();
            waitState(victim, Thread.State.WAITING);
            System.out.println("victim waits for the lock, queued=" + lock.hasQueuedThread(victim) + " waiters=" + lock.getWaitQueueLength(c));
        } finally { lock.unlock(); }
        victim.join();
        System.out.println(seen[0]);
    }
}
