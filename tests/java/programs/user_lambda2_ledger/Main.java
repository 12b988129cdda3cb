import java.util.*;
import java.util.concurrent.ConcurrentMap;
import java.util.function.*;
import java.util.stream.*;

// An event-sourced account ledger: events are replayed into account states, then a report
// generator groups, summarizes and ranks them with nested collectors.
public class Main {
    enum Kind {
        OPEN(s -> s), DEPOSIT(s -> s), WITHDRAW(s -> s.negate()), FEE(s -> s.negate().scale(2));

        private final UnaryOperator<Amount> sign;
        Kind(UnaryOperator<Amount> sign) { this.sign = sign; }
        Amount signed(Amount a) { return sign.apply(a); }
    }

    static final class Amount {
        final long cents;
        Amount(long cents) { this.cents = cents; }
        Amount negate() { return new Amount(-cents); }
        Amount scale(int f) { return new Amount(cents * f); }
        Amount plus(Amount o) { return new Amount(cents + o.cents); }
        @Override public String toString() {
            long a = Math.abs(cents);
            return (cents < 0 ? "-" : "") + a / 100 + "." + (a % 100 < 10 ? "0" : "") + a % 100;
        }
    }

    static final class Event {
        final int seq; final String account; final String branch; final Kind kind; final Amount amount; final String memo;
        Event(int seq, String account, String branch, Kind kind, long cents, String memo) {
            this.seq = seq; this.account = account; this.branch = branch; this.kind = kind;
            this.amount = new Amount(cents); this.memo = memo;
        }
        String account() { return account; }
        String branch() { return branch; }
        Kind kind() { return kind; }
        long cents() { return amount.cents; }
        String memo() { return memo; }
        @Override public String toString() { return "#" + seq + ":" + account + "/" + kind + "/" + amount; }
    }

    static final class State {
        final String id; final Amount balance; final int events;
        State(String id, Amount balance, int events) { this.id = id; this.balance = balance; this.events = events; }
        State apply(Event e) { return new State(id, balance.plus(e.kind.signed(e.amount)), events + 1); }
        @Override public String toString() { return id + "=" + balance + "(" + events + ")"; }
    }

    static List<Event> journal() {
        String[] accounts = {"acc-7", "acc-3", "acc-11", "acc-5", "acc-2"};
        String[] branches = {"north", "south", "east"};
        String[] memos = {"salary", null, "rent", "coffee", null, "refund"};
        List<Event> out = new ArrayList<>();
        for (String a : accounts) out.add(new Event(out.size(), a, branches[a.length() % 3], Kind.OPEN, 0, "open"));
        long x = 12345;
        for (int i = 0; i < 40; i++) {
            x = (x * 1103515245L + 12345L) & 0x7fffffffL;
            String acc = accounts[(int) (x % accounts.length)];
            Kind k = Kind.values()[1 + (int) ((x >> 8) % 3)];
            long cents = 100 + (x >> 4) % 90000;
            out.add(new Event(out.size(), acc, branches[(int) ((x >> 12) % 3)], k, cents, memos[(int) ((x >> 5) % memos.length)]));
        }
        return out;
    }

    public static void main(String[] args) {
        List<Event> events = journal();

        // Replay: fold each account's events into a state, in journal order.
        Map<String, State> states = events.stream().collect(Collectors.groupingBy(Event::account, TreeMap::new,
                Collectors.reducing(null, e -> new State(e.account, new Amount(0), 0).apply(e),
                        (a, b) -> a == null ? b : new State(a.id, a.balance.plus(b.balance), a.events + b.events))));
        System.out.println("states " + states);
        Map<String, State> replay = new TreeMap<>();
        events.forEach(e -> replay.merge(e.account, new State(e.account, new Amount(0), 0).apply(e),
                (a, b) -> new State(a.id, a.balance.plus(b.balance), a.events + b.events)));
        System.out.println("replay equal " + replay.toString().equals(states.toString()));

        // Three levels: branch -> kind -> account -> summary of cents.
        TreeMap<String, TreeMap<Kind, TreeMap<String, LongSummaryStatistics>>> deep = events.stream()
                .filter(e -> e.kind != Kind.OPEN)
                .collect(Collectors.groupingBy(Event::branch, TreeMap::new,
                        Collectors.groupingBy(Event::kind, TreeMap::new,
                                Collectors.groupingBy(Event::account, TreeMap::new, Collectors.summarizingLong(Event::cents)))));
        deep.forEach((b, byKind) -> byKind.forEach((k, byAcc) -> byAcc.forEach((a, s) ->
                System.out.println(b + " " + k + " " + a + " " + s))));

        Map<Kind, Double> avg = events.stream().collect(Collectors.groupingBy(Event::kind,
                () -> new EnumMap<>(Kind.class), Collectors.averagingLong(Event::cents)));
        System.out.println("avg " + avg);
        Map<String, Double> avgInt = events.stream().collect(Collectors.groupingBy(Event::branch, TreeMap::new,
                Collectors.averagingInt(e -> (int) (e.cents() % 1000))));
        System.out.println("avgInt " + avgInt);
        DoubleSummaryStatistics dss = events.stream().collect(Collectors.summarizingDouble(e -> e.cents() / 3.0));
        System.out.println(dss);
        System.out.println(String.format("%.6f %.6f", dss.getAverage(), dss.getSum()));
        System.out.println(events.stream().collect(Collectors.averagingDouble(e -> e.cents() / 7.0)));

        // Statistics built in parts, then combined.
        IntSummaryStatistics left = new IntSummaryStatistics(), right = new IntSummaryStatistics(), empty = new IntSummaryStatistics();
        events.subList(0, 20).forEach(e -> left.accept((int) e.cents()));
        events.subList(20, events.size()).forEach(e -> right.accept((int) e.cents()));
        System.out.println("empty " + empty);
        left.combine(empty);
        System.out.println("left " + left);
        left.combine(right);
        System.out.println("all  " + left);
        System.out.println("same " + left.toString().equals(events.stream().mapToInt(e -> (int) e.cents()).summaryStatistics().toString()));

        // Account order of first appearance kept by a LinkedHashMap supplier; identity keys.
        LinkedHashMap<String, Long> firstSeen = events.stream().collect(Collectors.toMap(Event::account, Event::cents,
                Long::sum, LinkedHashMap::new));
        System.out.println("firstSeen " + firstSeen);
        Map<Kind, Kind> ident = Arrays.stream(Kind.values()).collect(Collectors.toMap(Function.identity(), Function.identity(),
                (a, b) -> a, () -> new EnumMap<>(Kind.class)));
        System.out.println("ident " + ident);

        // Ranking entries by value descending, then key.
        List<Map.Entry<String, Long>> ranked = firstSeen.entrySet().stream()
                .sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .collect(Collectors.toList());
        System.out.println("ranked " + ranked);
        System.out.println("top2 " + firstSeen.entrySet().stream().sorted(Collections.reverseOrder(Map.Entry.comparingByValue()))
                .limit(2).map(Map.Entry::getKey).collect(Collectors.joining("|", "<", ">")));

        // Concurrent grouping, read back in key order.
        ConcurrentMap<Kind, Long> conc = events.parallelStream().collect(Collectors.groupingByConcurrent(Event::kind, Collectors.counting()));
        System.out.println("conc " + new TreeMap<>(conc) + " " + (conc instanceof java.util.concurrent.ConcurrentHashMap));
        ConcurrentMap<String, List<Integer>> concSeq = events.stream().collect(Collectors.groupingByConcurrent(Event::branch,
                java.util.concurrent.ConcurrentSkipListMap::new, Collectors.mapping(e -> e.seq, Collectors.toList())));
        System.out.println("concSeq " + concSeq.getClass().getSimpleName() + " " + concSeq);

        // Memos with nulls: nullsLast comparators and stable sorting.
        List<Event> byMemo = new ArrayList<>(events.subList(5, 25));
        byMemo.sort(Comparator.comparing(Event::memo, Comparator.nullsLast(Comparator.naturalOrder())));
        System.out.println("byMemo " + byMemo.stream().map(e -> e.memo + e.seq).collect(Collectors.joining(",")));
        byMemo.sort(Comparator.nullsFirst(Comparator.comparingInt((Event e) -> e.kind.ordinal()))
                .thenComparing(Comparator.comparingLong(Event::cents).reversed()));
        System.out.println("byKind " + byMemo.stream().map(e -> e.kind.name().charAt(0) + "" + e.seq).collect(Collectors.joining(",")));
        List<Double> ratios = Arrays.asList(0.5, null, -0.0, 0.0, Double.NaN, null, -1.5, Double.NEGATIVE_INFINITY);
        List<Double> sortedRatios = ratios.stream().sorted(Comparator.nullsLast(Comparator.comparingDouble(Double::doubleValue)))
                .collect(Collectors.toList());
        System.out.println("ratios " + sortedRatios);
        List<String> stable = Arrays.asList("bb", "a", "cc", "d", "ee", "f", "gg", "h");
        System.out.println("stable " + stable.stream().sorted(Comparator.comparingInt(String::length)).collect(Collectors.toList()));
        System.out.println("stableRev " + stable.stream().sorted(Comparator.comparingInt(String::length).reversed()).collect(Collectors.toList()));

        BinaryOperator<Event> cheapest = BinaryOperator.minBy(Comparator.comparingLong(Event::cents));
        BinaryOperator<Event> dearest = BinaryOperator.maxBy(Comparator.comparingLong(Event::cents));
        System.out.println("min " + events.stream().reduce(cheapest).get() + " max " + events.stream().reduce(dearest).get());
        BinaryOperator<String> firstOfTies = BinaryOperator.minBy(Comparator.comparingInt(String::length));
        BinaryOperator<String> lastOfTies = BinaryOperator.maxBy(Comparator.comparingInt(String::length));
        System.out.println("ties " + firstOfTies.apply("xy", "zw") + " " + lastOfTies.apply("xy", "zw"));
        Map<String, Optional<Event>> dearestPerAccount = events.stream().collect(Collectors.groupingBy(Event::account, TreeMap::new,
                Collectors.maxBy(Comparator.comparingLong(Event::cents))));
        System.out.println("dearestPer " + dearestPerAccount);

        // Streams holding nulls.
        System.out.println("nulls " + Stream.of("x", null, "y", null).map(String::valueOf).collect(Collectors.toList())
                + " " + Stream.of((Object) null).count() + " " + Stream.of("a", null, "a", null).distinct().count()
                + " " + Stream.of(null, "q").filter(Objects::isNull).count());
        System.out.println("memoCounts " + events.stream().map(Event::memo).map(Optional::ofNullable)
                .collect(Collectors.groupingBy(o -> o.orElse("(none)"), TreeMap::new, Collectors.counting())));
        Map<Boolean, Map<Kind, List<Integer>>> parts = events.stream().collect(Collectors.partitioningBy(e -> e.memo == null,
                Collectors.groupingBy(Event::kind, TreeMap::new, Collectors.mapping(e -> e.seq, Collectors.toList()))));
        System.out.println("parts " + parts);
        System.out.println("collectingAndThen " + events.stream().map(Event::account)
                .collect(Collectors.collectingAndThen(Collectors.toCollection(TreeSet::new), s -> s.descendingSet())));
    }
}
