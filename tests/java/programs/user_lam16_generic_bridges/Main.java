import java.util.*;
import java.util.function.*;
import java.util.stream.*;
/** Lambdas and method references through generic interfaces that narrow, bridge and override default methods. */
public class Main {
    interface Handler<T> { String handle(T t); default String name() { return "handler"; } }
    interface StringHandler extends Handler<String> { String handle(String s); default String name() { return "string " + Handler.super.name(); } }
    interface Trimming extends StringHandler { default String handleTrimmed(String s) { return handle(s.trim()); } }
    interface Numeric<N extends Number & Comparable<N>> extends Handler<N> { default N larger(N a, N b) { return a.compareTo(b) >= 0 ? a : b; } }
    interface Ident<T> { default T id(T t) { return t; } }
    interface Shout extends Ident<String> { default String id(String s) { return s.toUpperCase() + "!"; } }
    static class Shouter implements Shout { }
    static abstract class Base<T extends Comparable<T>> implements Comparator<T>, Handler<T> {
        public int compare(T a, T b) { return b.compareTo(a); }
        public String handle(T t) { return "base " + t; }
    }
    static final class Words extends Base<String> {
        @Override public String handle(String s) { return "words " + s.length(); }
    }
    interface Factory<T, R> extends Function<T, R> {
        default <V> Factory<T, V> then(Function<? super R, ? extends V> after) { return t -> after.apply(apply(t)); }
        static <T> Factory<T, T> start() { return t -> t; }
    }
    interface Visitor<R> { R leaf(int v); R node(R l, R r); }
    interface Tree { <R> R fold(Visitor<R> v); }
    static Tree leaf(int v) { return new Tree() { public <R> R fold(Visitor<R> vis) { return vis.leaf(v); } }; }
    static Tree node(Tree l, Tree r) { return new Tree() { public <R> R fold(Visitor<R> vis) { return vis.node(l.fold(vis), r.fold(vis)); } }; }
    @SuppressWarnings({"unchecked", "rawtypes"})
    public static void main(String[] a) {
        StringHandler sh = s -> "<" + s + ">";
        Handler<String> asGeneric = sh;
        Handler raw = sh;
        Trimming tr = s -> "[" + s + "]";
        System.out.println(sh.handle("x") + asGeneric.handle("y") + raw.handle("z") + " " + sh.name() + " " + tr.handleTrimmed("  t  ") + " " + tr.name());
        try {
            raw.handle(42);
        } catch (ClassCastException e) {
            System.out.println("raw call with Integer: ClassCastException");
        }
        Numeric<Integer> num = n -> "n" + n;
        System.out.println(num.handle(5) + " " + num.larger(3, 9) + " " + ((Handler<Integer>) num).name());
        Ident<String> id = new Shouter();
        System.out.println(id.id("hey") + " " + new Shouter().id("you") + " " + ((Ident) new Shouter()).id("raw"));
        Words w = new Words();
        Handler<String> hw = w;
        Comparator<String> cw = w;
        System.out.println(hw.handle("abc") + " " + Stream.of("b", "c", "a").sorted(cw).collect(Collectors.toList()) + " " + Stream.of("q", "rr").map(w::handle).collect(Collectors.toList())
            + " " + Stream.of("q").map(hw::handle).findFirst().get() + " " + cw.reversed().compare("a", "b"));
        Factory<String, Integer> f = Factory.<String>start().then(String::length).then(n -> n * n);
        Function<String, Integer> plain = f;
        System.out.println(f.apply("four") + " " + plain.andThen(x -> -x).apply("ab") + " " + f.compose((Integer i) -> "x" + i).apply(123));
        Tree t = node(node(leaf(1), leaf(2)), node(leaf(3), node(leaf(4), leaf(5))));
        int sum = t.fold(new Visitor<Integer>() { public Integer leaf(int v) { return v; } public Integer node(Integer l, Integer r) { return l + r; } });
        String shape = t.fold(new Visitor<String>() { public String leaf(int v) { return "" + v; } public String node(String l, String r) { return "(" + l + " " + r + ")"; } });
        List<Integer> flat = t.fold(new Visitor<List<Integer>>() {
            public List<Integer> leaf(int v) { return Collections.singletonList(v); }
            public List<Integer> node(List<Integer> l, List<Integer> r) { return Stream.concat(l.stream(), r.stream()).collect(Collectors.toList()); } });
        System.out.println(sum + " " + shape + " " + flat);
        Supplier<Handler<List<String>>> sup = () -> l -> String.join("/", l);
        System.out.println(sup.get().handle(Arrays.asList("p", "q")) + " " + sup.get().name());
        BiFunction<Handler<String>, String, String> apply = Handler::handle;
        System.out.println(apply.apply(sh, "m") + apply.apply(w, "mm") + apply.apply(tr, "mmm"));
        Function<StringHandler, String> named = Handler::name;
        System.out.println(named.apply(sh) + " / " + named.apply(tr));
        Comparator<Integer> intCmp = new Base<Integer>() { }::compare;
        System.out.println(Stream.of(2, 9, 4).sorted(intCmp).collect(Collectors.toList()));
    }
}
