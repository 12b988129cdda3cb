import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

/**
 * Comparator combinators (nulls first and last, key extractors, reversed chains, entry
 * comparators) and the composition and identity methods of the functional interfaces.
 */
public class Main {
    interface Step { Object run() throws Throwable; }
    static void step(String what, Step s) {
        String r;
        try { r = String.valueOf(s.run()); }
        catch (Throwable t) { r = "threw " + t.getClass().getName() + (t instanceof NullPointerException ? "" : ": " + t.getMessage()); }
        System.out.println(what + " -> " + r);
    }
    static <T> List<T> sorted(Collection<T> c, Comparator<? super T> cmp) { List<T> l = new ArrayList<>(c); l.sort(cmp); return l; }
    static final class P { final String name; final int age; final Integer score;
        P(String n, int a, Integer s) { name = n; age = a; score = s; }
        String name() { return name; } int age() { return age; } Integer score() { return score; }
        public String toString() { return name + "/" + age + "/" + score; } }

    public static void main(String[] args) {
        List<String> words = Arrays.asList("pear", null, "Fig", "apple", null, "fig", "Banana");
        List<P> people = Arrays.asList(new P("ann", 30, 5), new P("bob", 25, null), new P("cy", 30, 2), new P("dee", 25, 9), new P("al", 30, null));
        step("nullsFirst natural", () -> sorted(words, Comparator.nullsFirst(Comparator.<String>naturalOrder())));
        step("nullsLast reverse", () -> sorted(words, Comparator.nullsLast(Comparator.<String>reverseOrder())));
        step("nullsFirst case insensitive then natural", () -> sorted(words, Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER.thenComparing(Comparator.naturalOrder()))));
        step("nullsLast null comparator", () -> sorted(words, Comparator.nullsLast(null)));
        step("nullsFirst reversed", () -> sorted(words, Comparator.nullsFirst(Comparator.<String>naturalOrder()).reversed()));
        step("natural with nulls", () -> sorted(words, Comparator.naturalOrder()));
        step("comparing age then name", () -> sorted(people, Comparator.comparing(P::age).thenComparing(P::name)));
        step("comparingInt reversed", () -> sorted(people, Comparator.comparingInt(P::age).reversed()));
        step("comparing reversed then name", () -> sorted(people, Comparator.comparing(P::age).reversed().thenComparing(P::name, Comparator.reverseOrder())));
        step("comparing key with nulls", () -> sorted(people, Comparator.comparing(P::score, Comparator.nullsLast(Comparator.naturalOrder())).thenComparing(P::name)));
        step("comparing key null value", () -> sorted(people, Comparator.comparing(P::score)));
        step("thenComparingInt Long Double", () -> sorted(people, Comparator.comparing((P p) -> p.name.length()).thenComparingInt(P::age).thenComparingLong(p -> -p.name.charAt(0)).thenComparingDouble(p -> 0.0)));
        step("reverseOrder reversed", () -> Comparator.<Integer>reverseOrder().reversed().compare(1, 2) + " " + Comparator.<Integer>naturalOrder().reversed().compare(1, 2));
        step("reverseOrder identity", () -> ((Object) Collections.reverseOrder() == (Object) Comparator.<String>reverseOrder()) + " " + ((Object) Comparator.<String>naturalOrder().reversed() == (Object) Comparator.<String>reverseOrder()));
        step("Collections.reverseOrder(cmp) reversed", () -> { Comparator<String> c = String.CASE_INSENSITIVE_ORDER; return (Collections.reverseOrder(Collections.reverseOrder(c)) == c) + " " + Collections.reverseOrder(null).compare("a", "b"); });
        step("comparing null extractor", () -> Comparator.comparing(null));
        step("thenComparing null", () -> Comparator.<String>naturalOrder().thenComparing((Comparator<String>) null));
        step("Map.Entry comparators", () -> { Map<String, Integer> m = new HashMap<>(); m.put("b", 1); m.put("a", 2); m.put("c", 1);
            return sorted(m.entrySet(), Map.Entry.<String, Integer>comparingByValue().thenComparing(Map.Entry.comparingByKey(Comparator.reverseOrder()))); });
        step("Map.Entry comparingByKey", () -> { Map<String, Integer> m = new TreeMap<>(); m.put("y", 0); m.put("x", 3); return sorted(m.entrySet(), Map.Entry.comparingByKey()); });
        step("BinaryOperator minBy maxBy", () -> BinaryOperator.minBy(Comparator.<String>naturalOrder()).apply("b", "a") + " " + BinaryOperator.maxBy(Comparator.comparing(String::length)).apply("aa", "bb"));
        Function<Integer, Integer> plus1 = x -> x + 1, times2 = x -> x * 2;
        step("andThen compose", () -> plus1.andThen(times2).apply(5) + " " + plus1.compose(times2).apply(5));
        step("identity", () -> Function.<String>identity().apply("same") + " " + (Function.identity() == Function.identity()) + " " + UnaryOperator.identity().apply(7));
        step("andThen null", () -> plus1.andThen(null));
        step("BiFunction andThen", () -> { BiFunction<String, Integer, String> rep = (s, n) -> { StringBuilder b = new StringBuilder(); for (int i = 0; i < n; i++) b.append(s); return b.toString(); }; return rep.andThen(String::length).apply("ab", 3); });
        Predicate<String> empty = String::isEmpty, longish = s -> s.length() > 3;
        step("Predicate negate and or", () -> empty.negate().test("") + " " + empty.or(longish).test("abcd") + " " + empty.negate().and(longish.negate()).test("ab"));
        step("Predicate short circuit", () -> { List<String> log = new ArrayList<>(); Predicate<String> a = s -> { log.add("a"); return false; }; Predicate<String> b = s -> { log.add("b"); return true; }; a.and(b).test("x"); a.or(b).test("x"); b.or(a).test("x"); return log; });
        step("Predicate isEqual", () -> Predicate.isEqual(null).test(null) + " " + Predicate.isEqual("a").test("a") + " " + Predicate.isEqual(null).test("a"));
        step("BiPredicate", () -> { BiPredicate<String, Integer> p = (s, n) -> s.length() == n; return p.and((s, n) -> n > 1).test("ab", 2) + " " + p.negate().or((s, n) -> false).test("a", 1); });
        step("Consumer andThen", () -> { StringBuilder b = new StringBuilder(); Consumer<String> c = b::append; c.andThen(s -> b.append("|")).andThen(c).accept("x"); return b; });
        step("Consumer andThen throws", () -> { StringBuilder b = new StringBuilder(); Consumer<String> c = s -> { throw new IllegalStateException("first " + s); }; try { c.andThen(b::append).accept("y"); } catch (IllegalStateException e) { return e.getMessage() + " [" + b + "]"; } return "no"; });
        step("BiConsumer andThen", () -> { Map<String, Integer> m = new TreeMap<>(); BiConsumer<String, Integer> put = m::put; put.andThen((k, v) -> m.put(k + k, v * 2)).accept("k", 4); return m; });
        step("primitive compositions", () -> { IntUnaryOperator inc = i -> i + 1; IntPredicate even = i -> i % 2 == 0; LongUnaryOperator sq = l -> l * l; DoubleUnaryOperator half = d -> d / 2;
            return inc.andThen(inc).compose(i -> i * 10).applyAsInt(1) + " " + even.negate().or(i -> i == 4).test(4) + " " + sq.andThen(l -> -l).applyAsLong(3) + " " + half.compose(d -> d + 1).applyAsDouble(2) + " " + IntUnaryOperator.identity().applyAsInt(-1) + " " + DoubleUnaryOperator.identity().applyAsDouble(0.5); });
        step("IntBinaryOperator Integer methods", () -> { IntBinaryOperator a = Integer::sum, b = Integer::max, c = Math::min; return a.applyAsInt(2, 3) + " " + b.applyAsInt(-1, -5) + " " + c.applyAsInt(7, 4); });
        step("Supplier of constructor", () -> { Supplier<List<String>> s = ArrayList::new; List<String> a = s.get(), b = s.get(); return (a != b) + " " + a; });
        step("BooleanSupplier ObjIntConsumer", () -> { BooleanSupplier t = () -> true; StringBuilder sb = new StringBuilder(); ObjIntConsumer<StringBuilder> oc = StringBuilder::append; oc.accept(sb, 42); return t.getAsBoolean() + " " + sb; });
        step("ToIntBiFunction IntToLongFunction", () -> { ToIntBiFunction<String, String> f = (x, y) -> x.compareTo(y); IntToLongFunction g = i -> (long) i << 33; return f.applyAsInt("a", "c") + " " + g.applyAsLong(1); });
        step("functional interface toString class", () -> { Runnable r = () -> { }; return r.getClass().getInterfaces()[0].getName() + " " + r.getClass().isSynthetic(); });
    }
}
