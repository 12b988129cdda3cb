import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

public class Main {
    static String h(Object o) { return String.valueOf(o).replaceAll("@[0-9a-f]+", "@H"); }

    static Thread.State waitFor(Thread t, Thread.State want) throws InterruptedException {
        long end = System.currentTimeMillis() + 10000;
        Thread.State s;
        while ((s = t.getState()) != want && System.currentTimeMillis() < end) Thread.sleep(1);
        return s;
    }

    // the non-reentrant mutex and the latch a developer builds from the synchronizer framework
    static final class Mutex implements Lock {
        static final class Sync extends AbstractQueuedSynchronizer {
            protected boolean isHeldExclusively() { return getState() == 1; }
            protected boolean tryAcquire(int acquires) {
                if (compareAndSetState(0, 1)) { setExclusiveOwnerThread(Thread.currentThread()); return true; }
                return false;
            }
            protected boolean tryRelease(int releases) {
                if (getState() == 0) throw new IllegalMonitorStateException("not locked");
                setExclusiveOwnerThread(null);
                setState(0);
                return true;
            }
            Condition newCondition() { return new ConditionObject(); }
        }
        final Sync sync = new Sync();
        public void lock() { sync.acquire(1); }
        public boolean tryLock() { return sync.tryAcquire(1); }
        public void unlock() { sync.release(1); }
        public Condition newCondition() { return sync.newCondition(); }
        public void lockInterruptibly() throws InterruptedException { sync.acquireInterruptibly(1); }
        public boolean tryLock(long timeout, TimeUnit unit) throws InterruptedException { return sync.tryAcquireNanos(1, unit.toNanos(timeout)); }
    }

    static final class BooleanLatch {
        static final class Sync extends AbstractQueuedSynchronizer {
            boolean isSignalled() { return getState() != 0; }
            protected int tryAcquireShared(int ignore) { return isSignalled() ? 1 : -1; }
            protected boolean tryReleaseShared(int ignore) { setState(1); return true; }
        }
        final Sync sync = new Sync();
        void signal() { sync.releaseShared(1); }
        void await() throws InterruptedException { sync.acquireSharedInterruptibly(1); }
    }

    static void synchronizerFramework() throws Exception {
        System.out.println("== custom synchronizers");
        final Mutex m = new Mutex();
        System.out.println(h(m.sync));
        m.lock();
        System.out.println("tryLock again (not reentrant)=" + m.tryLock() + " " + h(m.sync));
        final AtomicInteger counter = new AtomicInteger();
        final int[] plain = {0};
        Thread[] ts = new Thread[4];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread("m" + i) {
                public void run() {
                    for (int k = 0; k < 500; k++) { m.lock(); try { plain[0]++; } finally { m.unlock(); } }
                    counter.incrementAndGet();
                }
            };
            ts[i].start();
        }
        long end = System.currentTimeMillis() + 10000;
        while (m.sync.getQueueLength() < 4 && System.currentTimeMillis() < end) Thread.sleep(1);
        System.out.println("queued=" + m.sync.getQueueLength() + " hasQueued=" + m.sync.hasQueuedThreads()
            + " first queued is m*=" + m.sync.getFirstQueuedThread().getName().startsWith("m") + " " + h(m.sync));
        m.unlock();
        for (Thread t : ts) t.join();
        System.out.println("mutex count=" + plain[0] + " threads=" + counter.get() + " " + h(m.sync));
        try { m.unlock(); } catch (IllegalMonitorStateException e) { System.out.println("unlock free mutex: " + e.getMessage()); }

        final Condition ready = m.newCondition();
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Thread waiter = new Thread() {
            public void run() {
                m.lock();
                try { ready.await(); log.add("waiter woke holding=" + m.sync.isHeldExclusively()); }
                catch (InterruptedException e) { log.add("interrupted"); }
                finally { m.unlock(); }
            }
        };
        waiter.start();
        waitFor(waiter, Thread.State.WAITING);
        m.lock();
        System.out.println("condition waiters=" + m.sync.getWaitQueueLength((AbstractQueuedSynchronizer.ConditionObject) ready)
            + " has=" + m.sync.hasWaiters((AbstractQueuedSynchronizer.ConditionObject) ready)
            + " waiting thread=" + (m.sync.getWaitingThreads((AbstractQueuedSynchronizer.ConditionObject) ready).iterator().next() == waiter));
        ready.signalAll();
        m.unlock();
        waiter.join();
        System.out.println(log);

        final BooleanLatch latch = new BooleanLatch();
        final AtomicInteger passed = new AtomicInteger();
        List<Thread> ws = new ArrayList<Thread>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread() {
                public void run() { try { latch.await(); passed.incrementAndGet(); } catch (InterruptedException e) { } }
            };
            ws.add(t); t.start();
        }
        for (Thread t : ws) waitFor(t, Thread.State.WAITING);
        System.out.println("shared waiters=" + latch.sync.getSharedQueuedThreads().size() + " exclusive=" + latch.sync.getExclusiveQueuedThreads().size()
            + " passed=" + passed.get());
        latch.signal();
        for (Thread t : ws) t.join();
        System.out.println("latch passed=" + passed.get());
        Thread.currentThread().interrupt();
        try { new BooleanLatch().await(); } catch (InterruptedException e) { System.out.println("latch interrupted: " + e); }
        AbstractQueuedLongSynchronizer longSync = new AbstractQueuedLongSynchronizer() {
            protected boolean tryAcquire(long arg) { return compareAndSetState(0, arg); }
            protected boolean tryRelease(long arg) { setState(0); return true; }
        };
        longSync.acquire(1L << 40);
        System.out.println(h(longSync));
        longSync.release(0);
        try { new AbstractQueuedSynchronizer() { }.acquire(1); } catch (UnsupportedOperationException e) { System.out.println("base tryAcquire: " + e); }
    }

    static void monitors() throws Exception {
        System.out.println("== monitors");
        final Object mon = new Object();
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Thread deep = new Thread("deep") {
            public void run() { enter(5); }
            void enter(int n) {
                synchronized (mon) {
                    if (n > 1) { enter(n - 1); return; }
                    try {
                        mon.wait();
                        log.add("deep woke, holds=" + Thread.holdsLock(mon));
                    } catch (InterruptedException e) { log.add("deep interrupted"); }
                }
                log.add("deep left level, holds=" + Thread.holdsLock(mon));
            }
        };
        deep.start();
        waitFor(deep, Thread.State.WAITING);
        synchronized (mon) {
            log.add("main got the monitor of a five-deep waiter");
            mon.notifyAll();
        }
        deep.join();
        System.out.println(log);
        // class monitors of static synchronized methods
        final int[] total = {0};
        Thread[] ts = new Thread[4];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread() { public void run() { for (int k = 0; k < 1000; k++) bump(total); } };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("static synchronized total=" + total[0] + " holds class lock=" + Thread.holdsLock(Main.class));
        synchronized (Main.class) { System.out.println("inside: holds class lock=" + Thread.holdsLock(Main.class)); }
        // a thread blocked on a monitor shows BLOCKED and its stack
        final Object gate = new Object();
        Thread blocked;
        synchronized (gate) {
            blocked = new Thread("blocked") { public void run() { synchronized (gate) { log.add("blocked got gate"); } } };
            blocked.start();
            System.out.println("blocked state=" + waitFor(blocked, Thread.State.BLOCKED));
        }
        blocked.join();
        try { Thread.holdsLock(null); } catch (NullPointerException e) { System.out.println("holdsLock(null): NPE"); }
        // stack of a sleeping and a waiting thread, as seen from outside
        final CountDownLatch stop = new CountDownLatch(1);
        Thread sleeper = new Thread("sleeper") {
            public void run() { try { Thread.sleep(60000); } catch (InterruptedException e) { } }
        };
        Thread lwaiter = new Thread("lwaiter") {
            public void run() { try { stop.await(); } catch (InterruptedException e) { } }
        };
        sleeper.start(); lwaiter.start();
        waitFor(sleeper, Thread.State.TIMED_WAITING);
        waitFor(lwaiter, Thread.State.WAITING);
        System.out.println("sleeper top=" + frames(sleeper.getStackTrace(), 2).replaceAll("Main\\$\\d+", "Main\\$N"));
        System.out.println("lwaiter has await frame=" + frames(lwaiter.getStackTrace(), 99).contains("CountDownLatch.await"));
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println("all traces has sleeper=" + all.containsKey(sleeper) + " main=" + all.containsKey(Thread.currentThread()));
        sleeper.interrupt(); stop.countDown();
        sleeper.join(); lwaiter.join();
        System.out.println("finished thread trace length=" + sleeper.getStackTrace().length);
        Thread.currentThread().interrupt();
        try { Thread.sleep(10); } catch (InterruptedException e) { System.out.println("sleep(10) interrupted at " + frames(e.getStackTrace(), 2)); }
        Thread.currentThread().interrupt();
        try { Thread.sleep(0, 1); } catch (InterruptedException e) { System.out.println("sleep(0, 1) interrupted at " + frames(e.getStackTrace(), 3)); }
        Thread.currentThread().interrupt();
        try { Thread.sleep(0); } catch (InterruptedException e) { System.out.println("sleep(0) interrupted: " + e.getMessage()); }
        StackTraceElement[] mine = Thread.currentThread().getStackTrace();
        System.out.println("own trace starts " + mine[0].getClassName() + "." + mine[0].getMethodName() + " then " + mine[1].getMethodName());
    }

    static synchronized void bump(int[] total) { total[0]++; }

    static String frames(StackTraceElement[] st, int n) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < st.length && i < n; i++) {
            if (sb.length() > 0) sb.append(" | ");
            sb.append(st[i].getClassName()).append('.').append(st[i].getMethodName()).append(st[i].isNativeMethod() ? "(native)" : "");
        }
        return sb.toString();
    }

    static void timers() throws Exception {
        System.out.println("== Timer");
        Timer timer = new Timer("ticker", true);
        final CountDownLatch three = new CountDownLatch(3);
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        TimerTask periodic = new TimerTask() {
            int n;
            public void run() { n++; if (n <= 3) { log.add("tick " + n + " on " + Thread.currentThread().getName()); three.countDown(); } }
        };
        timer.scheduleAtFixedRate(periodic, 0, 10);
        three.await();
        System.out.println("cancel periodic=" + periodic.cancel() + " again=" + periodic.cancel());
        List<String> firstThree = new ArrayList<String>(log.subList(0, 3));
        System.out.println(firstThree);
        try { timer.schedule(periodic, 10); } catch (IllegalStateException e) { System.out.println("reschedule: " + e.getMessage()); }
        TimerTask once = new TimerTask() { public void run() { log.add("once"); } };
        try { timer.schedule(once, -1); } catch (IllegalArgumentException e) { System.out.println("negative delay: " + e.getMessage()); }
        try { timer.schedule(once, 1, 0); } catch (IllegalArgumentException e) { System.out.println("zero period: " + e.getMessage()); }
        try { timer.schedule(once, new Date(-5)); } catch (IllegalArgumentException e) { System.out.println("negative time: " + e.getMessage()); }
        // The timer's thread is kept inside a task while tasks are cancelled and purged: otherwise it
        // may drop the cancelled tasks itself first, and purge's count depends on who ran first.
        Timer idle = new Timer(true);
        final CountDownLatch busy = new CountDownLatch(1), release = new CountDownLatch(1);
        idle.schedule(new TimerTask() {
            public void run() {
                busy.countDown();
                try { release.await(); } catch (InterruptedException e) { }
            }
        }, 0);
        busy.await();
        TimerTask later = new TimerTask() { public void run() { } };
        TimerTask later2 = new TimerTask() { public void run() { } };
        idle.schedule(later, 100000);
        idle.schedule(later2, 200000, 1000);
        idle.schedule(new TimerTask() { public void run() { } }, 300000);
        later.cancel(); later2.cancel();
        System.out.println("purge=" + idle.purge() + " again=" + idle.purge() + " scheduledExecutionTime=" + (later.scheduledExecutionTime() > 0));
        release.countDown();
        idle.cancel();
        final CountDownLatch boom = new CountDownLatch(1);
        Timer dying = new Timer("dying");
        dying.schedule(new TimerTask() { public void run() { boom.countDown(); throw new IllegalStateException("task failed"); } }, 0);
        boom.await();
        long stopAt = System.currentTimeMillis() + 10000;
        String outcome = "still accepting";
        while (System.currentTimeMillis() < stopAt) {
            try { dying.schedule(new TimerTask() { public void run() { } }, 100000); Thread.sleep(5); }
            catch (IllegalStateException e) { outcome = e.getMessage(); break; }
        }
        System.out.println("after a task threw: " + outcome);
        timer.cancel();
        try { timer.schedule(new TimerTask() { public void run() { } }, 1); } catch (IllegalStateException e) { System.out.println("cancelled timer: " + e.getMessage()); }
    }

    static void forkJoinMore() throws Exception {
        System.out.println("== fork/join details");
        ForkJoinPool pool = new ForkJoinPool(2);
        System.out.println(h(pool).replaceAll("size = \\d+", "size = N").replaceAll("steals = \\d+", "steals = N"));
        final List<String> events = Collections.synchronizedList(new ArrayList<String>());
        class Node extends CountedCompleter<Void> {
            final int depth; final String name;
            Node(CountedCompleter<?> parent, int depth, String name) { super(parent); this.depth = depth; this.name = name; }
            public void compute() {
                if (depth > 0) {
                    setPendingCount(2);
                    new Node(this, depth - 1, name + "L").fork();
                    new Node(this, depth - 1, name + "R").fork();
                } else if (name.equals("rLRL")) {
                    throw new ArithmeticException("bad leaf " + name);
                }
                tryComplete();
            }
            public void onCompletion(CountedCompleter<?> caller) { if (depth == 3) events.add("root completed"); }
            public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) {
                events.add(name + " saw " + ex.getClass().getSimpleName());
                return true;
            }
        }
        Node ok = new Node(null, 3, "r") {
            public void compute() { if (depth > 0) { setPendingCount(2); new Node(this, depth - 1, "okL").fork(); new Node(this, depth - 1, "okR").fork(); } tryComplete(); }
        };
        pool.invoke(ok);
        System.out.println("ok events=" + events + " done=" + ok.isDone() + " normal=" + ok.isCompletedNormally());
        events.clear();
        Node failing = new Node(null, 3, "r");
        try { pool.invoke(failing); } catch (ArithmeticException e) { System.out.println("completer failure root message=" + rootMessage(e)); }
        // the chain from the failed leaf up; whether the root's own hook runs depends on who joins it
        List<String> sorted = new ArrayList<String>(events);
        sorted.remove("r saw ArithmeticException");
        Collections.sort(sorted);
        System.out.println("exceptional path=" + sorted);

        RecursiveTask<Integer> never = new RecursiveTask<Integer>() {
            protected Integer compute() { return 1; }
        };
        System.out.println("cancel unstarted=" + never.cancel(true) + " isCancelled=" + never.isCancelled() + " abnormal=" + never.isCompletedAbnormally());
        try { never.join(); } catch (CancellationException e) { System.out.println("join cancelled: CancellationException"); }
        System.out.println("exception of cancelled=" + never.getException().getClass().getSimpleName());
        RecursiveTask<Integer> completed = new RecursiveTask<Integer>() { protected Integer compute() { return 1; } };
        completed.complete(99);
        System.out.println("complete()=" + completed.join() + " rawResult=" + completed.getRawResult());
        RecursiveAction failedManually = new RecursiveAction() { protected void compute() { } };
        failedManually.completeExceptionally(new java.io.IOException("io"));
        try { failedManually.join(); } catch (RuntimeException e) { System.out.println("completeExceptionally(checked) join: " + e.getClass().getName() + " cause " + e.getCause()); }
        List<RecursiveTask<Integer>> batch = new ArrayList<RecursiveTask<Integer>>();
        for (int i = 1; i <= 5; i++) {
            final int n = i;
            batch.add(new RecursiveTask<Integer>() { protected Integer compute() { return n * n; } });
        }
        int sq = pool.invoke(new RecursiveTask<Integer>() {
            protected Integer compute() {
                int s = 0;
                for (RecursiveTask<Integer> t : invokeAll(batch)) s += t.join();
                return s + (inForkJoinPool() ? 0 : 1000) + (getPool() != null ? 0 : 10000);
            }
        });
        System.out.println("invokeAll(collection)=" + sq + " outside pool inForkJoinPool=" + ForkJoinTask.inForkJoinPool());
        final CountDownLatch hold = new CountDownLatch(1);
        ForkJoinTask<Integer> timed = pool.submit(new Callable<Integer>() { public Integer call() throws Exception { hold.await(); return 0; } });
        try { timed.get(20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("timed get: TimeoutException"); }
        System.out.println("cancel=" + timed.cancel(true) + " isCancelled=" + timed.isCancelled());
        hold.countDown();
        System.out.println("quiescent=" + pool.awaitQuiescence(10, TimeUnit.SECONDS));
        ExecutorService stealing = Executors.newWorkStealingPool(3);
        System.out.println("work stealing is FJP=" + (stealing instanceof ForkJoinPool) + " parallelism=" + ((ForkJoinPool) stealing).getParallelism()
            + " async=" + ((ForkJoinPool) stealing).getAsyncMode());
        List<Callable<String>> calls = new ArrayList<Callable<String>>();
        for (int i = 0; i < 4; i++) { final int n = i; calls.add(new Callable<String>() { public String call() { return "c" + n; } }); }
        List<String> results = new ArrayList<String>();
        for (Future<String> f : stealing.invokeAll(calls)) results.add(f.get());
        System.out.println("work stealing results=" + results);
        stealing.shutdown();
        pool.shutdownNow();
        System.out.println("terminated=" + pool.awaitTermination(10, TimeUnit.SECONDS) + " " + stealing.awaitTermination(10, TimeUnit.SECONDS));
        System.out.println(h(pool).replaceAll("steals = \\d+", "steals = N"));
    }

    static String rootMessage(Throwable t) { while (t.getCause() != null) t = t.getCause(); return t.getMessage(); }

    static void futureTasks() throws Exception {
        System.out.println("== FutureTask and TimeUnit");
        final List<String> log = new ArrayList<String>();
        FutureTask<String> ft = new FutureTask<String>(new Callable<String>() { public String call() { return "computed"; } }) {
            protected void done() { log.add("done hook, cancelled=" + isCancelled()); }
            protected void set(String v) { super.set(v + "!"); }
        };
        System.out.println("before: done=" + ft.isDone());
        ft.run();
        ft.run();
        System.out.println("result=" + ft.get() + " " + log + " cancel after done=" + ft.cancel(true));
        FutureTask<Integer> failing = new FutureTask<Integer>(new Callable<Integer>() { public Integer call() throws Exception { throw new java.util.zip.DataFormatException("bad data"); } });
        failing.run();
        try { failing.get(); } catch (ExecutionException e) { System.out.println("failing: " + e.getMessage() + " / " + e.getCause().getClass().getSimpleName()); }
        FutureTask<Integer> runnableBased = new FutureTask<Integer>(new Runnable() { public void run() { } }, 7);
        runnableBased.run();
        System.out.println("runnable result=" + runnableBased.get() + " callable adapter=" + Executors.callable(new Runnable() { public void run() { } }).call());
        final FutureTask<String> blocking = new FutureTask<String>(new Callable<String>() {
            public String call() throws Exception { Thread.sleep(60000); return "never"; }
        });
        Thread runner = new Thread(blocking);
        runner.start();
        waitFor(runner, Thread.State.TIMED_WAITING);
        System.out.println("cancel(true) running=" + blocking.cancel(true) + " isDone=" + blocking.isDone());
        runner.join();
        try { blocking.get(); } catch (CancellationException e) { System.out.println("get cancelled: CancellationException"); }

        System.out.println(TimeUnit.HOURS.toMinutes(3) + " " + TimeUnit.MILLISECONDS.toSeconds(-1500) + " " + TimeUnit.DAYS.toNanos(200000)
            + " " + TimeUnit.SECONDS.convert(90, TimeUnit.MINUTES) + " " + TimeUnit.NANOSECONDS.toMicros(Long.MIN_VALUE)
            + " " + TimeUnit.MICROSECONDS.toMillis(999) + " " + TimeUnit.valueOf("DAYS") + " " + Arrays.toString(TimeUnit.values()));
        try { TimeUnit.valueOf("WEEKS"); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        Thread quick = new Thread() { public void run() { } };
        quick.start();
        TimeUnit.SECONDS.timedJoin(quick, 10);
        TimeUnit.MILLISECONDS.sleep(-3);
        Object mon = new Object();
        synchronized (mon) { TimeUnit.MILLISECONDS.timedWait(mon, 1); }
        System.out.println("timedJoin alive=" + quick.isAlive());
        ThreadLocalRandom r = ThreadLocalRandom.current();
        String[] bad = {"nextInt(0)", "nextInt(5,5)", "nextLong(-1)", "nextDouble(1,0)", "ints(-1)", "setSeed"};
        for (String b : bad) {
            try {
                if (b.equals("nextInt(0)")) r.nextInt(0);
                else if (b.equals("nextInt(5,5)")) r.nextInt(5, 5);
                else if (b.equals("nextLong(-1)")) r.nextLong(-1);
                else if (b.equals("nextDouble(1,0)")) r.nextDouble(1, 0);
                else if (b.equals("ints(-1)")) r.ints(-1);
                else r.setSeed(1);
                System.out.println(b + ": no exception");
            } catch (RuntimeException e) { System.out.println(b + ": " + e); }
        }
        int v = r.nextInt(3, 4);
        System.out.println("nextInt(3,4)=" + v + " in range double=" + (r.nextDouble(2.0) < 2.0));
    }

    public static void main(String[] args) throws Exception {
        synchronizerFramework();
        monitors();
        timers();
        forkJoinMore();
        futureTasks();
        System.out.println("end");
    }
}
