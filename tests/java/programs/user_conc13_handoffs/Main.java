import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CountedCompleter;
import java.util.concurrent.DelayQueue;
import java.util.concurrent.Delayed;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.LinkedTransferQueue;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * Hand-offs between threads as a job runner uses them: a DelayQueue of retries ordered by their
 * due time, a LinkedTransferQueue whose producers wait for a consumer, fair and unfair
 * SynchronousQueues (which waiting producer is served first), and a CountedCompleter that searches
 * an array in parts, ends the whole search from the part that finds, and fails as a whole when
 * one part throws.
 */
public class Main {
    static final class Retry implements Delayed {
        final String name;
        final long due;

        Retry(String name, long delayMillis) {
            this.name = name;
            this.due = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMillis);
        }

        public long getDelay(TimeUnit unit) {
            return unit.convert(due - System.nanoTime(), TimeUnit.NANOSECONDS);
        }

        public int compareTo(Delayed o) {
            return Long.compare(due, ((Retry) o).due);
        }

        public String toString() {
            return name;
        }
    }

    /** Looks for a value in parts; the part that finds it completes the whole search at once. */
    static final class Search extends CountedCompleter<Integer> {
        final int[] values;
        final int lo, hi, wanted;
        final AtomicInteger found;

        Search(CountedCompleter<?> parent, int[] values, int lo, int hi, int wanted, AtomicInteger found) {
            super(parent);
            this.values = values;
            this.lo = lo;
            this.hi = hi;
            this.wanted = wanted;
            this.found = found;
        }

        public void compute() {
            int h = hi;
            while (h - lo > 64 && found.get() < 0) {
                int mid = (lo + h) >>> 1;
                addToPendingCount(1);
                new Search(this, values, mid, h, wanted, found).fork();
                h = mid;
            }
            for (int i = lo; i < h && found.get() < 0; i++) {
                if (values[i] < 0) {
                    throw new IllegalStateException("corrupt at " + i);
                }
                if (values[i] == wanted && found.compareAndSet(-1, i)) {
                    quietlyCompleteRoot();
                    return;
                }
            }
            propagateCompletion();
        }

        public Integer getRawResult() {
            return found.get();
        }
    }

    static void waitForState(Thread t, Thread.State state) throws InterruptedException {
        while (t.getState() != state) {
            Thread.sleep(1);
        }
    }

    public static void main(String[] args) throws Exception {
        delays();
        transfers();
        synchronous(true);
        synchronous(false);
        completers();
    }

    static void delays() throws InterruptedException {
        DelayQueue<Retry> q = new DelayQueue<>();
        q.add(new Retry("late", 300));
        q.add(new Retry("now", 0));
        q.add(new Retry("soon", 150));
        q.add(new Retry("overdue", -1000));
        System.out.println("head " + q.peek() + ", size " + q.size() + ", due now: " + q.poll() + " " + q.poll()
            + ", then " + q.poll());
        System.out.println("take waits: " + q.take() + " " + q.take() + ", empty " + q.isEmpty());
        q.add(new Retry("far", 3_600_000));
        q.add(new Retry("ready", 0));
        List<Retry> due = new ArrayList<>();
        System.out.println("drainTo takes only what is due: " + q.drainTo(due) + " " + due + ", left " + q
            + ", capacity " + q.remainingCapacity());
        Attempt.attempt("drainTo itself", () -> q.drainTo(q));
        Attempt.attempt("add(null)", () -> q.add(null));
        Attempt.attempt("timed poll of what is not due", () -> q.poll(10, TimeUnit.MILLISECONDS));
        Attempt.attempt("remove() of what is not due", () -> q.remove());
        q.clear();
        Attempt.attempt("element() when empty", () -> q.element());
    }

    static void transfers() throws InterruptedException {
        LinkedTransferQueue<String> q = new LinkedTransferQueue<>();
        System.out.println("tryTransfer without a consumer: " + q.tryTransfer("a") + ", size " + q.size()
            + ", waiting consumers " + q.hasWaitingConsumer() + " " + q.getWaitingConsumerCount());
        Attempt.attempt("timed tryTransfer without a consumer", () -> q.tryTransfer("b", 10, TimeUnit.MILLISECONDS) + " " + q);
        Attempt.attempt("transfer(null)", () -> { q.transfer(null); return "ok"; });
        BlockingQueue<String> got = new LinkedBlockingQueue<>();
        Thread[] consumers = new Thread[3];
        for (int i = 0; i < consumers.length; i++) {
            consumers[i] = new Thread(() -> {
                try {
                    got.add(q.take());
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                }
            });
            consumers[i].start();
        }
        while (q.getWaitingConsumerCount() < 3) {
            Thread.sleep(1);
        }
        System.out.println("three consumers wait: " + q.hasWaitingConsumer() + ", size " + q.size() + " " + q);
        System.out.println("tryTransfer to a waiting consumer: " + q.tryTransfer("t1"));
        q.transfer("t2");
        System.out.println("offer: " + q.offer("t3"));
        for (Thread c : consumers) {
            c.join();
        }
        List<String> values = new ArrayList<>(got);
        Collections.sort(values);
        System.out.println("consumers got " + values);

        Thread producer = new Thread(() -> {
            try {
                q.transfer("handoff");
                System.out.println("transfer returned");
            } catch (InterruptedException e) {
                System.out.println("transfer interrupted, status " + Thread.currentThread().isInterrupted());
            }
        });
        producer.start();
        while (q.isEmpty()) {
            Thread.sleep(1);
        }
        System.out.println("while a producer waits: size " + q.size() + ", peek " + q.peek() + ", contains "
            + q.contains("handoff"));
        producer.interrupt();
        producer.join();
        System.out.println("an interrupted transfer takes its element back: " + q + " " + q.size());

        Thread second = new Thread(() -> {
            try {
                q.transfer("taken");
                System.out.println("transfer of a taken element returned");
            } catch (InterruptedException e) {
                System.out.println("unexpected interrupt");
            }
        });
        second.start();
        String taken = q.take();
        second.join();
        System.out.println("take: " + taken);
    }

    static void synchronous(boolean fair) throws InterruptedException {
        SynchronousQueue<Integer> q = new SynchronousQueue<>(fair);
        System.out.println((fair ? "fair" : "unfair") + " queue: offer " + q.offer(1) + ", poll " + q.poll() + ", size "
            + q.size() + " " + q + ", peek " + q.peek() + ", capacity " + q.remainingCapacity() + ", iterator "
            + q.iterator().hasNext());
        Attempt.attempt("element()", () -> q.element());
        Attempt.attempt("add", () -> q.add(1));
        Attempt.attempt("put(null)", () -> { q.put(null); return "ok"; });
        Thread[] producers = new Thread[4];
        for (int i = 0; i < producers.length; i++) {
            final int value = i;
            producers[i] = new Thread(() -> {
                try {
                    q.put(value);
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                }
            });
            producers[i].start();
            waitForState(producers[i], Thread.State.WAITING);
        }
        List<Integer> order = new ArrayList<>();
        for (int i = 0; i < producers.length; i++) {
            order.add(q.take());
        }
        for (Thread p : producers) {
            p.join();
        }
        System.out.println("producers served in the order " + order);
    }

    static void completers() {
        ForkJoinPool pool = new ForkJoinPool(3);
        int[] values = new int[10000];
        for (int i = 0; i < values.length; i++) {
            values[i] = i * 3;
        }
        for (int wanted : new int[] {0, 7779 * 3, 9999 * 3, 1}) {
            Search search = new Search(null, values, 0, values.length, wanted, new AtomicInteger(-1));
            System.out.println("search " + wanted + ": index " + pool.invoke(search) + ", normal " + search.isCompletedNormally());
        }
        values[4321] = -1;
        Search failing = new Search(null, values, 0, values.length, 1, new AtomicInteger(-1));
        try {
            pool.invoke(failing);
            System.out.println("no failure");
        } catch (IllegalStateException e) {
            Throwable root = e;
            while (root.getCause() != null) {
                root = root.getCause();
            }
            System.out.println("failed: " + root.getMessage() + ", abnormal " + failing.isCompletedAbnormally()
                + " " + failing.getException().getClass().getName());
        }

        CountedCompleter<String> counted = new CountedCompleter<String>() {
            public void compute() {
            }
        };
        counted.setPendingCount(2);
        System.out.println("pending " + counted.getPendingCount() + ", cas " + counted.compareAndSetPendingCount(2, 1)
            + ", decrements " + counted.decrementPendingCountUnlessZero() + " " + counted.decrementPendingCountUnlessZero()
            + ", now " + counted.getPendingCount() + ", done " + counted.isDone());
        System.out.println("firstComplete at zero is itself: " + (counted.firstComplete() == counted)
            + ", nextComplete of a root " + counted.nextComplete() + ", done " + counted.isDone());
        CountedCompleter<String> failed = new CountedCompleter<String>() {
            public void compute() {
            }
        };
        failed.completeExceptionally(new IllegalArgumentException("bad input"));
        Attempt.attempt("join of a failed completer", () -> failed.join());
        System.out.println("its raw result " + failed.getRawResult());
        pool.shutdown();
    }
}
