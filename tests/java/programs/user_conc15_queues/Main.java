import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.Queue;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ConcurrentLinkedDeque;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingDeque;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * A job dispatcher's queues: bounded deques and arrays, a priority queue of jobs and a lock-free
 * deque of events. The program prints what the dispatcher's status page shows of them (texts,
 * arrays, capacities), drains them in batches, walks them while they change where the iterators
 * promise what they see, and filters them while producers and consumers keep running.
 */
public class Main {
    static String outcome(Throwable t) {
        return t.getClass().getSimpleName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    interface Step {
        Object run() throws Exception;
    }

    static void step(String name, Step s) {
        try {
            Object v = s.run();
            System.out.println(name + " -> " + (v instanceof Object[] ? Arrays.toString((Object[]) v) : v));
        } catch (ClassCastException t) {
            System.out.println(name + " -> " + t.getClass().getSimpleName());   // the text differs between runtimes
        } catch (Throwable t) {
            System.out.println(name + " -> " + outcome(t));
        }
    }

    static void blocking(String name, BlockingQueue<Integer> q) throws Exception {
        System.out.println("== " + name);
        System.out.println("empty: " + q + " remaining=" + q.remainingCapacity() + " peek=" + q.peek() + " poll=" + q.poll());
        step("element on empty", q::element);
        step("remove on empty", q::remove);
        for (int i = 5; i >= 1; i--) {
            q.offer(i * 10);
        }
        System.out.println("five: " + q + " size=" + q.size() + " remaining=" + q.remainingCapacity());
        step("offer beyond capacity", () -> q.offer(99));
        step("add beyond capacity", () -> q.add(99));
        step("offer(timeout) beyond capacity", () -> q.offer(99, 1, TimeUnit.MILLISECONDS));
        step("offer null", () -> q.offer(null));
        step("put null", () -> {
            q.put(null);
            return null;
        });
        step("contains(30)", () -> q.contains(30));
        step("contains(null)", () -> q.contains(null));
        step("remove(null)", () -> q.remove(null));
        step("toArray", q::toArray);
        step("toArray(small)", () -> q.toArray(new Integer[2]));
        Integer[] big = new Integer[8];
        Arrays.fill(big, -1);
        step("toArray(big)", () -> q.toArray(big));
        List<Integer> sink = new ArrayList<>();
        step("drainTo(sink, 2)", () -> q.drainTo(sink, 2));
        System.out.println("  sink=" + sink + " left=" + q);
        step("drainTo(sink, 0)", () -> q.drainTo(sink, 0));
        step("drainTo(sink, -1)", () -> q.drainTo(sink, -1));
        step("drainTo(self)", () -> q.drainTo(q));
        step("drainTo(self, 1)", () -> q.drainTo(q, 1));
        step("drainTo(null)", () -> q.drainTo(null));
        step("drainTo(sink, 100)", () -> q.drainTo(sink, 100));
        System.out.println("  sink=" + sink + " left=" + q + " remaining=" + q.remainingCapacity());
        q.addAll(Arrays.asList(7, 3, 9, 1));
        step("addAll(self)", () -> q.addAll(q));
        step("removeIf(odd > 5)", () -> q.removeIf(x -> x > 5));
        step("retainAll([1, 3, 4])", () -> q.retainAll(Arrays.asList(1, 3, 4)));
        System.out.println("  after filters: " + q + " hash stable=" + (q.hashCode() == System.identityHashCode(q)));
        q.clear();
        System.out.println("cleared: " + q + " remaining=" + q.remainingCapacity());
    }

    /** Iterators over a bounded array queue and a linked deque stay usable while the queue changes. */
    static void weakIterators() {
        System.out.println("== weakly consistent iterators");
        ArrayBlockingQueue<Integer> a = new ArrayBlockingQueue<>(6, true);
        LinkedBlockingDeque<Integer> d = new LinkedBlockingDeque<>(6);
        ConcurrentLinkedDeque<Integer> c = new ConcurrentLinkedDeque<>();
        for (Queue<Integer> q : Arrays.<Queue<Integer>>asList(a, d, c)) {
            for (int i = 1; i <= 5; i++) {
                q.offer(i);
            }
            Iterator<Integer> it = q.iterator();
            List<Integer> seen = new ArrayList<>();
            seen.add(it.next());                // 1, the element in hand
            q.remove(2);                        // removed ahead of the iterator: not seen
            q.poll();                           // the element in hand leaves the queue
            q.offer(6);                         // added at the tail: seen
            while (it.hasNext()) {
                seen.add(it.next());
            }
            System.out.println(q.getClass().getSimpleName() + " saw " + seen + " now " + q);
            Iterator<Integer> r = q.iterator();
            r.next();
            r.remove();
            System.out.println("  iterator remove of head: " + q);
            try {
                r.remove();
                System.out.println("  second remove allowed");
            } catch (IllegalStateException e) {
                System.out.println("  second remove: " + outcome(e));
            }
            q.clear();
            Iterator<Integer> e = q.iterator();
            System.out.println("  empty hasNext=" + e.hasNext());
            try {
                e.next();
            } catch (NoSuchElementException ex) {
                System.out.println("  empty next: " + ex.getClass().getSimpleName());
            }
        }
        for (int i = 1; i <= 5; i++) {
            d.offer(i);
            c.offer(i);
        }
        List<Integer> down = new ArrayList<>();
        for (Iterator<Integer> it = d.descendingIterator(); it.hasNext();) {
            Integer x = it.next();
            down.add(x);
            if (x == 4) {
                d.removeFirst();        // 1 leaves while the walk is between 4 and 3
            }
        }
        System.out.println("deque descending saw " + down + " now " + d);
        down.clear();
        for (Iterator<Integer> it = c.descendingIterator(); it.hasNext();) {
            Integer x = it.next();
            down.add(x);
            if (x == 3) {
                it.remove();
            }
        }
        System.out.println("concurrent deque descending saw " + down + " now " + c);
    }

    static final class Job {
        final int priority;
        final String name;

        Job(int priority, String name) {
            this.priority = priority;
            this.name = name;
        }

        @Override
        public String toString() {
            return name + "/" + priority;
        }
    }

    static void priorityJobs() throws Exception {
        System.out.println("== priority jobs");
        PriorityBlockingQueue<Job> q = new PriorityBlockingQueue<>(2, Comparator.comparingInt((Job j) -> j.priority));
        String[] names = {"index", "mail", "backup", "report", "purge", "thumb", "audit"};
        int[] prios = {5, 1, 9, 3, 7, 2, 4};
        for (int i = 0; i < names.length; i++) {
            q.put(new Job(prios[i], names[i]));
        }
        System.out.println("text " + q + " (heap order)");
        System.out.println("remaining=" + q.remainingCapacity() + " comparator set=" + (q.comparator() != null));
        List<Job> batch = new ArrayList<>();
        System.out.println("drainTo 3 -> " + q.drainTo(batch, 3) + " " + batch + " left " + q);
        Object[] arr = q.toArray();
        Arrays.sort(arr, (x, y) -> Integer.compare(((Job) x).priority, ((Job) y).priority));
        System.out.println("left sorted " + Arrays.toString(arr));
        step("offer null", () -> q.offer(null));
        PriorityBlockingQueue<Object> raw = new PriorityBlockingQueue<>();
        raw.add("text");
        step("offer of an incomparable", () -> raw.offer(new Object()));
        step("first element incomparable", () -> new PriorityBlockingQueue<Object>().offer(new Object()));
        step("capacity 0", () -> new PriorityBlockingQueue<Integer>(0));
        PriorityBlockingQueue<Integer> nat = new PriorityBlockingQueue<>(Arrays.asList(8, 3, 5, 1, 9, 2));
        System.out.println("from collection: " + nat + " poll order:");
        StringBuilder sb = new StringBuilder();
        for (Integer x; (x = nat.poll()) != null;) {
            sb.append(x).append(' ');
        }
        System.out.println("  " + sb.toString().trim());
    }

    static void concurrentDeque() {
        System.out.println("== concurrent deque");
        ConcurrentLinkedDeque<String> d = new ConcurrentLinkedDeque<>();
        step("pop on empty", d::pop);
        step("getFirst on empty", d::getFirst);
        step("removeLast on empty", d::removeLast);
        System.out.println("peekLast=" + d.peekLast() + " pollFirst=" + d.pollFirst());
        d.push("b");
        d.push("a");
        d.offerLast("c");
        d.addLast("b");
        System.out.println(d + " size=" + d.size());
        System.out.println("removeFirstOccurrence(b)=" + d.removeFirstOccurrence("b") + " " + d);
        System.out.println("removeLastOccurrence(a)=" + d.removeLastOccurrence("a") + " " + d);
        step("offerFirst null", () -> d.offerFirst(null));
        step("removeFirstOccurrence null", () -> d.removeFirstOccurrence(null));
        step("contains null", () -> d.contains(null));
        step("addAll(self)", () -> d.addAll(d));
        step("toArray(String[0])", () -> d.toArray(new String[0]));
    }

    /**
     * Producers and consumers run while another thread withdraws the multiples of 7 (removeIf,
     * removeAll): no other element is lost, and no element is taken twice.
     */
    static void filtersUnderContention(String name, BlockingQueue<Integer> q) throws Exception {
        final int producers = 3;
        final int perProducer = 2000;
        final int total = producers * perProducer;
        int[] taken = new int[total];
        CountDownLatch producersDone = new CountDownLatch(producers);
        List<Thread> ts = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final int base = p * perProducer;
            ts.add(new Thread(() -> {
                try {
                    for (int i = 0; i < perProducer; i++) {
                        q.put(base + i);
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                } finally {
                    producersDone.countDown();
                }
            }));
        }
        Thread consumer = new Thread(() -> {
            try {
                for (;;) {
                    Integer x = q.poll(10, TimeUnit.MILLISECONDS);
                    if (x == null) {
                        if (producersDone.getCount() == 0) {
                            return;
                        }
                        continue;
                    }
                    synchronized (taken) {
                        taken[x]++;
                    }
                }
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
        });
        List<Integer> sevens = new ArrayList<>();
        for (int k = 0; k * 7 < total; k += 2) {
            sevens.add(7 * k);
        }
        Thread filter = new Thread(() -> {
            while (producersDone.getCount() > 0) {
                q.removeIf(x -> x % 14 == 7);
                q.removeAll(sevens);
                Thread.yield();
            }
        });
        for (Thread t : ts) {
            t.start();
        }
        consumer.start();
        filter.start();
        for (Thread t : ts) {
            t.join();
        }
        filter.join();
        consumer.join();
        for (Integer x; (x = q.poll()) != null;) {
            taken[x]++;
        }
        int lost = 0;
        int doubled = 0;
        for (int i = 0; i < total; i++) {
            if (taken[i] > 1) {
                doubled++;
            } else if (taken[i] == 0 && i % 7 != 0) {
                lost++;
            }
        }
        System.out.println(name + ": lost=" + lost + " taken twice=" + doubled);
    }

    public static void main(String[] args) throws Exception {
        blocking("ArrayBlockingQueue(5, fair)", new ArrayBlockingQueue<>(5, true));
        blocking("ArrayBlockingQueue(5)", new ArrayBlockingQueue<>(5));
        blocking("LinkedBlockingDeque(5)", new LinkedBlockingDeque<>(5));
        step("ArrayBlockingQueue(0)", () -> new ArrayBlockingQueue<Integer>(0));
        step("LinkedBlockingDeque(0)", () -> new LinkedBlockingDeque<Integer>(0));
        step("ArrayBlockingQueue(2, true, [1,2,3])", () -> new ArrayBlockingQueue<>(2, true, Arrays.asList(1, 2, 3)));
        step("ArrayBlockingQueue(3, false, [1,null])", () -> new ArrayBlockingQueue<>(3, false, Arrays.asList(1, null)));
        System.out.println("unbounded deque remaining=" + new LinkedBlockingDeque<Integer>().remainingCapacity()
                + " priority remaining=" + new PriorityBlockingQueue<Integer>().remainingCapacity());
        LinkedBlockingDeque<Integer> d = new LinkedBlockingDeque<>(3);
        d.offerFirst(2);
        d.offerFirst(1);
        d.offerLast(3);
        step("deque offerFirst when full", () -> d.offerFirst(0));
        step("deque addFirst when full", () -> {
            d.addFirst(0);
            return null;
        });
        step("deque push when full", () -> {
            d.push(0);
            return null;
        });
        step("deque addLast when full", () -> {
            d.addLast(0);
            return null;
        });
        step("deque pop", d::pop);
        step("deque removeLastOccurrence(3)", () -> d.removeLastOccurrence(3));
        step("deque text", d::toString);
        weakIterators();
        priorityJobs();
        concurrentDeque();
        System.out.println("== filters under contention");
        filtersUnderContention("ArrayBlockingQueue fair", new ArrayBlockingQueue<>(64, true));
        filtersUnderContention("LinkedBlockingDeque", new LinkedBlockingDeque<>(64));
        filtersUnderContention("PriorityBlockingQueue", new PriorityBlockingQueue<>());
    }
}
