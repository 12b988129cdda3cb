import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.*;
import java.security.*;

// invokeAll/invokeAny with failing and blocked tasks and timeouts (which exception, which tasks are
// cancelled and interrupted), a completion service in completion order, and the Executors helpers:
// callable adapters, unconfigurable wrappers, the work-stealing pool, the privileged factory.
public class Main {
    static Callable<String> value(final String s) {
        return new Callable<String>() { public String call() { return s; } };
    }

    static Callable<String> failing(final String s) {
        return new Callable<String>() { public String call() throws Exception { throw new java.io.IOException(s); } };
    }

    static Callable<String> blocking(final CountDownLatch started, final List<String> interrupted, final String name) {
        return new Callable<String>() {
            public String call() throws Exception {
                started.countDown();
                try {
                    new CountDownLatch(1).await();
                } catch (InterruptedException e) {
                    interrupted.add(name);
                    throw e;
                }
                return name;
            }
        };
    }

    public static void main(String[] args) throws Exception {
        ExecutorService ex = Executors.newFixedThreadPool(4);
        // invokeAll: results in task order, failures kept inside futures
        List<Future<String>> fs = ex.invokeAll(Arrays.asList(value("a"), failing("b"), value("c")));
        for (Future<String> f : fs) {
            try {
                System.out.println("done=" + f.isDone() + " get=" + f.get());
            } catch (ExecutionException e) {
                System.out.println("done=" + f.isDone() + " failed " + e.getCause());
            }
        }
        // invokeAll with timeout cancels the ones not finished
        final List<String> interrupted = Collections.synchronizedList(new ArrayList<String>());
        CountDownLatch started = new CountDownLatch(2);
        List<Future<String>> tf = ex.invokeAll(Arrays.asList(value("quick"), blocking(started, interrupted, "slow1"), blocking(started, interrupted, "slow2")),
                3, TimeUnit.SECONDS);
        for (Future<String> f : tf) {
            System.out.println("timed invokeAll: done=" + f.isDone() + " cancelled=" + f.isCancelled());
        }
        try {
            tf.get(1).get();
        } catch (CancellationException e) {
            System.out.println("cancelled get: " + e);
        }
        // invokeAny: first success wins, failures ignored
        System.out.println("invokeAny: " + ex.invokeAny(Arrays.asList(failing("x"), value("ok"), failing("y"))));
        // all fail -> ExecutionException with one of the causes
        try {
            ex.invokeAny(Arrays.asList(failing("only")));
        } catch (ExecutionException e) {
            System.out.println("invokeAny all failed: " + e + " cause " + e.getCause());
        }
        // timeout -> TimeoutException
        CountDownLatch st2 = new CountDownLatch(1);
        List<String> intr2 = Collections.synchronizedList(new ArrayList<String>());
        try {
            ex.invokeAny(Arrays.asList(blocking(st2, intr2, "never")), 50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("invokeAny timeout: " + e);
        }
        try {
            ex.invokeAny(new ArrayList<Callable<String>>());
        } catch (IllegalArgumentException e) {
            System.out.println("invokeAny empty: " + e);
        }
        try {
            ex.invokeAll(Arrays.asList(value("a"), null));
        } catch (NullPointerException e) {
            System.out.println("invokeAll null task: " + e);
        }
        try {
            ex.invokeAny(null);
        } catch (NullPointerException e) {
            System.out.println("invokeAny null: " + e);
        }
        // invokeAny cancels the rest after a success
        CountDownLatch st3 = new CountDownLatch(1);
        final List<String> intr3 = Collections.synchronizedList(new ArrayList<String>());
        final CountDownLatch blockerIn = new CountDownLatch(1);
        Callable<String> waitThenOk = new Callable<String>() {
            public String call() throws Exception {
                blockerIn.await();
                return "second";
            }
        };
        Callable<String> blockerTask = new Callable<String>() {
            public String call() throws Exception {
                blockerIn.countDown();
                try {
                    new CountDownLatch(1).await();
                } catch (InterruptedException e) {
                    intr3.add("blocker");
                    throw e;
                }
                return "blocker";
            }
        };
        System.out.println("invokeAny with blocker: " + ex.invokeAny(Arrays.asList(blockerTask, waitThenOk)));
        ex.shutdown();
        System.out.println("terminated " + ex.awaitTermination(60, TimeUnit.SECONDS) + " blocker interrupted " + intr3
                + " slow interrupted " + new TreeSet<String>(interrupted));

        // ExecutorCompletionService
        ExecutorService ex2 = Executors.newFixedThreadPool(3);
        CompletionService<Integer> cs = new ExecutorCompletionService<Integer>(ex2);
        final CountDownLatch[] gates = new CountDownLatch[3];
        for (int i = 0; i < 3; i++) gates[i] = new CountDownLatch(1);
        for (int i = 0; i < 3; i++) {
            final int k = i;
            cs.submit(new Callable<Integer>() {
                public Integer call() throws Exception {
                    gates[k].await();
                    if (k == 1) throw new IllegalStateException("task " + k);
                    return k * 10;
                }
            });
        }
        System.out.println("poll none: " + cs.poll() + " timed " + cs.poll(10, TimeUnit.MILLISECONDS));
        int[] order = { 2, 0, 1 };
        for (int k : order) {
            gates[k].countDown();
            Future<Integer> f = cs.take();
            try {
                System.out.println("completed " + f.get());
            } catch (ExecutionException e) {
                System.out.println("completed failing " + e.getCause());
            }
        }
        Future<Integer> rf = cs.submit(new Runnable() { public void run() { } }, 77);
        System.out.println("runnable with result " + cs.take().get() + " same future " + (rf.isDone()));
        BlockingQueue<Future<Integer>> myQ = new LinkedBlockingQueue<Future<Integer>>();
        CompletionService<Integer> cs2 = new ExecutorCompletionService<Integer>(ex2, myQ);
        cs2.submit(value2(5));
        Future<Integer> fromQ = myQ.take();
        System.out.println("custom queue: " + fromQ.get() + " empty " + myQ.isEmpty());
        try {
            new ExecutorCompletionService<Integer>(null);
        } catch (NullPointerException e) {
            System.out.println("null executor: " + e);
        }
        ex2.shutdown();
        ex2.awaitTermination(60, TimeUnit.SECONDS);

        // Executors helpers
        Callable<Object> c = Executors.callable(new Runnable() { public void run() { System.out.println("runnable ran"); } }, "result");
        System.out.println("callable(runnable, result): " + c.call());
        System.out.println("callable(runnable): " + Executors.callable(new Runnable() { public void run() { } }).call());
        try {
            Executors.callable((Runnable) null);
        } catch (NullPointerException e) {
            System.out.println("callable null: " + e);
        }
        PrivilegedAction<String> pa = new PrivilegedAction<String>() { public String run() { return "privileged"; } };
        System.out.println("callable(PrivilegedAction): " + Executors.callable(pa).call());
        ExecutorService un = Executors.unconfigurableExecutorService(Executors.newFixedThreadPool(2));
        System.out.println("unconfigurable is TPE: " + (un instanceof ThreadPoolExecutor) + " submit " + un.submit(value("u")).get());
        un.shutdown();
        System.out.println("unconfigurable terminated " + un.awaitTermination(60, TimeUnit.SECONDS) + " isShutdown " + un.isShutdown());
        ScheduledExecutorService us = Executors.unconfigurableScheduledExecutorService(Executors.newScheduledThreadPool(1));
        System.out.println("unconfigurable scheduled is STPE: " + (us instanceof ScheduledThreadPoolExecutor) + " " + us.schedule(value("s"), 1, TimeUnit.MILLISECONDS).get());
        us.shutdownNow();
        ExecutorService single = Executors.newSingleThreadExecutor();
        System.out.println("single thread is TPE: " + (single instanceof ThreadPoolExecutor));
        single.shutdown();
        ExecutorService ws = Executors.newWorkStealingPool(3);
        System.out.println("work stealing: " + ws.getClass().getName() + " parallelism " + ((ForkJoinPool) ws).getParallelism()
                + " async " + ((ForkJoinPool) ws).getAsyncMode());
        List<Callable<Integer>> sq = new ArrayList<Callable<Integer>>();
        for (int i = 0; i < 20; i++) {
            final int k = i;
            sq.add(new Callable<Integer>() { public Integer call() { return k * k; } });
        }
        int total = 0;
        for (Future<Integer> f : ws.invokeAll(sq)) total += f.get();
        System.out.println("work stealing sum " + total);
        ws.shutdown();
        System.out.println("ws terminated " + ws.awaitTermination(60, TimeUnit.SECONDS));
        try {
            Executors.newWorkStealingPool(0);
        } catch (IllegalArgumentException e) {
            System.out.println("ws 0: " + e);
        }
        ThreadFactory ptf = Executors.privilegedThreadFactory();
        final ClassLoader[] seen = new ClassLoader[1];
        Thread pt = ptf.newThread(new Runnable() {
            public void run() { seen[0] = Thread.currentThread().getContextClassLoader(); }
        });
        pt.start();
        pt.join();
        System.out.println("privileged factory name " + pt.getName().replaceAll("\\d+", "N") + " loader same " + (seen[0] == Thread.currentThread().getContextClassLoader())
                + " daemon " + pt.isDaemon() + " prio " + pt.getPriority());
    }

    static Callable<Integer> value2(final int v) {
        return new Callable<Integer>() { public Integer call() { return v; } };
    }
}
