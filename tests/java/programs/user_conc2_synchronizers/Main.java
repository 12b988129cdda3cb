import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** Synchronizers at their edges, fork/join work splitting and deadlocks found and broken. */
public class Main {
    static void stamped() throws Exception {
        System.out.println("== StampedLock conversions");
        StampedLock sl = new StampedLock();
        long r = sl.readLock();
        long w = sl.tryConvertToWriteLock(r);
        System.out.println("sole reader converts: " + (w != 0) + " writeLocked=" + sl.isWriteLocked());
        long back = sl.tryConvertToReadLock(w);
        System.out.println("back to read: " + (back != 0) + " readers=" + sl.getReadLockCount());
        long r2 = sl.readLock();
        System.out.println("two readers convert: " + (sl.tryConvertToWriteLock(back) != 0) + " readers=" + sl.getReadLockCount());
        sl.unlockRead(r2);
        sl.unlockRead(back);
        long opt = sl.tryOptimisticRead();
        long ow = sl.tryConvertToWriteLock(opt);
        System.out.println("optimistic converts: " + (ow != 0) + " validate old=" + sl.validate(opt));
        long o2 = sl.tryConvertToOptimisticRead(ow);
        System.out.println("released to optimistic: " + (o2 != 0) + " validate=" + sl.validate(o2)
                + " locked=" + sl.isWriteLocked() + "/" + sl.isReadLocked());
        try {
            sl.unlockWrite(ow);
        } catch (IllegalMonitorStateException e) {
            System.out.println("stale unlockWrite: IllegalMonitorStateException");
        }
        System.out.println("bad stamp converts: " + sl.tryConvertToWriteLock(12345L));
        final StampedLock shared = new StampedLock();
        final long[] point = {0, 0};
        Thread writer = new Thread(() -> {
            for (int i = 1; i <= 2000; i++) {
                long s = shared.writeLock();
                point[0] = i;
                point[1] = -i;
                shared.unlockWrite(s);
            }
        });
        writer.start();
        int retries = 0, checks = 0;
        boolean torn = false;
        while (writer.isAlive() || checks == 0) {
            long s = shared.tryOptimisticRead();
            long x = point[0], y = point[1];
            if (!shared.validate(s)) {
                retries++;
                s = shared.readLock();
                x = point[0];
                y = point[1];
                shared.unlockRead(s);
            }
            if (x != -y) torn = true;
            checks++;
        }
        writer.join();
        System.out.println("optimistic reads torn=" + torn + " final=" + point[0] + "," + point[1]);
        Lock rl = shared.asReadLock();
        rl.lock();
        try {
            rl.newCondition();
        } catch (UnsupportedOperationException e) {
            System.out.println("read view condition: UnsupportedOperationException");
        }
        rl.unlock();
    }

    static void phaser() throws Exception {
        System.out.println("== Phaser with its own end");
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        final Phaser ph = new Phaser(3) {
            @Override protected boolean onAdvance(int phase, int parties) {
                log.add("advance " + phase + " parties=" + parties);
                return phase >= 2 || parties == 0;
            }
        };
        Thread[] ts = new Thread[3];
        for (int i = 0; i < 3; i++) {
            final int me = i;
            ts[i] = new Thread(() -> {
                while (!ph.isTerminated()) {
                    int p = ph.arriveAndAwaitAdvance();
                    if (me == 0 && p == 1) {
                        // one party leaves after the first phase
                        ph.arriveAndDeregister();
                        return;
                    }
                }
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        Collections.sort(log);
        System.out.println(log + " terminated=" + ph.isTerminated() + " phase<0: " + (ph.getPhase() < 0));
        System.out.println("register after end=" + ph.register() + " arrive=" + ph.arrive()
                + " await=" + ph.awaitAdvance(5));
        Phaser root = new Phaser(1);
        Phaser child = new Phaser(root, 2);
        System.out.println("root parties=" + root.getRegisteredParties() + " child parent same=" + (child.getParent() == root)
                + " child root same=" + (child.getRoot() == root));
        child.arrive();
        System.out.println("child unarrived=" + child.getUnarrivedParties() + " root unarrived=" + root.getUnarrivedParties());
        child.arrive();
        System.out.println("child arrived all: root unarrived=" + root.getUnarrivedParties() + " phase=" + root.getPhase());
        root.arrive();
        System.out.println("after root arrives phase=" + root.getPhase() + " child phase=" + child.getPhase());
        try {
            new Phaser(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative parties: " + e.getMessage());
        }
        Phaser empty = new Phaser();
        try {
            empty.arrive();
        } catch (IllegalStateException e) {
            System.out.println("arrive with no parties: " + e.getMessage().replaceAll("@[0-9a-f]+", "@H"));
        }
        final Phaser timed = new Phaser(2);
        try {
            timed.awaitAdvanceInterruptibly(timed.arrive(), 5, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timed await: TimeoutException, unarrived=" + timed.getUnarrivedParties());
        }
        System.out.println("toString: " + timed.toString().replaceAll("@[0-9a-f]+", "@H"));
    }

    static void exchangerBarrierSemaphore() throws Exception {
        System.out.println("== Exchanger, CyclicBarrier, Semaphore");
        Exchanger<String> ex = new Exchanger<String>();
        try {
            ex.exchange("lonely", 5, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("exchange timed out: " + e.getMessage());
        }
        final Exchanger<List<Integer>> swap = new Exchanger<List<Integer>>();
        Thread filler = new Thread(() -> {
            List<Integer> buf = new ArrayList<Integer>();
            try {
                for (int round = 0; round < 3; round++) {
                    for (int i = 0; i < 3; i++) buf.add(round * 10 + i);
                    buf = swap.exchange(buf);
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        });
        filler.start();
        List<Integer> mine = new ArrayList<Integer>();
        for (int round = 0; round < 3; round++) {
            mine = swap.exchange(mine);
            System.out.println("round " + round + " got " + mine);
            mine.clear();
        }
        filler.join();

        final CyclicBarrier barrier = new CyclicBarrier(3, () -> System.out.println("barrier action"));
        final List<String> outcomes = Collections.synchronizedList(new ArrayList<String>());
        Thread[] waiters = new Thread[2];
        for (int i = 0; i < 2; i++) {
            waiters[i] = new Thread(() -> {
                try {
                    barrier.await();
                    outcomes.add("passed");
                } catch (BrokenBarrierException e) {
                    outcomes.add("broken");
                } catch (InterruptedException e) {
                    outcomes.add("interrupted");
                }
            });
            waiters[i].start();
        }
        while (barrier.getNumberWaiting() < 2) Thread.yield();
        System.out.println("waiting=" + barrier.getNumberWaiting() + " broken=" + barrier.isBroken());
        barrier.reset();
        for (Thread t : waiters) t.join();
        System.out.println("after reset: " + outcomes + " broken=" + barrier.isBroken() + " waiting=" + barrier.getNumberWaiting());
        Thread helper = new Thread(() -> {
            try { barrier.await(); barrier.await(); } catch (Exception e) { System.out.println("helper " + e); }
        });
        Thread helper2 = new Thread(() -> {
            try { barrier.await(); barrier.await(); } catch (Exception e) { System.out.println("helper2 " + e); }
        });
        helper.start();
        helper2.start();
        int arrival = barrier.await();
        System.out.println("reused barrier, my arrival index in {0,1,2}: " + (arrival >= 0 && arrival <= 2));
        try {
            barrier.await(5, TimeUnit.MILLISECONDS);
            System.out.println("second generation passed");
        } catch (TimeoutException e) {
            System.out.println("second generation timed out");
        }
        helper.join();
        helper2.join();
        barrier.reset();
        Thread.currentThread().interrupt();
        try {
            barrier.await();
        } catch (InterruptedException e) {
            System.out.println("await interrupted: broken=" + barrier.isBroken() + " flag=" + Thread.interrupted());
        }
        try {
            barrier.await();
        } catch (BrokenBarrierException e) {
            System.out.println("await on broken: BrokenBarrierException " + e.getMessage());
        }

        Semaphore fair = new Semaphore(0, true);
        final List<Integer> order = Collections.synchronizedList(new ArrayList<Integer>());
        Thread[] acquirers = new Thread[4];
        for (int i = 0; i < 4; i++) {
            final int me = i;
            final Semaphore f = fair;
            acquirers[i] = new Thread(() -> {
                try {
                    f.acquire(me == 1 ? 2 : 1);
                    order.add(me);
                } catch (InterruptedException e) {
                    order.add(-me);
                }
            });
            acquirers[i].start();
            while (fair.getQueueLength() < i + 1) Thread.yield();
        }
        System.out.println("queued=" + fair.getQueueLength() + " fair=" + fair.isFair());
        fair.release();
        while (order.size() < 1) Thread.yield();
        fair.release();
        Thread.sleep(5);
        System.out.println("one permit left for thread 1 (needs 2): order=" + order + " available=" + fair.availablePermits());
        // each release serves the head of the queue only
        for (int want = 2; want <= 4; want++) {
            fair.release(want == 2 ? 1 : 1);
            while (order.size() < want) Thread.yield();
            System.out.println("  served " + order + " available=" + fair.availablePermits());
        }
        for (Thread t : acquirers) t.join();
        Pool s = new Pool(5);
        s.acquire(2);
        System.out.println("drained=" + s.drainPermits() + " now=" + s.availablePermits() + " tryAcquire=" + s.tryAcquire());
        s.release(7);
        s.shrink(10);
        System.out.println("after reduce=" + s.availablePermits() + " drained=" + s.drainPermits()
                + " text=" + s.toString().replaceAll("@[0-9a-f]+", "@H"));
        try {
            s.release(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("release(-1): IllegalArgumentException");
        }
    }

    static final class Pool extends Semaphore {
        Pool(int permits) { super(permits); }
        void shrink(int by) { reducePermits(by); }
    }

    static final class Shuffle extends RecursiveTask<Long> {
        final SplittableRandom rnd;
        final int n;
        Shuffle(SplittableRandom rnd, int n) { this.rnd = rnd; this.n = n; }
        protected Long compute() {
            if (n <= 64) {
                long s = 0;
                for (int i = 0; i < n; i++) s += rnd.nextInt(1000);
                return s;
            }
            Shuffle left = new Shuffle(rnd.split(), n / 2);
            Shuffle right = new Shuffle(rnd.split(), n - n / 2);
            invokeAll(left, right);
            return left.join() + right.join();
        }
    }

    static final class Touch extends RecursiveAction {
        final AtomicInteger hits;
        final int depth;
        Touch(AtomicInteger hits, int depth) { this.hits = hits; this.depth = depth; }
        protected void compute() {
            hits.incrementAndGet();
            if (depth > 0) {
                List<Touch> kids = new ArrayList<Touch>();
                for (int i = 0; i < 3; i++) kids.add(new Touch(hits, depth - 1));
                for (Touch k : invokeAll(kids)) if (!k.isDone()) hits.addAndGet(1000000);
            }
        }
    }

    static void forkJoin() throws Exception {
        System.out.println("== fork/join");
        ForkJoinPool pool = new ForkJoinPool(3);
        long a = pool.invoke(new Shuffle(new SplittableRandom(2024), 5000));
        long b = pool.invoke(new Shuffle(new SplittableRandom(2024), 5000));
        System.out.println("split sums equal=" + (a == b) + " in range=" + (a > 5000L * 400 && a < 5000L * 600));
        AtomicInteger hits = new AtomicInteger();
        pool.invoke(new Touch(hits, 4));
        System.out.println("tree nodes=" + hits.get());
        final AtomicInteger quiet = new AtomicInteger();
        pool.invoke(new RecursiveAction() {
            protected void compute() {
                for (int i = 0; i < 10; i++) {
                    new RecursiveAction() {
                        protected void compute() { quiet.incrementAndGet(); }
                    }.fork();
                }
                helpQuiesce();
                quiet.addAndGet(100);
            }
        });
        System.out.println("after helpQuiesce=" + quiet.get());
        final CountDownLatch latch = new CountDownLatch(1);
        final AtomicBoolean blocked = new AtomicBoolean();
        ForkJoinTask<String> waiter = pool.submit(() -> {
            ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
                public boolean block() throws InterruptedException {
                    blocked.set(true);
                    latch.await();
                    return true;
                }
                public boolean isReleasable() { return latch.getCount() == 0; }
            });
            return "released";
        });
        while (!blocked.get()) Thread.yield();
        latch.countDown();
        System.out.println("managed block: " + waiter.get());
        int threads = ThreadLocalRandom.current().nextInt(1, 2);
        double d = ThreadLocalRandom.current().nextDouble(5.0, 5.5);
        long l = ThreadLocalRandom.current().nextLong(10);
        System.out.println("thread-local random bounds: " + threads + " " + (d >= 5.0 && d < 5.5) + " " + (l >= 0 && l < 10));
        try {
            ThreadLocalRandom.current().nextInt(5, 5);
        } catch (IllegalArgumentException e) {
            System.out.println("empty range: " + e.getMessage());
        }
        try {
            ThreadLocalRandom.current().setSeed(1);
        } catch (UnsupportedOperationException e) {
            System.out.println("setSeed: UnsupportedOperationException");
        }
        ExecutorService stealing = Executors.newWorkStealingPool(2);
        List<Callable<Integer>> jobs = new ArrayList<Callable<Integer>>();
        for (int i = 1; i <= 10; i++) {
            final int n = i;
            jobs.add(() -> n * n);
        }
        int sum = 0;
        for (Future<Integer> f : stealing.invokeAll(jobs)) sum += f.get();
        System.out.println("work-stealing sum=" + sum + " isForkJoin=" + (stealing instanceof ForkJoinPool)
                + " parallelism=" + ((ForkJoinPool) stealing).getParallelism()
                + " asyncMode=" + ((ForkJoinPool) stealing).getAsyncMode());
        stealing.shutdown();
        pool.shutdown();
        System.out.println("terminated=" + pool.awaitTermination(10, TimeUnit.SECONDS) + "/" + stealing.awaitTermination(10, TimeUnit.SECONDS));
    }

    static void deadlocks() throws Exception {
        System.out.println("== deadlocks");
        ThreadMXBean mx = ManagementFactory.getThreadMXBean();
        System.out.println("before: " + mx.findMonitorDeadlockedThreads());
        // a lock-order deadlock on interruptible locks, broken by an interrupt
        final ReentrantLock a = new ReentrantLock(), b = new ReentrantLock();
        final CyclicBarrier both2 = new CyclicBarrier(2);
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Runnable[] bodies = new Runnable[2];
        for (int i = 0; i < 2; i++) {
            final ReentrantLock first = i == 0 ? a : b, second = i == 0 ? b : a;
            final String name = i == 0 ? "a-then-b" : "b-then-a";
            bodies[i] = () -> {
                first.lock();
                try {
                    both2.await();
                    second.lockInterruptibly();
                    try { log.add(name + " got both"); } finally { second.unlock(); }
                } catch (InterruptedException e) {
                    log.add(name + " gave up");
                } catch (BrokenBarrierException e) {
                    log.add(name + " broken");
                } finally {
                    first.unlock();
                }
            };
        }
        Thread x = new Thread(bodies[0], "a-then-b"), y = new Thread(bodies[1], "b-then-a");
        x.start();
        y.start();
        // queued first, then parked: both must be waiting before their states are read
        while (!(a.hasQueuedThread(y) && b.hasQueuedThread(x) && x.getState() == Thread.State.WAITING
                && y.getState() == Thread.State.WAITING)) Thread.yield();
        System.out.println("parked: " + x.getState() + "/" + y.getState() + " blockers are the locks' queues="
                + (LockSupport.getBlocker(x) != null && LockSupport.getBlocker(y) != null)
                + " queue lengths=" + a.getQueueLength() + "/" + b.getQueueLength());
        for (ThreadInfo info : mx.getThreadInfo(new long[] {x.getId(), y.getId()})) {
            System.out.println("  " + info.getThreadName() + " " + info.getThreadState() + " on "
                    + String.valueOf(info.getLockName()).replaceAll("@[0-9a-f]+", "@H")
                    + " owned by " + info.getLockOwnerName());
        }
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println("stack traces include both=" + (all.containsKey(x) && all.containsKey(y)));
        y.interrupt();
        x.join();
        y.join();
        System.out.println(log + " locks free=" + !a.isLocked() + "/" + !b.isLocked());
    }

    public static void main(String[] args) throws Exception {
        stamped();
        phaser();
        exchangerBarrierSemaphore();
        forkJoin();
        deadlocks();
    }
}
