import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A message broker's queues and indexes: deques and transfer queues fed and drained by several
// threads, delayed and prioritised jobs, hand-offs with no capacity, iterators that keep going
// while the queue changes, key sets over a shared map, and counters under contention.
public class Main {
    static void dequeOps() throws Exception {
        ConcurrentLinkedDeque<String> d = new ConcurrentLinkedDeque<>(Arrays.asList("b", "c"));
        d.addFirst("a");
        d.offerLast("d");
        d.push("z");
        System.out.println("cld " + d + " peekFirst " + d.peekFirst() + " peekLast " + d.peekLast() + " pop " + d.pop() + " pollLast " + d.pollLast());
        d.addAll(Arrays.asList("c", "x", "c"));
        System.out.println("removeFirstOccurrence " + d.removeFirstOccurrence("c") + " removeLastOccurrence " + d.removeLastOccurrence("c") + " " + d
            + " descending " + toList(d.descendingIterator()) + " size " + d.size());
        try { d.addFirst(null); } catch (NullPointerException e) { System.out.println("cld null: NullPointerException"); }
        ConcurrentLinkedDeque<String> empty = new ConcurrentLinkedDeque<>();
        try { empty.getFirst(); } catch (NoSuchElementException e) { System.out.println("cld getFirst empty: " + e.getMessage()); }
        try { empty.pop(); } catch (NoSuchElementException e) { System.out.println("cld pop empty: " + e.getMessage()); }
        // iterators: elements added at the tail during the walk are seen, removed ones not
        Iterator<String> it = d.iterator();
        String first = it.next();
        d.remove("x");
        d.addLast("tail");
        System.out.println("cld iterate under change: " + first + " then " + toList(it));

        LinkedBlockingDeque<Integer> lbd = new LinkedBlockingDeque<>(4);
        for (int i = 1; i <= 4; i++) lbd.putLast(i);
        System.out.println("lbd full offerFirst " + lbd.offerFirst(0) + " offerLast timed " + lbd.offerLast(9, 1, TimeUnit.MILLISECONDS)
            + " remaining " + lbd.remainingCapacity());
        try { lbd.addFirst(0); } catch (IllegalStateException e) { System.out.println("lbd addFirst full: " + e.getMessage()); }
        try { lbd.add(0); } catch (IllegalStateException e) { System.out.println("lbd add full: " + e.getMessage()); }
        Thread producer = new Thread(() -> {
            try { lbd.putFirst(-1); } catch (InterruptedException e) { }
        });
        producer.start();
        System.out.println("lbd takeLast " + lbd.takeLast());
        producer.join();
        List<Integer> sink = new ArrayList<>();
        System.out.println("lbd " + lbd + " drainTo(2) " + lbd.drainTo(sink, 2) + " " + sink + " left " + lbd + " pollFirst timed " + lbd.pollFirst(1, TimeUnit.MILLISECONDS));
        Iterator<Integer> di = lbd.descendingIterator();
        lbd.clear();
        System.out.println("lbd descending after clear keeps next: " + toList(di));
        try { lbd.drainTo(lbd); } catch (IllegalArgumentException e) { System.out.println("drainTo itself: IllegalArgumentException"); }
        try { lbd.drainTo(null); } catch (NullPointerException e) { System.out.println("drainTo null: NullPointerException"); }
        try { new LinkedBlockingDeque<String>(0); } catch (IllegalArgumentException e) { System.out.println("capacity 0: IllegalArgumentException"); }
    }

    static <T> List<T> toList(Iterator<T> it) {
        List<T> l = new ArrayList<>();
        while (it.hasNext()) l.add(it.next());
        return l;
    }

    static void transfers() throws Exception {
        LinkedTransferQueue<String> q = new LinkedTransferQueue<>();
        System.out.println("ltq tryTransfer none waiting " + q.tryTransfer("lost") + " size " + q.size() + " hasWaitingConsumer " + q.hasWaitingConsumer());
        BlockingQueue<String> got = new LinkedBlockingQueue<>();
        Thread consumer = new Thread(() -> {
            try {
                for (int i = 0; i < 3; i++) got.put(q.take());
            } catch (InterruptedException e) { }
        });
        consumer.start();
        while (!q.hasWaitingConsumer()) Thread.yield();
        System.out.println("ltq waiting consumers " + q.getWaitingConsumerCount());
        q.transfer("one");
        System.out.println("ltq transferred: " + got.take());
        while (!q.hasWaitingConsumer()) Thread.yield();
        System.out.println("ltq tryTransfer to waiting " + q.tryTransfer("two") + " -> " + got.take());
        q.put("three");
        consumer.join();
        System.out.println("ltq put: " + got.take() + " size " + q.size() + " timed tryTransfer " + q.tryTransfer("late", 1, TimeUnit.MILLISECONDS) + " left " + q);
        q.addAll(Arrays.asList("a", "b", "c"));
        Iterator<String> it = q.iterator();
        it.next();
        it.remove();
        q.poll();
        System.out.println("ltq after iterator remove and poll " + q + " remainingCapacity " + q.remainingCapacity());

        SynchronousQueue<Integer> sq = new SynchronousQueue<>(true);
        System.out.println("sq offer no taker " + sq.offer(1) + " poll " + sq.poll() + " size " + sq.size() + " isEmpty " + sq.isEmpty()
            + " peek " + sq.peek() + " iterator has " + sq.iterator().hasNext() + " contains " + sq.contains(1) + " " + sq + " toArray " + sq.toArray().length);
        int[] sum = new int[1];
        Thread[] takers = new Thread[4];
        for (int i = 0; i < takers.length; i++) {
            takers[i] = new Thread(() -> {
                try {
                    int v = sq.take();
                    synchronized (sum) { sum[0] += v; }
                } catch (InterruptedException e) { }
            });
            takers[i].start();
        }
        for (int i = 1; i <= 4; i++) sq.put(i * 10);
        for (Thread t : takers) t.join();
        System.out.println("sq hand-offs sum " + sum[0] + " drainTo empty " + sq.drainTo(new ArrayList<Integer>()));
        try { sq.add(5); } catch (IllegalStateException e) { System.out.println("sq add: " + e.getMessage()); }
    }

    static final class Job implements Delayed {
        final String name;
        final long at;
        Job(String name, long delayMillis) { this.name = name; this.at = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMillis); }
        public long getDelay(TimeUnit unit) { return unit.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS); }
        public int compareTo(Delayed o) { return Long.compare(at, ((Job) o).at); }
        public String toString() { return name; }
    }

    static void delayedAndPriority() throws Exception {
        DelayQueue<Job> dq = new DelayQueue<>();
        dq.add(new Job("late", 900));
        dq.add(new Job("now", -5));
        dq.add(new Job("soon", 500));
        dq.add(new Job("past", -10));
        List<Job> ready = new ArrayList<>();
        System.out.println("dq drainTo ready " + dq.drainTo(ready) + " " + ready + " peek " + dq.peek() + " poll " + dq.poll() + " size " + dq.size());
        System.out.println("dq take " + dq.take() + " then " + dq.take() + " poll timed " + dq.poll(1, TimeUnit.MILLISECONDS) + " remainingCapacity " + (dq.remainingCapacity() == Integer.MAX_VALUE));
        dq.add(new Job("x", 100000));
        List<Job> none = new ArrayList<>();
        System.out.println("dq unexpired drainTo " + dq.drainTo(none) + " size " + dq.size() + " iterator " + toList(dq.iterator()));

        PriorityBlockingQueue<String> pbq = new PriorityBlockingQueue<>(2, Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        Thread[] adders = new Thread[3];
        for (int t = 0; t < adders.length; t++) {
            final int base = t;
            adders[t] = new Thread(() -> {
                for (int i = 0; i < 30; i++) pbq.put("w" + (base * 30 + i));
            });
            adders[t].start();
        }
        for (Thread t : adders) t.join();
        List<String> firsts = new ArrayList<>();
        for (int i = 0; i < 5; i++) firsts.add(pbq.take());
        List<String> rest = new ArrayList<>();
        pbq.drainTo(rest, 3);
        System.out.println("pbq size " + (pbq.size() + 8) + " first " + firsts + " next " + rest + " comparator " + (pbq.comparator() != null));
        Object[] snapshot = pbq.toArray();
        pbq.clear();
        System.out.println("pbq snapshot " + snapshot.length + " after clear " + pbq.size() + " poll " + pbq.poll());
        try { pbq.offer(null); } catch (NullPointerException e) { System.out.println("pbq null: NullPointerException"); }
        PriorityBlockingQueue<Object> raw = new PriorityBlockingQueue<>();
        try { raw.add(new Object()); raw.add(new Object()); } catch (ClassCastException e) { System.out.println("pbq not comparable: ClassCastException, size " + raw.size()); }
    }

    static void keySets() throws Exception {
        Set<String> seen = ConcurrentHashMap.newKeySet();
        Thread[] ts = new Thread[4];
        AtomicInteger firstAdds = new AtomicInteger();
        for (int t = 0; t < ts.length; t++) {
            ts[t] = new Thread(() -> {
                for (int i = 0; i < 200; i++) if (seen.add("k" + (i % 150))) firstAdds.incrementAndGet();
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("newKeySet size " + seen.size() + " first adds " + firstAdds.get() + " class " + seen.getClass().getSimpleName());
        ConcurrentHashMap<String, Integer> m = new ConcurrentHashMap<>();
        m.put("a", 1);
        ConcurrentHashMap.KeySetView<String, Integer> withDefault = m.keySet(7);
        System.out.println("keySet(7) add b " + withDefault.add("b") + " add a " + withDefault.add("a") + " addAll " + withDefault.addAll(Arrays.asList("a", "c"))
            + " map " + new TreeMap<>(m) + " mapped value " + withDefault.getMappedValue());
        ConcurrentHashMap.KeySetView<String, Integer> plain = m.keySet();
        try { plain.add("d"); } catch (UnsupportedOperationException e) { System.out.println("keySet() add: UnsupportedOperationException, mapped value " + plain.getMappedValue()); }
        System.out.println("remove through view " + plain.remove("b") + " map keys " + new TreeSet<>(m.keySet()) + " getMap same " + (plain.getMap() == m));
        try { m.keySet(null); } catch (NullPointerException e) { System.out.println("keySet(null): NullPointerException"); }
        ConcurrentHashMap.KeySetView<Integer, Boolean> sized = ConcurrentHashMap.newKeySet(64);
        sized.addAll(Arrays.asList(3, 1, 2));
        sized.removeIf(k -> k % 2 == 1);
        System.out.println("newKeySet(64) after removeIf " + sized + " mapped " + sized.getMappedValue() + " toArray " + Arrays.toString(sized.toArray(new Integer[0])));
    }

    static void counters() throws Exception {
        LongAdder adder = new LongAdder();
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        AtomicIntegerArray slots = new AtomicIntegerArray(5);
        AtomicReferenceArray<String> last = new AtomicReferenceArray<>(new String[] {"x", null, "z"});
        Thread[] ts = new Thread[8];
        for (int t = 0; t < ts.length; t++) {
            final int id = t;
            ts[t] = new Thread(() -> {
                for (int i = 0; i < 500; i++) {
                    adder.increment();
                    adder.add(2);
                    max.accumulate(id * 1000 + i);
                    slots.incrementAndGet(i % 5);
                    if (i % 100 == 0) Thread.yield();
                }
                last.accumulateAndGet(1, "t", (old, x) -> old == null ? x : old + x);
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("adder " + adder + " sum " + adder.sum() + " intValue " + adder.intValue() + " max " + max.get() + " sumThenReset " + adder.sumThenReset() + " after " + adder.sum());
        System.out.println("slots " + slots + " length " + slots.length() + " last " + last + " length " + last.length());
        System.out.println("empty arrays " + new AtomicIntegerArray(0) + " " + new AtomicLongArray(new long[] {-1, Long.MAX_VALUE}) + " " + new AtomicReferenceArray<Object>(0));
        System.out.println("getAndUpdate " + slots.getAndUpdate(0, v -> v * 2) + " updateAndGet " + slots.updateAndGet(0, v -> v + 1)
            + " compareAndSet " + slots.compareAndSet(1, 0, 5) + " " + slots.compareAndSet(1, 800, 5) + " " + slots);
        try { slots.get(5); } catch (IndexOutOfBoundsException e) { System.out.println("AtomicIntegerArray get(5): IndexOutOfBoundsException"); }
        try { last.set(-1, "q"); } catch (IndexOutOfBoundsException e) { System.out.println("AtomicReferenceArray set(-1): IndexOutOfBoundsException"); }
        try { new AtomicLongArray(2).addAndGet(2, 1); } catch (IndexOutOfBoundsException e) { System.out.println("AtomicLongArray addAndGet(2): IndexOutOfBoundsException"); }
        try { new AtomicIntegerArray((int[]) null); } catch (NullPointerException e) { System.out.println("null array: NullPointerException"); }
        LongAdder reset = new LongAdder();
        reset.add(5);
        reset.reset();
        System.out.println("reset " + reset.sum() + " double adder " + sumDoubles());
    }

    static String sumDoubles() throws Exception {
        DoubleAdder d = new DoubleAdder();
        Thread[] ts = new Thread[4];
        for (int t = 0; t < ts.length; t++) {
            ts[t] = new Thread(() -> { for (int i = 0; i < 256; i++) d.add(0.25); });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        return d + " " + d.intValue();
    }

    public static void main(String[] args) throws Exception {
        dequeOps();
        transfers();
        delayedAndPriority();
        keySets();
        counters();
    }
}
