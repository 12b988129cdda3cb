import java.io.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

public class Main {
    // enum constants holding lambdas, and constant bodies capturing constructor args
    enum Op implements IntBinaryOperator {
        ADD("+", (a, b) -> a + b),
        SUB("-", (a, b) -> a - b),
        POW("^", (a, b) -> (int) Math.pow(a, b)) {
            @Override public String describe() { return "power " + super.describe(); }
        },
        MAXOF("max", Math::max);
        private final String symbol;
        private final IntBinaryOperator impl;
        Op(String symbol, IntBinaryOperator impl) { this.symbol = symbol; this.impl = impl; }
        @Override public int applyAsInt(int a, int b) { return impl.applyAsInt(a, b); }
        public String describe() { return name() + "(" + symbol + ")"; }
        static final Map<String, Op> BY_SYMBOL = Arrays.stream(values()).collect(Collectors.toMap(o -> o.symbol, Function.identity(), (a, b) -> a, LinkedHashMap::new));
    }

    // lambdas in a static initializer, recursion through a static and an instance field
    static final Map<Integer, Long> MEMO = new HashMap<>();
    static final IntFunction<Long> FIB;
    static {
        FIB = n -> {
            if (n < 2) return (long) n;
            Long known = MEMO.get(n);
            if (known == null) MEMO.put(n, known = Main.FIB.apply(n - 1) + Main.FIB.apply(n - 2));
            return known;
        };
    }
    UnaryOperator<Integer> factorial = n -> n <= 1 ? 1 : n * this.factorial.apply(n - 1);

    // generic functional interface with a bridge in an implementing class
    interface Transformer<A, B> { B transform(A a); }
    interface StringTransformer extends Transformer<String, String> { @Override String transform(String s); }
    static class Upper implements StringTransformer { public String transform(String s) { return s.toUpperCase(); } }
    interface Source<T> { T get(); default Source<T> or(Source<? extends T> other) { return () -> { T v = get(); return v != null ? v : other.get(); }; } }
    interface IntSource extends Source<Integer> { }
    @SuppressWarnings("unchecked")
    static <A, B> B applyRaw(Transformer<A, B> t, Object a) { return t.transform((A) a); }

    // lambdas capturing in inner, anonymous and local classes
    private int counter = 100;
    class Inner {
        int local = 5;
        Supplier<String> capture(int arg) { return () -> "inner " + local + " " + arg + " " + counter++ + " " + Main.this.counter; }
    }
    Runnable anonymous(String label) {
        return new Runnable() {
            int runs;
            @Override public void run() {
                Function<Integer, String> f = x -> label + ":" + (++runs) + ":" + x + ":" + counter + ":" + this.getClass().isAnonymousClass();
                System.out.println(f.apply(7));
            }
        };
    }
    List<Supplier<String>> local(int n) {
        class Counter {
            final int start;
            Counter(int start) { this.start = start; }
            Supplier<String> next() { return () -> "local " + start + "/" + n + "/" + counter; }
        }
        List<Supplier<String>> out = new ArrayList<>();
        for (int i = 0; i < n; i++) out.add(new Counter(i).next());
        return out;
    }

    // serializable lambdas via intersection casts
    static Object roundTrip(Object o) throws IOException, ClassNotFoundException {
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) { oos.writeObject(o); }
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) { return ois.readObject(); }
    }

    interface Visitor<R> { R visitNum(int n); R visitAdd(Node l, Node r); }
    interface Node { <R> R accept(Visitor<R> v); }
    static Node num(int n) { return new Node() { public <R> R accept(Visitor<R> v) { return v.visitNum(n); } }; }
    static Node add(Node l, Node r) { return new Node() { public <R> R accept(Visitor<R> v) { return v.visitAdd(l, r); } }; }

    static class Checked extends Exception { Checked(String m) { super(m); } }
    interface ThrowingFn<T, R> { R apply(T t) throws Checked; }
    static <T, R> Function<T, R> unchecked(ThrowingFn<T, R> f) {
        return t -> { try { return f.apply(t); } catch (Checked e) { throw new RuntimeException("wrapped " + e.getMessage(), e); } };
    }

    public static void main(String[] args) throws Exception {
        for (Op op : Op.values()) System.out.println(op.describe() + " 2,5 -> " + op.applyAsInt(2, 5) + " " + (op.getClass() == Op.class) + " " + op.getDeclaringClass().getSimpleName());
        System.out.println(Op.BY_SYMBOL.keySet() + " " + Op.BY_SYMBOL.get("^").applyAsInt(3, 3));
        System.out.println(IntStream.rangeClosed(1, 5).reduce(Op.ADD) + " " + IntStream.of(4, 9, 2).reduce(Op.MAXOF).getAsInt());
        EnumMap<Op, Integer> em = new EnumMap<>(Op.class);
        for (Op op : Op.values()) em.merge(op, op.applyAsInt(10, 2), Integer::sum);
        System.out.println(em);

        System.out.println(FIB.apply(50) + " memo=" + MEMO.size());
        Main m = new Main();
        System.out.println(m.factorial.apply(10));
        Main.Inner in = m.new Inner();
        Supplier<String> is = in.capture(3);
        System.out.println(is.get() + " | " + is.get());
        Runnable an = m.anonymous("anon");
        an.run(); an.run();
        m.local(3).forEach(s -> System.out.println(s.get()));

        Transformer<String, String> up = new Upper();
        System.out.println(up.transform("abc") + " " + applyRaw(up, "def"));
        try { applyRaw(up, 42); } catch (ClassCastException e) { System.out.println("bridge CCE " + e.getClass().getName()); }
        StringTransformer lam = s -> s + s;
        Transformer<String, String> raw = lam;
        System.out.println(raw.transform("xy") + " " + applyRaw(lam, "z"));
        try { applyRaw(lam, 1); } catch (ClassCastException e) { System.out.println("lambda bridge CCE"); }
        int bridges = 0;
        for (Method meth : lam.getClass().getDeclaredMethods()) if (meth.getName().equals("transform")) bridges++;
        System.out.println("lambda transform methods >= 1: " + (bridges >= 1));
        IntSource nothing = () -> null;
        Source<Integer> fallback = nothing.or(() -> 42);
        System.out.println(fallback.get());

        // visitor with generic methods implemented by anonymous classes and lambdas inside
        Node expr = add(num(1), add(num(2), num(3)));
        int value = expr.accept(new Visitor<Integer>() {
            public Integer visitNum(int n) { return n; }
            public Integer visitAdd(Node l, Node r) { return l.accept(this) + r.accept(this); }
        });
        String shown = expr.accept(new Visitor<String>() {
            public String visitNum(int n) { return Integer.toString(n); }
            public String visitAdd(Node l, Node r) { Function<Node, String> rec = x -> x.accept(this); return "(" + rec.apply(l) + "+" + rec.apply(r) + ")"; }
        });
        System.out.println(shown + " = " + value);

        // serializable lambdas and method references
        int captured = 12;
        Function<Integer, Integer> sf = (Function<Integer, Integer> & Serializable) x -> x + captured;
        @SuppressWarnings("unchecked")
        Function<Integer, Integer> back = (Function<Integer, Integer>) roundTrip(sf);
        System.out.println("serial lambda " + back.apply(30) + " " + (back instanceof Serializable));
        Comparator<String> sc = (Comparator<String> & Serializable) String::compareToIgnoreCase;
        @SuppressWarnings("unchecked")
        Comparator<String> scBack = (Comparator<String>) roundTrip(sc);
        System.out.println("serial ref " + scBack.compare("ABC", "abd"));
        Supplier<List<String>> ctor = (Supplier<List<String>> & Serializable) ArrayList::new;
        @SuppressWarnings("unchecked")
        Supplier<List<String>> ctorBack = (Supplier<List<String>>) roundTrip(ctor);
        System.out.println("serial ctor " + ctorBack.get().getClass().getSimpleName());
        String greeting = "hey ";
        Function<String, String> bound = (Function<String, String> & Serializable) greeting::concat;
        @SuppressWarnings("unchecked")
        Function<String, String> boundBack = (Function<String, String>) roundTrip(bound);
        System.out.println("serial bound " + boundBack.apply("you"));
        Comparator<String> composed = Comparator.comparing((Function<String, Integer> & Serializable) String::length);
        try {
            roundTrip(composed);
            System.out.println("composed comparator serialized");
        } catch (NotSerializableException e) {
            System.out.println("composed NSE");
        }
        Runnable plain = () -> {};
        try { roundTrip(plain); } catch (NotSerializableException e) { System.out.println("plain lambda NSE"); }
        Object nonSerialCapture = new Object();
        Supplier<String> capturesBad = (Supplier<String> & Serializable) () -> nonSerialCapture.getClass().getName();
        try { roundTrip(capturesBad); System.out.println("bad capture serialized?"); } catch (NotSerializableException e) { System.out.println("capture NSE " + e.getMessage()); }
        Object marker = (Runnable & Serializable & Cloneable) () -> {};
        System.out.println("intersection " + (marker instanceof Runnable) + " " + (marker instanceof Serializable) + " " + (marker instanceof Cloneable));

        // exceptions thrown out of lambdas: types and messages
        List<String> inputs = Arrays.asList("1", "2", "x", "4");
        try {
            inputs.stream().map(Integer::valueOf).collect(Collectors.toList());
        } catch (NumberFormatException e) {
            System.out.println("NFE " + e.getMessage());
        }
        try {
            inputs.stream().map(unchecked(s -> { if (s.equals("x")) throw new Checked("bad " + s); return s; })).forEach(s -> {});
        } catch (RuntimeException e) {
            System.out.println(e.getMessage() + " cause=" + e.getCause().getClass().getSimpleName() + ":" + e.getCause().getMessage());
        }
        try {
            Stream.of(1, 0).map(i -> 10 / i).forEach(i -> {});
        } catch (ArithmeticException e) {
            System.out.println("AE " + e.getMessage());
        }
        try {
            Stream.of("a", null).map(String::length).filter(n -> n > 0).count();
            System.out.println("count skipped map?");
        } catch (NullPointerException e) {
            System.out.println("map NPE");
        }
        try {
            new TreeMap<String, Integer>().computeIfAbsent("k", k -> { throw new UnsupportedOperationException("no " + k); });
        } catch (UnsupportedOperationException e) {
            System.out.println("UOE " + e.getMessage());
        }
        try {
            Optional.of(1).map(i -> { throw new IllegalArgumentException("in optional"); });
        } catch (IllegalArgumentException e) {
            System.out.println("IAE " + e.getMessage());
        }
        Supplier<Object> oome = () -> { throw new StackOverflowError("fake"); };
        try { oome.get(); } catch (StackOverflowError e) { System.out.println("error " + e.getMessage()); }
        // a lambda's exception escaping a sort
        List<String> sortMe = new ArrayList<>(Arrays.asList("b", "a", "c"));
        try {
            sortMe.sort((x, y) -> { if (x.equals("c") || y.equals("c")) throw new IllegalStateException("cmp " + x + y); return x.compareTo(y); });
        } catch (IllegalStateException e) {
            System.out.println("sort ISE");
        }
        // real recursion depth through a lambda
        Function<Integer, Integer>[] depth = new Function[1];
        depth[0] = n -> n == 0 ? 0 : 1 + depth[0].apply(n - 1);
        System.out.println("depth " + depth[0].apply(150));

        // lambda class and identity properties that both runtimes agree on
        Runnable r1 = () -> {};
        System.out.println(r1.getClass().isSynthetic() + " " + r1.getClass().getInterfaces().length + " " + r1.getClass().getInterfaces()[0].getName()
            + " " + Modifier.isFinal(r1.getClass().getModifiers()) + " " + r1.getClass().isAnonymousClass() + " " + r1.getClass().isLocalClass());
        Supplier<Runnable> nonCapturing = () -> () -> {};
        System.out.println("same non-capturing instance " + (nonCapturing.get() == nonCapturing.get()));
        IntFunction<IntSupplier> capturing = k -> () -> k;
        System.out.println("distinct capturing instances " + (capturing.apply(1) != capturing.apply(1)) + " " + capturing.apply(9).getAsInt());
        System.out.println("equals self " + r1.equals(r1) + " toString has class " + r1.toString().startsWith(r1.getClass().getName()));
    }
}
