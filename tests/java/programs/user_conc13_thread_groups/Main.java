import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicReference;

/**
 * Thread groups as a server arranges its workers in them: priority caps, counting and enumerating
 * live threads and subgroups, what a new thread takes over from the thread that creates it, where
 * an uncaught exception goes, and the argument checks of wait, join and sleep.
 */
public class Main {
    static String names(Thread[] threads, int n) {
        List<String> names = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            names.add(threads[i].getName());
        }
        Collections.sort(names);
        return n + " " + names;
    }

    public static void main(String[] args) throws Exception {
        groups();
        inheritance();
        uncaught();
        timeouts();
    }

    static void groups() throws Exception {
        ThreadGroup pool = new ThreadGroup("pool") {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("pool's handler: " + e + " from " + t.getName());
            }
        };
        ThreadGroup io = new ThreadGroup(pool, "io");
        System.out.println(pool.getName() + " " + io + " parent " + io.getParent().getName() + " parentOf "
            + pool.parentOf(io) + " " + io.parentOf(pool) + " " + pool.parentOf(pool));
        pool.setMaxPriority(7);
        ThreadGroup late = new ThreadGroup(pool, "late");
        System.out.println("capped: pool " + pool.getMaxPriority() + " io " + io.getMaxPriority() + " late " + late.getMaxPriority());
        pool.setMaxPriority(Thread.MAX_PRIORITY + 1);
        pool.setMaxPriority(Thread.MIN_PRIORITY - 1);
        System.out.println("out-of-range caps ignored: " + pool.getMaxPriority());
        pool.setMaxPriority(9);
        System.out.println("raised: pool " + pool.getMaxPriority() + " io " + io.getMaxPriority());

        CountDownLatch release = new CountDownLatch(1);
        CountDownLatch started = new CountDownLatch(3);
        Runnable work = () -> {
            started.countDown();
            try {
                release.await();
            } catch (InterruptedException e) {
                System.out.println("unexpected interrupt");
            }
        };
        Thread acceptor = new Thread(pool, work, "acceptor");
        Thread reader = new Thread(io, work, "reader");
        reader.setDaemon(true);
        Thread writer = new Thread(io, work, "writer");
        writer.setPriority(10);
        System.out.println("priorities: writer " + writer.getPriority() + " acceptor " + acceptor.getPriority()
            + " reader daemon " + reader.isDaemon());
        System.out.println("before start: active " + pool.activeCount() + " groups " + pool.activeGroupCount());
        acceptor.start();
        reader.start();
        writer.start();
        started.await();
        System.out.println("running: active " + pool.activeCount() + " io " + io.activeCount() + " groups " + pool.activeGroupCount());
        Thread[] threads = new Thread[10];
        System.out.println("enumerate with subgroups: " + names(threads, pool.enumerate(threads)));
        System.out.println("enumerate the group alone: " + names(threads, pool.enumerate(threads, false)));
        System.out.println("enumerate into one slot: " + pool.enumerate(new Thread[1]));
        ThreadGroup[] groups = new ThreadGroup[5];
        int n = pool.enumerate(groups);
        List<String> groupNames = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            groupNames.add(groups[i].getName());
        }
        Collections.sort(groupNames);
        System.out.println("subgroups: " + n + " " + groupNames);
        Attempt.attempt("destroy with live threads", () -> { pool.destroy(); return "ok"; });
        late.setDaemon(true);
        System.out.println("daemon group: " + late.isDaemon() + " destroyed " + late.isDestroyed());
        release.countDown();
        acceptor.join();
        reader.join();
        writer.join();
        System.out.println("after the threads ended: active " + pool.activeCount());

        Thread capped = new Thread(pool, () -> { });
        pool.setMaxPriority(4);
        capped.setPriority(9);
        System.out.println("priority above the group's cap: " + capped.getPriority());
        Attempt.attempt("setPriority(11)", () -> { capped.setPriority(11); return "ok"; });
        Attempt.attempt("setPriority(0)", () -> { capped.setPriority(0); return "ok"; });
        Attempt.attempt("setDaemon on a running thread", () -> { Thread.currentThread().setDaemon(true); return "ok"; });

        ThreadGroup spare = new ThreadGroup("spare");
        spare.destroy();
        System.out.println("destroyed: " + spare.isDestroyed() + " " + spare);
        Attempt.attempt("thread in a destroyed group", () -> new Thread(spare, () -> { }));
        Attempt.attempt("group in a destroyed group", () -> new ThreadGroup(spare, "x"));
        ThreadGroup main = Thread.currentThread().getThreadGroup();
        System.out.println("main's group " + main.getName() + " parent " + main.getParent().getName() + " top "
            + main.getParent().getParent());
    }

    static void inheritance() throws Exception {
        Thread.currentThread().setPriority(3);
        Thread plain = new Thread(() -> { });
        System.out.println("from main at priority 3: priority " + plain.getPriority() + " daemon " + plain.isDaemon()
            + " group " + plain.getThreadGroup().getName());
        Thread.currentThread().setPriority(Thread.NORM_PRIORITY);

        AtomicReference<String> seen = new AtomicReference<>();
        Thread daemonParent = new Thread(() -> {
            Thread first = new Thread(() -> { });
            Thread.currentThread().setPriority(2);
            Thread second = new Thread(() -> { });
            seen.set("from a daemon at priority 8: daemon " + first.isDaemon() + " priority " + first.getPriority()
                + ", after it lowered itself " + second.getPriority());
        });
        daemonParent.setDaemon(true);
        daemonParent.setPriority(8);
        daemonParent.start();
        daemonParent.join();
        System.out.println(seen.get());

        ThreadGroup low = new ThreadGroup("low");
        low.setMaxPriority(3);
        Thread inLow = new Thread(low, () -> seen.set("its child: " + new Thread(() -> { }).getPriority()));
        System.out.println("thread of a group capped at 3, made by a priority-5 thread: " + inLow.getPriority());
        inLow.start();
        inLow.join();
        System.out.println(seen.get());
    }

    static void uncaught() throws Exception {
        ThreadGroup pool = new ThreadGroup("workers") {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("group handler: " + e + " from " + t.getName());
            }
        };
        Thread byGroup = new Thread(pool, () -> { throw new IllegalStateException("first"); }, "w-1");
        byGroup.start();
        byGroup.join();
        Thread byThread = new Thread(pool, () -> { throw new IllegalStateException("second"); }, "w-2");
        byThread.setUncaughtExceptionHandler((t, e) -> System.out.println("thread handler: " + e + " from " + t.getName()));
        byThread.start();
        byThread.join();
        System.out.println("handlers of ended threads: " + byThread.getUncaughtExceptionHandler() + " "
            + byGroup.getUncaughtExceptionHandler());
        System.out.println("an unstarted thread's handler is its group: "
            + (new Thread(pool, () -> { }).getUncaughtExceptionHandler() == pool));

        Thread.setDefaultUncaughtExceptionHandler((t, e) -> System.out.println("default handler: " + e + " from " + t.getName()));
        Thread byDefault = new Thread(() -> { throw new UnsupportedOperationException("third"); }, "w-3");
        byDefault.start();
        byDefault.join();
        ThreadGroup plainGroup = new ThreadGroup("plain");
        Thread throughPlain = new Thread(plainGroup, () -> { throw new ArithmeticException("fourth"); }, "w-4");
        throughPlain.start();
        throughPlain.join();
        Thread death = new Thread(pool, () -> { throw new ThreadDeath(); }, "w-5");
        death.start();
        death.join();
        Thread.setDefaultUncaughtExceptionHandler(null);
        // the plain group's handler passes over ThreadDeath quietly
        Thread quiet = new Thread(plainGroup, () -> { throw new ThreadDeath(); }, "w-6");
        quiet.start();
        quiet.join();
        System.out.println("ThreadDeath in a plain group: nothing printed, " + quiet.getState());
    }

    static void timeouts() throws Exception {
        Object monitor = new Object();
        Attempt.attempt("wait(-1) holding the monitor", () -> { synchronized (monitor) { monitor.wait(-1); } return "ok"; });
        Attempt.attempt("wait(0, -1)", () -> { synchronized (monitor) { monitor.wait(0, -1); } return "ok"; });
        Attempt.attempt("wait(0, 1000000)", () -> { synchronized (monitor) { monitor.wait(0, 1000000); } return "ok"; });
        Attempt.attempt("wait(0, -1) without the monitor", () -> { monitor.wait(0, -1); return "ok"; });
        Attempt.attempt("wait(1, 999999)", () -> { synchronized (monitor) { monitor.wait(1, 999999); } return "ok"; });
        Attempt.attempt("wait(0, 1) returns", () -> { synchronized (monitor) { monitor.wait(0, 1); } return "ok"; });
        Attempt.attempt("wait(1) without the monitor", () -> {
            try {
                monitor.wait(1);
                return "ok";
            } catch (IllegalMonitorStateException e) {
                return "IllegalMonitorStateException";
            }
        });
        Attempt.attempt("join(-1)", () -> { Thread.currentThread().join(-1); return "ok"; });
        Attempt.attempt("join(0, -1)", () -> { Thread.currentThread().join(0, -1); return "ok"; });
        Attempt.attempt("join(0, 1000000)", () -> { Thread.currentThread().join(0, 1000000); return "ok"; });
        Attempt.attempt("sleep(-1)", () -> { Thread.sleep(-1); return "ok"; });
        Attempt.attempt("sleep(0, -1)", () -> { Thread.sleep(0, -1); return "ok"; });
        Attempt.attempt("sleep(0, 1000000)", () -> { Thread.sleep(0, 1000000); return "ok"; });
        Attempt.attempt("join itself for 20 ms", () -> {
            long t0 = System.nanoTime();
            Thread.currentThread().join(20);
            return System.nanoTime() - t0 >= 19_000_000L;
        });
        Thread unstarted = new Thread(() -> { });
        Attempt.attempt("join an unstarted thread", () -> { unstarted.join(); unstarted.join(10); unstarted.join(0, 5); return "ok"; });
        CountDownLatch hold = new CountDownLatch(1);
        Thread sleeper = new Thread(() -> {
            try {
                hold.await();
            } catch (InterruptedException e) {
                System.out.println("unexpected interrupt");
            }
        }, "sleeper");
        sleeper.start();
        long t0 = System.nanoTime();
        sleeper.join(30);
        System.out.println("timed join of a live thread: alive " + sleeper.isAlive() + ", waited "
            + (System.nanoTime() - t0 >= 29_000_000L));
        sleeper.join(5, 999999);
        hold.countDown();
        sleeper.join();
        System.out.println("joined: " + sleeper.getState());
        Attempt.attempt("holdsLock(null)", () -> Thread.holdsLock(null));
        System.out.print("holdsLock outside " + Thread.holdsLock(monitor));
        synchronized (monitor) {
            System.out.print(", inside " + Thread.holdsLock(monitor));
            synchronized (monitor) {
                monitor.wait(1);
                System.out.print(", after a nested wait " + Thread.holdsLock(monitor));
            }
            System.out.println(", after the inner block " + Thread.holdsLock(monitor));
        }
    }
}
