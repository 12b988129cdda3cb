import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Threads of a small server: groups that are counted and listed, the text a thread that dies of an
// exception leaves on System.err (and who handles it), thread locals handed to children, and a
// Timer that dies with its first failing task.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void groups() throws Exception {
        ThreadGroup server = new ThreadGroup("server");
        ThreadGroup handlers = new ThreadGroup(server, "handlers");
        CountDownLatch stop = new CountDownLatch(1);
        CountDownLatch up = new CountDownLatch(5);
        List<Thread> started = new ArrayList<>();
        for (int i = 0; i < 5; i++) {
            Thread t = new Thread(i < 2 ? server : handlers, () -> {
                up.countDown();
                try { stop.await(); } catch (InterruptedException e) { }
            }, (i < 2 ? "acceptor-" : "handler-") + i);
            t.start();
            started.add(t);
        }
        up.await();
        p("server active " + server.activeCount() + " groups " + server.activeGroupCount() + ", handlers active " + handlers.activeCount());
        Thread[] list = new Thread[10];
        int n = server.enumerate(list, false);
        String[] names = new String[n];
        for (int i = 0; i < n; i++) names[i] = list[i].getName();
        Arrays.sort(names);
        p("direct " + Arrays.toString(names));
        n = server.enumerate(list, true);
        names = new String[n];
        for (int i = 0; i < n; i++) names[i] = list[i].getName();
        Arrays.sort(names);
        p("recursive " + Arrays.toString(names));
        Thread[] small = new Thread[2];
        p("into a small array " + server.enumerate(small));
        ThreadGroup[] gs = new ThreadGroup[4];
        p("subgroups " + server.enumerate(gs) + " " + gs[0].getName() + " parent " + gs[0].getParent().getName()
          + " parentOf " + server.parentOf(handlers) + " " + handlers.parentOf(server));
        handlers.setMaxPriority(Thread.NORM_PRIORITY - 2);
        Thread low = new Thread(handlers, () -> { }, "low");
        low.setPriority(Thread.MAX_PRIORITY);
        p("priority capped " + low.getPriority() + " group max " + handlers.getMaxPriority());
        stop.countDown();
        for (Thread t : started) t.join();
        p("after join active " + server.activeCount());
        server.setDaemon(true);
        p("daemon group " + server.isDaemon() + " destroyed " + server.isDestroyed());
        handlers.destroy();
        p("handlers destroyed " + handlers.isDestroyed() + ", server groups " + server.activeGroupCount());
        try {
            new Thread(handlers, () -> { });
        } catch (IllegalThreadStateException e) {
            p("thread in destroyed group: " + e.getClass().getSimpleName());
        }
    }

    static void deaths() throws Exception {
        PrintStream oldErr = System.err;
        ByteArrayOutputStream buf = new ByteArrayOutputStream();
        System.setErr(new PrintStream(buf, true));
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        try {
            Thread plain = new Thread(() -> { throw new IllegalStateException("plain death"); }, "plain");
            plain.start();
            plain.join();
            Thread noMsg = new Thread(() -> { throw new UnsupportedOperationException(); }, "no-message");
            noMsg.start();
            noMsg.join();
            Thread quiet = new Thread(() -> { throw new ThreadDeath(); }, "quiet");
            quiet.start();
            quiet.join();
            ThreadGroup g = new ThreadGroup("custom") {
                @Override public void uncaughtException(Thread t, Throwable e) { log.add("group saw " + t.getName() + " " + e.getMessage()); }
            };
            Thread inGroup = new Thread(g, () -> { throw new IllegalArgumentException("group death"); }, "grouped");
            inGroup.start();
            inGroup.join();
            Thread own = new Thread(g, () -> { throw new IllegalArgumentException("own death"); }, "own");
            own.setUncaughtExceptionHandler((t, e) -> log.add("own handler " + t.getName() + " " + e.getMessage()));
            own.start();
            own.join();
            Thread.setDefaultUncaughtExceptionHandler((t, e) -> log.add("default " + t.getName() + " " + e.getMessage()));
            Thread viaDefault = new Thread(() -> { throw new IllegalArgumentException("default death"); }, "via-default");
            viaDefault.start();
            viaDefault.join();
            Thread handlerFails = new Thread(() -> { throw new IllegalArgumentException("first"); }, "handler-fails");
            handlerFails.setUncaughtExceptionHandler((t, e) -> { log.add("failing handler"); throw new RuntimeException("handler broke"); });
            handlerFails.start();
            handlerFails.join();
            p("handler-fails ended " + handlerFails.getState());
        } finally {
            Thread.setDefaultUncaughtExceptionHandler(null);
            System.setErr(oldErr);
        }
        for (String line : buf.toString().split("\n")) {
            if (!line.startsWith("\tat ") && !line.trim().isEmpty()) p("err: " + line);
        }
        for (String s : log) p(s);
    }

    static final InheritableThreadLocal<Map<String, String>> MDC = new InheritableThreadLocal<Map<String, String>>() {
        @Override protected Map<String, String> childValue(Map<String, String> parent) { return new TreeMap<>(parent); }
        @Override protected Map<String, String> initialValue() { return new TreeMap<>(); }
    };

    static void inherited() throws Exception {
        MDC.get().put("request", "r1");
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        Thread child = new Thread(() -> {
            MDC.get().put("child", "yes");
            log.add("child sees " + MDC.get());
        });
        child.start();
        child.join();
        log.add("parent keeps " + MDC.get());
        ExecutorService pool = Executors.newSingleThreadExecutor();
        pool.submit(() -> log.add("pool thread made now sees " + MDC.get())).get();
        MDC.get().put("request", "r2");
        pool.submit(() -> log.add("pool thread keeps its copy " + MDC.get())).get();
        pool.shutdown();
        ThreadLocal<Integer> depth = ThreadLocal.withInitial(() -> 0);
        depth.set(depth.get() + 1);
        depth.remove();
        log.add("after remove " + depth.get());
        for (String s : log) p(s);
    }

    static void timers() throws Exception {
        Timer timer = new Timer("jobs");
        CountDownLatch twice = new CountDownLatch(2);
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        TimerTask tick = new TimerTask() {
            int n;
            @Override public void run() {
                log.add("tick " + (++n));
                if (n == 2) log.add("tick cancels itself " + cancel());
                twice.countDown();
            }
        };
        timer.schedule(tick, 0, 5);
        twice.await();
        p("tick cancel again " + tick.cancel());
        TimerTask later = new TimerTask() { @Override public void run() { log.add("never"); } };
        timer.schedule(later, 60000);
        // The later tasks are cancelled, not the first: the timer thread drops a cancelled first task
        // itself whenever it looks at the queue, so purge would race with it.
        Timer idle = new Timer("idle", true);
        TimerTask[] far = new TimerTask[3];
        for (int i = 0; i < far.length; i++) {
            far[i] = new TimerTask() { @Override public void run() { log.add("never"); } };
            idle.schedule(far[i], 60000 + i);
        }
        p("far cancel " + far[1].cancel() + far[2].cancel() + " purge " + idle.purge() + " purge again " + idle.purge());
        idle.cancel();
        p("later cancel " + later.cancel());
        try {
            timer.schedule(later, 10);
        } catch (IllegalStateException e) {
            p("reschedule cancelled task: " + e.getMessage());
        }
        try {
            timer.schedule(new TimerTask() { public void run() { } }, -1);
        } catch (IllegalArgumentException e) {
            p("negative delay: " + e.getMessage());
        }
        PrintStream oldErr = System.err;
        System.setErr(new PrintStream(new ByteArrayOutputStream()));
        CountDownLatch failed = new CountDownLatch(1);
        try {
            timer.schedule(new TimerTask() { public void run() { failed.countDown(); throw new IllegalStateException("job broke"); } }, 0);
            failed.await();
            for (Thread t : Thread.getAllStackTraces().keySet()) {
                if (t.getName().equals("jobs")) t.join(20000);   // the timer's thread dies of the failure
            }
            try {
                timer.schedule(new TimerTask() { public void run() { } }, 0);
                p("timer still alive?");
            } catch (IllegalStateException e) {
                p("after failure: " + e.getMessage());
            }
        } finally {
            System.setErr(oldErr);
        }
        timer.cancel();
        timer.cancel();
        p("purge after cancel " + timer.purge());
        for (String s : log) p(s);
    }

    public static void main(String[] args) throws Exception {
        p("-- groups");
        groups();
        p("-- deaths");
        deaths();
        p("-- inherited");
        inherited();
        p("-- timers");
        timers();
    }
}
