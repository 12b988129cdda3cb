import java.util.*;
import java.util.function.*;

/**
 * What the functional interfaces' default and static methods give back: lambdas, as getClass
 * shows them (synthetic classes named after the interface, none of them serializable), one
 * shared instance for identity, and each composition still doing its work in the right order.
 */
public class Main {
    /** The class of a library lambda as a program sees it: its name up to the generated part. */
    static String kind(Object o) {
        Class<?> c = o.getClass();
        String n = c.getName();
        int cut = n.indexOf("$$Lambda$");
        return (cut < 0 ? "named class " + n : "lambda of " + n.substring(0, cut))
                + (c.isSynthetic() ? " synthetic" : "") + (o instanceof java.io.Serializable ? " serializable" : "");
    }

    public static void main(String[] args) {
        Function<Integer, Integer> plus1 = x -> x + 1;
        Function<Integer, Integer> times2 = x -> x * 2;
        Predicate<String> empty = String::isEmpty;
        BiPredicate<String, Integer> longer = (s, n) -> s.length() > n;
        List<String> log = new ArrayList<>();
        Consumer<String> a = s -> log.add("a" + s);
        BiConsumer<String, Integer> b = (s, n) -> log.add("b" + s + n);
        IntPredicate even = x -> x % 2 == 0;
        LongPredicate big = x -> x > 100;
        DoublePredicate neg = x -> x < 0;
        IntUnaryOperator inc = x -> x + 1;
        LongUnaryOperator sq = x -> x * x;
        DoubleUnaryOperator half = x -> x / 2;
        IntConsumer ic = x -> log.add("i" + x);
        LongConsumer lc = x -> log.add("l" + x);
        DoubleConsumer dc = x -> log.add("d" + x);
        BinaryOperator<String> byLen = BinaryOperator.minBy(Comparator.comparing(String::length));

        Object[][] cases = {
            {"Function.identity", Function.identity(), Function.identity().apply("same")},
            {"Function.compose", plus1.compose(times2), plus1.compose(times2).apply(5)},
            {"Function.andThen", plus1.andThen(times2), plus1.andThen(times2).apply(5)},
            {"UnaryOperator.identity", UnaryOperator.identity(), UnaryOperator.<String>identity().apply("u")},
            {"BiFunction.andThen", ((BiFunction<Integer, Integer, Integer>) Integer::sum).andThen(times2),
                    ((BiFunction<Integer, Integer, Integer>) Integer::sum).andThen(times2).apply(3, 4)},
            {"BinaryOperator.minBy", byLen, byLen.apply("bb", "cc") + byLen.apply("ccc", "d")},
            {"BinaryOperator.maxBy", BinaryOperator.maxBy(Comparator.<Integer>naturalOrder()),
                    BinaryOperator.maxBy(Comparator.<Integer>naturalOrder()).apply(3, 9)},
            {"Predicate.negate", empty.negate(), empty.negate().test("")},
            {"Predicate.and", empty.and(s -> true), empty.and(s -> true).test("")},
            {"Predicate.or", empty.or(s -> s.startsWith("x")), empty.or(s -> s.startsWith("x")).test("xy")},
            {"Predicate.isEqual", Predicate.isEqual("k"), Predicate.isEqual("k").test("k") + " " + Predicate.isEqual("k").test(null)},
            {"Predicate.isEqual(null)", Predicate.isEqual(null), Predicate.isEqual(null).test(null) + " " + Predicate.isEqual(null).test("k")},
            {"BiPredicate.and", longer.and((s, n) -> n > 0), longer.and((s, n) -> n > 0).test("abc", 0)},
            {"BiPredicate.or", longer.or((s, n) -> n < 0), longer.or((s, n) -> n < 0).test("a", -1)},
            {"BiPredicate.negate", longer.negate(), longer.negate().test("abc", 1)},
            {"IntPredicate.and", even.and(x -> x > 2), even.and(x -> x > 2).test(4) + " " + even.and(x -> x > 2).test(2)},
            {"IntPredicate.or", even.or(x -> x == 1), even.or(x -> x == 1).test(1)},
            {"IntPredicate.negate", even.negate(), even.negate().test(3)},
            {"LongPredicate.negate", big.negate(), big.negate().test(101L)},
            {"DoublePredicate.or", neg.or(Double::isNaN), neg.or(Double::isNaN).test(Double.NaN)},
            {"IntUnaryOperator.identity", IntUnaryOperator.identity(), IntUnaryOperator.identity().applyAsInt(7)},
            {"IntUnaryOperator.compose", inc.compose(x -> x * 10), inc.compose(x -> x * 10).applyAsInt(2)},
            {"IntUnaryOperator.andThen", inc.andThen(x -> x * 10), inc.andThen(x -> x * 10).applyAsInt(2)},
            {"LongUnaryOperator.andThen", sq.andThen(x -> -x), sq.andThen(x -> -x).applyAsLong(3)},
            {"LongUnaryOperator.identity", LongUnaryOperator.identity(), LongUnaryOperator.identity().applyAsLong(-3)},
            {"DoubleUnaryOperator.compose", half.compose(x -> x + 1), half.compose(x -> x + 1).applyAsDouble(3)},
            {"DoubleUnaryOperator.identity", DoubleUnaryOperator.identity(), DoubleUnaryOperator.identity().applyAsDouble(0.5)},
        };
        for (Object[] c : cases) {
            System.out.println(c[0] + ": " + kind(c[1]) + " -> " + c[2]);
        }

        a.andThen(s -> log.add("then" + s)).accept("1");
        b.andThen((s, n) -> log.add("then" + s + n)).accept("2", 3);
        ic.andThen(x -> log.add("ithen" + x)).accept(4);
        lc.andThen(x -> log.add("lthen" + x)).accept(5L);
        dc.andThen(x -> log.add("dthen" + x)).accept(6.5);
        System.out.println("andThen order " + log);
        System.out.println("Consumer.andThen: " + kind(a.andThen(a)) + "; BiConsumer.andThen: " + kind(b.andThen(b))
                + "; IntConsumer.andThen: " + kind(ic.andThen(ic)));

        System.out.println("identity shared " + (Function.identity() == Function.identity()) + " "
                + (UnaryOperator.identity() == UnaryOperator.identity()) + " "
                + (IntUnaryOperator.identity() == IntUnaryOperator.identity()) + " "
                + (Function.identity() == (Object) UnaryOperator.identity()));
        // A failing step ends the composition where it fails; the first step's effect stays.
        log.clear();
        Consumer<String> failing = s -> { throw new IllegalStateException("no " + s); };
        try {
            a.andThen(failing).andThen(a).accept("x");
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage() + " after " + log);
        }
        try {
            plus1.andThen(null);
        } catch (NullPointerException e) {
            System.out.println("andThen(null): NullPointerException");
        }
        try {
            BinaryOperator.minBy(null);
        } catch (NullPointerException e) {
            System.out.println("minBy(null): NullPointerException");
        }
    }
}
