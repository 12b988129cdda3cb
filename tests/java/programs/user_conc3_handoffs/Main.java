import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

/** A small order desk: hand-offs between threads, bounded buffers, and shared registries. */
public class Main {
    static void synchronousHandOffs(boolean fair) throws Exception {
        System.out.println("== SynchronousQueue fair=" + fair);
        final SynchronousQueue<Integer> q = new SynchronousQueue<>(fair);
        System.out.println("offer without taker: " + q.offer(1) + " poll without giver: " + q.poll()
                + " size=" + q.size() + " empty=" + q.isEmpty() + " remaining=" + q.remainingCapacity()
                + " peek=" + q.peek() + " " + q + " iterator has next: " + q.iterator().hasNext());
        final List<Integer> got = Collections.synchronizedList(new ArrayList<Integer>());
        Thread taker = new Thread(() -> {
            try {
                for (int i = 0; i < 5; i++) {
                    got.add(q.take());
                }
            } catch (InterruptedException e) {
                System.out.println("taker interrupted");
            }
        }, "taker");
        taker.start();
        for (int i = 1; i <= 5; i++) {
            q.put(i * 10);
        }
        taker.join();
        System.out.println("handed over in order: " + got);
        System.out.println("timed poll: " + q.poll(1, TimeUnit.MILLISECONDS) + " timed offer: " + q.offer(5, 1, TimeUnit.MILLISECONDS));
        System.out.println("drainTo: " + q.drainTo(new ArrayList<Integer>()) + " contains: " + q.contains(10)
                + " toArray: " + Arrays.toString(q.toArray()));
    }

    static void boundedBuffer() throws Exception {
        System.out.println("== ArrayBlockingQueue");
        ArrayBlockingQueue<String> q = new ArrayBlockingQueue<>(4);
        for (String s : new String[] {"a", "b", "c"}) {
            q.add(s);
        }
        System.out.println(q + " remaining=" + q.remainingCapacity());
        Iterator<String> it = q.iterator();
        System.out.println("first from iterator: " + it.next());
        q.poll();
        q.add("d");
        q.add("e");
        StringBuilder rest = new StringBuilder();
        while (it.hasNext()) {
            rest.append(it.next());
        }
        System.out.println("iterator goes on with: " + rest + " queue now " + q);
        List<String> sink = new ArrayList<>();
        System.out.println("drainTo(2)=" + q.drainTo(sink, 2) + " " + sink + " left " + q + " remaining=" + q.remainingCapacity());
        System.out.println("drainTo=" + q.drainTo(sink) + " " + sink + " left " + q);
        try {
            q.drainTo(q);
        } catch (IllegalArgumentException e) {
            System.out.println("drain into itself: IllegalArgumentException");
        }
        try {
            q.offer(null);
        } catch (NullPointerException e) {
            System.out.println("offer(null): NullPointerException");
        }
        for (int i = 0; i < 4; i++) {
            q.add("x" + i);
        }
        try {
            q.add("full");
        } catch (IllegalStateException e) {
            System.out.println("add when full: IllegalStateException " + e.getMessage());
        }
        System.out.println("offer when full: " + q.offer("y") + " timed: " + q.offer("y", 1, TimeUnit.MILLISECONDS));
        Iterator<String> it2 = q.iterator();
        it2.next();
        it2.next();
        it2.remove();
        System.out.println("after iterator remove " + q);
        q.clear();
        System.out.println("cleared " + q + " it2 has next: " + it2.hasNext());
    }

    interface Meddle {
        void apply(ArrayBlockingQueue<String> q, Iterator<String> it);
    }

    /** What an iterator still returns after the queue changed under it (capacity 4, queue a b c). */
    static void iteratorCases() {
        System.out.println("== ArrayBlockingQueue iterator while the queue changes");
        Map<String, Meddle> cases = new LinkedHashMap<>();
        cases.put("nothing", (q, it) -> { });
        cases.put("take one", (q, it) -> q.poll());
        cases.put("take all, refill", (q, it) -> {
            q.clear();
            q.add("x");
        });
        cases.put("remove the middle", (q, it) -> q.remove("b"));
        cases.put("remove the last, add two", (q, it) -> {
            q.remove("c");
            q.add("d");
            q.add("e");
        });
        cases.put("next to the tail, then add", (q, it) -> {
            it.next();
            it.next();
            q.add("d");
        });
        cases.put("take past it and wrap", (q, it) -> {
            q.add("d");
            q.poll();
            q.poll();
            q.poll();
            q.add("e");
            q.add("f");
        });
        cases.put("lapped", (q, it) -> {
            for (int i = 0; i < 9; i++) {
                q.poll();
                q.add("n" + i);
            }
        });
        cases.put("iterator removes, then another remove", (q, it) -> {
            it.next();
            it.remove();
            q.remove("c");
        });
        for (Map.Entry<String, Meddle> c : cases.entrySet()) {
            ArrayBlockingQueue<String> q = new ArrayBlockingQueue<>(4, false, Arrays.asList("a", "b", "c"));
            Iterator<String> it = q.iterator();
            c.getValue().apply(q, it);
            StringBuilder b = new StringBuilder();
            while (it.hasNext()) {
                b.append(it.next());
            }
            String removal;
            try {
                it.remove();
                removal = "removed";
            } catch (IllegalStateException e) {
                removal = "IllegalStateException";
            }
            System.out.println(c.getKey() + ": rest " + b + ", then remove: " + removal + ", queue " + q);
        }
    }

    static void deque() throws Exception {
        System.out.println("== LinkedBlockingDeque");
        final LinkedBlockingDeque<Integer> d = new LinkedBlockingDeque<>(3);
        System.out.println("offerLast: " + d.offerLast(1) + d.offerLast(2) + d.offerFirst(0) + " full offer: "
                + d.offerLast(9, 1, TimeUnit.MILLISECONDS) + " " + d);
        System.out.println("pollFirst " + d.pollFirst(1, TimeUnit.MILLISECONDS) + " pollLast " + d.pollLast()
                + " peek " + d.peekFirst() + "/" + d.peekLast() + " " + d);
        d.clear();
        System.out.println("empty timed takes: " + d.pollFirst(1, TimeUnit.MILLISECONDS) + " " + d.pollLast(1, TimeUnit.MILLISECONDS));
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Thread producer = new Thread(() -> {
            try {
                for (int i = 0; i < 6; i++) {
                    d.putLast(i);
                }
            } catch (InterruptedException e) {
                log.add("producer interrupted");
            }
        }, "producer");
        producer.start();
        List<Integer> taken = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            taken.add(d.takeFirst());
        }
        producer.join();
        d.putFirst(-1);
        taken.add(d.takeLast());
        System.out.println("taken " + taken + " log " + log + " left " + d);
        d.addAll(Arrays.asList(4, 5, 4));
        System.out.println("removeLastOccurrence(4) " + d.removeLastOccurrence(4) + " " + d + " descending "
                + descending(d) + " push/pop " + pushPop(d));
        try {
            d.addAll(Arrays.asList(7, 8, 9));
        } catch (IllegalStateException e) {
            System.out.println("addAll past capacity: IllegalStateException " + e.getMessage() + " kept " + d);
        }
    }

    static String descending(LinkedBlockingDeque<Integer> d) {
        StringBuilder b = new StringBuilder();
        for (Iterator<Integer> it = d.descendingIterator(); it.hasNext();) {
            b.append(it.next());
        }
        return b.toString();
    }

    static String pushPop(LinkedBlockingDeque<Integer> d) {
        d.push(3);
        return d.pop() + "," + d.pop();
    }

    static void registries() throws Exception {
        System.out.println("== ConcurrentHashMap key sets");
        final Set<String> seen = ConcurrentHashMap.newKeySet();
        final ConcurrentHashMap<String, Integer> stock = new ConcurrentHashMap<>();
        Set<String> view = stock.keySet(0);
        Thread[] ts = new Thread[4];
        for (int t = 0; t < ts.length; t++) {
            final int k = t;
            ts[t] = new Thread(() -> {
                for (int i = 0; i < 250; i++) {
                    seen.add("item-" + (i % 50));
                    view.add("sku-" + (k * 250 + i) % 300);
                    stock.merge("total", 1, Integer::sum);
                }
            });
            ts[t].start();
        }
        for (Thread t : ts) {
            t.join();
        }
        System.out.println("seen " + seen.size() + " skus+total " + stock.mappingCount() + " total=" + stock.get("total")
                + " default value " + stock.get("sku-7") + " view default " + ((ConcurrentHashMap.KeySetView<String, Integer>) view).getMappedValue());
        System.out.println("add existing key: " + view.add("sku-7") + " value kept " + stock.get("total"));
        ConcurrentHashMap.KeySetView<String, Integer> plain = stock.keySet();
        try {
            plain.add("new");
        } catch (UnsupportedOperationException e) {
            System.out.println("add to keySet(): UnsupportedOperationException mapped=" + plain.getMappedValue());
        }
        try {
            stock.keySet(null);
        } catch (NullPointerException e) {
            System.out.println("keySet(null): NullPointerException");
        }
        view.removeIf(s -> s.startsWith("sku-2"));
        System.out.println("after removeIf " + stock.size() + " " + new TreeSet<>(seen).first() + " .. "
                + new TreeSet<>(seen).last());
        System.out.println("reduce " + stock.reduceValuesToLong(1, v -> v, 0L, Long::sum)
                + " search " + stock.search(1, (k, v) -> v > 1 ? k : null));
    }

    static void skipList() throws Exception {
        System.out.println("== ConcurrentSkipListSet");
        final ConcurrentSkipListSet<Integer> set = new ConcurrentSkipListSet<>();
        final CountDownLatch go = new CountDownLatch(1);
        Thread[] ts = new Thread[3];
        for (int t = 0; t < ts.length; t++) {
            final int k = t;
            ts[t] = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int i = k; i < 300; i += 3) {
                    set.add(i * 2);
                }
            });
            ts[t].start();
        }
        go.countDown();
        int walked = 0;
        Integer last = null;
        boolean ordered = true;
        for (Integer v : set) {
            if (last != null && v <= last) {
                ordered = false;
            }
            last = v;
            walked++;
        }
        for (Thread t : ts) {
            t.join();
        }
        System.out.println("walk during inserts ascending: " + ordered + " at most all: " + (walked <= 300));
        System.out.println("size " + set.size() + " first " + set.first() + " last " + set.last());
        System.out.println("ceiling(101)=" + set.ceiling(101) + " floor(101)=" + set.floor(101) + " higher(598)=" + set.higher(598)
                + " lower(0)=" + set.lower(0));
        NavigableSet<Integer> mid = set.subSet(100, true, 120, false);
        System.out.println("sub " + mid + " descending " + mid.descendingSet() + " pollFirst " + mid.pollFirst() + " then " + mid);
        try {
            mid.add(200);
        } catch (IllegalArgumentException e) {
            System.out.println("add outside the range: IllegalArgumentException " + e.getMessage());
        }
        NavigableSet<Integer> tail = set.tailSet(590);
        set.add(599);
        set.add(601);
        System.out.println("tail sees later adds " + tail + " headSet(6) " + set.headSet(6) + " contains(100) " + set.contains(100));
        ConcurrentSkipListSet<String> byLength = new ConcurrentSkipListSet<>(
                Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        byLength.addAll(Arrays.asList("pear", "fig", "apple", "kiwi", "plum", "date"));
        System.out.println(byLength + " comparator set: " + (byLength.comparator() != null) + " pollLast " + byLength.pollLast());
    }

    public static void main(String[] args) throws Exception {
        synchronousHandOffs(false);
        synchronousHandOffs(true);
        boundedBuffer();
        iteratorCases();
        deque();
        registries();
        skipList();
    }
}
