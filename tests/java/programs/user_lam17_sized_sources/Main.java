import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Sources whose spliterator reports a size (SIZED) that is not the number of elements it gives, as a
 * hand-written spliterator of a library may: toArray fills an array of the reported size and fails
 * with IllegalStateException when an element more comes or fewer came; a sort of a known size holds
 * no more than that; operations that keep no array (collect, forEach, filter) take what comes.
 * A primitive spliterator streamed as objects hands its values to every terminal operation boxed.
 * Then the classes of the spliterators that collections and the empty sources hand out, and of the
 * parts their splits give, as applications see them in getClass().
 */
public class Main {
    /** Gives the ints 0..n-1 and reports claimed as its exact size. */
    static class Lying implements Spliterator.OfInt {
        private int next;
        private final int n;
        private final long claimed;

        Lying(int n, long claimed) {
            this.n = n;
            this.claimed = claimed;
        }

        public boolean tryAdvance(IntConsumer action) {
            if (next < n) {
                action.accept(next++);
                return true;
            }
            return false;
        }

        public Spliterator.OfInt trySplit() {
            return null;
        }

        public long estimateSize() {
            return claimed;
        }

        public int characteristics() {
            return SIZED | ORDERED;
        }
    }

    static void run(String name, Supplier<Object> s) {
        String text;
        try {
            Object r = s.get();
            text = r instanceof Object[] ? Arrays.toString((Object[]) r) : String.valueOf(r);
        } catch (ArrayIndexOutOfBoundsException e) {
            text = e.getClass().getName();    // the index's message is the VM's own
        } catch (RuntimeException e) {
            text = e.toString();
        }
        System.out.println(name + ": " + text);
    }

    static Stream<Integer> boxed(int[] c) {
        return StreamSupport.stream((Spliterator<Integer>) new Lying(c[0], c[1]), false);
    }

    static IntStream ints(int[] c) {
        return StreamSupport.intStream(new Lying(c[0], c[1]), false);
    }

    public static void main(String[] args) {
        int[][] cases = {{3, 5}, {5, 3}, {0, 2}, {2, 0}, {4, 4}};
        for (int[] c : cases) {
            String k = " " + c[0] + "/" + c[1];
            run("toArray" + k, () -> boxed(c).toArray());
            run("toArray(Integer[]::new)" + k, () -> boxed(c).toArray(Integer[]::new));
            run("map.toArray" + k, () -> boxed(c).map(x -> x * 2).toArray());
            run("sorted.toArray" + k, () -> boxed(c).sorted(Comparator.reverseOrder()).toArray());
            run("sorted.collect" + k, () -> boxed(c).sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
            run("filter.toArray" + k, () -> boxed(c).filter(x -> true).toArray());
            run("collect" + k, () -> boxed(c).collect(Collectors.toList()));
            run("forEach" + k, () -> {
                StringBuilder sb = new StringBuilder();
                boxed(c).forEach(sb::append);
                return sb;
            });
            run("int toArray" + k, () -> Arrays.toString(ints(c).toArray()));
            run("int map.toArray" + k, () -> Arrays.toString(ints(c).map(x -> -x).toArray()));
            run("int sorted.toArray" + k, () -> Arrays.toString(ints(c).sorted().toArray()));
            run("int sorted.sum" + k, () -> ints(c).sorted().sum());
            run("int asLong.toArray" + k, () -> Arrays.toString(ints(c).asLongStream().toArray()));
            run("int boxed.toArray" + k, () -> ints(c).boxed().toArray());
            run("int distinct.toArray" + k, () -> Arrays.toString(ints(c).distinct().toArray()));
        }

        for (boolean parallel : new boolean[] {false, true}) {
            Supplier<Stream<Integer>> asObjects = () -> StreamSupport.stream(
                    (Spliterator<Integer>) IntStream.range(0, 200).spliterator(), parallel);
            System.out.println("objects parallel=" + parallel + ": "
                    + asObjects.get().collect(Collectors.summingInt(x -> x)) + " "
                    + asObjects.get().collect(StringBuilder::new, (sb, x) -> sb.append(x % 10), StringBuilder::append).length() + " "
                    + asObjects.get().collect(Collectors.groupingBy(x -> x % 3, TreeMap::new, Collectors.counting())) + " "
                    + asObjects.get().filter(x -> x > 195).collect(Collectors.toList()) + " "
                    + asObjects.get().skip(198).collect(Collectors.toList()) + " "
                    + asObjects.get().reduce(0, Integer::sum) + " " + asObjects.get().count());
        }

        System.out.println(Spliterators.emptySpliterator().getClass().getName());
        System.out.println(Spliterators.emptyIntSpliterator().getClass().getName());
        System.out.println(Spliterators.emptyLongSpliterator().getClass().getName());
        System.out.println(Spliterators.emptyDoubleSpliterator().getClass().getName());
        System.out.println(Stream.empty().spliterator().getClass().getName());
        System.out.println(Collections.emptyList().spliterator().getClass().getName());
        Spliterator<Object> e = Spliterators.emptySpliterator();
        System.out.println(Integer.toHexString(e.characteristics()) + " " + e.estimateSize() + " " + e.trySplit()
                + " " + e.tryAdvance(x -> { }) + " " + Integer.toHexString(Spliterators.emptyIntSpliterator().characteristics()));
        try {
            Spliterators.emptyLongSpliterator().forEachRemaining((LongConsumer) null);
        } catch (NullPointerException npe) {
            System.out.println("null action: NullPointerException");
        }

        TreeMap<Integer, String> tree = new TreeMap<>();
        ConcurrentHashMap<Integer, String> chm = new ConcurrentHashMap<>();
        ConcurrentSkipListMap<Integer, String> skip = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 40; i++) {
            tree.put(i, "v" + i);
            chm.put(i, "v" + i);
            skip.put(i, "v" + i);
        }
        List<Integer> some = Arrays.asList(3, 1, 2);
        Map<String, Collection<?>> sources = new LinkedHashMap<>();
        sources.put("ArrayDeque", new ArrayDeque<>(some));
        sources.put("PriorityQueue", new PriorityQueue<>(some));
        sources.put("TreeMap.keySet", tree.keySet());
        sources.put("TreeMap.values", tree.values());
        sources.put("TreeMap.entrySet", tree.entrySet());
        sources.put("TreeMap.descendingKeySet", tree.descendingKeySet());
        sources.put("TreeSet", new TreeSet<>(some));
        sources.put("ConcurrentHashMap.keySet", chm.keySet());
        sources.put("ConcurrentHashMap.values", chm.values());
        sources.put("ConcurrentHashMap.entrySet", chm.entrySet());
        sources.put("ConcurrentHashMap.newKeySet", ConcurrentHashMap.newKeySet());
        sources.put("ConcurrentSkipListMap.keySet", skip.keySet());
        sources.put("ConcurrentSkipListMap.values", skip.values());
        sources.put("ConcurrentSkipListMap.entrySet", skip.entrySet());
        sources.put("ConcurrentSkipListSet", new ConcurrentSkipListSet<>(some));
        sources.put("ConcurrentLinkedQueue", new ConcurrentLinkedQueue<>(some));
        sources.put("ConcurrentLinkedDeque", new ConcurrentLinkedDeque<>(some));
        sources.put("LinkedBlockingQueue", new LinkedBlockingQueue<>(some));
        sources.put("LinkedBlockingDeque", new LinkedBlockingDeque<>(some));
        sources.put("LinkedTransferQueue", new LinkedTransferQueue<>(some));
        sources.put("SynchronousQueue", new SynchronousQueue<>());
        sources.put("PriorityBlockingQueue", new PriorityBlockingQueue<>(tree.keySet()));
        IdentityHashMap<Integer, String> identity = new IdentityHashMap<>(tree);
        WeakHashMap<Integer, String> weak = new WeakHashMap<>(tree);   // the keys stay reachable from tree
        sources.put("IdentityHashMap.keySet", identity.keySet());
        sources.put("IdentityHashMap.values", identity.values());
        sources.put("IdentityHashMap.entrySet", identity.entrySet());
        sources.put("WeakHashMap.keySet", weak.keySet());
        sources.put("WeakHashMap.values", weak.values());
        sources.put("WeakHashMap.entrySet", weak.entrySet());
        for (Map.Entry<String, Collection<?>> s : sources.entrySet()) {
            Spliterator<?> sp = s.getValue().spliterator();
            String whole = sp.getClass().getName();
            Spliterator<?> part = sp.trySplit();
            List<Object> seen = new ArrayList<>();
            if (part != null) {
                part.forEachRemaining(seen::add);
            }
            sp.forEachRemaining(seen::add);
            System.out.println(s.getKey() + ": " + whole + " " + Integer.toHexString(sp.characteristics())
                    + (whole.matches(".*(TreeMap|ConcurrentHashMap|IdentityHashMap|WeakHashMap|PBQ).*")
                        ? " part " + (part == null ? "none" : part.getClass().getName()) : "")
                    + " elements " + seen.size());
        }
    }
}
