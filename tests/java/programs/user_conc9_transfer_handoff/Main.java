import java.util.*;
import java.util.concurrent.*;

// A job dispatcher hands jobs to idle workers through a LinkedTransferQueue: tryTransfer succeeds
// only when a worker waits, transfer waits until a worker has the job. A job handed to a waiting
// worker belongs to that worker at once: the dispatcher no longer sees it in the queue and cannot
// take it back, whether or not the worker has run since. A dispatcher with an interrupt pending
// still hands a job to a worker that waits (the interrupt ends only a wait), on a
// LinkedTransferQueue as on a SynchronousQueue; the blocking queues differ in whether a pending
// interrupt stops put and take that need not wait.
public class Main {
    interface Op {
        Object run(BlockingQueue<String> q) throws InterruptedException;
    }

    static void awaitWaiting(LinkedTransferQueue<?> q, int n) throws InterruptedException {
        while (q.getWaitingConsumerCount() != n) Thread.sleep(1);
    }

    static Thread worker(String name, LinkedTransferQueue<String> q, List<String> got, boolean timed) {
        Thread t = new Thread(() -> {
            try {
                String job = timed ? q.poll(10, TimeUnit.SECONDS) : q.take();
                got.add(Thread.currentThread().getName() + " got " + job);
            } catch (InterruptedException e) {
                got.add(Thread.currentThread().getName() + " interrupted");
            }
        }, name);
        t.start();
        return t;
    }

    public static void main(String[] args) throws Exception {
        String[] kinds = {"take", "poll(timeout)"};
        String[] handOffs = {"tryTransfer", "offer", "transfer", "tryTransfer(timeout)", "put"};
        for (String kind : kinds) {
            for (String how : handOffs) {
                LinkedTransferQueue<String> q = new LinkedTransferQueue<>();
                List<String> got = Collections.synchronizedList(new ArrayList<>());
                Thread w = worker("worker", q, got, kind.startsWith("poll"));
                awaitWaiting(q, 1);
                boolean ok = true;
                switch (how) {
                    case "tryTransfer": ok = q.tryTransfer("job"); break;
                    case "offer": ok = q.offer("job"); break;
                    case "transfer": q.transfer("job"); break;
                    case "tryTransfer(timeout)": ok = q.tryTransfer("job", 1, TimeUnit.SECONDS); break;
                    default: q.put("job");
                }
                // The worker has not necessarily run yet; the job is no longer the queue's.
                String seen = "size " + q.size() + ", peek " + q.peek() + ", contains " + q.contains("job")
                    + ", poll " + q.poll() + ", waiting " + q.getWaitingConsumerCount() + ", " + q;
                w.join();
                System.out.println(kind + " / " + how + " " + ok + ": " + seen + " -> " + got);
            }
        }

        // Two waiting workers get jobs in the order they started waiting.
        LinkedTransferQueue<String> q = new LinkedTransferQueue<>();
        List<String> got = Collections.synchronizedList(new ArrayList<>());
        Thread first = worker("first", q, got, false);
        awaitWaiting(q, 1);
        Thread second = worker("second", q, got, true);
        awaitWaiting(q, 2);
        System.out.println("hasWaitingConsumer " + q.hasWaitingConsumer() + ", tryTransfer a " + q.tryTransfer("a")
            + ", waiting " + q.getWaitingConsumerCount() + ", tryTransfer b " + q.tryTransfer("b") + ", tryTransfer c " + q.tryTransfer("c")
            + ", size " + q.size());
        first.join();
        second.join();
        Collections.sort(got);
        System.out.println(got);

        // A worker that gave up (timed out or interrupted) gets no job.
        Thread quitter = new Thread(() -> {
            try {
                got.add("quitter " + q.poll(30, TimeUnit.MILLISECONDS));
            } catch (InterruptedException e) {
                got.add("quitter interrupted");
            }
        }, "quitter");
        got.clear();
        quitter.start();
        quitter.join();
        Thread stopped = worker("stopped", q, got, false);
        awaitWaiting(q, 1);
        stopped.interrupt();
        stopped.join();
        System.out.println(got + ", waiting " + q.getWaitingConsumerCount() + ", tryTransfer " + q.tryTransfer("late") + ", size " + q.size());

        // Interrupt status and a job at hand: the job is taken, the status stays.
        q.offer("queued");
        Thread.currentThread().interrupt();
        String job = null;
        try {
            job = q.take();
        } catch (InterruptedException e) {
            job = "InterruptedException";
        }
        System.out.println("take with interrupt pending and a job queued: " + job + ", still interrupted " + Thread.interrupted());
        q.offer("queued");
        Thread.currentThread().interrupt();
        try {
            job = q.poll(1, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            job = "InterruptedException";
        }
        System.out.println("poll(timeout) with interrupt pending and a job queued: " + job + ", still interrupted " + Thread.interrupted());
        Thread.currentThread().interrupt();
        try {
            job = q.take();
        } catch (InterruptedException e) {
            job = "InterruptedException";
        }
        System.out.println("take with interrupt pending, empty: " + job + ", still interrupted " + Thread.interrupted());

        // Interrupted dispatcher: with a waiting worker the hand-off still succeeds.
        got.clear();
        Thread idle = worker("idle", q, got, false);
        awaitWaiting(q, 1);
        Thread.currentThread().interrupt();
        String r;
        try {
            q.transfer("urgent");
            r = "transferred";
        } catch (InterruptedException e) {
            r = "InterruptedException";
        }
        System.out.println("transfer with interrupt pending, worker waiting: " + r + ", still interrupted " + Thread.interrupted());
        idle.join();
        System.out.println(got);
        for (int variant = 0; variant < 2; variant++) {
            Thread.currentThread().interrupt();
            try {
                if (variant == 0) q.transfer("nobody");
                else r = "tryTransfer(timeout) " + q.tryTransfer("nobody", 0, TimeUnit.SECONDS);
                r = "returned";
            } catch (InterruptedException e) {
                r = "InterruptedException";
            }
            System.out.println((variant == 0 ? "transfer" : "tryTransfer(0)") + " with interrupt pending, nobody waiting: " + r
                + ", still interrupted " + Thread.interrupted() + ", size " + q.size());
        }

        // SynchronousQueue: a partner that waits is matched despite a pending interrupt.
        for (boolean fair : new boolean[] {false, true}) {
            SynchronousQueue<String> sq = new SynchronousQueue<>(fair);
            List<String> seen = Collections.synchronizedList(new ArrayList<>());
            String[] ops = {"put", "offer(timeout)", "offer", "take", "poll(timeout)", "poll"};
            for (String op : ops) {
                boolean producing = op.startsWith("put") || op.startsWith("offer");
                Thread partner = new Thread(() -> {
                    try {
                        if (producing) seen.add("partner took " + sq.take());
                        else {
                            sq.put("from partner");
                            seen.add("partner handed over");
                        }
                    } catch (InterruptedException e) {
                        seen.add("partner interrupted");
                    }
                }, "partner");
                partner.start();
                while (partner.getState() != Thread.State.WAITING) Thread.sleep(1);
                Thread.currentThread().interrupt();
                String res;
                try {
                    switch (op) {
                        case "put": sq.put("job"); res = "done"; break;
                        case "offer(timeout)": res = "" + sq.offer("job", 1, TimeUnit.SECONDS); break;
                        case "offer": res = "" + sq.offer("job"); break;
                        case "take": res = sq.take(); break;
                        case "poll(timeout)": res = sq.poll(1, TimeUnit.SECONDS); break;
                        default: res = sq.poll();
                    }
                } catch (InterruptedException e) {
                    res = "InterruptedException";
                }
                boolean still = Thread.interrupted();
                partner.join();
                System.out.println("synchronous fair=" + fair + " " + op + " with interrupt pending, partner waiting: " + res + ", still interrupted " + still + " " + seen);
                seen.clear();
            }
            for (String op : new String[] {"put", "take", "offer(0)", "poll(0)", "offer", "poll"}) {
                Thread.currentThread().interrupt();
                String res;
                try {
                    switch (op) {
                        case "put": sq.put("job"); res = "done"; break;
                        case "take": res = sq.take(); break;
                        case "offer(0)": res = "" + sq.offer("job", 0, TimeUnit.SECONDS); break;
                        case "poll(0)": res = sq.poll(0, TimeUnit.SECONDS); break;
                        case "offer": res = "" + sq.offer("job"); break;
                        default: res = sq.poll();
                    }
                } catch (InterruptedException e) {
                    res = "InterruptedException";
                }
                System.out.println("synchronous fair=" + fair + " " + op + " with interrupt pending, nobody waiting: " + res + ", still interrupted " + Thread.interrupted());
            }
        }

        // Each blocking queue with an element and space at hand, and an interrupt pending.
        Map<String, Op> ops = new LinkedHashMap<>();
        ops.put("put", bq -> {
            bq.put("x");
            return "done";
        });
        ops.put("take", bq -> bq.take());
        ops.put("offer(timeout)", bq -> bq.offer("x", 1, TimeUnit.SECONDS));
        ops.put("poll(timeout)", bq -> bq.poll(1, TimeUnit.SECONDS));
        ops.put("putFirst", bq -> {
            ((BlockingDeque<String>) bq).putFirst("x");
            return "done";
        });
        ops.put("takeLast", bq -> ((BlockingDeque<String>) bq).takeLast());
        ops.put("offerFirst(timeout)", bq -> ((BlockingDeque<String>) bq).offerFirst("x", 1, TimeUnit.SECONDS));
        ops.put("pollLast(timeout)", bq -> ((BlockingDeque<String>) bq).pollLast(1, TimeUnit.SECONDS));
        List<java.util.function.Supplier<BlockingQueue<String>>> queues = Arrays.asList(
            () -> new LinkedBlockingDeque<>(4), () -> new LinkedBlockingQueue<>(4), () -> new ArrayBlockingQueue<>(4),
            () -> new PriorityBlockingQueue<>(), () -> new LinkedTransferQueue<>());
        for (java.util.function.Supplier<BlockingQueue<String>> make : queues) {
            StringBuilder line = new StringBuilder();
            String name = null;
            for (Map.Entry<String, Op> e : ops.entrySet()) {
                BlockingQueue<String> bq = make.get();
                name = bq.getClass().getSimpleName();
                if (!(bq instanceof BlockingDeque) && (e.getKey().contains("First") || e.getKey().contains("Last"))) continue;
                bq.add("a");
                Thread.currentThread().interrupt();
                String res;
                try {
                    res = String.valueOf(e.getValue().run(bq));
                } catch (InterruptedException ie) {
                    res = "InterruptedException";
                }
                line.append(", ").append(e.getKey()).append(" ").append(res).append(Thread.interrupted() ? " (still interrupted)" : "");
            }
            System.out.println(name + line);
        }

        // Load: 4 workers, 20,000 jobs through transfer; every job is handed over exactly once.
        LinkedTransferQueue<Integer> jobs = new LinkedTransferQueue<>();
        long[] sums = new long[4];
        Thread[] ws = new Thread[4];
        for (int i = 0; i < ws.length; i++) {
            final int id = i;
            ws[i] = new Thread(() -> {
                try {
                    while (true) {
                        int j = jobs.take();
                        if (j < 0) return;
                        sums[id] += j;
                    }
                } catch (InterruptedException e) {
                    throw new AssertionError(e);
                }
            }, "load-" + i);
            ws[i].start();
        }
        int queuedAfterTransfer = 0;
        for (int i = 0; i < 20000; i++) {
            if (i % 3 == 0) jobs.transfer(i);
            else if (!jobs.tryTransfer(i)) jobs.put(i);
            if (i % 3 == 0 && jobs.contains(i)) queuedAfterTransfer++;
        }
        for (int i = 0; i < ws.length; i++) jobs.put(-1);
        for (Thread t : ws) t.join();
        long total = 0;
        for (long s : sums) total += s;
        System.out.println("load: total " + total + " = " + (20000L * 19999 / 2) + ", a transferred job still queued " + queuedAfterTransfer + " times, left " + jobs.size());
    }
}
