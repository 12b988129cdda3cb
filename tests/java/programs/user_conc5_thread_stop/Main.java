import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Thread.stop of a thread that is running, not waiting: ThreadDeath reaches it in a loop without
// calls, in a loop of calls, in a loop that only allocates, and inside a synchronized block (whose
// monitor it gives up); its finally blocks run, catch clauses see it, and an uncaught ThreadDeath
// ends the thread silently (the thread's handler still hears of it).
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

    public static void main(String[] args) throws Exception {
        for (Map.Entry<String, Body> e : BODIES.entrySet()) stopRunning(e.getKey(), e.getValue());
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
