import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A job scheduler runs jobs of three classes on threads of different priorities: urgent jobs on
// high-priority threads, batch jobs on low-priority ones. High-priority threads that poll for work
// (yield in a loop) or block must leave the low-priority ones able to finish; results are
// collected and sorted, so nothing printed depends on the order threads ran in.
public class Main {
    static final class Job implements Comparable<Job> {
        final int id;
        final int priority;
        final int work;
        Job(int id, int priority, int work) { this.id = id; this.priority = priority; this.work = work; }
        public int compareTo(Job o) {
            return priority != o.priority ? Integer.compare(o.priority, priority) : Integer.compare(id, o.id);
        }
        long run() {
            long h = id;
            for (int i = 0; i < work; i++) h = h * 31 + i;
            return h;
        }
    }

    static ThreadFactory factory(String prefix, int priority) {
        AtomicInteger n = new AtomicInteger();
        return r -> {
            Thread t = new Thread(r, prefix + "-" + n.incrementAndGet());
            t.setPriority(priority);
            return t;
        };
    }

    public static void main(String[] args) throws Exception {
        // 1. One queue ordered by job priority, workers of each thread priority take from it.
        PriorityBlockingQueue<Job> queue = new PriorityBlockingQueue<>();
        int jobs = 20000;
        Random r = new Random(7);
        long expected = 0;
        for (int i = 0; i < jobs; i++) {
            Job j = new Job(i, r.nextInt(3), 50 + r.nextInt(200));
            expected += j.run();
            queue.add(j);
        }
        Job pill = new Job(Integer.MAX_VALUE, -1, 0);
        ConcurrentHashMap<Integer, LongAdder> perClass = new ConcurrentHashMap<>();
        AtomicLong checksum = new AtomicLong();
        int[] priorities = {Thread.MAX_PRIORITY, Thread.NORM_PRIORITY, Thread.MIN_PRIORITY, Thread.MIN_PRIORITY};
        List<Thread> workers = new ArrayList<>();
        for (int w = 0; w < priorities.length; w++) {
            Thread t = factory("worker-p" + priorities[w] + "-" + w, priorities[w]).newThread(() -> {
                try {
                    while (true) {
                        Job j = queue.take();
                        if (j == pill) {
                            queue.add(pill);
                            return;
                        }
                        checksum.addAndGet(j.run());
                        perClass.computeIfAbsent(j.priority, k -> new LongAdder()).increment();
                    }
                } catch (InterruptedException e) {
                    throw new AssertionError(e);
                }
            });
            workers.add(t);
        }
        queue.add(pill);
        for (Thread t : workers) t.start();
        for (Thread t : workers) t.join();
        System.out.println("jobs by class " + new TreeMap<>(perClass) + ", checksum ok " + (checksum.get() == expected));

        // 2. A high-priority dispatcher polls (spin with yield) for results a low-priority worker makes.
        AtomicInteger produced = new AtomicInteger();
        AtomicInteger consumed = new AtomicInteger();
        Thread low = new Thread(() -> {
            for (int i = 0; i < 2000; i++) produced.incrementAndGet();
        }, "low-producer");
        low.setPriority(Thread.MIN_PRIORITY);
        Thread high = new Thread(() -> {
            while (consumed.get() < 2000) {
                if (consumed.get() < produced.get()) consumed.incrementAndGet();
                else Thread.yield();
            }
        }, "high-poller");
        high.setPriority(Thread.MAX_PRIORITY);
        high.start();
        low.start();
        high.join();
        low.join();
        System.out.println("polled " + consumed.get() + " of " + produced.get());

        // 3. A high-priority watchdog that sleeps between checks; low-priority workers do the work.
        AtomicInteger checks = new AtomicInteger();
        AtomicBoolean stop = new AtomicBoolean();
        Thread watchdog = new Thread(() -> {
            while (!stop.get()) {
                checks.incrementAndGet();
                try {
                    Thread.sleep(2);
                } catch (InterruptedException e) {
                    return;
                }
            }
        }, "watchdog");
        watchdog.setPriority(Thread.MAX_PRIORITY);
        watchdog.setDaemon(true);
        watchdog.start();
        ExecutorService batch = Executors.newFixedThreadPool(3, factory("batch", Thread.MIN_PRIORITY));
        List<Future<Long>> futures = new ArrayList<>();
        for (int i = 0; i < 3000; i++) {
            final Job j = new Job(i, 0, 300);
            futures.add(batch.submit(j::run));
        }
        long sum = 0, want = 0;
        for (int i = 0; i < futures.size(); i++) {
            sum += futures.get(i).get(60, TimeUnit.SECONDS);
            want += new Job(i, 0, 300).run();
        }
        batch.shutdown();
        System.out.println("batch terminated " + batch.awaitTermination(30, TimeUnit.SECONDS) + ", sum ok " + (sum == want)
            + ", watchdog checked " + (checks.get() > 0));
        stop.set(true);
        watchdog.join();

        // 4. A high-priority thread waiting on a monitor for a low-priority one, with notifyAll.
        final Object board = new Object();
        final List<Integer> posted = new ArrayList<>();
        List<Thread> readers = new ArrayList<>();
        final List<String> seen = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 3; i++) {
            final int id = i;
            Thread t = new Thread(() -> {
                synchronized (board) {
                    while (posted.size() < 100) {
                        try {
                            board.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    seen.add("reader-" + id + " saw " + posted.size());
                }
            }, "reader-" + i);
            t.setPriority(Thread.MAX_PRIORITY - i);
            readers.add(t);
            t.start();
        }
        Thread poster = new Thread(() -> {
            for (int i = 0; i < 100; i++) {
                synchronized (board) {
                    posted.add(i);
                    board.notifyAll();
                }
            }
        }, "poster");
        poster.setPriority(Thread.MIN_PRIORITY);
        poster.start();
        poster.join();
        for (Thread t : readers) t.join();
        Collections.sort(seen);
        System.out.println(seen);

        // 5. Priority texts and limits.
        Thread t = new Thread(() -> { }, "limits");
        for (int p : new int[] {0, 11}) {
            try {
                t.setPriority(p);
            } catch (IllegalArgumentException e) {
                System.out.println("setPriority(" + p + "): " + e);
            }
        }
        ThreadGroup capped = new ThreadGroup("capped");
        capped.setMaxPriority(6);
        Thread inGroup = new Thread(capped, () -> { }, "in-capped");
        inGroup.setPriority(Thread.MAX_PRIORITY);
        System.out.println("capped group priority " + inGroup.getPriority() + ", toString " + inGroup);
        Thread.currentThread().setPriority(Thread.MAX_PRIORITY);
        Thread child = new Thread(() -> { }, "child");
        System.out.println("child inherits " + child.getPriority());
        Thread.currentThread().setPriority(Thread.NORM_PRIORITY);
    }
}
