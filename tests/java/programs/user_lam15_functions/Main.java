// Functional interfaces as a user composes them: andThen/compose/identity, predicates, minBy/maxBy,
// the primitive specialisations, and the NullPointerException each composition throws for a null
// argument; Comparator chains (key comparators, thenComparing, reversed, nullsFirst/nullsLast,
// natural and reverse order, Map.Entry orders) including the natural order's Java 8 class, text and
// identity after a round trip through object streams; Optional and its primitive forms.
import java.util.*;
import java.util.function.*;

public class Main {
    static void npe(String what, Runnable r) {
        try { r.run(); System.out.println(what + ": no exception"); }
        catch (NullPointerException e) { System.out.println(what + ": NPE"); }
        catch (RuntimeException e) { System.out.println(what + ": " + e); }
    }
    static class P { final String name; final Integer age; P(String n, Integer a) { name = n; age = a; }
        String name() { return name; } Integer age() { return age; } public String toString() { return name + "/" + age; } }

    static Object roundTrip(Object o) throws Exception {
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        try (java.io.ObjectOutputStream out = new java.io.ObjectOutputStream(bytes)) { out.writeObject(o); }
        try (java.io.ObjectInputStream in = new java.io.ObjectInputStream(new java.io.ByteArrayInputStream(bytes.toByteArray()))) { return in.readObject(); }
    }

    public static void main(String[] args) {
        Function<Integer, Integer> inc = x -> x + 1, dbl = x -> x * 2;
        System.out.println(inc.andThen(dbl).apply(3) + " " + inc.compose(dbl).apply(3) + " " + Function.<Integer>identity().apply(9));
        Predicate<String> empty = String::isEmpty;
        Predicate<String> longer = s -> s.length() > 3;
        System.out.println(empty.negate().test("") + " " + empty.or(longer).test("abcd") + " " + empty.and(longer).test(""));
        System.out.println(Predicate.isEqual(null).test(null) + " " + Predicate.isEqual("a").test("a") + " " + Predicate.isEqual(null).test("x"));
        BinaryOperator<String> min = BinaryOperator.minBy(Comparator.comparing(String::length));
        BinaryOperator<String> max = BinaryOperator.maxBy(Comparator.comparing(String::length));
        System.out.println(min.apply("ab", "cd") + " " + max.apply("ab", "cd") + " " + min.apply("abc", "d") + " " + max.apply("a", "bcd"));
        System.out.println(UnaryOperator.identity() == UnaryOperator.identity());
        IntUnaryOperator iu = x -> x + 1;
        System.out.println(iu.andThen(x -> x * 10).applyAsInt(1) + " " + iu.compose(x -> x * 10).applyAsInt(1) + " " + IntUnaryOperator.identity().applyAsInt(4));
        IntPredicate ip = x -> x > 0;
        System.out.println(ip.negate().test(1) + " " + ip.and(x -> x < 5).test(7) + " " + ip.or(x -> x == -1).test(-1));
        LongBinaryOperator lb = Long::sum; DoubleBinaryOperator db = Math::max;
        System.out.println(lb.applyAsLong(1L << 40, 5) + " " + db.applyAsDouble(-0.0, 0.0));
        BiFunction<Integer, Integer, Integer> add = Integer::sum;
        System.out.println(add.andThen(x -> "r" + x).apply(2, 3));
        Consumer<List<String>> c1 = l -> l.add("a");
        List<String> lst = new ArrayList<>();
        c1.andThen(l -> l.add("b")).accept(lst);
        System.out.println(lst);
        BiConsumer<StringBuilder, String> bc = StringBuilder::append;
        StringBuilder sb = new StringBuilder();
        bc.andThen((b, s) -> b.append("!")).accept(sb, "hi");
        System.out.println(sb);
        npe("andThen null", () -> inc.andThen(null));
        npe("compose null", () -> inc.compose(null));
        npe("negate and null", () -> empty.and(null));
        npe("or null", () -> empty.or(null));
        npe("IntUnary andThen null", () -> iu.andThen(null));
        npe("IntPredicate and null", () -> ip.and(null));
        npe("LongPredicate or null", () -> ((LongPredicate) x -> true).or(null));
        npe("DoubleUnary compose null", () -> ((DoubleUnaryOperator) x -> x).compose(null));
        npe("Consumer andThen null", () -> c1.andThen(null));
        npe("IntConsumer andThen null", () -> ((IntConsumer) x -> {}).andThen(null));
        npe("BiFunction andThen null", () -> add.andThen(null));
        npe("BiPredicate and null", () -> ((BiPredicate<String, String>) String::equals).and(null));
        npe("minBy null", () -> BinaryOperator.minBy(null));
        npe("maxBy null", () -> BinaryOperator.maxBy(null));
        npe("BiConsumer andThen null", () -> bc.andThen(null));

        // Comparators
        List<P> ps = Arrays.asList(new P("bob", 30), new P("al", null), new P("cy", 30), new P("Al", 22), new P("dee", 22));
        List<P> s = new ArrayList<>(ps);
        s.sort(Comparator.comparing(P::name, String.CASE_INSENSITIVE_ORDER).thenComparing(P::name));
        System.out.println(s);
        s.sort(Comparator.comparing(P::age, Comparator.nullsFirst(Comparator.naturalOrder())).thenComparing(P::name).reversed());
        System.out.println(s);
        s.sort(Comparator.comparing(P::age, Comparator.nullsLast(Comparator.<Integer>reverseOrder())).thenComparing(P::name, Comparator.reverseOrder()));
        System.out.println(s);
        s.sort(Comparator.comparing(P::name, Comparator.comparing(String::length)).thenComparingInt(p -> p.name.charAt(0)));
        System.out.println(s);
        System.out.println(Comparator.naturalOrder().reversed() == Comparator.reverseOrder());
        System.out.println(Comparator.reverseOrder().reversed() == Comparator.naturalOrder());
        System.out.println((Object) Collections.reverseOrder() == (Object) Comparator.reverseOrder());
        Comparator<String> nf = Comparator.nullsFirst(Comparator.naturalOrder());
        List<String> withNulls = new ArrayList<>(Arrays.asList("b", null, "a", null, "c"));
        withNulls.sort(nf); System.out.println(withNulls);
        withNulls.sort(nf.reversed()); System.out.println(withNulls);
        withNulls.sort(Comparator.nullsLast(Comparator.<String>naturalOrder()).reversed()); System.out.println(withNulls);
        withNulls.sort(Comparator.nullsLast(null)); System.out.println(withNulls);
        npe("comparing null key", () -> Comparator.comparing((Function<String, String>) null));
        npe("thenComparing null", () -> nf.thenComparing((Comparator<String>) null));
        npe("natural compare null", () -> Comparator.<String>naturalOrder().compare(null, "a"));
        npe("comparing null value", () -> Comparator.comparing(P::age).compare(ps.get(0), ps.get(1)));
        Map<String, Integer> m = new HashMap<>();
        m.put("x", 3); m.put("a", 9); m.put("m", 1);
        List<Map.Entry<String, Integer>> es = new ArrayList<>(m.entrySet());
        es.sort(Map.Entry.comparingByKey()); System.out.println(es);
        es.sort(Map.Entry.comparingByValue()); System.out.println(es);
        es.sort(Map.Entry.comparingByValue(Comparator.reverseOrder())); System.out.println(es);
        es.sort(Map.Entry.<String, Integer>comparingByKey().reversed()); System.out.println(es);
        System.out.println(Comparator.naturalOrder().getClass().getName() + " " + Comparator.reverseOrder().getClass().getName());
        System.out.println(Comparator.naturalOrder() + " " + (Comparator.naturalOrder() instanceof Enum) + " " + Comparator.nullsFirst(null).getClass().getName()
            + " " + Comparator.nullsLast(Comparator.naturalOrder()).reversed().getClass().getName());
        try {
            System.out.println("natural order read back: " + (roundTrip(Comparator.naturalOrder()) == Comparator.naturalOrder()));
            TreeSet<String> set = new TreeSet<>(Comparator.nullsLast(Comparator.<String>naturalOrder()).reversed());
            set.addAll(Arrays.asList("m", null, "b", "x"));
            @SuppressWarnings("unchecked") TreeSet<String> back = (TreeSet<String>) roundTrip(set);
            back.add("c");
            System.out.println("set read back: " + back + " " + back.comparator().getClass().getName());
            @SuppressWarnings("unchecked") TreeMap<String, Integer> tm = (TreeMap<String, Integer>) roundTrip(new TreeMap<String, Integer>(Comparator.nullsFirst(Comparator.naturalOrder())));
            tm.put(null, 1); tm.put("a", 2);
            System.out.println("map read back: " + tm);
        } catch (Exception x) {
            System.out.println("serialization: " + x);
        }
        System.out.println(Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER).getClass().getName());
        Comparator<String> r2 = Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER);
        System.out.println(r2.reversed() == String.CASE_INSENSITIVE_ORDER);
        System.out.println(r2.equals(Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER)) + " " + (r2.hashCode() == Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER).hashCode()));

        // Optionals
        Optional<String> o = Optional.of("x"), e = Optional.empty();
        System.out.println(o + " " + e + " " + OptionalInt.of(5) + " " + OptionalInt.empty() + " " + OptionalLong.of(-7) + " " + OptionalDouble.of(0.1) + " " + OptionalDouble.empty() + " " + OptionalLong.empty());
        System.out.println(o.equals(Optional.of("x")) + " " + e.equals(Optional.ofNullable(null)) + " " + o.hashCode() + " " + e.hashCode() + " " + OptionalInt.of(5).hashCode() + " " + OptionalLong.of(1L << 33).hashCode() + " " + OptionalDouble.of(1.5).hashCode() + " " + OptionalDouble.empty().hashCode());
        System.out.println(OptionalDouble.of(Double.NaN).equals(OptionalDouble.of(Double.NaN)) + " " + OptionalDouble.of(0.0).equals(OptionalDouble.of(-0.0)));
        System.out.println(o.map(v -> null) + " " + o.map(String::length) + " " + e.map(String::length) + " " + o.filter(v -> v.isEmpty()) + " " + o.flatMap(v -> Optional.of(v + v)));
        npe("flatMap null", () -> o.flatMap(v -> null));
        npe("empty flatMap null fn", () -> e.flatMap(null));
        npe("of null", () -> Optional.of(null));
        npe("map null fn", () -> o.map(null));
        npe("empty map null fn", () -> e.map(null));
        npe("filter null", () -> e.filter(null));
        npe("orElseGet null on present", () -> o.orElseGet(null));
        npe("orElseGet null on empty", () -> e.orElseGet(null));
        npe("ifPresent null on empty", () -> e.ifPresent(null));
        npe("ifPresent null on present", () -> o.ifPresent(null));
        npe("orElseThrow null supplier present", () -> o.orElseThrow(null));
        try { e.get(); } catch (NoSuchElementException x) { System.out.println("get: " + x.getMessage()); }
        try { OptionalInt.empty().getAsInt(); } catch (NoSuchElementException x) { System.out.println("getAsInt: " + x.getMessage()); }
        try { OptionalLong.empty().getAsLong(); } catch (NoSuchElementException x) { System.out.println("getAsLong: " + x.getMessage()); }
        try { OptionalDouble.empty().getAsDouble(); } catch (NoSuchElementException x) { System.out.println("getAsDouble: " + x.getMessage()); }
        try { e.orElseThrow(() -> new IllegalArgumentException("none")); } catch (IllegalArgumentException x) { System.out.println("orElseThrow: " + x); }
        try { OptionalInt.empty().orElseThrow(IllegalStateException::new); } catch (IllegalStateException x) { System.out.println("int orElseThrow: " + x); }
        System.out.println(e.orElse(null) + " " + e.orElseGet(() -> "g") + " " + OptionalInt.empty().orElse(3) + " " + OptionalLong.empty().orElseGet(() -> 4L) + " " + OptionalDouble.empty().orElse(-0.0));
        OptionalInt.of(4).ifPresent(v -> System.out.println("present " + v));
        System.out.println(Optional.of(Optional.empty()) + " " + Optional.of(new int[0]).isPresent() + " " + Optional.of("a").equals("a") + " " + OptionalInt.of(3).equals(OptionalLong.of(3)));
    }
}
