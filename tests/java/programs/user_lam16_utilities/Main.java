import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.logging.*;
import java.util.stream.*;
/** Lambdas given to the logging, atomic, accumulator, thread-local and concurrent-map utilities of a metrics module. */
public class Main {
    public static void main(String[] a) throws Exception {
        Logger log = Logger.getLogger("app.metrics");
        log.setUseParentHandlers(false);
        List<String> records = new ArrayList<>();
        Handler h = new Handler() {
            public void publish(LogRecord r) { records.add(r.getLevel() + ":" + r.getMessage() + ":" + Arrays.toString(r.getParameters()) + ":" + (r.getThrown() == null ? "" : r.getThrown().getMessage())); }
            public void flush() { }
            public void close() { }
        };
        log.addHandler(h);
        log.setLevel(Level.INFO);
        AtomicInteger evaluated = new AtomicInteger();
        log.info(() -> "info " + evaluated.incrementAndGet());
        log.fine(() -> "fine " + evaluated.incrementAndGet());
        log.log(Level.WARNING, new IllegalStateException("bad"), () -> "warn " + evaluated.incrementAndGet());
        log.log(Level.SEVERE, "with {0} and {1}", new Object[] {1, "two"});
        log.logp(Level.INFO, "Cls", "m", () -> "logp " + evaluated.incrementAndGet());
        Stream.of("a", "b").forEach(log::info);
        log.setFilter(r -> !r.getMessage().startsWith("skip"));
        log.info("skip me");
        log.info("keep me");
        System.out.println(records + " evaluated " + evaluated);
        SimpleFormatter sf = new SimpleFormatter();
        LogRecord lr = new LogRecord(Level.INFO, "x={0}");
        lr.setParameters(new Object[] {42});
        System.out.println(sf.formatMessage(lr));

        LongAccumulator max = new LongAccumulator(Long::max, Long.MIN_VALUE);
        DoubleAccumulator prod = new DoubleAccumulator((x, y) -> x * y, 1.0);
        LongAdder adder = new LongAdder();
        IntStream.rangeClosed(1, 20).parallel().forEach(i -> { max.accumulate(i * 37 % 101); prod.accumulate(i % 3 == 0 ? 2 : 1); adder.add(i); });
        System.out.println(max.get() + " " + prod.get() + " " + adder.sum() + " " + max + " " + adder.sumThenReset() + " " + adder.sum() + " " + max.getThenReset() + " " + max.get());
        AtomicInteger ai = new AtomicInteger(5);
        AtomicReference<String> ar = new AtomicReference<>("a");
        AtomicLongArray ala = new AtomicLongArray(3);
        System.out.println(ai.updateAndGet(x -> x * 3) + " " + ai.getAndUpdate(x -> x - 1) + " " + ai.accumulateAndGet(10, Math::max) + " "
            + ar.updateAndGet(s -> s + "b") + " " + ar.getAndAccumulate("c", String::concat) + " " + ar.get() + " "
            + ala.accumulateAndGet(1, 7, Long::sum) + " " + ala.getAndUpdate(1, x -> x * x) + " " + ala);
        AtomicIntegerFieldUpdater<Box> up = AtomicIntegerFieldUpdater.newUpdater(Box.class, "v");
        Box b = new Box();
        IntStream.range(0, 100).parallel().forEach(i -> up.accumulateAndGet(b, i, Integer::sum));
        System.out.println("box " + b.v + " " + up.updateAndGet(b, x -> -x));
        ThreadLocal<StringBuilder> tl = ThreadLocal.withInitial(() -> new StringBuilder("t"));
        tl.get().append("1");
        Thread t = new Thread(() -> tl.get().append("other"));
        t.start(); t.join();
        System.out.println(tl.get());
        try {
            Objects.requireNonNull(null, () -> "computed message " + evaluated.get());
        } catch (NullPointerException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(Stream.of("a", null, "b").filter(Objects::nonNull).count() + " " + Stream.of(null, "x").anyMatch(Objects::isNull));
        ConcurrentHashMap<String, Integer> chm = new ConcurrentHashMap<>();
        IntStream.range(0, 50).forEach(i -> chm.put("k" + i, i));
        List<String> seen = Collections.synchronizedList(new ArrayList<>());
        chm.forEach(1, (k, v) -> v % 10 == 0 ? k + "=" + v : null, seen::add);
        Collections.sort(seen);
        System.out.println(seen + " " + chm.reduce(1, (k, v) -> v, Integer::sum) + " " + chm.reduceKeys(1, (x, y) -> x.compareTo(y) > 0 ? x : y)
            + " " + chm.searchValues(1, v -> v == 33 ? "found" : null) + " " + chm.reduceValuesToInt(1, v -> v, 0, Math::max)
            + " " + chm.keySet(0).getMappedValue());
        ConcurrentHashMap.KeySetView<String, Integer> ks = chm.keySet(-1);
        ks.add("new");
        System.out.println(chm.get("new") + " " + chm.entrySet().stream().filter(e -> e.getValue() < 0).map(Map.Entry::getKey).collect(Collectors.toList()));
    }
    static final class Box { volatile int v; }
}
