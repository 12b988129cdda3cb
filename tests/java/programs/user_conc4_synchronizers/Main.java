import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static String tail(Object o) { String s = String.valueOf(o); int i = s.indexOf('['); return i < 0 ? s : s.substring(i); }

    static void phasers() throws Exception {
        // onAdvance terminates after 3 phases
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        Phaser ph = new Phaser(1) {
            protected boolean onAdvance(int phase, int parties) { log.add("advance " + phase + " parties " + parties); return phase >= 2 || parties == 0; }
        };
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            ph.register();
            final int id = i;
            Thread t = new Thread(() -> {
                while (!ph.isTerminated()) {
                    int phase = ph.arriveAndAwaitAdvance();
                    if (phase < 0) break;
                }
            });
            ts.add(t); t.start();
        }
        p("phaser parties " + ph.getRegisteredParties());
        while (!ph.isTerminated()) ph.arriveAndAwaitAdvance();
        for (Thread t : ts) t.join();
        p("phaser log " + log + " terminated " + ph.isTerminated() + " phase " + ph.getPhase() + " " + tail(ph));
        p("after termination register " + ph.register() + " arrive " + ph.arrive());

        // tiered
        Phaser root = new Phaser();
        Phaser c1 = new Phaser(root, 2), c2 = new Phaser(root, 1);
        p("tiered root parties " + root.getRegisteredParties() + " c1 parent " + (c1.getParent() == root) + " root " + (c2.getRoot() == root));
        c1.arrive(); p("after one arrive root unarrived " + root.getUnarrivedParties() + " c1 unarrived " + c1.getUnarrivedParties());
        c1.arrive(); p("c1 done: root unarrived " + root.getUnarrivedParties() + " phase " + root.getPhase());
        c2.arriveAndDeregister();
        p("tiered phase root " + root.getPhase() + " c1 " + c1.getPhase() + " c2 " + c2.getPhase() + " root parties " + root.getRegisteredParties());
        // a tree that ends when its root advances: the children keep their last counts
        Phaser ending = new Phaser() { protected boolean onAdvance(int phase, int parties) { return true; } };
        Phaser e1 = new Phaser(ending, 2), e2 = new Phaser(ending, 3);
        e1.arrive(); e1.arrive(); e2.arrive(); e2.arriveAndDeregister(); e2.arrive();
        for (Phaser x : new Phaser[]{ending, e1, e2}) p("ended " + x.isTerminated() + " phase " + x.getPhase() + " arrived " + x.getArrivedParties() + " unarrived " + x.getUnarrivedParties() + " parties " + x.getRegisteredParties());
        // awaitAdvanceInterruptibly timeout
        Phaser solo = new Phaser(2);
        int ph0 = solo.arrive();
        try { solo.awaitAdvanceInterruptibly(ph0, 20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("phaser timeout " + e.getMessage()); }
        Thread.currentThread().interrupt();
        try { solo.awaitAdvanceInterruptibly(ph0); } catch (InterruptedException e) { p("phaser interrupted"); }
        p("awaitAdvance other phase " + solo.awaitAdvance(ph0 + 5) + " unarrived " + solo.getUnarrivedParties() + " arrived " + solo.getArrivedParties());
        solo.forceTermination();
        p("forced " + solo.isTerminated() + " " + solo.awaitAdvance(0) + " " + tail(solo));
        try { new Phaser(0).arrive(); } catch (IllegalStateException e) { p("unregistered arrive ISE"); }
        try { new Phaser(-1); } catch (IllegalArgumentException e) { p("negative IAE " + e.getMessage()); }
        Phaser bulk = new Phaser(); p("bulkRegister " + bulk.bulkRegister(3) + " parties " + bulk.getRegisteredParties() + " " + tail(bulk));
    }

    static void exchangers() throws Exception {
        Exchanger<String> ex = new Exchanger<>();
        try { ex.exchange("lonely", 20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("exchange timeout " + e.getMessage()); }
        Thread t = new Thread(() -> { try { p("other got " + ex.exchange("from other")); } catch (InterruptedException e) { } });
        t.start();
        String got = ex.exchange("from main", 5, TimeUnit.SECONDS);
        t.join();
        p("main got " + got);
        Thread.currentThread().interrupt();
        try { ex.exchange("x"); } catch (InterruptedException e) { p("exchange interrupted " + Thread.currentThread().isInterrupted()); }
        // ping-pong buffers
        Exchanger<List<Integer>> bufs = new Exchanger<>();
        Thread producer = new Thread(() -> {
            List<Integer> buf = new ArrayList<>();
            try { for (int i = 0; i < 9; i++) { buf.add(i); if (buf.size() == 3) buf = bufs.exchange(buf); } } catch (InterruptedException e) { }
        });
        producer.start();
        List<Integer> consumed = new ArrayList<>();
        List<Integer> mine = new ArrayList<>();
        for (int r = 0; r < 3; r++) { mine = bufs.exchange(mine); consumed.addAll(mine); mine.clear(); }
        producer.join();
        p("consumed " + consumed);
    }

    static void stamped() throws Exception {
        StampedLock sl = new StampedLock();
        long o = sl.tryOptimisticRead();
        p("optimistic nonzero " + (o != 0) + " valid " + sl.validate(o) + " " + tail(sl));
        long w = sl.writeLock();
        p("during write optimistic " + sl.tryOptimisticRead() + " old valid " + sl.validate(o) + " isWrite " + sl.isWriteLocked() + " " + tail(sl));
        long r = sl.tryConvertToReadLock(w);
        p("write->read " + (r != 0) + " readCount " + sl.getReadLockCount() + " isWrite " + sl.isWriteLocked() + " " + tail(sl));
        long w2 = sl.tryConvertToWriteLock(r);
        p("sole read->write " + (w2 != 0) + " " + tail(sl));
        long o2 = sl.tryConvertToOptimisticRead(w2);
        p("write->optimistic " + (o2 != 0) + " valid " + sl.validate(o2) + " " + tail(sl));
        long r1 = sl.readLock(), r2 = sl.readLock();
        p("two readers convert " + sl.tryConvertToWriteLock(r1) + " count " + sl.getReadLockCount() + " " + tail(sl));
        sl.unlockRead(r1); sl.unlock(r2);
        p("released " + tail(sl));
        try { sl.unlockWrite(12345L); } catch (IllegalMonitorStateException e) { p("bad unlockWrite IMSE " + e.getMessage()); }
        try { sl.unlockRead(sl.tryOptimisticRead()); } catch (IllegalMonitorStateException e) { p("bad unlockRead IMSE"); }
        p("tryWrite timed " + (sl.tryWriteLock(10, TimeUnit.MILLISECONDS) != 0) + " tryRead while write " + sl.tryReadLock(10, TimeUnit.MILLISECONDS));
        p("tryUnlockWrite " + sl.tryUnlockWrite() + " again " + sl.tryUnlockWrite() + " tryUnlockRead " + sl.tryUnlockRead());
        Lock rl = sl.asReadLock(); rl.lock(); p("asReadLock count " + sl.getReadLockCount()); rl.unlock();
        ReadWriteLock rw = sl.asReadWriteLock(); rw.writeLock().lock(); p("asWrite " + sl.isWriteLocked()); rw.writeLock().unlock();
        try { rl.newCondition(); } catch (UnsupportedOperationException e) { p("newCondition UOE"); }
        // point class pattern
        final double[] pt = {0, 0};
        Thread writer = new Thread(() -> { for (int i = 1; i <= 100; i++) { long s = sl.writeLock(); try { pt[0] = i; pt[1] = i * 2; } finally { sl.unlockWrite(s); } } });
        writer.start();
        int bad = 0;
        for (int i = 0; i < 200; i++) {
            long s = sl.tryOptimisticRead();
            double x = pt[0], y = pt[1];
            if (!sl.validate(s)) { s = sl.readLock(); try { x = pt[0]; y = pt[1]; } finally { sl.unlockRead(s); } }
            if (y != 2 * x) bad++;
        }
        writer.join();
        p("point inconsistent " + bad + " final " + pt[0] + "," + pt[1]);
    }

    static void rrwl() throws Exception {
        ReentrantReadWriteLock l = new ReentrantReadWriteLock();
        p("fair " + l.isFair() + " " + tail(l));
        l.writeLock().lock();
        l.readLock().lock(); // downgrade
        p("downgrading " + tail(l) + " writeHold " + l.getWriteHoldCount() + " readHold " + l.getReadHoldCount());
        p("wl " + tail(l.writeLock()) + " rl " + tail(l.readLock()));
        l.writeLock().unlock();
        p("downgraded " + tail(l) + " readHold " + l.getReadHoldCount() + " writeLocked " + l.isWriteLocked() + " byMe " + l.isWriteLockedByCurrentThread());
        p("wl unlocked " + tail(l.writeLock()));
        l.readLock().lock();
        p("reentrant read " + l.getReadHoldCount() + " total " + l.getReadLockCount());
        p("upgrade tryLock " + l.writeLock().tryLock());
        Thread other = new Thread(() -> { l.readLock().lock(); p("other readHold " + l.getReadHoldCount() + " total " + l.getReadLockCount()); l.readLock().unlock(); });
        other.start(); other.join();
        l.readLock().unlock(); l.readLock().unlock();
        try { l.readLock().unlock(); } catch (IllegalMonitorStateException e) { p("read unlock IMSE " + e.getMessage()); }
        try { l.writeLock().unlock(); } catch (IllegalMonitorStateException e) { p("write unlock IMSE " + e.getMessage()); }
        try { l.readLock().newCondition(); } catch (UnsupportedOperationException e) { p("read cond UOE"); }
        Condition c = l.writeLock().newCondition();
        try { c.signal(); } catch (IllegalMonitorStateException e) { p("signal IMSE"); }
        ReentrantReadWriteLock fair = new ReentrantReadWriteLock(true);
        fair.writeLock().lock();
        CountDownLatch queued = new CountDownLatch(2);
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        Thread r1 = new Thread(() -> { fair.readLock().lock(); order.add("reader"); fair.readLock().unlock(); }, "r1");
        r1.start();
        while (!fair.hasQueuedThread(r1)) Thread.sleep(1);
        Thread w1 = new Thread(() -> { fair.writeLock().lock(); order.add("writer"); fair.writeLock().unlock(); }, "w1");
        w1.start();
        while (!fair.hasQueuedThread(w1)) Thread.sleep(1);
        p("fair queue " + fair.getQueueLength() + " hasQueued " + fair.hasQueuedThreads() + " " + tail(fair));
        fair.writeLock().unlock();
        r1.join(); w1.join();
        p("fair order " + order);
        ReentrantReadWriteLock.WriteLock wl = l.writeLock();
        wl.lock(); wl.lock();
        p("write hold " + wl.getHoldCount() + " byMe " + wl.isHeldByCurrentThread());
        wl.unlock(); wl.unlock();
    }

    static void conditions() throws Exception {
        ReentrantLock lock = new ReentrantLock();
        Condition cond = lock.newCondition();
        lock.lock();
        try {
            long left = cond.awaitNanos(TimeUnit.MILLISECONDS.toNanos(20));
            p("awaitNanos timed out " + (left <= 0));
            boolean r = cond.awaitUntil(new Date(System.currentTimeMillis() + 20));
            p("awaitUntil " + r);
            p("await(time) " + cond.await(10, TimeUnit.MILLISECONDS));
            p("past deadline " + cond.awaitUntil(new Date(0)) + " nanos " + (cond.awaitNanos(-5) <= 0));
        } finally { lock.unlock(); }
        final boolean[] ready = {false};
        Thread t = new Thread(() -> { lock.lock(); try { ready[0] = true; cond.signalAll(); } finally { lock.unlock(); } });
        lock.lock();
        try {
            t.start();
            long nanos = TimeUnit.SECONDS.toNanos(10);
            while (!ready[0] && nanos > 0) nanos = cond.awaitNanos(nanos);
            p("signalled ready=" + ready[0] + " time left " + (nanos > 0) + " waiters " + lock.hasWaiters(cond) + " " + lock.getWaitQueueLength(cond));
        } finally { lock.unlock(); }
        t.join();
        lock.lock();
        Thread.currentThread().interrupt();
        try { cond.awaitNanos(1000000); } catch (InterruptedException e) { p("awaitNanos interrupted, held " + lock.isHeldByCurrentThread()); }
        lock.unlock();
    }

    static void parking() throws Exception {
        Object blocker = new Object() { public String toString() { return "myBlocker"; } };
        Thread t = new Thread(() -> {
            LockSupport.park(blocker);
        });
        t.start();
        while (t.getState() != Thread.State.WAITING) Thread.sleep(1);
        p("blocker " + LockSupport.getBlocker(t) + " state " + t.getState());
        LockSupport.unpark(t); t.join();
        p("blocker after " + LockSupport.getBlocker(t));
        long start = System.nanoTime();
        LockSupport.parkNanos(blocker, 20000000L);
        p("blocker self after parkNanos " + LockSupport.getBlocker(Thread.currentThread()));
        start = System.currentTimeMillis();
        LockSupport.parkUntil(blocker, System.currentTimeMillis() + 20);
        p("parkUntil elapsed>=15ms " + (System.currentTimeMillis() - start >= 15));
        LockSupport.unpark(Thread.currentThread());
        LockSupport.unpark(Thread.currentThread());
        start = System.nanoTime(); LockSupport.park(); LockSupport.parkNanos(20000000L);
        p("permit not cumulative " + (System.nanoTime() - start >= 15000000L));
        Thread.currentThread().interrupt();
        LockSupport.park(); p("park returns on interrupt, flag kept " + Thread.interrupted());
        Thread timed = new Thread(() -> LockSupport.parkNanos(blocker, 5000000000L));
        timed.start();
        while (timed.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
        p("timed blocker " + LockSupport.getBlocker(timed) + " " + timed.getState());
        timed.interrupt(); timed.join();
        try { LockSupport.getBlocker(null); } catch (NullPointerException e) { p("getBlocker(null) NPE"); }
        LockSupport.unpark(null);
        p("unpark(null) ok");
    }

    static void adders() {
        LongAdder a = new LongAdder();
        a.add(5); a.increment(); a.decrement(); a.add(-10);
        p("adder " + a + " sum " + a.sum() + " int " + a.intValue() + " double " + a.doubleValue() + " thenReset " + a.sumThenReset() + " after " + a);
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        max.accumulate(3); max.accumulate(-7); max.accumulate(11);
        p("max " + max + " get " + max.get() + " thenReset " + max.getThenReset() + " after " + max.get() + " " + max.floatValue());
        DoubleAdder d = new DoubleAdder();
        d.add(0.1); d.add(0.2); p("double adder " + d + " " + d.sum() + " long " + d.longValue());
        DoubleAccumulator dm = new DoubleAccumulator((x, y) -> x * y, 1.0);
        dm.accumulate(2.5); dm.accumulate(4); p("double acc " + dm + " " + dm.intValue());
        dm.reset(); p("reset " + dm.get());
        AtomicIntegerArray ia = new AtomicIntegerArray(new int[]{1, 2, 3});
        p("aia " + ia + " gai " + ia.getAndIncrement(1) + " uag " + ia.updateAndGet(2, x -> x * 10) + " aag " + ia.accumulateAndGet(0, 5, Math::max) + " cas " + ia.compareAndSet(0, 4, 0) + " " + ia);
        try { ia.get(3); } catch (IndexOutOfBoundsException e) { p("aia oob " + (e instanceof IndexOutOfBoundsException)); }
        try { ia.set(-1, 0); } catch (IndexOutOfBoundsException e) { p("aia neg " + (e instanceof IndexOutOfBoundsException)); }
        AtomicLongArray la = new AtomicLongArray(2); la.addAndGet(1, 7); p("ala " + la + " len " + la.length());
        AtomicReferenceArray<String> ra = new AtomicReferenceArray<>(new String[]{"a", null}); ra.lazySet(1, "b"); p("ara " + ra + " " + ra.getAndSet(0, "z") + " " + ra);
        p("empty arrays " + new AtomicIntegerArray(0) + new AtomicLongArray(0) + new AtomicReferenceArray<String>(0));
        AtomicBoolean ab = new AtomicBoolean(); p("ab " + ab.getAndSet(true) + " " + ab + " " + ab.compareAndSet(false, true));
        AtomicStampedReference<String> asr = new AtomicStampedReference<>("a", 1);
        int[] h = new int[1]; p("asr cas " + asr.compareAndSet("a", "b", 1, 2) + " " + asr.get(h) + " " + h[0] + " attemptStamp " + asr.attemptStamp("b", 9) + " " + asr.getStamp());
        AtomicMarkableReference<String> amr = new AtomicMarkableReference<>("x", false);
        boolean[] mk = new boolean[1]; p("amr " + amr.attemptMark("x", true) + " " + amr.get(mk) + " " + mk[0] + " " + amr.isMarked());
    }

    static class Holder { volatile int count; volatile long big; volatile String name; int plain; long plainLong; static volatile int stat; private volatile Integer boxed; }
    static class Sub extends Holder { }

    static void updaters() {
        AtomicIntegerFieldUpdater<Holder> cu = AtomicIntegerFieldUpdater.newUpdater(Holder.class, "count");
        Holder h = new Holder();
        p("upd " + cu.incrementAndGet(h) + " " + cu.getAndAdd(h, 5) + " " + cu.get(h) + " " + cu.updateAndGet(h, x -> x * 2) + " sub " + cu.incrementAndGet(new Sub()));
        AtomicLongFieldUpdater<Holder> lu = AtomicLongFieldUpdater.newUpdater(Holder.class, "big");
        p("lupd " + lu.addAndGet(h, 1L << 40));
        AtomicReferenceFieldUpdater<Holder, String> ru = AtomicReferenceFieldUpdater.newUpdater(Holder.class, String.class, "name");
        p("rupd " + ru.compareAndSet(h, null, "n") + " " + h.name + " " + ru.getAndUpdate(h, s -> s + "!") + " " + ru.get(h));
        String[][] cases = {{"int", "nosuch"}, {"int", "plain"}, {"int", "big"}, {"long", "plainLong"}, {"long", "count"}, {"ref", "count"}, {"ref", "boxed"}, {"ref", "name"}};
        for (String[] c : cases) {
            try {
                if (c[0].equals("int")) AtomicIntegerFieldUpdater.newUpdater(Holder.class, c[1]);
                else if (c[0].equals("long")) AtomicLongFieldUpdater.newUpdater(Holder.class, c[1]);
                else if (c[1].equals("name")) AtomicReferenceFieldUpdater.newUpdater(Holder.class, Integer.class, c[1]);
                else AtomicReferenceFieldUpdater.newUpdater(Holder.class, Object.class, c[1]);
                p(c[0] + " " + c[1] + " accepted");
            } catch (RuntimeException e) {
                p(c[0] + " " + c[1] + " -> " + e.getClass().getName() + (e.getCause() != null ? " cause " + e.getCause().getClass().getName() : ""));
            }
        }
        try { cu.get(null); } catch (RuntimeException e) { p("null target " + e.getClass().getName()); }
        @SuppressWarnings({"rawtypes", "unchecked"})
        AtomicIntegerFieldUpdater raw = cu;
        try { raw.get(new Object()); } catch (RuntimeException e) { p("wrong target " + e.getClass().getName()); }
        @SuppressWarnings({"rawtypes", "unchecked"})
        AtomicReferenceFieldUpdater rr = ru;
        try { rr.set(h, Integer.valueOf(1)); } catch (RuntimeException e) { p("wrong value " + e.getClass().getName()); }
    }

    public static void main(String[] args) throws Exception {
        phasers();
        exchangers();
        stamped();
        rrwl();
        conditions();
        parking();
        adders();
        updaters();
    }
}
