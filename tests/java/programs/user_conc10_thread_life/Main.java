import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A service supervisor watches its worker threads: the state of a thread in each situation, how
// interrupts reach sleep, wait and join, which uncaught-exception handler hears a failure (thread,
// group, default), inheritable thread locals, a Timer's cancel and purge, and a daemon thread that
// is still running when main ends.
public class Main {
    static void waitState(Thread t, Thread.State s) throws InterruptedException {
        while (t.getState() != s) Thread.sleep(2);
    }

    static void states() throws Exception {
        Object monitor = new Object();
        CountDownLatch go = new CountDownLatch(1);
        Thread t = new Thread(() -> {
            try { go.await(); } catch (InterruptedException e) { }
            synchronized (monitor) { }
        }, "stateful");
        System.out.println("new: " + t.getState() + " alive=" + t.isAlive());
        t.start();
        waitState(t, Thread.State.WAITING);
        System.out.println("latch wait: WAITING");
        synchronized (monitor) {
            go.countDown();
            waitState(t, Thread.State.BLOCKED);
            System.out.println("monitor entry: BLOCKED");
        }
        t.join();
        System.out.println("ended: " + t.getState() + " alive=" + t.isAlive());
        try { t.start(); } catch (IllegalThreadStateException e) { System.out.println("restart refused: " + e.getClass().getSimpleName()); }

        Thread sleeper = new Thread(() -> { try { Thread.sleep(60_000); } catch (InterruptedException e) { } });
        sleeper.start();
        waitState(sleeper, Thread.State.TIMED_WAITING);
        System.out.println("sleep: TIMED_WAITING");
        sleeper.interrupt(); sleeper.join();
        Thread waiter = new Thread(() -> { synchronized (monitor) { try { monitor.wait(); } catch (InterruptedException e) { } } });
        waiter.start();
        waitState(waiter, Thread.State.WAITING);
        System.out.println("wait(): WAITING");
        // Notified while main holds the monitor: the waiter must get the monitor back first.
        synchronized (monitor) {
            monitor.notify();
            for (int i = 0; i < 2000 && waiter.getState() != Thread.State.BLOCKED; i++) Thread.sleep(5);
            System.out.println("notified but monitor held: " + waiter.getState());
        }
        waiter.join();
        Thread joiner = new Thread(() -> { try { sleeper.join(); Thread.currentThread().join(20); } catch (InterruptedException e) { } });
        joiner.start();
        waitState(joiner, Thread.State.TIMED_WAITING);
        System.out.println("timed join: TIMED_WAITING");
        joiner.join();
        System.out.println("current thread state=" + Thread.currentThread().getState());
    }

    static void interrupts() throws Exception {
        Object m = new Object();
        String[][] results = new String[4][1];
        Runnable[] bodies = {
            () -> { try { Thread.sleep(60_000); results[0][0] = "slept"; } catch (InterruptedException e) { results[0][0] = "sleep interrupted, flag=" + Thread.currentThread().isInterrupted(); } },
            () -> { synchronized (m) { try { m.wait(); results[1][0] = "woke"; } catch (InterruptedException e) { results[1][0] = "wait interrupted, flag=" + Thread.currentThread().isInterrupted() + " holds=" + Thread.holdsLock(m); } } },
            () -> { try { Thread.currentThread().join(); } catch (InterruptedException e) { results[2][0] = "join interrupted, flag=" + Thread.currentThread().isInterrupted(); } },
            () -> { try { new CountDownLatch(1).await(60, TimeUnit.SECONDS); } catch (InterruptedException e) { results[3][0] = "latch interrupted, flag=" + Thread.currentThread().isInterrupted(); } },
        };
        for (int i = 0; i < bodies.length; i++) {
            Thread t = new Thread(bodies[i]);
            t.start();
            while (t.getState() != Thread.State.WAITING && t.getState() != Thread.State.TIMED_WAITING) Thread.sleep(2);
            t.interrupt();
            t.join();
            System.out.println(results[i][0]);
        }
        // A pending interrupt makes the next blocking call throw at once, and clears the flag.
        Thread.currentThread().interrupt();
        try { Thread.sleep(60_000); } catch (InterruptedException e) { System.out.println("pending interrupt: sleep throws, flag=" + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        synchronized (m) { try { m.wait(60_000); } catch (InterruptedException e) { System.out.println("pending interrupt: wait throws"); } }
        Thread.currentThread().interrupt();
        try { Thread.sleep(0); System.out.println("sleep(0) with flag returned"); } catch (InterruptedException e) { System.out.println("sleep(0) with flag throws"); }
        Thread done = new Thread(() -> { });
        done.start();
        waitState(done, Thread.State.TERMINATED);
        Thread.currentThread().interrupt();
        try { done.join(); System.out.println("join of ended thread with flag returned"); } catch (InterruptedException e) { System.out.println("join of ended thread with flag throws"); }
        System.out.println("flag now=" + Thread.interrupted() + " then=" + Thread.interrupted());
        // (An interrupt of a thread that is not alive is kept only by later releases: not asked here.)
        try { Thread.sleep(-1); } catch (IllegalArgumentException e) { System.out.println("sleep(-1): " + e.getMessage()); }
        try { Thread.sleep(0, 1_000_000); } catch (IllegalArgumentException e) { System.out.println("sleep nanos out of range: " + e.getMessage()); }
        try { m.wait(); } catch (IllegalMonitorStateException e) { System.out.println("wait without monitor IMSE"); }
        synchronized (m) { try { m.wait(-1); } catch (IllegalArgumentException e) { System.out.println("wait(-1): " + e.getMessage()); } }
        try { new Thread(() -> { }).join(-1); } catch (IllegalArgumentException e) { System.out.println("join(-1): " + e.getMessage()); }
    }

    static void handlers() throws Exception {
        List<String> heard = Collections.synchronizedList(new ArrayList<>());
        Thread.UncaughtExceptionHandler oldDefault = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> heard.add("default heard " + t.getName() + ": " + e.getMessage()));
        ThreadGroup plain = new ThreadGroup("plain");
        ThreadGroup custom = new ThreadGroup("custom") {
            public void uncaughtException(Thread t, Throwable e) { heard.add("group heard " + t.getName() + ": " + e.getMessage()); }
        };
        ThreadGroup child = new ThreadGroup(custom, "child");
        Object[][] cases = {
            { plain, false, "in plain group" },
            { custom, false, "in custom group" },
            { child, false, "in child of custom" },
            { custom, true, "own handler wins" },
        };
        for (Object[] c : cases) {
            Thread t = new Thread((ThreadGroup) c[0], () -> { throw new IllegalStateException((String) c[2]); }, "t-" + ((ThreadGroup) c[0]).getName());
            if ((Boolean) c[1]) t.setUncaughtExceptionHandler((th, e) -> heard.add("thread heard " + th.getName() + ": " + e.getMessage()));
            System.out.println("handler before start is group=" + (t.getUncaughtExceptionHandler() == c[0]) + " own=" + (Boolean) c[1]);
            t.start();
            t.join();
            System.out.println("  " + heard.get(heard.size() - 1) + " / after end handler=" + t.getUncaughtExceptionHandler());
        }
        // A handler that throws: its exception is dropped, the thread still ends.
        Thread bad = new Thread(() -> { throw new RuntimeException("first"); });
        bad.setUncaughtExceptionHandler((t, e) -> { heard.add("throwing handler saw " + e.getMessage()); throw new RuntimeException("from handler"); });
        bad.start(); bad.join();
        System.out.println("  " + heard.get(heard.size() - 1) + " state=" + bad.getState());
        // Pool threads: a failing execute() task reaches the default handler with the pool thread.
        // The pool may end before its thread has handed the failure on: join that thread.
        List<Thread> made = new ArrayList<>();
        ExecutorService pool = Executors.newSingleThreadExecutor(r -> { Thread t = new Thread(r, "pool-thread"); made.add(t); return t; });
        pool.execute(() -> { throw new ArithmeticException("in pool"); });
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        for (Thread t : new ArrayList<>(made)) t.join();
        System.out.println("  " + heard.get(heard.size() - 1));
        // ThreadDeath is not reported by a group's default handling.
        Thread.setDefaultUncaughtExceptionHandler(null);
        Thread td = new Thread(plain, () -> { throw new ThreadDeath(); });
        td.start(); td.join();
        System.out.println("ThreadDeath ended quietly, state=" + td.getState());
        Thread.setDefaultUncaughtExceptionHandler(oldDefault);
        System.out.println("groups: custom active count=" + custom.activeCount() + " child parent=" + child.getParent().getName()
                + " maxPriority=" + child.getMaxPriority());
        child.setMaxPriority(3);
        Thread capped = new Thread(child, () -> { });
        System.out.println("capped priority=" + capped.getPriority());
        capped.setPriority(Thread.MAX_PRIORITY);
        System.out.println("setPriority above group max=" + capped.getPriority());
        try { capped.setPriority(11); } catch (IllegalArgumentException e) { System.out.println("priority 11 IAE"); }
        plain.destroy();
        System.out.println("destroyed=" + plain.isDestroyed());
        try { new Thread(plain, () -> { }); } catch (IllegalThreadStateException e) { System.out.println("thread in destroyed group refused"); }
    }

    static final InheritableThreadLocal<List<String>> context = new InheritableThreadLocal<List<String>>() {
        protected List<String> initialValue() { return new ArrayList<>(Collections.singletonList("root")); }
        protected List<String> childValue(List<String> parent) { List<String> c = new ArrayList<>(parent); c.add("child"); return c; }
    };
    static final ThreadLocal<Integer> plainLocal = ThreadLocal.withInitial(() -> 7);

    static void locals() throws Exception {
        context.get().add("main");
        plainLocal.set(99);
        String[] seen = new String[2];
        Thread t = new Thread(() -> {
            seen[0] = context.get() + " plain=" + plainLocal.get();
            context.get().add("changed in child");
            Thread grand = new Thread(() -> seen[1] = String.valueOf(context.get()));
            grand.start();
            try { grand.join(); } catch (InterruptedException e) { }
        });
        t.start(); t.join();
        System.out.println("child saw " + seen[0] + " grandchild saw " + seen[1] + " main still " + context.get());
        context.remove();
        System.out.println("after remove " + context.get());
        ExecutorService pool = Executors.newFixedThreadPool(1);
        plainLocal.set(5);
        Future<Integer> f1 = pool.submit(() -> { int v = plainLocal.get(); plainLocal.set(v + 1); return v; });
        Future<Integer> f2 = pool.submit(plainLocal::get);
        System.out.println("pool thread locals persist between tasks: " + f1.get() + " then " + f2.get());
        pool.shutdown();
        ThreadLocal<String> nullInit = new ThreadLocal<>();
        System.out.println("no initial value=" + nullInit.get());
        try { ThreadLocal.withInitial(null); } catch (NullPointerException e) { System.out.println("withInitial(null) NPE"); }
    }

    static void timers() throws Exception {
        Timer timer = new Timer("ticker", true);
        AtomicInteger ticks = new AtomicInteger();
        CountDownLatch five = new CountDownLatch(5);
        TimerTask repeating = new TimerTask() { public void run() { ticks.incrementAndGet(); five.countDown(); } };
        timer.scheduleAtFixedRate(repeating, 0, 5);
        five.await();
        System.out.println("cancel repeating=" + repeating.cancel() + " again=" + repeating.cancel());
        // Purge counts on a timer of its own, whose thread is held inside a task meanwhile: a free
        // timer thread drops a cancelled task at the queue's head by itself, whenever it next wakes.
        Timer store = new Timer("store", true);
        CountDownLatch storeBusy = new CountDownLatch(1), storeRelease = new CountDownLatch(1);
        store.schedule(new TimerTask() { public void run() {
            storeBusy.countDown();
            try { storeRelease.await(); } catch (InterruptedException e) { }
        } }, 0);
        storeBusy.await();
        TimerTask never = new TimerTask() { public void run() { System.out.println("never runs"); } };
        store.schedule(never, 60_000);
        TimerTask never2 = new TimerTask() { public void run() { } };
        store.schedule(never2, 60_000);
        System.out.println("cancel pending=" + never.cancel() + " purge=" + store.purge() + " purge again=" + store.purge());
        storeRelease.countDown();
        store.cancel();
        try { timer.schedule(never, 10); } catch (IllegalStateException e) { System.out.println("reschedule cancelled task: " + e.getMessage()); }
        CountDownLatch onceRan = new CountDownLatch(1);
        TimerTask once = new TimerTask() { public void run() { onceRan.countDown(); } };
        timer.schedule(once, 0);
        onceRan.await();
        System.out.println("cancel after one-shot ran=" + once.cancel());
        try { timer.schedule(once, 10); } catch (IllegalStateException e) { System.out.println("reschedule ran task: " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, -1); } catch (IllegalArgumentException e) { System.out.println("negative delay: " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, 10, 0); } catch (IllegalArgumentException e) { System.out.println("zero period: " + e.getMessage()); }
        timer.cancel();
        try { timer.schedule(new TimerTask() { public void run() { } }, 10); } catch (IllegalStateException e) { System.out.println("after cancel: " + e.getMessage()); }
        System.out.println("purge after cancel=" + timer.purge());

        // A task that throws kills the timer thread: later scheduling fails.
        Timer fragile = new Timer("fragile-timer");
        fragile.schedule(new TimerTask() { public void run() { throw new IllegalStateException("task failed"); } }, 0);
        Thread[] all = new Thread[Thread.activeCount() + 10];
        int n = Thread.enumerate(all);
        for (int i = 0; i < n; i++) if (all[i].getName().equals("fragile-timer")) all[i].join();
        try { fragile.schedule(new TimerTask() { public void run() { } }, 10); System.out.println("still accepts"); }
        catch (IllegalStateException e) { System.out.println("after failure: " + e.getMessage()); }
    }

    public static void main(String[] args) throws Exception {
        states();
        interrupts();
        handlers();
        locals();
        timers();
        // A daemon thread still running does not keep the program alive; its last words never show.
        Thread d = new Thread(() -> { try { Thread.sleep(60_000); } catch (InterruptedException e) { } System.out.println("daemon woke"); });
        d.setDaemon(true);
        d.start();
        try { d.setDaemon(false); } catch (IllegalThreadStateException e) { System.out.println("setDaemon on a started thread refused"); }
        System.out.println("main ends");
    }
}
