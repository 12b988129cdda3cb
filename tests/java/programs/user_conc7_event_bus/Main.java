import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// An event bus with copy-on-write listener lists, a hand-written work-stealing scheduler over
// ConcurrentLinkedDeques, a parallel merge sort and a CountedCompleter tree walk, and a delayed
// job queue.
public class Main {
    interface Listener { void on(String event); }

    static final class Bus {
        final CopyOnWriteArrayList<Listener> listeners = new CopyOnWriteArrayList<>();
        final LongAdder delivered = new LongAdder();
        void publish(String e) { for (Listener l : listeners) { l.on(e); delivered.increment(); } }
    }

    public static void main(String[] args) throws Exception {
        bus();
        cowSemantics();
        stealing();
        mergeSort();
        completer();
        delayed();
        priorities();
    }

    static void bus() throws Exception {
        final Bus bus = new Bus();
        final List<String> log = Collections.synchronizedList(new ArrayList<>());
        final Listener[] once = new Listener[1];
        once[0] = e -> { log.add("once:" + e); bus.listeners.remove(once[0]); };
        bus.listeners.add(once[0]);
        bus.listeners.add(e -> { if (e.equals("spawn")) bus.listeners.add(x -> log.add("spawned:" + x)); });
        bus.listeners.add(e -> log.add("logger:" + e));
        bus.publish("a");
        bus.publish("spawn");
        bus.publish("b");
        System.out.println("listeners " + bus.listeners.size() + " delivered " + bus.delivered.sum() + " log " + log);
        // concurrent publishers while listeners come and go
        final CountDownLatch go = new CountDownLatch(1);
        final AtomicInteger seen = new AtomicInteger();
        final Listener counter = e -> seen.incrementAndGet();
        bus.listeners.clear();
        bus.listeners.add(counter);
        Thread[] pubs = new Thread[3];
        for (int i = 0; i < pubs.length; i++) {
            pubs[i] = new Thread(() -> {
                try { go.await(); } catch (InterruptedException e) { return; }
                for (int k = 0; k < 100; k++) bus.publish("e" + k);
            });
            pubs[i].start();
        }
        Thread churn = new Thread(() -> {
            try { go.await(); } catch (InterruptedException e) { return; }
            for (int k = 0; k < 50; k++) { Listener l = e -> { }; bus.listeners.addIfAbsent(l); bus.listeners.remove(l); }
        });
        churn.start();
        go.countDown();
        for (Thread t : pubs) t.join();
        churn.join();
        System.out.println("counter saw " + seen.get() + " listeners left " + bus.listeners.size());
    }

    static void cowSemantics() {
        CopyOnWriteArrayList<String> l = new CopyOnWriteArrayList<>(Arrays.asList("a", "b", "c"));
        Iterator<String> it = l.iterator();
        l.add("d"); l.remove("a");
        StringBuilder sb = new StringBuilder();
        while (it.hasNext()) sb.append(it.next());
        System.out.println("snapshot iteration " + sb + " list " + l);
        try { l.iterator().remove(); } catch (UnsupportedOperationException e) { System.out.println("iterator.remove: UOE"); }
        ListIterator<String> li = l.listIterator(1);
        try { li.set("x"); } catch (UnsupportedOperationException e) { System.out.println("listIterator.set: UOE"); }
        System.out.println("addIfAbsent " + l.addIfAbsent("b") + " " + l.addIfAbsent("e") + " addAllAbsent " + l.addAllAbsent(Arrays.asList("e", "f", "f", "g")) + " " + l);
        List<String> sub = l.subList(1, 3);
        l.add("h");
        try { sub.size(); System.out.println("subList after change: no exception"); } catch (ConcurrentModificationException e) { System.out.println("subList after change: ConcurrentModificationException"); }
        System.out.println("indexOf(e, 2) " + l.indexOf("e", 2) + " lastIndexOf(b, 3) " + l.lastIndexOf("b", 3) + " removeIf " + l.removeIf(s -> s.compareTo("e") < 0) + " " + l);
        l.replaceAll(String::toUpperCase);
        l.sort(Comparator.reverseOrder());
        System.out.println("after replaceAll/sort " + l + " equals ArrayList " + l.equals(new ArrayList<>(l)) + " hash " + (l.hashCode() == new ArrayList<>(l).hashCode()));
        CopyOnWriteArraySet<Integer> set = new CopyOnWriteArraySet<>(Arrays.asList(3, 1, 3, 2));
        System.out.println("cow set " + set + " add dup " + set.add(1) + " containsAll " + set.containsAll(Arrays.asList(1, 2)) + " equals " + set.equals(new HashSet<>(Arrays.asList(1, 2, 3))));
        try { l.get(10); } catch (IndexOutOfBoundsException e) { System.out.println("get out of range: IndexOutOfBoundsException"); }
    }

    // Each worker owns a deque; it pops its own work from the tail and steals from the head of others.
    static void stealing() throws Exception {
        final int workers = 4;
        final List<ConcurrentLinkedDeque<int[]>> deques = new ArrayList<>();
        for (int i = 0; i < workers; i++) deques.add(new ConcurrentLinkedDeque<>());
        // all the work starts on worker 0: ranges to split until small
        deques.get(0).addLast(new int[] { 0, 100_000 });
        final AtomicInteger pending = new AtomicInteger(1);
        final LongAdder sum = new LongAdder();
        final AtomicIntegerArray leavesBy = new AtomicIntegerArray(workers);
        final AtomicInteger steals = new AtomicInteger();
        Thread[] ts = new Thread[workers];
        for (int w = 0; w < workers; w++) {
            final int me = w;
            ts[w] = new Thread(() -> {
                ConcurrentLinkedDeque<int[]> mine = deques.get(me);
                while (pending.get() > 0) {
                    int[] r = mine.pollLast();
                    if (r == null) {
                        for (int k = 1; k < workers && r == null; k++) r = deques.get((me + k) % workers).pollFirst();
                        if (r == null) { Thread.yield(); continue; }
                        steals.incrementAndGet();
                    }
                    if (r[1] - r[0] > 1000) {
                        int mid = (r[0] + r[1]) >>> 1;
                        pending.addAndGet(1);
                        mine.addLast(new int[] { r[0], mid });
                        mine.addLast(new int[] { mid, r[1] });
                    } else {
                        long s = 0;
                        for (int i = r[0]; i < r[1]; i++) s += i;
                        sum.add(s);
                        leavesBy.incrementAndGet(me);
                        pending.decrementAndGet();
                    }
                }
            }, "worker-" + w);
        }
        for (Thread t : ts) t.start();
        for (Thread t : ts) t.join();
        int leaves = 0; for (int i = 0; i < workers; i++) leaves += leavesBy.get(i);
        System.out.println("stealing: sum " + sum.sum() + " expected " + (99_999L * 100_000L / 2) + " leaves " + leaves + " deques empty " + deques.stream().allMatch(Collection::isEmpty));
        ConcurrentLinkedDeque<Integer> d = new ConcurrentLinkedDeque<>(Arrays.asList(1, 2, 3, 4, 5));
        d.offerFirst(0); d.push(-1); d.removeFirstOccurrence(3); d.removeLastOccurrence(5);
        Iterator<Integer> desc = d.descendingIterator();
        StringBuilder sb = new StringBuilder();
        while (desc.hasNext()) sb.append(desc.next()).append(',');
        System.out.println("deque " + d + " descending " + sb + " peekFirst " + d.peekFirst() + " peekLast " + d.peekLast() + " pop " + d.pop() + " size " + d.size());
        try { new ConcurrentLinkedDeque<Integer>().removeFirst(); } catch (NoSuchElementException e) { System.out.println("removeFirst on empty: NoSuchElementException"); }
        try { new ConcurrentLinkedDeque<Integer>().getLast(); } catch (NoSuchElementException e) { System.out.println("getLast on empty: NoSuchElementException"); }
        try { d.addFirst(null); } catch (NullPointerException e) { System.out.println("null element: NPE"); }
    }

    static final class MergeSort extends RecursiveAction {
        final int[] a, tmp; final int lo, hi;
        MergeSort(int[] a, int[] tmp, int lo, int hi) { this.a = a; this.tmp = tmp; this.lo = lo; this.hi = hi; }
        protected void compute() {
            if (hi - lo <= 64) { Arrays.sort(a, lo, hi); return; }
            int mid = (lo + hi) >>> 1;
            invokeAll(new MergeSort(a, tmp, lo, mid), new MergeSort(a, tmp, mid, hi));
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) tmp[k++] = a[i] <= a[j] ? a[i++] : a[j++];
            while (i < mid) tmp[k++] = a[i++];
            while (j < hi) tmp[k++] = a[j++];
            System.arraycopy(tmp, lo, a, lo, hi - lo);
        }
    }

    static void mergeSort() throws Exception {
        int[] data = new int[20_000];
        long seed = 42;
        for (int i = 0; i < data.length; i++) { seed = seed * 6364136223846793005L + 1442695040888963407L; data[i] = (int) (seed >>> 40) % 100_000; }
        int[] expected = data.clone();
        Arrays.sort(expected);
        ForkJoinPool pool = new ForkJoinPool(3);
        pool.invoke(new MergeSort(data, new int[data.length], 0, data.length));
        System.out.println("merge sort matches " + Arrays.equals(data, expected) + " min " + data[0] + " max " + data[data.length - 1]);
        int[] other = expected.clone();
        for (int i = 0; i < other.length / 2; i++) { int t = other[i]; other[i] = other[other.length - 1 - i]; other[other.length - 1 - i] = t; }
        ForkJoinTask<Void> task = pool.submit(new MergeSort(other, new int[other.length], 0, other.length));
        task.get();
        System.out.println("reverse sorted matches " + Arrays.equals(other, expected) + " isDone " + task.isDone() + " normally " + task.isCompletedNormally() + " raw " + task.getRawResult());
        pool.shutdown();
        System.out.println("pool terminated " + pool.awaitTermination(5, TimeUnit.SECONDS));
    }

    static final class Dir { final String name; final int size; final List<Dir> children = new ArrayList<>(); Dir(String n, int s) { name = n; size = s; } }

    // Sums sizes over a directory tree; each node completes when its children have.
    static final class SizeTask extends CountedCompleter<Long> {
        final Dir dir; final AtomicLong total; final ConcurrentHashMap<String, Long> bigOnes;
        SizeTask(CountedCompleter<?> parent, Dir dir, AtomicLong total, ConcurrentHashMap<String, Long> big) { super(parent); this.dir = dir; this.total = total; this.bigOnes = big; }
        public void compute() {
            for (Dir c : dir.children) { addToPendingCount(1); new SizeTask(this, c, total, bigOnes).fork(); }
            total.addAndGet(dir.size);
            if (dir.size >= 900) bigOnes.put(dir.name, (long) dir.size);
            tryComplete();
        }
        public Long getRawResult() { return total.get(); }
    }

    static final class Failing extends CountedCompleter<Void> {
        final int depth;
        Failing(CountedCompleter<?> p, int depth) { super(p); this.depth = depth; }
        public void compute() {
            if (depth < 3) { setPendingCount(2); new Failing(this, depth + 1).fork(); new Failing(this, depth + 1).compute(); return; }
            if (depth == 3) throw new IllegalStateException("leaf failed at depth " + depth);
        }
        public boolean onExceptionalCompletion(Throwable ex, CountedCompleter<?> caller) { return true; }
    }

    static void completer() throws Exception {
        Dir root = new Dir("/", 1);
        int n = 0;
        for (int i = 0; i < 5; i++) {
            Dir d = new Dir("/d" + i, 10 * i);
            root.children.add(d);
            for (int j = 0; j < 6; j++) {
                Dir f = new Dir("/d" + i + "/f" + j, (i * 131 + j * 197) % 1000);
                d.children.add(f);
                n++;
            }
        }
        AtomicLong total = new AtomicLong();
        ConcurrentHashMap<String, Long> big = new ConcurrentHashMap<>();
        ForkJoinPool pool = new ForkJoinPool(2);
        long size = pool.invoke(new SizeTask(null, root, total, big));
        long check = seq(root);
        System.out.println("tree files " + n + " size " + size + " sequential " + check + " big " + new TreeMap<>(big));
        try { pool.invoke(new Failing(null, 0)); System.out.println("failing completer returned"); }
        catch (IllegalStateException e) { System.out.println("failing completer threw " + e.getClass().getName() + " mentioning the leaf " + String.valueOf(e.getMessage()).contains("leaf failed at depth 3")); }
        CountedCompleter<String> quiet = new CountedCompleter<String>() {
            public void compute() { tryComplete(); }
            public String getRawResult() { return "done"; }
        };
        System.out.println("leaf completer " + pool.invoke(quiet) + " pending " + quiet.getPendingCount() + " root is itself " + (quiet.getRoot() == quiet));
        pool.shutdown();
    }

    static long seq(Dir d) { long s = d.size; for (Dir c : d.children) s += seq(c); return s; }

    static final class Job implements Delayed {
        final String name; final long at;
        Job(String name, long delayMs) { this.name = name; this.at = System.nanoTime() + delayMs * 1_000_000; }
        public long getDelay(TimeUnit u) { return u.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS); }
        public int compareTo(Delayed o) { return Long.compare(at, ((Job) o).at); }
    }

    static String name(Job j) { return j == null ? "null" : j.name; }

    static void delayed() throws Exception {
        final DelayQueue<Job> q = new DelayQueue<>();
        String[] names = { "report", "backup", "email", "cleanup", "ping" };
        long[] delays = { 80, 20, 50, 110, 0 };
        for (int i = 0; i < names.length; i++) q.put(new Job(names[i], delays[i]));
        System.out.println("delay queue size " + q.size() + " poll before due: " + name(q.poll()) + " peek " + q.peek().name);
        final List<String> ran = new ArrayList<>();
        Thread runner = new Thread(() -> {
            try { for (int i = 0; i < 4; i++) ran.add(q.take().name); } catch (InterruptedException e) { }
        });
        runner.start();
        runner.join();
        System.out.println("ran in due order " + ran + " empty " + q.isEmpty());
        q.put(new Job("far", 60_000));
        long t0 = System.nanoTime();
        Job none = q.poll(30, TimeUnit.MILLISECONDS);
        System.out.println("timed poll of a far job " + none + " waited " + ((System.nanoTime() - t0) / 1_000_000 >= 29) + " drainTo " + q.drainTo(new ArrayList<>()) + " size " + q.size());
        q.put(new Job("soon", 10));
        Thread.sleep(20);
        List<Job> drained = new ArrayList<>();
        System.out.println("drain expired " + q.drainTo(drained) + " " + drained.get(0).name + " remaining " + q.size());
    }

    static void priorities() throws Exception {
        final PriorityBlockingQueue<String[]> q = new PriorityBlockingQueue<>(4, Comparator.comparingInt((String[] r) -> Integer.parseInt(r[0])).thenComparing(r -> r[1]));
        Thread[] producers = new Thread[3];
        for (int p = 0; p < producers.length; p++) {
            final int id = p;
            producers[p] = new Thread(() -> { for (int i = 0; i < 5; i++) q.put(new String[] { String.valueOf((i * 3 + id) % 4), "p" + id + "-" + i }); });
            producers[p].start();
        }
        for (Thread t : producers) t.join();
        StringBuilder sb = new StringBuilder();
        for (String[] r; (r = q.poll()) != null; ) sb.append(r[0]).append(':').append(r[1]).append(' ');
        System.out.println("priority order " + sb.toString().trim());
        final PriorityBlockingQueue<Integer> w = new PriorityBlockingQueue<>();
        final Integer[] got = new Integer[1];
        Thread taker = new Thread(() -> { try { got[0] = w.take(); } catch (InterruptedException e) { } });
        taker.start();
        while (taker.getState() != Thread.State.WAITING) Thread.sleep(1);
        w.add(5);
        taker.join();
        System.out.println("take woke with " + got[0] + " comparator " + w.comparator() + " remainingCapacity " + (w.remainingCapacity() == Integer.MAX_VALUE));
        try { w.add(null); } catch (NullPointerException e) { System.out.println("null: NPE"); }
        PriorityBlockingQueue<Object> raw = new PriorityBlockingQueue<>();
        try { raw.add(new Object()); System.out.println("non-comparable added"); } catch (ClassCastException e) { System.out.println("non-comparable: ClassCastException, size " + raw.size()); }
    }
}
