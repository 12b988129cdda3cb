import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/**
 * Threads as a program uses them: states, interrupts, wait and notify, joins, uncaught exception
 * handlers, thread groups, thread locals, lock ordering and a pipeline. Golden output: in Java 8 an
 * interrupt of a thread that has not started is lost and a finished thread reads as not interrupted;
 * later releases keep the flag in both cases.
 */
public class Main {
    static Thread.State waitFor(Thread t, Thread.State want) throws InterruptedException {
        long end = System.currentTimeMillis() + 10000;
        Thread.State s;
        while ((s = t.getState()) != want && System.currentTimeMillis() < end) Thread.sleep(1);
        return s;
    }

    static void states() throws Exception {
        System.out.println("== states");
        final Object mon = new Object();
        final CountDownLatch go = new CountDownLatch(1);
        Thread t = new Thread("stateful") {
            public void run() {
                try {
                    synchronized (mon) { mon.wait(); }
                    Thread.sleep(60000);
                } catch (InterruptedException e) {
                    synchronized (mon) { }
                    LockSupport.parkNanos(1); // takes a permit the interrupt may have left
                    LockSupport.park(this);
                    LockSupport.parkNanos(this, 60000000000L);
                }
            }
        };
        System.out.println("new: " + t.getState() + " alive=" + t.isAlive() + " " + t);
        t.start();
        System.out.println("waiting: " + waitFor(t, Thread.State.WAITING));
        synchronized (mon) {
            System.out.println("holdsLock=" + Thread.holdsLock(mon));
            mon.notify();
            System.out.println("notified but we hold: " + waitFor(t, Thread.State.BLOCKED));
        }
        System.out.println("holdsLock after=" + Thread.holdsLock(mon));
        System.out.println("sleeping: " + waitFor(t, Thread.State.TIMED_WAITING));
        synchronized (mon) {
            t.interrupt();
            System.out.println("blocked on catch: " + waitFor(t, Thread.State.BLOCKED));
        }
        System.out.println("parked: " + waitFor(t, Thread.State.WAITING) + " blocker is thread=" + (LockSupport.getBlocker(t) == t));
        LockSupport.unpark(t);
        System.out.println("timed park: " + waitFor(t, Thread.State.TIMED_WAITING));
        LockSupport.unpark(t);
        t.join();
        System.out.println("done: " + t.getState() + " alive=" + t.isAlive() + " group=" + t.getThreadGroup() + " " + t);
        try { t.start(); } catch (IllegalThreadStateException e) { System.out.println("restart: " + e); }
        Thread fresh = new Thread();
        fresh.setName("renamed");
        fresh.setPriority(Thread.MAX_PRIORITY);
        fresh.setDaemon(true);
        System.out.println(fresh + " daemon=" + fresh.isDaemon());
        try { fresh.setPriority(11); } catch (IllegalArgumentException e) { System.out.println("priority 11: " + e); }
        try { Thread.currentThread().setDaemon(true); } catch (IllegalThreadStateException e) { System.out.println("setDaemon on running: " + e); }
        System.out.println("main: " + Thread.currentThread() + " state=" + Thread.currentThread().getState());
    }

    static void interrupts() throws Exception {
        System.out.println("== interrupts");
        Thread me = Thread.currentThread();
        me.interrupt();
        System.out.println("isInterrupted=" + me.isInterrupted() + " again=" + me.isInterrupted());
        System.out.println("interrupted()=" + Thread.interrupted() + " then " + Thread.interrupted());
        String[] cases = {"sleep", "wait", "join", "timed wait", "take", "await", "acquire", "park"};
        final Object mon = new Object();
        for (String c : cases) {
            me.interrupt();
            String outcome;
            try {
                if (c.equals("sleep")) Thread.sleep(10000);
                else if (c.equals("wait")) synchronized (mon) { mon.wait(); }
                else if (c.equals("join")) { Thread x = new Thread() { public void run() { try { Thread.sleep(200); } catch (InterruptedException e) { } } }; x.start(); x.join(); }
                else if (c.equals("timed wait")) synchronized (mon) { mon.wait(10000); }
                else if (c.equals("take")) new LinkedBlockingQueue<String>().take();
                else if (c.equals("await")) new CountDownLatch(1).await();
                else if (c.equals("acquire")) new Semaphore(0).acquire();
                else if (c.equals("park")) LockSupport.park();
                outcome = "returned, flag=" + Thread.interrupted();
            } catch (InterruptedException e) {
                outcome = e + " flag=" + me.isInterrupted();
            }
            System.out.println(c + ": " + outcome);
        }
        // interrupting a waiting thread from outside: it must get the monitor back first
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        final Thread waiter = new Thread("waiter") {
            public void run() {
                synchronized (mon) {
                    try { mon.wait(); log.add("woke normally"); }
                    catch (InterruptedException e) { log.add("interrupted, holds=" + Thread.holdsLock(mon) + " flag=" + isInterrupted()); }
                }
            }
        };
        waiter.start();
        waitFor(waiter, Thread.State.WAITING);
        synchronized (mon) {
            waiter.interrupt();
            log.add("interrupter still holds");
            waitFor(waiter, Thread.State.BLOCKED);
        }
        waiter.join();
        System.out.println(log);
        // interrupt on a thread that has not started, and on a finished one, is harmless
        Thread idle = new Thread();
        idle.interrupt();
        System.out.println("unstarted interrupted=" + idle.isInterrupted());
        final AtomicBoolean sawInterrupt = new AtomicBoolean();
        Thread busy = new Thread() {
            public void run() { while (!isInterrupted()) { } sawInterrupt.set(true); }
        };
        busy.start();
        busy.interrupt();
        busy.join();
        System.out.println("busy loop saw interrupt=" + sawInterrupt.get() + " after end flag=" + busy.isInterrupted());
    }

    static void waitNotify() throws Exception {
        System.out.println("== wait/notify");
        final Object mon = new Object();
        String[] bad = {"wait", "notify", "notifyAll", "wait(-1)", "wait(0,1000000)", "sleep(-5)", "join(-1)", "sleep(1,-1)"};
        for (String b : bad) {
            try {
                if (b.equals("wait")) mon.wait();
                else if (b.equals("notify")) mon.notify();
                else if (b.equals("notifyAll")) mon.notifyAll();
                else if (b.equals("wait(-1)")) synchronized (mon) { mon.wait(-1); }
                else if (b.equals("wait(0,1000000)")) synchronized (mon) { mon.wait(0, 1000000); }
                else if (b.equals("sleep(-5)")) Thread.sleep(-5);
                else if (b.equals("join(-1)")) Thread.currentThread().join(-1);
                else if (b.equals("sleep(1,-1)")) Thread.sleep(1, -1);
                System.out.println(b + ": no exception");
            } catch (IllegalMonitorStateException e) {
                System.out.println(b + ": " + e.getClass().getName()); // its text differs between releases
            } catch (Exception e) {
                System.out.println(b + ": " + e);
            }
        }
        synchronized (mon) {
            long t0 = System.nanoTime();
            mon.wait(30);
            System.out.println("timed wait elapsed>=25ms " + (System.nanoTime() - t0 >= 25000000L));
            mon.wait(0, 500000);
            System.out.println("wait with nanos returned");
        }
        // notifyAll wakes every waiter, notify one
        final int[] woken = {0};
        final int[] waiting = {0};
        List<Thread> ts = new ArrayList<Thread>();
        for (int i = 0; i < 5; i++) {
            Thread t = new Thread() {
                public void run() {
                    synchronized (mon) {
                        waiting[0]++;
                        try { mon.wait(); } catch (InterruptedException e) { return; }
                        woken[0]++;
                    }
                }
            };
            ts.add(t); t.start();
        }
        while (true) {
            synchronized (mon) { if (waiting[0] == 5) break; }
            Thread.sleep(1);
        }
        for (Thread t : ts) waitFor(t, Thread.State.WAITING);
        synchronized (mon) { mon.notify(); }
        long end = System.currentTimeMillis() + 10000;
        while (System.currentTimeMillis() < end) { synchronized (mon) { if (woken[0] == 1) break; } Thread.sleep(1); }
        Thread.sleep(20);
        synchronized (mon) { System.out.println("after notify woken=" + woken[0]); mon.notifyAll(); }
        for (Thread t : ts) t.join();
        System.out.println("after notifyAll woken=" + woken[0]);

        // join with timeout
        Thread sleeper = new Thread() { public void run() { try { Thread.sleep(60000); } catch (InterruptedException e) { } } };
        sleeper.start();
        sleeper.join(20);
        System.out.println("join(20) alive=" + sleeper.isAlive());
        sleeper.join(5, 500);
        sleeper.interrupt();
        sleeper.join();
        System.out.println("after interrupt+join alive=" + sleeper.isAlive());
    }

    static List<String> captureUncaught(Thread t) throws Exception {
        PrintStream old = System.err;
        ByteArrayOutputStream buf = new ByteArrayOutputStream();
        System.setErr(new PrintStream(buf, true));
        try {
            t.start();
            t.join();
        } finally {
            System.setErr(old);
        }
        List<String> lines = new ArrayList<String>();
        for (String line : buf.toString().split("\n")) {
            if (!line.startsWith("\tat ") || line.startsWith("\tat Main")) lines.add(line);
        }
        return lines;
    }

    static void uncaught() throws Exception {
        System.out.println("== uncaught exceptions");
        Runnable thrower = new Runnable() {
            public void run() { throw new IllegalStateException("from " + Thread.currentThread().getName()); }
        };
        System.out.println("default text: " + captureUncaught(new Thread(thrower, "plain")));
        Thread nested = new Thread(new Runnable() {
            public void run() {
                try { Integer.parseInt("x1"); }
                catch (NumberFormatException e) { throw new RuntimeException("wrapped", e); }
            }
        }, "nested");
        System.out.println("with cause: " + captureUncaught(nested));

        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        ThreadGroup group = new ThreadGroup("workers") {
            public void uncaughtException(Thread t, Throwable e) { log.add("group " + getName() + " got " + e.getMessage()); }
        };
        Thread g1 = new Thread(group, thrower, "g1");
        System.out.println("group handler: " + captureUncaught(g1) + " " + log);
        System.out.println("handler of live thread is group=" + (new Thread(group, thrower).getUncaughtExceptionHandler() == group));
        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) { log.add("default got " + e.getMessage()); }
        });
        System.out.println("default handler: " + captureUncaught(new Thread(thrower, "d1")) + " " + log);
        Thread own = new Thread(thrower, "own");
        own.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) { log.add("own handler got " + e.getMessage() + " from " + t.getName()); }
        });
        System.out.println("own handler: " + captureUncaught(own) + " " + log);
        Thread g2 = new Thread(group, thrower, "g2");
        captureUncaught(g2);
        System.out.println("group overrides default: " + log);
        Thread.setDefaultUncaughtExceptionHandler(null);
        Thread throwingHandler = new Thread(thrower, "th");
        throwingHandler.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) { throw new ArithmeticException("handler failed"); }
        });
        System.out.println("handler throwing: " + captureUncaught(throwingHandler) + " state=" + throwingHandler.getState());
        Thread errorThread = new Thread(new Runnable() { public void run() { throw new StackOverflowError(); } }, "err");
        System.out.println("error: " + captureUncaught(errorThread));
        Thread deathThread = new Thread(new Runnable() { public void run() { throw new ThreadDeath(); } }, "death");
        System.out.println("ThreadDeath: " + captureUncaught(deathThread));

        ThreadGroup parent = new ThreadGroup("parent");
        ThreadGroup child = new ThreadGroup(parent, "child");
        parent.setMaxPriority(4);
        Thread capped = new Thread(child, thrower, "capped");
        capped.setPriority(9);
        System.out.println("child max=" + child.getMaxPriority() + " capped priority=" + capped.getPriority()
            + " parentOf=" + parent.parentOf(child) + " " + child);
        final CountDownLatch hold = new CountDownLatch(1);
        Thread[] live = new Thread[3];
        for (int i = 0; i < 3; i++) {
            live[i] = new Thread(i < 2 ? child : parent, new Runnable() {
                public void run() { try { hold.await(); } catch (InterruptedException e) { } }
            }, "live" + i);
            live[i].start();
        }
        Thread[] found = new Thread[10];
        int n = parent.enumerate(found, true);
        List<String> names = new ArrayList<String>();
        for (int i = 0; i < n; i++) names.add(found[i].getName());
        Collections.sort(names);
        System.out.println("parent active>=3 " + (parent.activeCount() >= 3) + " enumerate=" + names
            + " non-recursive=" + parent.enumerate(found, false) + " groups=" + parent.activeGroupCount());
        hold.countDown();
        for (Thread t : live) t.join();
        child.destroy();
        System.out.println("child destroyed=" + child.isDestroyed());
        try { new Thread(child, "late"); } catch (IllegalThreadStateException e) { System.out.println("thread in destroyed group: " + e); }
    }

    static final ThreadLocal<StringBuilder> perThread = new ThreadLocal<StringBuilder>() {
        protected StringBuilder initialValue() { return new StringBuilder("init:" + Thread.currentThread().getName()); }
    };
    static final InheritableThreadLocal<List<String>> inherited = new InheritableThreadLocal<List<String>>() {
        protected List<String> childValue(List<String> parentValue) {
            List<String> copy = new ArrayList<String>(parentValue);
            copy.add("child-of-" + Thread.currentThread().getName());
            return copy;
        }
    };

    static void threadLocals() throws Exception {
        System.out.println("== thread locals");
        perThread.get().append("+main");
        inherited.set(new ArrayList<String>(Arrays.asList("root")));
        final List<String> seen = Collections.synchronizedList(new ArrayList<String>());
        Thread t = new Thread("kid") {
            public void run() {
                seen.add(perThread.get().toString());
                seen.add(inherited.get().toString());
                inherited.get().add("kid-change");
                Thread grand = new Thread("grandkid") {
                    public void run() { seen.add(inherited.get().toString()); }
                };
                grand.start();
                try { grand.join(); } catch (InterruptedException e) { }
            }
        };
        t.start();
        t.join();
        System.out.println(seen);
        System.out.println("main still " + perThread.get() + " " + inherited.get());
        perThread.remove();
        System.out.println("after remove " + perThread.get());
        ThreadLocal<Integer> counter = ThreadLocal.withInitial(() -> 0);
        ExecutorService pool = Executors.newFixedThreadPool(2);
        List<Future<Integer>> fs = new ArrayList<Future<Integer>>();
        for (int i = 0; i < 10; i++) fs.add(pool.submit(() -> { counter.set(counter.get() + 1); return counter.get(); }));
        int total = 0;
        for (Future<Integer> f : fs) f.get();
        List<Future<Integer>> reads = new ArrayList<Future<Integer>>();
        final CyclicBarrier both = new CyclicBarrier(2);
        for (int i = 0; i < 2; i++) reads.add(pool.submit(() -> { both.await(); return counter.get(); }));
        for (Future<Integer> f : reads) total += f.get();
        System.out.println("pool thread-local total=" + total + " main=" + counter.get());
        pool.shutdown();
        pool.awaitTermination(5, TimeUnit.SECONDS);
        ThreadLocal<String> nulls = new ThreadLocal<String>();
        System.out.println("no initial=" + nulls.get());
    }

    static void philosophers() throws Exception {
        System.out.println("== philosophers and pipeline");
        final int n = 5;
        final Object[] forks = new Object[n];
        for (int i = 0; i < n; i++) forks[i] = new Object();
        final int[] meals = new int[n];
        Thread[] ph = new Thread[n];
        for (int i = 0; i < n; i++) {
            final int id = i;
            ph[i] = new Thread("philosopher-" + i) {
                public void run() {
                    int a = id, b = (id + 1) % n;
                    Object first = forks[Math.min(a, b)], second = forks[Math.max(a, b)];
                    for (int k = 0; k < 200; k++) {
                        synchronized (first) {
                            synchronized (second) {
                                meals[id]++;
                                if (!Thread.holdsLock(first) || !Thread.holdsLock(second)) throw new AssertionError();
                            }
                        }
                        if (k % 17 == 0) Thread.yield();
                    }
                }
            };
        }
        for (Thread t : ph) t.start();
        for (Thread t : ph) t.join();
        System.out.println("meals=" + Arrays.toString(meals));

        // three-stage pipeline with poison pills
        final BlockingQueue<Integer> raw = new ArrayBlockingQueue<Integer>(3);
        final BlockingQueue<String> cooked = new LinkedBlockingQueue<String>(2);
        final Integer stop = Integer.MIN_VALUE;
        Thread source = new Thread() {
            public void run() {
                try { for (int i = 1; i <= 50; i++) raw.put(i); raw.put(stop); } catch (InterruptedException e) { }
            }
        };
        Thread[] stages = new Thread[2];
        final AtomicInteger left = new AtomicInteger(2);
        for (int s = 0; s < 2; s++) {
            stages[s] = new Thread() {
                public void run() {
                    try {
                        while (true) {
                            Integer v = raw.take();
                            if (v.equals(stop)) { raw.put(stop); break; }
                            cooked.put("v" + v * v);
                        }
                        if (left.decrementAndGet() == 0) cooked.put("END");
                    } catch (InterruptedException e) { }
                }
            };
        }
        source.start();
        for (Thread t : stages) t.start();
        long sum = 0; int count = 0;
        while (true) {
            String s = cooked.take();
            if (s.equals("END")) break;
            sum += Long.parseLong(s.substring(1)); count++;
        }
        System.out.println("pipeline count=" + count + " sum=" + sum + " leftover=" + raw);
    }

    public static void main(String[] args) throws Exception {
        states();
        interrupts();
        waitNotify();
        uncaught();
        threadLocals();
        philosophers();
        // daemon thread still running at exit does not keep the VM alive; a late non-daemon one does
        Thread daemon = new Thread() { public void run() { while (true) { try { Thread.sleep(1000); } catch (InterruptedException e) { } } } };
        daemon.setDaemon(true);
        daemon.start();
        final CountDownLatch mainDone = new CountDownLatch(1);
        Thread last = new Thread("last") {
            public void run() {
                try { mainDone.await(); Thread.sleep(50); } catch (InterruptedException e) { }
                System.out.println("last non-daemon thread finishes after main");
            }
        };
        last.start();
        System.out.println("main returns");
        mainDone.countDown();
    }
}
