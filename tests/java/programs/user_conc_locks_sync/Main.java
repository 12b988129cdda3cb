import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

public class Main {
    static void expect(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e);
        }
    }

    static String lockState(ReentrantLock l) {
        return "locked=" + l.isLocked() + " mine=" + l.isHeldByCurrentThread() + " holds=" + l.getHoldCount()
            + " queued=" + l.hasQueuedThreads() + " fair=" + l.isFair();
    }

    static void reentrant() throws Exception {
        System.out.println("== ReentrantLock");
        final ReentrantLock lock = new ReentrantLock(true);
        System.out.println(lockState(lock));
        lock.lock(); lock.lock();
        System.out.println(lockState(lock));
        System.out.println(lock.toString().replaceAll("@[0-9a-f]+", "@H"));
        final List<String> order = Collections.synchronizedList(new ArrayList<String>());
        Thread[] ts = new Thread[3];
        for (int i = 0; i < ts.length; i++) {
            final int n = i;
            ts[i] = new Thread("fair-" + i) {
                public void run() { lock.lock(); try { order.add(getName()); } finally { lock.unlock(); } }
            };
            ts[i].start();
            while (lock.getQueueLength() != i + 1) Thread.sleep(1);
        }
        System.out.println("queue length=" + lock.getQueueLength() + " hasQueued(fair-1)=" + lock.hasQueuedThread(ts[1]));
        System.out.println(lock.toString().replaceAll("@[0-9a-f]+", "@H"));
        lock.unlock();
        System.out.println("one unlock: " + lockState(lock));
        lock.unlock();
        for (Thread t : ts) t.join();
        System.out.println("fair order=" + order);
        System.out.println(lock.toString().replaceAll("@[0-9a-f]+", "@H"));
        expect("unlock unowned", new Runnable() { public void run() { lock.unlock(); } });

        // tryLock with timeout while another thread holds it
        final CountDownLatch held = new CountDownLatch(1);
        final CountDownLatch release = new CountDownLatch(1);
        Thread holder = new Thread("holder") {
            public void run() {
                lock.lock();
                held.countDown();
                try { release.await(); } catch (InterruptedException e) { }
                lock.unlock();
            }
        };
        holder.start();
        held.await();
        System.out.println("tryLock()=" + lock.tryLock());
        long t0 = System.nanoTime();
        boolean got = lock.tryLock(50, TimeUnit.MILLISECONDS);
        long waited = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - t0);
        System.out.println("tryLock(50ms)=" + got + " waited>=45 " + (waited >= 45));
        System.out.println("owner visible: isLocked=" + lock.isLocked() + " mine=" + lock.isHeldByCurrentThread());
        Thread.currentThread().interrupt();
        try { lock.tryLock(1, TimeUnit.SECONDS); System.out.println("no interrupt?"); }
        catch (InterruptedException e) { System.out.println("tryLock interrupted: " + e + " flag=" + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        try { lock.lockInterruptibly(); System.out.println("no interrupt?"); }
        catch (InterruptedException e) { System.out.println("lockInterruptibly: " + e); }
        release.countDown();
        holder.join();
        System.out.println("tryLock after release=" + lock.tryLock());
        lock.unlock();

        // condition with a bounded buffer
        final ReentrantLock bl = new ReentrantLock();
        final Condition notFull = bl.newCondition(), notEmpty = bl.newCondition();
        final int[] buf = new int[4];
        final int[] counts = new int[3]; // putIndex, takeIndex, size
        Thread producer = new Thread() {
            public void run() {
                for (int i = 1; i <= 100; i++) {
                    bl.lock();
                    try {
                        while (counts[2] == buf.length) notFull.awaitUninterruptibly();
                        buf[counts[0]] = i; counts[0] = (counts[0] + 1) % buf.length; counts[2]++;
                        notEmpty.signal();
                    } finally { bl.unlock(); }
                }
            }
        };
        producer.start();
        long sum = 0;
        for (int i = 0; i < 100; i++) {
            bl.lock();
            try {
                while (counts[2] == 0) notEmpty.await();
                sum += buf[counts[1]]; counts[1] = (counts[1] + 1) % buf.length; counts[2]--;
                notFull.signal();
            } finally { bl.unlock(); }
        }
        producer.join();
        System.out.println("condition buffer sum=" + sum);
        bl.lock();
        try {
            System.out.println("await timeout=" + notEmpty.await(20, TimeUnit.MILLISECONDS)
                + " awaitNanos<=0 " + (notEmpty.awaitNanos(1000000) <= 0)
                + " awaitUntil=" + notEmpty.awaitUntil(new Date(System.currentTimeMillis() + 10))
                + " waiters=" + bl.hasWaiters(notEmpty));
        } finally { bl.unlock(); }
        expect("await without lock", new Runnable() { public void run() {
            try { notEmpty.await(); } catch (InterruptedException e) { throw new RuntimeException(e); } } });
        expect("signal without lock", new Runnable() { public void run() { notEmpty.signal(); } });
        expect("hasWaiters without lock", new Runnable() { public void run() { bl.hasWaiters(notEmpty); } });
        expect("foreign condition", new Runnable() { public void run() { lock.hasWaiters(notEmpty); } });
    }

    static void readWrite() throws Exception {
        System.out.println("== ReentrantReadWriteLock");
        final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        rw.writeLock().lock();
        rw.readLock().lock();       // downgrade: read while holding write
        rw.writeLock().unlock();
        System.out.println("after downgrade: writeLocked=" + rw.isWriteLocked() + " readCount=" + rw.getReadLockCount()
            + " myReads=" + rw.getReadHoldCount());
        System.out.println("upgrade tryLock=" + rw.writeLock().tryLock());
        System.out.println(rw.toString().replaceAll("@[0-9a-f]+", "@H"));
        System.out.println(rw.readLock().toString().replaceAll("@[0-9a-f]+", "@H"));
        rw.readLock().unlock();
        expect("read unlock unheld", new Runnable() { public void run() { rw.readLock().unlock(); } });
        expect("write unlock unheld", new Runnable() { public void run() { rw.writeLock().unlock(); } });
        expect("read newCondition", new Runnable() { public void run() { rw.readLock().newCondition(); } });
        rw.writeLock().lock();
        System.out.println(rw.writeLock().toString().replaceAll("@[0-9a-f]+", "@H").replace(Thread.currentThread().getName(), "MAIN"));
        System.out.println("writeHolds=" + rw.getWriteHoldCount() + " mine=" + rw.isWriteLockedByCurrentThread());
        rw.writeLock().unlock();
        System.out.println(rw.writeLock().toString().replaceAll("@[0-9a-f]+", "@H"));

        // many readers share the lock; a writer waits for them
        final int readers = 4;
        final CyclicBarrier allIn = new CyclicBarrier(readers + 1);
        final CountDownLatch leave = new CountDownLatch(1);
        List<Thread> ts = new ArrayList<Thread>();
        for (int i = 0; i < readers; i++) {
            Thread t = new Thread() {
                public void run() {
                    rw.readLock().lock();
                    try { allIn.await(); leave.await(); } catch (Exception e) { }
                    finally { rw.readLock().unlock(); }
                }
            };
            t.start(); ts.add(t);
        }
        allIn.await();
        System.out.println("shared readers=" + rw.getReadLockCount() + " write tryLock=" + rw.writeLock().tryLock());
        leave.countDown();
        for (Thread t : ts) t.join();
        System.out.println("after readers: write tryLock=" + rw.writeLock().tryLock() + " readCount=" + rw.getReadLockCount());
        rw.writeLock().unlock();
    }

    static void stamped() throws Exception {
        System.out.println("== StampedLock");
        final StampedLock sl = new StampedLock();
        final double[] point = {1.0, 2.0};
        long opt = sl.tryOptimisticRead();
        double x = point[0], y = point[1];
        System.out.println("optimistic valid=" + sl.validate(opt) + " sum=" + (x + y));
        long w = sl.writeLock();
        System.out.println("during write: optimistic=" + sl.tryOptimisticRead() + " validate old=" + sl.validate(opt)
            + " isWriteLocked=" + sl.isWriteLocked());
        point[0] = 5;
        sl.unlockWrite(w);
        System.out.println("old stamp after write valid=" + sl.validate(opt));
        long r = sl.readLock();
        long conv = sl.tryConvertToWriteLock(r);
        System.out.println("read->write conversion ok=" + (conv != 0) + " writeLocked=" + sl.isWriteLocked() + " readLocked=" + sl.isReadLocked());
        long back = sl.tryConvertToReadLock(conv);
        System.out.println("write->read ok=" + (back != 0) + " readCount=" + sl.getReadLockCount());
        long r2 = sl.readLock();
        long conv2 = sl.tryConvertToWriteLock(back);
        System.out.println("conversion with two readers ok=" + (conv2 != 0));
        sl.unlockRead(r2);
        long toOpt = sl.tryConvertToOptimisticRead(back);
        System.out.println("read->optimistic valid=" + sl.validate(toOpt) + " readLocked=" + sl.isReadLocked());
        try { sl.unlockRead(back); } catch (IllegalMonitorStateException e) { System.out.println("stale unlockRead: " + e.getClass().getSimpleName()); }
        try { sl.unlockWrite(12345L); } catch (IllegalMonitorStateException e) { System.out.println("bogus unlockWrite: " + e.getClass().getSimpleName()); }
        System.out.println("tryReadLock=" + (sl.tryReadLock() != 0) + " tryWriteLock while read=" + sl.tryWriteLock());
        System.out.println("tryUnlockRead=" + sl.tryUnlockRead() + " again=" + sl.tryUnlockRead() + " tryUnlockWrite=" + sl.tryUnlockWrite());
        Lock view = sl.asWriteLock();
        view.lock();
        System.out.println("asWriteLock locked=" + sl.isWriteLocked());
        view.unlock();
        ReadWriteLock rwView = sl.asReadWriteLock();
        rwView.readLock().lock(); rwView.readLock().lock();
        System.out.println("view readers=" + sl.getReadLockCount());
        rwView.readLock().unlock(); rwView.readLock().unlock();
        try { sl.asReadLock().newCondition(); } catch (UnsupportedOperationException e) { System.out.println("view condition: " + e.getClass().getSimpleName()); }

        // counter under contention via write locks, checked by optimistic readers
        final long[] counter = {0};
        Thread[] ts = new Thread[4];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread() {
                public void run() {
                    for (int k = 0; k < 2000; k++) {
                        long s = sl.writeLock();
                        try { counter[0]++; } finally { sl.unlockWrite(s); }
                        if ((k & 63) == 0) Thread.yield();
                    }
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        long s = sl.tryOptimisticRead();
        long c = counter[0];
        if (!sl.validate(s)) { s = sl.readLock(); c = counter[0]; sl.unlockRead(s); }
        System.out.println("stamped counter=" + c);
    }

    static void synchronizers() throws Exception {
        System.out.println("== synchronizers");
        // CyclicBarrier with action, and breaking it
        final List<String> trips = Collections.synchronizedList(new ArrayList<String>());
        final AtomicInteger gen = new AtomicInteger();
        final CyclicBarrier cb = new CyclicBarrier(3, new Runnable() {
            public void run() { trips.add("trip" + gen.incrementAndGet()); }
        });
        final int[] arrivals = new int[3];
        Thread[] ts = new Thread[3];
        for (int i = 0; i < 3; i++) {
            final int n = i;
            ts[i] = new Thread() {
                public void run() {
                    try {
                        for (int round = 0; round < 3; round++) {
                            int idx = cb.await();
                            synchronized (arrivals) { arrivals[idx]++; }
                        }
                    } catch (Exception e) { trips.add("error " + e); }
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println(trips + " arrival indexes=" + Arrays.toString(arrivals) + " parties=" + cb.getParties() + " broken=" + cb.isBroken());

        final CyclicBarrier toBreak = new CyclicBarrier(3);
        final List<String> outcomes = Collections.synchronizedList(new ArrayList<String>());
        Thread waiter = new Thread() {
            public void run() {
                try { toBreak.await(); } catch (Exception e) { outcomes.add("waiter: " + e); }
            }
        };
        waiter.start();
        while (toBreak.getNumberWaiting() != 1) Thread.sleep(1);
        try { toBreak.await(30, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { outcomes.add("timed out: " + e); }
        waiter.join();
        Collections.sort(outcomes);
        System.out.println(outcomes + " broken=" + toBreak.isBroken());
        try { toBreak.await(); } catch (BrokenBarrierException e) { System.out.println("await on broken: " + e); }
        toBreak.reset();
        System.out.println("after reset broken=" + toBreak.isBroken() + " waiting=" + toBreak.getNumberWaiting());
        final CyclicBarrier throwing = new CyclicBarrier(2, new Runnable() { public void run() { throw new IllegalStateException("action"); } });
        final List<String> thr = Collections.synchronizedList(new ArrayList<String>());
        Thread other = new Thread() { public void run() { try { throwing.await(); } catch (Exception e) { thr.add("other: " + e); } } };
        other.start();
        while (throwing.getNumberWaiting() != 1) Thread.sleep(1);
        try { throwing.await(); } catch (Exception e) { thr.add("last: " + e); }
        other.join();
        Collections.sort(thr);
        System.out.println(thr + " broken=" + throwing.isBroken());
        try { new CyclicBarrier(0); } catch (IllegalArgumentException e) { System.out.println("parties 0: " + e); }

        // Semaphore
        Semaphore sem = new Semaphore(3, true);
        sem.acquire(2);
        System.out.println("available=" + sem.availablePermits() + " tryAcquire(2)=" + sem.tryAcquire(2) + " tryAcquire(1)=" + sem.tryAcquire());
        System.out.println("drain=" + sem.drainPermits() + " timed=" + sem.tryAcquire(10, TimeUnit.MILLISECONDS));
        sem.release(5);
        System.out.println("after release(5)=" + sem.availablePermits() + " fair=" + sem.isFair());
        System.out.println(sem.toString().replaceAll("@[0-9a-f]+", "@H"));
        try { sem.acquire(-1); } catch (IllegalArgumentException e) { System.out.println("acquire(-1): " + e); }
        Semaphore neg = new Semaphore(-2);
        System.out.println("negative start=" + neg.availablePermits() + " tryAcquire=" + neg.tryAcquire());
        neg.release(3);
        System.out.println("released to " + neg.availablePermits() + " tryAcquire=" + neg.tryAcquire());

        // CountDownLatch
        CountDownLatch cdl = new CountDownLatch(2);
        System.out.println("await timed=" + cdl.await(10, TimeUnit.MILLISECONDS) + " " + cdl.toString().replaceAll("@[0-9a-f]+", "@H"));
        cdl.countDown(); cdl.countDown(); cdl.countDown();
        System.out.println("count=" + cdl.getCount() + " await=" + cdl.await(0, TimeUnit.SECONDS));
        try { new CountDownLatch(-1); } catch (IllegalArgumentException e) { System.out.println("latch(-1): " + e); }

        // Exchanger
        final Exchanger<String> exch = new Exchanger<String>();
        final String[] got = new String[1];
        Thread partner = new Thread() {
            public void run() { try { got[0] = exch.exchange("from partner"); } catch (InterruptedException e) { } }
        };
        partner.start();
        String mine = exch.exchange("from main");
        partner.join();
        System.out.println("exchange main got '" + mine + "' partner got '" + got[0] + "'");
        try { exch.exchange("lonely", 10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("exchange timeout: " + e); }

        // Phaser with tiers
        final Phaser rootPh = new Phaser() {
            protected boolean onAdvance(int phase, int parties) {
                System.out.println("  root advance phase=" + phase + " parties=" + parties);
                return phase >= 2 || parties == 0;
            }
        };
        final Phaser left = new Phaser(rootPh, 2), right = new Phaser(rootPh, 2);
        System.out.println("root parties=" + rootPh.getRegisteredParties() + " left parent=" + (left.getParent() == rootPh)
            + " root of right=" + (right.getRoot() == rootPh));
        List<Thread> workers = new ArrayList<Thread>();
        final AtomicInteger work = new AtomicInteger();
        for (final Phaser p : new Phaser[] {left, right}) {
            for (int i = 0; i < 2; i++) {
                Thread t = new Thread() {
                    public void run() {
                        while (!p.isTerminated()) {
                            work.incrementAndGet();
                            p.arriveAndAwaitAdvance();
                        }
                    }
                };
                workers.add(t); t.start();
            }
        }
        for (Thread t : workers) t.join();
        System.out.println("phaser work=" + work.get() + " terminated=" + rootPh.isTerminated() + " left terminated=" + left.isTerminated()
            + " phase<0 " + (left.getPhase() < 0));
        Phaser single = new Phaser(1);
        System.out.println("arrive=" + single.arrive() + " phase=" + single.getPhase());
        System.out.println("awaitAdvance old=" + single.awaitAdvance(0) + " register=" + single.register() + " unarrived=" + single.getUnarrivedParties());
        System.out.println(single.toString().replaceAll("@[0-9a-f]+", "@H"));
        System.out.println("arriveAndDeregister=" + single.arriveAndDeregister() + " parties=" + single.getRegisteredParties());
        try { single.awaitAdvanceInterruptibly(single.getPhase(), 10, TimeUnit.MILLISECONDS); }
        catch (TimeoutException e) { System.out.println("phaser timeout: " + e.getClass().getSimpleName()); }
        Phaser empty = new Phaser();
        try { empty.arrive(); } catch (IllegalStateException e) { System.out.println("arrive unregistered: " + e.getMessage().replaceAll("@[0-9a-f]+", "@H")); }
        single.forceTermination();
        System.out.println("forced terminated=" + single.isTerminated() + " arrive=" + single.arrive());
    }

    public static void main(String[] args) throws Exception {
        reentrant();
        readWrite();
        stamped();
        synchronizers();
        System.out.println("end");
    }
}
