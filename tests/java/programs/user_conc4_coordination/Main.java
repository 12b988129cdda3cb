import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

public class Main {
    static void p(Object o) { System.out.println(o); }
    static String tail(Object o) { String s = String.valueOf(o); int i = s.indexOf('['); return i < 0 ? s : s.substring(i); }
    static volatile boolean flag;
    static volatile int spins;

    public static void main(String[] args) throws Exception {
        // spin-wait on a volatile flag between equal-priority threads
        Thread setter = new Thread(() -> { for (int i = 0; i < 1000; i++) spins++; flag = true; });
        setter.start();
        while (!flag) { }
        p("spin saw flag, spins " + spins);
        setter.join();
        // two threads spinning in turn
        AtomicInteger turn = new AtomicInteger();
        int[] counts = new int[2];
        Thread[] players = new Thread[2];
        for (int k = 0; k < 2; k++) {
            final int me = k;
            players[k] = new Thread(() -> { for (int r = 0; r < 50; r++) { while (turn.get() % 2 != me) { } counts[me]++; turn.incrementAndGet(); } });
            players[k].start();
        }
        for (Thread t : players) t.join();
        p("ping-pong turns " + turn.get() + " " + Arrays.toString(counts));

        // Semaphore
        Semaphore sem = new Semaphore(3, true);
        p("sem " + tail(sem) + " fair " + sem.isFair());
        sem.acquire(2);
        p("tryAcquire(2) " + sem.tryAcquire(2) + " timed " + sem.tryAcquire(2, 10, TimeUnit.MILLISECONDS) + " drain " + sem.drainPermits() + " " + tail(sem));
        sem.release(5);
        p("after release " + sem.availablePermits());
        Semaphore neg = new Semaphore(-2);
        Thread rel = new Thread(() -> { neg.release(); neg.release(); neg.release(); });
        rel.start();
        neg.acquire();
        rel.join();
        p("negative start acquired, left " + neg.availablePermits());
        try { sem.acquire(-1); } catch (IllegalArgumentException e) { p("acquire(-1) IAE"); }
        // bounded resource pool with semaphore
        Semaphore slots = new Semaphore(2);
        AtomicInteger inUse = new AtomicInteger(), maxInUse = new AtomicInteger();
        ExecutorService ex = Executors.newFixedThreadPool(5);
        List<Future<?>> fs = new ArrayList<>();
        for (int i = 0; i < 10; i++) fs.add(ex.submit(() -> {
            slots.acquireUninterruptibly();
            try { int n = inUse.incrementAndGet(); maxInUse.accumulateAndGet(n, Math::max); Thread.sleep(2); inUse.decrementAndGet(); }
            catch (InterruptedException e) { } finally { slots.release(); }
        }));
        for (Future<?> f : fs) f.get();
        p("at most two in use " + (maxInUse.get() <= 2) + " permits " + slots.availablePermits());

        // CyclicBarrier
        List<String> actions = Collections.synchronizedList(new ArrayList<>());
        CyclicBarrier bar = new CyclicBarrier(3, () -> actions.add("trip"));
        List<Future<Integer>> arr = new ArrayList<>();
        for (int i = 0; i < 3; i++) arr.add(ex.submit(() -> bar.await() + bar.await() * 10));
        int sum = 0; for (Future<Integer> f : arr) sum += f.get();
        p("barrier arrival indices sum " + sum + " actions " + actions + " waiting " + bar.getNumberWaiting() + " broken " + bar.isBroken());
        Future<?> lone = ex.submit(() -> { bar.await(); return null; });
        while (bar.getNumberWaiting() < 1) Thread.sleep(1);
        bar.reset();
        try { lone.get(); } catch (ExecutionException e) { p("reset -> " + e.getCause().getClass().getSimpleName()); }
        try { bar.await(5, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("barrier timeout, broken " + bar.isBroken()); }
        try { bar.await(); } catch (BrokenBarrierException e) { p("already broken " + e.getMessage()); }
        bar.reset();
        p("after reset broken " + bar.isBroken() + " parties " + bar.getParties());
        CyclicBarrier failing = new CyclicBarrier(2, () -> { throw new IllegalStateException("action failed"); });
        Future<?> other = ex.submit(() -> { failing.await(); return null; });
        while (failing.getNumberWaiting() < 1) Thread.sleep(1);
        try { failing.await(); } catch (IllegalStateException e) { p("action exception to tripping thread " + e.getMessage()); }
        try { other.get(); } catch (ExecutionException e) { p("other sees " + e.getCause().getClass().getSimpleName()); }

        // CountDownLatch
        CountDownLatch l = new CountDownLatch(2);
        p("latch " + tail(l) + " timed " + l.await(5, TimeUnit.MILLISECONDS));
        l.countDown(); l.countDown(); l.countDown();
        p("latch " + tail(l) + " " + l.await(0, TimeUnit.MILLISECONDS));

        // ReentrantLock
        ReentrantLock lock = new ReentrantLock();
        p("lock " + tail(lock));
        lock.lock(); lock.lock();
        p("held " + tail(lock) + " holds " + lock.getHoldCount() + " locked " + lock.isLocked());
        Future<Boolean> tl = ex.submit(() -> lock.tryLock(10, TimeUnit.MILLISECONDS));
        p("other tryLock timed " + tl.get());
        CountDownLatch tryingLock = new CountDownLatch(1);
        Future<String> li = ex.submit(() -> { tryingLock.countDown(); try { lock.lockInterruptibly(); return "got"; } catch (InterruptedException e) { return "interrupted flag=" + Thread.currentThread().isInterrupted(); } });
        tryingLock.await();
        while (!lock.hasQueuedThreads()) Thread.sleep(1);
        p("queue length " + lock.getQueueLength());
        ex.shutdownNow();
        p("lockInterruptibly " + li.get());
        lock.unlock(); lock.unlock();
        try { lock.unlock(); } catch (IllegalMonitorStateException e) { p("unlock unowned IMSE " + e.getMessage()); }
        p("terminated " + ex.awaitTermination(5, TimeUnit.SECONDS));

        // thread states
        Object mon = new Object();
        Thread blocked;
        synchronized (mon) {
            blocked = new Thread(() -> { synchronized (mon) { } });
            blocked.start();
            while (blocked.getState() != Thread.State.BLOCKED) Thread.sleep(1);
            p("state " + blocked.getState());
        }
        blocked.join();
        Thread waiting = new Thread(() -> { synchronized (mon) { try { mon.wait(); } catch (InterruptedException e) { } } });
        waiting.start();
        while (waiting.getState() != Thread.State.WAITING) Thread.sleep(1);
        synchronized (mon) { mon.notifyAll(); }
        waiting.join();
        p("state after " + waiting.getState());
        // getAllStackTraces
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        p("all traces has main " + all.containsKey(Thread.currentThread()) + " main top frames contain Main.main " + Arrays.toString(all.get(Thread.currentThread())).contains("Main.main"));
        Thread sleeping = new Thread(() -> { try { Thread.sleep(10000); } catch (InterruptedException e) { } }, "sleepy");
        sleeping.start();
        while (sleeping.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
        StackTraceElement[] st = sleeping.getStackTrace();
        boolean inSleep = false; for (StackTraceElement e : st) if (e.getMethodName().equals("sleep") && e.getClassName().equals("java.lang.Thread")) inSleep = true;
        p("sleepy trace shows Thread.sleep " + inSleep + " last frame " + st[st.length - 1].getMethodName());
        sleeping.interrupt(); sleeping.join();
        p("dead trace length " + sleeping.getStackTrace().length + " unstarted " + new Thread().getStackTrace().length);
        // ThreadLocalRandom
        ThreadLocalRandom r = ThreadLocalRandom.current();
        boolean ok = true;
        for (int i = 0; i < 1000; i++) { int v = r.nextInt(5, 10); long w = r.nextLong(100); double d = r.nextDouble(1.0, 2.0); if (v < 5 || v >= 10 || w < 0 || w >= 100 || d < 1.0 || d >= 2.0) ok = false; }
        p("tlr bounds ok " + ok + " same instance in thread " + (ThreadLocalRandom.current() == r));
        try { r.nextInt(5, 5); } catch (IllegalArgumentException e) { p("tlr bad bound " + e.getMessage()); }
        try { r.nextLong(0); } catch (IllegalArgumentException e) { p("tlr nextLong(0) " + e.getMessage()); }
        try { r.setSeed(1); } catch (UnsupportedOperationException e) { p("tlr setSeed UOE"); }
        p("tlr ints " + r.ints(5, 0, 3).allMatch(x -> x >= 0 && x < 3) + " count " + r.longs(7).count());
        // lots of threads contending on a synchronized counter and a lock
        final int[] counter = {0};
        final Object cm = new Object();
        ReentrantLock fairLock = new ReentrantLock(true);
        final long[] lc = {0};
        List<Thread> many = new ArrayList<>();
        for (int i = 0; i < 50; i++) {
            Thread t = new Thread(() -> { for (int j = 0; j < 200; j++) { synchronized (cm) { counter[0]++; } fairLock.lock(); try { lc[0]++; } finally { fairLock.unlock(); } if (j % 50 == 0) Thread.yield(); } });
            many.add(t); t.start();
        }
        for (Thread t : many) t.join();
        p("contended counter " + counter[0] + " lock counter " + lc[0]);
        // notify before wait: the wait must rely on the condition, with a timeout
        final boolean[] done = {false};
        Thread notifier = new Thread(() -> { synchronized (mon) { done[0] = true; mon.notify(); } });
        notifier.start(); notifier.join();
        synchronized (mon) { long until = System.currentTimeMillis() + 1000; while (!done[0] && System.currentTimeMillis() < until) mon.wait(10); }
        p("condition seen " + done[0]);
        // completion via the common pool
        CompletableFuture<String> cf = CompletableFuture.supplyAsync(() -> Thread.currentThread() instanceof ForkJoinWorkerThread ? "common worker" : "other thread");
        String where = cf.get();
        p("supplyAsync default runs on " + (ForkJoinPool.getCommonPoolParallelism() > 1 ? where : "common worker"));
    }
}
