import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Thread.stop of a thread that is running, not waiting: ThreadDeath reaches it in a loop without
// calls, in a loop of calls, in a loop that only allocates, and inside a synchronized block (whose
// monitor it gives up); its finally blocks run, catch clauses see it, and an uncaught ThreadDeath
// ends the thread silently (the thread's handler still hears of it). A thread that catches it runs
// on and can be stopped again; one stopped while it waits for a monitor gives the monitor up again
// on its way out; one stopped while it blocks gets it from the blocking call.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static volatile long sink;

    interface Body { void run(CountDownLatch started) throws Exception; }

    static final Object shared = new Object();

    static final Map<String, Body> BODIES = new LinkedHashMap<>();
    static {
        BODIES.put("plain loop", started -> {
            started.countDown();
            long x = 0;
            while (true) { x++; if (x == Long.MIN_VALUE) sink = x; }
        });
        BODIES.put("loop of calls", started -> {
            started.countDown();
            StringBuilder sb = new StringBuilder();
            while (true) { sb.setLength(0); sb.append(Math.abs(sink)).append('x'); sink += sb.length(); }
        });
        BODIES.put("allocating loop", started -> {
            started.countDown();
            List<int[]> keep = new ArrayList<>();
            while (true) { keep.add(new int[4]); if (keep.size() > 1000) keep.clear(); }
        });
        BODIES.put("inside synchronized", started -> {
            synchronized (shared) {
                started.countDown();
                while (true) { sink++; }
            }
        });
        BODIES.put("recursion", started -> {
            started.countDown();
            while (true) sink += depth(50);
        });
    }

    static int depth(int n) { return n == 0 ? 0 : 1 + depth(n - 1); }

    static void stopRunning(String name, Body body) throws Exception {
        CountDownLatch started = new CountDownLatch(1);
        List<String> log = Collections.synchronizedList(new ArrayList<String>());
        AtomicReference<String> handler = new AtomicReference<>("none");
        Thread t = new Thread(() -> {
            try {
                try {
                    body.run(started);
                } finally {
                    log.add("finally ran");
                }
            } catch (ThreadDeath d) {
                log.add("caught " + d.getClass().getName());
                throw d;
            } catch (Exception e) {
                log.add("unexpected " + e);
            }
        }, name);
        t.setUncaughtExceptionHandler((th, e) -> handler.set(th.getName() + ": " + e.getClass().getSimpleName()));
        t.start();
        started.await();
        t.stop();
        t.join(20000);
        p(name + ": alive " + t.isAlive() + ", state " + t.getState() + ", log " + log + ", handler " + handler.get());
    }

    static void stopTwice() throws Exception {
        CountDownLatch first = new CountDownLatch(1), second = new CountDownLatch(1);
        List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Thread stubborn = new Thread(() -> {
            try { first.countDown(); while (true) sink++; } catch (ThreadDeath d) { log.add("first death"); }
            try { second.countDown(); while (true) sink--; } catch (ThreadDeath d) { log.add("second death"); }
        });
        stubborn.start();
        first.await();
        stubborn.stop();
        second.await();
        stubborn.stop();
        stubborn.join(20000);
        p("stopped twice: " + log + " alive " + stubborn.isAlive());
    }

    static void stopWhileEntering() throws Exception {
        AtomicReference<String> got = new AtomicReference<>("none");
        Thread entering;
        synchronized (shared) {
            entering = new Thread(() -> {
                try {
                    synchronized (shared) { while (true) sink++; }
                } catch (ThreadDeath d) {
                    got.set("ThreadDeath, still holds the monitor " + Thread.holdsLock(shared));
                }
            });
            entering.start();
            while (entering.getState() != Thread.State.BLOCKED) Thread.sleep(1);
            entering.stop();
        }
        entering.join(20000);
        p("stopped while entering: " + got.get() + ", alive " + entering.isAlive());
    }

    interface Block { void run(ReentrantLockHolder h) throws Exception; }

    static final class ReentrantLockHolder {
        final java.util.concurrent.locks.ReentrantLock lock = new java.util.concurrent.locks.ReentrantLock();
    }

    static void stopWhileBlocked() throws Exception {
        Map<String, Block> blocks = new LinkedHashMap<>();
        blocks.put("timed wait", h -> { synchronized (shared) { shared.wait(60000); } });
        blocks.put("park", h -> java.util.concurrent.locks.LockSupport.parkNanos(60_000_000_000L));
        blocks.put("sleep", h -> Thread.sleep(60000));
        blocks.put("join", h -> Thread.currentThread().join(60000));
        blocks.put("lock", h -> h.lock.lock());
        blocks.put("latch", h -> new CountDownLatch(1).await());
        for (Map.Entry<String, Block> e : blocks.entrySet()) {
            AtomicReference<String> r = new AtomicReference<>("none");
            ReentrantLockHolder h = new ReentrantLockHolder();
            h.lock.lock();
            Thread t = new Thread(() -> {
                try {
                    e.getValue().run(h);
                    r.set("returned");
                } catch (ThreadDeath d) {
                    r.set("ThreadDeath");
                } catch (Exception x) {
                    r.set(x.getClass().getSimpleName());
                }
            });
            t.start();
            while (t.getState() == Thread.State.RUNNABLE || t.getState() == Thread.State.NEW) Thread.sleep(1);
            t.stop();
            t.join(20000);
            h.lock.unlock();
            p("stopped in " + e.getKey() + ": " + r.get() + ", alive " + t.isAlive());
        }
    }

    public static void main(String[] args) throws Exception {
        for (Map.Entry<String, Body> e : BODIES.entrySet()) stopRunning(e.getKey(), e.getValue());
        stopTwice();
        stopWhileEntering();
        stopWhileBlocked();
        // the monitor the stopped thread held is free again
        Thread other = new Thread(() -> { synchronized (shared) { p("monitor free again"); } });
        other.start();
        other.join(20000);
        p("other alive " + other.isAlive());
        // ThreadDeath that nobody catches: the default handling prints nothing
        CountDownLatch started = new CountDownLatch(1);
        Thread quiet = new Thread(() -> { started.countDown(); while (true) sink++; }, "quiet");
        quiet.start();
        started.await();
        quiet.stop();
        quiet.join(20000);
        p("quiet: alive " + quiet.isAlive());
    }
}
