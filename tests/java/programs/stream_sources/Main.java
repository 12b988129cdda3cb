// Streams from the sources users meet: seeded random numbers, lines of readers and files, directory
// walks (each closed), patterns, characters and code points, bit sets, array ranges, concatenation,
// iteration, statistics, and the collectors that group with a downstream.
import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

public class Main {
    static void show(String what, Object value) { System.out.println(what + ": " + value); }

    static <T> String closed(Stream<T> stream, Function<Stream<T>, Object> use, boolean[] flag) {
        Object result;
        try (Stream<T> s = stream.onClose(() -> flag[0] = true)) {
            result = use.apply(s);
        }
        return result + " closed=" + flag[0];
    }

    static void deleteTree(Path root) throws IOException {
        if (!Files.exists(root)) return;
        try (Stream<Path> walk = Files.walk(root)) {
            List<Path> all = walk.sorted(Comparator.reverseOrder()).collect(Collectors.toList());
            for (Path p : all) Files.delete(p);
        }
    }

    public static void main(String[] args) throws Exception {
        // ---- seeded random numbers
        show("Random.ints", new Random(42).ints(5).boxed().collect(Collectors.toList()));
        show("Random.ints bounded", new Random(42).ints(8, 10, 20).boxed().collect(Collectors.toList()));
        show("Random.ints(0..MAX) unbounded range", new Random(7).ints(3, Integer.MIN_VALUE, Integer.MAX_VALUE)
                .boxed().collect(Collectors.toList()));
        show("Random.longs", new Random(42).longs(3).boxed().collect(Collectors.toList()));
        show("Random.longs bounded", new Random(42).longs(4, -5, 1L << 40).boxed().collect(Collectors.toList()));
        show("Random.doubles", new Random(42).doubles(3).boxed().collect(Collectors.toList()));
        show("Random.doubles bounded", new Random(42).doubles(3, 1.5, 2.5).boxed().collect(Collectors.toList()));
        show("Random.ints().limit", new Random(3).ints().limit(3).boxed().collect(Collectors.toList()));
        show("Random.ints sum of 1000", new Random(11).ints(1000, 0, 100).sum());
        show("SplittableRandom.ints", new SplittableRandom(42).ints(5, 0, 1000).boxed().collect(Collectors.toList()));
        show("SplittableRandom.longs", new SplittableRandom(42).longs(3).boxed().collect(Collectors.toList()));
        show("SplittableRandom.doubles", new SplittableRandom(42).doubles(2).boxed().collect(Collectors.toList()));
        SplittableRandom parent = new SplittableRandom(99);
        SplittableRandom child = parent.split();
        show("SplittableRandom.split", parent.nextInt(1000) + " " + child.nextInt(1000) + " " + child.nextLong());
        show("SplittableRandom sum", new SplittableRandom(5).ints(10000, 0, 10).sum());
        for (String bad : new String[] { "size", "bounds" }) {
            try {
                if (bad.equals("size")) new Random(1).ints(-1);
                else new Random(1).ints(5, 3, 3);
                show("Random.ints " + bad, "accepted");
            } catch (IllegalArgumentException e) {
                show("Random.ints bad " + bad, e.getClass().getSimpleName() + ": " + e.getMessage());
            }
        }

        // ---- lines of a reader and of files
        BufferedReader reader = new BufferedReader(new StringReader("one\ntwo\r\nthree\rfour\n\nsix"));
        show("BufferedReader.lines", reader.lines().map(s -> "[" + s + "]").collect(Collectors.joining()));
        show("BufferedReader after lines", reader.readLine());
        Path dir = Files.createTempDirectory("stream_sources");
        try {
            Path file = dir.resolve("lines.txt");
            Files.write(file, Arrays.asList("alpha", "beta", "", "gamma", "délta"), StandardCharsets.UTF_8);
            boolean[] flag = { false };
            show("Files.lines", closed(Files.lines(file), s -> s.filter(l -> !l.isEmpty()).map(String::length)
                    .collect(Collectors.toList()), flag));
            show("Files.lines ISO-8859-1", closed(Files.lines(file, StandardCharsets.ISO_8859_1),
                    s -> s.skip(4).findFirst().get().length(), new boolean[1]));
            Files.createDirectories(dir.resolve("a/b"));
            Files.createDirectories(dir.resolve("c"));
            Files.write(dir.resolve("a/one.txt"), "1".getBytes(StandardCharsets.UTF_8));
            Files.write(dir.resolve("a/b/two.txt"), "22".getBytes(StandardCharsets.UTF_8));
            Files.write(dir.resolve("c/three.log"), "333".getBytes(StandardCharsets.UTF_8));
            Function<Stream<Path>, Object> names = s -> s.map(p -> dir.relativize(p).toString()).sorted()
                    .collect(Collectors.toList());
            show("Files.list", closed(Files.list(dir), names, new boolean[1]));
            show("Files.walk", closed(Files.walk(dir), names, new boolean[1]));
            show("Files.walk depth 1", closed(Files.walk(dir, 1), names, new boolean[1]));
            show("Files.find .txt", closed(Files.find(dir, 10, (p, a) -> a.isRegularFile() && p.toString().endsWith(".txt")),
                    names, new boolean[1]));
            show("Files.find by size", closed(Files.find(dir, 10, (p, a) -> a.isRegularFile() && a.size() >= 2),
                    names, new boolean[1]));
            try (Stream<Path> missing = Files.list(dir.resolve("none"))) {
                show("Files.list of a missing directory", missing.count());
            } catch (NoSuchFileException e) {
                show("Files.list of a missing directory", "NoSuchFileException");
            }
            try (Stream<String> lines = Files.lines(dir.resolve("none.txt"))) {
                show("Files.lines of a missing file", lines.count());
            } catch (NoSuchFileException e) {
                show("Files.lines of a missing file", "NoSuchFileException");
            }
            Files.write(dir.resolve("bad.txt"), new byte[] { 'o', 'k', '\n', (byte) 0xC3, (byte) 0x28, '\n' });
            try (Stream<String> lines = Files.lines(dir.resolve("bad.txt"))) {
                show("Files.lines of malformed UTF-8", lines.count());
            } catch (UncheckedIOException e) {
                show("Files.lines of malformed UTF-8", "UncheckedIOException caused by "
                     + e.getCause().getClass().getSimpleName());
            }
        } finally {
            deleteTree(dir);
        }
        show("directory removed", !Files.exists(dir));

        // ---- patterns, characters, code points, bits, arrays
        show("splitAsStream", Pattern.compile(",\\s*").splitAsStream("a, b,,c, ").map(s -> "<" + s + ">")
                .collect(Collectors.joining()));
        show("splitAsStream empty input", Pattern.compile(",").splitAsStream("").count());
        show("splitAsStream leading separator", Pattern.compile(",").splitAsStream(",x,y").collect(Collectors.toList()));
        show("splitAsStream by nothing", Pattern.compile("").splitAsStream("abc").collect(Collectors.toList()));
        String text = "a\uD83D\uDE00b\u00E9";
        show("chars", text.chars().boxed().collect(Collectors.toList()));
        show("codePoints", text.codePoints().boxed().collect(Collectors.toList()));
        show("codePoints lone surrogate", "x\uD800y".codePoints().mapToObj(Integer::toHexString).collect(Collectors.toList()));
        show("chars of a StringBuilder", new StringBuilder("hey").chars().mapToObj(c -> (char) c).map(String::valueOf)
                .collect(Collectors.joining("-")));
        BitSet bits = new BitSet();
        bits.set(1); bits.set(5, 8); bits.set(130);
        show("BitSet.stream", bits.stream().boxed().collect(Collectors.toList()));
        show("BitSet.stream sum parallel", bits.stream().parallel().sum() + " count " + new BitSet().stream().count());
        int[] numbers = { 5, 3, 9, 1, 7, 2 };
        show("Arrays.stream range", Arrays.stream(numbers, 1, 4).boxed().collect(Collectors.toList()));
        show("Arrays.stream empty range", Arrays.stream(numbers, 3, 3).count());
        show("Arrays.stream Object range", Arrays.stream(new String[] { "p", "q", "r", "s" }, 2, 4)
                .collect(Collectors.toList()));
        show("Arrays.stream double range", Arrays.stream(new double[] { 0.5, 1.5, 2.5 }, 1, 3).sum());
        show("Arrays.stream long range", Arrays.stream(new long[] { 10, 20, 30 }, 0, 2).max().getAsLong());
        for (int[] range : new int[][] { { -1, 2 }, { 2, 7 }, { 4, 3 } }) {
            try {
                Arrays.stream(numbers, range[0], range[1]);
                show("Arrays.stream " + Arrays.toString(range), "accepted");
            } catch (RuntimeException e) {
                show("Arrays.stream " + Arrays.toString(range), e.getClass().getSimpleName());
            }
        }

        // ---- concat, iterate, statistics
        Stream<Integer> left = Stream.of(1, 2, 3).parallel();
        Stream<Integer> right = Stream.of(4, 5, 6);
        Stream<Integer> both = Stream.concat(left, right);
        show("concat isParallel", both.isParallel());
        show("concat order", both.map(x -> x * 10).collect(Collectors.toList()));
        boolean[] closes = new boolean[2];
        Stream<String> joined = Stream.concat(Stream.of("a").onClose(() -> closes[0] = true),
                                              Stream.of("b").onClose(() -> closes[1] = true));
        joined.close();
        show("concat closes both", closes[0] + " " + closes[1]);
        show("concat of sorted sets", Stream.concat(new TreeSet<>(Arrays.asList(3, 1)).stream(),
                new TreeSet<>(Arrays.asList(2, 0)).stream()).collect(Collectors.toList()));
        show("IntStream.concat parallel", IntStream.concat(IntStream.range(0, 5), IntStream.range(100, 103)).parallel()
                .map(x -> x + 1).boxed().collect(Collectors.toList()));
        show("concat unordered forEachOrdered", Stream.concat(new HashSet<>(Arrays.asList(1)).stream(), Stream.of(2))
                .collect(Collectors.toList()));
        show("IntStream.iterate", IntStream.iterate(1, x -> x * 3).limit(6).boxed().collect(Collectors.toList()));
        show("Stream.iterate", Stream.iterate("a", s -> s + "b").limit(4).collect(Collectors.joining(",")));
        show("iterate parallel limit", LongStream.iterate(1, x -> x * 2).parallel().limit(20).sum());
        show("generate limit", Stream.generate(() -> "g").limit(3).collect(Collectors.joining()));
        IntSummaryStatistics a = IntStream.of(4, -2, 9).summaryStatistics();
        IntSummaryStatistics b = IntStream.of(100).summaryStatistics();
        a.combine(b);
        a.combine(new IntSummaryStatistics());
        show("IntSummaryStatistics combine", a);
        LongSummaryStatistics la = LongStream.of(Long.MAX_VALUE, 1).summaryStatistics();
        la.combine(LongStream.of(-3).summaryStatistics());
        show("LongSummaryStatistics combine", la);
        DoubleSummaryStatistics da = DoubleStream.of(0.1, 0.2).summaryStatistics();
        da.combine(DoubleStream.of(0.3, Double.NaN).summaryStatistics());
        show("DoubleSummaryStatistics with NaN", da);
        DoubleSummaryStatistics db = DoubleStream.of(1e308, 1e308, -1e308).summaryStatistics();
        show("DoubleSummaryStatistics large", db.getSum() + " " + db.getAverage() + " " + db.getMax());
        show("empty statistics", new IntSummaryStatistics() + " | " + new DoubleSummaryStatistics());
        show("collector statistics", Stream.of("aa", "b", "cccc").collect(Collectors.summarizingInt(String::length)));

        // ---- collectors with a downstream
        List<String> words = Arrays.asList("kiwi", "apple", "fig", "banana", "cherry", "date", "elderberry", "grape");
        show("reducing identity", words.stream().collect(Collectors.reducing(0, String::length, Integer::sum)));
        show("reducing optional", words.stream().collect(Collectors.reducing((x, y) -> x.length() >= y.length() ? x : y)));
        show("reducing of nothing", Stream.<String>empty().collect(Collectors.reducing((x, y) -> x)));
        show("partitioningBy", words.stream().collect(Collectors.partitioningBy(w -> w.length() > 4)));
        show("partitioningBy counting", words.stream().collect(Collectors.partitioningBy(w -> w.contains("e"),
                Collectors.counting())));
        show("partitioningBy of nothing", Stream.<String>empty().collect(Collectors.partitioningBy(w -> true,
                Collectors.toList())));
        show("partitioningBy mapping joining", words.stream().collect(Collectors.partitioningBy(w -> w.length() % 2 == 0,
                Collectors.mapping(w -> w.substring(0, 1), Collectors.joining("", "<", ">")))));
        show("partitioningBy reducing", words.stream().collect(Collectors.partitioningBy(w -> w.compareTo("d") < 0,
                Collectors.reducing(0, String::length, Integer::sum))));
        show("groupingBy TreeMap partition", words.stream().collect(Collectors.groupingBy(String::length, TreeMap::new,
                Collectors.partitioningBy(w -> w.startsWith("a") || w.startsWith("e")))));
        TreeSet<String> set = words.stream().collect(Collectors.toCollection(TreeSet::new));
        show("toCollection(TreeSet::new)", set + " first " + set.first());
        show("toCollection reverse", words.parallelStream().collect(Collectors.toCollection(
                () -> new TreeSet<String>(Comparator.reverseOrder()))));
        show("collectingAndThen", words.stream().collect(Collectors.collectingAndThen(Collectors.toList(),
                Collections::unmodifiableList)).size());
        Map<String, Integer> prices = new HashMap<>();
        prices.put("pear", 3); prices.put("apple", 5); prices.put("fig", 5); prices.put("date", 1);
        show("comparingByKey", prices.entrySet().stream().sorted(Map.Entry.comparingByKey())
                .map(Object::toString).collect(Collectors.joining(" ")));
        show("comparingByValue then key", prices.entrySet().stream()
                .sorted(Map.Entry.<String, Integer>comparingByValue().thenComparing(Map.Entry.comparingByKey()))
                .map(Object::toString).collect(Collectors.joining(" ")));
        show("comparingByKey reversed", prices.entrySet().stream()
                .sorted(Map.Entry.comparingByKey(Comparator.reverseOrder()))
                .map(Map.Entry::getKey).collect(Collectors.joining(" ")));
        show("comparingByValue with a comparator", prices.entrySet().stream()
                .sorted(Map.Entry.<String, Integer>comparingByValue(Comparator.reverseOrder())
                        .thenComparing(Map.Entry.comparingByKey()))
                .map(Map.Entry::getKey).collect(Collectors.joining(" ")));
        show("max by value", Collections.max(prices.entrySet(), Map.Entry.comparingByValue()).getValue());
    }
}
