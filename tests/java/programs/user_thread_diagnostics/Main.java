import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.lang.management.LockInfo;
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Timer;
import java.util.TimerTask;
import java.util.TreeSet;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.ForkJoinWorkerThread;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicReference;
import java.util.concurrent.locks.ReentrantLock;

/** A service's diagnostics page: what dying threads print, deadlocks found, thread names of pools, timers. */
public class Main {
    static void p(String s) { System.out.println(s); }

    /** Runs body with System.err captured; returns what was written there. */
    static String captureErr(Runnable body) {
        PrintStream old = System.err;
        ByteArrayOutputStream buf = new ByteArrayOutputStream();
        System.setErr(new PrintStream(buf, true));
        try {
            body.run();
        } finally {
            System.setErr(old);
        }
        return buf.toString();
    }

    static void joinQuietly(Thread t) {
        try {
            t.join();
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
    }

    /** The lines a report shows of a dead thread's print: the header, its own frames, causes. */
    static void showDeathPrint(String label, String err) {
        p(label + ":");
        if (err.isEmpty()) {
            p("  (nothing printed)");
            return;
        }
        for (String line : err.split("\n")) {
            if (line.startsWith("Exception in thread") || line.startsWith("Caused by") || line.contains("Suppressed:")
                    || line.contains("at Main.")) {
                p("  " + line.trim());
            }
        }
    }

    static class Failure extends RuntimeException {
        Failure(String m, Throwable cause) { super(m, cause); }
        @Override public String toString() { return "Failure<" + getMessage() + ">"; }
    }

    static void failDeep(int depth) {
        if (depth == 0) {
            throw new IllegalStateException("deep " + depth);
        }
        failDeep(depth - 1);
    }

    static void uncaughtPrints() {
        Object[][] cases = {
            {"plain", (Runnable) () -> { throw new IllegalArgumentException("bad input 42"); }},
            {"no message", (Runnable) () -> { throw new UnsupportedOperationException(); }},
            {"quoted \"name\"", (Runnable) () -> { throw new RuntimeException("quoted"); }},
            {"with cause", (Runnable) () -> {
                try {
                    failDeep(2);
                } catch (IllegalStateException e) {
                    throw new Failure("wrapped", e);
                }
            }},
            {"with suppressed", (Runnable) () -> {
                RuntimeException e = new RuntimeException("primary");
                e.addSuppressed(new ArithmeticException("secondary"));
                throw e;
            }},
            {"error", (Runnable) () -> { throw new StackOverflowError(); }},
            {"thread death", (Runnable) () -> { throw new ThreadDeath(); }},
            {"checked via sneaky", (Runnable) () -> { Main.<RuntimeException>sneaky(new java.io.IOException("disk gone")); }},
        };
        for (Object[] c : cases) {
            String name = (String) c[0];
            Runnable body = (Runnable) c[1];
            String err = captureErr(() -> {
                Thread t = new Thread(body, name);
                t.start();
                joinQuietly(t);
            });
            showDeathPrint("default print of '" + name + "'", err);
        }
    }

    @SuppressWarnings("unchecked")
    static <T extends Throwable> void sneaky(Throwable t) throws T {
        throw (T) t;
    }

    static void handlerChoice() {
        List<String> log = new ArrayList<>();
        ThreadGroup outer = new ThreadGroup("outer") {
            @Override public void uncaughtException(Thread t, Throwable e) {
                synchronized (log) { log.add("outer group: " + t.getName() + " " + e.getMessage()); }
            }
        };
        ThreadGroup inner = new ThreadGroup(outer, "inner");
        ThreadGroup plain = new ThreadGroup("plain");
        Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
        String err = captureErr(() -> {
            Thread a = new Thread(inner, () -> { throw new RuntimeException("a"); }, "in-inner");
            Thread b = new Thread(inner, () -> { throw new RuntimeException("b"); }, "own-handler");
            b.setUncaughtExceptionHandler((t, e) -> { synchronized (log) { log.add("own: " + t.getName() + " " + e.getMessage()); } });
            a.start();
            joinQuietly(a);
            b.start();
            joinQuietly(b);
            Thread.setDefaultUncaughtExceptionHandler((t, e) -> { synchronized (log) { log.add("default: " + t.getName() + " " + e.getMessage()); } });
            Thread c = new Thread(plain, () -> { throw new RuntimeException("c"); }, "in-plain");
            Thread d = new Thread(inner, () -> { throw new RuntimeException("d"); }, "inner-with-default");
            c.start();
            joinQuietly(c);
            d.start();
            joinQuietly(d);
            Thread.setDefaultUncaughtExceptionHandler(null);
            Thread e = new Thread(plain, () -> { throw new RuntimeException("e"); }, "in-plain-again");
            e.start();
            joinQuietly(e);
        });
        Thread.setDefaultUncaughtExceptionHandler(old);
        log.forEach(s -> p("  " + s));
        showDeathPrint("after the default handler was removed", err);
        p("  group of a dead thread: " + new Thread(plain, () -> {}).getThreadGroup().getName());
        p("  handler of an unstarted thread is its group: " + (new Thread(inner, () -> {}).getUncaughtExceptionHandler() == inner));
    }


    static String lockClass(String lockName) {
        return lockName == null ? "null" : lockName.substring(0, lockName.indexOf('@'));
    }

    static void describeCycle(ThreadMXBean mx, long[] ids, String label) {
        if (ids == null) {
            p("  " + label + ": none");
            return;
        }
        TreeSet<String> lines = new TreeSet<>();
        for (ThreadInfo ti : mx.getThreadInfo(ids)) {
            LockInfo li = ti.getLockInfo();
            lines.add(ti.getThreadName() + " " + ti.getThreadState() + " on " + lockClass(ti.getLockName())
                    + " held by " + ti.getLockOwnerName()
                    + " lockinfo=" + (li == null ? "null" : li.getClassName()));
        }
        p("  " + label + ": " + ids.length + " threads");
        lines.forEach(s -> p("    " + s));
    }

    static void deadlocks() throws InterruptedException {
        ThreadMXBean mx = ManagementFactory.getThreadMXBean();
        p("  before: " + Arrays.toString(mx.findMonitorDeadlockedThreads()));

        // two locks taken in opposite orders: not a monitor deadlock, but each thread's info names the owner
        ReentrantLock l1 = new ReentrantLock();
        ReentrantLock l2 = new ReentrantLock();
        CountDownLatch bothLocked = new CountDownLatch(2);
        Thread t3 = new Thread(() -> lockBoth(l1, l2, bothLocked), "lock-1-then-2");
        Thread t4 = new Thread(() -> lockBoth(l2, l1, bothLocked), "lock-2-then-1");
        t3.setDaemon(true);
        t4.setDaemon(true);
        t3.start();
        t4.start();
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(20);
        while (!(t3.getState() == Thread.State.WAITING && t4.getState() == Thread.State.WAITING
                && l1.hasQueuedThreads() && l2.hasQueuedThreads()) && System.nanoTime() < end) {
            Thread.sleep(5);
        }
        long[] mon = mx.findMonitorDeadlockedThreads();
        p("  with lock cycle, monitor deadlocked threads: " + (mon == null ? 0 : mon.length));
        describeCycle(mx, new long[] {t3.getId(), t4.getId()}, "lock deadlock");
        p("  join(50) on a waiting thread returns alive=" + join50(t3));
        p("  t3 state " + t3.getState() + ", l1 held by other=" + l1.isLocked() + " queued=" + l1.getQueueLength());
    }

    static boolean join50(Thread t) throws InterruptedException {
        t.join(50);
        return t.isAlive();
    }


    static void lockBoth(ReentrantLock first, ReentrantLock second, CountDownLatch bothLocked) {
        first.lock();
        try {
            bothLocked.countDown();
            try {
                bothLocked.await();
            } catch (InterruptedException e) {
                return;
            }
            second.lock();
            p("never");
        } finally {
            first.unlock();
        }
    }

    static String normalisePoolName(String n) {
        return n.replaceAll("pool-\\d+-", "pool-N-").replaceAll("ForkJoinPool-\\d+-", "ForkJoinPool-N-")
                .replaceAll("worker-\\d+", "worker-M");
    }

    /** The thread a pool runs a task on (waited for with a latch: a joining caller may run the task itself). */
    static Thread runOn(ForkJoinPool pool) throws InterruptedException {
        AtomicReference<Thread> ran = new AtomicReference<>();
        CountDownLatch done = new CountDownLatch(1);
        pool.execute(() -> {
            ran.set(Thread.currentThread());
            done.countDown();
        });
        done.await();
        return ran.get();
    }

    static void poolNames() throws Exception {
        ExecutorService a = Executors.newSingleThreadExecutor();
        ExecutorService b = Executors.newFixedThreadPool(1);
        String na = a.submit(() -> Thread.currentThread().getName()).get();
        String nb = b.submit(() -> Thread.currentThread().getName()).get();
        int pa = Integer.parseInt(na.split("-")[1]);
        int pb = Integer.parseInt(nb.split("-")[1]);
        p("  single: " + normalisePoolName(na) + " fixed: " + normalisePoolName(nb) + " numbered in order: " + (pb == pa + 1));
        p("  executor threads daemon=" + a.submit(() -> Thread.currentThread().isDaemon()).get()
                + " priority=" + a.submit(() -> Thread.currentThread().getPriority()).get()
                + " group is main's=" + (a.submit(() -> Thread.currentThread().getThreadGroup()).get() == Thread.currentThread().getThreadGroup()));
        a.shutdown();
        b.shutdown();
        a.awaitTermination(10, TimeUnit.SECONDS);
        b.awaitTermination(10, TimeUnit.SECONDS);

        Thread common = runOn(ForkJoinPool.commonPool());
        p("  common pool worker: " + normalisePoolName(common.getName()) + " daemon=" + common.isDaemon()
                + " is FJ worker=" + (common instanceof ForkJoinWorkerThread)
                + " pool is common=" + (((ForkJoinWorkerThread) common).getPool() == ForkJoinPool.commonPool()));
        ForkJoinPool own = new ForkJoinPool(2);
        Thread ownWorker = runOn(own);
        p("  own pool worker: " + normalisePoolName(ownWorker.getName()) + " daemon=" + ownWorker.isDaemon()
                + " parallelism=" + own.getParallelism());
        p("  own pool: " + own.toString().replaceAll("@[0-9a-f]+", "@H").replaceAll("size = \\d+", "size = S")
                .replaceAll("active = \\d+", "active = A").replaceAll("running = \\d+", "running = R")
                .replaceAll("steals = \\d+", "steals = T"));
        ForkJoinPool named = new ForkJoinPool(1, pool -> {
            ForkJoinWorkerThread w = ForkJoinPool.defaultForkJoinWorkerThreadFactory.newThread(pool);
            w.setName("indexer-" + w.getPoolIndex());
            return w;
        }, null, true);
        p("  custom factory: " + runOn(named).getName() + " async=" + named.getAsyncMode());
        own.shutdown();
        named.shutdown();
        p("  terminated: " + own.awaitTermination(10, TimeUnit.SECONDS) + " " + named.awaitTermination(10, TimeUnit.SECONDS));
        try {
            own.submit(() -> 1);
            p("  submit after shutdown accepted");
        } catch (java.util.concurrent.RejectedExecutionException e) {
            p("  submit after shutdown: " + e.getClass().getSimpleName());
        }
    }

    /** Runs each {label, Runnable} and shows whether it succeeded or what it threw. */
    static void attemptEach(Object[][] attempts) {
        for (Object[] a : attempts) {
            try {
                ((Runnable) a[1]).run();
                p("  " + a[0] + ": ok");
            } catch (RuntimeException e) {
                p("  " + a[0] + ": " + e);
            }
        }
    }

    static void timers() throws Exception {
        Timer timer = new Timer();
        AtomicReference<Thread> timerThread = new AtomicReference<>();
        CountDownLatch ran = new CountDownLatch(1);
        timer.schedule(new TimerTask() {
            @Override public void run() {
                timerThread.set(Thread.currentThread());
                ran.countDown();
            }
        }, 0);
        ran.await();
        Thread tt = timerThread.get();
        p("  timer thread: " + tt.getName().replaceAll("\\d+", "N") + " daemon=" + tt.isDaemon());

        String err = captureErr(() -> {
            timer.schedule(new TimerTask() {
                @Override public void run() { throw new IllegalStateException("task blew up"); }
            }, 0);
            joinQuietly(tt);
        });
        showDeathPrint("timer task exception", err.replaceAll("Timer-\\d+", "Timer-N"));
        Object[][] attempts = {
            {"schedule after death", (Runnable) () -> timer.schedule(new TimerTask() { public void run() { } }, 10)},
            {"cancel after death", (Runnable) timer::cancel},
            {"purge after death", (Runnable) () -> p("    purged " + timer.purge())},
        };
        attemptEach(attempts);

        Timer t2 = new Timer("ticker", true);
        // keeps the timer's thread busy so that it cannot drop cancelled tasks before purge does
        CountDownLatch busy = new CountDownLatch(1);
        CountDownLatch release = new CountDownLatch(1);
        t2.schedule(new TimerTask() {
            @Override public void run() {
                p("  task on " + Thread.currentThread().getName() + " daemon=" + Thread.currentThread().isDaemon());
                busy.countDown();
                try {
                    release.await();
                } catch (InterruptedException e) {
                    p("  interrupted");
                }
            }
        }, 0);
        busy.await();
        TimerTask once = new TimerTask() { public void run() { } };
        t2.schedule(once, 100000);
        p("  cancel pending: " + once.cancel() + " again: " + once.cancel());
        Object[][] bad = {
            {"reschedule cancelled", (Runnable) () -> t2.schedule(once, 10)},
            {"negative delay", (Runnable) () -> t2.schedule(new TimerTask() { public void run() { } }, -1)},
            {"non-positive period", (Runnable) () -> t2.schedule(new TimerTask() { public void run() { } }, 1, 0)},
            {"negative time", (Runnable) () -> t2.schedule(new TimerTask() { public void run() { } }, new java.util.Date(-5))},
        };
        attemptEach(bad);
        p("  purge after cancel: " + t2.purge() + " then " + t2.purge());
        release.countDown();
        t2.cancel();
        try {
            t2.schedule(new TimerTask() { public void run() { } }, 1);
        } catch (IllegalStateException e) {
            p("  after cancel: " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        p("== uncaught prints");
        uncaughtPrints();
        p("== handler choice");
        handlerChoice();
        p("== deadlocks");
        deadlocks();
        p("== pool names");
        poolNames();
        p("== timers");
        timers();
        p("== exit");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> System.out.println("hook ran, last worker done")));
        Thread sleeper = new Thread(() -> {
            try {
                Thread.sleep(Long.MAX_VALUE);
            } catch (InterruptedException e) {
                System.out.println("sleeper interrupted");
            }
        }, "daemon-sleeper");
        sleeper.setDaemon(true);
        sleeper.start();
        while (sleeper.getState() != Thread.State.TIMED_WAITING) {
            Thread.sleep(1);
        }
        ThreadInfo slept = ManagementFactory.getThreadMXBean().getThreadInfo(sleeper.getId(), 1);
        p("sleeper " + slept.getThreadState() + " lock " + slept.getLockName() + " " + slept.getLockInfo() + " in "
                + slept.getStackTrace()[0].getClassName() + "." + slept.getStackTrace()[0].getMethodName());
        CountDownLatch mainDone = new CountDownLatch(1);
        Thread last = new Thread(() -> {
            try {
                mainDone.await();
            } catch (InterruptedException e) {
                return;
            }
            System.out.println("non-daemon worker finishes after main");
        }, "last-worker");
        last.start();
        p("main returns");
        mainDone.countDown();
    }
}
