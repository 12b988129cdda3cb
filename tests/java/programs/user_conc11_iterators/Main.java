import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Status pages and cleanup jobs iterate queues that producers and consumers keep changing: a walk
// must never fail, repeat an element or (for FIFO queues) go back in order. A dispatcher that
// peeks at the head through a fresh iterator and removes it leaves thousands of unfinished
// iterators behind; the queue must stay as quick to use and its live iterators correct.
public class Main {
    static String walkWhileChanging(String name, Collection<Integer> q, boolean fifo) throws Exception {
        AtomicBoolean stop = new AtomicBoolean();
        AtomicInteger next = new AtomicInteger();
        Thread producer = new Thread(() -> {
            for (int n = 0; n < 1500; n++) {
                q.add(next.getAndIncrement());
                if (q.size() > 100) {
                    Iterator<Integer> it = q.iterator();
                    if (it.hasNext()) {
                        Integer x = it.next();
                        if (q instanceof CopyOnWriteArrayList) q.remove(x); else it.remove();
                    }
                }
            }
        });
        Thread consumer = new Thread(() -> {
            while (!stop.get()) {
                if (q instanceof Queue) ((Queue<Integer>) q).poll(); else q.remove(q.isEmpty() ? -1 : q.iterator().next());
                Thread.yield();
            }
        });
        producer.start();
        consumer.start();
        String bad = null;
        for (int round = 0; (round < 5 || producer.isAlive()) && bad == null; round++) {
            int last = -1;
            Set<Integer> got = new HashSet<>();
            try {
                for (Integer x : q) {
                    if (!got.add(x)) { bad = "repeated " + x; break; }
                    if (fifo && x <= last) { bad = "order " + last + " then " + x; break; }
                    last = x;
                }
            } catch (RuntimeException e) {
                bad = e.toString();
            }
            Thread.yield();
        }
        stop.set(true);
        producer.join();
        consumer.join();
        return name + ": " + (bad == null ? "ok" : bad);
    }

    static void abandonedIterators() {
        ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<>(100000);
        for (int i = 0; i < 50; i++) q.add(i);
        Iterator<Integer> early = q.iterator();
        early.next();
        // each round: a producer adds, the dispatcher takes the head through a new iterator
        for (int i = 0; i < 20000; i++) {
            q.add(50 + i);
            Iterator<Integer> peek = q.iterator();
            peek.next();
            peek.remove();
        }
        System.out.println("after 20000 dispatches: size " + q.size() + " head " + q.peek());
        Iterator<Integer> live = q.iterator();
        List<Integer> seen = new ArrayList<>();
        for (int i = 0; i < 3; i++) seen.add(live.next());
        q.remove(20000 + 10);                  // ahead of the live iterator
        q.remove(20000 + 1);                   // behind it
        live.remove();
        for (int i = 0; i < 8; i++) seen.add(live.next());
        System.out.println("live iterator " + seen + " queue starts " + new ArrayList<>(q).subList(0, 10));
        List<Integer> rest = new ArrayList<>();
        while (early.hasNext()) rest.add(early.next());
        System.out.println("early iterator resumes with " + rest.subList(0, 3) + " and ends after " + rest.size() + " of " + q.size());
        q.clear();
        System.out.println("after clear: live has next " + live.hasNext());
        q.add(1);
        Iterator<Integer> lone = q.iterator();
        q.poll();
        System.out.println("emptied under an iterator: cached " + lone.next() + " then " + lone.hasNext());
    }

    /** An iterator kept while the head goes round the array twice finishes with its cached element. */
    static void wrappedPast() {
        ArrayBlockingQueue<String> q = new ArrayBlockingQueue<>(4);
        q.addAll(Arrays.asList("a", "b", "c"));
        Iterator<String> it = q.iterator();
        it.next();
        for (int i = 0; i < 9; i++) {
            q.poll();
            q.add("n" + i);
        }
        List<String> after = new ArrayList<>();
        while (it.hasNext()) after.add(it.next());
        System.out.println("wrapped past: " + after + " queue " + q);
        try {
            it.remove();
        } catch (IllegalStateException e) {
            System.out.println("remove after wrap: IllegalStateException");
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println(walkWhileChanging("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(), true));
        System.out.println(walkWhileChanging("ConcurrentLinkedDeque", new ConcurrentLinkedDeque<>(), true));
        System.out.println(walkWhileChanging("LinkedBlockingQueue", new LinkedBlockingQueue<>(), true));
        System.out.println(walkWhileChanging("LinkedBlockingDeque", new LinkedBlockingDeque<>(), true));
        System.out.println(walkWhileChanging("ArrayBlockingQueue", new ArrayBlockingQueue<>(100000), true));
        System.out.println(walkWhileChanging("LinkedTransferQueue", new LinkedTransferQueue<>(), true));
        System.out.println(walkWhileChanging("PriorityBlockingQueue", new PriorityBlockingQueue<>(), false));
        System.out.println(walkWhileChanging("CopyOnWriteArrayList", new CopyOnWriteArrayList<>(), true));
        System.out.println(walkWhileChanging("ConcurrentSkipListSet", new ConcurrentSkipListSet<>(), true));
        System.out.println(walkWhileChanging("ConcurrentHashMap.newKeySet", ConcurrentHashMap.newKeySet(), false));
        abandonedIterators();
        wrappedPast();
    }
}
