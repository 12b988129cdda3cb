import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Failure paths an application meets with streams: exceptions out of stages printed with
// printStackTrace (only the application's own frames and the header lines compared), texts of the
// library's exceptions, iterators and spliterators taken from streams, reuse of a consumed stream,
// onClose handlers under try-with-resources, custom sources through StreamSupport.
public class Main {
    static final class Account {
        final String id; final int balance;
        Account(String id, int balance) { this.id = id; this.balance = balance; }
        int withdraw(int amount) {
            if (amount > balance) throw new IllegalStateException("insufficient funds in " + id + ": " + balance + " < " + amount);
            return balance - amount;
        }
    }

    static void trace(Throwable t) {
        StringWriter sw = new StringWriter();
        t.printStackTrace(new PrintWriter(sw, true));
        for (String line : sw.toString().split("\\R")) {
            String s = line.trim();
            if (!line.startsWith("\t") || s.startsWith("at Main.") && !s.contains("lambda$") || s.startsWith("at Main$")) {
                System.out.println(line.replaceAll("\\.\\.\\. \\d+ more", "... N more"));
            }
        }
    }

    static int validate(String s) {
        return Objects.requireNonNull(s, "record must not be null").length();
    }

    static final class Countdown implements Iterator<Integer> {
        int n;
        Countdown(int n) { this.n = n; }
        public boolean hasNext() { return n > 0; }
        public Integer next() { if (n <= 0) throw new NoSuchElementException("countdown finished"); return n--; }
    }

    public static void main(String[] args) {
        List<Account> accounts = Arrays.asList(new Account("a1", 50), new Account("a2", 10));
        try {
            accounts.stream().map(a -> a.withdraw(20)).forEach(b -> { });
        } catch (IllegalStateException e) { trace(e); }
        try {
            Stream.of("x", null).mapToInt(Main::validate).sum();
        } catch (NullPointerException e) { trace(e); }
        try {
            Stream.of("1", "two").map(Integer::valueOf).collect(Collectors.toList());
        } catch (NumberFormatException e) { trace(e); }
        try {
            Supplier<Object> s = () -> { try { throw new IOException("disk gone"); } catch (IOException io) { throw new UncheckedIOException("while saving", io); } };
            s.get();
        } catch (UncheckedIOException e) { trace(e); }

        Attempt.attempt("Optional.get empty", () -> Optional.empty().get());
        Attempt.attempt("OptionalInt.getAsInt", () -> IntStream.empty().max().getAsInt());
        Attempt.attempt("OptionalDouble.getAsDouble", () -> DoubleStream.empty().average().getAsDouble());
        Attempt.attempt("OptionalLong orElseThrow", () -> LongStream.empty().findAny().orElseThrow(() -> new IllegalArgumentException("no long")));
        Attempt.attempt("Optional.of null", () -> Optional.of(null));
        Attempt.attempt("requireNonNull message", () -> Objects.requireNonNull(null, "config"));
        Attempt.attempt("requireNonNull supplier", () -> Objects.requireNonNull(null, () -> "from " + "supplier"));
        Attempt.attempt("requireNonNull plain", () -> Objects.requireNonNull(null));
        Attempt.attempt("toMap null value", () -> Stream.of("a").collect(Collectors.toMap(s -> s, s -> null)));
        Attempt.attempt("groupingBy null key", () -> Stream.of("a", "b").collect(Collectors.groupingBy(s -> s.equals("b") ? null : s)));
        Attempt.attempt("max of nulls", () -> Stream.of((String) null).max(Comparator.nullsFirst(Comparator.<String>naturalOrder())));
        Attempt.attempt("findFirst null", () -> Stream.of((String) null, "b").findFirst());
        Attempt.attempt("reduce to null", () -> Stream.of(1, 2).reduce((a, b) -> null));
        Attempt.attempt("iterator past end", () -> { Iterator<Integer> it = Stream.of(1).iterator(); it.next(); return it.next(); });
        Attempt.attempt("iterator remove", () -> { Iterator<Integer> it = Stream.of(1, 2).iterator(); it.next(); it.remove(); return "removed"; });
        Attempt.attempt("primitive iterator remove", () -> { PrimitiveIterator.OfInt it = IntStream.of(1).iterator(); it.nextInt(); it.remove(); return "removed"; });
        Attempt.attempt("list iterator remove", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); Iterator<Integer> it = l.iterator(); it.next(); it.remove(); return l; });

        Stream<String> once = Stream.of("a", "b");
        System.out.println(once.count());
        Attempt.attempt("reuse after count", () -> once.count());
        Stream<String> linked = Stream.of("q");
        Stream<String> mapped = linked.map(String::toUpperCase);
        Attempt.attempt("reuse source after map", () -> linked.filter(s -> true));
        Attempt.attempt("mapped still usable", () -> mapped.collect(Collectors.toList()));
        IntStream ints = IntStream.range(0, 3);
        ints.sum();
        Attempt.attempt("int stream reuse", () -> ints.boxed());
        Stream<Integer> spl = Stream.of(1, 2, 3);
        spl.spliterator();
        Attempt.attempt("spliterator then iterator", () -> spl.iterator());
        Attempt.attempt("parallel after consumed", () -> spl.parallel().isParallel());
        Stream<Integer> closedStream = Stream.of(5);
        closedStream.close();
        Attempt.attempt("use after close", () -> closedStream.count());

        List<String> closes = new ArrayList<>();
        try (Stream<String> s = Stream.of("r1", "r2").onClose(() -> closes.add("first")).onClose(() -> closes.add("second"))) {
            System.out.println(s.map(String::toUpperCase).collect(Collectors.joining("+")));
        }
        System.out.println(closes);
        try (Stream<String> s = Stream.of("x").onClose(() -> { throw new IllegalStateException("close one"); }).onClose(() -> { throw new IllegalArgumentException("close two"); })) {
            s.forEach(v -> { });
        } catch (IllegalStateException e) {
            System.out.println("caught " + e.getMessage() + " suppressed " + Arrays.stream(e.getSuppressed()).map(Throwable::getMessage).collect(Collectors.toList()));
        }
        try (Stream<String> s = Stream.of("y").onClose(() -> { throw new IllegalStateException("on close"); })) {
            throw new RuntimeException("in body");
        } catch (RuntimeException e) {
            System.out.println("caught " + e.getMessage() + " suppressed " + Arrays.stream(e.getSuppressed()).map(Throwable::getMessage).collect(Collectors.toList()));
        }
        Stream<Integer> parent = Stream.of(1, 2, 3).onClose(() -> closes.add("parent"));
        Stream<Integer> child = parent.filter(x -> x > 1).onClose(() -> closes.add("child"));
        Stream<Integer> merged = Stream.concat(child, Stream.of(9).onClose(() -> closes.add("other")));
        System.out.println(merged.collect(Collectors.toList()));
        merged.close();
        merged.close();
        System.out.println(closes);

        Iterable<Integer> countdown = () -> new Countdown(4);
        System.out.println(StreamSupport.stream(countdown.spliterator(), false).map(i -> i * i).collect(Collectors.toList()));
        Spliterator<Integer> unknown = Spliterators.spliteratorUnknownSize(new Countdown(5), Spliterator.ORDERED | Spliterator.NONNULL);
        System.out.println(unknown.estimateSize() == Long.MAX_VALUE ? "unknown size" : "size " + unknown.estimateSize());
        System.out.println(unknown.hasCharacteristics(Spliterator.SIZED) + " " + unknown.hasCharacteristics(Spliterator.ORDERED) + " " + unknown.getExactSizeIfKnown());
        System.out.println(StreamSupport.stream(unknown, false).sorted().collect(Collectors.toList()));
        Spliterator<Integer> sized = Spliterators.spliterator(new Countdown(3), 3, Spliterator.ORDERED);
        System.out.println(sized.getExactSizeIfKnown() + " " + sized.hasCharacteristics(Spliterator.SUBSIZED) + " " + StreamSupport.stream(sized, false).count());
        Iterator<String> fromStream = Stream.of("i", "ii", "iii").filter(s -> s.length() > 1).iterator();
        List<String> drained = new ArrayList<>();
        fromStream.forEachRemaining(drained::add);
        System.out.println(drained + " " + fromStream.hasNext());
        Spliterator<String> sp = Arrays.asList("a", "b", "c", "d").spliterator();
        StringBuilder sb = new StringBuilder();
        sp.tryAdvance(sb::append);
        Spliterator<String> half = sp.trySplit();
        if (half != null) half.forEachRemaining(x -> sb.append('[').append(x).append(']'));
        sp.forEachRemaining(sb::append);
        System.out.println(sb + " " + sp.tryAdvance(x -> { }));

        List<Integer> base = new ArrayList<>(Arrays.asList(3, 1, 2));
        List<Integer> view = Collections.unmodifiableList(base);
        Stream<Integer> lazy = view.stream();
        base.add(0);
        System.out.println(lazy.sorted().collect(Collectors.toList()) + " " + Collections.unmodifiableSet(new TreeSet<>(base)).stream().map(String::valueOf).collect(Collectors.joining()) + " " + Collections.unmodifiableMap(new TreeMap<>(Collections.singletonMap("k", 2))).entrySet().stream().map(e -> e.getKey() + e.getValue()).findFirst().get());
        Attempt.attempt("unmodifiable removeIf", () -> view.removeIf(x -> x > 100));
        Attempt.quiet("unmodifiable removeIf match", () -> view.removeIf(x -> x > 1));
        Attempt.attempt("concurrent modification in stream", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); return l.stream().peek(x -> { if (x == 2) l.add(4); }).collect(Collectors.toList()); });
        Attempt.attempt("characteristics list", () -> Arrays.asList(1).spliterator().characteristics() + " " + new ArrayList<>(Arrays.asList(1)).spliterator().characteristics() + " " + new TreeSet<>(Arrays.asList(1)).spliterator().characteristics() + " " + new HashSet<>(Arrays.asList(1)).spliterator().characteristics());
        Attempt.attempt("characteristics streams", () -> IntStream.range(0, 4).spliterator().characteristics() + " " + Stream.of(1, 2).spliterator().characteristics() + " " + Stream.of(1, 2).sorted().spliterator().characteristics() + " " + Stream.of(1, 2).map(x -> x).spliterator().characteristics());
    }
}
