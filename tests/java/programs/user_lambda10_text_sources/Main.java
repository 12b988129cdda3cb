import java.io.*;
import java.nio.charset.StandardCharsets;
import java.nio.file.*;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

/**
 * A log and configuration toolkit built on the library's stream sources: lines of a reader and of
 * files, the files of a directory tree, a pattern's pieces, a string's chars and code points. Paths
 * are printed relative to a scratch directory, and listings sorted (a directory's order is the file
 * system's).
 */
public class Main {
    static final String LOG = "2024-01-03 INFO  start service=api\n"
            + "2024-01-03 WARN  slow request id=7 ms=812\n"
            + "\n"
            + "2024-01-04 ERROR failed id=9 cause=timeout\r\n"
            + "2024-01-04 INFO  stop service=api\r"
            + "2024-01-05 WARN  slow request id=12 ms=1204";

    public static void main(String[] args) throws IOException {
        readerLines();
        patternPieces();
        charsAndCodePoints();
        Path root = Files.createTempDirectory("lam10-tree");
        try {
            fileTree(root);
        } finally {
            try (Stream<Path> all = Files.walk(root)) {
                List<Path> paths = all.sorted(Comparator.reverseOrder()).collect(Collectors.toList());
                for (Path p : paths) {
                    Files.delete(p);
                }
            }
        }
        System.out.println("scratch removed " + !Files.exists(root));
    }

    static void readerLines() throws IOException {
        BufferedReader reader = new BufferedReader(new StringReader(LOG));
        Map<String, Long> byLevel = reader.lines()
                .filter(line -> !line.isEmpty())
                .map(line -> line.split("\\s+")[1])
                .collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting()));
        System.out.println("levels " + byLevel);

        // the reader stays usable after a short-circuiting pipeline: the next line is where it stopped
        BufferedReader again = new BufferedReader(new StringReader(LOG));
        Optional<String> firstWarn = again.lines().filter(l -> l.contains("WARN")).findFirst();
        System.out.println("first warn " + firstWarn.orElse("-"));
        System.out.println("next line [" + again.readLine() + "]");
        System.out.println("rest " + again.lines().count());

        // line endings \n, \r\n and \r all end a line; the last line needs none
        List<Integer> lengths = new BufferedReader(new StringReader(LOG)).lines().map(String::length)
                .collect(Collectors.toList());
        System.out.println("lengths " + lengths);
        IntSummaryStatistics ms = new BufferedReader(new StringReader(LOG)).lines()
                .flatMap(l -> Arrays.stream(l.split(" ")))
                .filter(w -> w.startsWith("ms="))
                .mapToInt(w -> Integer.parseInt(w.substring(3)))
                .summaryStatistics();
        System.out.println("ms " + ms);
        Spliterator<String> sp = new BufferedReader(new StringReader(LOG)).lines().spliterator();
        System.out.println("reader lines ORDERED=" + sp.hasCharacteristics(Spliterator.ORDERED)
                + " NONNULL=" + sp.hasCharacteristics(Spliterator.NONNULL)
                + " SIZED=" + sp.hasCharacteristics(Spliterator.SIZED));

        // a parallel pass over the reader's lines keeps their order where it matters
        String ids = new BufferedReader(new StringReader(LOG)).lines().parallel()
                .map(l -> l.replaceAll(".*id=(\\d+).*|.*", "$1"))
                .filter(s -> !s.isEmpty())
                .collect(Collectors.joining(","));
        System.out.println("ids " + ids);

        // a reader that fails part way: the failure comes out as UncheckedIOException
        Reader failing = new Reader() {
            int calls;

            public int read(char[] buf, int off, int len) throws IOException {
                if (calls++ > 0) {
                    throw new IOException("disk gone");
                }
                String s = "one\ntwo\n";
                s.getChars(0, s.length(), buf, off);
                return s.length();
            }

            public void close() {
            }
        };
        try {
            new BufferedReader(failing, 16).lines().forEach(l -> System.out.println("read " + l));
        } catch (UncheckedIOException e) {
            System.out.println("unchecked " + e.getCause().getClass().getName() + ": " + e.getCause().getMessage());
        }
    }

    static void patternPieces() {
        Pattern comma = Pattern.compile("\\s*,\\s*");
        System.out.println("pieces " + comma.splitAsStream("a , b,,c ,  ").collect(Collectors.toList()));
        System.out.println("leading " + comma.splitAsStream(", x,y").map(s -> "[" + s + "]")
                .collect(Collectors.joining()));
        System.out.println("empty input " + comma.splitAsStream("").count());
        System.out.println("no match " + comma.splitAsStream("solo").collect(Collectors.toList()));
        System.out.println("only separators " + comma.splitAsStream(" , , ").count());
        Pattern kv = Pattern.compile(";");
        Map<String, String> config = kv.splitAsStream("host=db1;port=5432;user=app;port=6543")
                .map(s -> s.split("=", 2))
                .collect(Collectors.toMap(a -> a[0], a -> a[1], (first, second) -> second, LinkedHashMap::new));
        System.out.println("config " + config);
        try {
            kv.splitAsStream("a=1;a=2").map(s -> s.split("=")).collect(Collectors.toMap(a -> a[0], a -> a[1]));
        } catch (IllegalStateException e) {
            // the message names the key from Java 9 on, one of the values in Java 8
            System.out.println("duplicate key: " + e.getClass().getName());
        }
        System.out.println("parallel words " + Pattern.compile("\\W+")
                .splitAsStream("the quick brown fox jumps over the lazy dog").parallel()
                .filter(w -> w.length() > 3).map(String::toUpperCase).collect(Collectors.toList()));
        Pattern digits = Pattern.compile("(?<=\\d)(?=\\D)|(?<=\\D)(?=\\d)");
        System.out.println("tokens " + digits.splitAsStream("ab12cd345e").collect(Collectors.toList()));
    }

    static void charsAndCodePoints() {
        String text = "Grüße \uD83D\uDE00 aus Köln 2024!";
        System.out.println("chars " + text.chars().count() + " code points " + text.codePoints().count());
        System.out.println("letters " + text.codePoints().filter(Character::isLetter).count()
                + " digits sum " + text.chars().filter(Character::isDigit).map(c -> c - '0').sum());
        System.out.println("surrogates " + text.chars().filter(c -> Character.isSurrogate((char) c))
                .mapToObj(c -> Integer.toHexString(c)).collect(Collectors.joining(" ")));
        System.out.println("upper " + text.codePoints().map(Character::toUpperCase)
                .collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));
        Map<Boolean, Long> ascii = text.codePoints().boxed()
                .collect(Collectors.partitioningBy(cp -> cp < 128, Collectors.counting()));
        System.out.println("ascii split " + ascii);
        StringBuilder sb = new StringBuilder("mutable\uD83D");
        IntStream lazy = sb.chars();
        sb.append("\uDE00!");
        System.out.println("builder chars bound at use " + lazy.count() + " code points " + sb.codePoints().count());
        String freq = "mississippi".chars().boxed()
                .collect(Collectors.groupingBy(c -> (char) c.intValue(), TreeMap::new, Collectors.counting()))
                .entrySet().stream()
                .sorted(Map.Entry.<Character, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.joining(" "));
        System.out.println("freq " + freq);
        Spliterator.OfInt cs = "abcdefgh".chars().spliterator();
        Spliterator.OfInt half = cs.trySplit();
        // how the chars split differs between Java 8 (in batches) and later (in halves); the sum does not
        System.out.println("chars split " + (half == null ? "none" : "" + (half.estimateSize() + cs.estimateSize()))
                + " SIZED=" + cs.hasCharacteristics(Spliterator.SIZED));
        System.out.println("parallel code points " + text.codePoints().parallel().filter(Character::isUpperCase)
                .mapToObj(Character::toChars).map(String::new).collect(Collectors.joining()));
    }

    static void fileTree(Path root) throws IOException {
        Path logs = Files.createDirectories(root.resolve("logs/2024"));
        Path conf = Files.createDirectories(root.resolve("conf"));
        Files.write(logs.resolve("jan.log"), LOG.getBytes(StandardCharsets.UTF_8));
        Files.write(logs.resolve("feb.log"), Arrays.asList("2024-02-01 INFO boot", "2024-02-02 ERROR disk"),
                StandardCharsets.UTF_8);
        Files.write(root.resolve("logs/old.log"), new byte[0]);
        Files.write(conf.resolve("app.properties"), Arrays.asList("a=1", "b=2", "# note"), StandardCharsets.UTF_8);
        Files.write(root.resolve("README"), "read me\n".getBytes(StandardCharsets.UTF_8));

        Function<Path, String> rel = p -> root.relativize(p).toString().replace(File.separatorChar, '/');
        try (Stream<Path> top = Files.list(root)) {
            System.out.println("list " + top.map(rel).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> all = Files.walk(root)) {
            System.out.println("walk " + all.map(rel).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> shallow = Files.walk(root, 1)) {
            System.out.println("walk depth 1 " + shallow.map(rel).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> depth0 = Files.walk(root, 0)) {
            System.out.println("walk depth 0 " + depth0.map(rel).collect(Collectors.toList()));
        }
        BiPredicate<Path, BasicFileAttributes> logFiles = (p, a) -> a.isRegularFile() && p.toString().endsWith(".log");
        try (Stream<Path> found = Files.find(root, Integer.MAX_VALUE, logFiles)) {
            System.out.println("find logs " + found.map(rel).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> found = Files.find(root, 2, (p, a) -> a.isDirectory())) {
            System.out.println("find dirs " + found.map(rel).sorted().collect(Collectors.toList()));
        }
        // the walk is depth first: a directory comes before what it holds
        try (Stream<Path> all = Files.walk(root)) {
            List<String> order = all.map(rel).collect(Collectors.toList());
            boolean parentsFirst = order.stream().allMatch(p -> {
                int slash = p.lastIndexOf('/');
                return slash < 0 || order.indexOf(p.substring(0, slash)) < order.indexOf(p);
            });
            System.out.println("parents first " + parentsFirst + " root first " + order.get(0).isEmpty());
        }
        try (Stream<Path> found = Files.find(root, Integer.MAX_VALUE, logFiles)) {
            Map<String, Long> errors = found.sorted().flatMap(p -> {
                try {
                    return Files.lines(p).filter(l -> l.contains("ERROR")).map(l -> rel.apply(p) + ": " + l);
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
            }).collect(Collectors.groupingBy(s -> s.substring(0, s.indexOf(':')), TreeMap::new, Collectors.counting()));
            System.out.println("errors " + errors);
        }
        int[] closed = {0};
        try (Stream<String> lines = Files.lines(conf.resolve("app.properties")).onClose(() -> closed[0]++)) {
            System.out.println("properties " + lines.filter(l -> !l.startsWith("#"))
                    .map(l -> l.split("=")).collect(Collectors.toMap(a -> a[0], a -> Integer.valueOf(a[1]), Integer::sum, TreeMap::new)));
        }
        System.out.println("close handlers run " + closed[0]);
        try (Stream<String> lines = Files.lines(root.resolve("logs/2024/jan.log"), StandardCharsets.UTF_8)) {
            System.out.println("jan parallel dates " + lines.parallel().filter(l -> !l.isEmpty())
                    .map(l -> l.substring(0, 10)).distinct().collect(Collectors.toList()));
        }
        try (Stream<String> empty = Files.lines(root.resolve("logs/old.log"))) {
            System.out.println("empty file lines " + empty.count());
        }
        try {
            Files.lines(root.resolve("missing.txt"));
        } catch (NoSuchFileException e) {
            System.out.println("missing " + rel.apply(Paths.get(e.getFile())));
        }
        try {
            Files.list(root.resolve("README"));
        } catch (NotDirectoryException e) {
            System.out.println("not a directory " + rel.apply(Paths.get(e.getFile())));
        }
        try (Stream<Path> files = Files.list(root)) {
            Iterator<Path> it = files.iterator();
            int n = 0;
            while (it.hasNext()) {
                it.next();
                n++;
            }
            System.out.println("listed by iterator " + n);
        }
        long bytes;
        try (Stream<Path> all = Files.walk(root)) {
            bytes = all.filter(Files::isRegularFile).mapToLong(p -> {
                try {
                    return Files.size(p);
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
            }).sum();
        }
        System.out.println("total bytes " + bytes);
    }
}
