import java.io.*;
import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A tiny query builder that names bean properties through serializable method references (read
// back from their SerializedLambda), plus lambdas that need bridges, intersection casts, default
// methods of functional interfaces, recursion through fields, and lambdas sent through object streams.
public class Main {
    public static class Customer implements Serializable {
        private final String name; private final int age;
        public Customer(String name, int age) { this.name = name; this.age = age; }
        public String getName() { return name; }
        public int getAge() { return age; }
        public boolean isAdult() { return age >= 18; }
    }

    public interface Property<T, R> extends Function<T, R>, Serializable {}

    static String propertyName(Property<?, ?> p) {
        try {
            Method wr = p.getClass().getDeclaredMethod("writeReplace");
            wr.setAccessible(true);
            SerializedLambda sl = (SerializedLambda) wr.invoke(p);
            String m = sl.getImplMethodName();
            String prop = m.startsWith("get") ? m.substring(3) : m.startsWith("is") ? m.substring(2) : m;
            return Character.toLowerCase(prop.charAt(0)) + prop.substring(1);
        } catch (ReflectiveOperationException e) {
            return "? " + e;
        }
    }

    static <T> String where(Property<T, ?> p, Object value) { return propertyName(p) + " = " + (value instanceof String ? "'" + value + "'" : value); }

    static String describe(Serializable s) throws Exception {
        Method wr = s.getClass().getDeclaredMethod("writeReplace");
        wr.setAccessible(true);
        SerializedLambda sl = (SerializedLambda) wr.invoke(s);
        StringBuilder sb = new StringBuilder();
        sb.append(sl.getCapturingClass()).append(' ').append(sl.getFunctionalInterfaceClass()).append('.')
          .append(sl.getFunctionalInterfaceMethodName()).append(sl.getFunctionalInterfaceMethodSignature()).append(" -> ")
          .append(MethodHandleInfo.referenceKindToString(sl.getImplMethodKind())).append(' ')
          .append(sl.getImplClass()).append('.').append(sl.getImplMethodName().startsWith("lambda$") ? "lambda$..." : sl.getImplMethodName())
          .append(sl.getImplMethodSignature()).append(" instantiated ").append(sl.getInstantiatedMethodType())
          .append(" captured ").append(sl.getCapturedArgCount());
        for (int i = 0; i < sl.getCapturedArgCount(); i++) {
            Object a = sl.getCapturedArg(i);
            sb.append(i == 0 ? " [" : ", ").append(a instanceof Customer ? "Customer" : String.valueOf(a));
            if (i == sl.getCapturedArgCount() - 1) sb.append(']');
        }
        return sb.toString();
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T obj) throws IOException, ClassNotFoundException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(obj);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            return (T) in.readObject();
        }
    }

    // A generic interface specialised by a sub-interface: a lambda of the sub-interface needs a
    // bridge for the erased method too.
    interface Sink<T> { void put(T t); }
    interface StringSink extends Sink<String> { @Override void put(String s); }
    interface Transformer<A, B> { B apply(A a); }
    interface Trimmer extends Transformer<CharSequence, String> { default String twice(CharSequence c) { return apply(apply(c)); } }
    interface Checker extends Predicate<String>, Comparator<String> {
        default int compare(String a, String b) { return Boolean.compare(test(a), test(b)); }
    }
    interface Marker {}
    interface Walker { String walk(int steps); default String name() { return "walker"; } }

    static Function<Integer, Integer> collatzSteps;
    static {
        collatzSteps = n -> n == 1 ? 0 : 1 + collatzSteps.apply(n % 2 == 0 ? n / 2 : 3 * n + 1);
    }
    final BiFunction<Integer, Integer, Integer> ackermann = (m, n) ->
        m == 0 ? n + 1 : n == 0 ? this.ackermann.apply(m - 1, 1) : this.ackermann.apply(m - 1, this.ackermann.apply(m, n - 1));

    public static void main(String[] args) throws Throwable {
        // property names from method references
        System.out.println("select * from customer where " + where(Customer::getName, "Ada") + " and " + where(Customer::getAge, 36)
            + " and " + where(Customer::isAdult, true));
        Property<String, Integer> lambdaProp = s -> s.length();
        System.out.println("lambda property: " + propertyName(lambdaProp).startsWith("lambda$"));

        // what the serialized forms say
        String suffix = "!";
        Customer ada = new Customer("Ada", 36);
        Property<Customer, String> unbound = Customer::getName;
        Property<String, String> capturing = (Property<String, String> & Serializable) s -> s + suffix;
        Supplier<String> bound = (Supplier<String> & Serializable) ada::getName;
        Function<String, Customer> ctor = (Function<String, Customer> & Serializable) n -> new Customer(n, 0);
        IntFunction<int[]> arrayCtor = (IntFunction<int[]> & Serializable) int[]::new;
        Function<Integer, String> staticRef = (Function<Integer, String> & Serializable) Integer::toHexString;
        BiFunction<String, Integer, Customer> ctorRef = (BiFunction<String, Integer, Customer> & Serializable) Customer::new;
        for (Serializable s : Arrays.<Serializable>asList(unbound, capturing, (Serializable) bound, (Serializable) ctor, (Serializable) arrayCtor,
                (Serializable) staticRef, (Serializable) ctorRef)) {
            System.out.println("  " + describe(s));
        }

        // through an object stream and back: the copies behave as the originals
        Property<Customer, String> unbound2 = roundTrip(unbound);
        Property<String, String> capturing2 = roundTrip(capturing);
        Supplier<String> bound2 = roundTrip(bound);
        IntFunction<int[]> arrayCtor2 = roundTrip(arrayCtor);
        BiFunction<String, Integer, Customer> ctorRef2 = roundTrip(ctorRef);
        Function<Integer, String> composed = roundTrip((Function<Integer, String> & Serializable) i -> staticRef.apply(i * 2));
        System.out.println("round trip: " + unbound2.apply(ada) + " " + capturing2.apply("hi") + " " + bound2.get() + " " + arrayCtor2.apply(7).length
            + " " + ctorRef2.apply("Bo", 12).getAge() + " " + composed.apply(255) + " " + (unbound2 != unbound) + " " + (unbound2 instanceof Property));
        Comparator<Customer> byAge = roundTrip((Comparator<Customer> & Serializable) (a, b) -> Integer.compare(a.getAge(), b.getAge()));
        Comparator<String> serialNatural = roundTrip(Comparator.<String>naturalOrder());
        Comparator<String> serialReverse = roundTrip(Collections.<String>reverseOrder());
        System.out.println("comparators: " + byAge.compare(ada, new Customer("Bo", 12)) + " " + serialNatural.compare("a", "b") + " " + serialReverse.compare("a", "b"));
        try {
            roundTrip((Runnable) () -> {});
        } catch (NotSerializableException e) {
            System.out.println("plain lambda: NotSerializableException");
        }

        // bridges, intersection casts and default methods of functional interfaces
        List<String> got = new ArrayList<>();
        StringSink sink = got::add;
        sink.put("direct");
        @SuppressWarnings("unchecked")
        Sink<Object> raw = (Sink<Object>) (Sink<?>) sink;
        raw.put("through the bridge");
        try {
            raw.put(42);
        } catch (ClassCastException e) {
            System.out.println("bridge checks its argument: ClassCastException");
        }
        System.out.println("sink " + got);
        Trimmer trimmer = c -> c.toString().trim() + "|";
        Transformer<CharSequence, String> asTransformer = trimmer;
        System.out.println("trimmer " + trimmer.twice(" x ") + " " + asTransformer.apply(new StringBuilder(" sb ")));
        Checker nonEmpty = s -> !s.isEmpty();
        System.out.println("checker " + Stream.of("b", "", "a", "").sorted(nonEmpty).collect(Collectors.toList()) + " " + nonEmpty.negate().test("")
            + " " + nonEmpty.reversed().compare("", "x"));
        Runnable marked = (Runnable & Marker) () -> got.add("marked");
        marked.run();
        System.out.println("intersection " + (marked instanceof Marker) + " " + (marked instanceof Serializable) + " " + got.get(got.size() - 1));
        Walker w = steps -> "walked " + steps;
        System.out.println("walker " + w.walk(3) + " " + w.name());
        Method sam = Walker.class.getMethod("walk", int.class);
        System.out.println("reflective call " + sam.invoke(w, 9));

        // the lambda class itself
        Class<?> lc = w.getClass();
        System.out.println("lambda class: synthetic " + lc.isSynthetic() + ", interfaces " + Arrays.toString(lc.getInterfaces())
            + ", anonymous " + lc.isAnonymousClass() + ", final " + Modifier.isFinal(lc.getModifiers()));

        // recursion through functional fields
        System.out.println("collatz 27 -> " + collatzSteps.apply(27) + " steps");
        System.out.println("ackermann(2,3) = " + new Main().ackermann.apply(2, 3));
        UnaryOperator<UnaryOperator<Integer>> twice = f -> x -> f.apply(f.apply(x));
        System.out.println("twice twice " + twice.apply(twice.apply(x -> x + 3)).apply(0));
        Function<Integer, Function<Integer, Function<Integer, Integer>>> curried = a -> b -> c -> a * 100 + b * 10 + c;
        System.out.println("curried " + curried.apply(1).apply(2).apply(3));

        // a functional interface instance made from a method handle
        MethodHandle concat = MethodHandles.lookup().findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class));
        @SuppressWarnings("unchecked")
        BinaryOperator<String> op = MethodHandleProxies.asInterfaceInstance(BinaryOperator.class, concat);
        System.out.println("from handle " + op.apply("con", "cat") + " " + BinaryOperator.minBy(String.CASE_INSENSITIVE_ORDER).apply("B", "a"));
        CallSite site = LambdaMetafactory.metafactory(MethodHandles.lookup(), "apply", MethodType.methodType(Function.class),
            MethodType.methodType(Object.class, Object.class), MethodHandles.lookup().findStatic(Main.class, "shout", MethodType.methodType(String.class, String.class)),
            MethodType.methodType(String.class, String.class));
        @SuppressWarnings("unchecked")
        Function<String, String> made = (Function<String, String>) site.getTarget().invoke();
        System.out.println("metafactory " + made.apply("quiet") + " " + made.andThen(String::length).apply("abc"));
    }

    static String shout(String s) { return s.toUpperCase() + "!"; }
}
