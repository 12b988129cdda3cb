import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An application's own threads: a job runner whose workers report failures through handlers, thread
// states seen by a watchdog, per-request ThreadLocals cleaned up in a pool, a Timer with several
// tasks, producers and consumers over several queues with poison pills, a DelayQueue of jobs and a
// priority queue of tickets; the program ends through System.exit from a worker with hooks to run.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void waitFor(Thread t, Thread.State s) throws InterruptedException {
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (t.getState() != s && System.nanoTime() < end) Thread.sleep(1);
    }

    static volatile boolean inWait;

    static void states() throws Exception {
        Object lock = new Object();
        CountDownLatch go = new CountDownLatch(1);
        Thread worker = new Thread(() -> {
            try {
                go.await();
                synchronized (lock) { inWait = true; lock.wait(); }
                Thread.sleep(60000);
            } catch (InterruptedException e) {
                p("worker interrupted while " + (Thread.currentThread().isInterrupted() ? "flagged" : "sleeping"));
            }
            synchronized (lock) { p("worker got the lock back"); }
        }, "worker");
        List<String> seen = new ArrayList<>();
        seen.add(worker.getState().toString());
        worker.start();
        waitFor(worker, Thread.State.WAITING);
        seen.add("gate " + worker.getState());
        go.countDown();
        // the flag is set under the lock just before lock.wait releases it
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(10);
        while (System.nanoTime() < end) {
            synchronized (lock) {
                if (inWait) { lock.notify(); break; }
            }
            Thread.sleep(1);
        }
        seen.add("notified");
        waitFor(worker, Thread.State.TIMED_WAITING);
        seen.add("sleep " + worker.getState());
        synchronized (lock) {
            worker.interrupt();
            waitFor(worker, Thread.State.BLOCKED);
            seen.add("reacquire " + worker.getState());
        }
        worker.join();
        seen.add(worker.getState().toString());
        p("states " + seen);
    }

    static void handlers() throws Exception {
        List<String> reports = Collections.synchronizedList(new ArrayList<String>());
        Thread.UncaughtExceptionHandler previous = Thread.getDefaultUncaughtExceptionHandler();
        Thread.setDefaultUncaughtExceptionHandler((t, e) -> reports.add("default: " + t.getName() + " " + e));
        ThreadGroup jobs = new ThreadGroup("jobs") {
            @Override public void uncaughtException(Thread t, Throwable e) {
                reports.add("group " + getName() + ": " + t.getName() + " " + e.getMessage());
                super.uncaughtException(t, e);
            }
        };
        Thread a = new Thread(jobs, () -> { throw new IllegalStateException("job a broke"); }, "job-a");
        Thread b = new Thread(() -> { throw new ArithmeticException("job b broke"); }, "job-b");
        Thread c = new Thread(() -> { throw new UnsupportedOperationException("job c broke"); }, "job-c");
        c.setUncaughtExceptionHandler((t, e) -> reports.add("own: " + t.getName() + " " + e.getMessage()));
        for (Thread t : new Thread[] {a, b, c}) { t.start(); t.join(); }
        Collections.sort(reports);
        for (String r : reports) p(r);
        Thread.setDefaultUncaughtExceptionHandler(previous);
        // a pool's thread whose task throws from execute is replaced; submit keeps the failure
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>(), r -> {
            Thread t = new Thread(r, "pooled");
            t.setUncaughtExceptionHandler((th, e) -> reports.add("pooled " + e.getMessage()));
            return t;
        });
        reports.clear();
        AtomicReference<Thread> first = new AtomicReference<>();
        pool.submit(() -> first.set(Thread.currentThread())).get();
        pool.execute(() -> { throw new IllegalStateException("from execute"); });
        Future<?> f = pool.submit(() -> { throw new IllegalStateException("from submit"); });
        try { f.get(); } catch (ExecutionException e) { p("submit failure " + e.getCause().getMessage()); }
        Thread second = pool.submit(() -> Thread.currentThread()).get();
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        p("pool reports " + reports + " replaced " + (second != first.get()) + " completed " + pool.getCompletedTaskCount());
    }

    static final ThreadLocal<StringBuilder> requestLog = ThreadLocal.withInitial(StringBuilder::new);
    static final InheritableThreadLocal<String> tenant = new InheritableThreadLocal<String>() {
        @Override protected String childValue(String parent) { return parent == null ? null : parent + "/child"; }
    };

    static void threadLocals() throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(2);
        List<Future<String>> out = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            final int id = i;
            out.add(pool.submit(() -> {
                StringBuilder log = requestLog.get();
                boolean clean = log.length() == 0;
                try {
                    log.append("req").append(id);
                    return log + (clean ? " clean" : " dirty");
                } finally {
                    requestLog.remove();
                }
            }));
        }
        List<String> results = new ArrayList<>();
        for (Future<String> f : out) results.add(f.get());
        p("requests " + results);
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        tenant.set("acme");
        String[] inChild = new String[1];
        Thread child = new Thread(() -> inChild[0] = tenant.get());
        child.start();
        child.join();
        tenant.remove();
        p("tenant in child " + inChild[0] + ", in parent after remove " + tenant.get());
    }

    static void timer() throws Exception {
        Timer timer = new Timer("housekeeping", true);
        List<String> fired = Collections.synchronizedList(new ArrayList<String>());
        CountDownLatch repeats = new CountDownLatch(3);
        TimerTask never = new TimerTask() { public void run() { fired.add("never"); } };
        TimerTask repeating = new TimerTask() {
            int n;
            public void run() { fired.add("tick" + (++n)); repeats.countDown(); if (n == 3) cancel(); }
        };
        CountDownLatch once = new CountDownLatch(2);
        timer.schedule(never, 5000);
        timer.schedule(new TimerTask() { public void run() { fired.add("later"); once.countDown(); } }, 40);
        timer.schedule(new TimerTask() { public void run() { fired.add("sooner"); once.countDown(); } }, 10);
        p("cancel pending " + never.cancel() + " again " + never.cancel());
        once.await(10, TimeUnit.SECONDS);
        timer.scheduleAtFixedRate(repeating, 0, 5);
        repeats.await(10, TimeUnit.SECONDS);
        Thread.sleep(30);
        p("fired " + fired + " purged " + timer.purge());
        timer.cancel();
        try {
            timer.schedule(new TimerTask() { public void run() { } }, 1);
        } catch (IllegalStateException e) {
            p("after cancel: " + e.getMessage());
        }
    }

    static final String PILL = "<end>";

    static List<String> pipeline(BlockingQueue<String> q, int producers, int consumers) throws Exception {
        List<String> consumed = Collections.synchronizedList(new ArrayList<String>());
        ExecutorService pool = Executors.newFixedThreadPool(producers + consumers);
        List<Future<?>> fs = new ArrayList<>();
        for (int c = 0; c < consumers; c++) {
            fs.add(pool.submit(() -> {
                while (true) {
                    String item = q.take();
                    if (item == PILL) return null;
                    consumed.add(item);
                }
            }));
        }
        List<Future<?>> made = new ArrayList<>();
        for (int pr = 0; pr < producers; pr++) {
            final int id = pr;
            made.add(pool.submit(() -> { for (int i = 0; i < 5; i++) q.put("p" + id + "-" + i); return null; }));
        }
        for (Future<?> f : made) f.get();
        for (int c = 0; c < consumers; c++) q.put(PILL);
        for (Future<?> f : fs) f.get(10, TimeUnit.SECONDS);
        pool.shutdown();
        pool.awaitTermination(10, TimeUnit.SECONDS);
        List<String> sorted = new ArrayList<>(consumed);
        Collections.sort(sorted);
        return sorted;
    }

    static final class Job implements Delayed {
        final String name;
        final long due;
        Job(String name, long delayMillis) { this.name = name; this.due = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMillis); }
        public long getDelay(TimeUnit unit) { return unit.convert(due - System.nanoTime(), TimeUnit.NANOSECONDS); }
        public int compareTo(Delayed o) { return Long.compare(due, ((Job) o).due); }
    }

    static void queues() throws Exception {
        List<String> expected = pipeline(new LinkedBlockingQueue<>(), 3, 2);
        p("linked " + expected.size() + " " + expected.subList(0, 3));
        p("array same " + pipeline(new ArrayBlockingQueue<>(2), 3, 2).equals(expected));
        p("transfer same " + pipeline(new LinkedTransferQueue<>(), 3, 2).equals(expected));
        p("synchronous same " + pipeline(new SynchronousQueue<>(), 3, 2).equals(expected));
        p("fair synchronous same " + pipeline(new SynchronousQueue<>(true), 3, 3).equals(expected));
        p("deque same " + pipeline(new LinkedBlockingDeque<>(3), 3, 2).equals(expected));

        DelayQueue<Job> scheduled = new DelayQueue<>();
        scheduled.put(new Job("report", 60));
        scheduled.put(new Job("backup", 20));
        scheduled.put(new Job("cleanup", 40));
        p("nothing due " + scheduled.poll() + " size " + scheduled.size());
        List<String> order = new ArrayList<>();
        for (int i = 0; i < 3; i++) order.add(scheduled.take().name);
        p("delayed order " + order + " timed poll " + scheduled.poll(10, TimeUnit.MILLISECONDS));

        PriorityBlockingQueue<String> tickets = new PriorityBlockingQueue<>(4,
            Comparator.comparing((String s) -> s.charAt(0) == 'U' ? 0 : 1).thenComparing(Comparator.reverseOrder()));
        ExecutorService clerks = Executors.newFixedThreadPool(2);
        List<Future<?>> filed = new ArrayList<>();
        String[][] batches = {{"normal-3", "URGENT-1", "normal-9"}, {"URGENT-7", "normal-1", "low-2"}};
        for (String[] batch : batches) filed.add(clerks.submit(() -> { for (String t : batch) tickets.put(t); }));
        for (Future<?> f : filed) f.get();
        List<String> served = new ArrayList<>();
        tickets.drainTo(served, 4);
        p("tickets " + served + " left " + tickets);
        clerks.shutdown();
        clerks.awaitTermination(10, TimeUnit.SECONDS);
    }

    public static void main(String[] args) throws Exception {
        states();
        handlers();
        threadLocals();
        timer();
        queues();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> p("hook: flushing")));
        Thread stuck = new Thread(() -> { try { new CountDownLatch(1).await(); } catch (InterruptedException e) { } }, "stuck");
        stuck.start();
        Thread exiter = new Thread(() -> { p("exiting with 3"); System.exit(3); }, "exiter");
        exiter.start();
        exiter.join();
        p("not reached");
    }
}
