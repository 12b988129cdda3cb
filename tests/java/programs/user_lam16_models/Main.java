import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/** A graph library, a rule engine and an expression interpreter built from lambdas. */
public class Main {
    // ------------------------------------------------------------------ graph
    static final class Graph<N extends Comparable<N>> {
        private final Map<N, Map<N, Integer>> edges = new TreeMap<>();

        Graph<N> edge(N a, N b, int w) {
            edges.computeIfAbsent(a, k -> new TreeMap<>()).put(b, w);
            edges.computeIfAbsent(b, k -> new TreeMap<>()).put(a, w);
            return this;
        }

        Stream<N> neighbours(N n) {
            return edges.getOrDefault(n, Collections.emptyMap()).keySet().stream();
        }

        List<N> bfs(N start) {
            List<N> order = new ArrayList<>();
            Set<N> seen = new HashSet<>(Collections.singleton(start));
            Deque<N> queue = new ArrayDeque<>(Collections.singleton(start));
            while (!queue.isEmpty()) {
                N n = queue.poll();
                order.add(n);
                neighbours(n).filter(seen::add).forEachOrdered(queue::add);
            }
            return order;
        }

        // recursion through a lambda held in a field
        private BiConsumer<N, List<N>> visit;
        List<N> dfs(N start) {
            Set<N> seen = new HashSet<>();
            visit = (n, out) -> {
                if (!seen.add(n)) return;
                out.add(n);
                neighbours(n).forEach(m -> visit.accept(m, out));
            };
            List<N> out = new ArrayList<>();
            visit.accept(start, out);
            return out;
        }

        Optional<Map.Entry<Integer, List<N>>> shortest(N from, N to) {
            Map<N, Integer> dist = new HashMap<>();
            Map<N, N> prev = new HashMap<>();
            PriorityQueue<N> pq = new PriorityQueue<>(
                    Comparator.comparing((N n) -> dist.getOrDefault(n, Integer.MAX_VALUE)).thenComparing(Comparator.naturalOrder()));
            dist.put(from, 0);
            pq.add(from);
            while (!pq.isEmpty()) {
                N u = pq.poll();
                if (u.equals(to)) break;
                edges.getOrDefault(u, Collections.emptyMap()).forEach((v, w) -> {
                    int nd = dist.get(u) + w;
                    if (nd < dist.getOrDefault(v, Integer.MAX_VALUE)) {
                        pq.remove(v);
                        dist.put(v, nd);
                        prev.put(v, u);
                        pq.add(v);
                    }
                });
            }
            return Optional.ofNullable(dist.get(to)).map(d -> {
                LinkedList<N> path = new LinkedList<>();
                for (N n = to; n != null; n = prev.get(n)) path.addFirst(n);
                return new AbstractMap.SimpleEntry<>(d, (List<N>) path);
            });
        }

        Map<N, Long> degrees() {
            return edges.entrySet().stream().collect(Collectors.toMap(Map.Entry::getKey,
                    e -> (long) e.getValue().size(), (a, b) -> a, TreeMap::new));
        }
    }

    static final Map<Integer, Long> memo = new HashMap<>();
    static long paths(int n) {   // number of compositions of n into 1s and 2s, memoised
        if (n <= 1) return 1;
        Long v = memo.get(n);
        if (v != null) return v;
        long r = paths(n - 1) + paths(n - 2);
        memo.put(n, r);
        return r;
    }

    static final Map<String, List<String>> deps = new HashMap<>();
    static final Map<String, Integer> depth = new HashMap<>();
    static int depthOf(String s) {
        Integer known = depth.get(s);
        if (known != null) return known;
        int d = 1 + deps.getOrDefault(s, Collections.emptyList()).stream().mapToInt(Main::depthOf).max().orElse(0);
        depth.putIfAbsent(s, d);
        return d;
    }

    static void graphs() {
        Graph<String> g = new Graph<String>()
                .edge("A", "B", 4).edge("A", "C", 2).edge("B", "C", 5).edge("B", "D", 10)
                .edge("C", "E", 3).edge("E", "D", 4).edge("D", "F", 11).edge("G", "H", 1);
        System.out.println("bfs " + g.bfs("A"));
        System.out.println("dfs " + g.dfs("A"));
        System.out.println("A->F " + g.shortest("A", "F"));
        System.out.println("A->H " + g.shortest("A", "H").map(Object::toString).orElse("unreachable"));
        System.out.println("A->D via " + g.shortest("A", "D").map(Map.Entry::getValue)
                .map(p -> String.join("-", p)).orElseGet(() -> "none"));
        System.out.println("degrees " + g.degrees());
        System.out.println("paths(80) " + paths(80) + " memo " + memo.size());
        deps.put("app", Arrays.asList("web", "db"));
        deps.put("web", Arrays.asList("http", "json"));
        deps.put("http", Arrays.asList("net"));
        deps.put("db", Arrays.asList("net", "pool"));
        deps.put("json", Collections.emptyList());
        System.out.println("depth app " + depthOf("app") + " " + new TreeMap<>(depth));
        Graph<Integer> ring = new Graph<>();
        IntStream.range(0, 12).forEach(i -> ring.edge(i, (i + 1) % 12, i + 1));
        System.out.println("ring bfs " + ring.bfs(0) + " dfs " + ring.dfs(5));
        System.out.println("ring 0->6 " + ring.shortest(0, 6).get());
    }

    // ------------------------------------------------------------------ rule engine
    static final class Order {
        final String customer; final double amount; final List<String> items; final boolean vip;
        Order(String customer, double amount, boolean vip, String... items) {
            this.customer = customer; this.amount = amount; this.vip = vip; this.items = Arrays.asList(items);
        }
        boolean isVip() { return vip; }
        double getAmount() { return amount; }
        @Override public String toString() { return customer; }
    }

    static final class Checks<T> {
        private final Map<String, Predicate<T>> rules = new LinkedHashMap<>();
        Checks<T> rule(String name, Predicate<T> p) { rules.put(name, p); return this; }
        Predicate<T> all() { return rules.values().stream().reduce(t -> true, Predicate::and); }
        Predicate<T> any() { return rules.values().stream().reduce(t -> false, Predicate::or); }
        List<String> failing(T t) {
            return rules.entrySet().stream().filter(e -> e.getValue().negate().test(t))
                    .map(Map.Entry::getKey).collect(Collectors.toList());
        }
    }

    static boolean nonBlank(String s) { return s != null && !s.trim().isEmpty(); }
    static <T extends Comparable<? super T>> boolean between(T v, T lo, T hi) {
        return lo.compareTo(v) <= 0 && v.compareTo(hi) <= 0;
    }
    static <T extends Number & Comparable<T>> T largest(List<T> xs) {
        return xs.stream().max(Comparator.naturalOrder()).get();
    }
    static <T extends CharSequence & Comparable<T>> Optional<T> firstOf(Collection<T> xs) {
        return xs.stream().min(T::compareTo);
    }

    static void rules() {
        Checks<Order> checks = new Checks<Order>()
                .rule("named", o -> nonBlank(o.customer))
                .rule("amount", o -> between(o.amount, 1.0, 1000.0))
                .rule("items", ((Predicate<Order>) o -> o.items.isEmpty()).negate())
                .rule("vip-or-small", ((Predicate<Order>) Order::isVip).or(o -> o.amount < 500));
        List<Order> orders = Arrays.asList(new Order("ann", 120, false, "pen"),
                new Order(" ", 50, false, "cup"), new Order("bo", 700, true, "tv", "cable"),
                new Order("cid", 700, false, "sofa"), new Order("dee", 0.5, false));
        orders.forEach(o -> System.out.println(o + " ok=" + checks.all().test(o) + " any=" + checks.any().test(o)
                + " failing=" + checks.failing(o)));

        Map<String, Function<Double, Double>> discounts = new TreeMap<>();
        discounts.put("none", Function.identity());
        discounts.put("tenPercent", x -> x * 0.9);
        discounts.put("minus5", x -> Math.max(0, x - 5));
        discounts.put("both", discounts.get("tenPercent").andThen(discounts.get("minus5")));
        discounts.put("bothFirst", discounts.get("tenPercent").compose(discounts.get("minus5")));
        discounts.forEach((k, f) -> System.out.println(k + " " + f.apply(100.0) + " " + f.apply(3.0)));

        Function<Order, Double> pricing = ((Function<Order, Double>) Order::getAmount)
                .andThen(discounts.get("both"));
        ToDoubleFunction<Order> fee = o -> o.isVip() ? 0 : 2.5;
        System.out.println(orders.stream().mapToDouble(o -> pricing.apply(o) + fee.applyAsDouble(o)).boxed()
                .map(d -> String.format("%.2f", d)).collect(Collectors.joining(" ")));

        BinaryOperator<Integer> min = BinaryOperator.minBy(Comparator.naturalOrder());
        BinaryOperator<String> longer = BinaryOperator.maxBy(Comparator.comparingInt(String::length));
        System.out.println(min.apply(3, 2) + " " + longer.apply("ab", "cd") + " " + longer.apply("a", "bcd"));
        System.out.println(largest(Arrays.asList(3, 9, 4)) + " " + largest(Arrays.asList(2.5, -1.0))
                + " " + firstOf(Arrays.asList("pear", "apple", "fig")).get());
        Function<List<Integer>, Integer> big = Main::largest;
        System.out.println(big.apply(Arrays.asList(7, 1, 8)));
        BiFunction<Integer, Integer, Boolean> inRange = (v, hi) -> between(v, 0, hi);
        System.out.println(inRange.andThen(b -> b ? "in" : "out").apply(5, 4));
        UnaryOperator<String> up = String::toUpperCase;
        Supplier<Map<String, Integer>> mk = TreeMap::new;
        Map<String, Integer> m = mk.get();
        Stream.of("b", "a", "c").map(up).forEach(s -> m.merge(s, 1, Integer::sum));
        System.out.println(m + " " + Predicate.isEqual("A").test(up.apply("a")) + " " + Predicate.isEqual(null).test(null));
    }

    // ------------------------------------------------------------------ expressions
    interface Expr {
        <R> R accept(Visitor<R> v);
    }
    interface Visitor<R> {
        R num(double v);
        R var(String name);
        R bin(char op, Expr l, Expr r);
        default R neg(Expr e) { return bin('-', n(0), e); }
    }
    static Expr n(double v) { return new Expr() { public <R> R accept(Visitor<R> vis) { return vis.num(v); } }; }
    static Expr v(String s) { return new Expr() { public <R> R accept(Visitor<R> vis) { return vis.var(s); } }; }
    static Expr b(char op, Expr l, Expr r) {
        return new Expr() { public <R> R accept(Visitor<R> vis) { return vis.bin(op, l, r); } };
    }
    static Expr neg(Expr e) { return new Expr() { public <R> R accept(Visitor<R> vis) { return vis.neg(e); } }; }

    static <R> Visitor<R> visitor(DoubleFunction<R> num, Function<String, R> var, BinOp<R> bin) {
        return new Visitor<R>() {
            public R num(double v) { return num.apply(v); }
            public R var(String name) { return var.apply(name); }
            public R bin(char op, Expr l, Expr r) { return bin.apply(op, l.accept(this), r.accept(this)); }
        };
    }
    @FunctionalInterface interface BinOp<R> { R apply(char op, R l, R r); }

    static final Map<Character, DoubleBinaryOperator> OPS = new HashMap<>();
    static {
        OPS.put('+', (a, c) -> a + c);
        OPS.put('-', (a, c) -> a - c);
        OPS.put('*', (a, c) -> a * c);
        OPS.put('/', (a, c) -> a / c);
        OPS.put('^', Math::pow);
        OPS.put('%', (a, c) -> a % c);
    }

    static abstract class Printer implements Visitor<String> {
        public String num(double v) { return v == Math.rint(v) ? Long.toString((long) v) : Double.toString(v); }
        public String var(String n) { return n; }
    }
    static final class InfixPrinter extends Printer {
        public String bin(char op, Expr l, Expr r) { return "(" + l.accept(this) + " " + op + " " + r.accept(this) + ")"; }
        @Override public String neg(Expr e) { return "-" + e.accept(this); }
    }

    static void expressions() {
        Map<String, Double> env = new HashMap<>();
        env.put("x", 3.0);
        env.put("y", -1.5);
        Visitor<Double> eval = visitor(d -> d, name -> Optional.ofNullable(env.get(name))
                .orElseThrow(() -> new NoSuchElementException("unbound " + name)),
                (op, l, r) -> OPS.get(op).applyAsDouble(l, r));
        Visitor<String> rpn = visitor(Double::toString, Function.identity(), (op, l, r) -> l + " " + r + " " + op);
        Visitor<Integer> size = visitor(d -> 1, s -> 1, (op, l, r) -> l + r + 1);
        Visitor<Set<String>> vars = visitor(d -> new TreeSet<>(), s -> new TreeSet<>(Collections.singleton(s)),
                (op, l, r) -> { l.addAll(r); return l; });
        List<Expr> exprs = Arrays.asList(
                b('+', n(1), b('*', v("x"), n(2))),
                b('^', b('-', v("x"), v("y")), n(2)),
                neg(b('/', v("x"), n(0))),
                b('%', n(17), b('+', v("x"), n(2))),
                b('*', v("z"), n(1)));
        for (Expr e : exprs) {
            String value;
            try { value = String.valueOf(e.accept(eval)); } catch (NoSuchElementException ex) { value = ex.getMessage(); }
            System.out.println(e.accept(new InfixPrinter()) + " | " + e.accept(rpn) + " | size " + e.accept(size)
                    + " | vars " + e.accept(vars) + " = " + value);
        }
        // derivative by a visitor producing Expr, simplified by another
        Visitor<Expr> simplify = new Visitor<Expr>() {
            public Expr num(double d) { return n(d); }
            public Expr var(String s) { return v(s); }
            public Expr bin(char op, Expr l, Expr r) {
                Expr a = l.accept(this), c = r.accept(this);
                Double x = constant(a), y = constant(c);
                if (x != null && y != null) return n(OPS.get(op).applyAsDouble(x, y));
                if (op == '*' && (Objects.equals(x, 0.0) || Objects.equals(y, 0.0))) return n(0);
                if (op == '*' && Objects.equals(x, 1.0)) return c;
                if ((op == '*' || op == '/') && Objects.equals(y, 1.0)) return a;
                if (op == '+' && Objects.equals(x, 0.0)) return c;
                if ((op == '+' || op == '-') && Objects.equals(y, 0.0)) return a;
                return b(op, a, c);
            }
        };
        Visitor<Expr> derive = new Visitor<Expr>() {
            public Expr num(double d) { return n(0); }
            public Expr var(String s) { return n(s.equals("x") ? 1 : 0); }
            public Expr bin(char op, Expr l, Expr r) {
                switch (op) {
                    case '+': case '-': return b(op, l.accept(this), r.accept(this));
                    case '*': return b('+', b('*', l.accept(this), r), b('*', l, r.accept(this)));
                    default: throw new UnsupportedOperationException(String.valueOf(op));
                }
            }
        };
        Expr poly = b('+', b('*', v("x"), b('*', v("x"), v("x"))), b('*', n(4), v("x")));
        Expr d = poly.accept(derive);
        System.out.println("d/dx " + poly.accept(new InfixPrinter()) + " = " + d.accept(simplify).accept(new InfixPrinter())
                + " at x=3: " + d.accept(eval));
        try {
            b('/', v("x"), n(1)).accept(derive);
        } catch (UnsupportedOperationException ex) {
            System.out.println("cannot derive " + ex.getMessage());
        }
    }

    static Double constant(Expr e) {
        return e.accept(visitor(d -> d, s -> (Double) null, (op, l, r) -> null));
    }

    public static void main(String[] args) {
        graphs();
        rules();
        expressions();
    }
}
