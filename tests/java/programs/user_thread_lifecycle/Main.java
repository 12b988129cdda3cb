import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

/** A thread's life seen from outside: names, ids, states, stacks, groups, pools' threads, uncaught reports, exit. */
public class Main {
    static void p(Object o) { System.out.println(o); }
    static String top(Thread t, int n) {
        StackTraceElement[] st = t.getStackTrace(); StringBuilder sb = new StringBuilder();
        for (int i = 0; i < Math.min(n, st.length); i++) sb.append(st[i].getClassName()).append('.').append(st[i].getMethodName()).append(st[i].isNativeMethod() ? "(N)" : "").append(' ');
        return sb.toString();
    }
    static void waitState(Thread t, Thread.State s) { while (t.getState() != s) Thread.yield(); }
    public static void main(String[] args) throws Exception {
        Thread first = new Thread(() -> {}); p("first unnamed " + first.getName() + " main id " + Thread.currentThread().getId());
        Thread t = new Thread(() -> {}, "x"); t.start(); t.join();
        p("terminated toString " + t + " group " + t.getThreadGroup());
        final Object m = new Object();
        Thread w = new Thread(() -> { synchronized (m) { try { m.wait(); } catch (InterruptedException e) {} } }, "waiter");
        w.start(); waitState(w, Thread.State.WAITING);
        p("waiter stack " + top(w, 2));
        Thread tw = new Thread(() -> { synchronized (m) { try { m.wait(100000); } catch (InterruptedException e) {} } }, "timed");
        tw.start(); waitState(tw, Thread.State.TIMED_WAITING);
        p("timed stack " + top(tw, 1));
        Thread jn = new Thread(() -> { try { w.join(); } catch (InterruptedException e) {} }, "joiner");
        jn.start(); waitState(jn, Thread.State.WAITING);
        p("joiner state " + jn.getState());
        Thread bl = new Thread(() -> { synchronized (m) { } }, "blocked");
        synchronized (m) { bl.start(); waitState(bl, Thread.State.BLOCKED); p("blocked stack " + top(bl, 1)); }
        bl.join();
        w.interrupt(); tw.interrupt(); w.join(); tw.join(); jn.join();
        Thread parker = new Thread(() -> LockSupport.park(), "parker"); parker.start(); waitState(parker, Thread.State.WAITING);
        p("parker state WAITING blocker " + LockSupport.getBlocker(parker));
        LockSupport.unpark(parker); parker.join();
        Thread pb = new Thread(() -> LockSupport.parkNanos("the-blocker", 10_000_000_000L), "pb"); pb.start(); waitState(pb, Thread.State.TIMED_WAITING);
        p("blocker " + LockSupport.getBlocker(pb)); LockSupport.unpark(pb); pb.join();
        p("holdsLock null:"); try { Thread.holdsLock(null); } catch (NullPointerException e) { p("  NPE"); }
        ThreadGroup g = new ThreadGroup("workers");
        ThreadGroup sub = new ThreadGroup(g, "sub");
        p("group " + g + " parent " + g.getParent().getName() + " max " + g.getMaxPriority() + " daemon " + g.isDaemon());
        CountDownLatch hold = new CountDownLatch(1);
        Thread g1 = new Thread(g, () -> { try { hold.await(); } catch (InterruptedException e) {} }, "g1");
        Thread g2 = new Thread(sub, () -> { try { hold.await(); } catch (InterruptedException e) {} }, "g2");
        g1.start(); g2.start();
        p("activeCount " + g.activeCount() + " groups " + g.activeGroupCount());
        Thread[] arr = new Thread[5]; int n = g.enumerate(arr); p("enumerate " + n + " " + arr[0].getName() + " " + arr[1].getName());
        n = g.enumerate(arr, false); p("enumerate shallow " + n);
        System.out.flush();
        g.list();
        sub.setMaxPriority(3); p("sub max " + sub.getMaxPriority() + " g2 prio " + g2.getPriority());
        Thread g3 = new Thread(sub, () -> {}, "g3"); g3.setPriority(9); p("g3 prio clamped " + g3.getPriority());
        try { g.destroy(); } catch (IllegalThreadStateException e) { p("destroy live " + e); }
        hold.countDown(); g1.join(); g2.join();
        g.interrupt();
        Thread victim = new Thread(sub, () -> { try { Thread.sleep(100000); p("slept"); } catch (InterruptedException e) { p("interrupted"); } }, "victim");
        victim.start(); waitState(victim, Thread.State.TIMED_WAITING);
        g.stop(); victim.join(); p("group stopped victim alive " + victim.isAlive() + " " + victim.getState());
        ExecutorService ex = Executors.newFixedThreadPool(2);
        p("pool thread " + ex.submit(() -> Thread.currentThread().getName() + " daemon " + Thread.currentThread().isDaemon() + " prio " + Thread.currentThread().getPriority()).get());
        ex.shutdown();
        ForkJoinPool fj = new ForkJoinPool(2);
        p("fj thread " + fj.submit(() -> Thread.currentThread().getName().replaceAll("\\d+$", "N") + " daemon " + Thread.currentThread().isDaemon()).get());
        fj.shutdown();
        Timer timer = new Timer(); CompletableFuture<String> tn = new CompletableFuture<>();
        timer.schedule(new TimerTask() { public void run() { tn.complete(Thread.currentThread().getName() + " " + Thread.currentThread().isDaemon()); } }, 0);
        p("timer thread " + tn.get()); timer.cancel();
        // the default report of an uncaught exception: its first line (the frames differ between versions)
        java.io.PrintStream err = System.err;
        java.io.ByteArrayOutputStream report = new java.io.ByteArrayOutputStream();
        System.setErr(new java.io.PrintStream(report, true));
        Thread thrower = new Thread(() -> { throw new IllegalStateException("uncaught here"); }, "thrower");
        thrower.start(); thrower.join();
        Thread errThrower = new Thread(() -> { throw new Error(); }, "err-thrower"); errThrower.start(); errThrower.join();
        System.setErr(err);
        for (String line : report.toString().split("\n")) if (!line.startsWith("\t")) p(line);
        Thread.State[] states = Thread.State.values(); p("states " + Arrays.toString(states) + " " + Thread.State.valueOf("BLOCKED").ordinal());
        p("priorities " + Thread.MIN_PRIORITY + " " + Thread.NORM_PRIORITY + " " + Thread.MAX_PRIORITY);
        Thread self = Thread.currentThread();
        p("self alive " + self.isAlive() + " interrupted " + Thread.interrupted() + " daemon " + self.isDaemon() + " countStack " + (self.getStackTrace().length >= 2));
        Runtime.getRuntime().addShutdownHook(new Thread(() -> p("hook ran, daemon still alive")));
        Thread daemon = new Thread(() -> { try { Thread.sleep(1000000); } catch (InterruptedException e) { p("daemon interrupted?"); } }, "d");
        daemon.setDaemon(true); daemon.start();
        Thread lateWorker = new Thread(() -> { try { Thread.sleep(50); } catch (InterruptedException e) {} p("non-daemon finished after main"); }, "late");
        lateWorker.start();
        p("main ends");
    }
}
