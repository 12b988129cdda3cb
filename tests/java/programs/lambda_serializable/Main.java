// Serializable lambdas and method references: intersection casts, a round trip through object
// streams, SerializedLambda's view of each, marker interfaces and bridges of generic functional
// interfaces, and default methods reached through lambdas.
import java.io.*;
import java.lang.invoke.SerializedLambda;
import java.lang.reflect.Method;
import java.util.*;
import java.util.function.*;

public class Main implements Serializable {
    interface SerFunction<T, R> extends Function<T, R>, Serializable { }
    interface Marker { }
    interface Other { }

    // A generic interface whose erased method (Object) differs from the one the lambda implements (String).
    interface Transformer<T> { T transform(T value); }
    interface StringTransformer extends Transformer<String> { String transform(String value); }

    interface Taker<T> { void take(T value); }
    interface ConsumerS { void take(String value); }
    interface Combined extends Taker<String>, ConsumerS { }

    interface Left { default String who() { return "left"; } }
    interface Right { default String who() { return "right"; } }
    interface Both extends Left, Right {
        String name();
        default String who() { return Left.super.who() + "+" + Right.super.who() + ":" + name(); }
    }
    interface Base { default String greet() { return "base"; } String id(); }
    interface Derived extends Base { default String greet() { return "derived:" + id(); } }

    static int counter = 7;
    final String prefix;
    Main(String prefix) { this.prefix = prefix; }
    String decorate(String s) { return prefix + s; }
    static String shout(String s) { return s.toUpperCase(); }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(o);
        }
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws IOException, ClassNotFoundException {
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(b))) {
            return in.readObject();
        }
    }

    static Object roundTrip(Object o) throws Exception { return read(write(o)); }

    static SerializedLambda serialized(Object lambda) throws Exception {
        Method m = lambda.getClass().getDeclaredMethod("writeReplace");
        m.setAccessible(true);
        return (SerializedLambda) m.invoke(lambda);
    }

    static String kindName(int kind) {
        String[] names = { "?", "getField", "getStatic", "putField", "putStatic", "invokeVirtual", "invokeStatic",
                           "invokeSpecial", "newInvokeSpecial", "invokeInterface" };
        return kind > 0 && kind < names.length ? names[kind] : "?" + kind;
    }

    static void describe(String what, Object lambda) throws Exception {
        SerializedLambda s = serialized(lambda);
        System.out.println(what + ":");
        System.out.println("  capturingClass=" + s.getCapturingClass());
        System.out.println("  functional=" + s.getFunctionalInterfaceClass() + "." + s.getFunctionalInterfaceMethodName()
                           + s.getFunctionalInterfaceMethodSignature());
        String implName = s.getImplMethodName().startsWith("lambda$") ? "lambda$..." : s.getImplMethodName();
        System.out.println("  impl=" + kindName(s.getImplMethodKind()) + " " + s.getImplClass() + "." + implName
                           + s.getImplMethodSignature());
        System.out.println("  instantiated=" + s.getInstantiatedMethodType() + " captured=" + s.getCapturedArgCount());
        for (int i = 0; i < s.getCapturedArgCount(); i++) {
            Object arg = s.getCapturedArg(i);
            System.out.println("  arg" + i + "=" + (arg instanceof Main ? "Main(" + ((Main) arg).prefix + ")" : arg));
        }
        System.out.println("  " + s.toString().replaceAll("lambda\\$[A-Za-z0-9$]+", "lambda\\$..."));
    }

    @SuppressWarnings("unchecked")
    public static void main(String[] args) throws Exception {
        final int local = args.length + 5;
        Runnable plain = () -> System.out.println("plain");
        Runnable ser = (Runnable & Serializable) () -> System.out.println("serializable runnable, counter=" + counter);
        Function<String, String> capture = (Function<String, String> & Serializable) s -> s + local;
        SerFunction<String, String> staticRef = Main::shout;
        Function<String, String> boundRef = (Function<String, String> & Serializable) new Main("pre-")::decorate;
        BiFunction<Main, String, String> unboundRef = (BiFunction<Main, String, String> & Serializable) Main::decorate;
        Supplier<List<String>> ctorRef = (Supplier<List<String>> & Serializable) ArrayList::new;
        IntBinaryOperator prim = (IntBinaryOperator & Serializable) (a, b) -> a * b + local;
        Comparator<String> cmp = (Comparator<String> & Serializable) (a, b) -> b.compareTo(a);

        System.out.println("plain is Serializable: " + (plain instanceof Serializable));
        try {
            write(plain);
            System.out.println("plain written");
        } catch (NotSerializableException e) {
            System.out.println("plain refused: " + e.getClass().getName());
        }

        describe("capture", capture);
        describe("staticRef", staticRef);
        describe("boundRef", boundRef);
        describe("unboundRef", unboundRef);
        describe("ctorRef", ctorRef);
        describe("prim", prim);

        ((Runnable) roundTrip(ser)).run();
        counter = 8;
        ((Runnable) roundTrip(ser)).run();
        System.out.println(((Function<String, String>) roundTrip(capture)).apply("x"));
        System.out.println(((Function<String, String>) roundTrip(staticRef)).apply("loud"));
        System.out.println(((Function<String, String>) roundTrip(boundRef)).apply("fix"));
        System.out.println(((BiFunction<Main, String, String>) roundTrip(unboundRef)).apply(new Main("u-"), "v"));
        List<String> made = ((Supplier<List<String>>) roundTrip(ctorRef)).get();
        made.add("a");
        System.out.println(made + " " + made.getClass().getName());
        System.out.println(((IntBinaryOperator) roundTrip(prim)).applyAsInt(6, 7));
        List<String> words = new ArrayList<>(Arrays.asList("pear", "apple", "fig"));
        words.sort((Comparator<String>) roundTrip(cmp));
        System.out.println(words);
        TreeSet<String> sorted = new TreeSet<>(cmp);
        sorted.addAll(words);
        TreeSet<String> back = (TreeSet<String>) roundTrip(sorted);
        back.add("kiwi");
        System.out.println("TreeSet with a lambda comparator: " + back);
        Object twice = roundTrip(roundTrip(staticRef));
        System.out.println("twice: " + ((SerFunction<String, String>) twice).apply("again"));

        // Intersection casts with marker interfaces: the object implements every one.
        Runnable marked = (Runnable & Marker & Other) () -> { };
        System.out.println("marked: Marker=" + (marked instanceof Marker) + " Other=" + (marked instanceof Other)
                           + " Serializable=" + (marked instanceof Serializable));
        Runnable markedSer = (Runnable & Marker & Serializable) () -> System.out.println("marked serializable ran");
        Object markedBack = roundTrip(markedSer);
        System.out.println("marked back: Marker=" + (markedBack instanceof Marker));
        ((Runnable) markedBack).run();

        // A lambda of a sub-interface answers through both the specific and the erased method.
        StringTransformer upper = s -> s.toUpperCase() + "!";
        @SuppressWarnings("rawtypes")
        Transformer raw = upper;
        System.out.println(upper.transform("hi") + " " + raw.transform("raw"));
        try {
            raw.transform(Integer.valueOf(3));
            System.out.println("no ClassCastException");
        } catch (ClassCastException e) {
            System.out.println("erased call with an Integer: ClassCastException");
        }
        // No declaration in the combined interface: the lambda itself carries the erased bridge.
        List<Object> taken = new ArrayList<>();
        Combined combined = s -> taken.add("combined " + s);
        ((Taker<String>) combined).take("direct");
        ((ConsumerS) combined).take("specific");
        @SuppressWarnings("rawtypes")
        Taker rawTaker = combined;
        rawTaker.take("through the bridge");
        try {
            rawTaker.take(Long.valueOf(1));
        } catch (ClassCastException e) {
            taken.add("bridge refused a Long");
        }
        Combined serCombined = (Combined & Serializable) s -> taken.add("serializable combined " + s);
        @SuppressWarnings("rawtypes")
        Taker rawSer = (Taker) roundTrip(serCombined);
        rawSer.take("after a round trip");
        ((Marker) roundTrip((Combined & Marker & Serializable) s -> { })).getClass();
        System.out.println(taken);
        Transformer<String> serTransformer = (StringTransformer & Serializable) s -> "<" + s + ">";
        @SuppressWarnings("rawtypes")
        Transformer rawBack = (Transformer) roundTrip(serTransformer);
        System.out.println("bridge after a round trip: " + rawBack.transform("b"));

        // Default methods: the most specific one wins, and explicit super calls reach both sides.
        Both both = () -> "lambda";
        System.out.println(both.who() + " " + ((Left) both).who() + " " + ((Right) both).who());
        Derived derived = () -> "d1";
        Base asBase = derived;
        System.out.println(asBase.greet() + " " + derived.greet());
        Supplier<String> viaRef = derived::greet;
        Function<Base, String> unbound = Base::greet;
        System.out.println(viaRef.get() + " " + unbound.apply(derived) + " " + unbound.apply(() -> "b1"));
        BinaryOperator<Integer> min = BinaryOperator.minBy(Comparator.<Integer>naturalOrder());
        System.out.println("minBy: " + min.apply(4, 2) + " andThen: " + min.andThen(x -> x * 10).apply(4, 9));
        Function<Integer, Integer> composed = ((Function<Integer, Integer>) x -> x + 1).compose(x -> x * 2);
        System.out.println("compose: " + composed.apply(5) + " identity: " + Function.identity().apply("same"));
    }
}
