import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Functional interfaces composed (and, negate, andThen, compose), visitors and generic bridges,
// Iterable sources turned into streams, and the Spliterators factories split and drained.
public class Main {
    interface Registry {
        Map<String, IntBinaryOperator> OPS = build();
        static Map<String, IntBinaryOperator> build() {
            Map<String, IntBinaryOperator> m = new LinkedHashMap<>();
            m.put("max", Math::max); m.put("min", Math::min); m.put("pow", (a, b) -> (int) Math.pow(a, b));
            return m;
        }
    }
    interface Visitor<R> {
        R visitNum(int n);
        R visitAdd(Expr a, Expr b);
    }
    interface Expr {
        <R> R accept(Visitor<R> v);
        static Expr num(int n) { return new Expr() { public <R> R accept(Visitor<R> v) { return v.visitNum(n); } }; }
        static Expr add(Expr a, Expr b) { return new Expr() { public <R> R accept(Visitor<R> v) { return v.visitAdd(a, b); } }; }
    }
    static abstract class Transformer<A, B> implements Function<A, B> {
        abstract B transform(A a);
        public B apply(A a) { return transform(a); }
    }
    static class Counter {
        private int count;
        IntSupplier next = () -> ++count;
        Runnable reset() { return () -> count = 0; }
    }
    static class Range implements Iterable<Integer> {
        final int lo, hi;
        Range(int lo, int hi) { this.lo = lo; this.hi = hi; }
        public Iterator<Integer> iterator() {
            return new Iterator<Integer>() {
                int cur = lo;
                public boolean hasNext() { return cur < hi; }
                public Integer next() { if (cur >= hi) throw new NoSuchElementException(); return cur++; }
            };
        }
    }
    static <T, R> List<R> mapAll(Collection<? extends T> xs, Function<? super T, ? extends R> f) {
        List<R> out = new ArrayList<>();
        for (T x : xs) out.add(f.apply(x));
        return out;
    }
    static <T extends Comparable<? super T>> BinaryOperator<T> larger() { return (a, b) -> a.compareTo(b) >= 0 ? a : b; }

    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) {
        Registry.OPS.forEach((k, v) -> System.out.println(k + " " + v.applyAsInt(2, 5)));
        Expr e = Expr.add(Expr.num(3), Expr.add(Expr.num(4), Expr.num(5)));
        System.out.println(e.accept(new Visitor<Integer>() {
            public Integer visitNum(int n) { return n; }
            public Integer visitAdd(Expr a, Expr b) { return a.accept(this) + b.accept(this); }
        }) + " " + e.accept(new Visitor<String>() {
            public String visitNum(int n) { return String.valueOf(n); }
            public String visitAdd(Expr a, Expr b) { return "(" + a.accept(this) + "+" + b.accept(this) + ")"; }
        }));
        Transformer<String, Integer> t = new Transformer<String, Integer>() { Integer transform(String s) { return s.length(); } };
        System.out.println(mapAll(Arrays.asList("a", "bb", "ccc"), t) + " " + t.andThen(i -> i * 10).apply("four") + " " + mapAll(new TreeSet<>(Arrays.asList(3, 1, 2)), Object::toString));
        Counter c = new Counter();
        c.next.getAsInt(); c.next.getAsInt();
        System.out.println(c.next.getAsInt());
        c.reset().run();
        System.out.println(c.next.getAsInt());
        StringBuilder sb = new StringBuilder();
        new Range(3, 7).forEach(sb::append);
        System.out.println(sb + " " + StreamSupport.stream(new Range(0, 5).spliterator(), false).map(i -> i * i).collect(Collectors.toList()));
        Spliterator<Integer> sp = new Range(0, 3).spliterator();
        System.out.println(sp.estimateSize() + " " + sp.hasCharacteristics(Spliterator.SIZED) + " " + sp.getExactSizeIfKnown());
        System.out.println(Stream.of("pear", "fig", "apple").reduce(larger()).get() + " " + Main.<Integer>larger().apply(3, 8));

        Predicate<String> empty = String::isEmpty;
        Predicate<String> longish = s -> s.length() > 3;
        System.out.println(Stream.of("", "ab", "abcd").map(s -> empty.negate().and(longish.negate()).or(Predicate.isEqual("abcd")).test(s)).collect(Collectors.toList()));
        System.out.println(Predicate.isEqual(null).test(null) + " " + Function.<String>identity().apply("id") + " " + UnaryOperator.<Integer>identity().apply(4) + " " + ((BiFunction<Integer, Integer, Integer>) Integer::sum).andThen(x -> -x).apply(2, 3));
        IntPredicate ev = i -> i % 2 == 0;
        System.out.println(IntStream.range(0, 10).filter(ev.negate().or(i -> i == 4)).boxed().collect(Collectors.toList()) + " " + ((IntUnaryOperator) i -> i + 1).andThen(i -> i * 3).compose(i -> i - 1).applyAsInt(5) + " " + ((DoubleUnaryOperator) d -> d / 2).andThen(Math::floor).applyAsDouble(7));
        BiConsumer<List<String>, String> add = List::add;
        List<String> l = new ArrayList<>();
        add.andThen((li, s) -> li.add(s.toUpperCase())).accept(l, "x");
        Consumer<List<String>> clear = List::clear;
        System.out.println(l + " " + ((Supplier<String>) "lit"::toString).get());
        clear.andThen(li -> li.add("after")).accept(l);
        System.out.println(l);
        try { Objects.requireNonNull((Function<String, String>) null); } catch (NullPointerException ex) { System.out.println("npe"); }
        try { empty.and(null); } catch (NullPointerException ex) { System.out.println("and(null) npe"); }
        try { Function.<String>identity().andThen(null); } catch (NullPointerException ex) { System.out.println("andThen(null) npe"); }

        Spliterator<String> arr = Spliterators.spliterator(new String[]{"a", "b", "c", "d", "e"}, 1, 4, Spliterator.ORDERED);
        System.out.println(arr.estimateSize() + " " + arr.characteristics());
        Spliterator<String> pre = arr.trySplit();
        StringBuilder parts = new StringBuilder();
        pre.forEachRemaining(parts::append); parts.append('|'); arr.forEachRemaining(parts::append);
        System.out.println(parts);
        Iterator<Integer> it = Spliterators.iterator(Spliterators.spliterator(new int[]{7, 8, 9}, 0));
        while (it.hasNext()) System.out.print(it.next() + ";");
        System.out.println();
        Spliterator<Object> em = Spliterators.emptySpliterator();
        System.out.println(em.estimateSize() + " " + em.characteristics() + " " + em.tryAdvance(x -> {}) + " " + Spliterators.emptyIntSpliterator().characteristics());
        Spliterator<Integer> unk = Spliterators.spliteratorUnknownSize(Arrays.asList(1, 2, 3).iterator(), Spliterator.ORDERED);
        System.out.println(unk.estimateSize() + " " + unk.characteristics() + " " + unk.getExactSizeIfKnown());
        Spliterator<Integer> abs = new Spliterators.AbstractSpliterator<Integer>(10, Spliterator.ORDERED) {
            int i = 0;
            public boolean tryAdvance(Consumer<? super Integer> a) { if (i >= 2500) return false; a.accept(i++); return true; }
        };
        Spliterator<Integer> first = abs.trySplit();
        System.out.println(first.estimateSize() + " " + first.characteristics() + " " + abs.estimateSize() + " " + abs.characteristics());
        long firstCount = StreamSupport.stream(first, false).count();
        System.out.println(firstCount + " " + StreamSupport.stream(abs, false).count());
        Spliterator.OfInt ints = IntStream.range(0, 8).spliterator();
        Spliterator.OfInt intsHalf = ints.trySplit();
        System.out.println(intsHalf.estimateSize() + " " + ints.estimateSize() + " " + ints.characteristics() + " " + (ints.getComparator() == null));
        try { Stream.of(3, 1).sorted().spliterator().getComparator(); System.out.println("sorted natural ok"); } catch (IllegalStateException ex) { System.out.println("ise"); }
        Spliterator<String> ts = new TreeSet<>(Arrays.asList("b", "a")).spliterator();
        System.out.println(ts.characteristics() + " " + (ts.getComparator() == null));
        try { Arrays.asList(1).spliterator().getComparator(); } catch (IllegalStateException ex) { System.out.println("unsorted getComparator ise"); }
        System.out.println(Stream.of(1, 2, 3).parallel().spliterator().hasCharacteristics(Spliterator.SIZED));
        System.out.println(IntStream.range(0, 20).boxed().collect(Collectors.toList()).stream().parallel().map(x -> x + 1).reduce(0, Integer::sum, Integer::sum));
        p(IntStream.range(0, 20).parallel().collect(StringBuilder::new, StringBuilder::append, StringBuilder::append));
        p(Stream.of("x", "y", "z").parallel().collect(ArrayList::new, ArrayList::add, ArrayList::addAll));
        System.out.println(Arrays.stream(new int[]{1, 2, 3, 4, 5}, 1, 4).sum() + " " + Arrays.stream(new String[]{"a", "b"}).count() + " " + new Random(42).ints(5, 0, 10).boxed().collect(Collectors.toList()) + " " + new Random(7).doubles(2).mapToObj(d -> String.format("%.4f", d)).collect(Collectors.toList()));
        Map<Boolean, Map<Integer, List<String>>> nested = Stream.of("a", "bb", "cc", "ddd", "e").collect(Collectors.partitioningBy(s -> s.length() > 1, Collectors.groupingBy(String::length, TreeMap::new, Collectors.toList())));
        System.out.println(nested);
        p(Stream.of("a", "bb", "cc").collect(Collectors.toMap(String::length, Function.identity(), (x, y) -> x + y, LinkedHashMap::new)));
        p(IntStream.rangeClosed(1, 4).mapToObj(Integer::valueOf).collect(Collectors.collectingAndThen(Collectors.summingInt(Integer::intValue), s -> "sum=" + s)));
        p(Stream.of(1, 2, 3, 4).collect(Collectors.groupingBy(i -> i % 2 == 0 ? "even" : "odd", TreeMap::new, Collectors.mapping(i -> i * i, Collectors.toCollection(TreeSet::new)))));
    }
}
