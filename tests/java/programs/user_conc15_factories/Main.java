import java.security.PrivilegedAction;
import java.security.PrivilegedExceptionAction;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.Future;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * An application server's thread plumbing: the threads its factories make (names, groups,
 * priorities, daemon status, inherited values), the wrappers it hands to plugins, scheduled
 * maintenance tasks and a pool that logs around each task and its own end, with hooks that fail.
 */
public class Main {
    static String outcome(Throwable t) {
        return t.getClass().getName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    static final InheritableThreadLocal<List<String>> context = new InheritableThreadLocal<List<String>>() {
        @Override
        protected List<String> initialValue() {
            return new ArrayList<>(Collections.singletonList("root"));
        }

        @Override
        protected List<String> childValue(List<String> parent) {
            List<String> copy = new ArrayList<>(parent);
            copy.add("child of " + Thread.currentThread().getName());
            return copy;
        }
    };

    static final InheritableThreadLocal<String> plain = new InheritableThreadLocal<>();

    static String describe(Thread t) {
        return "name=" + t.getName() + " group=" + t.getThreadGroup().getName() + " prio=" + t.getPriority()
                + " daemon=" + t.isDaemon();
    }

    /** Starts a thread from the factory and answers what it saw of itself. */
    static String made(ThreadFactory f) throws InterruptedException {
        String[] seen = new String[1];
        Thread t = f.newThread(() -> seen[0] = describe(Thread.currentThread()) + " context=" + context.get()
                + " plain=" + plain.get());
        System.out.println("  before start: state=" + t.getState() + " " + describe(t));
        t.start();
        t.join();
        return seen[0];
    }

    static void factories() throws Exception {
        System.out.println("== factories");
        context.get().add("request-1");
        plain.set("tenant-a");
        Thread.currentThread().setPriority(7);
        ThreadGroup group = new ThreadGroup("plugins");
        group.setMaxPriority(6);
        String[] result = new String[4];
        Thread maker = new Thread(group, () -> {
            try {
                ThreadFactory a = Executors.defaultThreadFactory();
                ThreadFactory b = Executors.defaultThreadFactory();
                result[0] = made(a).replaceAll("pool-\\d+", "pool-N");
                result[1] = made(a).replaceAll("pool-\\d+", "pool-N");
                String first = a.newThread(() -> { }).getName();
                String second = b.newThread(() -> { }).getName();
                int pa = Integer.parseInt(first.split("-")[1]);
                int pb = Integer.parseInt(second.split("-")[1]);
                result[2] = "second factory numbered next: " + (pb == pa + 1) + " thread numbers " + first.split("-")[3]
                        + "," + second.split("-")[3];
                result[3] = "privileged: " + made(Executors.privilegedThreadFactory()).replaceAll("pool-\\d+", "pool-N");
            } catch (Throwable e) {
                result[0] = outcome(e);
            }
        }, "plugin-loader");
        maker.setDaemon(true);
        maker.setPriority(9);
        System.out.println("maker " + describe(maker));
        maker.start();
        maker.join();
        for (String r : result) {
            System.out.println(r);
        }
        System.out.println("main context unchanged: " + context.get() + " " + plain.get());
        Thread child = new Thread(() -> {
            context.get().add("child's own");
            plain.set("tenant-b");
        }, "worker");
        child.start();
        child.join();
        System.out.println("after child changed its copy: " + context.get() + " " + plain.get());
        Thread.currentThread().setPriority(Thread.NORM_PRIORITY);
    }

    static void priorities() throws Exception {
        System.out.println("== priorities");
        Thread t = new Thread(() -> { }, "p");
        for (int p : new int[] {Thread.MIN_PRIORITY - 1, Thread.MAX_PRIORITY + 1, Integer.MIN_VALUE, 1, 10}) {
            Attempt.attempt("setPriority(" + p + ")", () -> {
                t.setPriority(p);
                return t.getPriority();
            });
        }
        ThreadGroup low = new ThreadGroup("low");
        low.setMaxPriority(3);
        Thread inLow = new Thread(low, () -> { }, "in-low");
        System.out.println("new thread in a group of max 3 from a thread of prio " + Thread.currentThread().getPriority()
                + ": " + inLow.getPriority());
        inLow.setPriority(8);
        System.out.println("raised to 8 in that group: " + inLow.getPriority());
        System.out.println(t);
        System.out.println(inLow);
        Thread.currentThread().setPriority(2);
        Thread kid = new Thread(() -> { }, "kid");
        System.out.println("child of prio 2 thread: " + kid);
        Thread.currentThread().setPriority(Thread.NORM_PRIORITY);
        t.start();
        t.join();
        System.out.println("after the end: " + t + " group=" + t.getThreadGroup());
        Thread anon = new Thread(() -> { });
        System.out.println("anonymous name prefix: " + anon.getName().startsWith("Thread-"));
        Attempt.attempt("setDaemon after start", () -> {
            // the thread stays alive until the attempt is over, however late main runs again
            CountDownLatch over = new CountDownLatch(1);
            Thread s = new Thread(() -> {
                try {
                    over.await();
                } catch (InterruptedException e) {
                    // ends early
                }
            });
            s.start();
            try {
                s.setDaemon(true);
                return "allowed";
            } finally {
                over.countDown();
                s.join();
            }
        });
        Attempt.attempt("start twice", () -> {
            t.start();
            return "started";
        });
        Attempt.attempt("new Thread(null name)", () -> new Thread((String) null));
    }

    static void wrappers() throws Exception {
        System.out.println("== wrappers");
        Callable<Object> c = Executors.callable(() -> { }, "value");
        System.out.println("callable(task, value).call() = " + c.call());
        Callable<Object> n = Executors.callable(() -> { });
        System.out.println("callable(task).call() = " + n.call());
        PrivilegedAction<String> pa = () -> "from action";
        PrivilegedExceptionAction<String> pea = () -> {
            throw new java.io.IOException("denied");
        };
        System.out.println("callable(action) = " + Executors.callable(pa).call());
        Attempt.attempt("callable(exception action)", () -> Executors.callable(pea).call());
        Attempt.attempt("callable(null task)", () -> Executors.callable((Runnable) null));
        Attempt.attempt("callable(null action)", () -> Executors.callable((PrivilegedAction<?>) null));
        System.out.println("callable text is the class's: " + c.toString().contains("@"));

        ThreadPoolExecutor real = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        ExecutorService wrapped = Executors.unconfigurableExecutorService(real);
        System.out.println("wrapped is a pool: " + (wrapped instanceof ThreadPoolExecutor));
        System.out.println("task through wrapper: " + wrapped.submit(() -> "ran").get());
        System.out.println("invokeAll: " + collect(wrapped.invokeAll(Arrays.asList(() -> "a", () -> "b"))));
        System.out.println("invokeAny: " + wrapped.invokeAny(Collections.singletonList(() -> "any")));
        ScheduledExecutorService sched = Executors.newSingleThreadScheduledExecutor();
        ScheduledExecutorService wrappedSched = Executors.unconfigurableScheduledExecutorService(sched);
        System.out.println("scheduled wrapper is a pool: " + (wrappedSched instanceof ThreadPoolExecutor));
        System.out.println("scheduled through wrapper: " + wrappedSched.schedule(() -> "later", 1, TimeUnit.MILLISECONDS).get());
        Attempt.attempt("unconfigurable(null)", () -> Executors.unconfigurableExecutorService(null));
        wrapped.shutdown();
        System.out.println("wrapper shut down the pool: " + real.isShutdown() + " terminated="
                + wrapped.awaitTermination(1, TimeUnit.MINUTES));
        try {
            wrapped.submit(() -> { });
        } catch (java.util.concurrent.RejectedExecutionException e) {
            System.out.println("submit after shutdown: " + e.getClass().getSimpleName());
        }
        wrappedSched.shutdownNow();
        System.out.println("scheduled terminated=" + sched.awaitTermination(1, TimeUnit.MINUTES));

        ExecutorService ws = Executors.newWorkStealingPool(3);
        System.out.println("work stealing pool: " + ws.getClass().getSimpleName() + " parallelism="
                + ((ForkJoinPool) ws).getParallelism() + " async=" + ((ForkJoinPool) ws).getAsyncMode());
        List<Callable<String>> tasks = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            final int k = i;
            tasks.add(() -> "t" + k + (Thread.currentThread().isDaemon() ? " daemon" : " user")
                    + (Thread.currentThread().getName().startsWith("ForkJoinPool-") ? " fj-named" : " " + Thread.currentThread().getName()));
        }
        System.out.println("work stealing results: " + collect(ws.invokeAll(tasks)));
        Attempt.attempt("newWorkStealingPool(0)", () -> Executors.newWorkStealingPool(0));
        ws.shutdown();
        System.out.println("work stealing ended=" + ws.awaitTermination(1, TimeUnit.MINUTES));
    }

    static List<Object> collect(List<? extends Future<?>> fs) throws Exception {
        List<Object> l = new ArrayList<>();
        for (Future<?> f : fs) {
            l.add(f.get());
        }
        return l;
    }

    static void scheduled() throws Exception {
        System.out.println("== scheduled");
        ScheduledExecutorService s = Executors.newScheduledThreadPool(1);
        ScheduledFuture<?> soon = s.schedule(() -> { }, 1, TimeUnit.HOURS);
        ScheduledFuture<?> later = s.schedule(() -> "x", 2, TimeUnit.HOURS);
        ScheduledFuture<?> past = s.schedule(() -> { }, -5, TimeUnit.SECONDS);
        long d = soon.getDelay(TimeUnit.MINUTES);
        System.out.println("delay of the hour task in minutes: " + (d == 59 || d == 60) + " in hours=" + soon.getDelay(TimeUnit.HOURS));
        System.out.println("compareTo: soon<later=" + soon.compareTo(later) + " later>soon=" + later.compareTo(soon)
                + " self=" + soon.compareTo(soon) + " past<soon=" + past.compareTo(soon));
        past.get();
        System.out.println("past task ran, delay<=0: " + (past.getDelay(TimeUnit.NANOSECONDS) <= 0) + " done=" + past.isDone());
        ScheduledFuture<?> rate = s.scheduleAtFixedRate(() -> { }, 3, 3, TimeUnit.HOURS);
        System.out.println("periodic delay in hours: " + rate.getDelay(TimeUnit.HOURS) + " periodic after later=" + (rate.compareTo(later) > 0));
        Attempt.attempt("scheduleAtFixedRate period 0", () -> s.scheduleAtFixedRate(() -> { }, 1, 0, TimeUnit.SECONDS));
        Attempt.attempt("scheduleWithFixedDelay delay -1", () -> s.scheduleWithFixedDelay(() -> { }, 1, -1, TimeUnit.SECONDS));
        Attempt.attempt("schedule null unit", () -> s.schedule(() -> { }, 1, null));
        System.out.println("cancel=" + later.cancel(false) + " cancelled=" + later.isCancelled());
        s.shutdown();
        System.out.println("after shutdown: periodic cancelled=" + rate.isCancelled() + " delayed still pending="
                + !soon.isDone());
        List<Runnable> left = s.shutdownNow();
        System.out.println("shutdownNow returned " + left.size() + " terminated=" + s.awaitTermination(1, TimeUnit.MINUTES));
    }

    /** A pool whose hooks log and fail: what the task's caller, the worker and the pool see. */
    static class LoggingPool extends ThreadPoolExecutor {
        final List<String> log = Collections.synchronizedList(new ArrayList<>());
        final CountDownLatch terminatedRan = new CountDownLatch(1);

        LoggingPool() {
            super(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>(), r -> {
                Thread t = new Thread(r, "logged-worker");
                t.setUncaughtExceptionHandler((th, e) -> {
                    // the worker dies of a hook's failure: logged here
                });
                return t;
            });
        }

        @Override
        protected void beforeExecute(Thread t, Runnable r) {
            String name = r.toString().contains("FutureTask") ? "future" : r.toString();
            log.add("before " + name + " on " + t.getName());
            if (r.toString().equals("veto")) {
                throw new IllegalStateException("vetoed by beforeExecute");
            }
        }

        @Override
        protected void afterExecute(Runnable r, Throwable t) {
            String name = r.toString().contains("FutureTask") ? "future" : r.toString();
            log.add("after " + name + " thrown=" + (t == null ? "none" : outcome(t)));
            if (r.toString().equals("after-fails")) {
                throw new UnsupportedOperationException("afterExecute failed");
            }
        }

        @Override
        protected void terminated() {
            log.add("terminated, isTerminating=" + isTerminating() + " isTerminated=" + isTerminated());
            terminatedRan.countDown();
            throw new IllegalStateException("terminated failed");
        }
    }

    static Runnable named(String name, Runnable body) {
        return new Runnable() {
            @Override
            public void run() {
                body.run();
            }

            @Override
            public String toString() {
                return name;
            }
        };
    }

    static void hooks() throws Exception {
        System.out.println("== pool hooks");
        LoggingPool p = new LoggingPool();
        CountDownLatch done = new CountDownLatch(3);
        p.execute(named("plain", done::countDown));
        p.execute(named("throws", () -> {
            done.countDown();
            throw new ArithmeticException("task failed");
        }));
        p.execute(named("veto", () -> p.log.add("veto body ran")));
        p.execute(named("last", done::countDown));
        Future<?> f = p.submit(() -> {
            throw new IllegalArgumentException("in a future");
        });
        try {
            f.get();
        } catch (ExecutionException e) {
            System.out.println("future get: " + outcome(e.getCause()));
        }
        done.await();
        try {
            p.shutdown();
        } catch (IllegalStateException e) {
            // the worker had already left, so terminated() ran here and its failure came back to us
        }
        System.out.println("awaitTermination=" + p.awaitTermination(1, TimeUnit.MINUTES) + " terminated hook ran="
                + p.terminatedRan.await(1, TimeUnit.MINUTES));
        // A worker killed by a task is replaced, and the replacement may take the queued tasks in
        // another order than the old worker would have: the hooks' lines are shown sorted.
        List<String> lines = new ArrayList<>(p.log);
        Collections.sort(lines);
        for (String line : lines) {
            System.out.println("  " + line);
        }
        System.out.println("completed tasks=" + p.getCompletedTaskCount() + " largest pool=" + p.getLargestPoolSize());
    }

    public static void main(String[] args) throws Exception {
        factories();
        priorities();
        wrappers();
        scheduled();
        hooks();
    }
}
