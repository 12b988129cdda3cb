import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

// A telemetry ring on ArrayBlockingQueue: samplers put, a reporter walks the queue with an
// iterator while samples are taken, dropped and added (the ring wraps around), removes stale
// samples through the iterator and by value, and drains batches. Each scenario is one thread's
// sequence of steps, so the iterator's weakly consistent view is the same on every run.
public class Main {
    interface Step {
        void run(ArrayBlockingQueue<Integer> q, Iterator<Integer> it, List<String> log);
    }

    static Step next() {
        return (q, it, log) -> {
            try {
                log.add("next " + it.next());
            } catch (NoSuchElementException e) {
                log.add("next: NoSuchElementException");
            }
        };
    }

    static Step hasNext() {
        return (q, it, log) -> log.add("hasNext " + it.hasNext());
    }

    static Step take() {
        return (q, it, log) -> log.add("take " + q.poll());
    }

    static Step put(int v) {
        return (q, it, log) -> log.add("offer " + v + " " + q.offer(v));
    }

    static Step remove() {
        return (q, it, log) -> {
            try {
                it.remove();
                log.add("it.remove");
            } catch (IllegalStateException e) {
                log.add("it.remove: IllegalStateException");
            }
        };
    }

    static Step removeValue(int v) {
        return (q, it, log) -> log.add("remove(" + v + ") " + q.remove(v));
    }

    static Step clear() {
        return (q, it, log) -> {
            q.clear();
            log.add("clear");
        };
    }

    static Step drain(int max) {
        return (q, it, log) -> {
            List<Integer> out = new ArrayList<>();
            log.add("drainTo " + q.drainTo(out, max) + " " + out);
        };
    }

    static Step rest() {
        return (q, it, log) -> {
            List<Integer> r = new ArrayList<>();
            while (it.hasNext()) r.add(it.next());
            log.add("rest " + r);
        };
    }

    static void scenario(String name, int capacity, int[] initial, int rotate, Step... steps) {
        ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<>(capacity);
        // Rotate the ring first, so that the elements wrap around the end of the array.
        for (int i = 0; i < rotate; i++) {
            q.offer(-1);
            q.poll();
        }
        for (int v : initial) q.offer(v);
        Iterator<Integer> it = q.iterator();
        List<String> log = new ArrayList<>();
        for (Step s : steps) s.run(q, it, log);
        System.out.println(name + ": " + String.join(", ", log) + " | queue " + q + " size " + q.size() + " free " + q.remainingCapacity());
    }

    public static void main(String[] args) throws Exception {
        int[] five = {1, 2, 3, 4, 5};
        for (int rotate : new int[] {0, 3, 6}) {
            System.out.println("-- ring rotated by " + rotate);
            scenario("plain", 6, five, rotate, rest());
            scenario("take ahead", 6, five, rotate, next(), take(), take(), take(), rest());
            scenario("take all then add", 6, five, rotate, next(), take(), take(), take(), take(), take(), put(9), put(10), rest());
            scenario("wrap while iterating", 6, five, rotate, next(), next(), take(), take(), put(6), put(7), put(8), rest());
            scenario("lap the iterator", 6, five, rotate, next(), take(), take(), take(), take(), take(), put(6), take(), put(7), take(), put(8), take(), put(9), rest());
            scenario("remove current", 6, five, rotate, next(), next(), remove(), remove(), next(), rest());
            scenario("remove before next", 6, five, rotate, remove(), next(), remove(), rest());
            scenario("remove by value ahead", 6, five, rotate, next(), removeValue(3), removeValue(5), rest());
            scenario("remove by value behind", 6, five, rotate, next(), next(), next(), removeValue(1), removeValue(2), rest());
            scenario("remove returned element", 6, five, rotate, next(), next(), removeValue(2), remove(), rest());
            scenario("removed head then it.remove", 6, five, rotate, next(), take(), remove(), rest());
            scenario("clear", 6, five, rotate, next(), clear(), hasNext(), next(), put(7), rest());
            scenario("drain", 6, five, rotate, next(), drain(2), rest());
            scenario("drain all, refill", 6, five, rotate, next(), drain(10), put(11), put(12), rest());
            scenario("full ring", 6, new int[] {1, 2, 3, 4, 5, 6}, rotate, next(), put(7), take(), put(7), rest());
            scenario("empty", 6, new int[0], rotate, hasNext(), put(1), hasNext(), next());
            scenario("next past end", 6, new int[] {1}, rotate, next(), next(), remove(), rest());
        }

        // Several iterators at once, some abandoned: the queue keeps working.
        ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<>(4);
        List<Iterator<Integer>> its = new ArrayList<>();
        for (int round = 0; round < 1000; round++) {
            q.offer(round);
            if (q.remainingCapacity() == 0) q.poll();
            if (round % 7 == 0) its.add(q.iterator());
            if (round % 11 == 0 && !its.isEmpty()) {
                Iterator<Integer> it = its.remove(0);
                while (it.hasNext()) it.next();
            }
        }
        List<Integer> left = new ArrayList<>();
        for (Iterator<Integer> it : its.subList(its.size() - 3, its.size())) {
            int n = 0;
            while (it.hasNext()) {
                it.next();
                n++;
            }
            left.add(n);
        }
        System.out.println("many iterators: queue " + q + ", last iterators saw " + left);

        // Texts and argument checks.
        try {
            new ArrayBlockingQueue<Integer>(0);
        } catch (IllegalArgumentException e) {
            System.out.println("capacity 0: " + e);
        }
        try {
            new ArrayBlockingQueue<Integer>(2, false, Arrays.asList(1, 2, 3));
        } catch (IllegalArgumentException e) {
            System.out.println("collection over capacity: " + e);
        }
        ArrayBlockingQueue<Integer> full = new ArrayBlockingQueue<>(2, true, Arrays.asList(1, 2));
        try {
            full.add(3);
        } catch (IllegalStateException e) {
            System.out.println("add to full: " + e);
        }
        try {
            full.drainTo(full);
        } catch (IllegalArgumentException e) {
            System.out.println("drainTo itself: " + e);
        }
        System.out.println("drainTo 0: " + full.drainTo(new ArrayList<>(), 0) + ", -1: " + full.drainTo(new ArrayList<>(), -1));
        System.out.println("toArray " + Arrays.toString(full.toArray(new Integer[5])) + ", contains 2 " + full.contains(2) + ", peek " + full.peek());
        Spliterator<Integer> sp = full.spliterator();
        System.out.println("spliterator characteristics " + Integer.toHexString(sp.characteristics()) + ", estimate " + sp.estimateSize());
        long t0 = System.nanoTime();
        System.out.println("offer(timeout) to full " + full.offer(9, 30, TimeUnit.MILLISECONDS) + ", waited " + (System.nanoTime() - t0 >= 25_000_000L));
    }
}
