import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * An event bus as applications build one: handlers registered per event type, composed with
 * Consumer.andThen and Function.andThen/compose, filtered by predicates, dispatched through a map of
 * method references, and a handler that fails in the middle of a chain.
 */
public class Main {
    interface Event { String name(); }
    static final class Login implements Event {
        final String user;
        Login(String user) { this.user = user; }
        public String name() { return "login:" + user; }
    }
    static final class Logout implements Event {
        final String user;
        Logout(String user) { this.user = user; }
        public String name() { return "logout:" + user; }
    }
    static final class Tick implements Event {
        final int n;
        Tick(int n) { this.n = n; }
        public String name() { return "tick:" + n; }
    }

    static final class Bus {
        private final Map<Class<?>, Consumer<Event>> handlers = new LinkedHashMap<>();
        private final List<String> log;
        Bus(List<String> log) { this.log = log; }

        @SuppressWarnings("unchecked")
        <E extends Event> Bus on(Class<E> type, Consumer<? super E> h) {
            Consumer<Event> c = e -> h.accept((E) e);
            handlers.merge(type, c, Consumer::andThen);
            return this;
        }

        <E extends Event> Bus on(Class<E> type, Predicate<? super E> when, Consumer<? super E> h) {
            return on(type, (E e) -> { if (when.test(e)) h.accept(e); });
        }

        void publish(Event e) {
            Consumer<Event> c = handlers.getOrDefault(e.getClass(), x -> log.add("dead letter " + x.name()));
            try {
                c.accept(e);
            } catch (RuntimeException ex) {
                log.add("handler failed on " + e.name() + ": " + ex);
            }
        }
    }

    static final class Audit {
        final List<String> seen = new ArrayList<>();
        void record(Event e) { seen.add(e.name()); }
        static String shout(String s) { return s.toUpperCase(); }
    }

    public static void main(String[] args) {
        List<String> log = new ArrayList<>();
        Audit audit = new Audit();
        Set<String> online = new TreeSet<>();
        Bus bus = new Bus(log)
                .on(Login.class, audit::record)
                .on(Login.class, l -> online.add(l.user))
                .on(Logout.class, audit::record)
                .on(Logout.class, l -> online.remove(l.user))
                .on(Tick.class, t -> t.n % 2 == 0, t -> log.add("even tick " + t.n))
                .on(Tick.class, t -> { if (t.n == 3) throw new IllegalStateException("tick " + t.n); })
                .on(Tick.class, t -> log.add("after tick " + t.n));
        bus.publish(new Login("ann"));
        bus.publish(new Login("bob"));
        for (int i = 1; i <= 4; i++) bus.publish(new Tick(i));
        bus.publish(new Logout("ann"));
        bus.publish(new Event() { public String name() { return "unknown"; } });
        System.out.println("audit " + audit.seen);
        System.out.println("online " + online);
        log.forEach(System.out::println);

        // Transformers: compose and andThen ordering, identity.
        Function<String, String> trim = String::trim;
        Function<String, String> shout = Audit::shout;
        Function<String, Integer> len = String::length;
        Function<String, String> both = trim.andThen(shout);
        System.out.println("[" + both.apply("  hi there ") + "]");
        System.out.println(shout.compose(trim).andThen(len).apply("  abc  "));
        System.out.println(len.compose(trim).apply("  abc  ") + " vs " + len.apply("  abc  "));
        Function<Object, Object> id = Function.identity();
        System.out.println("identity same instance: " + (Function.identity() == Function.identity()));
        Object o = new Object();
        System.out.println("identity returns argument: " + (id.apply(o) == o));
        UnaryOperator<String> uid = UnaryOperator.identity();
        System.out.println("unary identity: " + uid.apply("x"));
        BiFunction<Integer, Integer, Integer> add = Integer::sum;
        System.out.println(add.andThen(x -> x * 10).apply(2, 3));
        BinaryOperator<String> longer = BinaryOperator.maxBy(Comparator.comparingInt(String::length));
        BinaryOperator<String> shorter = BinaryOperator.minBy(Comparator.comparingInt(String::length));
        System.out.println(longer.apply("aa", "bb") + " " + longer.apply("a", "bbb") + " " + shorter.apply("aa", "bb"));

        // andThen when the first consumer throws: the second never runs.
        StringBuilder sb = new StringBuilder();
        Consumer<String> first = s -> { sb.append("1"); if (s.isEmpty()) throw new IllegalArgumentException("empty"); };
        Consumer<String> chain = first.andThen(s -> sb.append("2"));
        chain.accept("x");
        try { chain.accept(""); } catch (IllegalArgumentException e) { sb.append("!" + e.getMessage()); }
        System.out.println(sb);
        try { first.andThen(null); } catch (NullPointerException e) { System.out.println("andThen(null) NPE"); }
        try { trim.compose(null); } catch (NullPointerException e) { System.out.println("compose(null) NPE"); }
        BiConsumer<String, Integer> bc = (s, i) -> sb.setLength(0);
        bc.andThen((s, i) -> sb.append(s).append(i)).accept("k", 7);
        System.out.println(sb);

        // Subscribers in a stream pipeline: fan-out through a list of consumers reduced with andThen.
        List<String> got = new ArrayList<>();
        Consumer<String> fan = Stream.<Consumer<String>>of(s -> got.add("a" + s), s -> got.add("b" + s), s -> got.add("c" + s))
                .reduce(x -> {}, Consumer::andThen);
        Stream.of("1", "2").forEach(fan);
        System.out.println(got);
        Function<Integer, Integer> pipeline = Stream.<Function<Integer, Integer>>of(x -> x + 1, x -> x * 2, x -> x - 3)
                .reduce(Function.identity(), Function::andThen);
        System.out.println(pipeline.apply(5));
        Function<Integer, Integer> composed = Stream.<Function<Integer, Integer>>of(x -> x + 1, x -> x * 2, x -> x - 3)
                .reduce(Function.identity(), Function::compose);
        System.out.println(composed.apply(5));
        Supplier<List<String>> sup = ArrayList::new;
        List<String> l1 = sup.get();
        System.out.println("fresh lists: " + (l1 != sup.get()) + " " + l1.getClass().getName());
    }
}
