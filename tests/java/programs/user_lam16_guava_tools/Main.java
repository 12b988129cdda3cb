import com.google.common.base.*;
import com.google.common.collect.*;
import com.google.common.graph.*;
import com.google.common.eventbus.*;
import com.google.common.util.concurrent.*;
import com.google.common.hash.*;
import com.google.common.math.*;
import com.google.common.io.*;
import java.nio.charset.StandardCharsets;
import java.util.*;
import java.util.concurrent.*;
import java.util.stream.*;
/** Guava's graphs, event bus, futures, hashing, math and collections driven by lambdas. */
public class Main {
    static class Listener {
        final List<String> got = new ArrayList<>();
        @Subscribe public void onString(String s) { got.add("s:" + s); }
        @Subscribe public void onInt(Integer i) { got.add("i:" + i); }
        @Subscribe public void dead(DeadEvent e) { got.add("dead:" + e.getEvent()); }
    }
    public static void main(String[] a) throws Exception {
        MutableGraph<String> g = GraphBuilder.directed().allowsSelfLoops(false).build();
        String[][] edges = {{"a","b"},{"a","c"},{"b","d"},{"c","d"},{"d","e"},{"x","y"}};
        for (String[] e : edges) g.putEdge(e[0], e[1]);
        System.out.println(ImmutableList.copyOf(Traverser.forGraph(g).breadthFirst("a")) + " " + ImmutableList.copyOf(Traverser.forGraph(g).depthFirstPostOrder("a"))
            + " " + Graphs.reachableNodes(g, "b") + " " + Graphs.hasCycle(g) + " " + g.successors("a").stream().sorted().collect(Collectors.toList()));
        MutableValueGraph<String, Integer> vg = ValueGraphBuilder.undirected().build();
        vg.putEdgeValue("p", "q", 3); vg.putEdgeValue("q", "r", 4);
        System.out.println(vg.edges().stream().map(ep -> ep.nodeU() + ep.nodeV() + vg.edgeValueOrDefault(ep.nodeU(), ep.nodeV(), 0)).sorted().collect(Collectors.toList()));
        EventBus bus = new EventBus("test");
        Listener l = new Listener();
        bus.register(l);
        bus.post("hi"); bus.post(7); bus.post(2.5);
        System.out.println(l.got);
        ListeningExecutorService ex = MoreExecutors.listeningDecorator(Executors.newFixedThreadPool(2));
        ListenableFuture<Integer> f = ex.submit(() -> 21);
        ListenableFuture<String> t = Futures.transform(f, x -> "v" + x * 2, MoreExecutors.directExecutor());
        ListenableFuture<List<Integer>> all = Futures.allAsList(IntStream.range(0, 5).mapToObj(i -> ex.submit(() -> i * i)).collect(Collectors.toList()));
        System.out.println(t.get() + " " + all.get() + " " + Futures.catching(ex.submit(() -> { throw new IllegalStateException("boom"); }), IllegalStateException.class, e -> "caught " + e.getMessage(), MoreExecutors.directExecutor()).get());
        ex.shutdown();
        System.out.println(Hashing.murmur3_32_fixed().hashString("hello", StandardCharsets.UTF_8) + " " + Hashing.sha256().hashInt(42).toString().substring(0, 16)
            + " " + Hashing.crc32().hashBytes(new byte[] {1, 2, 3}) + " " + Hashing.consistentHash(12345L, 10));
        System.out.println(IntMath.binomial(20, 7) + " " + LongMath.gcd(84, 36) + " " + BigIntegerMath.factorial(25) + " " + DoubleMath.mean(1, 2, 4) + " " + IntMath.checkedPow(3, 19));
        System.out.println(CharSource.wrap("l1\nl2\nl3").readLines(new LineProcessor<Integer>() {
            int n; public boolean processLine(String line) { n += line.length(); return true; } public Integer getResult() { return n; } })
            + " " + CharSource.wrap("a\nbb\n").lines().map(String::toUpperCase).collect(Collectors.toList()));
        Stopwatch sw = Stopwatch.createUnstarted();
        System.out.println(sw.isRunning() + " " + Suppliers.memoize(() -> "memo").get() + " " + Functions.compose(Functions.toStringFunction(), (Integer x) -> x + 1).apply(4)
            + " " + Converter.from((String s) -> Integer.parseInt(s), (Integer i) -> "#" + i).reverse().convert(5)
            + " " + Equivalence.identity().equivalent("a", "a") + " " + Enums.getIfPresent(TimeUnit.class, "DAYS").isPresent());
        RangeSet<Integer> rs = TreeRangeSet.create();
        rs.add(Range.closed(1, 5)); rs.add(Range.closedOpen(4, 9)); rs.remove(Range.open(6, 7));
        System.out.println(rs + " " + rs.contains(6) + " " + ImmutableRangeMap.<Integer, String>builder().put(Range.closed(0, 9), "digit").put(Range.atLeast(10), "big").build().get(42));
        BiMap<String, Integer> bm = HashBiMap.create();
        bm.put("one", 1); bm.put("two", 2);
        System.out.println(bm.inverse().get(2) + " " + Maps.asMap(ImmutableSortedSet.of(1, 2, 3), i -> i * i) + " " + Sets.powerSet(ImmutableSet.of(1, 2)).size()
            + " " + Sets.cartesianProduct(ImmutableSet.of(1, 2), ImmutableSet.of("a")) + " " + Lists.cartesianProduct(ImmutableList.of(1), ImmutableList.of(2, 3))
            + " " + Collections2.permutations(ImmutableList.of(1, 2, 3)).stream().map(Object::toString).collect(Collectors.joining()));
        Interner<String> in = Interners.newWeakInterner();
        System.out.println(in.intern(new String("x")) == in.intern(new String("x")));
        EvictingQueue<Integer> eq = EvictingQueue.create(3);
        IntStream.range(0, 6).forEach(eq::add);
        System.out.println(eq + " " + MinMaxPriorityQueue.orderedBy(Comparator.<Integer>reverseOrder()).maximumSize(3).create(ImmutableList.of(5, 1, 9, 3, 7)));
    }
}
