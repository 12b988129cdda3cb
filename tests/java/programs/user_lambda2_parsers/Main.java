import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A small parser-combinator library made of lambdas, an arithmetic grammar built with it, and a rule
// engine of composed predicates and functions that checks the parsed orders.
public class Main {
    static final class Result<T> {
        final T value; final int pos;
        Result(T value, int pos) { this.value = value; this.pos = pos; }
        @Override public String toString() { return value + "@" + pos; }
    }

    @FunctionalInterface
    interface Parser<T> {
        Optional<Result<T>> parse(String in, int pos);

        default <R> Parser<R> map(Function<? super T, ? extends R> f) {
            return (in, pos) -> parse(in, pos).map(r -> new Result<R>(f.apply(r.value), r.pos));
        }
        default <R> Parser<R> then(Function<? super T, Parser<R>> next) {
            return (in, pos) -> parse(in, pos).flatMap(r -> next.apply(r.value).parse(in, r.pos));
        }
        default Parser<T> or(Parser<T> other) {
            return (in, pos) -> {
                Optional<Result<T>> r = parse(in, pos);
                return r.isPresent() ? r : other.parse(in, pos);
            };
        }
        default Parser<List<T>> many() {
            return (in, pos) -> {
                List<T> out = new ArrayList<>();
                int p = pos;
                for (Optional<Result<T>> r; (r = parse(in, p)).isPresent(); p = r.get().pos) out.add(r.get().value);
                return Optional.of(new Result<>(out, p));
            };
        }
        default <U> Parser<T> skip(Parser<U> after) { return then(v -> after.map(u -> v)); }
        default Parser<T> token() { return skip(WS); }

        static <T> Parser<T> pure(T v) { return (in, pos) -> Optional.of(new Result<>(v, pos)); }
        static <T> Parser<T> lazy(Supplier<Parser<T>> s) { return (in, pos) -> s.get().parse(in, pos); }
        static Parser<Character> satisfy(IntPredicate p) {
            return (in, pos) -> pos < in.length() && p.test(in.charAt(pos))
                    ? Optional.of(new Result<>(in.charAt(pos), pos + 1)) : Optional.empty();
        }
        static Parser<Character> ch(char c) { return satisfy(x -> x == c).token(); }

        // Built once, when the interface is first used.
        Parser<List<Character>> WS = satisfy(Character::isWhitespace).many();
        Parser<Integer> NUMBER = satisfy(Character::isDigit).map(c -> c - '0').then(d -> satisfy(Character::isDigit).many()
                .map(ds -> ds.stream().reduce(d, (acc, x) -> acc * 10 + (x - '0'), (a, b) -> a))).token();
        Parser<String> WORD = satisfy(Character::isLetter).then(c -> satisfy(Character::isLetterOrDigit).many()
                .map(cs -> cs.stream().map(String::valueOf).collect(Collectors.joining("", String.valueOf(c), "")))).token();
    }

    static <T> Parser<T> chainLeft(Parser<T> operand, Parser<BinaryOperator<T>> op) {
        return operand.then(first -> op.then(f -> operand.map(x -> (Function<T, T>) acc -> f.apply(acc, x))).many()
                .map(fs -> fs.stream().reduce(Function.<T>identity(), Function::andThen).apply(first)));
    }

    // Grammar: expr := term (('+'|'-') term)*; term := factor (('*'|'/') factor)*; factor := NUMBER | '(' expr ')' | '-' factor
    static final Parser<Long> EXPR;
    static {
        Map<Character, BinaryOperator<Long>> ops = new HashMap<>();
        ops.put('+', Long::sum);
        ops.put('-', (a, b) -> a - b);
        ops.put('*', (a, b) -> a * b);
        ops.put('/', Math::floorDiv);
        Function<String, Parser<BinaryOperator<Long>>> opOf = set -> set.chars()
                .mapToObj(c -> Parser.ch((char) c).map(ops::get))
                .reduce(Parser::or).orElseThrow(IllegalStateException::new);
        Parser<Long>[] self = new Parser[1];
        Parser<Long> factor = Parser.NUMBER.map(Integer::longValue)
                .or(Parser.ch('(').then(o -> Parser.lazy(() -> self[0])).skip(Parser.ch(')')))
                .or(Parser.ch('-').then(m -> Parser.lazy(() -> self[1 - 1]).map(v -> -v)));
        Parser<Long> term = chainLeft(factor, opOf.apply("*/"));
        self[0] = chainLeft(term, opOf.apply("+-"));
        EXPR = Parser.WS.then(w -> self[0]);
    }

    static long eval(String s) {
        return EXPR.parse(s, 0).filter(r -> r.pos == s.length()).map(r -> r.value)
                .orElseThrow(() -> new IllegalArgumentException("cannot parse: " + s));
    }

    // Orders parsed from "name qty price" lines.
    static final class Order {
        final String item; final int qty; final int price;
        Order(String item, int qty, int price) { this.item = item; this.qty = qty; this.price = price; }
        @Override public String toString() { return item + "x" + qty + "@" + price; }
    }
    static final Parser<Order> ORDER = Parser.WS.then(w -> Parser.WORD).then(item -> Parser.NUMBER
            .then(q -> Parser.NUMBER.map(p -> new Order(item, q, p))));

    // A rule engine: named predicates and value adjustments composed from small parts.
    static final class Rule {
        final String name; final Predicate<Order> when; final UnaryOperator<Integer> adjust;
        Rule(String name, Predicate<Order> when, UnaryOperator<Integer> adjust) { this.name = name; this.when = when; this.adjust = adjust; }
    }

    static Function<Integer, Function<Integer, Function<Integer, Integer>>> curried() {
        return a -> b -> c -> a * 100 + b * 10 + c;
    }

    interface Sneaky {
        @SuppressWarnings("unchecked")
        static <E extends Throwable> RuntimeException raise(Throwable t) throws E { throw (E) t; }
    }
    @FunctionalInterface interface CheckedFunction<A, B> { B apply(A a) throws Exception; }
    static <A, B> Function<A, B> unchecked(CheckedFunction<A, B> f) {
        return a -> {
            try { return f.apply(a); } catch (Exception e) { throw Sneaky.<RuntimeException>raise(e); }
        };
    }

    // Recursion through a field holding a lambda that refers to the field.
    final Function<Integer, Long> fib = n -> n < 2 ? (long) n : this.fib.apply(n - 1) + this.fib.apply(n - 2);
    static final IntUnaryOperator FACT;
    static { IntUnaryOperator[] h = new IntUnaryOperator[1]; h[0] = n -> n <= 1 ? 1 : n * h[0].applyAsInt(n - 1); FACT = h[0]; }

    public static void main(String[] args) throws Exception {
        for (String s : new String[]{"1+2*3", " (1+2)*3 ", "100/7/2", "-7/2", "2*(3+(4-1))*-2", "10-3-2", "12 34", "(1+", ""}) {
            try {
                System.out.println("eval [" + s + "] = " + eval(s));
            } catch (IllegalArgumentException e) {
                System.out.println("eval [" + s + "] " + e.getMessage());
            }
        }
        System.out.println("partial " + EXPR.parse("3*4)", 0) + " " + Parser.NUMBER.parse("x", 0));
        System.out.println("many " + Parser.WORD.many().parse("alpha beta9 gamma 42", 0));

        String text = "apple 3 120\n banana 12 25\ncherry 0 900\n durian 2 1500\nfig 40 10";
        List<Order> orders = Arrays.stream(text.split("\n")).map(l -> ORDER.parse(l, 0)).filter(Optional::isPresent)
                .map(Optional::get).map(r -> r.value).collect(Collectors.toList());
        System.out.println("orders " + orders);

        Predicate<Order> empty = o -> o.qty == 0;
        Predicate<Order> bulk = o -> o.qty >= 10;
        Predicate<Order> pricey = o -> o.price >= 1000;
        Predicate<Order> named = Predicate.isEqual("fig").negate().negate().and(x -> true).or(x -> false)::test;
        Predicate<Order> isFig = o -> named.test(null) || "fig".equals(o.item);
        List<Rule> rules = Arrays.asList(
                new Rule("reject-empty", empty, t -> 0),
                new Rule("bulk-discount", bulk.and(empty.negate()), t -> t * 9 / 10),
                new Rule("luxury-tax", pricey.or(isFig.and(bulk)), t -> t + t / 20),
                new Rule("round", o -> true, t -> (t + 5) / 10 * 10));
        for (Order o : orders) {
            Function<Integer, Integer> pipeline = rules.stream().filter(r -> r.when.test(o))
                    .map(r -> (Function<Integer, Integer>) r.adjust).reduce(Function.identity(), Function::andThen);
            List<String> fired = rules.stream().filter(r -> r.when.test(o)).map(r -> r.name).collect(Collectors.toList());
            System.out.println(o + " -> " + pipeline.apply(o.qty * o.price) + " " + fired);
        }
        Function<Integer, Integer> twice = x -> x * 2, plus3 = x -> x + 3;
        System.out.println("compose " + twice.compose(plus3).apply(5) + " " + twice.andThen(plus3).apply(5)
                + " " + Function.<Integer>identity().compose(twice).andThen(plus3).apply(1));
        BiFunction<String, Integer, String> rep = (s, n) -> String.join("", Collections.nCopies(n, s));
        System.out.println("bi " + rep.andThen(String::toUpperCase).apply("ab", 3));
        UnaryOperator<String> up = UnaryOperator.identity();
        System.out.println("unary " + up.apply("same") + " " + (UnaryOperator.identity() == UnaryOperator.identity()));

        System.out.println("curried " + curried().apply(1).apply(2).apply(3));
        Supplier<Supplier<Supplier<String>>> nested = () -> () -> () -> "deep";
        System.out.println("nested " + nested.get().get().get());
        Function<Integer, Function<Integer, IntFunction<int[]>>> ranges = lo -> hi -> step ->
                IntStream.iterate(lo, i -> i + step).limit(Math.max(0, (hi - lo + step - 1) / step)).toArray();
        System.out.println("ranges " + Arrays.toString(ranges.apply(3).apply(20).apply(4)));

        Main m = new Main();
        System.out.println("fib " + IntStream.rangeClosed(0, 15).mapToObj(m.fib::apply).map(String::valueOf).collect(Collectors.joining(",")));
        System.out.println("fact " + FACT.applyAsInt(10));

        Function<String, Integer> parseStrict = unchecked(s -> {
            if (s.startsWith("!")) throw new java.io.IOException("bang " + s);
            return Integer.parseInt(s);
        });
        try {
            System.out.println(Stream.of("1", "2", "!3").map(parseStrict).collect(Collectors.toList()));
        } catch (Exception e) {
            System.out.println("sneaky " + e.getClass().getName() + ": " + e.getMessage() + " checked=" + !(e instanceof RuntimeException));
        }

        Optional<String> name = Optional.of("  Ada ");
        System.out.println("opt " + name.map(String::trim).filter(s -> !s.isEmpty()).flatMap(s -> s.length() > 2 ? Optional.of(s.length()) : Optional.empty()));
        System.out.println("opt " + Optional.<String>empty().flatMap(s -> Optional.of(1)) + " " + Optional.empty().orElseGet(() -> "made")
                + " " + Optional.ofNullable(null).map(Object::toString).orElse("none"));
        int[] calls = {0};
        Optional.of("present").orElseGet(() -> { calls[0]++; return "unused"; });
        System.out.println("orElseGet calls " + calls[0]);
        try {
            Optional.empty().orElseThrow(() -> new NoSuchElementException("nothing for key 42"));
        } catch (NoSuchElementException e) {
            System.out.println("orElseThrow " + e.getMessage());
        }
        try {
            Optional.of(1).flatMap(x -> null);
        } catch (NullPointerException e) {
            System.out.println("flatMap null " + e.getClass().getSimpleName());
        }
        try {
            Optional.empty().get();
        } catch (NoSuchElementException e) {
            System.out.println("get " + e.getMessage());
        }
        Optional<Optional<String>> oo = Optional.of(Optional.empty());
        System.out.println("optopt " + oo + " " + oo.flatMap(Function.identity()) + " " + oo.hashCode() + " " + Optional.of("k").hashCode()
                + " " + Optional.of(List.class.getSimpleName()).equals(Optional.of("List")));
        OptionalInt oi = IntStream.of(4, 9, 2).filter(i -> i > 5).findFirst();
        System.out.println("optint " + oi + " " + IntStream.empty().max() + " " + OptionalDouble.of(-0.0) + " " + OptionalLong.empty().orElseGet(() -> 7L));
    }
}
