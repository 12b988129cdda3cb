import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/** A job scheduler and a price book: queues, sorted maps and hash containers driven by streams. */
public class Main {
    static final class Job {
        final String name; final int priority; final long deadline;
        Job(String name, int priority, long deadline) { this.name = name; this.priority = priority; this.deadline = deadline; }
        int getPriority() { return priority; }
        long getDeadline() { return deadline; }
        @Override public String toString() { return name + ":" + priority; }
    }

    static void scheduler() {
        Comparator<Job> urgent = Comparator.comparingInt(Job::getPriority).reversed().thenComparingLong(Job::getDeadline);
        PriorityQueue<Job> queue = new PriorityQueue<>(urgent);
        SplittableRandom rnd = new SplittableRandom(2024);
        IntStream.range(0, 25).mapToObj(i -> new Job("j" + i, rnd.nextInt(5), rnd.nextLong(100))).forEach(queue::add);
        System.out.println("heap order " + queue);
        System.out.println("stream " + queue.stream().map(j -> j.name).collect(Collectors.joining(",")));
        // Java 8's PriorityQueue.removeIf removes through the iterator (an element moved behind the
        // cursor is visited later); later versions remove all and rebuild the heap, which leaves
        // another array order: hence the expected.out
        queue.removeIf(j -> j.priority == 2);
        System.out.println("after removeIf " + queue);
        queue.remove(queue.stream().filter(j -> j.name.equals("j7")).findFirst().orElse(null));
        List<String> polled = new ArrayList<>();
        for (int i = 0; i < 6; i++) polled.add(queue.poll().toString());
        System.out.println("polled " + polled + " left " + queue);
        PriorityQueue<Integer> heapified = new PriorityQueue<>(Arrays.asList(9, 4, 7, 1, 8, 2, 6, 3, 5, 0));
        System.out.println("heapified " + heapified + " " + new PriorityQueue<>(new TreeSet<>(Arrays.asList(5, 3, 1))));
        PriorityQueue<String> pqs = new PriorityQueue<>(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        Stream.of("kiwi", "fig", "banana", "apple", "date", "plum", "pear", "melon").forEach(pqs::offer);
        System.out.println("strings " + pqs + " parallel sum " + pqs.parallelStream().mapToInt(String::length).sum());
        PriorityBlockingQueue<Integer> pbq = new PriorityBlockingQueue<>(11, Comparator.reverseOrder());
        IntStream.of(5, 1, 9, 3, 7, 2).forEach(pbq::put);
        List<Integer> drained = new ArrayList<>();
        pbq.drainTo(drained, 4);
        System.out.println("blocking " + drained + " " + pbq);

        ArrayDeque<Integer> deque = IntStream.range(0, 10).boxed().collect(Collectors.toCollection(ArrayDeque::new));
        deque.removeIf(i -> i % 3 == 0);
        deque.addFirst(-1);
        System.out.println("deque " + deque + " desc " + iterate(deque.descendingIterator()) + " par " + deque.parallelStream().map(String::valueOf).collect(Collectors.joining("")));
        LinkedList<String> ll = Stream.of("c", "a", "b").collect(Collectors.toCollection(LinkedList::new));
        ll.replaceAll(String::toUpperCase);
        ll.sort(null);
        ListIterator<String> li = ll.listIterator(ll.size());
        StringBuilder back = new StringBuilder();
        while (li.hasPrevious()) back.append(li.previous());
        System.out.println("linked " + ll + " " + back + " " + ll.parallelStream().skip(1).collect(Collectors.toList()));
        ConcurrentLinkedDeque<Integer> cld = new ConcurrentLinkedDeque<>();
        IntStream.range(0, 100).parallel().forEach(cld::add);
        System.out.println("concurrent deque " + cld.size() + " " + cld.stream().mapToInt(i -> i).sum());
        LinkedBlockingDeque<String> lbd = new LinkedBlockingDeque<>(Arrays.asList("x", "y", "z"));
        System.out.println(lbd.stream().sorted(Comparator.reverseOrder()).collect(Collectors.toList()) + " " + lbd.spliterator().characteristics());
    }

    static <T> List<T> iterate(Iterator<T> it) {
        List<T> out = new ArrayList<>();
        it.forEachRemaining(out::add);
        return out;
    }

    static void priceBook() {
        NavigableMap<String, Double> prices = new TreeMap<>(String.CASE_INSENSITIVE_ORDER);
        String[] items = {"apple", "Banana", "cherry", "date", "Elderberry", "fig", "grape", "Honeydew", "kiwi", "lemon"};
        for (int i = 0; i < items.length; i++) prices.put(items[i], 0.25 * (i * 7 % 11) + 0.1);
        System.out.println(prices);
        System.out.println("desc " + prices.descendingMap().entrySet().stream().limit(3).map(Map.Entry::getKey).collect(Collectors.toList())
                + " sub " + prices.subMap("C", true, "G", false).keySet()
                + " tail " + prices.tailMap("HONEYDEW").values()
                + " head " + prices.headMap("b", true).entrySet());
        System.out.println("ceiling " + prices.ceilingKey("dz") + " floor " + prices.floorEntry("Fz") + " higher " + prices.higherKey("LEMON")
                + " first " + prices.firstEntry() + " polled " + new TreeMap<>(prices).pollLastEntry());
        Map.Entry<String, Double> cheapest = prices.entrySet().stream().min(Map.Entry.comparingByValue()).get();
        System.out.println("cheapest " + cheapest + " by value desc " + prices.entrySet().stream()
                .sorted(Map.Entry.comparingByValue(Comparator.reverseOrder())).map(Map.Entry::getKey).limit(4).collect(Collectors.toList()));
        NavigableSet<String> keys = prices.navigableKeySet();
        System.out.println("keys desc " + keys.descendingSet().stream().filter(k -> k.length() > 4).collect(Collectors.joining(" "))
                + " spliterator " + (keys.spliterator().hasCharacteristics(Spliterator.SORTED)) + " " + (keys.spliterator().getComparator() == String.CASE_INSENSITIVE_ORDER));
        try {
            prices.entrySet().stream().filter(e -> e.getValue() > 2).forEach(e -> e.setValue(0.0));
        } catch (UnsupportedOperationException e) {
            System.out.println("setValue on a TreeMap entry from a stream: UnsupportedOperationException");
        }
        prices.replaceAll((k, v) -> Math.round(v * 100) / 100.0);
        System.out.println(prices.values());

        Map<String, Integer> stock = new HashMap<>();
        for (int i = 0; i < 200; i++) stock.merge("sku" + (i * 37 % 60), i, Integer::sum);
        System.out.println("hash order " + stock.keySet().stream().limit(15).collect(Collectors.toList()));
        System.out.println("parallel toList " + stock.keySet().parallelStream().collect(Collectors.toList()).equals(new ArrayList<>(stock.keySet()))
                + " " + stock.keySet().parallelStream().filter(k -> k.endsWith("7")).sorted().collect(Collectors.toList()));
        Set<Integer> hs = new HashSet<>();
        IntStream.of(1000, 17, -3, 65536, 33, 16, 1 << 20, 31, 64).forEach(hs::add);
        System.out.println("hash set " + hs + " " + hs.stream().map(Object::toString).collect(Collectors.joining("|")));
        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) {
            @Override protected boolean removeEldestEntry(Map.Entry<String, Integer> eldest) { return size() > 4; }
        };
        Stream.of("a", "b", "c", "d").forEach(k -> lru.put(k, k.charAt(0) - 'a'));
        lru.get("a");
        lru.computeIfAbsent("e", k -> 4);
        lru.getOrDefault("b", -1);
        lru.merge("c", 10, Integer::sum);
        System.out.println("lru " + lru + " " + lru.entrySet().stream().map(Map.Entry::getValue).collect(Collectors.toList()));
        ConcurrentHashMap<String, Long> chm = IntStream.range(0, 500).parallel().mapToObj(i -> "k" + i % 13)
                .collect(Collectors.toConcurrentMap(Function.identity(), k -> 1L, Long::sum, ConcurrentHashMap::new));
        System.out.println("chm " + new TreeMap<>(chm) + " reduce " + chm.reduceValuesToLong(1, v -> v, 0, Long::sum)
                + " search " + chm.search(1, (k, v) -> k.equals("k5") ? v : null)
                + " mappingCount " + chm.mappingCount());
        ConcurrentSkipListMap<Integer, String> skip = IntStream.range(0, 20).boxed().collect(Collectors.toMap(i -> i * 3 % 20, i -> "v" + i,
                (a, b) -> a + b, ConcurrentSkipListMap::new));
        System.out.println("skip " + skip.headMap(6) + " " + skip.descendingKeySet().stream().limit(4).collect(Collectors.toList())
                + " " + skip.keySet().parallelStream().mapToInt(i -> i).sum());
        EnumMap<TimeUnit, Integer> units = Arrays.stream(TimeUnit.values()).filter(u -> u.ordinal() % 2 == 0)
                .collect(Collectors.toMap(u -> u, TimeUnit::ordinal, (a, b) -> a, () -> new EnumMap<>(TimeUnit.class)));
        System.out.println("enum map " + units + " " + EnumSet.complementOf(EnumSet.copyOf(units.keySet())));
        IdentityHashMap<String, Integer> ids = new IdentityHashMap<>();
        String k1 = new String("k"), k2 = new String("k");
        ids.put(k1, 1); ids.put(k2, 2);
        System.out.println("identity " + ids.size() + " " + ids.values().stream().sorted().collect(Collectors.toList()));
        WeakHashMap<Integer, String> weak = new WeakHashMap<>();
        IntStream.range(0, 5).forEach(i -> weak.put(i, "w" + i));
        System.out.println("weak " + new TreeMap<>(weak));
        Hashtable<String, Integer> table = new Hashtable<>();
        Stream.of("x", "yy", "zzz").forEach(s -> table.put(s, s.length()));
        table.computeIfPresent("yy", (k, v) -> null);
        System.out.println("hashtable " + new TreeMap<>(table) + " " + Collections.list(table.keys()).stream().sorted().collect(Collectors.toList()));
    }

    static void sums() {
        double[][] cases = {
            {1e100, 1.0, -1e100},
            {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7},
            {1e16, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
            {Double.MAX_VALUE, Double.MAX_VALUE, -Double.MAX_VALUE},
            {Double.NaN, 1},
            {Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY},
            {Double.POSITIVE_INFINITY, 1, 2},
            {-0.0, -0.0},
            {},
            {3.3, 1e-17, 1e-17, 1e-17, 1e-17, 1e-17, -3.3},
        };
        for (double[] c : cases) {
            DoubleSummaryStatistics st = DoubleStream.of(c).summaryStatistics();
            System.out.println(Arrays.toString(c) + " sum " + DoubleStream.of(c).sum() + " avg " + DoubleStream.of(c).average()
                    + " summing " + Arrays.stream(c).boxed().collect(Collectors.summingDouble(d -> d))
                    + " averaging " + Arrays.stream(c).boxed().collect(Collectors.averagingDouble(d -> d))
                    + " stats " + st.getSum() + "/" + st.getAverage() + "/" + st.getMin() + "/" + st.getMax());
        }
        double[] many = IntStream.range(0, 10000).mapToDouble(i -> 0.1 * (i % 7) + 1e-3).toArray();
        // in parallel the last bit depends on where the stream is split (the machine's processors)
        System.out.println(DoubleStream.of(many).sum() + " " + (Math.abs(DoubleStream.of(many).parallel().sum() - 3009.4) < 1e-9) + " "
                + DoubleStream.of(many).reduce(0, Double::sum) + " " + Arrays.stream(many).average().getAsDouble());
        DoubleSummaryStatistics a = new DoubleSummaryStatistics(), b = new DoubleSummaryStatistics();
        DoubleStream.of(1e16, 1, 1).forEach(a);
        DoubleStream.of(1, 1, -1e16).forEach(b);
        a.combine(b);
        System.out.println("combined " + a);
        System.out.println(IntStream.empty().average() + " " + LongStream.of(Long.MAX_VALUE, Long.MAX_VALUE).average().getAsDouble()
                + " " + IntStream.of(Integer.MAX_VALUE, 1).summaryStatistics() + " " + LongStream.empty().summaryStatistics()
                + " " + IntStream.of(Integer.MIN_VALUE).asLongStream().map(Math::abs).sum());
        System.out.println(Stream.of(1.5f, 2.25f).collect(Collectors.averagingInt(Float::intValue)) + " "
                + Stream.of(7L, 8L).collect(Collectors.averagingLong(x -> x)) + " "
                + Stream.<Integer>empty().collect(Collectors.averagingInt(x -> x)) + " "
                + Stream.of(1, 2).collect(Collectors.summarizingLong(x -> x)));
    }

    public static void main(String[] args) {
        scheduler();
        priceBook();
        sums();
    }
}
