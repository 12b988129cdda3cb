import java.io.*;
import java.lang.invoke.SerializedLambda;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// What persistence and mapping frameworks read from lambdas: the SerializedLambda of a serializable
// method reference (a getter's name as a column name), captured values, marker and bridge interfaces,
// lambdas' classes, many captured values of every type, and round trips of serializable lambdas.
final class SerialForms {
    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    public interface Prop<T, R> extends Function<T, R>, Serializable {}
    public static class Person {
        String name; int age;
        Person(String n, int a) { name = n; age = a; }
        public String getName() { return name; }
        public int getAge() { return age; }
        public static String label(Person p) { return "P:" + p.name; }
    }
    static SerializedLambda ser(Object lambda) throws Exception {
        Method m = lambda.getClass().getDeclaredMethod("writeReplace");
        m.setAccessible(true);
        return (SerializedLambda) m.invoke(lambda);
    }
    static <T, R> String column(Prop<T, R> p) throws Exception {
        SerializedLambda sl = ser(p);
        String n = sl.getImplMethodName();
        return n.startsWith("get") ? Character.toLowerCase(n.charAt(3)) + n.substring(4) : n.startsWith("lambda$") ? "lambda" : n;
    }
    interface Marker {}
    interface StrFn extends Function<String, String> { String apply(String s); }
    interface Visitor<R> { R visit(Object o); }
    interface NumVisitor extends Visitor<Number> { Integer visit(Object o); }
    interface Chain { default Chain then(Chain next) { return () -> { run(); next.run(); }; } void run();
        static Chain of(String... steps) { return Arrays.stream(steps).<Chain>map(s -> () -> System.out.print(s + ";")).reduce(() -> {}, Chain::then); } }

    String field = "outer";
    @Override public String toString() { return "SerialForms(" + field + ")"; }
    Supplier<String> superRef() {
        return new Object() {
            @Override public String toString() { return "anon"; }
            Supplier<String> s() { return super::toString; }
        }.s();
    }

    static void run() throws Exception {
        t("column getter", () -> column(Person::getName) + "," + column(Person::getAge) + "," + column(Person::label) + "," + column((Person p) -> p.name));
        Prop<Person, String> byName = Person::getName;
        SerializedLambda sl = ser(byName);
        t("serialized fields", () -> sl.getCapturingClass() + " " + sl.getFunctionalInterfaceClass() + " " + sl.getFunctionalInterfaceMethodName() + " " + sl.getFunctionalInterfaceMethodSignature()
            + " " + sl.getImplClass() + " " + sl.getImplMethodName() + " " + sl.getImplMethodSignature() + " " + sl.getImplMethodKind() + " " + sl.getInstantiatedMethodType() + " " + sl.getCapturedArgCount());
        String pre = "x";
        int n = 3;
        Prop<String, String> cap = s -> pre + s + n;
        SerializedLambda sl2 = ser(cap);
        t("captured", () -> sl2.getCapturedArgCount() + " " + sl2.getCapturedArg(0) + " " + sl2.getCapturedArg(1) + " " + sl2.getImplMethodKind() + " " + sl2.getInstantiatedMethodType() + " " + sl2.getImplMethodSignature());
        t("toString", () -> sl.toString().replaceAll("\\$\\$Lambda\\$[0-9/]+", "L"));
        Attempt.quiet("no writeReplace", () -> { Runnable r = () -> {}; return r.getClass().getDeclaredMethod("writeReplace"); });
        Person bob = new Person("bob", 40);
        Prop<Person, Integer> bound = p -> p.age + bob.age;
        Supplier<String> boundRef = (Supplier<String> & Serializable) bob::getName;
        SerializedLambda sl3 = ser(boundRef);
        t("bound ref", () -> sl3.getImplMethodKind() + " " + sl3.getCapturedArgCount() + " " + (sl3.getCapturedArg(0) == bob) + " " + sl3.getFunctionalInterfaceClass());
        t("bound roundtrip", () -> {
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            new ObjectOutputStream(bos).writeObject(boundRef);
            return "unexpected";
        });
        t("ctor ref ser", () -> { SerializedLambda s = ser((Supplier<ArrayList<String>> & Serializable) ArrayList::new); return s.getImplMethodKind() + " " + s.getImplMethodName() + " " + s.getImplClass(); });
        t("static ser", () -> { SerializedLambda s = ser((Function<String, Integer> & Serializable) Integer::parseInt); return s.getImplMethodKind() + " " + s.getImplMethodName() + " " + s.getImplMethodSignature() + " " + s.getInstantiatedMethodType(); });
        t("iface ser", () -> { SerializedLambda s = ser((Function<List<String>, Integer> & Serializable) List::size); return s.getImplMethodKind() + " " + s.getImplClass() + " " + s.getInstantiatedMethodType(); });
        t("marker", () -> { Runnable r = (Runnable & Marker) () -> {}; return (r instanceof Marker) + " " + (r instanceof Serializable) + " " + Arrays.stream(r.getClass().getInterfaces()).map(Class::getSimpleName).collect(Collectors.toList()); });
        t("marker ser", () -> { Runnable r = (Runnable & Marker & Serializable) () -> {}; return (r instanceof Marker) + " " + (r instanceof Serializable) + " " + ser(r).getFunctionalInterfaceClass(); });
        StrFn up = String::toUpperCase;
        Function<String, String> asFn = up;
        t("bridge", () -> up.apply("a") + asFn.apply("b") + up.andThen(s -> s + "!").apply("c") + " " + Arrays.stream(up.getClass().getDeclaredMethods()).filter(m -> m.getName().equals("apply")).count());
        NumVisitor nv = o -> o.hashCode() % 10;
        Visitor<Number> v = nv;
        t("covariant bridge", () -> nv.visit(13) + " " + v.visit(27) + " " + Arrays.stream(nv.getClass().getDeclaredMethods()).filter(m -> m.getName().equals("visit")).map(m -> m.getReturnType().getSimpleName()).sorted().collect(Collectors.toList()));
        t("chain", () -> { Chain.of("a", "b", "c").then(() -> System.out.print("d;")).run(); System.out.println(); return "ran"; });
        t("super ref anon", () -> new SerialForms().superRef().get().startsWith("SerialForms$"));
        t("array clone ref", () -> { UnaryOperator<int[]> cl = int[]::clone; int[] a = {1, 2}; int[] b = cl.apply(a); b[0] = 9; return a[0] + " " + b[0] + " " + (a != b); });
        t("getClass ref", () -> Stream.of(new int[0], "s", 1L).map(Object::getClass).map(Class::getSimpleName).collect(Collectors.toList()));
        t("lambda identity", () -> { Runnable r = () -> {}; return r.equals(r) + " " + (r.hashCode() == System.identityHashCode(r)) + " " + r.getClass().isSynthetic() + " " + r.getClass().isAnonymousClass() + " " + Modifier.isFinal(r.getClass().getModifiers()); });
        t("non-capturing same", () -> { List<Supplier<String>> l = new ArrayList<>(); for (int i = 0; i < 2; i++) l.add(() -> "k"); return l.get(0) == l.get(1); });
        t("capturing distinct", () -> { List<Supplier<String>> l = new ArrayList<>(); for (int i = 0; i < 2; i++) { int j = i; l.add(() -> "k" + j); } return (l.get(0) != l.get(1)) + l.get(1).get(); });
        long big = 1L << 40; double d = 2.5; char c = 'z'; byte b = -3; short sh = 300; float f = 1.25f; boolean flag = true; Object o = "obj"; int i = 7; String s = "str";
        t("many captures", () -> { Supplier<String> sup = () -> big + "|" + d + "|" + c + "|" + b + "|" + sh + "|" + f + "|" + flag + "|" + o + "|" + i + "|" + s; return sup.get(); });
        t("wide args", () -> { LongBinaryOperator lb = (x, y) -> x * y + big; DoubleBinaryOperator db = (x, y) -> x / y + d; return lb.applyAsLong(1L << 20, 3) + " " + db.applyAsDouble(1, 4); });
        t("ser roundtrip big", () -> {
            Supplier<String> sup = (Supplier<String> & Serializable) () -> big + "|" + d + "|" + c + "|" + b + "|" + sh + "|" + f + "|" + flag + "|" + o + "|" + i + "|" + s;
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            try (ObjectOutputStream out = new ObjectOutputStream(bos)) { out.writeObject(sup); out.writeObject(sup); }
            try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
                @SuppressWarnings("unchecked") Supplier<String> a1 = (Supplier<String>) in.readObject();
                Object a2 = in.readObject();
                return a1.get() + " " + (a1 == a2);
            }
        });
        t("ser this capture", () -> {
            SerialForms m = new SerialForms(); m.field = "saved";
            Supplier<String> sup = m.serSupplier();
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            try (ObjectOutputStream out = new ObjectOutputStream(bos)) { out.writeObject(sup); }
            return "unexpected";
        });
        t("ser method ref roundtrip", () -> {
            Prop<Person, String> p1 = Person::getName;
            Comparator<Person> cmp = (Comparator<Person> & Serializable) (x, y) -> Integer.compare(x.age, y.age);
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            try (ObjectOutputStream out = new ObjectOutputStream(bos)) { out.writeObject(p1); out.writeObject(cmp); }
            try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
                @SuppressWarnings("unchecked") Prop<Person, String> p2 = (Prop<Person, String>) in.readObject();
                @SuppressWarnings("unchecked") Comparator<Person> c2 = (Comparator<Person>) in.readObject();
                List<Person> ps = new ArrayList<>(Arrays.asList(new Person("z", 5), new Person("y", 2)));
                ps.sort(c2);
                return p2.apply(new Person("ann", 1)) + " " + ps.stream().map(p2).collect(Collectors.toList()) + " " + (p2 instanceof Prop);
            }
        });
        t("comparator ser", () -> {
            Comparator<String> c1 = Comparator.comparing(String::length);
            return (c1 instanceof Serializable) + " " + (Comparator.<String>naturalOrder() instanceof Serializable) + " " + (Comparator.<String>reverseOrder() instanceof Serializable) + " " + (Map.Entry.<String, Integer>comparingByKey() instanceof Serializable)
                + " " + (Comparator.nullsFirst(Comparator.<String>naturalOrder()) instanceof Serializable) + " " + (String.CASE_INSENSITIVE_ORDER instanceof Serializable) + " " + (Collections.reverseOrder() instanceof Serializable);
        });
        t("entry comparator ser roundtrip", () -> {
            Comparator<Map.Entry<String, Integer>> ce = Map.Entry.comparingByValue();
            ByteArrayOutputStream bos = new ByteArrayOutputStream();
            try (ObjectOutputStream out = new ObjectOutputStream(bos)) { out.writeObject(ce); }
            try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
                @SuppressWarnings("unchecked") Comparator<Map.Entry<String, Integer>> c2 = (Comparator<Map.Entry<String, Integer>>) in.readObject();
                return c2.compare(new AbstractMap.SimpleEntry<>("a", 2), new AbstractMap.SimpleEntry<>("b", 1));
            }
        });
    }
    Supplier<String> serSupplier() { return (Supplier<String> & Serializable) () -> field; }
}
