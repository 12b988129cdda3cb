import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// An application's event bus and rule engine: handlers registered per event type with
// Consumer<? super E>, handlers removing themselves while an event is dispatched, failing handlers
// collected rather than stopping dispatch, rules composed from Predicate/Function/BiFunction, lazy
// memoised values and an access-ordered LinkedHashMap used as an LRU cache.
public class Main {
    static class Event { final String name; Event(String n) { name = n; } public String toString() { return getClass().getSimpleName() + "(" + name + ")"; } }
    static class UserEvent extends Event { final int id; UserEvent(String n, int id) { super(n); this.id = id; } }
    static class LoginEvent extends UserEvent { LoginEvent(int id) { super("login", id); } }

    static final class Bus {
        private final Map<Class<?>, List<Consumer<Object>>> handlers = new LinkedHashMap<>();
        private final List<String> failures = new ArrayList<>();

        @SuppressWarnings("unchecked")
        <E> Runnable subscribe(Class<E> type, Consumer<? super E> handler) {
            Consumer<Object> wrapped = o -> handler.accept((E) o);
            List<Consumer<Object>> list = handlers.computeIfAbsent(type, k -> new ArrayList<>());
            list.add(wrapped);
            return () -> list.remove(wrapped);
        }

        int publish(Object event) {
            int delivered = 0;
            for (Map.Entry<Class<?>, List<Consumer<Object>>> e : handlers.entrySet()) {
                if (!e.getKey().isInstance(event)) continue;
                for (Consumer<Object> h : new ArrayList<>(e.getValue())) {
                    try {
                        h.accept(event);
                        delivered++;
                    } catch (RuntimeException ex) {
                        failures.add(ex.getClass().getSimpleName() + ":" + ex.getMessage());
                    }
                }
            }
            return delivered;
        }
    }

    static final class Lazy<T> implements Supplier<T> {
        private Supplier<? extends T> init;
        private T value;
        Lazy(Supplier<? extends T> init) { this.init = init; }
        public T get() {
            if (init != null) { value = init.get(); init = null; }
            return value;
        }
    }

    static <K, V> Function<K, V> memoise(Function<? super K, ? extends V> f, Map<K, V> cache) {
        return k -> cache.computeIfAbsent(k, f);
    }

    static final class Lru<K, V> extends LinkedHashMap<K, V> {
        private final int capacity;
        final List<K> evicted = new ArrayList<>();
        Lru(int capacity) { super(16, 0.75f, true); this.capacity = capacity; }
        @Override protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
            boolean out = size() > capacity;
            if (out) evicted.add(eldest.getKey());
            return out;
        }
    }

    interface Rule<T> extends Predicate<T> {
        String name();
        static <T> Rule<T> of(String name, Predicate<? super T> p) {
            return new Rule<T>() {
                public boolean test(T t) { return p.test(t); }
                public String name() { return name; }
            };
        }
    }

    static long fibCalls;
    static Map<Integer, Long> fibMemo = new HashMap<>();
    static long fib(int n) {
        fibCalls++;
        if (n < 2) return n;
        Long known = fibMemo.get(n);
        if (known != null) return known;
        long v = fib(n - 1) + fib(n - 2);
        fibMemo.put(n, v);
        return v;
    }

    public static void main(String[] args) {
        Bus bus = new Bus();
        List<String> log = new ArrayList<>();
        Consumer<Object> any = o -> log.add("any " + o);
        bus.subscribe(Object.class, any);
        Runnable[] unsubscribe = new Runnable[1];
        unsubscribe[0] = bus.subscribe(UserEvent.class, (Event e) -> { log.add("once " + e.name); unsubscribe[0].run(); });
        bus.subscribe(LoginEvent.class, e -> log.add("login id=" + e.id));
        bus.subscribe(UserEvent.class, e -> { if (e.id < 0) throw new IllegalArgumentException("negative id " + e.id); log.add("user " + e.id); });
        bus.subscribe(String.class, s -> { throw new UnsupportedOperationException(s.toUpperCase()); });
        System.out.println(bus.publish(new LoginEvent(7)) + " " + bus.publish(new UserEvent("logout", -1)) + " " + bus.publish("text") + " " + bus.publish(new Event("plain")));
        log.forEach(System.out::println);
        System.out.println(bus.failures);

        Predicate<String> notEmpty = s -> !s.isEmpty();
        Predicate<String> shortName = s -> s.length() <= 5;
        Predicate<String> startsUpper = s -> Character.isUpperCase(s.charAt(0));
        Predicate<String> valid = notEmpty.and(startsUpper).and(shortName.or(s -> s.endsWith("!")));
        Predicate<String> reserved = Predicate.isEqual("Admin");
        Predicate<String> accepted = valid.and(reserved.negate());
        List<String> names = Arrays.asList("Ann", "bob", "", "Admin", "Bartholomew", "Bartholomew!", "Zed");
        System.out.println(names.stream().map(n -> "[" + n + "]=" + accepted.test(n)).collect(Collectors.joining(" ")));
        Predicate<Object> nullCheck = Predicate.isEqual(null);
        System.out.println(nullCheck.test(null) + " " + nullCheck.test("x"));

        List<Rule<Integer>> rules = Arrays.asList(Rule.of("positive", x -> x > 0), Rule.of("even", x -> x % 2 == 0), Rule.<Integer>of("small", x -> x < 100));
        for (int v : new int[]{4, -2, 101, 250}) {
            List<String> broken = rules.stream().filter(r -> !r.test(v)).map(Rule::name).collect(Collectors.toList());
            System.out.println(v + " breaks " + broken + " all=" + rules.stream().map(r -> (Predicate<Integer>) r).reduce(x -> true, Predicate::and).test(v));
        }

        Function<String, String> trim = String::trim;
        UnaryOperator<String> lower = String::toLowerCase;
        Function<String, String> normalise = trim.andThen(lower).andThen(s -> s.replace(' ', '_'));
        Function<String, Integer> lengthAfter = normalise.andThen(String::length);
        Function<Integer, String> stars = n -> String.join("", Collections.nCopies(n, "*"));
        System.out.println(normalise.apply("  Hello World ") + " " + lengthAfter.apply(" A B ") + " " + stars.compose(lengthAfter).apply(" abc ") + " " + Function.<String>identity().andThen(normalise).apply(" X "));
        BiFunction<Integer, Integer, Integer> area = (w, h) -> w * h;
        BiFunction<Integer, Integer, String> label = area.andThen(a -> a > 10 ? "big " + a : "small " + a);
        System.out.println(label.apply(2, 3) + " " + label.apply(4, 5));
        BinaryOperator<String> longer = BinaryOperator.maxBy(Comparator.comparingInt(String::length));
        BinaryOperator<String> first = BinaryOperator.minBy(Comparator.naturalOrder());
        System.out.println(longer.apply("ab", "cd") + " " + longer.apply("a", "bcd") + " " + first.apply("pear", "apple"));

        int[] made = {0};
        Lazy<String> lazy = new Lazy<>(() -> { made[0]++; return "computed"; });
        System.out.println(made[0] + " " + lazy.get() + " " + lazy.get() + " " + made[0]);
        Map<Integer, String> cache = new TreeMap<>();
        int[] calls = {0};
        Function<Integer, String> slowHex = memoise(i -> { calls[0]++; return Integer.toHexString(i); }, cache);
        System.out.println(Stream.of(255, 16, 255, 4096, 16).map(slowHex).collect(Collectors.toList()) + " calls=" + calls[0] + " " + cache);
        Map<String, Integer> nullable = new HashMap<>();
        System.out.println(nullable.computeIfAbsent("k", k -> null) + " " + nullable.containsKey("k") + " " + nullable.computeIfPresent("k", (k, v) -> v + 1));
        fibMemo.clear();
        System.out.println(fib(60) + " " + fibCalls);

        Map<String, Integer> wordCounts = new LinkedHashMap<>();
        for (String w : "the cat and the hat and the bat".split(" ")) wordCounts.merge(w, 1, Integer::sum);
        System.out.println(wordCounts);
        wordCounts.merge("the", 0, (a, b) -> null);
        wordCounts.replaceAll((k, v) -> v * 10);
        System.out.println(wordCounts + " " + wordCounts.getOrDefault("the", -1) + " " + wordCounts.getOrDefault("cat", -1));
        System.out.println(wordCounts.putIfAbsent("cat", 99) + " " + wordCounts.putIfAbsent("dog", 5) + " " + wordCounts.compute("dog", (k, v) -> v == null ? 1 : v + 100) + " " + wordCounts.compute("bat", (k, v) -> null) + " " + wordCounts);
        TreeMap<String, List<Integer>> index = new TreeMap<>(Comparator.reverseOrder());
        String text = "alpha beta alpha gamma beta alpha";
        String[] words = text.split(" ");
        for (int i = 0; i < words.length; i++) index.computeIfAbsent(words[i], k -> new ArrayList<>()).add(i);
        System.out.println(index + " " + index.firstKey() + " " + index.headMap("beta"));

        Lru<String, Integer> lru = new Lru<>(3);
        lru.put("a", 1); lru.put("b", 2); lru.put("c", 3);
        lru.get("a");
        lru.put("d", 4);
        lru.getOrDefault("b", 0);
        lru.computeIfAbsent("e", k -> 5);
        lru.merge("c", 30, Integer::sum);
        lru.putIfAbsent("f", 6);
        System.out.println(lru + " evicted " + lru.evicted);
        lru.replaceAll((k, v) -> v + 1);
        lru.forEach((k, v) -> System.out.print(k + "=" + v + ";"));
        System.out.println(" keys " + lru.keySet().stream().collect(Collectors.joining()));
    }
}
