// Monitors as application code uses them, and their misuse. Golden: Java 8 throws
// IllegalMonitorStateException without a message from wait and notify outside synchronized, and
// Object.wait(long, int) with a negative timeout says "timeout value is negative"; later JDKs word
// both differently. Thread.countStackFrames of a thread that is not suspended throws
// IllegalThreadStateException in Java 8 (later JDKs throw UnsupportedOperationException).
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

/** Monitors as application code uses them: guards, singletons, timers and thread groups. */
public class Main {
    static void monitorErrors() throws Exception {
        System.out.println("== monitor misuse");
        Object o = new Object();
        Runnable[] misuse = {
            () -> o.notify(),
            () -> o.notifyAll(),
            () -> { try { o.wait(); } catch (InterruptedException e) { } },
            () -> { try { o.wait(10); } catch (InterruptedException e) { } },
            () -> { try { synchronized (o) { o.wait(-1); } } catch (InterruptedException e) { } },
            () -> { try { synchronized (o) { o.wait(0, -1); } } catch (InterruptedException e) { } },
            () -> { try { synchronized (o) { o.wait(0, 1000000); } } catch (InterruptedException e) { } },
            () -> { try { synchronized (o) { o.wait(-3, 5); } } catch (InterruptedException e) { } },
            () -> { try { o.wait(-1); } catch (InterruptedException e) { } },
        };
        for (int i = 0; i < misuse.length; i++) {
            try {
                misuse[i].run();
                System.out.println(i + ": no exception");
            } catch (RuntimeException e) {
                System.out.println(i + ": " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
        synchronized (o) {
            long t0 = System.nanoTime();
            o.wait(0, 999999);
            o.wait(1, 0);
            System.out.println("timed waits returned: " + (System.nanoTime() - t0 > 0));
        }
        Thread.currentThread().interrupt();
        synchronized (o) {
            try {
                o.wait();
            } catch (InterruptedException e) {
                System.out.println("wait when interrupted: " + e.getMessage() + " flag=" + Thread.currentThread().isInterrupted());
            }
        }
        try {
            Thread.sleep(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("sleep(-1): " + e.getMessage());
        }
        try {
            Thread.sleep(0, 1000000);
        } catch (IllegalArgumentException e) {
            System.out.println("sleep(0, 1000000): " + e.getMessage());
        }
        try {
            Thread.currentThread().join(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("join(-1): " + e.getMessage());
        }
        try {
            Thread.currentThread().join(0, 1000000);
        } catch (IllegalArgumentException e) {
            System.out.println("join(0, 1000000): " + e.getMessage());
        }
    }

    // ---- nested monitors, static vs instance, reentrancy
    static int depth(Object lock, int n) {
        synchronized (lock) {
            return n == 0 ? (Thread.holdsLock(lock) ? 1 : 0) : depth(lock, n - 1) + 1;
        }
    }

    static final class Counter {
        static int staticCount;
        int count;
        static synchronized void bumpStatic() { staticCount++; }
        synchronized void bump() { count++; }
        synchronized boolean holdsBoth() { return Thread.holdsLock(this) && !Thread.holdsLock(Counter.class); }
        static synchronized boolean holdsClass() { return Thread.holdsLock(Counter.class); }
    }

    static void nesting() throws Exception {
        System.out.println("== nesting and reentrancy");
        Object lock = new Object();
        System.out.println("depth 200 -> " + depth(lock, 200) + " held after=" + Thread.holdsLock(lock));
        final Counter c = new Counter();
        Thread[] ts = new Thread[4];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread(() -> {
                for (int k = 0; k < 500; k++) {
                    c.bump();
                    Counter.bumpStatic();
                }
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("instance=" + c.count + " static=" + Counter.staticCount
                + " holdsBoth=" + c.holdsBoth() + " holdsClass=" + Counter.holdsClass());
        // a wait releases only the monitor waited on; the outer one stays held
        final Object outer = new Object(), inner = new Object();
        final CountDownLatch innerWaiting = new CountDownLatch(1);
        final AtomicBoolean gotOuter = new AtomicBoolean();
        Thread nested = new Thread(() -> {
            synchronized (outer) {
                synchronized (inner) {
                    innerWaiting.countDown();
                    try { inner.wait(); } catch (InterruptedException e) { System.out.println("nested interrupted"); }
                }
            }
        }, "nested");
        nested.start();
        innerWaiting.await();
        synchronized (inner) {
            System.out.println("inner monitor free while waiting; nested=" + nested.getState());
        }
        Thread prober = new Thread(() -> { synchronized (outer) { gotOuter.set(true); } }, "prober");
        prober.start();
        while (prober.getState() != Thread.State.BLOCKED) Thread.yield();
        System.out.println("outer still held: prober " + prober.getState());
        nested.interrupt();
        nested.join();
        prober.join();
        System.out.println("prober got outer=" + gotOuter.get());
    }

    // ---- a guarded buffer with notifyAll and a loop around every wait
    static final class Mailbox {
        private final LinkedList<Integer> items = new LinkedList<Integer>();
        private final int cap;
        int waits;
        Mailbox(int cap) { this.cap = cap; }
        synchronized void put(int v) throws InterruptedException {
            while (items.size() == cap) { waits++; wait(); }
            items.add(v);
            notifyAll();
        }
        synchronized int take() throws InterruptedException {
            while (items.isEmpty()) { waits++; wait(); }
            int v = items.removeFirst();
            notifyAll();
            return v;
        }
    }

    static void guarded() throws Exception {
        System.out.println("== guarded buffer");
        final Mailbox box = new Mailbox(2);
        final long[] sums = new long[3];
        Thread[] consumers = new Thread[3];
        for (int i = 0; i < 3; i++) {
            final int me = i;
            consumers[i] = new Thread(() -> {
                try {
                    int v;
                    while ((v = box.take()) >= 0) sums[me] += v;
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            });
            consumers[i].start();
        }
        Thread[] producers = new Thread[2];
        for (int p = 0; p < 2; p++) {
            final int base = p * 1000;
            producers[p] = new Thread(() -> {
                try {
                    for (int k = 1; k <= 200; k++) box.put(base + k);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            });
            producers[p].start();
        }
        for (Thread p : producers) p.join();
        for (int i = 0; i < 3; i++) box.put(-1);
        for (Thread c : consumers) c.join();
        System.out.println("sum=" + (sums[0] + sums[1] + sums[2]) + " waited=" + (box.waits > 0));
    }

    // ---- double-checked locking and a volatile stop flag
    static final class Config {
        private static volatile Config instance;
        static final AtomicInteger created = new AtomicInteger();
        final Map<String, String> values = new HashMap<String, String>();
        private Config() {
            created.incrementAndGet();
            values.put("mode", "prod");
        }
        static Config get() {
            Config c = instance;
            if (c == null) {
                synchronized (Config.class) {
                    c = instance;
                    if (c == null) instance = c = new Config();
                }
            }
            return c;
        }
    }

    static volatile boolean running = true;

    static void flags() throws Exception {
        System.out.println("== singletons and flags");
        final CyclicBarrier b = new CyclicBarrier(6);
        final Set<Config> seen = Collections.newSetFromMap(new ConcurrentHashMap<Config, Boolean>());
        Thread[] ts = new Thread[6];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread(() -> {
                try { b.await(); } catch (Exception e) { throw new RuntimeException(e); }
                seen.add(Config.get());
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("created=" + Config.created.get() + " distinct=" + seen.size()
                + " mode=" + Config.get().values.get("mode"));
        final AtomicLong spins = new AtomicLong();
        Thread spinner = new Thread(() -> {
            long n = 0;
            while (running) { n++; if ((n & 63) == 0) Thread.yield(); }
            spins.set(n);
        }, "spinner");
        spinner.setPriority(Thread.MIN_PRIORITY);
        spinner.start();
        while (spinner.getState() == Thread.State.NEW) Thread.yield();
        Thread.sleep(5);
        running = false;
        spinner.join();
        System.out.println("spinner stopped, priority=" + spinner.getPriority() + " alive=" + spinner.isAlive());
        Thread t = new Thread(() -> { });
        try {
            t.setPriority(Thread.MAX_PRIORITY + 1);
        } catch (IllegalArgumentException e) {
            System.out.println("priority 11: IllegalArgumentException " + e.getMessage());
        }
        ThreadGroup low = new ThreadGroup("low");
        low.setMaxPriority(4);
        Thread inLow = new Thread(low, () -> { }, "in-low");
        inLow.setPriority(9);
        System.out.println("capped priority=" + inLow.getPriority() + " group max=" + low.getMaxPriority());
        low.setMaxPriority(12);
        System.out.println("max 12 ignored: " + low.getMaxPriority());
        low.destroy();
        System.out.println("destroyed=" + low.isDestroyed());
    }

    // ---- timers
    static void timers() throws Exception {
        System.out.println("== timers");
        final Timer timer = new Timer("jobs", true);
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        final CountDownLatch three = new CountDownLatch(3);
        TimerTask repeat = new TimerTask() {
            int n;
            public void run() {
                log.add("tick " + (++n) + " on " + Thread.currentThread().getName()
                        + " daemon=" + Thread.currentThread().isDaemon());
                three.countDown();
                if (n == 3) cancel();
            }
        };
        timer.schedule(repeat, 0, 2);
        three.await();
        System.out.println(log);
        try {
            timer.schedule(repeat, 10);
        } catch (IllegalStateException e) {
            System.out.println("reuse cancelled task: " + e.getMessage());
        }
        TimerTask once = new TimerTask() { public void run() { } };
        try {
            timer.schedule(once, -1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative delay: " + e.getMessage());
        }
        try {
            timer.schedule(once, 1, 0);
        } catch (IllegalArgumentException e) {
            System.out.println("zero period: " + e.getMessage());
        }
        try {
            timer.schedule(once, new Date(-1));
        } catch (IllegalArgumentException e) {
            System.out.println("negative time: " + e.getMessage());
        }
        final CountDownLatch boom = new CountDownLatch(1);
        timer.schedule(new TimerTask() {
            public void run() {
                boom.countDown();
                throw new IllegalStateException("task blew up");
            }
        }, 1);
        boom.await();
        // the exception kills the timer's thread; the timer then counts as cancelled
        String msg = null;
        for (int i = 0; i < 2000 && msg == null; i++) {
            try {
                timer.schedule(new TimerTask() { public void run() { } }, 100000);
                timer.purge();
                Thread.sleep(1);
            } catch (IllegalStateException e) {
                msg = e.getMessage();
            }
        }
        System.out.println("after a failing task: " + msg);
        System.out.println("once cancel=" + once.cancel() + " purge=" + timer.purge());

        Timer t2 = new Timer();
        TimerTask late = new TimerTask() { public void run() { } };
        t2.schedule(late, 100000);
        t2.cancel();
        t2.cancel();
        try {
            t2.scheduleAtFixedRate(new TimerTask() { public void run() { } }, 0, 5);
        } catch (IllegalStateException e) {
            System.out.println("cancelled timer: " + e.getMessage());
        }
        System.out.println("late cancel=" + late.cancel() + " scheduledExecutionTime=" + late.scheduledExecutionTime() / 100000 * 0);
        TimerTask neverRun = new TimerTask() { public void run() { } };
        System.out.println("unscheduled cancel=" + neverRun.cancel() + " time=" + neverRun.scheduledExecutionTime());
    }

    // ---- thread groups
    static void groups() throws Exception {
        System.out.println("== thread groups");
        final List<String> caught = Collections.synchronizedList(new ArrayList<String>());
        ThreadGroup workers = new ThreadGroup("workers") {
            @Override public void uncaughtException(Thread t, Throwable e) {
                caught.add(t.getName() + " in " + getName() + ": " + e);
            }
        };
        ThreadGroup sub = new ThreadGroup(workers, "sub");
        System.out.println("sub parent=" + sub.getParent().getName() + " parentOf=" + workers.parentOf(sub)
                + " self parentOf=" + sub.parentOf(sub));
        final CountDownLatch release = new CountDownLatch(1);
        final CountDownLatch started = new CountDownLatch(3);
        Runnable waiter = () -> {
            started.countDown();
            try { release.await(); } catch (InterruptedException e) { }
        };
        Thread a = new Thread(workers, waiter, "w-a");
        Thread b = new Thread(workers, waiter, "w-b");
        Thread c = new Thread(sub, waiter, "s-c");
        a.start(); b.start(); c.start();
        started.await();
        System.out.println("active workers=" + workers.activeCount() + " groups=" + workers.activeGroupCount()
                + " sub=" + sub.activeCount());
        Thread[] list = new Thread[10];
        int n = workers.enumerate(list);
        List<String> names = new ArrayList<String>();
        for (int i = 0; i < n; i++) names.add(list[i].getName());
        Collections.sort(names);
        System.out.println("enumerate recursive=" + n + " " + names);
        n = workers.enumerate(list, false);
        names.clear();
        for (int i = 0; i < n; i++) names.add(list[i].getName());
        Collections.sort(names);
        System.out.println("enumerate own=" + n + " " + names);
        Thread[] small = new Thread[1];
        System.out.println("enumerate into 1 slot=" + workers.enumerate(small));
        ThreadGroup[] gs = new ThreadGroup[4];
        System.out.println("groups enumerated=" + workers.enumerate(gs) + " first=" + gs[0].getName());
        release.countDown();
        a.join(); b.join(); c.join();
        Thread bad = new Thread(sub, () -> { throw new UnsupportedOperationException("not yet"); }, "s-bad");
        bad.start();
        bad.join();
        Thread own = new Thread(workers, () -> { throw new ArithmeticException("own handler"); }, "w-own");
        own.setUncaughtExceptionHandler((t, e) -> caught.add("own handler of " + t.getName() + ": " + e.getMessage()));
        own.start();
        own.join();
        System.out.println("caught=" + caught);
        System.out.println("after: active=" + workers.activeCount() + " daemon=" + workers.isDaemon()
                + " toString=" + workers);
        sub.destroy();
        try {
            new Thread(sub, () -> { }, "too late").start();
        } catch (IllegalThreadStateException e) {
            System.out.println("start in destroyed group: IllegalThreadStateException");
        }
        try {
            workers.destroy();
            System.out.println("workers destroyed=" + workers.isDestroyed());
            workers.destroy();
        } catch (IllegalThreadStateException e) {
            System.out.println("destroy twice: IllegalThreadStateException");
        }
    }

    // ---- suspension keeps the state a thread shows
    static void suspension() throws Exception {
        System.out.println("== suspend and resume");
        final AtomicLong spins = new AtomicLong();
        final AtomicBoolean stop = new AtomicBoolean();
        Thread spinner = new Thread(() -> { while (!stop.get()) spins.incrementAndGet(); }, "spinner");
        final CountDownLatch sleeping = new CountDownLatch(1);
        Thread sleeper = new Thread(() -> {
            sleeping.countDown();
            try { Thread.sleep(60000); } catch (InterruptedException e) { System.out.println("sleeper interrupted"); }
        }, "sleeper");
        System.out.println("unstarted frames=" + spinner.countStackFrames());
        spinner.start();
        sleeper.start();
        sleeping.await();
        while (spins.get() == 0 || sleeper.getState() != Thread.State.TIMED_WAITING) Thread.yield();
        spinner.suspend();
        sleeper.suspend();
        long before = spins.get();
        Thread.sleep(10);
        System.out.println("suspended: spinner " + spinner.getState() + " still=" + (spins.get() == before)
                + " sleeper " + sleeper.getState() + " alive=" + spinner.isAlive());
        java.lang.management.ThreadInfo info =
                java.lang.management.ManagementFactory.getThreadMXBean().getThreadInfo(spinner.getId());
        System.out.println("thread info: " + info.getThreadState() + " suspended=" + info.isSuspended());
        System.out.println("frames of a suspended thread > 0: " + (spinner.countStackFrames() > 0));
        try {
            Thread.currentThread().countStackFrames();
        } catch (IllegalThreadStateException e) {
            System.out.println("frames of a running thread: " + e.getMessage());
        }
        spinner.resume();
        spinner.resume();
        while (spins.get() == before) Thread.yield();
        System.out.println("resumed: " + spinner.getState() + " suspended="
                + java.lang.management.ManagementFactory.getThreadMXBean().getThreadInfo(spinner.getId()).isSuspended());
        try {
            spinner.countStackFrames();
        } catch (IllegalThreadStateException e) {
            System.out.println("frames after resume: " + e.getMessage());
        }
        stop.set(true);
        spinner.join();
        sleeper.interrupt();
        sleeper.resume();
        sleeper.join();
        System.out.println("ended: frames=" + spinner.countStackFrames() + " " + spinner.getState());
    }

    public static void main(String[] args) throws Exception {
        suspension();
        monitorErrors();
        nesting();
        guarded();
        flags();
        timers();
        groups();
    }
}
