import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A fluent query builder and a small pricing DSL: generic builder methods with wildcards and bridges,
// default methods overriding each other across interface hierarchies, Iface.super.m() calls, static
// interface methods, enum constants with bodies holding lambdas and switches over enums in lambdas.
public class Main {
    interface Named { default String name() { return "named"; } default String describe() { return "Named[" + name() + "]"; } }
    interface Labelled extends Named { @Override default String name() { return "labelled"; } }
    interface Tagged extends Named { @Override default String describe() { return "Tagged<" + Named.super.describe() + ">"; } }
    interface Both extends Labelled, Tagged {
        @Override default String describe() { return Tagged.super.describe() + "+" + Labelled.super.name(); }
    }
    static class Thing implements Both { }
    static class Custom extends Thing { @Override public String name() { return "custom"; } }
    interface Left { default String side() { return "left"; } }
    interface Right { default String side() { return "right"; } }
    static class Middle implements Left, Right { public String side() { return Left.super.side() + "|" + Right.super.side(); } }

    interface Shape { double area(); static Shape square(double s) { return () -> s * s; } default Shape scaled(double k) { return () -> area() * k * k; } }

    static abstract class Builder<T, B extends Builder<T, B>> {
        final List<String> parts = new ArrayList<>();
        @SuppressWarnings("unchecked") B self() { return (B) this; }
        B with(String p) { parts.add(p); return self(); }
        <V> B withAll(Collection<? extends V> vs, Function<? super V, String> f) { vs.forEach(v -> parts.add(f.apply(v))); return self(); }
        abstract T build();
    }
    static final class Query { final String sql; Query(String s) { sql = s; } public String toString() { return sql; } }
    static final class QueryBuilder extends Builder<Query, QueryBuilder> {
        private final List<Predicate<Map<String, Object>>> filters = new ArrayList<>();
        private Comparator<Map<String, Object>> order = (a, b) -> 0;
        QueryBuilder where(String col, Predicate<Object> p) { filters.add(row -> p.test(row.get(col))); return with("where " + col); }
        <C extends Comparable<? super C>> QueryBuilder orderBy(String col, Class<C> type) {
            order = order.thenComparing(row -> type.cast(row.get(col)));
            return with("order " + col);
        }
        Query build() { return new Query(String.join(" ", parts)); }
        List<Map<String, Object>> run(List<Map<String, Object>> rows) {
            Predicate<Map<String, Object>> all = filters.stream().reduce(r -> true, Predicate::and);
            return rows.stream().filter(all).sorted(order).collect(Collectors.toList());
        }
    }

    interface Transformer<A, B> extends Function<A, B> {
        default <C> Transformer<A, C> then(Function<? super B, ? extends C> next) { return a -> next.apply(apply(a)); }
    }
    interface StringOp extends Transformer<String, String>, UnaryOperator<String> { }

    enum Op implements IntBinaryOperator {
        ADD("+") { public int applyAsInt(int a, int b) { return a + b; } },
        SUB("-") { public int applyAsInt(int a, int b) { return a - b; } },
        MUL("*") {
            final IntBinaryOperator impl = (a, b) -> a * b;
            public int applyAsInt(int a, int b) { return impl.applyAsInt(a, b); }
        },
        POW("^") {
            public int applyAsInt(int a, int b) { return IntStream.range(0, b).reduce(1, (acc, i) -> acc * a); }
        };
        final String symbol;
        Op(String s) { symbol = s; }
        static Optional<Op> bySymbol(String s) { return Arrays.stream(values()).filter(o -> o.symbol.equals(s)).findFirst(); }
    }

    enum Tier {
        BASIC(p -> p), SILVER(p -> p * 0.9), GOLD(p -> Math.max(0, p * 0.8 - 5));
        private final DoubleUnaryOperator discount;
        Tier(DoubleUnaryOperator d) { discount = d; }
        double price(double base) { return discount.applyAsDouble(base); }
    }

    static int eval(String expr) {
        Deque<Integer> stack = new ArrayDeque<>();
        for (String tok : expr.split(" ")) {
            Optional<Op> op = Op.bySymbol(tok);
            if (op.isPresent()) { int b = stack.pop(), a = stack.pop(); stack.push(op.get().applyAsInt(a, b)); }
            else stack.push(Integer.parseInt(tok));
        }
        return stack.pop();
    }

    static Map<String, Object> row(Object... kv) {
        Map<String, Object> m = new LinkedHashMap<>();
        for (int i = 0; i < kv.length; i += 2) m.put((String) kv[i], kv[i + 1]);
        return m;
    }

    public static void main(String[] args) {
        System.out.println(new Thing().describe() + " " + new Custom().describe() + " " + new Middle().side());
        Supplier<String> viaRef = new Custom()::describe;
        Function<Named, String> unbound = Named::name;
        System.out.println(viaRef.get() + " " + unbound.apply(new Thing()) + " " + unbound.apply(new Named() { }));
        Shape sq = Shape.square(3);
        System.out.println(sq.area() + " " + sq.scaled(2).area() + " " + sq.scaled(2).scaled(0.5).area());

        QueryBuilder qb = new QueryBuilder().with("select *").withAll(Arrays.asList(1, 2), i -> "col" + i)
            .where("age", a -> (Integer) a >= 18).orderBy("city", String.class).orderBy("age", Integer.class);
        System.out.println(qb.build());
        List<Map<String, Object>> rows = Arrays.asList(row("name", "ann", "age", 30, "city", "york"), row("name", "bob", "age", 17, "city", "bath"),
            row("name", "cy", "age", 22, "city", "bath"), row("name", "dee", "age", 19, "city", "york"), row("name", "eve", "age", 45, "city", "ayr"));
        System.out.println(qb.run(rows).stream().map(r -> r.get("name")).collect(Collectors.toList()));

        Transformer<String, Integer> len = String::length;
        Transformer<String, String> shout = len.then(n -> n + "!").then(String::toUpperCase);
        StringOp trim = String::trim;
        Function<String, String> asFunction = trim;
        UnaryOperator<String> asUnary = trim;
        Transformer<String, Integer> trimmedLength = trim.then(String::length);
        System.out.println(shout.apply("four") + " " + asFunction.apply(" x ") + asUnary.apply(" y ") + " " + trimmedLength.apply("  ab  ") + " " + trim.andThen(s -> s + s).apply(" z "));

        System.out.println(eval("3 4 + 2 *") + " " + eval("2 10 ^ 24 -") + " " + Op.MUL.getClass().getSuperclass().getSimpleName() + " " + Op.valueOf("POW").symbol + " " + Op.MUL.getDeclaringClass().getSimpleName());
        IntBinaryOperator combined = (a, b) -> Op.ADD.applyAsInt(Op.MUL.applyAsInt(a, a), Op.MUL.applyAsInt(b, b));
        System.out.println(combined.applyAsInt(3, 4) + " " + Stream.of(Op.values()).map(o -> o.symbol + "=" + o.applyAsInt(6, 2)).collect(Collectors.joining(" ")));
        Function<Tier, String> perks = t -> {
            switch (t) {
                case GOLD: return "lounge";
                case SILVER: return "priority";
                default: return "none";
            }
        };
        for (Tier t : Tier.values()) System.out.println(t + " " + t.price(100) + " " + perks.apply(t) + " " + t.ordinal());
        EnumMap<Tier, List<String>> members = Stream.of("ann:GOLD", "bob:BASIC", "cy:GOLD", "dee:SILVER")
            .map(s -> s.split(":")).collect(Collectors.groupingBy(p -> Tier.valueOf(p[1]), () -> new EnumMap<>(Tier.class), Collectors.mapping(p -> p[0], Collectors.toList())));
        System.out.println(members + " " + EnumSet.allOf(Tier.class).stream().filter(t -> !members.containsKey(t)).count());
        Map<Tier, Double> totals = new EnumMap<>(Tier.class);
        members.forEach((t, names) -> totals.merge(t, t.price(50) * names.size(), Double::sum));
        System.out.println(totals);
        try {
            perks.apply(null);
        } catch (NullPointerException e) {
            System.out.println("switch on null enum: NullPointerException");
        }
    }
}
