import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A repository layer over generic base classes: covariant returns and bridge methods reached through
// lambdas and method references, functional interfaces that extend others and override their
// defaults, diamond default resolution with Iface.super calls, curried and recursive lambdas.
public class Main {
    interface Entity<K extends Comparable<K>> { K key(); }
    static abstract class Named implements Entity<String>, Comparable<Named> {
        final String name;
        Named(String name) { this.name = name; }
        public String key() { return name; }
        public int compareTo(Named o) { return name.compareTo(o.name); }
        abstract Named copy();
        public String toString() { return getClass().getSimpleName() + "(" + name + ")"; }
    }
    static class User extends Named {
        final int age;
        User(String name, int age) { super(name); this.age = age; }
        @Override User copy() { return new User(name + "'", age); }
        int age() { return age; }
    }
    static class Admin extends User {
        Admin(String name) { super(name, 99); }
        @Override Admin copy() { return new Admin(name + "*"); }
    }

    interface Repo<K extends Comparable<K>, E extends Entity<K>> {
        Map<K, E> store();
        default Optional<E> find(K k) { return Optional.ofNullable(store().get(k)); }
        default List<E> all(Comparator<? super E> order) { return store().values().stream().sorted(order).collect(Collectors.toList()); }
        default <R> List<R> project(Function<? super E, ? extends R> f) {
            return store().keySet().stream().sorted().map(store()::get).map(f).collect(Collectors.toList());
        }
    }
    static class UserRepo implements Repo<String, User> {
        final Map<String, User> m = new HashMap<>();
        public Map<String, User> store() { return m; }
        @Override public Optional<User> find(String k) { return Repo.super.find(k.toLowerCase()); }
        UserRepo add(User u) { m.put(u.key(), u); return this; }
    }

    // functional interfaces that extend others and replace their defaults
    interface Handler<T> extends Function<T, String> {
        default String describe() { return "handler"; }
        @Override default <V> Function<V, String> compose(Function<? super V, ? extends T> before) {
            return v -> "composed:" + apply(before.apply(v));
        }
    }
    interface LoudHandler<T> extends Handler<T> {
        @Override default String describe() { return "loud " + Handler.super.describe(); }
        @Override default <V> Function<T, V> andThen(Function<? super String, ? extends V> after) {
            return t -> after.apply(apply(t).toUpperCase());
        }
    }
    interface Left { default String side() { return "left"; } }
    interface Right { default String side() { return "right"; } }
    interface Both extends Left, Right, Supplier<String> {
        @Override default String side() { return Left.super.side() + "+" + Right.super.side() + "=" + get(); }
    }
    interface Sized { int size(); default boolean isEmpty() { return size() == 0; } }
    interface Labeled extends Sized { @Override default boolean isEmpty() { return false; } }

    interface Op<T> { T apply(T a, T b); }
    interface IntOp extends Op<Integer> { @Override Integer apply(Integer a, Integer b); }

    static abstract class Shape { abstract double area(); Shape scaled(double f) { return this; } }
    static class Square extends Shape {
        final double side;
        Square(double side) { this.side = side; }
        double area() { return side * side; }
        @Override Square scaled(double f) { return new Square(side * f); }
    }


    public static void main(String[] args) {
        UserRepo repo = new UserRepo().add(new User("ann", 31)).add(new Admin("root")).add(new User("bob", 17));
        System.out.println("find " + repo.find("ANN") + " " + repo.find("nobody"));
        System.out.println("all " + repo.all(Comparator.comparing(User::age).reversed()));
        System.out.println("project " + repo.project(Named::copy));
        System.out.println("project keys " + repo.project(Entity::key));
        Function<User, User> copier = User::copy;
        Function<Named, Named> namedCopier = Named::copy;
        Supplier<Named> adminCopy = new Admin("boss")::copy;
        System.out.println("bridges " + copier.apply(new Admin("a")) + " " + namedCopier.apply(new User("u", 1)) + " " + adminCopy.get());
        UnaryOperator<Shape> grow = s -> s.scaled(2);
        Function<Square, Shape> viaRef = sq -> sq.scaled(3);
        System.out.println("covariant " + grow.apply(new Square(1.5)).area() + " " + viaRef.apply(new Square(1)).area());
        BiFunction<Square, Double, Square> scale = Square::scaled;
        System.out.println("covariant ref " + scale.apply(new Square(2), 0.5).area());
        List<? extends Named> mixed = Arrays.asList(new User("zed", 5), new Admin("adm"), new User("kim", 40));
        System.out.println("sorted wildcard " + mixed.stream().sorted().map(Named::key).collect(Collectors.joining(",")));
        System.out.println("max by natural " + mixed.stream().max(Comparator.naturalOrder()).get());
        Comparator<Named> byKey = Comparator.comparing(Entity::key);
        System.out.println("comparing Entity::key " + mixed.stream().sorted(byKey.reversed()).collect(Collectors.toList()));

        Handler<Integer> h = i -> "#" + i;
        LoudHandler<String> loud = s -> "say " + s;
        System.out.println("handler " + h.describe() + " " + h.compose((String s) -> s.length()).apply("four") + " " + h.andThen(String::length).apply(12345));
        System.out.println("loud " + loud.describe() + " " + loud.andThen(s -> s + "!").apply("hi") + " " + loud.compose((Integer i) -> "n" + i).apply(3));
        Function<String, String> asFunction = loud;
        System.out.println("through Function " + asFunction.andThen(s -> "[" + s + "]").apply("x"));
        Both both = () -> "lambda";
        Left left = both;
        Right right = both;
        System.out.println("diamond " + both.side() + " | " + left.side() + " | " + right.side());
        Labeled lab = () -> 0;
        Sized sized = lab;
        System.out.println("override default " + lab.isEmpty() + " " + sized.isEmpty() + " " + ((Sized) () -> 0).isEmpty());
        IntOp plus = (a, b) -> a + b;
        @SuppressWarnings({"rawtypes", "unchecked"}) Op raw = plus;
        System.out.println("bridge op " + plus.apply(2, 3) + " " + raw.apply(4, 5));
        try {
            raw.apply("a", "b");
        } catch (ClassCastException e) {
            System.out.println("bridge op refused strings");
        }
        Op<String> cat = String::concat;
        System.out.println("op ref " + cat.apply("con", "cat"));

        // currying and lambdas returning lambdas
        Function<Integer, Function<Integer, Function<Integer, Integer>>> curried = a -> b -> c -> a * 100 + b * 10 + c;
        System.out.println("curried " + curried.apply(1).apply(2).apply(3));
        BiFunction<Function<Integer, Integer>, Integer, Function<Integer, Integer>> power = (f, n) -> {
            Function<Integer, Integer> acc = Function.identity();
            for (int i = 0; i < n; i++) acc = acc.andThen(f);
            return acc;
        };
        System.out.println("power " + power.apply(x -> x * 2, 10).apply(1));
        Supplier<Supplier<Supplier<String>>> deep = () -> () -> () -> "deep";
        System.out.println("nested suppliers " + deep.get().get().get());
        Function<Function<String, String>, UnaryOperator<String>> twice = f -> s -> f.apply(f.apply(s));
        System.out.println("twice " + twice.apply(s -> s + "!").apply("hey"));
        Map<Integer, Long> memo2 = new TreeMap<>();
        Function<Integer, Long>[] fib2 = new Function[1];
        fib2[0] = n -> {
            if (n < 2) return (long) n;
            Long v = memo2.get(n);
            if (v == null) { v = fib2[0].apply(n - 1) + fib2[0].apply(n - 2); memo2.put(n, v); }
            return v;
        };
        System.out.println("fib 80 " + fib2[0].apply(80) + " memo " + memo2.size());
        Optional<User> maybe = repo.find("bob");
        System.out.println("optional chain " + maybe.filter(u -> u.age >= 18).map(User::copy).map(Named::key).orElseGet(() -> "minor")
                + " " + maybe.flatMap(u -> repo.find("root")).map(Object::toString).orElse("none"));
        try {
            repo.find("ghost").orElseThrow(() -> new NoSuchElementException("no ghost"));
        } catch (NoSuchElementException e) {
            System.out.println("orElseThrow " + e.getMessage());
        }
    }
}
