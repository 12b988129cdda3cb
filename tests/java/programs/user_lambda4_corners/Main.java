import java.io.*;
import java.util.*;
import java.util.concurrent.Callable;
import java.util.function.*;

// Corners of lambdas and method references: covariant bridges the lambda class must carry, nested
// lambdas capturing each other's parameters, overloaded and generic method references, references
// to array methods, lambdas made while a constructor's arguments are evaluated, per-iteration
// captures, serialisable references with bound receivers, and lambdas in interface constants.
public class Main {
    interface Source { Object get(); }
    interface TextSource extends Source { String get(); }
    interface Mapper<A, B> { B map(A a); }
    interface IntMapper extends Mapper<Integer, Integer> { Integer map(Integer a); }

    interface Defaults {
        Function<String, Integer> LENGTH = String::length;
        Supplier<List<String>> FRESH = ArrayList::new;
    }

    static class Parent {
        final String label;
        Parent(Supplier<String> s) { label = s.get(); }
    }

    static class Child extends Parent {
        Child(int n) { super(() -> "child of " + n); }
        public String toString() {
            Supplier<String> sup = super::toString;
            return label + " " + sup.get().startsWith("Main$Child@");
        }
    }

    static class Box<T> {
        final T value;
        Box(T value) { this.value = value; }
        <R> Box<R> map(Function<? super T, ? extends R> f) { return new Box<>(f.apply(value)); }
        public String toString() { return "Box(" + value + ")"; }
    }

    static class Sized implements Serializable {
        final int size;
        Sized(int size) { this.size = size; }
        int plus(int x) { return size + x; }
    }

    static String kind(Object o) { return "object"; }
    static String kind(String s) { return "string"; }
    static String kind(Integer i) { return "integer"; }
    static <T> T id(T t) { return t; }
    static String pad(String s, int n) { return String.format("%" + n + "s", s); }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream oos = new ObjectOutputStream(bos)) { oos.writeObject(o); }
        try (ObjectInputStream ois = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) { return ois.readObject(); }
    }

    public static void main(String[] args) throws Exception {
        TextSource ts = () -> "text";
        Source s = ts;
        System.out.println(s.get() + " " + ts.get().length());
        IntMapper sq = a -> a * a;
        @SuppressWarnings("unchecked")
        Mapper<Object, Object> raw = (Mapper<Object, Object>) (Mapper<?, ?>) sq;
        System.out.println(sq.map(7) + " " + raw.map(8));
        try { raw.map("nine"); } catch (ClassCastException e) { System.out.println("bridge cast: ClassCastException"); }

        Function<Integer, Function<Integer, Function<Integer, Integer>>> curried = a -> b -> c -> a * 100 + b * 10 + c;
        System.out.println(curried.apply(1).apply(2).apply(3));
        BiFunction<Integer, Integer, Supplier<String>> nest = (x, y) -> () -> { Function<Integer, String> in = z -> x + "+" + y + "+" + z; return in.apply(x + y); };
        System.out.println(nest.apply(4, 5).get());

        Function<Object, String> k1 = Main::kind;
        Function<String, String> k2 = Main::kind;
        Function<Integer, String> k3 = Main::kind;
        Function<String, String> ident = Main::<String>id;
        BiFunction<String, Integer, String> padder = Main::pad;
        System.out.println(k1.apply("s") + " " + k2.apply("s") + " " + k3.apply(1) + " " + ident.apply("same") + " [" + padder.apply("r", 4) + "]");
        Comparator<String> unbound = String::compareTo;
        BiPredicate<String, String> eq = String::equalsIgnoreCase;
        Function<Object, String> str = Object::toString;
        Function<List<String>, Integer> sizeOf = List::size;
        ToIntFunction<CharSequence> len = CharSequence::length;
        System.out.println(unbound.compare("a", "b") + " " + eq.test("Ab", "aB") + " " + str.apply(12) + " " + sizeOf.apply(Arrays.asList("x", "y")) + " " + len.applyAsInt(new StringBuilder("four")));
        int[] orig = {1, 2, 3};
        UnaryOperator<int[]> cloner = int[]::clone;
        int[] copy = cloner.apply(orig);
        copy[0] = 99;
        Function<String[], List<String>> asList = Arrays::asList;
        Supplier<ArrayList<String>> mkList = ArrayList<String>::new;
        Function<Integer, Box<Integer>> boxer = Box::new;
        System.out.println(Arrays.toString(orig) + " " + Arrays.toString(copy) + " " + asList.apply(new String[]{"p", "q"}) + " " + mkList.get().isEmpty() + " " + boxer.apply(3).map(x -> x + 0.5).map(String::valueOf));

        System.out.println(new Child(3));
        List<Supplier<String>> perIteration = new ArrayList<>();
        for (String w : Arrays.asList("x", "y", "z")) perIteration.add(() -> w + w);
        for (int i = 0; i < 3; i++) { final int j = i; perIteration.add(() -> "i" + j); }
        StringBuilder sb = new StringBuilder();
        perIteration.forEach(p -> sb.append(p.get()).append(' '));
        System.out.println(sb.toString().trim());

        System.out.println(Defaults.LENGTH.apply("abcd") + " " + (Defaults.FRESH.get() != Defaults.FRESH.get()));

        Sized sized = new Sized(40);
        IntUnaryOperator boundRef = (IntUnaryOperator & Serializable) sized::plus;
        IntUnaryOperator boundBack = (IntUnaryOperator) roundTrip(boundRef);
        System.out.println(boundRef.applyAsInt(2) + " " + boundBack.applyAsInt(3));
        Callable<String> c1 = (Callable<String> & Serializable) () -> "first";
        Callable<String> c2 = (Callable<String> & Serializable) () -> "second";
        Function<Integer, int[]> arr = (Function<Integer, int[]> & Serializable) int[]::new;
        @SuppressWarnings("unchecked")
        Function<Integer, int[]> arrBack = (Function<Integer, int[]>) roundTrip(arr);
        System.out.println(((Callable<?>) roundTrip(c1)).call() + " " + ((Callable<?>) roundTrip(c2)).call() + " " + arrBack.apply(5).length);
        Object twoLambdas = roundTrip(new ArrayList<Object>(Arrays.asList(c1, c1, c2)));
        List<?> list = (List<?>) twoLambdas;
        System.out.println((list.get(0) == list.get(1)) + " " + (list.get(0) != list.get(2)));

        Runnable r = Main::new;
        r.run();
        Optional<String> maybe = Optional.of("v");
        Supplier<String> getter = maybe::get;
        System.out.println(getter.get());
    }
}
