import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A watchdog's view of a server's threads: each thread is driven into one state (blocked on a
 * monitor, waiting, timed waiting, parked, joining...) and the watchdog waits until getState shows
 * it, then checks what getAllStackTraces lists. The second half routes uncaught exceptions through
 * thread, group and default handlers as a server installs them.
 */
public class Main {
    static final Object monitor = new Object();
    static volatile boolean spin = true;

    interface Body {
        void run() throws Exception;
    }

    static Thread start(String name, Body b) {
        Thread t = new Thread(() -> {
            try {
                b.run();
            } catch (InterruptedException e) {
                // the watchdog ends a waiting thread with an interrupt
            } catch (Exception e) {
                System.out.println(Thread.currentThread().getName() + " failed: " + e);
            }
        }, name);
        t.setDaemon(true);
        t.start();
        return t;
    }

    /** Waits (bounded) until t shows state s; answers the state it shows then. */
    static Thread.State awaitState(Thread t, Thread.State s) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (t.getState() != s && System.nanoTime() < deadline) {
            Thread.sleep(1);
        }
        return t.getState();
    }

    static void report(String what, Thread t, Thread.State expected) throws InterruptedException {
        Thread.State s = awaitState(t, expected);
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println(what + ": " + s + (s == expected ? "" : " (expected " + expected + ")") + " alive="
            + t.isAlive() + " listed=" + all.containsKey(t));
    }

    static void states() throws Exception {
        System.out.println("== states");
        Thread fresh = new Thread(() -> { }, "fresh");
        System.out.println("not started: " + fresh.getState() + " listed="
            + Thread.getAllStackTraces().containsKey(fresh));
        Thread busy = start("busy", () -> {
            while (spin) {
                Thread.yield();
            }
        });
        report("spinning", busy, Thread.State.RUNNABLE);

        Thread blocked;
        synchronized (monitor) {
            blocked = start("blocked", () -> {
                synchronized (monitor) {
                    monitor.hashCode();
                }
            });
            report("entering a held monitor", blocked, Thread.State.BLOCKED);
        }
        blocked.join();

        Thread waiter = start("waiter", () -> {
            synchronized (monitor) {
                monitor.wait();
            }
        });
        report("Object.wait()", waiter, Thread.State.WAITING);
        synchronized (monitor) {
            monitor.notifyAll();
            // woken but the monitor is still held here: the waiter must re-enter it
            report("notified, monitor held", waiter, Thread.State.BLOCKED);
        }
        waiter.join();
        report("after the wait", waiter, Thread.State.TERMINATED);

        Thread timedWaiter = start("timed waiter", () -> {
            synchronized (monitor) {
                monitor.wait(TimeUnit.SECONDS.toMillis(120));
            }
        });
        report("Object.wait(ms)", timedWaiter, Thread.State.TIMED_WAITING);
        timedWaiter.interrupt();
        timedWaiter.join();

        Thread sleeper = start("sleeper", () -> Thread.sleep(TimeUnit.SECONDS.toMillis(120)));
        report("Thread.sleep", sleeper, Thread.State.TIMED_WAITING);
        Thread joiner = start("joiner", sleeper::join);
        report("Thread.join()", joiner, Thread.State.WAITING);
        Thread timedJoiner = start("timed joiner", () -> sleeper.join(TimeUnit.SECONDS.toMillis(120)));
        report("Thread.join(ms)", timedJoiner, Thread.State.TIMED_WAITING);
        sleeper.interrupt();
        joiner.join();
        timedJoiner.join();

        Thread parked = start("parked", () -> {
            while (!Thread.currentThread().isInterrupted()) {
                LockSupport.park("reason");
            }
        });
        report("LockSupport.park", parked, Thread.State.WAITING);
        System.out.println("    blocker=" + LockSupport.getBlocker(parked));
        parked.interrupt();
        parked.join();

        Thread timedParked = start("timed parked", () -> {
            while (!Thread.currentThread().isInterrupted()) {
                LockSupport.parkNanos(TimeUnit.SECONDS.toNanos(120));
            }
        });
        report("LockSupport.parkNanos", timedParked, Thread.State.TIMED_WAITING);
        System.out.println("    blocker=" + LockSupport.getBlocker(timedParked));
        timedParked.interrupt();
        timedParked.join();

        ReentrantLock lock = new ReentrantLock();
        lock.lock();
        Thread locker = start("locker", lock::lockInterruptibly);
        report("ReentrantLock.lock", locker, Thread.State.WAITING);
        Thread timedLocker = start("timed locker", () -> lock.tryLock(120, TimeUnit.SECONDS));
        report("ReentrantLock.tryLock(time)", timedLocker, Thread.State.TIMED_WAITING);
        locker.interrupt();
        timedLocker.interrupt();
        locker.join();
        timedLocker.join();
        lock.unlock();

        spin = false;
        busy.join();
        report("finished", busy, Thread.State.TERMINATED);
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println("main listed=" + all.containsKey(Thread.currentThread()) + " main frames>0="
            + (all.get(Thread.currentThread()).length > 0));
    }

    static final class Recording implements Thread.UncaughtExceptionHandler {
        final String name;

        Recording(String name) {
            this.name = name;
        }

        public void uncaughtException(Thread t, Throwable e) {
            System.out.println("    " + name + " handler: " + t.getName() + " " + e + " current="
                + (Thread.currentThread() == t) + " state=" + t.getState());
        }
    }

    /** A group that handles what its threads do not, as a server's request group does. */
    static final class ServerGroup extends ThreadGroup {
        ServerGroup(String name) {
            super(name);
        }

        public void uncaughtException(Thread t, Throwable e) {
            System.out.println("    group " + getName() + " handler: " + t.getName() + " " + e);
            if (e instanceof IllegalStateException) {
                super.uncaughtException(t, e);   // passes it on: to the parent group, then the default
            }
        }
    }

    static void die(ThreadGroup g, String name, Thread.UncaughtExceptionHandler own, RuntimeException e)
            throws InterruptedException {
        System.out.println(name + ":");
        Thread t = new Thread(g, () -> {
            throw e;
        }, name);
        if (own != null) {
            t.setUncaughtExceptionHandler(own);
        }
        System.out.println("    handler before start: " + describe(t.getUncaughtExceptionHandler()));
        t.start();
        t.join();
        System.out.println("    after: " + t.getState() + " handler=" + describe(t.getUncaughtExceptionHandler()));
    }

    static String describe(Thread.UncaughtExceptionHandler h) {
        if (h == null) {
            return "null";
        }
        if (h instanceof ThreadGroup) {
            return "group " + ((ThreadGroup) h).getName();
        }
        return h instanceof Recording ? "recording " + ((Recording) h).name : "a lambda";
    }

    static void handlers() throws Exception {
        System.out.println("== uncaught exception handlers");
        System.out.println("default at start: " + describe(Thread.getDefaultUncaughtExceptionHandler()));
        Thread.setDefaultUncaughtExceptionHandler(new Recording("default"));
        ThreadGroup plain = new ThreadGroup("plain");
        ServerGroup server = new ServerGroup("server");
        ThreadGroup nested = new ThreadGroup(server, "nested");

        die(plain, "own handler", new Recording("own"), new RuntimeException("one"));
        die(plain, "plain group", null, new RuntimeException("two"));
        die(server, "server group keeps", null, new IllegalArgumentException("three"));
        die(server, "server group passes on", null, new IllegalStateException("four"));
        die(nested, "nested group", null, new IllegalStateException("five"));
        die(nested, "own beats groups", new Recording("own"), new IllegalStateException("six"));
        die(plain, "throwing handler", (t, e) -> {
            System.out.println("    throwing handler got " + e.getMessage());
            throw new IllegalStateException("handler failed");
        }, new RuntimeException("seven"));

        // a pool thread: an executed task reaches the handler, a submitted one its future
        ExecutorService pool = Executors.newSingleThreadExecutor(r -> {
            Thread t = new Thread(r, "pool thread");
            t.setUncaughtExceptionHandler(new Recording("pool"));
            return t;
        });
        CountDownLatch ran = new CountDownLatch(1);
        pool.execute(() -> {
            ran.countDown();
            throw new UnsupportedOperationException("executed");
        });
        ran.await();
        Future<?> f = pool.submit(() -> {
            throw new UnsupportedOperationException("submitted");
        });
        try {
            f.get();
        } catch (ExecutionException e) {
            System.out.println("submitted task: " + e.getCause());
        }
        pool.shutdown();
        pool.awaitTermination(60, TimeUnit.SECONDS);

        Thread.setDefaultUncaughtExceptionHandler(null);
        List<String> lines = new ArrayList<>();
        ThreadGroup quiet = new ThreadGroup("quiet") {
            public void uncaughtException(Thread t, Throwable e) {
                lines.add(t.getName() + ": " + e.getMessage());
            }
        };
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(quiet, () -> {
                throw new RuntimeException("worker " + Thread.currentThread().getName() + " failed");
            }, "w" + i);
            t.start();
            t.join();
        }
        System.out.println("quiet group collected " + lines);
        System.out.println("default at end: " + describe(Thread.getDefaultUncaughtExceptionHandler()));
    }

    public static void main(String[] args) throws Exception {
        states();
        handlers();
    }
}
