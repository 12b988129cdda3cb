import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;
import java.util.stream.*;

// Three helpers an order service imports: a state machine of enums whose transitions are lambdas
// (in constant bodies and in a table), a retry/circuit-breaker around Callable with backoff computed
// by functions (a fake clock, no sleeping), and a template engine that compiles a template into a
// chain of BiConsumer<StringBuilder, Map<String, ?>>; then 10,000 orders through all three.
public class Main {
    // ---- state machine ----
    enum Event { PAY, SHIP, DELIVER, CANCEL, REFUND }
    enum State {
        NEW {
            @Override Optional<State> on(Event e, Order o) {
                switch (e) {
                    case PAY: return guard(o, x -> x.amount > 0, PAID);
                    case CANCEL: return Optional.of(CANCELLED);
                    default: return Optional.empty();
                }
            }
        },
        PAID {
            @Override Optional<State> on(Event e, Order o) {
                return e == Event.SHIP ? guard(o, x -> !x.address.isEmpty(), SHIPPED)
                        : e == Event.REFUND ? Optional.of(REFUNDED) : Optional.empty();
            }
        },
        SHIPPED, DELIVERED, CANCELLED, REFUNDED;

        static final Map<State, Map<Event, State>> TABLE = new EnumMap<>(State.class);
        static {
            TABLE.computeIfAbsent(SHIPPED, s -> new EnumMap<>(Event.class)).put(Event.DELIVER, DELIVERED);
            TABLE.computeIfAbsent(DELIVERED, s -> new EnumMap<>(Event.class)).put(Event.REFUND, REFUNDED);
        }
        Optional<State> on(Event e, Order o) {
            return Optional.ofNullable(TABLE.getOrDefault(this, Collections.emptyMap()).get(e));
        }
        static Optional<State> guard(Order o, Predicate<Order> p, State to) { return p.test(o) ? Optional.of(to) : Optional.empty(); }
        boolean terminal() { return Arrays.stream(Event.values()).noneMatch(e -> on(e, new Order(0, 1, "x")).isPresent()); }
    }

    static final class Order {
        final int id; final long amount; final String address;
        State state = State.NEW;
        final List<String> history = new ArrayList<>();
        Order(int id, long amount, String address) { this.id = id; this.amount = amount; this.address = address; }
        boolean fire(Event e) {
            Optional<State> next = state.on(e, this);
            next.ifPresent(s -> { history.add(state + "-" + e + "->" + s); state = s; });
            return next.isPresent();
        }
    }

    // ---- retry and circuit breaker ----
    static final class FakeClock { long now; }
    static final class CircuitOpen extends RuntimeException { CircuitOpen(String m) { super(m); } }
    static final class Breaker {
        enum Mode { CLOSED, OPEN, HALF_OPEN }
        final FakeClock clock; final int threshold; final long coolDown;
        Mode mode = Mode.CLOSED; int failures; long openedAt;
        final List<String> log = new ArrayList<>();
        Breaker(FakeClock clock, int threshold, long coolDown) { this.clock = clock; this.threshold = threshold; this.coolDown = coolDown; }
        <T> T call(Callable<T> body) throws Exception {
            if (mode == Mode.OPEN) {
                if (clock.now - openedAt < coolDown) throw new CircuitOpen("open for " + (coolDown - (clock.now - openedAt)) + " more ms");
                move(Mode.HALF_OPEN);
            }
            try {
                T v = body.call();
                if (mode != Mode.CLOSED) move(Mode.CLOSED);
                failures = 0;
                return v;
            } catch (Exception e) {
                if (mode == Mode.HALF_OPEN || ++failures >= threshold) { move(Mode.OPEN); openedAt = clock.now; }
                throw e;
            }
        }
        void move(Mode m) { log.add("@" + clock.now + " " + mode + "->" + m); mode = m; }
    }
    static final class Retry {
        final int attempts; final LongUnaryOperator backoff; final Predicate<? super Exception> retryable; final FakeClock clock;
        Retry(int attempts, LongUnaryOperator backoff, Predicate<? super Exception> retryable, FakeClock clock) {
            this.attempts = attempts; this.backoff = backoff; this.retryable = retryable; this.clock = clock;
        }
        <T> T run(Callable<T> c, Consumer<String> trace) throws Exception {
            Exception last = null;
            for (int i = 1; i <= attempts; i++) {
                try { return c.call(); }
                catch (Exception e) {
                    last = e;
                    if (!retryable.test(e) || i == attempts) break;
                    long wait = backoff.applyAsLong(i);
                    trace.accept("attempt " + i + " " + e.getClass().getSimpleName() + ", wait " + wait);
                    clock.now += wait;
                }
            }
            throw last;
        }
    }

    // ---- template engine ----
    interface Part extends BiConsumer<StringBuilder, Map<String, ?>> { }
    static final Map<String, UnaryOperator<String>> FILTERS = new LinkedHashMap<>();
    static {
        FILTERS.put("upper", String::toUpperCase);
        FILTERS.put("trim", String::trim);
        FILTERS.put("money", s -> String.format("%d.%02d", Long.parseLong(s) / 100, Long.parseLong(s) % 100));
        FILTERS.put("pad8", s -> String.format("%-8s", s));
    }
    static BiConsumer<StringBuilder, Map<String, ?>> compile(String tpl) {
        List<BiConsumer<StringBuilder, Map<String, ?>>> parts = new ArrayList<>();
        int i = 0;
        while (i < tpl.length()) {
            int open = tpl.indexOf("{{", i);
            if (open < 0) { String lit = tpl.substring(i); parts.add((sb, m) -> sb.append(lit)); break; }
            if (open > i) { String lit = tpl.substring(i, open); parts.add((sb, m) -> sb.append(lit)); }
            int close = tpl.indexOf("}}", open);
            if (close < 0) throw new IllegalArgumentException("unclosed tag at " + open);
            String[] pipe = tpl.substring(open + 2, close).trim().split("\\s*\\|\\s*");
            String key = pipe[0];
            Function<String, String> chain = Arrays.stream(pipe).skip(1)
                    .map(f -> Optional.ofNullable(FILTERS.get(f)).orElseThrow(() -> new IllegalArgumentException("no filter " + f)))
                    .<Function<String, String>>map(f -> f)
                    .reduce(Function.identity(), Function::andThen);
            if (key.startsWith("#")) {
                // {{#list}} ... {{/list}}: the inner template runs for each element (a Map) of the list
                String name = key.substring(1);
                int end = tpl.indexOf("{{/" + name + "}}", close);
                if (end < 0) throw new IllegalArgumentException("unclosed section " + name);
                BiConsumer<StringBuilder, Map<String, ?>> inner = compile(tpl.substring(close + 2, end));
                parts.add((sb, m) -> {
                    Object v = m.get(name);
                    if (v instanceof Collection) for (Object e : (Collection<?>) v) {
                        @SuppressWarnings("unchecked") Map<String, ?> em = (Map<String, ?>) e;
                        inner.accept(sb, em);
                    }
                });
                i = end + name.length() + 5;
                continue;
            }
            parts.add((sb, m) -> {
                Object v = m.get(key);
                if (v == null && !m.containsKey(key)) throw new NoSuchElementException("missing " + key);
                sb.append(chain.apply(String.valueOf(v)));
            });
            i = close + 2;
        }
        return parts.stream().reduce((sb, m) -> { }, BiConsumer::andThen);
    }
    static String render(BiConsumer<StringBuilder, Map<String, ?>> t, Map<String, ?> model) {
        StringBuilder sb = new StringBuilder();
        t.accept(sb, model);
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        System.out.println("terminal " + Arrays.stream(State.values()).filter(State::terminal).collect(Collectors.toList()));
        System.out.println("constant classes " + Arrays.stream(State.values()).map(s -> s.getClass() == State.class ? "plain" : "body").collect(Collectors.joining(",")));
        Order o = new Order(1, 500, "Main St");
        List<Event> script = Arrays.asList(Event.SHIP, Event.PAY, Event.PAY, Event.SHIP, Event.CANCEL, Event.DELIVER, Event.REFUND, Event.REFUND);
        System.out.println("fired " + script.stream().map(e -> e + "=" + o.fire(e)).collect(Collectors.joining(" ")));
        System.out.println("history " + o.history + " final " + o.state);
        Order free = new Order(2, 0, "");
        System.out.println("free order PAY " + free.fire(Event.PAY) + " CANCEL " + free.fire(Event.CANCEL) + " -> " + free.state);

        // retry with exponential backoff, capped, and a circuit breaker
        FakeClock clock = new FakeClock();
        Retry retry = new Retry(5, n -> Math.min(1000, 100L << (n - 1)), e -> !(e instanceof IllegalArgumentException), clock);
        int[] calls = {0};
        List<String> trace = new ArrayList<>();
        Attempt.attempt("flaky then ok", () -> retry.run(() -> { if (++calls[0] < 4) throw new java.io.IOException("timeout " + calls[0]); return "ok after " + calls[0]; }, trace::add));
        System.out.println("trace " + trace + " clock " + clock.now);
        trace.clear();
        Attempt.attempt("always down", () -> retry.run(() -> { throw new java.io.IOException("down"); }, trace::add));
        System.out.println("trace " + trace + " clock " + clock.now);
        Attempt.attempt("not retryable", () -> retry.run(() -> { throw new IllegalArgumentException("bad id"); }, trace::add));

        Breaker breaker = new Breaker(clock, 3, 5000);
        clock.now = 0;
        boolean[] healthy = {false};
        Callable<String> service = () -> { if (!healthy[0]) throw new IllegalStateException("503"); return "200"; };
        List<String> results = new ArrayList<>();
        for (int t = 0; t < 12; t++) {
            clock.now = t * 1000L;
            if (t == 7) healthy[0] = true;
            try { results.add(t + ":" + breaker.call(service)); }
            catch (CircuitOpen e) { results.add(t + ":open(" + e.getMessage() + ")"); }
            catch (Exception e) { results.add(t + ":" + e.getMessage()); }
        }
        System.out.println("breaker " + results);
        System.out.println("breaker log " + breaker.log);

        // templates
        BiConsumer<StringBuilder, Map<String, ?>> line = compile("{{ id }} {{name|trim|upper|pad8}}|{{cents | money}}{{#items}} [{{sku}}x{{qty}}]{{/items}}\n");
        Map<String, Object> model = new HashMap<>();
        model.put("id", 7); model.put("name", "  widget "); model.put("cents", 123456);
        model.put("items", Arrays.asList(Collections.singletonMap("sku", "A1"), new TreeMap<String, Object>()));
        Attempt.attempt("missing key", () -> render(line, model));
        ((TreeMap<String, Object>) ((List<?>) model.get("items")).get(1)).put("sku", "B2");
        Map<String, Object> it0 = new HashMap<>(); it0.put("sku", "A1"); it0.put("qty", 2);
        Map<String, Object> it1 = new HashMap<>(); it1.put("sku", "B2"); it1.put("qty", null);
        model.put("items", Arrays.asList(it0, it1));
        Attempt.attempt("rendered", () -> render(line, model));
        Attempt.attempt("unknown filter", () -> compile("{{a|shout}}"));
        Attempt.attempt("unclosed", () -> compile("x {{a"));
        Attempt.attempt("unclosed section", () -> compile("{{#rows}}x"));
        Attempt.attempt("literal only", () -> render(compile("plain"), Collections.emptyMap()));
        Attempt.attempt("empty", () -> render(compile(""), Collections.emptyMap()));

        // 10,000 orders through the machine, the retrying gateway and the invoice template
        Random rnd = new Random(2024);
        List<Order> orders = IntStream.range(0, 10_000).mapToObj(i -> new Order(i, rnd.nextInt(5) == 0 ? 0 : 100 + rnd.nextInt(90_000),
                rnd.nextInt(10) == 0 ? "" : "Street " + i)).collect(Collectors.toList());
        Event[] events = Event.values();
        FakeClock gwClock = new FakeClock();
        Retry gw = new Retry(3, n -> 50 * n, e -> e instanceof TimeoutException, gwClock);
        int[] gwCalls = {0};
        long failedPayments = 0;
        for (Order ord : orders) {
            try {
                gw.run(() -> { if (++gwCalls[0] % 7 == 0) throw new TimeoutException(); return ord.fire(Event.PAY); }, s -> { });
            } catch (Exception e) { failedPayments++; }
            for (int k = 0; k < 3; k++) ord.fire(events[rnd.nextInt(events.length)]);
        }
        Map<State, Long> byState = orders.stream().collect(Collectors.groupingBy(x -> x.state, () -> new EnumMap<>(State.class), Collectors.counting()));
        System.out.println("states " + byState + " failed payments " + failedPayments + " gateway calls " + gwCalls[0] + " gateway clock " + gwClock.now);
        Map<String, Long> paths = orders.stream().map(x -> String.join(" ", x.history)).collect(Collectors.groupingBy(Function.identity(), Collectors.counting()));
        paths.entrySet().stream().sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey())).limit(5)
                .forEach(e -> System.out.println(e.getValue() + " x [" + e.getKey() + "]"));
        BiConsumer<StringBuilder, Map<String, ?>> invoice = compile("{{id}};{{state|pad8}};{{amount|money}}\n");
        StringBuilder all = new StringBuilder();
        orders.stream().filter(x -> x.state == State.DELIVERED || x.state == State.SHIPPED).forEach(x -> {
            Map<String, Object> m = new HashMap<>();
            m.put("id", x.id); m.put("state", x.state); m.put("amount", x.amount);
            invoice.accept(all, m);
        });
        System.out.println("invoices chars " + all.length() + " lines " + all.chars().filter(c -> c == '\n').count() + " hash " + all.toString().hashCode());
        System.out.print(all.substring(0, all.indexOf("\n", all.indexOf("\n", all.indexOf("\n") + 1) + 1) + 1));
    }
}
