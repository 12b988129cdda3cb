import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Edges of the Thread and monitor API a program meets: argument checks of join/sleep/wait with
// nanoseconds, monitor ownership, renaming a running thread, counting and listing live threads,
// daemon changes and a second start, and uncaught exceptions routed through handlers and groups.
// The output is Java 8's (expected.out): monitor ownership errors carry no text, wait(-1, 0) says
// "timeout value is negative" and setName(null) fails without text, where later releases word these.
public class Main {
    interface Call { void run() throws Exception; }
    static void attempt(String label, Call c) {
        try { c.run(); System.out.println(label + ": ok"); }
        catch (Throwable t) { System.out.println(label + ": " + t); }
    }

    public static void main(String[] args) throws Exception {
        Thread self = Thread.currentThread();
        Object lock = new Object();
        attempt("sleep(-1)", () -> Thread.sleep(-1));
        attempt("sleep(0, -1)", () -> Thread.sleep(0, -1));
        attempt("sleep(0, 1000000)", () -> Thread.sleep(0, 1000000));
        attempt("sleep(0, 999999)", () -> Thread.sleep(0, 999999));
        attempt("sleep(-5, 10)", () -> Thread.sleep(-5, 10));
        Thread done = new Thread(() -> {}, "done");
        done.start();
        done.join();
        attempt("join(-1)", () -> done.join(-1));
        attempt("join(0, -1)", () -> done.join(0, -1));
        attempt("join(0, 1000000)", () -> done.join(0, 1000000));
        attempt("join(-1, 5)", () -> done.join(-1, 5));
        attempt("join(1, 999999)", () -> done.join(1, 999999));
        attempt("wait(-1)", () -> { synchronized (lock) { lock.wait(-1); } });
        attempt("wait(0, -1)", () -> { synchronized (lock) { lock.wait(0, -1); } });
        attempt("wait(0, 1000000)", () -> { synchronized (lock) { lock.wait(0, 1000000); } });
        attempt("wait(-1, 0)", () -> { synchronized (lock) { lock.wait(-1, 0); } });
        attempt("wait(1, 1) held", () -> { synchronized (lock) { lock.wait(1, 1); } });
        attempt("wait(1, 1) not held", () -> lock.wait(1, 1));
        attempt("wait() not held", () -> lock.wait());
        attempt("notify not held", () -> lock.notify());
        attempt("notifyAll not held", () -> lock.notifyAll());
        attempt("notify other held", () -> { synchronized (self) { lock.notify(); } });

        System.out.println("holdsLock outside: " + Thread.holdsLock(lock));
        synchronized (lock) {
            System.out.println("holdsLock inside: " + Thread.holdsLock(lock));
            synchronized (lock) { System.out.println("holdsLock nested: " + Thread.holdsLock(lock)); }
            System.out.println("holdsLock after nested: " + Thread.holdsLock(lock));
        }
        attempt("holdsLock(null)", () -> Thread.holdsLock(null));

        // a running worker renamed, listed, counted
        CountDownLatch started = new CountDownLatch(1);
        CountDownLatch release = new CountDownLatch(1);
        AtomicReference<String> nameSeen = new AtomicReference<>();
        Thread worker = new Thread(() -> {
            started.countDown();
            try { release.await(); } catch (InterruptedException e) { }
            nameSeen.set(Thread.currentThread().getName());
        }, "worker-1");
        attempt("setDaemon before start", () -> worker.setDaemon(true));
        worker.setDaemon(false);
        worker.start();
        started.await();
        attempt("setDaemon while running", () -> worker.setDaemon(true));
        System.out.println("daemon after refused change: " + worker.isDaemon());
        attempt("start twice", worker::start);
        worker.setName("worker-renamed");
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println("all traces has worker: " + all.containsKey(worker) + " main: " + all.containsKey(self) + " done: " + all.containsKey(done));
        boolean namesOk = true;
        for (Thread t : all.keySet()) if (t.getName() == null) namesOk = false;
        System.out.println("all names set: " + namesOk);
        Thread[] list = new Thread[Thread.activeCount() + 8];
        int n = Thread.enumerate(list);
        Set<String> names = new TreeSet<>();
        for (int i = 0; i < n; i++) if (list[i] == worker || list[i] == self) names.add(list[i].getName());
        System.out.println("enumerated: " + names + " count>=2: " + (n >= 2));
        Thread[] tiny = new Thread[1];
        System.out.println("enumerate into one slot: " + Thread.enumerate(tiny) + " " + (tiny[0] != null));
        release.countDown();
        worker.join();
        System.out.println("name seen by worker: " + nameSeen.get() + " alive: " + worker.isAlive());
        attempt("start after end", worker::start);
        attempt("setDaemon after end", () -> worker.setDaemon(true));
        System.out.println("traces after end has worker: " + Thread.getAllStackTraces().containsKey(worker));
        attempt("setName(null)", () -> worker.setName(null));
        System.out.println("name kept: " + worker.getName());
        attempt("new Thread null name", () -> new Thread((Runnable) null, null));
        attempt("setPriority(11)", () -> worker.setPriority(11));
        attempt("setPriority(0)", () -> worker.setPriority(0));

        // uncaught exceptions
        Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
        System.out.println("default handler initially: " + old);
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        CountDownLatch poolFailureSeen = new CountDownLatch(1);
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> {
            log.add("default " + t.getName() + " " + e);
            if ("executed".equals(e.getMessage())) poolFailureSeen.countDown();
        });
        Thread t1 = new Thread(() -> { throw new IllegalStateException("one"); }, "t1");
        t1.start(); t1.join();
        Thread t2 = new Thread(() -> { throw new IllegalStateException("two"); }, "t2");
        t2.setUncaughtExceptionHandler((t, e) -> log.add("own " + t.getName() + " " + e));
        t2.start(); t2.join();
        ThreadGroup custom = new ThreadGroup("jobs") {
            @Override public void uncaughtException(Thread t, Throwable e) { log.add("group " + getName() + " " + t.getName() + " " + e); }
        };
        Thread t3 = new Thread(custom, () -> { throw new IllegalStateException("three"); }, "t3");
        t3.start(); t3.join();
        System.out.println("t3 handler is group: " + (t3.getUncaughtExceptionHandler() == null ? "terminated-null" : "group"));
        Thread t4 = new Thread(() -> { throw new IllegalStateException("four"); }, "t4");
        System.out.println("t4 handler before start is group: " + (t4.getUncaughtExceptionHandler() == t4.getThreadGroup()));
        t4.setUncaughtExceptionHandler((t, e) -> { log.add("throwing handler saw " + e); throw new RuntimeException("handler broke"); });
        t4.start(); t4.join();
        // pool threads: execute reaches the handler, submit keeps it in the future
        ExecutorService pool = Executors.newSingleThreadExecutor(r -> new Thread(r, "pool-thread"));
        pool.execute(() -> { throw new UnsupportedOperationException("executed"); });
        Future<?> f = pool.submit(() -> { throw new UnsupportedOperationException("submitted"); });
        try { f.get(); } catch (ExecutionException e) { System.out.println("submit: " + e); }
        pool.shutdown();
        pool.awaitTermination(60, TimeUnit.SECONDS);
        // the pool's failed thread reports after it left the pool: wait for its report
        System.out.println("pool failure reported: " + poolFailureSeen.await(60, TimeUnit.SECONDS));
        synchronized (log) { for (String s : log) System.out.println("  " + s); }

        // back to the default handler: the text goes to System.err
        Thread.setDefaultUncaughtExceptionHandler(null);
        java.io.PrintStream err = System.err;
        java.io.ByteArrayOutputStream captured = new java.io.ByteArrayOutputStream();
        System.setErr(new java.io.PrintStream(captured, true));
        Thread t5 = new Thread(() -> { throw new IllegalArgumentException("five"); }, "named worker");
        t5.start(); t5.join();
        Thread t6 = new Thread(() -> { throw new Error(); }, "t6");
        t6.start(); t6.join();
        System.setErr(err);
        // the frames below the program's own differ between releases: the texts and the program's frames
        for (String line : captured.toString().split("\n")) if (!line.startsWith("\tat java")) System.out.println("err: " + line);
        System.out.println("end");
    }
}
