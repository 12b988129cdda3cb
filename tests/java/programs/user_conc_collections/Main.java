import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

/**
 * Concurrent collections and atomics under several threads. Golden output: Java 8's atomic arrays
 * throw IndexOutOfBoundsException "index N" for a bad index, later releases an
 * ArrayIndexOutOfBoundsException with another text.
 */
public class Main {
    static void runAll(int n, final IntConsumerTask task) throws Exception {
        final CyclicBarrier start = new CyclicBarrier(n);
        Thread[] ts = new Thread[n];
        final Throwable[] failure = new Throwable[1];
        for (int i = 0; i < n; i++) {
            final int id = i;
            ts[i] = new Thread() {
                public void run() {
                    try { start.await(); task.run(id); }
                    catch (Throwable t) { synchronized (failure) { failure[0] = t; } }
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        if (failure[0] != null) throw new RuntimeException("worker failed", failure[0]);
    }

    interface IntConsumerTask { void run(int id) throws Exception; }

    static void chm() throws Exception {
        System.out.println("== ConcurrentHashMap");
        final ConcurrentHashMap<String, Long> words = new ConcurrentHashMap<>();
        final String[] vocab = {"alpha", "beta", "gamma", "delta", "eps"};
        runAll(4, id -> {
            for (int i = 0; i < 1000; i++) {
                String w = vocab[(i + id) % vocab.length];
                words.merge(w, 1L, Long::sum);
                words.compute(w + "#", (k, v) -> v == null ? 1 : v + 1);
                words.computeIfAbsent(w.toUpperCase(), k -> (long) k.length());
            }
        });
        System.out.println(new TreeMap<>(words));
        System.out.println("size=" + words.size() + " mappingCount=" + words.mappingCount());
        long total = words.reduceValuesToLong(1, v -> v, 0L, Long::sum);
        String longest = words.reduceKeys(1, (a, b) -> a.length() > b.length() || (a.length() == b.length() && a.compareTo(b) > 0) ? a : b);
        String found = words.search(1, (k, v) -> v == 800L && k.endsWith("#") && k.startsWith("g") ? k : null);
        System.out.println("total=" + total + " longest=" + longest + " search=" + found);
        System.out.println("search none=" + words.search(Long.MAX_VALUE, (k, v) -> v < 0 ? k : null));
        LongAdder visits = new LongAdder();
        words.forEach(2, (k, v) -> visits.increment());
        Set<String> upper = ConcurrentHashMap.newKeySet();
        words.forEachKey(1, k -> { if (k.equals(k.toUpperCase())) upper.add(k); });
        System.out.println("visits=" + visits.sum() + " upper=" + new TreeSet<>(upper));
        System.out.println("reduceEntries=" + words.reduceEntries(Long.MAX_VALUE,
            e -> e.getKey().startsWith("g") ? e.getKey() + "=" + e.getValue() : null, (a, b) -> a.compareTo(b) < 0 ? a + ";" + b : b + ";" + a));
        System.out.println("reduceValues(int)=" + words.reduceValuesToInt(1, Long::intValue, 0, Math::max));
        System.out.println("putIfAbsent=" + words.putIfAbsent("alpha", 0L) + " replace=" + words.replace("alpha", 800L, 1L)
            + " remove(k,v)=" + words.remove("beta", 1L) + " getOrDefault=" + words.getOrDefault("zeta", -1L));
        words.replaceAll((k, v) -> k.endsWith("#") ? v / 100 : v);
        System.out.println(new TreeMap<>(words));
        try { words.put(null, 1L); } catch (NullPointerException e) { System.out.println("null key: NPE"); }
        try { words.put("x", null); } catch (NullPointerException e) { System.out.println("null value: NPE"); }
        ConcurrentHashMap<Integer, Integer> small = new ConcurrentHashMap<>();
        for (int i = 0; i < 5; i++) small.put(i * 7, i);
        System.out.println(small + " keys=" + small.keySet() + " contains(14)=" + small.contains(2) + " keys enum=" + Collections.list(small.keys()));
        ConcurrentHashMap.KeySetView<Integer, Integer> view = small.keySet(99);
        view.add(100);
        System.out.println("keySet(default) add -> " + small.get(100) + " mapped=" + view.getMappedValue());
        // iteration while another thread modifies: weakly consistent, never fails
        ConcurrentHashMap<Integer, Integer> churn = new ConcurrentHashMap<>();
        for (int i = 0; i < 2000; i++) churn.put(i, i);
        Thread mod = new Thread(() -> { for (int i = 0; i < 2000; i += 2) churn.remove(i); for (int i = 2000; i < 3000; i++) churn.put(i, i); });
        mod.start();
        int seen = 0;
        for (Map.Entry<Integer, Integer> e : churn.entrySet()) { if (!e.getKey().equals(e.getValue())) throw new AssertionError(); seen++; }
        mod.join();
        System.out.println("iterated without failure: " + (seen > 0) + " final size=" + churn.size());
    }

    static void skipList() throws Exception {
        System.out.println("== ConcurrentSkipListMap / Set");
        final ConcurrentSkipListMap<Integer, String> map = new ConcurrentSkipListMap<>(Comparator.reverseOrder());
        runAll(4, id -> { for (int i = id; i < 400; i += 4) map.put(i, "v" + i); });
        System.out.println("size=" + map.size() + " first=" + map.firstKey() + " last=" + map.lastKey());
        System.out.println("head(395)=" + map.headMap(395) + " ceiling(250)=" + map.ceilingKey(250) + " higher(250)=" + map.higherEntry(250));
        ConcurrentNavigableMap<Integer, String> sub = map.subMap(10, true, 5, false);
        System.out.println("sub=" + sub + " desc=" + sub.descendingMap() + " navigableKeySet=" + sub.navigableKeySet());
        System.out.println("pollFirst=" + map.pollFirstEntry() + " pollLast=" + map.pollLastEntry() + " size=" + map.size());
        try { sub.put(20, "x"); } catch (IllegalArgumentException e) { System.out.println("out of range put: " + e); }
        ConcurrentSkipListSet<String> set = new ConcurrentSkipListSet<>(Arrays.asList("pear", "apple", "fig", "kiwi"));
        System.out.println(set + " floor(g)=" + set.floor("g") + " tail(fig)=" + set.tailSet("fig", false) + " desc=" + set.descendingSet());
        Iterator<String> it = set.iterator();
        set.add("banana");
        List<String> walked = new ArrayList<>();
        while (it.hasNext()) walked.add(it.next());
        System.out.println("walked=" + walked);
        try { new ConcurrentSkipListMap<Object, String>().put(new Object(), "x"); }
        catch (ClassCastException e) { System.out.println("not comparable: ClassCastException"); }
    }

    static void cow() throws Exception {
        System.out.println("== CopyOnWriteArrayList");
        CopyOnWriteArrayList<String> list = new CopyOnWriteArrayList<>(Arrays.asList("a", "b", "c"));
        Iterator<String> snap = list.iterator();
        list.add("d"); list.remove("a");
        StringBuilder sb = new StringBuilder();
        while (snap.hasNext()) sb.append(snap.next());
        System.out.println("snapshot=" + sb + " now=" + list);
        try { list.iterator().remove(); } catch (UnsupportedOperationException e) { System.out.println("iterator remove: " + e.getClass().getSimpleName()); }
        ListIterator<String> li = list.listIterator(1);
        try { li.set("z"); } catch (UnsupportedOperationException e) { System.out.println("listIterator set: " + e.getClass().getSimpleName()); }
        System.out.println("addIfAbsent b=" + list.addIfAbsent("b") + " e=" + list.addIfAbsent("e") + " addAllAbsent=" + list.addAllAbsent(Arrays.asList("e", "f", "f")) + " " + list);
        List<String> subl = list.subList(1, 3);
        subl.set(0, "C");
        System.out.println("sublist after its own set=" + subl + " list=" + list);
        list.set(0, "B");
        try { subl.size(); System.out.println("sublist survived a change of the list"); }
        catch (ConcurrentModificationException e) { System.out.println("sublist after list set: ConcurrentModificationException"); }
        final CopyOnWriteArrayList<Integer> shared = new CopyOnWriteArrayList<>();
        runAll(3, id -> { for (int i = 0; i < 100; i++) shared.add(id * 1000 + i); });
        long sum = 0; for (int v : shared) sum += v;
        System.out.println("shared size=" + shared.size() + " sum=" + sum);
        CopyOnWriteArraySet<String> cset = new CopyOnWriteArraySet<>(Arrays.asList("x", "y", "x"));
        System.out.println("cow set=" + cset + " removeIf=" + cset.removeIf(s -> s.equals("x")) + " " + cset);
    }

    static void queues() throws Exception {
        System.out.println("== queues");
        final LinkedTransferQueue<String> ltq = new LinkedTransferQueue<>();
        System.out.println("tryTransfer no consumer=" + ltq.tryTransfer("lost") + " size=" + ltq.size());
        final List<String> got = Collections.synchronizedList(new ArrayList<>());
        Thread consumer = new Thread(() -> {
            try { for (int i = 0; i < 3; i++) got.add(ltq.take()); } catch (InterruptedException e) { }
        });
        consumer.start();
        ltq.transfer("t1");
        System.out.println("transfer returned");
        long end = System.currentTimeMillis() + 10000;
        while (!ltq.hasWaitingConsumer() && System.currentTimeMillis() < end) Thread.sleep(1);
        System.out.println("waiting consumer=" + ltq.hasWaitingConsumer() + " count=" + ltq.getWaitingConsumerCount());
        System.out.println("tryTransfer with consumer=" + ltq.tryTransfer("t2"));
        ltq.put("t3");
        consumer.join();
        System.out.println("consumer got=" + got + " timed tryTransfer=" + ltq.tryTransfer("t4", 10, TimeUnit.MILLISECONDS) + " size=" + ltq.size());

        class Job implements Delayed {
            final String name; final long at;
            Job(String name, long delayMs) { this.name = name; this.at = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMs); }
            public long getDelay(TimeUnit u) { return u.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS); }
            public int compareTo(Delayed o) { return Long.compare(at, ((Job) o).at); }
            public String toString() { return name; }
        }
        DelayQueue<Job> dq = new DelayQueue<>();
        dq.add(new Job("late", 80)); dq.add(new Job("early", 20)); dq.add(new Job("mid", 50)); dq.add(new Job("past", -10));
        System.out.println("poll now=" + dq.poll() + " poll again=" + dq.poll() + " peek=" + dq.peek() + " size=" + dq.size());
        List<String> order = new ArrayList<>();
        for (int i = 0; i < 3; i++) order.add(dq.take().name);
        System.out.println("delay order=" + order + " timed poll=" + dq.poll(10, TimeUnit.MILLISECONDS));
        dq.add(new Job("x", 1000000)); dq.add(new Job("y", -1));
        List<Job> drained = new ArrayList<>();
        System.out.println("drainTo=" + dq.drainTo(drained) + " " + drained + " left=" + dq.size());
        try { dq.drainTo(dq); } catch (IllegalArgumentException e) { System.out.println("drain to self: IllegalArgumentException"); }

        PriorityBlockingQueue<String> pbq = new PriorityBlockingQueue<>(2, Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        final PriorityBlockingQueue<String> pq = pbq;
        runAll(3, id -> { for (String s : new String[] {"aa", "b", "cccc", "ddd"}) pq.put(s + id); });
        List<String> pout = new ArrayList<>();
        String s;
        while ((s = pbq.poll()) != null) pout.add(s);
        System.out.println("priority=" + pout);
        System.out.println("remainingCapacity=" + (pbq.remainingCapacity() == Integer.MAX_VALUE) + " comparator set=" + (pbq.comparator() != null));

        ConcurrentLinkedDeque<Integer> deque = new ConcurrentLinkedDeque<>();
        final ConcurrentLinkedDeque<Integer> d = deque;
        runAll(4, id -> { for (int i = 0; i < 250; i++) { if (id % 2 == 0) d.addFirst(i); else d.addLast(i); } });
        System.out.println("deque size=" + deque.size());
        runAll(4, id -> { for (int i = 0; i < 200; i++) { if (id % 2 == 0) d.pollFirst(); else d.pollLast(); } });
        System.out.println("after polls size=" + deque.size());
        deque.clear();
        deque.push(1); deque.offerLast(2); deque.offerFirst(0);
        System.out.println(deque + " peekLast=" + deque.peekLast() + " pop=" + deque.pop() + " removeLastOccurrence(2)=" + deque.removeLastOccurrence(2)
            + " desc=" + toList(deque.descendingIterator()));
        try { new ConcurrentLinkedDeque<Integer>().removeFirst(); } catch (NoSuchElementException e) { System.out.println("empty removeFirst: NoSuchElementException"); }
        try { deque.add(null); } catch (NullPointerException e) { System.out.println("null element: NPE"); }

        SynchronousQueue<String> sq = new SynchronousQueue<>(true);
        System.out.println("sync offer=" + sq.offer("x") + " size=" + sq.size() + " peek=" + sq.peek() + " isEmpty=" + sq.isEmpty());
        Thread taker = new Thread(() -> { try { System.out.println("  sync took " + sq.take()); } catch (InterruptedException e) { } });
        taker.start();
        sq.put("handed");
        taker.join();
        ArrayBlockingQueue<Integer> abq = new ArrayBlockingQueue<>(2, true, Arrays.asList(1, 2));
        System.out.println("abq offer full=" + abq.offer(3) + " timed=" + abq.offer(3, 5, TimeUnit.MILLISECONDS) + " remaining=" + abq.remainingCapacity());
        try { abq.add(4); } catch (IllegalStateException e) { System.out.println("abq add full: " + e); }
        LinkedBlockingDeque<Integer> lbd = new LinkedBlockingDeque<>(2);
        lbd.putFirst(1); lbd.putLast(2);
        try { lbd.addFirst(0); } catch (IllegalStateException e) { System.out.println("lbd addFirst full: " + e); }
        System.out.println("lbd takeLast=" + lbd.takeLast() + " pollFirst timed=" + lbd.pollFirst(1, TimeUnit.MILLISECONDS) + " empty poll=" + lbd.pollLast(1, TimeUnit.MILLISECONDS));
        try { new ArrayBlockingQueue<Integer>(1, false, Arrays.asList(1, 2)); } catch (IllegalArgumentException e) { System.out.println("abq too small: " + e); }
    }

    static <T> List<T> toList(Iterator<T> it) { List<T> l = new ArrayList<>(); while (it.hasNext()) l.add(it.next()); return l; }

    static class Account {
        volatile int balance;
        volatile long version;
        volatile String owner;
        private volatile int hidden;
        int plain;
    }

    static void atomics() throws Exception {
        System.out.println("== atomics");
        final LongAdder adder = new LongAdder();
        final LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        final DoubleAdder dadd = new DoubleAdder();
        final DoubleAccumulator dmul = new DoubleAccumulator((a, b) -> a * b, 1.0);
        runAll(4, id -> {
            for (int i = 0; i < 5000; i++) { adder.increment(); max.accumulate(id * 10000 + i); dadd.add(0.5); }
            dmul.accumulate(2.0);
        });
        System.out.println("adder=" + adder + " max=" + max.get() + " dadd=" + dadd.sum() + " dmul=" + dmul.get());
        System.out.println("sumThenReset=" + adder.sumThenReset() + " after=" + adder.sum() + " intValue=" + max.intValue()
            + " getThenReset=" + max.getThenReset() + " identity=" + max.get());
        adder.add(-5); adder.decrement();
        System.out.println("adder negative=" + adder.longValue() + " double=" + adder.doubleValue());

        AtomicIntegerFieldUpdater<Account> bal = AtomicIntegerFieldUpdater.newUpdater(Account.class, "balance");
        AtomicLongFieldUpdater<Account> ver = AtomicLongFieldUpdater.newUpdater(Account.class, "version");
        AtomicReferenceFieldUpdater<Account, String> own = AtomicReferenceFieldUpdater.newUpdater(Account.class, String.class, "owner");
        final Account acc = new Account();
        runAll(4, id -> { for (int i = 0; i < 1000; i++) { bal.addAndGet(acc, 2); ver.incrementAndGet(acc); } });
        System.out.println("balance=" + acc.balance + " version=" + acc.version + " cas owner=" + own.compareAndSet(acc, null, "ann")
            + " again=" + own.compareAndSet(acc, null, "bob") + " owner=" + own.get(acc));
        System.out.println("updateAndGet=" + bal.updateAndGet(acc, v -> v / 2) + " accumulateAndGet=" + ver.accumulateAndGet(acc, 3, (a, b) -> a * b)
            + " getAndUpdate=" + own.getAndUpdate(acc, o -> o + "!") + " now=" + acc.owner);
        String[][] bad = {{"missing", "int"}, {"plain", "int"}, {"owner", "int"}, {"version", "int"}, {"owner", "Integer"}, {"balance", "long"}};
        for (String[] b : bad) {
            try {
                if (b[1].equals("int")) AtomicIntegerFieldUpdater.newUpdater(Account.class, b[0]);
                else if (b[1].equals("long")) AtomicLongFieldUpdater.newUpdater(Account.class, b[0]);
                else AtomicReferenceFieldUpdater.newUpdater(Account.class, Integer.class, b[0]);
                System.out.println(b[0] + "/" + b[1] + ": created");
            } catch (RuntimeException e) {
                System.out.println(b[0] + "/" + b[1] + ": " + (e.getCause() != null ? e.getClass().getName() + " cause " + e.getCause() : e.toString()));
            }
        }
        @SuppressWarnings({"rawtypes", "unchecked"})
        AtomicReferenceFieldUpdater raw = own;
        try { raw.set(acc, 42); } catch (ClassCastException e) { System.out.println("wrong value type: ClassCastException"); }
        try { raw.set(new Object(), "x"); } catch (ClassCastException e) { System.out.println("wrong holder: ClassCastException"); }

        AtomicStampedReference<String> asr = new AtomicStampedReference<>("v0", 0);
        int[] stampHolder = new int[1];
        String cur = asr.get(stampHolder);
        System.out.println("stamped cas ok=" + asr.compareAndSet(cur, "v1", stampHolder[0], stampHolder[0] + 1)
            + " stale=" + asr.compareAndSet("v1", "v2", 0, 1) + " ref=" + asr.getReference() + " stamp=" + asr.getStamp()
            + " attemptStamp=" + asr.attemptStamp("v1", 9) + " stamp=" + asr.getStamp());
        AtomicMarkableReference<String> amr = new AtomicMarkableReference<>("n", false);
        boolean[] mark = new boolean[1];
        System.out.println("mark cas=" + amr.compareAndSet("n", "n", false, true) + " get=" + amr.get(mark) + "/" + mark[0]);
        AtomicIntegerArray arr = new AtomicIntegerArray(4);
        final AtomicIntegerArray a = arr;
        runAll(4, id -> { for (int i = 0; i < 1000; i++) a.incrementAndGet(i % 4); });
        System.out.println("array=" + arr + " getAndAdd=" + arr.getAndAdd(0, 5) + " accumulate=" + arr.accumulateAndGet(1, 10, Math::max));
        try { arr.get(4); } catch (IndexOutOfBoundsException e) { System.out.println("array bound: " + e); }
        AtomicLongArray la = new AtomicLongArray(new long[] {1, 2});
        AtomicReferenceArray<String> ra = new AtomicReferenceArray<>(new String[] {"p", null});
        System.out.println("longArray=" + la + " refArray=" + ra + " cas=" + ra.compareAndSet(1, null, "q") + " " + ra);
        AtomicBoolean flag = new AtomicBoolean();
        System.out.println("flag getAndSet=" + flag.getAndSet(true) + " cas=" + flag.compareAndSet(false, true) + " " + flag);
        AtomicLong al = new AtomicLong(Long.MAX_VALUE);
        System.out.println("overflow=" + al.incrementAndGet() + " getAndAccumulate=" + new AtomicInteger(7).getAndAccumulate(3, (x, y) -> x % y));
    }

    public static void main(String[] args) throws Exception {
        chm();
        skipList();
        cow();
        queues();
        atomics();
        System.out.println("end");
    }
}
