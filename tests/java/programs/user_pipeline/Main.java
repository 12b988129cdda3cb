import java.util.Arrays;
import java.util.Comparator;
import java.util.IntSummaryStatistics;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.Set;
import java.util.TreeMap;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.UnaryOperator;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import java.util.stream.Stream;

// A text-processing pipeline: words of a text counted, grouped and partitioned with collectors,
// Optional, method references of every kind, and default and static interface methods.
public class Main {
    static final String TEXT = "The quick brown fox jumps over the lazy dog. The dog sleeps; the fox runs!\n"
            + "A stitch in time saves nine. Nine lives has the cat, and the cat naps in the sun.\n"
            + "Time flies like an arrow; fruit flies like a banana.";

    interface Scorer {
        int score(String word);
        default Scorer plus(Scorer other) { return w -> score(w) + other.score(w); }
        default Scorer times(int k) { return w -> k * score(w); }
        static Scorer length() { return String::length; }
        static Scorer vowels() { return w -> (int) w.chars().filter(c -> "aeiou".indexOf(c) >= 0).count(); }
    }

    static final class Word implements Comparable<Word> {
        final String text;
        final int line;
        Word(String text, int line) { this.text = text; this.line = line; }
        String text() { return text; }
        int line() { return line; }
        boolean isLong() { return text.length() > 4; }
        static boolean isShort(Word w) { return w.text.length() <= 3; }
        public int compareTo(Word o) { return text.compareTo(o.text); }
        @Override public String toString() { return text + "@" + line; }
    }

    final String prefix;
    Main(String prefix) { this.prefix = prefix; }
    String tag(String s) { return prefix + s; }

    static <T, R> List<R> mapAll(List<T> in, Function<? super T, ? extends R> f) {
        return in.stream().map(f).collect(Collectors.toList());
    }

    public static void main(String[] args) {
        String[] lines = TEXT.split("\n");
        List<Word> words = IntStream.range(0, lines.length).boxed()
                .flatMap(i -> Arrays.stream(lines[i].split("[^A-Za-z]+")).filter(s -> !s.isEmpty())
                        .map(String::toLowerCase).map(s -> new Word(s, i + 1)))
                .collect(Collectors.toList());
        System.out.println("words: " + words.size());

        Map<String, Long> counts = words.stream().collect(Collectors.groupingBy(Word::text, TreeMap::new, Collectors.counting()));
        System.out.println("counts: " + counts);

        Map<Integer, List<String>> byLength = words.stream().map(Word::text).distinct()
                .collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.toList()));
        System.out.println("by length: " + byLength);

        Map<Boolean, Long> longOrNot = words.stream().collect(Collectors.partitioningBy(Word::isLong, Collectors.counting()));
        System.out.println("long or not: " + longOrNot);

        Map<Integer, String> perLine = words.stream().collect(Collectors.groupingBy(Word::line, TreeMap::new,
                Collectors.mapping(Word::text, Collectors.joining(",", "<", ">"))));
        System.out.println("per line: " + perLine);

        Map<Integer, Set<String>> shortPerLine = words.stream().filter(Word::isShort)
                .collect(Collectors.groupingBy(Word::line, TreeMap::new, Collectors.mapping(Word::text, Collectors.toCollection(java.util.TreeSet::new))));
        System.out.println("short per line: " + shortPerLine);

        Optional<Word> longest = words.stream().max(Comparator.comparingInt((Word w) -> w.text.length()).thenComparing(Comparator.reverseOrder()));
        System.out.println("longest: " + longest.map(Word::toString).orElse("none"));
        Optional<String> zed = words.stream().map(Word::text).filter(s -> s.startsWith("z")).findFirst();
        System.out.println("z word: " + zed.isPresent() + " " + zed.orElseGet(() -> "-") + " " + zed.map(String::length));
        System.out.println("optional chain: " + Optional.of("  padded ").map(String::trim).filter(s -> s.length() > 3).flatMap(s -> Optional.of(s.toUpperCase())));
        try {
            zed.orElseThrow(() -> new IllegalStateException("no z word"));
        } catch (IllegalStateException e) {
            System.out.println("orElseThrow: " + e.getMessage());
        }

        IntSummaryStatistics stats = words.stream().mapToInt(w -> w.text.length()).summaryStatistics();
        System.out.println("stats: " + stats);
        System.out.println("average: " + words.stream().collect(Collectors.averagingInt(w -> w.text.length())));

        // Method references of every kind.
        Function<String, Integer> staticRef = Integer::parseInt;
        Main m = new Main("#");
        Function<String, String> boundRef = m::tag;
        Function<String, String> unboundRef = String::toUpperCase;
        Supplier<StringBuilder> ctorRef = StringBuilder::new;
        Function<Integer, int[]> arrayCtorRef = int[]::new;
        BiFunction<String, String, Boolean> twoArgUnbound = String::equalsIgnoreCase;
        UnaryOperator<String> superRef = new Main("$") {
            @Override String tag(String s) { return "[" + super.tag(s) + "]"; }
            UnaryOperator<String> viaSuper() { return super::tag; }
        }.viaSuper();
        Function<String, Word> ctorTwo = s -> new Word(s, 0);
        System.out.println("refs: " + staticRef.apply("42") + " " + boundRef.apply("x") + " " + unboundRef.apply("up") + " "
                + ctorRef.get().append("sb") + " " + arrayCtorRef.apply(3).length + " " + twoArgUnbound.apply("aB", "Ab") + " "
                + superRef.apply("s") + " " + ctorTwo.andThen(Word::toString).apply("w"));
        Predicate<String> empty = String::isEmpty;
        System.out.println("predicates: " + Stream.of("", "a", " ").map(empty.negate().and(s -> !s.trim().isEmpty())::test).collect(Collectors.toList()));
        System.out.println("mapAll: " + mapAll(Arrays.asList(1, 2, 3), Object::toString) + mapAll(Arrays.asList("a", "bb"), String::length));

        Scorer scorer = Scorer.length().plus(Scorer.vowels().times(10));
        String best = words.stream().map(Word::text).distinct().sorted()
                .max(Comparator.comparingInt(scorer::score)).get();
        System.out.println("best by scorer: " + best + " " + scorer.score(best));

        String acronym = words.stream().filter(w -> w.line == 2).map(w -> w.text.substring(0, 1)).reduce("", String::concat);
        System.out.println("acronym: " + acronym);
        System.out.println("sorted distinct top5: " + words.stream().map(Word::text).distinct().sorted(Comparator.comparing(String::length).reversed().thenComparing(Function.identity())).limit(5).collect(Collectors.joining(" ")));
        System.out.println("to map: " + words.stream().filter(w -> w.text.length() == 5).collect(Collectors.toMap(Word::text, Word::line, Integer::sum, TreeMap::new)));
        try {
            words.stream().collect(Collectors.toMap(Word::text, Word::line));
        } catch (IllegalStateException e) {
            System.out.println("duplicate key: " + e.getMessage().startsWith("Duplicate key"));
        }
        System.out.println("iterate: " + Stream.iterate(1, x -> x * 3).limit(8).map(String::valueOf).collect(Collectors.joining("/")));
        System.out.println("sum of squares: " + IntStream.rangeClosed(1, 100).map(x -> x * x).sum()
                + " any>9000: " + IntStream.rangeClosed(1, 100).anyMatch(x -> x * x > 9000)
                + " none<0: " + IntStream.rangeClosed(1, 100).noneMatch(x -> x < 0));
        System.out.println("parallel sum: " + IntStream.rangeClosed(1, 10000).parallel().asLongStream().sum());
        System.out.println("sorted words: " + words.stream().sorted().skip(40).limit(5).collect(Collectors.toList()));
    }
}
