import java.io.IOException;
import java.lang.annotation.*;
import java.lang.reflect.*;
import java.util.*;

// What a container and a mapper ask of reflection: instances of abstract classes refused (without a
// message, before the arguments are counted), clones refused with the class's name, field writes
// that widen and the ones refused, generic signatures of injected constructors and factory methods,
// annotation values and equality, the public methods of classes with bridges, and dynamic proxies with default methods and checked exceptions.
// The expected output is Java 8's: later versions print annotations, a method's type parameters and
// the failure of an interface not visible to a proxy's loader differently.
public class Main {
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.PARAMETER) @interface Named { String value(); }
    @Retention(RetentionPolicy.RUNTIME) @Target(ElementType.CONSTRUCTOR) @interface Inject { }
    @Retention(RetentionPolicy.RUNTIME) @Repeatable(Tags.class) @interface Tag { String value(); int weight() default 1; }
    @Retention(RetentionPolicy.RUNTIME) @interface Tags { Tag[] value(); }

    interface Repo<T extends Comparable<? super T>> { T find(); }
    abstract static class Service {
        public Service() { }
    }
    @Tag("a") @Tag(value = "b", weight = 2)
    static class Wired extends Service {
        final Repo<String> repo;
        @Inject Wired(@Named("r") Repo<String> repo, List<? extends Number> nums, int x) { this.repo = repo; }
        public <K extends Number & Comparable<K>, V> Map<K, List<? super V>> index(K[] ks, List<V>[] vs, Map.Entry<String, ?> e) { return null; }
    }
    static class Bean implements Cloneable {
        int i; long l; double d; char ch; byte by; Integer boxed; int[] arr; String s;
        Object copy() throws CloneNotSupportedException { return clone(); }
    }
    static class Plain {
        Object copy() throws CloneNotSupportedException { return clone(); }
    }
    public interface Source { Object get(); }
    public interface Narrowed extends Source { String get(); }
    public abstract static class Partial implements Narrowed { }
    public static class Full extends Partial { public String get() { return "full"; } }
    public abstract static class Holder<T> { public abstract T value(); public T id(T t) { return t; } }
    public static class StringHolder extends Holder<String> { public String value() { return "v"; } }

    /** The public methods a class shows, sorted, with their return types and the bridges marked. */
    static String publicMethods(Class<?> c) {
        List<String> out = new ArrayList<>();
        for (Method m : c.getMethods()) {
            if (m.getDeclaringClass() != Object.class) {
                out.add(m.getReturnType().getSimpleName() + " " + m.getDeclaringClass().getSimpleName() + "." + m.getName() + (m.isBridge() ? " bridge" : ""));
            }
        }
        Collections.sort(out);
        return out.toString();
    }

    interface Greeter {
        String greet(String n) throws IOException;
        default String twice(String n) throws IOException { return greet(n) + "+" + greet(n); }
    }

    interface Op { Object run() throws Throwable; }
    static void t(String label, Op op) {
        try {
            System.out.println(label + " -> " + op.run());
        } catch (Throwable e) {
            Throwable c = e.getCause();
            System.out.println(label + " !! " + e.getClass().getName() + ": " + e.getMessage()
                    + (c != null ? " | cause " + c.getClass().getName() + ": " + c.getMessage() : ""));
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("-- instances");
        t("abstract, no args", () -> Service.class.newInstance());
        t("abstract by constructor", () -> Service.class.getConstructor().newInstance());
        t("abstract, wrong argument count", () -> Service.class.getConstructor().newInstance(1, 2));
        t("abstract JDK class", () -> Number.class.newInstance());
        t("interface", () -> Runnable.class.newInstance());
        t("primitive", () -> int.class.newInstance());
        t("array", () -> int[].class.newInstance());
        t("constructor argument count", () -> Bean.class.getDeclaredConstructor().newInstance("x"));

        System.out.println("-- clones");
        t("Cloneable", () -> { Bean b = new Bean(); b.arr = new int[]{1}; b.s = "s"; Bean c = (Bean) b.copy(); return (c != b) + " " + (c.arr == b.arr) + " " + c.s; });
        t("not Cloneable", () -> new Plain().copy());
        t("anonymous not Cloneable", () -> new Plain() { }.copy());
        t("arrays", () -> { int[][] a = {{1}, {2}}; int[][] b = a.clone(); return (a != b) + " " + (a[0] == b[0]) + " " + new String[0].clone().length; });

        System.out.println("-- field writes");
        Bean b = new Bean();
        Object[][] writes = {
            {"i", (short) 5}, {"i", 'A'}, {"i", 5L}, {"i", null}, {"i", "x"}, {"l", 7}, {"d", 1.5f}, {"d", 'a'},
            {"d", true}, {"ch", 65}, {"by", 'c'}, {"boxed", (short) 3}, {"boxed", 3}, {"arr", new long[1]}, {"s", 1},
        };
        for (Object[] w : writes) {
            t("set " + w[0] + " to " + (w[1] == null ? "null" : w[1].getClass().getSimpleName()),
                () -> { Field f = Bean.class.getDeclaredField((String) w[0]); f.set(b, w[1]); return f.get(b); });
        }
        t("setInt on long", () -> { Field f = Bean.class.getDeclaredField("l"); f.setInt(b, 8); return f.getLong(b); });
        t("setLong on int", () -> { Bean.class.getDeclaredField("i").setLong(b, 8); return null; });
        t("getShort on int", () -> Bean.class.getDeclaredField("i").getShort(b));
        t("getInt on Integer", () -> Bean.class.getDeclaredField("boxed").getInt(b));
        t("setByte on char", () -> { Bean.class.getDeclaredField("ch").setByte(b, (byte) 1); return null; });
        t("wrong receiver", () -> Bean.class.getDeclaredField("i").get("str"));

        System.out.println("-- signatures");
        Constructor<?> k = Wired.class.getDeclaredConstructors()[0];
        t("injected", () -> k.isAnnotationPresent(Inject.class) + " " + Arrays.deepToString(k.getParameterAnnotations()));
        t("parameter types", () -> Arrays.toString(k.getGenericParameterTypes()));
        t("constructor", () -> k.toGenericString());
        Method m = Wired.class.getMethod("index", Number[].class, List[].class, Map.Entry.class);
        t("method", () -> m.toGenericString());
        t("return type", () -> m.getGenericReturnType());
        for (Type pt : m.getGenericParameterTypes()) {
            t("parameter", () -> pt + " " + (pt instanceof GenericArrayType ? "array of " + ((GenericArrayType) pt).getGenericComponentType() : ((ParameterizedType) pt).getOwnerType()));
        }
        t("parameters", () -> Arrays.toString(m.getParameters()) + " " + Arrays.toString(Arrays.class.getMethod("asList", Object[].class).getParameters()));
        for (TypeVariable<Method> tv : m.getTypeParameters()) {
            t("type variable", () -> tv + " " + Arrays.toString(tv.getBounds()) + " " + tv.getGenericDeclaration().getName());
        }
        t("bound with wildcard", () -> {
            ParameterizedType bound = (ParameterizedType) Repo.class.getTypeParameters()[0].getBounds()[0];
            WildcardType w = (WildcardType) bound.getActualTypeArguments()[0];
            return bound + " " + w + " " + Arrays.toString(w.getUpperBounds()) + " " + Arrays.toString(w.getLowerBounds());
        });

        System.out.println("-- public methods, bridges included");
        for (Class<?> c : new Class<?>[]{Source.class, Narrowed.class, Partial.class, Full.class, StringHolder.class}) {
            t(c.getSimpleName(), () -> publicMethods(c));
        }
        t("chosen by getMethod", () -> Narrowed.class.getMethod("get").getReturnType() + " " + Full.class.getMethod("get").getReturnType()
                + " " + StringHolder.class.getMethod("value").getReturnType());

        System.out.println("-- annotations");
        t("repeated", () -> Arrays.toString(Wired.class.getDeclaredAnnotationsByType(Tag.class)));
        t("container", () -> Wired.class.getAnnotation(Tags.class).value().length + " " + Wired.class.getAnnotation(Tag.class));
        t("equal and hashed by value", () -> {
            Tag t1 = Wired.class.getAnnotation(Tags.class).value()[1];
            Tag t2 = new Tag() {
                public String value() { return "b"; }
                public int weight() { return 2; }
                public Class<? extends Annotation> annotationType() { return Tag.class; }
            };
            int expected = (127 * "value".hashCode() ^ "b".hashCode()) + (127 * "weight".hashCode() ^ Integer.valueOf(2).hashCode());
            return t1.equals(t2) + " " + (t1.hashCode() == expected) + " " + t1.equals(Wired.class.getAnnotation(Tags.class).value()[0]);
        });

        System.out.println("-- proxies");
        List<String> calls = new ArrayList<>();
        InvocationHandler h = (p, method, a) -> {
            calls.add(method.getDeclaringClass().getSimpleName() + "." + method.getName());
            if (method.getName().equals("greet")) {
                if ("io".equals(a[0])) throw new IOException("io!");
                if ("checked".equals(a[0])) throw new Exception("checked!");
                return "hi " + a[0];
            }
            if (method.getName().equals("twice")) return "default went to the handler";
            if (method.getName().equals("hashCode")) return 42;
            if (method.getName().equals("equals")) return p == a[0];
            if (method.getName().equals("toString")) return "PROXY";
            return null;
        };
        Greeter g = (Greeter) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[]{Greeter.class}, h);
        t("declared exception", () -> g.greet("io"));
        t("undeclared exception", () -> g.greet("checked"));
        t("default method", () -> g.twice("x"));
        t("object methods", () -> g.hashCode() + " " + g.equals(g) + " " + g.equals("x") + " " + g);
        t("calls", () -> calls);
        t("not visible", () -> Proxy.newProxyInstance(null, new Class<?>[]{Greeter.class}, h));
        t("repeated interface", () -> Proxy.newProxyInstance(null, new Class<?>[]{Runnable.class, Runnable.class}, h));
        t("not an interface", () -> Proxy.newProxyInstance(null, new Class<?>[]{String.class}, h));
    }
}
