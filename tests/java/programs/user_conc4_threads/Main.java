import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static final ThreadLocal<List<String>> CTX = ThreadLocal.withInitial(() -> new ArrayList<>(Collections.singletonList("init")));
    static final InheritableThreadLocal<String> USER = new InheritableThreadLocal<String>() {
        protected String childValue(String parent) { return parent == null ? null : parent + "/child"; }
        protected String initialValue() { return "anon"; }
    };

    static void threadLocals() throws Exception {
        CTX.get().add("main");
        p("main ctx " + CTX.get());
        USER.set("alice");
        List<String> seen = Collections.synchronizedList(new ArrayList<>());
        Thread t = new Thread(() -> {
            seen.add("child ctx " + CTX.get() + " user " + USER.get());
            USER.set("bob");
            Thread g = new Thread(() -> seen.add("grandchild user " + USER.get()));
            g.start();
            try { g.join(); } catch (InterruptedException e) { }
            USER.remove();
            seen.add("child after remove " + USER.get());
        });
        t.start(); t.join();
        for (String s : seen) p(s);
        p("main user still " + USER.get());
        CTX.remove();
        p("main ctx after remove " + CTX.get());
        ThreadLocal<Integer> plain = new ThreadLocal<>();
        p("plain " + plain.get());
        plain.set(3); plain.remove(); p("plain removed " + plain.get());
        ExecutorService pool = Executors.newSingleThreadExecutor();
        ThreadLocal<Integer> counter = ThreadLocal.withInitial(() -> 0);
        for (int i = 0; i < 3; i++) pool.submit(() -> counter.set(counter.get() + 1)).get();
        p("pool thread local kept " + pool.submit(counter::get).get());
        pool.shutdown();
    }

    static void uncaught() throws Exception {
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        Thread.UncaughtExceptionHandler old = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((th, e) -> log.add("default " + th.getName() + " " + e));
        ThreadGroup grp = new ThreadGroup("workers") {
            public void uncaughtException(Thread th, Throwable e) { log.add("group " + getName() + " " + th.getName() + " " + e.getMessage()); }
        };
        Thread a = new Thread(grp, () -> { throw new IllegalStateException("a failed"); }, "A");
        Thread b = new Thread(() -> { throw new IllegalArgumentException("b failed"); }, "B");
        Thread c = new Thread(grp, () -> { throw new RuntimeException("c failed"); }, "C");
        c.setUncaughtExceptionHandler((th, e) -> log.add("own " + th.getName() + " " + e.getMessage()));
        Thread d = new Thread(() -> { throw new Error("d"); }, "D");
        p("handlers a=" + (a.getUncaughtExceptionHandler() == grp) + " c own=" + (c.getUncaughtExceptionHandler() != grp) + " default set " + (Thread.getDefaultUncaughtExceptionHandler() != null));
        for (Thread t : new Thread[]{a, b, c}) { t.start(); t.join(); }
        Thread.setDefaultUncaughtExceptionHandler(old);
        Collections.sort(log);
        for (String s : log) p(s);
        p("after death handler of a " + a.getUncaughtExceptionHandler());
        // the printed text goes to System.err; capture it
        java.io.ByteArrayOutputStream bos = new java.io.ByteArrayOutputStream();
        java.io.PrintStream saved = System.err;
        System.setErr(new java.io.PrintStream(bos, true));
        Thread e = new Thread(() -> { throw new UnsupportedOperationException("printed"); }, "printer");
        e.start(); e.join();
        Thread f = new Thread(() -> { throw new IllegalStateException(); }, "nomsg");
        f.start(); f.join();
        System.setErr(saved);
        String[] lines = bos.toString().split("\n");
        for (String l : lines) if (!l.startsWith("\tat ")) p("err: " + l);
        // ThreadGroup
        ThreadGroup parent = new ThreadGroup("parent");
        ThreadGroup child = new ThreadGroup(parent, "child");
        CountDownLatch hold = new CountDownLatch(1);
        List<Thread> live = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(i < 2 ? parent : child, () -> { try { hold.await(); } catch (InterruptedException x) { } }, "t" + i);
            t.start(); live.add(t);
        }
        p("parent " + parent.getName() + " maxPrio " + parent.getMaxPriority() + " child parent " + child.getParent().getName() + " parentOf " + parent.parentOf(child));
        p("activeCount " + parent.activeCount() + " groups " + parent.activeGroupCount());
        Thread[] arr = new Thread[10];
        int n = parent.enumerate(arr, false);
        List<String> names = new ArrayList<>(); for (int i = 0; i < n; i++) names.add(arr[i].getName()); Collections.sort(names);
        p("enumerate direct " + n + " " + names);
        n = parent.enumerate(arr);
        names.clear(); for (int i = 0; i < n; i++) names.add(arr[i].getName()); Collections.sort(names);
        p("enumerate recursive " + n + " " + names);
        ThreadGroup[] gs = new ThreadGroup[5];
        p("enumerate groups " + parent.enumerate(gs) + " " + gs[0].getName());
        Thread[] small = new Thread[1];
        p("enumerate small " + parent.enumerate(small));
        parent.setMaxPriority(3);
        p("max prio child " + child.getMaxPriority());
        Thread late = new Thread(child, () -> {}, "late");
        p("late thread prio " + late.getPriority());
        late.setPriority(9);
        p("capped prio " + late.getPriority());
        p("parent toString " + parent);
        parent.interrupt();
        for (Thread t : live) t.join();
        p("after interrupt active " + parent.activeCount());
        parent.setDaemon(true);
        p("isDaemon " + parent.isDaemon() + " destroyed " + parent.isDestroyed());
        try { new Thread(parent, () -> {}); Thread.sleep(10); } catch (Exception x) { p("create in daemon group " + x); }
    }

    static void joins() throws Exception {
        Thread sleeper = new Thread(() -> { try { Thread.sleep(20000); } catch (InterruptedException e) { } }, "sleeper");
        sleeper.start();
        long t0 = System.currentTimeMillis();
        sleeper.join(30);
        long el = System.currentTimeMillis() - t0;
        p("join(30) alive " + sleeper.isAlive() + " waited>=25 " + (el >= 25) + " state " + sleeper.getState());
        sleeper.interrupt();
        sleeper.join(0, 500);
        sleeper.join();
        p("joined alive " + sleeper.isAlive() + " " + sleeper.getState());
        try { sleeper.join(-1); } catch (IllegalArgumentException e) { p("join(-1) IAE " + e.getMessage()); }
        Thread never = new Thread(() -> {});
        never.join(); never.join(10);
        p("join unstarted returns " + never.getState());
        Thread.currentThread().interrupt();
        try { Thread.sleep(1000); } catch (InterruptedException e) { p("sleep interrupted, flag " + Thread.currentThread().isInterrupted() + " msg " + e.getMessage()); }
        Thread.currentThread().interrupt();
        try { new Thread(() -> {}).join(); p("join of unstarted with interrupt flag: no throw " + Thread.interrupted()); } catch (InterruptedException e) { p("join interrupted"); }
        Object mon = new Object();
        Thread.currentThread().interrupt();
        synchronized (mon) { try { mon.wait(1000); } catch (InterruptedException e) { p("wait interrupted flag " + Thread.currentThread().isInterrupted()); } }
        try { mon.wait(); } catch (IllegalMonitorStateException e) { p("wait without lock IMSE"); }
        try { mon.notify(); } catch (IllegalMonitorStateException e) { p("notify without lock IMSE"); }
        synchronized (mon) { try { mon.wait(-1); } catch (IllegalArgumentException e) { p("wait(-1) IAE " + e.getMessage()); } }
        synchronized (mon) { try { mon.wait(1, 1000000); } catch (IllegalArgumentException e) { p("wait nanos IAE " + e.getMessage()); } }
        try { Thread.sleep(-1); } catch (IllegalArgumentException e) { p("sleep(-1) IAE " + e.getMessage()); }
        try { Thread.sleep(0, 1000000); } catch (IllegalArgumentException e) { p("sleep nanos IAE " + e.getMessage()); }
        // interrupt a waiting thread: it must reacquire the monitor before throwing
        AtomicReference<String> r = new AtomicReference<>();
        Thread w = new Thread(() -> { synchronized (mon) { try { mon.wait(); } catch (InterruptedException e) { r.set("interrupted holding=" + Thread.holdsLock(mon) + " flag=" + Thread.currentThread().isInterrupted()); } } });
        w.start();
        while (w.getState() != Thread.State.WAITING) Thread.sleep(1);
        synchronized (mon) { w.interrupt(); Thread.sleep(10); p("waiter state while main holds " + w.getState()); }
        w.join();
        p(r.get());
        // guarded queue with timeouts
        final LinkedList<Integer> q = new LinkedList<>();
        final int[] produced = {0};
        Thread prod = new Thread(() -> { for (int i = 0; i < 20; i++) synchronized (q) { q.add(i); produced[0]++; q.notifyAll(); } });
        List<Integer> got = new ArrayList<>();
        prod.start();
        synchronized (q) {
            long deadline = System.currentTimeMillis() + 5000;
            while (got.size() < 20) {
                while (q.isEmpty()) { long left = deadline - System.currentTimeMillis(); if (left <= 0) break; q.wait(left); }
                if (q.isEmpty()) break;
                got.add(q.removeFirst());
            }
        }
        prod.join();
        p("guarded got " + got.size() + " last " + got.get(got.size() - 1));
        // thread misc
        Thread t = new Thread("named");
        p("thread " + t.getName() + " state " + t.getState() + " alive " + t.isAlive() + " daemon " + t.isDaemon() + " toString " + t.toString().replaceAll("main", "G"));
        t.start(); t.join();
        try { t.start(); } catch (IllegalThreadStateException e) { p("restart ITSE " + e.getMessage()); }
        try { t.setDaemon(true); p("setDaemon on dead ok"); } catch (IllegalThreadStateException e) { p("setDaemon dead ITSE"); }
        Thread self = Thread.currentThread();
        try { self.setDaemon(true); } catch (IllegalThreadStateException e) { p("setDaemon alive ITSE " + e.getMessage()); }
        try { t.setPriority(11); } catch (IllegalArgumentException e) { p("prio 11 IAE " + e.getMessage()); }
        p("holdsLock " + Thread.holdsLock(mon));
        try { Thread.holdsLock(null); } catch (NullPointerException e) { p("holdsLock(null) NPE"); }
        p("dead toString " + t);
    }

    static void timers() throws Exception {
        Timer timer = new Timer("tmr", true);
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        CountDownLatch three = new CountDownLatch(3);
        TimerTask rep = new TimerTask() { public void run() { log.add("tick"); three.countDown(); } };
        timer.scheduleAtFixedRate(rep, 0, 5);
        three.await();
        p("cancel rep " + rep.cancel() + " again " + rep.cancel());
        TimerTask one = new TimerTask() { public void run() { } };
        p("unscheduled cancel " + one.cancel());
        try { timer.schedule(one, 10); } catch (IllegalStateException e) { p("schedule cancelled task ISE " + e.getMessage()); }
        // the timer's thread drops a cancelled task when it reaches the head, so the head stays live
        Timer quiet = new Timer(true);
        TimerTask anchor = new TimerTask() { public void run() { } };
        quiet.schedule(anchor, 50000);
        TimerTask later = new TimerTask() { public void run() { } }, later2 = new TimerTask() { public void run() { } };
        quiet.schedule(later, 100000);
        quiet.schedule(later2, 100000, 1000);
        later.cancel(); later2.cancel();
        p("purge " + quiet.purge() + " " + quiet.purge());
        quiet.cancel();
        TimerTask ran = new TimerTask() { public void run() { } };
        timer.schedule(ran, 0);
        Thread.sleep(50);
        p("cancel after run " + ran.cancel() + " scheduledExecutionTime>0 " + (ran.scheduledExecutionTime() > 0));
        try { timer.schedule(ran, 10); } catch (IllegalStateException e) { p("reschedule ISE " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, -1); } catch (IllegalArgumentException e) { p("negative delay IAE " + e.getMessage()); }
        try { timer.schedule(new TimerTask() { public void run() { } }, 10, 0); } catch (IllegalArgumentException e) { p("zero period IAE " + e.getMessage()); }
        // exception kills the timer
        java.io.PrintStream saved = System.err;
        System.setErr(new java.io.PrintStream(new java.io.ByteArrayOutputStream()));
        CountDownLatch boom = new CountDownLatch(1);
        timer.schedule(new TimerTask() { public void run() { boom.countDown(); throw new IllegalStateException("boom"); } }, 0);
        boom.await();
        Thread.sleep(50);
        System.setErr(saved);
        try { timer.schedule(new TimerTask() { public void run() { } }, 10); } catch (IllegalStateException e) { p("dead timer ISE " + e.getMessage()); }
        Timer t2 = new Timer();
        t2.cancel(); t2.cancel();
        try { t2.schedule(new TimerTask() { public void run() { } }, 10); } catch (IllegalStateException e) { p("cancelled timer ISE " + e.getMessage()); }
        p("purge cancelled timer " + t2.purge());
        Timer t3 = new Timer(true);
        CountDownLatch dateRun = new CountDownLatch(1);
        t3.schedule(new TimerTask() { public void run() { dateRun.countDown(); cancel(); } }, new Date(System.currentTimeMillis() - 1000));
        p("past date runs " + dateRun.await(5, TimeUnit.SECONDS));
        AtomicInteger selfCancel = new AtomicInteger();
        CountDownLatch sc = new CountDownLatch(1);
        t3.schedule(new TimerTask() { public void run() { if (selfCancel.incrementAndGet() == 2) { cancel(); sc.countDown(); } } }, 0, 2);
        sc.await(); Thread.sleep(20);
        p("self cancel runs " + selfCancel.get());
        t3.cancel();
    }

    @SuppressWarnings("deprecation")
    static void stops() throws Exception {
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        Thread unstarted = new Thread(() -> log.add("body of a thread stopped before start"));
        unstarted.stop();
        p("stopped unstarted state " + unstarted.getState());
        unstarted.start(); unstarted.join();
        p("started after stop: log " + log + " state " + unstarted.getState());
        Thread self = new Thread(() -> {
            try { Thread.currentThread().stop(); log.add("continued after stopping itself"); }
            catch (ThreadDeath d) { log.add("self stop threw ThreadDeath, interrupted " + Thread.currentThread().isInterrupted()); }
        });
        self.start(); self.join();
        CountDownLatch sleeping = new CountDownLatch(1);
        Thread sleeper = new Thread(() -> {
            try { sleeping.countDown(); Thread.sleep(100000); log.add("woke normally"); }
            catch (InterruptedException e) { log.add("interrupted instead"); }
            catch (ThreadDeath d) { log.add("sleeper got ThreadDeath"); throw d; }
        });
        sleeper.start(); sleeping.await();
        while (sleeper.getState() != Thread.State.TIMED_WAITING) Thread.sleep(1);
        sleeper.stop(); sleeper.join();
        p("stops " + log + " " + sleeper.getState());
        Thread dead = new Thread(() -> {}); dead.start(); dead.join();
        dead.stop();
        p("stop of a dead thread is quiet " + dead.getState());
    }

    public static void main(String[] args) throws Exception {
        threadLocals();
        stops();
        uncaught();
        joins();
        timers();
        Thread daemon = new Thread(() -> { try { Thread.sleep(100000); } catch (InterruptedException e) { } p("daemon should not print"); });
        daemon.setDaemon(true);
        daemon.start();
        Thread nonDaemon = new Thread(() -> { try { Thread.sleep(50); } catch (InterruptedException e) { } p("non-daemon finished after main"); });
        nonDaemon.start();
        p("main ends");
    }
}
