import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// A metrics library keeps its counters in volatile fields updated through field updaters (and in
// LongAdder/LongAccumulator cells): updaters made for fields of each kind, access and type, the
// checks that refuse the wrong object, and totals under contention.
public class Main {
    static class Counter {
        volatile int hits;
        volatile long bytes;
        volatile String last;
        volatile Object any;
        int plainInt;
        volatile Integer boxed;
        volatile long[] arr;
        private volatile int secret;
        protected volatile int prot;
        static volatile int shared;
        volatile CharSequence seq;
    }
    static class SubCounter extends Counter { }

    static String attempt(Supplier<?> s) {
        try { Object o = s.get(); return "ok" + (o == null ? "" : ""); }
        catch (RuntimeException e) {
            Throwable c = e.getCause();
            // The texts of access failures and of null pointers differ between releases: a wrapped
            // failure shows its classes only.
            return e.getClass().getName() + (c != null ? " cause " + c.getClass().getName() : e.getMessage() == null ? "" : ": " + e.getMessage());
        }
    }

    static void creation() {
        Object[][] cases = {
            { "int hits", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "hits") },
            { "int missing", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "nope") },
            { "int on long", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "bytes") },
            { "int not volatile", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "plainInt") },
            { "int on Integer", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "boxed") },
            { "int static", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "shared") },
            { "int private same nest", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, "secret") },
            { "long bytes", (Supplier<?>) () -> AtomicLongFieldUpdater.newUpdater(Counter.class, "bytes") },
            { "long on int", (Supplier<?>) () -> AtomicLongFieldUpdater.newUpdater(Counter.class, "hits") },
            { "ref String", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, String.class, "last") },
            { "ref wrong type", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, Integer.class, "last") },
            { "ref supertype", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, Object.class, "last") },
            { "ref on primitive", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, int.class, "hits") },
            { "ref null value class", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, null, "last") },
            { "ref primitive class on String", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, int.class, "last") },
            { "ref array", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, long[].class, "arr") },
            { "ref null class", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(null, String.class, "last") },
            { "int null name", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(Counter.class, null) },
            { "long null class", (Supplier<?>) () -> AtomicLongFieldUpdater.newUpdater(null, "bytes") },
            { "ref null name", (Supplier<?>) () -> AtomicReferenceFieldUpdater.newUpdater(Counter.class, String.class, null) },
            { "int in subclass", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(SubCounter.class, "hits") },
            { "jdk private field", (Supplier<?>) () -> AtomicIntegerFieldUpdater.newUpdater(ArrayList.class, "size") },
            { "jdk private long", (Supplier<?>) () -> AtomicLongFieldUpdater.newUpdater(Thread.class, "tid") },
        };
        for (Object[] c : cases) {
            @SuppressWarnings("unchecked") Supplier<?> s = (Supplier<?>) c[1];
            System.out.println(c[0] + ": " + attempt(s));
        }
    }

    // The updaters find their field by reflection; a null name is refused there before any search.
    static void lookups() {
        Object[][] cases = {
            { "getDeclaredField(null)", (Supplier<?>) () -> { try { return Counter.class.getDeclaredField(null); } catch (NoSuchFieldException e) { return e; } } },
            { "getField(null)", (Supplier<?>) () -> { try { return Counter.class.getField(null); } catch (NoSuchFieldException e) { return e; } } },
            { "getDeclaredMethod(null)", (Supplier<?>) () -> { try { return Counter.class.getDeclaredMethod(null); } catch (NoSuchMethodException e) { return e; } } },
            { "getMethod(null)", (Supplier<?>) () -> { try { return Counter.class.getMethod(null); } catch (NoSuchMethodException e) { return e; } } },
            { "getDeclaredField(null) of a class without fields", (Supplier<?>) () -> { try { return Runnable.class.getDeclaredField(null); } catch (NoSuchFieldException e) { return e; } } },
        };
        for (Object[] c : cases) {
            Object r;
            try { r = ((Supplier<?>) c[1]).get(); } catch (RuntimeException e) { r = e; }
            System.out.println(c[0] + ": " + (r instanceof Throwable ? r.getClass().getName() : "found"));
        }
    }

    static void misuse() {
        AtomicIntegerFieldUpdater<Counter> hits = AtomicIntegerFieldUpdater.newUpdater(Counter.class, "hits");
        AtomicLongFieldUpdater<Counter> bytes = AtomicLongFieldUpdater.newUpdater(Counter.class, "bytes");
        AtomicReferenceFieldUpdater<Counter, Object> any = AtomicReferenceFieldUpdater.newUpdater(Counter.class, Object.class, "any");
        @SuppressWarnings({ "unchecked", "rawtypes" })
        AtomicIntegerFieldUpdater<Object> raw = (AtomicIntegerFieldUpdater) hits;
        @SuppressWarnings({ "unchecked", "rawtypes" })
        AtomicLongFieldUpdater<Object> rawLong = (AtomicLongFieldUpdater) bytes;
        @SuppressWarnings({ "unchecked", "rawtypes" })
        AtomicReferenceFieldUpdater<Object, Object> rawRef = (AtomicReferenceFieldUpdater) any;
        AtomicReferenceFieldUpdater<Counter, String> last = AtomicReferenceFieldUpdater.newUpdater(Counter.class, String.class, "last");
        @SuppressWarnings({ "unchecked", "rawtypes" })
        AtomicReferenceFieldUpdater<Counter, Object> lastRaw = (AtomicReferenceFieldUpdater) last;
        Object[][] cases = {
            { "int get null", (Supplier<?>) () -> raw.get(null) },
            { "int get wrong object", (Supplier<?>) () -> raw.get("a string") },
            { "int set wrong object", (Supplier<?>) () -> { raw.set(new Object(), 1); return null; } },
            { "int cas wrong object", (Supplier<?>) () -> raw.compareAndSet(new Object(), 0, 1) },
            { "int subclass object", (Supplier<?>) () -> raw.incrementAndGet(new SubCounter()) },
            { "long get null", (Supplier<?>) () -> rawLong.get(null) },
            { "long add wrong object", (Supplier<?>) () -> rawLong.addAndGet(Integer.valueOf(3), 1) },
            { "ref get wrong object", (Supplier<?>) () -> rawRef.get(new ArrayList<String>()) },
            { "ref set null holder", (Supplier<?>) () -> { rawRef.set(null, "x"); return null; } },
            { "ref store wrong value", (Supplier<?>) () -> { lastRaw.set(new Counter(), Integer.valueOf(5)); return null; } },
            { "ref cas wrong value", (Supplier<?>) () -> lastRaw.compareAndSet(new Counter(), null, new Object()) },
            { "ref getAndSet wrong value", (Supplier<?>) () -> lastRaw.getAndSet(new Counter(), 1.5) },
        };
        for (Object[] c : cases) {
            Supplier<?> s = (Supplier<?>) c[1];
            System.out.println(c[0] + ": " + attempt(s));
        }
        Counter k = new Counter();
        System.out.println("updateAndGet=" + hits.updateAndGet(k, v -> v + 10) + " getAndUpdate=" + hits.getAndUpdate(k, v -> v * 3)
                + " accumulateAndGet=" + hits.accumulateAndGet(k, 4, Math::max) + " getAndAccumulate=" + hits.getAndAccumulate(k, 7, (a, b) -> a - b)
                + " now=" + k.hits);
        System.out.println("long ops " + bytes.getAndAdd(k, 5) + " " + bytes.decrementAndGet(k) + " " + bytes.getAndSet(k, Long.MAX_VALUE)
                + " " + bytes.incrementAndGet(k) + " lazySet:");
        bytes.lazySet(k, 9);
        System.out.println("  " + k.bytes + " weak=" + bytes.weakCompareAndSet(k, 9, 10) + " " + k.bytes);
        System.out.println("ref ops " + last.getAndUpdate(k, s -> "v1") + " " + last.updateAndGet(k, s -> s + "+") + " "
                + last.accumulateAndGet(k, "z", String::concat) + " cas=" + last.compareAndSet(k, "v1+z", null) + " " + k.last);
    }

    static void contention() throws Exception {
        AtomicIntegerFieldUpdater<Counter> hits = AtomicIntegerFieldUpdater.newUpdater(Counter.class, "hits");
        AtomicLongFieldUpdater<Counter> bytes = AtomicLongFieldUpdater.newUpdater(Counter.class, "bytes");
        Counter c = new Counter();
        LongAdder adder = new LongAdder();
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        LongAccumulator product = new LongAccumulator((a, b) -> (a * b) % 1_000_003, 1);
        DoubleAdder dsum = new DoubleAdder();
        DoubleAccumulator dmin = new DoubleAccumulator(Math::min, Double.POSITIVE_INFINITY);
        List<Thread> ts = new ArrayList<>();
        for (int t = 0; t < 4; t++) {
            final int id = t;
            Thread th = new Thread(() -> {
                for (int i = 1; i <= 5000; i++) {
                    hits.incrementAndGet(c);
                    bytes.addAndGet(c, i);
                    adder.add(i % 7);
                    max.accumulate(id * 100_000L + i);
                    product.accumulate(i % 13 + 1);
                    dsum.add(0.5);
                    dmin.accumulate(i - id * 0.25);
                }
            });
            ts.add(th); th.start();
        }
        for (Thread th : ts) th.join();
        System.out.println("hits=" + c.hits + " bytes=" + c.bytes + " adder=" + adder.sum() + " max=" + max.get()
                + " product=" + product.get() + " dsum=" + dsum.sum() + " dmin=" + dmin.get());
        System.out.println("adder toString=" + adder + " intValue=" + adder.intValue() + " sumThenReset=" + adder.sumThenReset() + " after=" + adder.sum());
        System.out.println("max getThenReset=" + max.getThenReset() + " after=" + max.get() + " toString=" + max + " double=" + max.doubleValue());
        adder.increment(); adder.decrement(); adder.decrement();
        System.out.println("adder negative=" + adder.longValue() + " float=" + adder.floatValue());
        dsum.reset();
        System.out.println("dsum reset=" + dsum.sum() + " dmin toString=" + dmin + " dmin long=" + dmin.longValue());
    }

    // An index out of range is an IndexOutOfBoundsException (of the array subclass in later releases).
    static void atomicsMisc() {
        AtomicIntegerArray ia = new AtomicIntegerArray(new int[] { 1, 2, 3 });
        System.out.println("array " + ia + " " + ia.getAndAdd(1, 5) + " " + ia.accumulateAndGet(2, 10, Integer::sum) + " " + ia);
        try { ia.get(3); } catch (IndexOutOfBoundsException e) { System.out.println("index refused"); }
        try { new AtomicLongArray(2).set(-1, 0); } catch (IndexOutOfBoundsException e) { System.out.println("long index refused"); }
        try { new AtomicReferenceArray<String>(1).get(1); } catch (IndexOutOfBoundsException e) { System.out.println("ref index refused"); }
        AtomicStampedReference<String> sr = new AtomicStampedReference<>("a", 1);
        int[] holder = new int[1];
        System.out.println("stamped cas wrong stamp=" + sr.compareAndSet("a", "b", 2, 3) + " right=" + sr.compareAndSet("a", "b", 1, 2)
                + " get=" + sr.get(holder) + "/" + holder[0] + " attemptStamp=" + sr.attemptStamp("b", 9) + " stamp=" + sr.getStamp());
        AtomicMarkableReference<String> mr = new AtomicMarkableReference<>("x", false);
        boolean[] mh = new boolean[1];
        System.out.println("markable " + mr.compareAndSet("x", "y", false, true) + " " + mr.get(mh) + "/" + mh[0] + " attemptMark=" + mr.attemptMark("y", false) + " " + mr.isMarked());
        AtomicBoolean ab = new AtomicBoolean();
        System.out.println("boolean getAndSet=" + ab.getAndSet(true) + " cas=" + ab.compareAndSet(false, true) + " " + ab);
        AtomicLong al = new AtomicLong(Long.MAX_VALUE);
        System.out.println("long overflow=" + al.incrementAndGet() + " int of it=" + al.intValue() + " float=" + al.floatValue());
        AtomicReference<List<String>> ar = new AtomicReference<>(new ArrayList<>());
        List<String> old = ar.get();
        System.out.println("ref identity cas with equal list=" + ar.compareAndSet(new ArrayList<>(), null) + " same=" + ar.compareAndSet(old, null) + " " + ar);
    }

    public static void main(String[] args) throws Exception {
        lookups();
        creation();
        misuse();
        contention();
        atomicsMisc();
    }
}
