import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Three small libraries built on the functional interfaces: a validator of predicate chains that
 * reports every failed rule, a parser-combinator library, a memoizing cache with computeIfAbsent and
 * recursive lambdas, and a builder driven by suppliers and unary operators.
 */
public class Main {
    // ---- validation ----
    static final class Rule<T> {
        final String name; final Predicate<T> test;
        Rule(String name, Predicate<T> test) { this.name = name; this.test = test; }
    }
    static final class Validator<T> {
        private final List<Rule<T>> rules = new ArrayList<>();
        Validator<T> rule(String name, Predicate<T> p) { rules.add(new Rule<>(name, p)); return this; }
        <F> Validator<T> field(String name, Function<T, F> get, Predicate<? super F> p) {
            return rule(name, t -> p.test(get.apply(t)));
        }
        List<String> check(T t) {
            return rules.stream().filter(r -> !r.test.test(t)).map(r -> r.name).collect(Collectors.toList());
        }
        Predicate<T> all() { return rules.stream().map(r -> r.test).reduce(x -> true, Predicate::and); }
        Predicate<T> any() { return rules.stream().map(r -> r.test).reduce(x -> false, Predicate::or); }
    }
    static Predicate<String> notBlank() { return s -> s != null && !s.trim().isEmpty(); }
    static Predicate<String> matches(String re) { return s -> s != null && s.matches(re); }
    static Predicate<Integer> between(int lo, int hi) { return v -> v != null && v >= lo && v <= hi; }

    static final class User {
        final String name, email; final Integer age;
        User(String name, String email, Integer age) { this.name = name; this.email = email; this.age = age; }
        public String toString() { return name; }
    }

    // ---- parser combinators ----
    static final class Result<T> {
        final T value; final int pos;
        Result(T value, int pos) { this.value = value; this.pos = pos; }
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
            return (in, pos) -> { Optional<Result<T>> r = parse(in, pos); return r.isPresent() ? r : other.parse(in, pos); };
        }
        default Parser<List<T>> many() {
            return (in, pos) -> {
                List<T> out = new ArrayList<>();
                int p = pos;
                for (Optional<Result<T>> r = parse(in, p); r.isPresent(); r = parse(in, p)) {
                    out.add(r.get().value);
                    p = r.get().pos;
                }
                return Optional.of(new Result<>(out, p));
            };
        }
        default <U> Parser<T> skip(Parser<U> after) { return then(v -> after.map(x -> v)); }
        static <T> Parser<T> pure(T v) { return (in, pos) -> Optional.of(new Result<>(v, pos)); }
        static Parser<Character> satisfy(IntPredicate p) {
            return (in, pos) -> pos < in.length() && p.test(in.charAt(pos))
                    ? Optional.of(new Result<>(in.charAt(pos), pos + 1)) : Optional.empty();
        }
        static Parser<Character> ch(char c) { return satisfy(x -> x == c); }
    }
    static final Parser<Integer> NUMBER = Parser.satisfy(Character::isDigit).many()
            .then(ds -> ds.isEmpty() ? (in, p) -> Optional.empty()
                    : Parser.pure(Integer.parseInt(ds.stream().map(String::valueOf).collect(Collectors.joining()))));
    static Parser<Integer> expr() { return (in, pos) -> sum().parse(in, pos); }
    static Parser<Integer> atom() {
        return NUMBER.or(Parser.ch('(').then(x -> expr()).skip(Parser.ch(')')));
    }
    static Parser<Integer> chain(Parser<Integer> operand, char op, IntBinaryOperator f) {
        return operand.then(first -> Parser.ch(op).then(x -> operand).many()
                .map(rest -> rest.stream().reduce(first, (a, b) -> f.applyAsInt(a, b))));
    }
    static Parser<Integer> product() { return chain(atom(), '*', (a, b) -> a * b); }
    static Parser<Integer> sum() { return chain(product(), '+', Integer::sum); }

    // ---- memoizing cache ----
    static final class Memo<K, V> {
        final Map<K, V> cache = new HashMap<>();
        int misses;
        Function<K, V> of(BiFunction<Function<K, V>, K, V> body) {
            return new Function<K, V>() {
                public V apply(K k) {
                    V v = cache.get(k);
                    if (v == null) {
                        misses++;
                        v = body.apply(this, k);
                        cache.put(k, v);
                    }
                    return v;
                }
            };
        }
    }

    // ---- builder ----
    static final class Request {
        final String method, url; final Map<String, String> headers; final List<String> body;
        Request(String method, String url, Map<String, String> headers, List<String> body) {
            this.method = method; this.url = url; this.headers = headers; this.body = body;
        }
        public String toString() { return method + " " + url + " " + headers + " " + body; }
    }
    static final class RequestBuilder {
        private Supplier<String> method = () -> "GET";
        private String url = "/";
        private final Map<String, String> headers = new TreeMap<>();
        private final List<UnaryOperator<List<String>>> bodySteps = new ArrayList<>();
        private Supplier<List<String>> bodyFactory = ArrayList::new;
        static RequestBuilder with(Consumer<RequestBuilder> spec) { RequestBuilder b = new RequestBuilder(); spec.accept(b); return b; }
        RequestBuilder method(Supplier<String> m) { method = m; return this; }
        RequestBuilder url(String u) { url = u; return this; }
        RequestBuilder header(String k, String v) { headers.merge(k, v, (a, b2) -> a + "," + b2); return this; }
        RequestBuilder body(UnaryOperator<List<String>> step) { bodySteps.add(step); return this; }
        RequestBuilder bodyFactory(Supplier<List<String>> f) { bodyFactory = f; return this; }
        Request build() {
            Function<List<String>, List<String>> all = bodySteps.stream()
                    .<Function<List<String>, List<String>>>map(f -> f)
                    .reduce(UnaryOperator.identity(), Function::andThen);
            List<String> body = all.apply(bodyFactory.get());
            return new Request(method.get(), url, Collections.unmodifiableMap(new TreeMap<>(headers)), body);
        }
    }

    public static void main(String[] args) {
        Validator<User> v = new Validator<User>()
                .field("name required", u -> u.name, notBlank())
                .field("name short", u -> u.name, notBlank().negate().or(s -> s.length() <= 5))
                .field("email form", u -> u.email, matches("[a-z]+@[a-z]+\\.[a-z]{2,3}"))
                .field("adult", u -> u.age, between(18, 130))
                .rule("not admin", u -> Predicate.isEqual((Object) "admin").negate().test(u.name));
        List<User> users = Arrays.asList(new User("ann", "ann@x.org", 30), new User(" ", "bad", 12),
                new User("admin", "root@host.com", null), new User("bartholomew", "b@y.io", 200));
        for (User u : users) {
            System.out.println("'" + u + "' " + v.check(u) + " all " + v.all().test(u) + " any " + v.any().test(u));
        }
        Map<Boolean, List<User>> split = users.stream().collect(Collectors.partitioningBy(v.all()));
        System.out.println(split);
        List<String> evaluated = new ArrayList<>();
        Predicate<Integer> p1 = x -> { evaluated.add("p1(" + x + ")"); return x > 0; };
        Predicate<Integer> p2 = x -> { evaluated.add("p2(" + x + ")"); return x % 2 == 0; };
        System.out.println(p1.and(p2).test(-1) + " " + p1.and(p2).test(4) + " " + p1.or(p2).test(5) + " " + p1.or(p2).test(-2)
                + " " + p1.negate().and(p2.negate()).test(-3));
        System.out.println(evaluated);
        System.out.println(Predicate.isEqual(null).test(null) + " " + Predicate.isEqual("a").test(new String("a"))
                + " " + Predicate.isEqual(1).test(1L));
        try {
            p1.and(null);
        } catch (NullPointerException e) {
            System.out.println("and(null) NPE");
        }

        for (String in : new String[] {"1+2*3", "(1+2)*3", "2*(3+4)*5+1", "12+", "((7))", "x", ""}) {
            Optional<Result<Integer>> r = expr().parse(in, 0);
            System.out.println("parse '" + in + "' -> " + r.map(x -> x.value + " at " + x.pos).orElse("no parse"));
        }

        Memo<Integer, Long> memo = new Memo<>();
        Function<Integer, Long> fib = memo.of((self, n) -> n < 2 ? (long) n : self.apply(n - 1) + self.apply(n - 2));
        System.out.println("fib 80 " + fib.apply(80) + " misses " + memo.misses + " fib 40 " + fib.apply(40) + " misses " + memo.misses);
        Map<String, Integer> lengths = new TreeMap<>();
        List<String> computed = new ArrayList<>();
        for (String w : "the cat and the hat and the bat".split(" ")) {
            lengths.computeIfAbsent(w, k -> { computed.add(k); return k.length(); });
        }
        System.out.println(lengths + " computed " + computed);
        Map<String, List<String>> index = new HashMap<>();
        Stream.of("apple", "avocado", "banana", "blueberry", "cherry")
                .forEach(w -> index.computeIfAbsent(w.substring(0, 1), k -> new ArrayList<>()).add(w));
        System.out.println(new TreeMap<>(index));
        Map<String, String> nulls = new HashMap<>();
        System.out.println(nulls.computeIfAbsent("k", k -> null) + " " + nulls.containsKey("k"));
        nulls.put("n", null);
        System.out.println(nulls.computeIfAbsent("n", k -> "filled") + " " + nulls);
        Map<Integer, Long> catalan = new HashMap<>();
        Function<Integer, Long>[] cat = new Function[1];
        cat[0] = n -> {
            Long known = catalan.get(n);
            if (known != null) return known;
            long s = n == 0 ? 1 : IntStream.range(0, n).mapToLong(i -> cat[0].apply(i) * cat[0].apply(n - 1 - i)).sum();
            catalan.put(n, s);
            return s;
        };
        System.out.println("catalan " + IntStream.rangeClosed(0, 15).mapToObj(cat[0]::apply).collect(Collectors.toList()));

        Request r1 = RequestBuilder.with(b -> b.url("/items").header("Accept", "json").header("Accept", "xml")
                .body(l -> { l.add("a"); return l; }).body(l -> { l.add(l.size() + ""); return l; })).build();
        System.out.println(r1);
        Request r2 = new RequestBuilder().method(() -> "POST").bodyFactory(() -> new LinkedList<>(Arrays.asList("start")))
                .body(l -> { Collections.reverse(l); l.add("end"); return l; }).body(UnaryOperator.identity())
                .body(l -> l.stream().map(String::toUpperCase).collect(Collectors.toList())).build();
        System.out.println(r2);
        try {
            r1.headers.put("X", "y");
        } catch (UnsupportedOperationException e) {
            System.out.println("headers read-only");
        }
        Supplier<RequestBuilder> fresh = RequestBuilder::new;
        System.out.println(fresh.get().build() + " " + (fresh.get() != fresh.get()));
    }
}
