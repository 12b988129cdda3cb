import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An application's threads at the end of main: a non-daemon flusher the VM waits for, a daemon
// heartbeat it does not, shutdown hooks, uncaught exceptions (default output captured from
// System.err), per-thread and default handlers, and ThreadLocal state in a pool.
public class Main {
    static final ThreadLocal<StringBuilder> scratch = ThreadLocal.withInitial(StringBuilder::new);

    public static void main(String[] args) throws Exception {
        uncaught();
        threadLocals();
        timers();
        states();
        exit();
    }

    static String capture(Runnable r) throws Exception {
        PrintStream old = System.err;
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        System.setErr(new PrintStream(bytes, true));
        try { r.run(); } finally { System.setErr(old); }
        String s = bytes.toString();
        // keep the first line and the first frame line's start (frames differ in class library lines)
        String[] lines = s.split("\r?\n");
        StringBuilder sb = new StringBuilder();
        for (String l : lines) {
            if (l.startsWith("\tat ")) { sb.append(" | ").append(l.contains("Main.") ? "frame in Main" : "library frame"); break; }
            sb.append(sb.length() == 0 ? "" : " | ").append(l);
        }
        return sb.toString();
    }

    static void join(Thread t) { try { t.join(); } catch (InterruptedException e) { throw new RuntimeException(e); } }

    static void uncaught() throws Exception {
        System.out.println("default: " + capture(() -> {
            Thread t = new Thread(() -> { throw new IllegalStateException("config missing"); }, "loader");
            t.start(); join(t);
        }));
        System.out.println("no message: " + capture(() -> {
            Thread t = new Thread(() -> { throw new UnsupportedOperationException(); }, "worker 7");
            t.start(); join(t);
        }));
        System.out.println("with cause: " + capture(() -> {
            Thread t = new Thread(() -> { throw new RuntimeException("outer", new IOException("disk full")); }, "saver");
            t.start(); join(t);
        }));
        System.out.println("error subclass: " + capture(() -> {
            Thread t = new Thread(() -> { throw new AssertionError("invariant broken"); }, "checker");
            t.start(); join(t);
        }));
        final List<String> handled = Collections.synchronizedList(new ArrayList<>());
        ThreadGroup group = new ThreadGroup("services") {
            @Override public void uncaughtException(Thread t, Throwable e) { handled.add("group " + getName() + " got " + e.getMessage() + " from " + t.getName()); }
        };
        Thread inGroup = new Thread(group, () -> { throw new RuntimeException("group failure"); }, "svc-1");
        inGroup.start(); inGroup.join();
        Thread own = new Thread(group, () -> { throw new RuntimeException("own failure"); }, "svc-2");
        own.setUncaughtExceptionHandler((t, e) -> handled.add("own handler got " + e.getMessage() + " in " + t.getName() + " state " + t.getState()));
        own.start(); own.join();
        Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> handled.add("default handler got " + e));
        Thread plain = new Thread(() -> { throw new ArithmeticException("/ by zero"); }, "calc");
        plain.start(); plain.join();
        String viaGroup = capture(() -> {
            Thread t = new Thread(new ThreadGroup("plain group"), () -> { throw new IllegalArgumentException("bad arg"); }, "parser");
            t.start(); join(t);
        });
        Thread.setDefaultUncaughtExceptionHandler(old);
        System.out.println("plain group with default handler printed '" + viaGroup + "'");
        final Thread.UncaughtExceptionHandler throwing = (t, e) -> { throw new RuntimeException("handler itself failed"); };
        Thread dbl = new Thread(() -> { throw new RuntimeException("first"); }, "double");
        dbl.setUncaughtExceptionHandler(throwing);
        dbl.start(); dbl.join();
        System.out.println("failing handler: thread ended " + dbl.getState());
        for (String h : handled) System.out.println(h);
        // a pool thread's failure goes to the factory's handler, the pool replaces the thread
        final AtomicInteger made = new AtomicInteger();
        final List<String> poolFailures = Collections.synchronizedList(new ArrayList<>());
        ExecutorService pool = Executors.newSingleThreadExecutor(r -> {
            Thread t = new Thread(r, "single-" + made.incrementAndGet());
            t.setUncaughtExceptionHandler((th, e) -> poolFailures.add(th.getName() + ": " + e.getMessage()));
            return t;
        });
        pool.execute(() -> { throw new IllegalStateException("task 1 failed"); });
        Future<String> next = pool.submit(() -> Thread.currentThread().getName());
        System.out.println("next task ran on " + next.get());
        pool.shutdown();
        pool.awaitTermination(5, TimeUnit.SECONDS);
        System.out.println("pool failures " + poolFailures + " threads made " + made.get());
    }

    static void threadLocals() throws Exception {
        final InheritableThreadLocal<String> user = new InheritableThreadLocal<String>() {
            @Override protected String childValue(String parent) { return parent == null ? null : parent + "(child)"; }
        };
        user.set("alice");
        final String[] seen = new String[2];
        Thread child = new Thread(() -> { seen[0] = user.get(); user.set("bob"); seen[1] = user.get(); });
        child.start(); child.join();
        System.out.println("inherited " + seen[0] + " child set " + seen[1] + " parent still " + user.get());
        // a pool thread keeps its ThreadLocal between tasks unless the task cleans up
        ExecutorService pool = Executors.newFixedThreadPool(1);
        List<String> lengths = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int n = i;
            lengths.add(pool.submit(() -> { StringBuilder sb = scratch.get(); sb.append("req").append(n).append(';'); return sb.toString(); }).get());
        }
        pool.submit(() -> scratch.remove()).get();
        lengths.add(pool.submit(() -> scratch.get().append("fresh").toString()).get());
        pool.shutdown();
        System.out.println("pooled thread local " + lengths);
        ThreadLocal<Integer> counter = new ThreadLocal<Integer>() { @Override protected Integer initialValue() { return 10; } };
        counter.set(counter.get() + 1);
        counter.remove();
        System.out.println("after remove initialValue again " + counter.get());
    }

    static void timers() throws Exception {
        final Timer timer = new Timer("app-timer", true);
        final List<String> log = Collections.synchronizedList(new ArrayList<>());
        final CountDownLatch repeats = new CountDownLatch(3);
        TimerTask once = new TimerTask() { public void run() { log.add("once"); } };
        TimerTask repeating = new TimerTask() { public void run() { repeats.countDown(); if (repeats.getCount() == 0) { log.add("repeat cancels itself " + cancel()); } } };
        TimerTask never = new TimerTask() { public void run() { log.add("never"); } };
        timer.schedule(once, 10);
        timer.scheduleAtFixedRate(repeating, 0, 5);
        timer.schedule(never, 60_000);
        System.out.println("cancel pending " + never.cancel() + " cancel again " + never.cancel());
        repeats.await();
        Thread.sleep(40);
        List<String> sortedLog = new ArrayList<>(log);
        Collections.sort(sortedLog);
        System.out.println("timer log " + sortedLog + " purge " + timer.purge());
        try { timer.schedule(once, 10); } catch (IllegalStateException e) { System.out.println("reschedule a task: " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, -1); } catch (IllegalArgumentException e) { System.out.println("negative delay: " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, 0, 0); } catch (IllegalArgumentException e) { System.out.println("zero period: " + e.getMessage()); }
        // a task that throws kills the timer thread; later scheduling fails
        final CountDownLatch died = new CountDownLatch(1);
        Timer fragile = new Timer("fragile", true);
        String err = capture(() -> {
            fragile.schedule(new TimerTask() { public void run() { died.countDown(); throw new RuntimeException("task blew up"); } }, 0);
            try { died.await(); Thread.sleep(50); } catch (InterruptedException e) { }
        });
        System.out.println("timer thread death printed: " + err.replace("Timer-0", "?"));
        try { fragile.schedule(new TimerTask() { public void run() { } }, 10); } catch (IllegalStateException e) { System.out.println("after death: " + e.getMessage()); }
        timer.cancel();
        try { timer.schedule(new TimerTask() { public void run() { } }, 10); } catch (IllegalStateException e) { System.out.println("after cancel: " + e.getMessage()); }
    }

    static void states() throws Exception {
        final Object lock = new Object();
        final CountDownLatch inside = new CountDownLatch(1);
        final Thread t = new Thread(() -> {
            synchronized (lock) { inside.countDown(); try { lock.wait(); } catch (InterruptedException e) { } }
            try { Thread.sleep(30); } catch (InterruptedException e) { }
        }, "observed");
        List<Thread.State> states = new ArrayList<>();
        states.add(t.getState());
        synchronized (lock) {
            t.start();
            while (t.getState() != Thread.State.BLOCKED) Thread.sleep(1);
            states.add(t.getState());
        }
        inside.await();
        while (t.getState() != Thread.State.WAITING) Thread.sleep(1);
        states.add(t.getState());
        synchronized (lock) {
            lock.notify();
            Thread.sleep(10);
            states.add(t.getState());
        }
        while (t.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
        states.add(t.getState());
        t.join();
        states.add(t.getState());
        System.out.println("states " + states + " holdsLock in main " + Thread.holdsLock(lock));
        System.out.println("toString of a live named thread in main group: " + new Thread("x").toString());
        try { t.start(); } catch (IllegalThreadStateException e) { System.out.println("restart: IllegalThreadStateException " + e.getMessage()); }
        Thread d = new Thread(() -> { });
        d.start(); d.join();
        try { d.setDaemon(true); System.out.println("setDaemon on dead thread allowed, daemon " + d.isDaemon()); } catch (IllegalThreadStateException e) { System.out.println("setDaemon on dead thread: IllegalThreadStateException"); }
        Thread live = new Thread(() -> { try { Thread.sleep(100); } catch (InterruptedException e) { } });
        live.start();
        try { live.setDaemon(true); } catch (IllegalThreadStateException e) { System.out.println("setDaemon on live thread: IllegalThreadStateException"); }
        live.interrupt(); live.join();
        try { new Thread().setPriority(11); } catch (IllegalArgumentException e) { System.out.println("priority 11: IllegalArgumentException " + e.getMessage()); }
        ThreadGroup low = new ThreadGroup("low");
        low.setMaxPriority(3);
        Thread lp = new Thread(low, () -> { }, "lp");
        lp.setPriority(9);
        System.out.println("priority capped by group " + lp.getPriority() + " group max " + low.getMaxPriority());
    }

    static void exit() throws Exception {
        final List<String> events = Collections.synchronizedList(new ArrayList<>());
        Thread hook1 = new Thread(() -> System.out.println("hook: flushing, non-daemon flusher done " + events.contains("flushed")), "hook-1");
        Runtime.getRuntime().addShutdownHook(hook1);
        Thread removed = new Thread(() -> System.out.println("removed hook ran"));
        Runtime.getRuntime().addShutdownHook(removed);
        System.out.println("remove hook " + Runtime.getRuntime().removeShutdownHook(removed) + " again " + Runtime.getRuntime().removeShutdownHook(removed));
        try { Runtime.getRuntime().addShutdownHook(hook1); } catch (IllegalArgumentException e) { System.out.println("hook twice: " + e.getMessage()); }
        Thread heartbeat = new Thread(() -> {
            while (true) { try { Thread.sleep(5); } catch (InterruptedException e) { return; } }
        }, "heartbeat");
        heartbeat.setDaemon(true);
        heartbeat.start();
        Thread flusher = new Thread(() -> {
            try { Thread.sleep(150); } catch (InterruptedException e) { }
            events.add("flushed");
            System.out.println("flusher finished after main returned");
        }, "flusher");
        flusher.start();
        System.out.println("main returns; flusher daemon " + flusher.isDaemon() + " heartbeat daemon " + heartbeat.isDaemon());
    }
}
