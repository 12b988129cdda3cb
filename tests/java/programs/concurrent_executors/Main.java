import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Timer;
import java.util.TimerTask;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.Callable;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorCompletionService;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.FutureTask;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.RejectedExecutionHandler;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicInteger;

/** Executors, futures, scheduled executors and Timer: outcomes, errors and shutdown. */
public class Main {
    /** s with each identity hash after an '@' replaced by H. */
    static String hashless(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            sb.append(c);
            if (c == '@') {
                sb.append('H');
                while (i + 1 < s.length() && Character.digit(s.charAt(i + 1), 16) >= 0) {
                    i++;
                }
            }
        }
        return sb.toString();
    }

    /** s with each run of digits replaced by N. */
    static String digitless(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (Character.isDigit(c)) {
                sb.append('N');
                while (i + 1 < s.length() && Character.isDigit(s.charAt(i + 1))) {
                    i++;
                }
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    static String describe(Throwable t) {
        return t.getClass().getName() + (t.getMessage() == null ? "" : ": " + hashless(t.getMessage()));
    }

    /** A task with a readable name for rejection messages. */
    static class Named implements Runnable {
        final String name;
        final CountDownLatch gate;

        Named(String name, CountDownLatch gate) {
            this.name = name;
            this.gate = gate;
        }

        public void run() {
            try {
                if (gate != null) {
                    gate.await();
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }

        public String toString() {
            return name;
        }
    }

    static void thousandsOfTasks() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(4);
        final AtomicInteger ran = new AtomicInteger();
        List<Future<Integer>> futures = new ArrayList<Future<Integer>>();
        for (int i = 0; i < 5000; i++) {
            final int k = i;
            futures.add(pool.submit(new Callable<Integer>() {
                public Integer call() {
                    ran.incrementAndGet();
                    return k;
                }
            }));
        }
        long sum = 0;
        for (Future<Integer> f : futures) {
            sum += f.get();
        }
        pool.shutdown();
        boolean terminated = pool.awaitTermination(30, TimeUnit.SECONDS);
        System.out.println("fixed pool: sum " + sum + " ran " + ran.get() + " terminated " + terminated
                           + " isTerminated " + pool.isTerminated());
        String rejected;
        try {
            pool.execute(new Named("late", null));
            rejected = "accepted";
        } catch (RejectedExecutionException e) {
            rejected = describe(e);
        }
        // A terminated pool's workers leave its worker set just after the pool counts them gone, so
        // the size its text shows right after termination depends on timing.
        System.out.println("after shutdown: " + rejected.replaceAll("pool size = \\d+", "pool size = ?"));

        // A cached pool may start a thread for every task when its workers are slow to come back idle
        // (a loaded machine); 400 tasks stay under the VM's 511 threads.
        ExecutorService cached = Executors.newCachedThreadPool();
        final CountDownLatch done = new CountDownLatch(400);
        for (int i = 0; i < 400; i++) {
            cached.execute(new Runnable() {
                public void run() {
                    done.countDown();
                }
            });
        }
        System.out.println("cached pool: all ran " + done.await(30, TimeUnit.SECONDS));
        cached.shutdown();
        cached.awaitTermination(30, TimeUnit.SECONDS);

        ExecutorService single = Executors.newSingleThreadExecutor();
        final StringBuilder order = new StringBuilder();
        for (int i = 0; i < 10; i++) {
            final int k = i;
            single.execute(new Runnable() {
                public void run() {
                    order.append(k);
                }
            });
        }
        single.shutdown();
        single.awaitTermination(30, TimeUnit.SECONDS);
        System.out.println("single thread order " + order);
    }

    static void rejection() throws Exception {
        RejectedExecutionHandler[] handlers = {new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.CallerRunsPolicy(),
                                               new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy()};
        for (RejectedExecutionHandler h : handlers) {
            final CountDownLatch gate = new CountDownLatch(1);
            ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(1), h);
            final List<String> ranOn = new ArrayList<String>();
            // The rejection message counts active threads: let the worker start its task first (a
            // worker may count as active before its first task and then, for a moment, not).
            final CountDownLatch busyRuns = new CountDownLatch(1);
            pool.execute(new Named("busy", gate) {
                public void run() {
                    busyRuns.countDown();
                    super.run();
                }
            });
            busyRuns.await();
            pool.execute(new Named("queued", null));
            String outcome;
            try {
                pool.execute(new Named("extra", null) {
                    public void run() {
                        ranOn.add(Thread.currentThread().getName());
                    }
                });
                outcome = "accepted";
            } catch (RejectedExecutionException e) {
                outcome = describe(e);
            }
            System.out.println(h.getClass().getSimpleName() + ": " + outcome + ", ran in caller " + ranOn
                               + ", queue " + pool.getQueue());
            gate.countDown();
            pool.shutdown();
            pool.awaitTermination(30, TimeUnit.SECONDS);
        }
    }

    static void futures() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(2);
        Future<String> failing = pool.submit(new Callable<String>() {
            public String call() throws Exception {
                throw new java.io.IOException("disk gone");
            }
        });
        try {
            failing.get();
            System.out.println("failing task: no exception");
        } catch (ExecutionException e) {
            System.out.println("failing task: " + describe(e) + " cause " + describe(e.getCause()) + " done " + failing.isDone());
        }
        final CountDownLatch started = new CountDownLatch(1);
        Future<String> blocked = pool.submit(new Callable<String>() {
            public String call() throws Exception {
                started.countDown();
                Thread.sleep(60000);
                return "slept";
            }
        });
        started.await();
        String timed;
        try {
            blocked.get(10, TimeUnit.MILLISECONDS);
            timed = "value";
        } catch (TimeoutException e) {
            timed = "TimeoutException";
        }
        boolean cancelled = blocked.cancel(true);
        String afterCancel;
        try {
            blocked.get();
            afterCancel = "value";
        } catch (CancellationException e) {
            afterCancel = "CancellationException";
        }
        System.out.println("running task: timed get " + timed + ", cancel " + cancelled + ", isCancelled "
                           + blocked.isCancelled() + ", get " + afterCancel + ", cancel again " + blocked.cancel(true));

        FutureTask<Integer> never = new FutureTask<Integer>(new Callable<Integer>() {
            public Integer call() {
                return 1;
            }
        });
        never.cancel(false);
        never.run();
        System.out.println("cancelled before run: isDone " + never.isDone() + " isCancelled " + never.isCancelled());

        final List<String> hookOrder = new ArrayList<String>();
        FutureTask<String> hooked = new FutureTask<String>(new Runnable() {
            public void run() {
                hookOrder.add("run");
            }
        }, "result") {
            protected void done() {
                hookOrder.add("done");
            }
        };
        hooked.run();
        System.out.println("runnable task: " + hooked.get() + " " + hookOrder);

        List<Callable<Integer>> calls = new ArrayList<Callable<Integer>>();
        for (int i = 1; i <= 5; i++) {
            final int k = i;
            calls.add(new Callable<Integer>() {
                public Integer call() {
                    if (k == 3) {
                        throw new IllegalStateException("three");
                    }
                    return k * k;
                }
            });
        }
        StringBuilder all = new StringBuilder();
        for (Future<Integer> f : pool.invokeAll(calls)) {
            try {
                all.append(f.get()).append(' ');
            } catch (ExecutionException e) {
                all.append(e.getCause().getMessage()).append(' ');
            }
        }
        System.out.println("invokeAll " + all.toString().trim());
        List<Callable<String>> failingAll = new ArrayList<Callable<String>>();
        for (int i = 0; i < 3; i++) {
            failingAll.add(new Callable<String>() {
                public String call() {
                    throw new UnsupportedOperationException("no");
                }
            });
        }
        try {
            pool.invokeAny(failingAll);
        } catch (ExecutionException e) {
            System.out.println("invokeAny all failing: " + describe(e.getCause()));
        }
        List<Callable<String>> oneGood = new ArrayList<Callable<String>>(failingAll);
        oneGood.add(new Callable<String>() {
            public String call() {
                return "good";
            }
        });
        System.out.println("invokeAny one good: " + pool.invokeAny(oneGood));

        ExecutorCompletionService<Integer> ecs = new ExecutorCompletionService<Integer>(pool);
        for (int i = 0; i < 20; i++) {
            final int k = i;
            ecs.submit(new Callable<Integer>() {
                public Integer call() {
                    return k;
                }
            });
        }
        int total = 0;
        for (int i = 0; i < 20; i++) {
            total += ecs.take().get();
        }
        System.out.println("completion service total " + total + " then poll " + ecs.poll());
        pool.shutdown();
        pool.awaitTermination(30, TimeUnit.SECONDS);
    }

    static void poolLifecycle() throws Exception {
        final List<String> events = new ArrayList<String>();
        final CountDownLatch gate = new CountDownLatch(1);
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 2, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>()) {
            protected void beforeExecute(Thread t, Runnable r) {
                synchronized (events) {
                    events.add("before " + r);
                }
            }

            protected void afterExecute(Runnable r, Throwable t) {
                synchronized (events) {
                    events.add("after " + r + (t == null ? "" : " threw " + t.getMessage()));
                }
            }

            protected void terminated() {
                synchronized (events) {
                    events.add("terminated");
                }
            }
        };
        System.out.println("new pool: " + hashless(pool.toString()));
        Thread.UncaughtExceptionHandler quiet = new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
            }
        };
        Thread.setDefaultUncaughtExceptionHandler(quiet);
        pool.execute(new Named("throwing", null) {
            public void run() {
                throw new IllegalStateException("oops");
            }
        });
        while (pool.getCompletedTaskCount() < 1) {
            Thread.sleep(1);
        }
        pool.execute(new Named("blocker1", gate));
        pool.execute(new Named("blocker2", gate));
        for (int i = 0; i < 3; i++) {
            pool.execute(new Named("queued" + i, null));
        }
        while (pool.getActiveCount() < 2 || pool.getQueue().size() > 3) {
            Thread.sleep(1);
        }
        List<Runnable> pending = pool.shutdownNow();
        System.out.println("shutdownNow returned " + pending + " isShutdown " + pool.isShutdown());
        // A worker that has counted itself out may still be in the worker set when the pool
        // terminates, on the JDK as here: the pool size in the text is left out.
        System.out.println("awaitTermination " + pool.awaitTermination(30, TimeUnit.SECONDS) + " "
                           + hashless(pool.toString()).replaceAll("pool size = \\d+", "pool size = ?"));
        synchronized (events) {
            java.util.Collections.sort(events);
            System.out.println("hooks " + events);
        }
        Thread.setDefaultUncaughtExceptionHandler(null);

        ThreadPoolExecutor idle = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        idle.prestartAllCoreThreads();
        System.out.println("timed awaitTermination of a running pool: " + idle.awaitTermination(20, TimeUnit.MILLISECONDS));
        idle.shutdown();
        idle.awaitTermination(30, TimeUnit.SECONDS);
        String[] bad = new String[3];
        try {
            new ThreadPoolExecutor(2, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        } catch (IllegalArgumentException e) {
            bad[0] = describe(e);
        }
        try {
            idle.allowCoreThreadTimeOut(true);
        } catch (IllegalArgumentException e) {
            bad[1] = describe(e);
        }
        try {
            new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, null);
        } catch (NullPointerException e) {
            bad[2] = describe(e);
        }
        System.out.println("bad arguments " + Arrays.toString(bad));

        final String[] name = new String[1];
        ExecutorService named = Executors.newSingleThreadExecutor();
        named.submit(new Runnable() {
            public void run() {
                name[0] = digitless(Thread.currentThread().getName()) + " daemon "
                    + Thread.currentThread().isDaemon();
            }
        }).get();
        named.shutdown();
        System.out.println("default thread factory: " + name[0]);
    }

    static void scheduled() throws Exception {
        // One thread: the delayed tasks then run, and record themselves, in the order of their delays
        // however late each thread gets to run under load.
        ScheduledThreadPoolExecutor ses = new ScheduledThreadPoolExecutor(1);
        final List<String> order = java.util.Collections.synchronizedList(new ArrayList<String>());
        ScheduledFuture<?> late = ses.schedule(new Runnable() {
            public void run() {
                order.add("400ms");
            }
        }, 400, TimeUnit.MILLISECONDS);
        ses.schedule(new Runnable() {
            public void run() {
                order.add("200ms");
            }
        }, 200, TimeUnit.MILLISECONDS);
        ScheduledFuture<String> value = ses.schedule(new Callable<String>() {
            public String call() {
                order.add("0ms");
                return "called";
            }
        }, 0, TimeUnit.MILLISECONDS);
        ScheduledFuture<?> cancelled = ses.schedule(new Runnable() {
            public void run() {
                order.add("cancelled task ran");
            }
        }, 1, TimeUnit.HOURS);   // far off: cancelled before it is due however slowly this thread runs
        System.out.println("cancel delayed " + cancelled.cancel(false) + ", value " + value.get());
        late.get();
        final CountDownLatch ticks = new CountDownLatch(5);
        final AtomicInteger rate = new AtomicInteger();
        ScheduledFuture<?> periodic = ses.scheduleAtFixedRate(new Runnable() {
            public void run() {
                rate.incrementAndGet();
                ticks.countDown();
            }
        }, 0, 5, TimeUnit.MILLISECONDS);
        final CountDownLatch delays = new CountDownLatch(3);
        ScheduledFuture<?> delayed = ses.scheduleWithFixedDelay(new Runnable() {
            public void run() {
                delays.countDown();
            }
        }, 1, 5, TimeUnit.MILLISECONDS);
        System.out.println("order " + order + " fixed rate ran " + ticks.await(30, TimeUnit.SECONDS)
                           + " fixed delay ran " + delays.await(30, TimeUnit.SECONDS));
        periodic.cancel(false);
        delayed.cancel(false);
        String periodicGet;
        try {
            periodic.get();
            periodicGet = "value";
        } catch (CancellationException e) {
            periodicGet = "CancellationException";
        }
        final AtomicInteger failures = new AtomicInteger();
        ScheduledFuture<?> failing = ses.scheduleAtFixedRate(new Runnable() {
            public void run() {
                failures.incrementAndGet();
                throw new IllegalStateException("stop");
            }
        }, 0, 1, TimeUnit.MILLISECONDS);
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("periodic: get after cancel " + periodicGet + ", failing periodic " + describe(e.getCause())
                               + " ran " + failures.get());
        }
        try {
            ses.scheduleAtFixedRate(new Named("x", null), 0, 0, TimeUnit.SECONDS);
        } catch (IllegalArgumentException e) {
            System.out.println("period 0: " + describe(e));
        }
        ses.schedule(new Named("after shutdown", null), 1, TimeUnit.SECONDS);
        ses.shutdown();
        System.out.println("delayed task kept after shutdown: queue " + ses.getQueue().size() + " terminated "
                           + ses.awaitTermination(30, TimeUnit.SECONDS));

        ScheduledExecutorService one = Executors.newSingleThreadScheduledExecutor();
        one.scheduleAtFixedRate(new Named("tick", null), 0, 1, TimeUnit.SECONDS);
        one.shutdown();
        System.out.println("periodic task dropped by shutdown: terminated " + one.awaitTermination(30, TimeUnit.SECONDS));
    }

    static void timer() throws Exception {
        Timer timer = new Timer();
        final List<String> runs = java.util.Collections.synchronizedList(new ArrayList<String>());
        final String[] threadName = new String[1];
        final CountDownLatch done = new CountDownLatch(3);
        timer.schedule(new TimerTask() {
            public void run() {
                threadName[0] = digitless(Thread.currentThread().getName());
                runs.add("b");
                done.countDown();
            }
        }, 300);
        timer.schedule(new TimerTask() {
            public void run() {
                runs.add("a");
                done.countDown();
            }
        }, 0);
        final CountDownLatch repeats = new CountDownLatch(3);
        TimerTask repeating = new TimerTask() {
            public void run() {
                repeats.countDown();
            }
        };
        timer.scheduleAtFixedRate(repeating, 0, 5);
        TimerTask cancelledTask = new TimerTask() {
            public void run() {
                runs.add("cancelled ran");
            }
        };
        timer.schedule(cancelledTask, 3600000);   // cancelled below, long before it is due
        timer.schedule(new TimerTask() {
            public void run() {
                runs.add("c");
                done.countDown();
            }
        }, 600);
        System.out.println("timer cancel task " + cancelledTask.cancel() + " again " + cancelledTask.cancel());
        done.await();
        repeats.await();
        boolean repeatingCancelled = repeating.cancel();
        // The cancelled tasks leave the queue either here or when the timer thread finds one at its
        // head (the repeating task's next run is 5 ms off), on the JDK as here: which of the two
        // comes first depends on the scheduling, so the count of this purge is not shown.
        timer.purge();
        // Two tasks far off, the later one cancelled: the timer thread waits for the earlier one and
        // never looks at the later, which only purge takes out.
        TimerTask far = new Named2();
        TimerTask farther = new Named2();
        timer.schedule(far, 3600000);
        timer.schedule(farther, 7200000);
        System.out.println("timer order " + runs + " thread " + threadName[0] + " repeating cancel " + repeatingCancelled
                           + " queued task cancel " + farther.cancel() + " purge " + timer.purge());
        String[] errors = new String[4];
        try {
            timer.schedule(repeating, 10);
        } catch (IllegalStateException e) {
            errors[0] = describe(e);
        }
        try {
            timer.schedule(new Named2(), -1);
        } catch (IllegalArgumentException e) {
            errors[1] = describe(e);
        }
        try {
            timer.schedule(new Named2(), 1, 0);
        } catch (IllegalArgumentException e) {
            errors[2] = describe(e);
        }
        timer.cancel();
        try {
            timer.schedule(new Named2(), 1);
        } catch (IllegalStateException e) {
            errors[3] = describe(e);
        }
        System.out.println("timer errors " + Arrays.toString(errors));
        timerDates();
    }

    /**
     * Tasks scheduled at dates: a date in the past runs at once, a repeated one first at its date;
     * errors for a negative time, a non-positive period (checked before the date) and a used task.
     */
    static void timerDates() throws Exception {
        Timer timer = new Timer(true);
        final List<String> runs = java.util.Collections.synchronizedList(new ArrayList<String>());
        final CountDownLatch done = new CountDownLatch(2);
        long now = System.currentTimeMillis();
        timer.schedule(new TimerTask() {
            public void run() {
                runs.add("later");
                done.countDown();
            }
        }, new java.util.Date(now + 1500));
        timer.schedule(new TimerTask() {
            public void run() {
                runs.add("past");
                done.countDown();
            }
        }, new java.util.Date(now - 100000));
        final long[] firstRun = new long[2];
        final CountDownLatch twice = new CountDownLatch(2);
        TimerTask fixedDelay = new TimerTask() {
            public void run() {
                if (twice.getCount() == 2) {
                    firstRun[0] = System.currentTimeMillis();
                }
                twice.countDown();
            }
        };
        timer.schedule(fixedDelay, new java.util.Date(now + 20), 10);
        // At a fixed rate from a date in the past the timer catches up: the missed runs come at once.
        final CountDownLatch catchUp = new CountDownLatch(5);
        final long[] catchUpStart = new long[1];
        TimerTask fixedRate = new TimerTask() {
            public void run() {
                catchUp.countDown();
            }
        };
        catchUpStart[0] = System.currentTimeMillis();
        timer.scheduleAtFixedRate(fixedRate, new java.util.Date(now - 300000), 60000);
        twice.await();
        catchUp.await();
        long catchUpTook = System.currentTimeMillis() - catchUpStart[0];
        done.await();
        System.out.println("timer dates " + runs + " fixed delay first run not early " + (firstRun[0] >= now + 20)
                           + " catch-up under a period " + (catchUpTook < 60000) + " cancel " + fixedDelay.cancel()
                           + " " + fixedRate.cancel());
        String[] errors = new String[4];
        try {
            timer.schedule(new Named2(), new java.util.Date(-1));
        } catch (IllegalArgumentException e) {
            errors[0] = describe(e);
        }
        try {
            timer.schedule(new Named2(), (java.util.Date) null, 0);
        } catch (IllegalArgumentException e) {
            errors[1] = describe(e);
        }
        try {
            timer.scheduleAtFixedRate(new Named2(), new java.util.Date(now), -5);
        } catch (IllegalArgumentException e) {
            errors[2] = describe(e);
        }
        try {
            timer.schedule(fixedDelay, new java.util.Date(now));
        } catch (IllegalStateException e) {
            errors[3] = describe(e);
        }
        timer.cancel();
        System.out.println("timer date errors " + Arrays.toString(errors));
    }

    static final class Named2 extends TimerTask {
        public void run() {
        }
    }

    public static void main(String[] args) throws Exception {
        thousandsOfTasks();
        rejection();
        futures();
        poolLifecycle();
        scheduled();
        timer();
    }
}
