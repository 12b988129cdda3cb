import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// Lock-free structures an application writes by hand: a Treiber stack, a version-stamped config
// holder, a logically deleted linked list, counters on field updaters, and accumulators.
public class Main {
    static final class Node<T> { final T value; Node<T> next; Node(T v) { value = v; } }

    static final class Stack<T> {
        final AtomicReference<Node<T>> top = new AtomicReference<>();
        void push(T v) { Node<T> n = new Node<>(v); do { n.next = top.get(); } while (!top.compareAndSet(n.next, n)); }
        T pop() { for (;;) { Node<T> t = top.get(); if (t == null) return null; if (top.compareAndSet(t, t.next)) return t.value; } }
    }

    static final class Account {
        volatile int balance;
        volatile long ops;
        volatile String owner;
        int plain;
        volatile Integer boxed;
        static volatile int statik;
        private volatile int hidden;
    }

    public static void main(String[] args) throws Exception {
        stack();
        stamped();
        markable();
        updaters();
        updaterErrors();
        accumulators();
        arrays();
    }

    static void stack() throws Exception {
        final Stack<Integer> s = new Stack<>();
        final int threads = 4, per = 500;
        final CyclicBarrier gate = new CyclicBarrier(threads, () -> System.out.println("all pushers ready"));
        final ConcurrentLinkedQueue<Integer> popped = new ConcurrentLinkedQueue<>();
        Thread[] ts = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            final int base = t * per;
            ts[t] = new Thread(() -> {
                try { gate.await(); } catch (Exception e) { throw new RuntimeException(e); }
                for (int i = 0; i < per; i++) {
                    s.push(base + i);
                    if (i % 3 == 0) { Integer v = s.pop(); if (v != null) popped.add(v); }
                }
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        for (Integer v; (v = s.pop()) != null; ) popped.add(v);
        BitSet bits = new BitSet();
        int dup = 0;
        for (int v : popped) { if (bits.get(v)) dup++; bits.set(v); }
        System.out.println("stack: popped " + popped.size() + " distinct " + bits.cardinality() + " duplicates " + dup + " empty " + (s.top.get() == null));
    }

    static void stamped() throws Exception {
        final AtomicStampedReference<String> config = new AtomicStampedReference<>("v0", 0);
        final AtomicInteger lost = new AtomicInteger();
        Thread[] ts = new Thread[3];
        for (int t = 0; t < ts.length; t++) {
            final int id = t;
            ts[t] = new Thread(() -> {
                for (int i = 0; i < 100; i++) {
                    int[] h = new int[1];
                    for (;;) {
                        String cur = config.get(h);
                        if (config.compareAndSet(cur, cur.length() > 6 ? "v" : cur + id % 1, h[0], h[0] + 1)) break;
                        lost.incrementAndGet();
                    }
                }
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        int[] h = new int[1];
        String v = config.get(h);
        System.out.println("stamped: stamp " + h[0] + " stamp() " + config.getStamp() + " value length<=7 " + (v.length() <= 7));
        // ABA: same reference, stale stamp
        String ref = config.getReference();
        int stamp = config.getStamp();
        config.set(ref, stamp + 1);
        System.out.println("stale stamp CAS " + config.compareAndSet(ref, "new", stamp, stamp + 2) + " fresh " + config.compareAndSet(ref, "new", stamp + 1, stamp + 2)
            + " attemptStamp " + config.attemptStamp("new", 99) + " stamp " + config.getStamp() + " weak " + config.weakCompareAndSet("other", "x", 99, 100));
        // reference compare is identity, not equals
        AtomicStampedReference<String> id = new AtomicStampedReference<>(new String("abc"), 1);
        System.out.println("equal but not same: " + id.compareAndSet(new String("abc"), "x", 1, 2) + " same: " + id.compareAndSet(id.getReference(), "x", 1, 2));
    }

    static void markable() throws Exception {
        // a sorted list with logical deletion marks (a Harris-style set, simplified)
        final class MNode { final int key; final AtomicMarkableReference<MNode> next; MNode(int k, MNode n) { key = k; next = new AtomicMarkableReference<>(n, false); } }
        final MNode tail = new MNode(Integer.MAX_VALUE, null);
        final MNode head = new MNode(Integer.MIN_VALUE, tail);
        final Object writeLock = new Object();
        Thread[] ts = new Thread[3];
        for (int t = 0; t < ts.length; t++) {
            final int id = t;
            ts[t] = new Thread(() -> {
                for (int i = id; i < 60; i += 3) {
                    synchronized (writeLock) {
                        MNode p = head, c = head.next.getReference();
                        while (c.key < i) { p = c; c = c.next.getReference(); }
                        p.next.compareAndSet(c, new MNode(i, c), false, false);
                    }
                }
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        // mark multiples of 4 deleted
        int marked = 0;
        for (MNode c = head.next.getReference(); c != tail; c = c.next.getReference()) {
            if (c.key % 4 == 0 && c.next.attemptMark(c.next.getReference(), true)) marked++;
        }
        StringBuilder live = new StringBuilder();
        int count = 0;
        boolean[] m = new boolean[1];
        for (MNode c = head.next.getReference(); c != tail; ) {
            MNode n = c.next.get(m);
            if (!m[0]) { count++; if (count <= 8) live.append(c.key).append(' '); }
            c = n;
        }
        System.out.println("markable: marked " + marked + " live " + count + " first " + live.toString().trim());
        AtomicMarkableReference<String> r = new AtomicMarkableReference<>("a", false);
        System.out.println("isMarked " + r.isMarked() + " CAS wrong mark " + r.compareAndSet("a", "b", true, false) + " right " + r.compareAndSet("a", "b", false, true)
            + " now " + r.getReference() + "/" + r.isMarked());
    }

    static void updaters() throws Exception {
        final AtomicIntegerFieldUpdater<Account> BAL = AtomicIntegerFieldUpdater.newUpdater(Account.class, "balance");
        final AtomicLongFieldUpdater<Account> OPS = AtomicLongFieldUpdater.newUpdater(Account.class, "ops");
        final AtomicReferenceFieldUpdater<Account, String> OWNER = AtomicReferenceFieldUpdater.newUpdater(Account.class, String.class, "owner");
        final Account[] accounts = new Account[4];
        for (int i = 0; i < accounts.length; i++) { accounts[i] = new Account(); accounts[i].balance = 1000; }
        ExecutorService pool = Executors.newFixedThreadPool(4);
        List<Future<?>> fs = new ArrayList<>();
        for (int w = 0; w < 4; w++) {
            final int seed = w;
            fs.add(pool.submit(() -> {
                for (int i = 0; i < 250; i++) {
                    Account from = accounts[(seed + i) % 4], to = accounts[(seed + i + 1) % 4];
                    int amt = (i % 7) + 1;
                    int prev;
                    do { prev = BAL.get(from); if (prev < amt) break; } while (!BAL.compareAndSet(from, prev, prev - amt));
                    if (prev >= amt) BAL.addAndGet(to, amt);
                    OPS.incrementAndGet(from);
                    OWNER.compareAndSet(from, null, "worker" + seed);
                }
            }));
        }
        for (Future<?> f : fs) f.get();
        pool.shutdown();
        long total = 0, ops = 0; int owned = 0;
        for (Account a : accounts) { total += a.balance; ops += a.ops; if (a.owner != null && a.owner.startsWith("worker")) owned++; }
        System.out.println("updaters: total " + total + " ops " + ops + " owned " + owned);
        Account a = new Account();
        System.out.println("getAndUpdate " + BAL.getAndUpdate(a, x -> x + 5) + " updateAndGet " + BAL.updateAndGet(a, x -> x * 3)
            + " accumulateAndGet " + BAL.accumulateAndGet(a, 4, Math::max) + " getAndAccumulate " + BAL.getAndAccumulate(a, 100, Integer::sum)
            + " lazySet/get " + lazy(BAL, a) + " getAndSet " + OWNER.getAndSet(a, "me") + " then " + OWNER.get(a)
            + " OPS.getAndAdd " + OPS.getAndAdd(a, 7) + " decrementAndGet " + OPS.decrementAndGet(a));
        try { BAL.get(null); } catch (NullPointerException | ClassCastException e) { System.out.println("get(null): " + e.getClass().getSimpleName()); }
        @SuppressWarnings({"unchecked", "rawtypes"})
        AtomicIntegerFieldUpdater<Object> raw = (AtomicIntegerFieldUpdater) BAL;
        try { raw.get("not an account"); } catch (ClassCastException e) { System.out.println("wrong object: ClassCastException"); }
        @SuppressWarnings({"unchecked", "rawtypes"})
        AtomicReferenceFieldUpdater<Account, Object> rawRef = (AtomicReferenceFieldUpdater) OWNER;
        try { rawRef.set(a, Integer.valueOf(3)); } catch (ClassCastException e) { System.out.println("wrong value type: ClassCastException"); }
    }

    static int lazy(AtomicIntegerFieldUpdater<Account> u, Account a) { u.lazySet(a, 42); return u.get(a); }

    static void updaterErrors() {
        List<Supplier<Object>> cases = new ArrayList<>();
        String[] names = {
            "int plain (not volatile)", "long field with int updater", "missing field", "boxed Integer with int updater",
            "ref updater wrong type", "ref updater on int", "long updater on int field"
        };
        cases.add(() -> AtomicIntegerFieldUpdater.newUpdater(Account.class, "plain"));
        cases.add(() -> AtomicIntegerFieldUpdater.newUpdater(Account.class, "ops"));
        cases.add(() -> AtomicIntegerFieldUpdater.newUpdater(Account.class, "nope"));
        cases.add(() -> AtomicIntegerFieldUpdater.newUpdater(Account.class, "boxed"));
        cases.add(() -> AtomicReferenceFieldUpdater.newUpdater(Account.class, Integer.class, "owner"));
        cases.add(() -> AtomicReferenceFieldUpdater.newUpdater(Account.class, Integer.class, "balance"));
        cases.add(() -> AtomicLongFieldUpdater.newUpdater(Account.class, "balance"));
        for (int i = 0; i < cases.size(); i++) {
            try {
                Object u = cases.get(i).get();
                System.out.println(names[i] + ": created " + (u != null));
            } catch (RuntimeException e) {
                Throwable c = e.getCause();
                System.out.println(names[i] + ": " + e.getClass().getName() + ": " + e.getMessage()
                    + (c != null ? " (cause " + c.getClass().getName() + ")" : ""));
            }
        }
    }

    static void accumulators() throws Exception {
        final LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        final LongAccumulator min = new LongAccumulator(Math::min, Long.MAX_VALUE);
        final DoubleAdder revenue = new DoubleAdder();
        final DoubleAccumulator product = new DoubleAccumulator((x, y) -> x * y, 1.0);
        final LongAdder hits = new LongAdder();
        ExecutorService pool = Executors.newFixedThreadPool(3);
        List<Callable<Void>> work = new ArrayList<>();
        for (int w = 0; w < 3; w++) {
            final int id = w;
            work.add(() -> {
                for (int i = 0; i < 200; i++) {
                    long latency = (i * 37 + id * 11) % 500;
                    max.accumulate(latency); min.accumulate(latency + 3);
                    revenue.add(0.25 * (i % 4));
                    hits.increment();
                    if (i < 4) product.accumulate(2.0);
                }
                return null;
            });
        }
        for (Future<Void> f : pool.invokeAll(work)) f.get();
        pool.shutdown();
        System.out.println("max " + max.get() + " min " + min.get() + " revenue " + revenue.sum() + " product " + product.get() + " hits " + hits.sum());
        System.out.println("toString max=" + max + " revenue=" + revenue + " hits=" + hits + " intValue " + max.intValue() + " doubleValue " + hits.doubleValue()
            + " floatValue " + revenue.floatValue());
        System.out.println("getThenReset " + max.getThenReset() + " after " + max.get() + " sumThenReset " + revenue.sumThenReset() + " after " + revenue.sum()
            + " hits.sumThenReset " + hits.sumThenReset() + " " + hits.longValue());
        DoubleAdder d = new DoubleAdder();
        d.add(1e16); d.add(1.0); d.add(-1e16);
        DoubleAdder nan = new DoubleAdder();
        nan.add(Double.POSITIVE_INFINITY); nan.add(Double.NEGATIVE_INFINITY);
        System.out.println("double adder rounding " + d.sum() + " inf-inf " + nan.sum() + " empty " + new DoubleAdder().sum() + " -0.0 " + negZero());
        LongAccumulator bad = new LongAccumulator((x, y) -> x - y, 10);
        bad.accumulate(3);
        System.out.println("non-commutative single-thread " + bad.get());
        bad.reset();
        System.out.println("reset to identity " + bad.get());
    }

    static String negZero() { DoubleAdder a = new DoubleAdder(); a.add(-0.0); return String.valueOf(a.sum()); }

    static void arrays() throws Exception {
        final AtomicIntegerArray histogram = new AtomicIntegerArray(10);
        final AtomicLongArray sums = new AtomicLongArray(new long[] { 5, 6 });
        final AtomicReferenceArray<String> slots = new AtomicReferenceArray<>(new String[4]);
        Thread[] ts = new Thread[4];
        for (int t = 0; t < ts.length; t++) {
            final int id = t;
            ts[t] = new Thread(() -> {
                for (int i = 0; i < 100; i++) { histogram.incrementAndGet((i * (id + 1)) % 10); sums.addAndGet(i % 2, i); }
                slots.compareAndSet(id % 2, null, "t" + id);
                slots.accumulateAndGet(3, "x", (a, b) -> a == null ? b : a + b);
            });
            ts[t].start();
        }
        for (Thread t : ts) t.join();
        int total = 0; for (int i = 0; i < histogram.length(); i++) total += histogram.get(i);
        System.out.println("histogram " + histogram + " total " + total + " sums " + sums + " slot3 " + slots.get(3)
            + " slots set " + (slots.get(0) != null) + (slots.get(1) != null) + (slots.get(2) == null));
        try { histogram.get(10); } catch (IndexOutOfBoundsException e) { System.out.println("array index out of bounds caught"); }
        try { sums.set(-1, 0); } catch (IndexOutOfBoundsException e) { System.out.println("array index out of bounds caught"); }
        try { new AtomicReferenceArray<String>((String[]) null); } catch (NullPointerException e) { System.out.println("null array: NPE"); }
    }
}
