import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.regex.*;
import java.util.stream.*;
import java.io.*;
import java.nio.file.*;

/**
 * Streams over the library's other sources (patterns, readers, files, random generators, arrays,
 * char sequences) and parallel sorts, prefixes and iterators over parallel pipelines, compared with
 * the JDK.
 */
public class Main {
    static void t(String label, Callable<Object> c) {
        try {
            System.out.println(label + ": " + c.call());
        } catch (Throwable e) {
            System.out.println(label + " threw " + e.getClass().getName() + " " + e.getMessage());
        }
    }
    static class P { final String n; final int a; P(String n, int a) { this.n = n; this.a = a; } public String toString() { return n + a; } }
    public static void main(String[] args) throws Exception {
        List<P> ps = new ArrayList<>();
        for (int i = 0; i < 200; i++) ps.add(new P("p" + (i % 13), i % 5));
        t("stable parallel sort", () -> ps.parallelStream().sorted(Comparator.comparingInt(p -> p.a)).limit(12).collect(Collectors.toList()));
        t("stable sort by name", () -> ps.parallelStream().sorted(Comparator.comparing(p -> p.n)).skip(40).limit(8).collect(Collectors.toList()));
        t("parallelSort", () -> { Integer[] a = new Integer[300]; for (int i = 0; i < a.length; i++) a[i] = (i * 7919) % 301; Arrays.parallelSort(a, Comparator.reverseOrder()); return a[0] + " " + a[150] + " " + a[299]; });
        t("parallelSort range", () -> { int[] a = {5, 4, 3, 2, 1, 0}; Arrays.parallelSort(a, 1, 4); return Arrays.toString(a); });
        t("parallelPrefix", () -> { int[] a = {1, 2, 3, 4, 5}; Arrays.parallelPrefix(a, Integer::sum); long[] b = {1, 2, 3}; Arrays.parallelPrefix(b, 1, 3, (x, y) -> x * y); String[] s = {"a", "b", "c"}; Arrays.parallelPrefix(s, String::concat); return Arrays.toString(a) + Arrays.toString(b) + Arrays.toString(s); });
        t("setAll", () -> { double[] d = new double[4]; Arrays.setAll(d, i -> i * 0.5); String[] s = new String[3]; Arrays.parallelSetAll(s, i -> "s" + i); return Arrays.toString(d) + Arrays.toString(s); });
        t("splitAsStream", () -> Pattern.compile(",\\s*").splitAsStream("a, b,c,, d,").collect(Collectors.toList()));
        t("splitAsStream empty", () -> Pattern.compile(",").splitAsStream("").collect(Collectors.toList()) + " " + Pattern.compile(",").splitAsStream(",a").collect(Collectors.toList()));
        t("asPredicate", () -> Stream.of("a1", "bb", "c3").filter(Pattern.compile("\\d").asPredicate()).collect(Collectors.toList()));
        t("lines", () -> new BufferedReader(new StringReader("one\ntwo\r\nthree\rfour")).lines().map(String::length).collect(Collectors.toList()));
        t("Files.lines", () -> { Path p = Files.createTempFile("lam11", ".txt"); Files.write(p, Arrays.asList("x", "yy", "zzz")); List<String> r; AtomicBoolean closed = new AtomicBoolean(); try (Stream<String> s = Files.lines(p).onClose(() -> closed.set(true))) { r = s.filter(l -> l.length() > 1).collect(Collectors.toList()); } Files.delete(p); return r + " " + closed; });
        t("Files.list", () -> { Path d = Files.createTempDirectory("lam11"); Files.createFile(d.resolve("b")); Files.createFile(d.resolve("a")); List<String> r; try (Stream<Path> s = Files.list(d)) { r = s.map(x -> x.getFileName().toString()).sorted().collect(Collectors.toList()); } for (String n : r) Files.delete(d.resolve(n)); Files.delete(d); return r; });
        t("Files.walk", () -> { Path d = Files.createTempDirectory("lam11"); Files.createDirectories(d.resolve("x/y")); Files.createFile(d.resolve("x/y/f")); List<String> r; try (Stream<Path> s = Files.walk(d)) { r = s.map(x -> d.relativize(x).toString()).sorted().collect(Collectors.toList()); } try (Stream<Path> s = Files.walk(d)) { s.sorted(Comparator.reverseOrder()).forEach(x -> x.toFile().delete()); } return r; });
        t("nCopies stream", () -> Collections.nCopies(4, "z").stream().collect(Collectors.joining()) + " " + Collections.nCopies(1000, 1).parallelStream().mapToInt(i -> i).sum());
        t("StringBuilder chars", () -> new StringBuilder("abc").chars().map(c -> c - 'a').boxed().collect(Collectors.toList()));
        t("CharBuffer chars", () -> java.nio.CharBuffer.wrap("hey").chars().count());
        t("SplittableRandom", () -> new SplittableRandom(5).ints(5, 0, 100).boxed().collect(Collectors.toList()));
        t("SplittableRandom split", () -> { SplittableRandom r = new SplittableRandom(9); SplittableRandom s = r.split(); return r.nextInt(1000) + " " + s.nextInt(1000) + " " + s.nextLong() + " " + String.format("%.6f", s.nextDouble()); });
        t("Random ints parallel", () -> new Random(3).ints(1000, 0, 10).parallel().sum());
        t("Random doubles range", () -> new Random(3).doubles(3, 5, 6).mapToObj(d -> String.format("%.5f", d)).collect(Collectors.joining(",")));
        t("Random longs range", () -> new Random(11).longs(3, -5, 5).boxed().collect(Collectors.toList()));
        t("ThreadLocalRandom ints", () -> ThreadLocalRandom.current().ints(10, 3, 4).sum());
        t("parallel iterator", () -> { Iterator<Integer> it = IntStream.range(0, 100).parallel().filter(i -> i % 9 == 0).boxed().iterator(); List<Integer> l = new ArrayList<>(); it.forEachRemaining(l::add); return l; });
        t("parallel sorted iterator", () -> { PrimitiveIterator.OfInt it = IntStream.of(5, 2, 8, 1).parallel().sorted().iterator(); StringBuilder sb = new StringBuilder(); while (it.hasNext()) sb.append(it.nextInt()); return sb; });
        t("entry comparators", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("a", 3); m.put("b", 1); m.put("c", 2); return m.entrySet().stream().sorted(Map.Entry.comparingByValue(Comparator.reverseOrder())).map(Map.Entry::getKey).collect(Collectors.joining()) + m.entrySet().stream().max(Map.Entry.comparingByKey(Comparator.reverseOrder())).get(); });
        t("comparingDouble", () -> Stream.of(2.5, -1.0, Double.NaN, 0.0, -0.0).sorted(Comparator.comparingDouble(d -> d)).collect(Collectors.toList()));
        t("comparator serializable", () -> { Comparator<String> c = (Comparator<String> & java.io.Serializable) String::compareTo; ByteArrayOutputStream bo = new ByteArrayOutputStream(); new ObjectOutputStream(bo).writeObject(c); @SuppressWarnings("unchecked") Comparator<String> d = (Comparator<String>) new ObjectInputStream(new ByteArrayInputStream(bo.toByteArray())).readObject(); return d.compare("a", "b"); });
        t("comparing serializable", () -> { ByteArrayOutputStream bo = new ByteArrayOutputStream(); new ObjectOutputStream(bo).writeObject(Comparator.<String>naturalOrder().reversed()); return bo.size() > 0; });
        t("Collectors text", () -> Collectors.toList().getClass().getName().startsWith("java.util.stream.Collectors"));
        t("stream toString", () -> Stream.of(1).toString().startsWith("java.util.stream.ReferencePipeline"));
        t("lambda toString", () -> { Runnable r = () -> {}; return r.toString().startsWith("Main$$Lambda$") + " " + r.getClass().isSynthetic() + " " + r.getClass().getInterfaces()[0].getName(); });
        t("method ref class", () -> { Supplier<String> s = "x"::toUpperCase; return s.getClass().getSimpleName().startsWith("Main$$Lambda$") + " " + s.get(); });
        t("lambda equals", () -> { Runnable r = () -> {}; return r.equals(r) + " " + (r.hashCode() == System.identityHashCode(r)); });
        t("default method via ref", () -> { Function<Integer, Integer> f = x -> x + 1; Function<Integer, Integer> g = f.andThen(f)::apply; return g.apply(1); });
        t("Spliterator forEachRemaining on wrapping", () -> { Spliterator<Integer> s = Stream.of(1, 2, 3, 4).filter(i -> i != 2).spliterator(); s.tryAdvance(i -> {}); List<Integer> l = new ArrayList<>(); s.forEachRemaining(l::add); return l + " " + s.tryAdvance(i -> {}); });
        t("wrapping chars after map", () -> Stream.of(1, 2).map(i -> i).spliterator().characteristics() + " " + new TreeSet<>(Arrays.asList(1, 2)).stream().filter(i -> true).spliterator().characteristics() + " " + new HashSet<>(Arrays.asList(1, 2)).stream().map(i -> i).spliterator().characteristics());
        t("wrapping estimate", () -> { Spliterator<Integer> s = Arrays.asList(1, 2, 3).stream().filter(i -> i > 1).spliterator(); long e = s.estimateSize(); s.tryAdvance(i -> {}); return e + " " + s.estimateSize(); });
        t("stream of spliterator of stream", () -> StreamSupport.stream(Stream.of(3, 1, 2).sorted().spliterator(), false).map(i -> i * 10).collect(Collectors.toList()));
        t("intStream supplier", () -> StreamSupport.intStream(() -> IntStream.range(0, 5).spliterator(), Spliterator.SIZED | Spliterator.ORDERED, false).map(i -> i * i).sum());
    }
}
