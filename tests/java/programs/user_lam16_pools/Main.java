import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A batch pricing service: parallel streams run in a pool of the application's own, nested in each
 * other, inside futures, and over a tree the application iterates itself.
 */
public class Main {
    /** A sorted binary tree with an in-order iterator that supports removal. */
    static final class Tree<T extends Comparable<T>> implements Iterable<T> {
        final class Node { T value; Node left, right, parent; Node(T v, Node p) { value = v; parent = p; } }
        Node root;
        int size;

        boolean add(T v) {
            if (root == null) { root = new Node(v, null); size++; return true; }
            Node n = root;
            while (true) {
                int c = v.compareTo(n.value);
                if (c == 0) return false;
                Node next = c < 0 ? n.left : n.right;
                if (next == null) {
                    if (c < 0) n.left = new Node(v, n); else n.right = new Node(v, n);
                    size++;
                    return true;
                }
                n = next;
            }
        }

        Node first(Node n) { while (n != null && n.left != null) n = n.left; return n; }
        Node successor(Node n) {
            if (n.right != null) return first(n.right);
            Node p = n.parent;
            while (p != null && n == p.right) { n = p; p = p.parent; }
            return p;
        }
        void unlink(Node n) {
            if (n.left != null && n.right != null) {
                Node s = first(n.right);
                n.value = s.value;
                n = s;
            }
            Node child = n.left != null ? n.left : n.right;
            if (child != null) child.parent = n.parent;
            if (n.parent == null) root = child;
            else if (n == n.parent.left) n.parent.left = child;
            else n.parent.right = child;
            size--;
        }

        public Iterator<T> iterator() {
            return new Iterator<T>() {
                Node next = first(root), last;
                public boolean hasNext() { return next != null; }
                public T next() {
                    if (next == null) throw new NoSuchElementException();
                    last = next;
                    next = successor(next);
                    return last.value;
                }
                public void remove() {
                    if (last == null) throw new IllegalStateException();
                    boolean twoKids = last.left != null && last.right != null;
                    unlink(last);
                    if (twoKids) next = last;   // the successor's value moved into last's node
                    last = null;
                }
            };
        }

        @Override public Spliterator<T> spliterator() {
            return Spliterators.spliterator(iterator(), size, Spliterator.ORDERED | Spliterator.SORTED | Spliterator.DISTINCT | Spliterator.NONNULL);
        }
        Stream<T> stream() { return StreamSupport.stream(spliterator(), false); }
        Stream<T> parallelStream() { return StreamSupport.stream(spliterator(), true); }
    }

    static final class Quote {
        final String symbol; final long cents;
        Quote(String symbol, long cents) { this.symbol = symbol; this.cents = cents; }
        @Override public String toString() { return symbol + "=" + cents; }
    }

    static long price(String symbol, int day) {
        long h = symbol.hashCode() * 31L + day;
        h ^= h >>> 13;
        h *= 0x9E3779B97F4A7C15L;
        return 1000 + Math.floorMod(h >>> 7, 9000L);
    }

    public static void main(String[] args) throws Exception {
        List<String> symbols = IntStream.range(0, 40).mapToObj(i -> "S" + (char) ('A' + i % 26) + i).collect(Collectors.toList());

        ForkJoinPool pool = new ForkJoinPool(3);
        try {
            Map<String, Long> best = pool.submit(() -> symbols.parallelStream()
                    .collect(Collectors.toMap(s -> s, s -> IntStream.range(0, 30).mapToLong(d -> price(s, d)).max().getAsLong(),
                            (a, b) -> a, TreeMap::new))).get();
            System.out.println("best " + best.entrySet().stream().limit(5).collect(Collectors.toList()));
            Set<String> threads = ConcurrentHashMap.newKeySet();
            long total = pool.submit(() -> IntStream.range(0, 2000).parallel()
                    .peek(i -> threads.add(Thread.currentThread().getName().startsWith("ForkJoinPool-") ? "own pool" : "elsewhere"))
                    .mapToLong(i -> price("T", i)).sum()).get();
            System.out.println("total " + total + " ran in " + threads);
            List<List<Long>> nested = pool.submit(() -> symbols.parallelStream().limit(6)
                    .map(s -> IntStream.range(0, 5).parallel().mapToObj(d -> price(s, d)).collect(Collectors.toList()))
                    .collect(Collectors.toList())).get();
            System.out.println("nested " + nested);
            ForkJoinTask<Long> failing = pool.submit(() -> IntStream.range(0, 100).parallel()
                    .mapToLong(i -> { if (i == 63) throw new IllegalArgumentException("bad day " + i); return i; }).sum());
            try {
                failing.get();
            } catch (ExecutionException e) {
                // a task failing in another thread comes back as a copy with the original as cause, so
                // how many copies wrap it depends on which worker met the element: print the original
                Throwable t = e;
                while (t.getCause() != null) t = t.getCause();
                System.out.println("failure: " + e.getCause().getClass().getSimpleName() + " from " + t.getClass().getSimpleName() + ": " + t.getMessage());
            }
        } finally {
            pool.shutdown();
        }
        System.out.println("pool terminated " + pool.awaitTermination(10, TimeUnit.SECONDS));

        ExecutorService exec = Executors.newFixedThreadPool(4);
        try {
            List<CompletableFuture<Quote>> futures = symbols.stream().limit(8)
                    .map(s -> CompletableFuture.supplyAsync(() -> new Quote(s, LongStream.range(0, 50).parallel().map(d -> price(s, (int) d)).min().getAsLong()), exec))
                    .collect(Collectors.toList());
            CompletableFuture<List<Quote>> all = CompletableFuture.allOf(futures.toArray(new CompletableFuture[0]))
                    .thenApply(v -> futures.stream().map(CompletableFuture::join).collect(Collectors.toList()));
            System.out.println("quotes " + all.get(30, TimeUnit.SECONDS));
            CompletableFuture<String> cheapest = all.thenCompose(qs -> CompletableFuture.supplyAsync(
                    () -> qs.stream().min(Comparator.comparingLong((Quote q) -> q.cents).thenComparing(q -> q.symbol)).map(q -> q.symbol).orElse("-"), exec));
            System.out.println("cheapest " + cheapest.get(30, TimeUnit.SECONDS));
            List<Future<Integer>> invoked = exec.invokeAll(IntStream.range(1, 6).<Callable<Integer>>mapToObj(n -> () -> IntStream.rangeClosed(1, n).parallel().reduce(1, (a, b) -> a * b))
                    .collect(Collectors.toList()));
            List<Integer> factorials = new ArrayList<>();
            for (Future<Integer> f : invoked) factorials.add(f.get());
            System.out.println("factorials " + factorials);
        } finally {
            exec.shutdown();
        }
        System.out.println("executor terminated " + exec.awaitTermination(10, TimeUnit.SECONDS));

        Tree<String> tree = new Tree<>();
        symbols.forEach(tree::add);
        System.out.println("tree " + tree.size + " first " + tree.stream().findFirst().get() + " parallel count " + tree.parallelStream().filter(s -> s.length() == 3).count()
                + " sorted spliterator " + tree.spliterator().hasCharacteristics(Spliterator.SORTED));
        System.out.println("in order " + tree.parallelStream().skip(30).collect(Collectors.joining(",")));
        Iterator<String> it = tree.iterator();
        while (it.hasNext()) if (it.next().endsWith("1")) it.remove();
        System.out.println("after removal " + tree.size + " " + String.join(" ", tree));
        tree.forEach(s -> { if (s.endsWith("1")) throw new AssertionError(s); });
        List<String> viaSpliterator = new ArrayList<>();
        Spliterator<String> sp = tree.spliterator();
        Spliterator<String> prefix = sp.trySplit();
        if (prefix != null) prefix.forEachRemaining(viaSpliterator::add);
        sp.forEachRemaining(viaSpliterator::add);
        System.out.println("split " + (prefix != null) + " " + viaSpliterator.equals(tree.stream().collect(Collectors.toList())));

        AtomicLong sequence = new AtomicLong();
        List<Long> ordered = LongStream.range(0, 300).parallel().map(i -> i * i).filter(i -> i % 3 == 0)
                .boxed().sorted(Comparator.reverseOrder()).collect(Collectors.toList());
        StringBuilder order = new StringBuilder();
        IntStream.range(0, 20).parallel().forEachOrdered(i -> order.append(i).append(sequence.incrementAndGet() == i + 1 ? "" : "!"));
        System.out.println("ordered " + ordered.subList(0, 5) + " " + order);
        List<String> words = Arrays.asList("b", "a", "c", "a", "b", "d", "a");
        System.out.println("distinct " + words.parallelStream().distinct().collect(Collectors.toList())
                + " stable " + words.parallelStream().map(w -> w + words.indexOf(w)).sorted(Comparator.comparing(w -> w.charAt(0))).collect(Collectors.toList())
                + " concat " + Stream.concat(words.parallelStream(), Stream.of("z")).skip(5).collect(Collectors.toList())
                + " unordered " + words.parallelStream().unordered().distinct().sorted().collect(Collectors.toList()));
    }
}
