import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.*;

// FutureTask states through its protected methods: run twice, cancel before and during run, set
// and setException called directly, runAndReset, done() seeing the result, many waiting getters.
public class Main {
    static final List<String> log = Collections.synchronizedList(new ArrayList<String>());

    static class Traced<V> extends FutureTask<V> {
        final String name;
        Traced(String name, Callable<V> c) { super(c); this.name = name; }
        Traced(String name, Runnable r, V v) { super(r, v); this.name = name; }
        protected void done() {
            log.add(name + " done: isDone=" + isDone() + " cancelled=" + isCancelled());
        }
        protected void set(V v) {
            log.add(name + " set " + v);
            super.set(v);
        }
        protected void setException(Throwable t) {
            log.add(name + " setException " + t);
            super.setException(t);
        }
        boolean runReset() { return super.runAndReset(); }
        void forceSet(V v) { super.set(v); }
        void forceFail(Throwable t) { super.setException(t); }
    }

    public static void main(String[] args) throws Exception {
        final AtomicInteger calls = new AtomicInteger();
        Callable<String> counting = new Callable<String>() {
            public String call() { return "call#" + calls.incrementAndGet(); }
        };
        Traced<String> t = new Traced<String>("t", counting);
        t.run();
        t.run();
        System.out.println("run twice: " + t.get() + " calls=" + calls);
        System.out.println(log);
        log.clear();

        Traced<String> c = new Traced<String>("c", counting);
        System.out.println("cancel before run: " + c.cancel(false) + " again " + c.cancel(true) + " isDone " + c.isDone());
        c.run();
        System.out.println("calls after running cancelled: " + calls);
        try { c.get(); } catch (CancellationException e) { System.out.println("get: " + e); }
        try { c.get(1, TimeUnit.MILLISECONDS); } catch (CancellationException e) { System.out.println("timed get: " + e); }
        System.out.println(log);
        log.clear();

        Traced<String> f = new Traced<String>("f", new Callable<String>() {
            public String call() throws Exception { throw new java.io.FileNotFoundException("nope"); }
        });
        f.run();
        try { f.get(); } catch (ExecutionException e) { System.out.println("failed: " + e + " cause class " + e.getCause().getClass().getName()); }
        System.out.println("cancel after done: " + f.cancel(true));
        System.out.println(log);
        log.clear();

        // protected set/setException from outside run
        Traced<String> s = new Traced<String>("s", counting);
        s.forceSet("manual");
        s.forceSet("second");
        s.forceFail(new RuntimeException("late"));
        System.out.println("manual set: " + s.get() + " calls " + calls);
        s.run();
        System.out.println("run after set: " + s.get() + " calls " + calls);
        System.out.println(log);
        log.clear();

        // runAndReset for periodic-like use
        final AtomicInteger ticks = new AtomicInteger();
        Traced<Void> r = new Traced<Void>("r", new Runnable() { public void run() { ticks.incrementAndGet(); } }, null);
        System.out.println("runAndReset " + r.runReset() + r.runReset() + r.runReset() + " ticks " + ticks + " isDone " + r.isDone());
        Traced<Void> rf = new Traced<Void>("rf", new Runnable() { public void run() { throw new IllegalStateException("tick fails"); } }, null);
        System.out.println("runAndReset failing " + rf.runReset() + " isDone " + rf.isDone() + " again " + rf.runReset());
        try { rf.get(); } catch (ExecutionException e) { System.out.println("runAndReset failure: " + e.getCause()); }
        System.out.println(log);
        log.clear();

        // cancel(true) interrupts the runner; done() runs once; runner sees the interrupt
        final CountDownLatch running = new CountDownLatch(1);
        final String[] inner = new String[1];
        final Traced<String> blocking = new Traced<String>("b", new Callable<String>() {
            public String call() {
                running.countDown();
                try {
                    new CountDownLatch(1).await();
                    return "finished";
                } catch (InterruptedException e) {
                    inner[0] = "interrupted";
                    return "returned after interrupt";
                }
            }
        });
        Thread runner = new Thread(blocking);
        runner.start();
        running.await();
        System.out.println("cancel running: " + blocking.cancel(true));
        runner.join();
        System.out.println("inner " + inner[0] + " cancelled " + blocking.isCancelled());
        try { blocking.get(); } catch (CancellationException e) { System.out.println("get after cancel: " + e); }
        // the runner's late set and the canceller's done() may come in either order
        System.out.println(new TreeSet<String>(log));
        log.clear();

        // cancel(false) of a running task: the task completes but result is dropped
        final CountDownLatch running2 = new CountDownLatch(1), proceed = new CountDownLatch(1);
        final Traced<String> nb = new Traced<String>("nb", new Callable<String>() {
            public String call() throws Exception {
                running2.countDown();
                proceed.await();
                return "value dropped";
            }
        });
        Thread runner2 = new Thread(nb);
        runner2.start();
        running2.await();
        System.out.println("cancel(false) running: " + nb.cancel(false));
        proceed.countDown();
        runner2.join();
        System.out.println("cancelled " + nb.isCancelled() + " interrupted flag of runner irrelevant");
        System.out.println(log);
        log.clear();

        // waiting getters released by completion; get with timeout
        final FutureTask<Integer> slow = new FutureTask<Integer>(new Callable<Integer>() {
            public Integer call() { return 42; }
        });
        try { slow.get(10, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("timeout: " + e); }
        try { slow.get(1, null); } catch (NullPointerException e) { System.out.println("null unit: " + e); }
        final AtomicInteger sum = new AtomicInteger();
        Thread[] getters = new Thread[4];
        final CountDownLatch gettersStarted = new CountDownLatch(4);
        for (int i = 0; i < 4; i++) {
            getters[i] = new Thread() {
                public void run() {
                    gettersStarted.countDown();
                    try { sum.addAndGet(slow.get()); } catch (Exception e) { sum.addAndGet(-1000); }
                }
            };
            getters[i].start();
        }
        gettersStarted.await();
        slow.run();
        for (Thread g : getters) g.join();
        System.out.println("getters sum " + sum);
        Thread.currentThread().interrupt();
        FutureTask<Integer> never = new FutureTask<Integer>(new Callable<Integer>() { public Integer call() { return 1; } });
        try { never.get(); } catch (InterruptedException e) { System.out.println("interrupted get: " + e + " flag " + Thread.currentThread().isInterrupted()); }
        try { new FutureTask<Object>(null); } catch (NullPointerException e) { System.out.println("null callable: " + e); }
        try { new FutureTask<Object>(null, "x"); } catch (NullPointerException e) { System.out.println("null runnable: " + e); }

        // done() sees the completed state before getters wake
        final CountDownLatch doneRan = new CountDownLatch(1);
        FutureTask<String> order = new FutureTask<String>(new Callable<String>() { public String call() { return "v"; } }) {
            protected void done() {
                try {
                    log.add("done sees get=" + get());
                } catch (Exception e) {
                    log.add("done get failed " + e);
                }
                doneRan.countDown();
            }
        };
        order.run();
        System.out.println(log);
    }
}
