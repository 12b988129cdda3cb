import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.stream.*;

// Counters and flags of a load generator: adders and accumulators under contention, stamped and
// marked references, functional updates, atomic arrays' texts and bounds, and ThreadLocalRandom's
// per-thread generators and stream arguments.
// The output is Java 8's (expected.out): atomic arrays refuse an index with "index N", a null array
// fails without text, and ThreadLocalRandom's double bounds need only be positive and above the
// origin (an infinite bound is taken), where later releases word and check these otherwise.
public class Main {
    interface Call { Object run() throws Exception; }
    static void attempt(String label, Call c) {
        try { System.out.println(label + ": " + c.run()); }
        catch (Throwable t) { System.out.println(label + ": " + t); }
    }
    static void inThreads(int n, Runnable body) throws InterruptedException {
        Thread[] ts = new Thread[n];
        CyclicBarrier start = new CyclicBarrier(n);
        for (int i = 0; i < n; i++) {
            ts[i] = new Thread(() -> {
                try { start.await(); } catch (Exception e) { throw new RuntimeException(e); }
                body.run();
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
    }

    public static void main(String[] args) throws Exception {
        LongAdder adder = new LongAdder();
        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        LongAccumulator product = new LongAccumulator((a, b) -> a * b % 1_000_003, 1);
        DoubleAdder dsum = new DoubleAdder();
        DoubleAccumulator dmax = new DoubleAccumulator(Math::max, Double.NEGATIVE_INFINITY);
        AtomicInteger ids = new AtomicInteger();
        inThreads(8, () -> {
            int me = ids.getAndIncrement();
            for (int i = 0; i < 20_000; i++) {
                adder.increment();
                max.accumulate(me * 100_000L + i);
                product.accumulate(3);
                dsum.add(0.5);
                dmax.accumulate(me + i / 1e6);
            }
        });
        System.out.println("adder " + adder + " sum " + adder.sum() + " int " + adder.intValue() + " long " + adder.longValue() + " double " + adder.doubleValue() + " float " + adder.floatValue());
        System.out.println("max " + max + " get " + max.get() + " int " + max.intValue());
        long expectProduct = 1; for (int i = 0; i < 160_000; i++) expectProduct = expectProduct * 3 % 1_000_003;
        System.out.println("product ok " + (product.get() == expectProduct));
        System.out.println("dsum " + dsum + " sum " + dsum.sum() + " int " + dsum.intValue() + " long " + dsum.longValue());
        System.out.println("dmax " + dmax + " get " + dmax.get());
        System.out.println("sumThenReset " + adder.sumThenReset() + " after " + adder.sum() + " text " + adder);
        System.out.println("getThenReset " + max.getThenReset() + " after " + max.get() + " text " + max);
        System.out.println("dsum sumThenReset " + dsum.sumThenReset() + " after " + dsum + " dmax getThenReset " + dmax.getThenReset() + " after " + dmax);
        adder.add(-5); adder.decrement();
        System.out.println("negative adder " + adder + " int " + adder.intValue());
        adder.reset(); max.reset(); dsum.reset(); dmax.reset();
        System.out.println("after reset " + adder + " " + max + " " + dsum + " " + dmax);
        DoubleAdder tiny = new DoubleAdder(); tiny.add(0.1); tiny.add(0.2);
        System.out.println("double text " + tiny + " " + new DoubleAccumulator(Double::sum, 1e20) + " " + new DoubleAccumulator(Double::sum, -0.0));

        // functional updates
        AtomicInteger ai = new AtomicInteger(10);
        System.out.println("getAndUpdate " + ai.getAndUpdate(x -> x * 2) + " updateAndGet " + ai.updateAndGet(x -> x + 1)
            + " getAndAccumulate " + ai.getAndAccumulate(5, Math::max) + " accumulateAndGet " + ai.accumulateAndGet(100, (a, b) -> a - b) + " now " + ai);
        AtomicLong al = new AtomicLong(Long.MAX_VALUE);
        System.out.println("long overflow " + al.incrementAndGet() + " " + al.accumulateAndGet(3, (a, b) -> a / b) + " " + al.updateAndGet(Math::abs));
        AtomicReference<String> ar = new AtomicReference<>("a");
        System.out.println("ref " + ar.getAndUpdate(s -> s + "b") + " " + ar.accumulateAndGet("c", String::concat) + " " + ar + " " + new AtomicReference<>());
        AtomicBoolean flag = new AtomicBoolean();
        System.out.println("boolean " + flag + " " + flag.compareAndSet(false, true) + " " + flag.getAndSet(false) + " " + flag.get());
        AtomicInteger contended = new AtomicInteger();
        AtomicLong contendedL = new AtomicLong();
        inThreads(6, () -> { for (int i = 0; i < 10_000; i++) { contended.updateAndGet(x -> x + 2); contendedL.accumulateAndGet(i, Long::sum); } });
        System.out.println("contended " + contended + " " + contendedL);

        // stamped and marked references
        String v1 = "v1", v2 = "v2";
        AtomicStampedReference<String> sr = new AtomicStampedReference<>(v1, 0);
        int[] holder = new int[1];
        System.out.println("stamped get " + sr.get(holder) + " stamp " + holder[0]);
        System.out.println("cas wrong stamp " + sr.compareAndSet(v1, v2, 5, 6) + " cas ok " + sr.compareAndSet(v1, v2, 0, 1)
            + " now " + sr.getReference() + "/" + sr.getStamp() + " attemptStamp " + sr.attemptStamp(v2, 9) + " stamp " + sr.getStamp()
            + " attemptStamp wrong ref " + sr.attemptStamp(v1, 10) + " weak " + sr.weakCompareAndSet(v2, v1, 9, 10));
        sr.set(null, -1);
        System.out.println("after set " + sr.getReference() + "/" + sr.getStamp() + " cas null " + sr.compareAndSet(null, v1, -1, -1));
        // ABA: a value changed and changed back is seen through its stamp
        AtomicStampedReference<Integer> balance = new AtomicStampedReference<>(100, 0);
        inThreads(4, () -> {
            for (int i = 0; i < 2000; i++) {
                int[] st = new int[1];
                while (true) {
                    Integer cur = balance.get(st);
                    if (balance.compareAndSet(cur, cur + (i % 2 == 0 ? 1 : -1), st[0], st[0] + 1)) break;
                }
            }
        });
        System.out.println("stamped balance " + balance.getReference() + " stamp " + balance.getStamp());
        AtomicMarkableReference<String> mr = new AtomicMarkableReference<>(v1, false);
        boolean[] mark = new boolean[1];
        System.out.println("markable " + mr.get(mark) + " " + mark[0] + " attemptMark " + mr.attemptMark(v1, true) + " " + mr.isMarked()
            + " cas " + mr.compareAndSet(v1, v2, false, false) + " " + mr.compareAndSet(v1, v2, true, false) + " now " + mr.getReference() + " " + mr.isMarked());

        // arrays
        AtomicIntegerArray ia = new AtomicIntegerArray(new int[] { 1, 2, 3 });
        AtomicLongArray la = new AtomicLongArray(2);
        AtomicReferenceArray<String> ra = new AtomicReferenceArray<>(new String[] { "x", null });
        System.out.println("arrays " + ia + " " + la + " " + ra + " " + new AtomicIntegerArray(0) + " " + new AtomicReferenceArray<String>(0));
        System.out.println("array updates " + ia.getAndUpdate(1, x -> x * 10) + " " + ia.accumulateAndGet(2, 4, Math::multiplyExact) + " " + ia
            + " " + la.updateAndGet(1, x -> x - 1) + " " + la.getAndAccumulate(0, 7, Long::sum) + " " + la + " " + ra.accumulateAndGet(1, "y", (a, b) -> a + b));
        attempt("int get(3)", () -> ia.get(3));
        attempt("int get(-1)", () -> ia.get(-1));
        attempt("int set(5)", () -> { ia.set(5, 1); return "set"; });
        attempt("int cas(-2)", () -> ia.compareAndSet(-2, 0, 1));
        attempt("long addAndGet(2)", () -> la.addAndGet(2, 1));
        attempt("long getAndIncrement(-1)", () -> la.getAndIncrement(-1));
        attempt("ref lazySet(2)", () -> { ra.lazySet(2, "z"); return "set"; });
        attempt("ref getAndSet(100)", () -> ra.getAndSet(100, "z"));
        attempt("int updateAndGet(3)", () -> ia.updateAndGet(3, x -> x));
        attempt("new int array(-1)", () -> new AtomicIntegerArray(-1));
        attempt("new int array(null)", () -> new AtomicIntegerArray((int[]) null));
        AtomicLongArray hist = new AtomicLongArray(10);
        inThreads(5, () -> { for (int i = 0; i < 10_000; i++) hist.incrementAndGet(i % 10); });
        System.out.println("histogram " + hist);

        // ThreadLocalRandom
        ThreadLocalRandom mine = ThreadLocalRandom.current();
        System.out.println("same per thread " + (mine == ThreadLocalRandom.current()));
        Set<Integer> values = ConcurrentHashMap.newKeySet();
        AtomicInteger outOfRange = new AtomicInteger();
        inThreads(4, () -> {
            ThreadLocalRandom r = ThreadLocalRandom.current();
            for (int i = 0; i < 5000; i++) {
                int x = r.nextInt(5, 15);
                if (x < 5 || x >= 15) outOfRange.incrementAndGet();
                values.add(x);
                double d = r.nextDouble(1.5, 2.5);
                if (d < 1.5 || d >= 2.5) outOfRange.incrementAndGet();
                long l = r.nextLong(-3, 3);
                if (l < -3 || l >= 3) outOfRange.incrementAndGet();
            }
        });
        System.out.println("ranges " + new TreeSet<>(values) + " out of range " + outOfRange);
        attempt("setSeed", () -> { mine.setSeed(1); return "set"; });
        attempt("nextInt(0)", () -> mine.nextInt(0));
        attempt("nextInt(5, 5)", () -> mine.nextInt(5, 5));
        attempt("nextLong(-1)", () -> mine.nextLong(-1));
        attempt("nextLong(9, 2)", () -> mine.nextLong(9, 2));
        attempt("nextDouble(0)", () -> mine.nextDouble(0));
        attempt("nextDouble(2, 1)", () -> mine.nextDouble(2, 1));
        attempt("nextDouble(NaN)", () -> mine.nextDouble(Double.NaN));
        attempt("ints(-1)", () -> mine.ints(-1));
        attempt("ints(3, 5, 5)", () -> mine.ints(3, 5, 5));
        attempt("ints(7, 2)", () -> mine.ints(7, 2));
        attempt("longs(-2)", () -> mine.longs(-2));
        attempt("longs(1, 4, 0)", () -> mine.longs(1, 4, 0));
        attempt("doubles(-1)", () -> mine.doubles(-1));
        attempt("doubles(2, 1.0, 1.0)", () -> mine.doubles(2, 1.0, 1.0));
        attempt("doubles(1, 0, Infinity)", () -> mine.doubles(1, 0, Double.POSITIVE_INFINITY).count());
        System.out.println("ints count " + mine.ints(1000, 0, 3).count() + " in range " + mine.ints(1000, 0, 3).allMatch(x -> x >= 0 && x < 3)
            + " longs " + mine.longs(500, 10, 12).distinct().sorted().boxed().collect(Collectors.toList())
            + " doubles " + mine.doubles(200).allMatch(d -> d >= 0 && d < 1)
            + " parallel ints " + mine.ints(100_000, 0, 7).parallel().distinct().count()
            + " empty " + mine.ints(0).count());
        System.out.println("gaussian finite " + Double.isFinite(mine.nextGaussian()) + " bool values " + IntStream.range(0, 200).mapToObj(i -> mine.nextBoolean()).distinct().count());
    }
}
