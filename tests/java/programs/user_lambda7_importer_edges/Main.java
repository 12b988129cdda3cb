import java.io.*;
import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Edges a batch importer meets: streams reused or closed, close handlers and their failures, iterators
// of streams, splits of sources, arrays made by toArray, reducing collectors, primitive optionals and
// functional interfaces, and handles turned into interface objects.
public class Main {
    public interface Parser { int parse(String s); }
    public interface Formatter { String format(String pattern, Object... args); }
    static int twiceParse(String s) { return 2 * Integer.parseInt(s); }

    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }

    public static void main(String[] args) throws Throwable {
        List<String> log = new ArrayList<>();
        Stream<String> s = Stream.of("a", "b", "c").onClose(() -> log.add("first")).onClose(() -> log.add("second"));
        t("count", () -> s.count());
        t("reuse", () -> s.count());
        t("reuse map", () -> s.map(x -> x));
        s.close();
        s.close();
        t("close log", () -> log);
        Stream<String> failing = Stream.of("x").onClose(() -> { throw new IllegalStateException("close one"); })
                .onClose(() -> { throw new IllegalArgumentException("close two"); }).onClose(() -> log.add("third ran"));
        try {
            failing.close();
        } catch (RuntimeException e) {
            System.out.println("close failed " + e + " suppressed " + Arrays.toString(e.getSuppressed()));
        }
        t("log", () -> log);
        Stream<String> same = Stream.of("y");
        RuntimeException shared = new RuntimeException("same");
        same = same.onClose(() -> { throw shared; }).onClose(() -> { throw shared; });
        try { same.close(); } catch (RuntimeException e) { System.out.println("same exception twice suppressed " + e.getSuppressed().length); }
        try (Stream<Integer> tw = Stream.of(1, 2).onClose(() -> System.out.println("try closed"))) {
            System.out.println("try sum " + tw.mapToInt(i -> i).sum());
        }
        // flatMap closes each inner stream after use
        List<String> innerClosed = new ArrayList<>();
        t("flatMap", () -> Stream.of(1, 2, 3).flatMap(i -> Stream.of(i, i * 10).onClose(() -> innerClosed.add("c" + i))).collect(Collectors.toList()));
        t("flatMap inner closed", () -> innerClosed);
        innerClosed.clear();
        t("flatMap short circuit", () -> Stream.of(1, 2, 3).flatMap(i -> Stream.of(i, i * 10).onClose(() -> innerClosed.add("c" + i))).filter(v -> v > 5).findFirst());
        t("flatMap short circuit closed", () -> innerClosed);
        t("flatMap null stream", () -> Stream.of(1, 2).flatMap(i -> i == 1 ? null : Stream.of(i)).collect(Collectors.toList()));
        t("IntStream flatMap", () -> IntStream.range(0, 4).flatMap(i -> IntStream.range(0, i)).boxed().collect(Collectors.toList()));
        // iterators of streams
        Iterator<String> it = Stream.of("p", "q").iterator();
        t("iterator next", () -> it.next() + it.next() + it.hasNext());
        t("iterator exhausted", () -> it.next());
        t("iterator remove", () -> { Iterator<String> i2 = Stream.of("r").iterator(); i2.next(); i2.remove(); return "removed"; });
        PrimitiveIterator.OfInt pit = IntStream.of(5, 6).iterator();
        t("primitive iterator", () -> pit.nextInt() + pit.next());
        t("primitive iterator forEachRemaining", () -> { PrimitiveIterator.OfInt p2 = IntStream.range(0, 5).iterator(); p2.nextInt(); StringBuilder sb = new StringBuilder(); p2.forEachRemaining((IntConsumer) sb::append); return sb; });
        // splits users can see
        Spliterator<Integer> sp = new ArrayList<>(Arrays.asList(1, 2, 3, 4, 5, 6, 7)).spliterator();
        Spliterator<Integer> prefix = sp.trySplit();
        t("ArrayList split", () -> prefix.estimateSize() + "+" + sp.estimateSize());
        Spliterator.OfInt range = IntStream.range(0, 10).spliterator();
        Spliterator.OfInt rprefix = range.trySplit();
        t("range split", () -> rprefix.estimateSize() + "+" + range.estimateSize() + " " + rprefix.getExactSizeIfKnown());
        Spliterator<String> unknown = Spliterators.spliteratorUnknownSize(Arrays.asList("u", "v", "w").iterator(), Spliterator.ORDERED);
        t("unknown size", () -> unknown.estimateSize() + " " + unknown.getExactSizeIfKnown() + " " + unknown.hasCharacteristics(Spliterator.SIZED));
        Spliterator<String> uprefix = unknown.trySplit();
        t("unknown split", () -> uprefix.estimateSize() + " " + uprefix.hasCharacteristics(Spliterator.SIZED) + " rest " + unknown.estimateSize());
        t("stream of unknown", () -> StreamSupport.stream(Spliterators.spliteratorUnknownSize(Arrays.asList(3, 1, 2).iterator(), 0), false).sorted().collect(Collectors.toList()));
        Spliterator<Integer> arrSp = Arrays.spliterator(new Integer[] {1, 2, 3, 4, 5, 6, 7, 8}, 2, 7);
        t("array range split", () -> { Spliterator<Integer> p = arrSp.trySplit(); return p.estimateSize() + "+" + arrSp.estimateSize(); });
        Spliterator<Integer> hs = new HashSet<>(Arrays.asList(1, 2, 3)).spliterator();
        t("HashSet characteristics", () -> hs.hasCharacteristics(Spliterator.DISTINCT) + " " + hs.hasCharacteristics(Spliterator.SIZED) + " " + hs.hasCharacteristics(Spliterator.ORDERED));
        Spliterator<Integer> generated = Stream.generate(() -> 1).spliterator();
        t("generate split", () -> generated.estimateSize() + " " + (generated.trySplit() != null));
        Spliterator<Integer> iterated = Stream.iterate(1, x -> x + 1).spliterator();
        t("iterate characteristics", () -> iterated.hasCharacteristics(Spliterator.ORDERED) + " " + iterated.estimateSize());
        // toArray
        t("toArray typed", () -> Stream.of("a", "b").toArray(String[]::new).getClass().getSimpleName());
        t("toArray wrong size", () -> Stream.of("a", "b").toArray(n -> new String[n + 1]).length);
        t("toArray wrong type", () -> Arrays.toString(Stream.of("a", 1).toArray(String[]::new)));
        t("toArray 2D", () -> Arrays.deepToString(Stream.of("ab", "cd").map(String::toCharArray).toArray(char[][]::new)));
        // reducing collectors
        t("reducing identity", () -> Stream.of(1, 2, 3, 4).collect(Collectors.reducing(0, Integer::sum)));
        t("reducing optional", () -> Stream.<Integer>empty().collect(Collectors.reducing(Integer::max)));
        t("reducing mapper", () -> Stream.of("a", "bb", "ccc").collect(Collectors.reducing(0, String::length, Integer::sum)));
        t("collectingAndThen", () -> Stream.of("z", "y").collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).getClass().getSimpleName());
        t("collectingAndThen unmodifiable", () -> Stream.of("z").collect(Collectors.collectingAndThen(Collectors.toList(), Collections::unmodifiableList)).add("w"));
        t("summarizingInt empty", () -> Stream.<String>empty().collect(Collectors.summarizingInt(String::length)));
        t("summarizingDouble", () -> Stream.of(1.5, 2.5).collect(Collectors.summarizingDouble(d -> d)));
        t("averagingLong empty", () -> Stream.<Long>empty().collect(Collectors.averagingLong(l -> l)));
        t("joining empty", () -> Stream.<String>empty().collect(Collectors.joining(",", "<", ">")));
        t("maxBy empty group", () -> Stream.of("a", "bb", "cc").collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.maxBy(Comparator.<String>naturalOrder()))));
        t("mapping toCollection", () -> Stream.of("b", "a", "b").collect(Collectors.mapping(String::toUpperCase, Collectors.toCollection(TreeSet::new))));
        t("partitioningBy empty", () -> Stream.<Integer>empty().collect(Collectors.partitioningBy(i -> i > 0)));
        Attempt.quiet("toMap duplicate", () -> Stream.of("a", "b", "a").collect(Collectors.toMap(x -> x, x -> 1)));
        t("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(x -> x, x -> null)));
        t("groupingBy null key", () -> Stream.of("a").collect(Collectors.groupingBy(x -> null)));
        // primitive optionals and specialised functions
        t("OptionalInt empty", () -> IntStream.empty().max() + " " + IntStream.empty().max().orElse(-1));
        t("OptionalInt getAsInt", () -> IntStream.empty().min().getAsInt());
        t("OptionalDouble average", () -> IntStream.of(1, 2).average() + " " + LongStream.empty().average());
        t("OptionalLong orElseThrow", () -> LongStream.empty().findFirst().orElseThrow(() -> new IllegalStateException("none")));
        t("Optional equals", () -> OptionalInt.of(3).equals(OptionalInt.of(3)) + " " + OptionalInt.empty().hashCode() + " " + Optional.of("x").hashCode());
        IntBinaryOperator gcd = (a, b) -> b == 0 ? a : 0;
        ToLongBiFunction<String, String> lens = (a, b) -> (long) a.length() * b.length();
        ObjIntConsumer<StringBuilder> rep = (sb, n) -> { for (int i = 0; i < n; i++) sb.append('*'); };
        StringBuilder stars = new StringBuilder();
        rep.accept(stars, 3);
        t("primitive functions", () -> gcd.applyAsInt(4, 0) + " " + lens.applyAsLong("ab", "cde") + " " + stars);
        t("IntUnaryOperator chain", () -> ((IntUnaryOperator) x -> x + 1).andThen(x -> x * 2).compose(x -> x - 3).applyAsInt(10));
        t("IntPredicate", () -> ((IntPredicate) x -> x > 0).negate().or(x -> x == 5).and(x -> x % 5 == 0).test(5));
        t("DoubleUnaryOperator identity", () -> DoubleUnaryOperator.identity().andThen(Math::sqrt).applyAsDouble(16));
        t("BinaryOperator minBy null", () -> BinaryOperator.minBy(null));
        t("Predicate isEqual null", () -> Predicate.isEqual(null).test(null) + " " + Predicate.isEqual("a").test(null));
        t("andThen null", () -> ((Function<String, String>) x -> x).andThen(null));
        // handles as interface objects
        MethodHandle parseH = MethodHandles.lookup().findStatic(Main.class, "twiceParse", MethodType.methodType(int.class, String.class));
        Parser parser = MethodHandleProxies.asInterfaceInstance(Parser.class, parseH);
        t("proxy", () -> parser.parse("21"));
        t("proxy wrapper", () -> MethodHandleProxies.isWrapperInstance(parser) + " " + (MethodHandleProxies.wrapperInstanceTarget(parser) == parseH));
        t("proxy bad number", () -> parser.parse("x"));
        t("proxy toString type", () -> parser.toString().startsWith("Main$Parser") || parser.toString().contains("Proxy"));
        MethodHandle fmt = MethodHandles.lookup().findStatic(String.class, "format", MethodType.methodType(String.class, String.class, Object[].class));
        Formatter f = MethodHandleProxies.asInterfaceInstance(Formatter.class, fmt);
        t("proxy varargs", () -> f.format("%s-%s", "a", "b"));
        t("proxy not interface", () -> MethodHandleProxies.asInterfaceInstance(String.class, parseH));
        t("proxy not functional", () -> MethodHandleProxies.asInterfaceInstance(List.class, parseH));
        Runnable run = MethodHandleProxies.asInterfaceInstance(Runnable.class, MethodHandles.constant(String.class, "dropped").asType(MethodType.methodType(void.class)));
        run.run();
        t("proxy runnable", () -> "ran");
        Comparator<String> cmpProxy = MethodHandleProxies.asInterfaceInstance(Comparator.class,
                MethodHandles.lookup().findVirtual(String.class, "compareTo", MethodType.methodType(int.class, String.class)));
        t("proxy comparator", () -> Stream.of("b", "c", "a").sorted(cmpProxy).collect(Collectors.toList()) + " " + cmpProxy.reversed().compare("a", "b"));
        t("proxy wrong arg", () -> cmpProxy.compare("a", (String) (Object) "b"));
        // streams of text
        t("Pattern split", () -> java.util.regex.Pattern.compile(",\\s*").splitAsStream("a, b,c,, d").collect(Collectors.toList()));
        t("Pattern split empty", () -> java.util.regex.Pattern.compile(",").splitAsStream("").count());
        t("lines", () -> new BufferedReader(new StringReader("x\r\ny\n\nz")).lines().collect(Collectors.toList()));
        t("chars", () -> "héllo".chars().filter(Character::isLetter).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining("|")));
        t("codePoints", () -> "a\uD83D\uDE00b".codePoints().count() + " " + "a\uD83D\uDE00b".chars().count());
        t("Random ints", () -> new Random(5).ints(5, 0, 10).boxed().collect(Collectors.toList()));
        t("Random longs", () -> new Random(5).longs(3, 100, 200).boxed().collect(Collectors.toList()));
        t("Random doubles", () -> new Random(5).doubles(2).boxed().collect(Collectors.toList()));
        t("Random ints bad", () -> new Random(5).ints(5, 10, 10));
        t("peek order", () -> { StringBuilder sb = new StringBuilder(); Stream.of(1, 2, 3).peek(i -> sb.append("p").append(i)).map(i -> i * 2).peek(i -> sb.append("q").append(i)).forEach(i -> sb.append(";")); return sb; });
        t("peek sorted order", () -> { StringBuilder sb = new StringBuilder(); Stream.of(3, 1, 2).peek(i -> sb.append("a").append(i)).sorted().forEach(i -> sb.append("b").append(i)); return sb; });
        t("limit laziness", () -> { StringBuilder sb = new StringBuilder(); Stream.iterate(1, i -> i + 1).peek(sb::append).filter(i -> i % 2 == 0).limit(2).count(); return sb; });
        t("allMatch empty", () -> Stream.empty().allMatch(x -> false) + " " + Stream.empty().anyMatch(x -> true) + " " + Stream.empty().noneMatch(x -> true));
        t("skip past end", () -> Stream.of(1, 2).skip(5).count());
        t("limit negative", () -> Stream.of(1).limit(-1));
        t("sorted stable", () -> Stream.of("bb", "a", "cc", "b", "aa").sorted(Comparator.comparingInt(String::length)).collect(Collectors.toList()));
        Attempt.quiet("sorted non-comparable", () -> Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList()));
        t("concat", () -> Stream.concat(Stream.of(1), Stream.of(2, 3)).collect(Collectors.toList()) + " " + IntStream.concat(IntStream.of(1), IntStream.empty()).sum());
        t("requireNonNull", () -> Objects.requireNonNull(null, "handler is required"));
        t("requireNonNull supplier", () -> Objects.requireNonNull(null, () -> "from supplier"));
        t("Optional.get", () -> Optional.empty().get());
        t("Optional.of null", () -> Optional.of(null));
        t("Optional filter map", () -> Optional.of("x").filter(v -> v.isEmpty()).map(String::length) + " " + Optional.of(" y ").map(String::trim).flatMap(v -> Optional.of(v + v)));
        t("Optional flatMap null", () -> Optional.of(1).flatMap(v -> null));
        t("Optional map null", () -> Optional.of(1).map(v -> null));
    }
}
