import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import static java.lang.invoke.MethodType.methodType;

// A tiny dependency injector and command dispatcher built on java.lang.invoke the way frameworks
// use it: constructors and factories found by type, handlers adapted with asType, bindTo,
// asSpreader, asCollector and asVarargsCollector, commands invoked with invokeWithArguments,
// interfaces implemented by MethodHandleProxies, and failures thrown through handles.
public class Main {
    @java.lang.annotation.Retention(java.lang.annotation.RetentionPolicy.RUNTIME) @interface Command { String value(); }

    static class Clock { long now() { return 1000L; } }
    static class Repo {
        final Clock clock; final Map<String, Integer> data = new TreeMap<>();
        Repo(Clock c) { clock = c; }
        void save(String k, int v) { data.put(k, v); }
        int load(String k) { Integer v = data.get(k); if (v == null) throw new NoSuchElementException("no key " + k); return v; }
    }
    static class Service {
        final Repo repo; final String name;
        Service(Repo r, String name) { repo = r; this.name = name; }
        @Command("put") String put(String k, int v) { repo.save(k, v); return name + " saved " + k; }
        @Command("get") int get(String k) { return repo.load(k); }
        @Command("sum") long sum(int... xs) { long s = 0; for (int x : xs) s += x; return s; }
        @Command("tags") String tags(String first, String... rest) { return first + Arrays.toString(rest); }
        @Command("stamp") static String stamp(long t, char sep) { return "t" + sep + t; }
        @Command("fail") void fail(String why) throws Exception { throw new Exception("failed: " + why); }
    }

    static final class Injector {
        private final Map<Class<?>, Object> singletons = new HashMap<>();
        private final Map<Class<?>, MethodHandle> providers = new HashMap<>();
        private final MethodHandles.Lookup lookup;
        Injector(MethodHandles.Lookup lookup) { this.lookup = lookup; }
        <T> void bind(Class<T> type, MethodHandle provider) { providers.put(type, provider); }
        <T> T get(Class<T> type) throws Throwable {
            Object existing = singletons.get(type);
            if (existing != null) return type.cast(existing);
            MethodHandle h = providers.get(type);
            if (h == null) {
                Constructor<?> c = type.getDeclaredConstructors()[0];
                h = lookup.unreflectConstructor(c);
            }
            List<Object> deps = new ArrayList<>();
            for (Class<?> p : h.type().parameterList()) deps.add(get(p));
            T made = type.cast(h.invokeWithArguments(deps));
            singletons.put(type, made);
            return made;
        }
    }

    static final class Dispatcher {
        final Map<String, MethodHandle> commands = new TreeMap<>();
        Dispatcher(Object target, MethodHandles.Lookup lookup) throws IllegalAccessException {
            for (Method m : target.getClass().getDeclaredMethods()) {
                Command c = m.getAnnotation(Command.class);
                if (c == null) continue;
                MethodHandle h = lookup.unreflect(m);
                if (h.isVarargsCollector() != m.isVarArgs()) throw new AssertionError(m);
                if (!Modifier.isStatic(m.getModifiers())) h = h.bindTo(target);
                if (m.isVarArgs()) h = h.asVarargsCollector(m.getParameterTypes()[m.getParameterCount() - 1]);
                commands.put(c.value(), h);
            }
        }
        Object call(String name, Object... args) throws Throwable {
            MethodHandle h = commands.get(name);
            if (h == null) throw new IllegalArgumentException("unknown command " + name);
            return h.invokeWithArguments(args);
        }
    }

    static String prefix = "P";

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        Injector inj = new Injector(L);
        inj.bind(Service.class, MethodHandles.insertArguments(L.findConstructor(Service.class, methodType(void.class, Repo.class, String.class)), 1, "svc"));
        Service svc = inj.get(Service.class);
        System.out.println(svc.name + " " + (svc.repo == inj.get(Repo.class)) + " " + (svc.repo.clock == inj.get(Clock.class)) + " " + svc.repo.clock.now());

        Dispatcher d = new Dispatcher(svc, L);
        System.out.println(d.commands.keySet());
        for (String k : d.commands.keySet()) System.out.println("  " + k + " " + d.commands.get(k).type() + " varargs=" + d.commands.get(k).isVarargsCollector());
        Attempt.attempt("put", () -> d.call("put", "x", 5));
        Attempt.attempt("put short", () -> d.call("put", "y", (short) 6));
        Attempt.quiet("put string value", () -> d.call("put", "z", "7"));
        Attempt.attempt("get", () -> d.call("get", "x"));
        Attempt.attempt("get missing", () -> d.call("get", "nope"));
        Attempt.attempt("get arity", () -> d.call("get"));
        Attempt.attempt("sum spread", () -> d.call("sum", 1, 2, 3));
        Attempt.attempt("sum none", () -> d.call("sum"));
        Attempt.quiet("sum array", () -> d.call("sum", (Object) new int[]{4, 5}));
        Attempt.attempt("tags", () -> d.call("tags", "a", "b", "c"));
        Attempt.attempt("tags only first", () -> d.call("tags", "a"));
        Attempt.attempt("stamp", () -> d.call("stamp", 42, 'x'));
        Attempt.attempt("stamp widened", () -> d.call("stamp", (byte) 3, '-'));
        Attempt.attempt("fail", () -> d.call("fail", "disk"));
        Attempt.attempt("unknown", () -> d.call("nope"));

        MethodHandle tags = d.commands.get("tags");
        Attempt.attempt("asSpreader tags", () -> tags.asFixedArity().asSpreader(Object[].class, 2).invoke(new Object[]{"s", new String[]{"t"}}));
        Attempt.attempt("asCollector sum", () -> { MethodHandle h = d.commands.get("sum").asFixedArity().asCollector(int[].class, 3); return h.type() + " " + h.invoke(1, 2, 3); });
        Attempt.attempt("asType sum", () -> d.commands.get("sum").asType(methodType(Object.class, int.class, int.class)).invoke(8, 9));
        Attempt.attempt("invokeExact boxed", () -> { Object r = d.commands.get("get").invokeExact("x"); return r; });
        Attempt.attempt("invokeExact exact", () -> { int r = (int) d.commands.get("get").invokeExact("x"); return r; });
        Attempt.attempt("asType bad", () -> d.commands.get("get").asType(methodType(String.class, String.class)));
        Attempt.quiet("bindTo primitive", () -> L.findStatic(Service.class, "stamp", methodType(String.class, long.class, char.class)).bindTo(5L));
        Attempt.attempt("bindTo wrong", () -> L.findVirtual(String.class, "length", methodType(int.class)).bindTo(42));
        Attempt.attempt("bindTo null", () -> L.findVirtual(String.class, "isEmpty", methodType(boolean.class)).bindTo(null).invoke());

        MethodHandle generic = MethodHandles.lookup().findStatic(Main.class, "describe", MethodType.genericMethodType(2));
        Attempt.attempt("generic", () -> generic.type() + " " + generic.invoke(1, "two") + " " + MethodType.genericMethodType(1, true) + " " + MethodType.genericMethodType(0));
        MethodHandle concat = L.findVirtual(String.class, "concat", methodType(String.class, String.class));
        MethodHandle withPrefix = L.findStaticGetter(Main.class, "prefix", String.class);
        MethodHandle prefixed = MethodHandles.foldArguments(concat, withPrefix);
        Attempt.attempt("folded getter", () -> { prefix = "Q"; return prefixed.invoke("-tail"); });
        MethodHandle ctor = L.findConstructor(StringBuilder.class, methodType(void.class, String.class));
        MethodHandle append = L.findVirtual(StringBuilder.class, "append", methodType(StringBuilder.class, String.class));
        MethodHandle makeAndAppend = MethodHandles.filterArguments(append, 0, ctor);
        Attempt.attempt("ctor filter", () -> makeAndAppend.invoke("ab", "cd").toString());
        MethodHandle varargsList = L.findStatic(Arrays.class, "asList", methodType(List.class, Object[].class));
        Attempt.attempt("asList varargs", () -> varargsList.isVarargsCollector() + " " + varargsList.invoke("a", 1, 'c') + " " + varargsList.invoke() + " " + varargsList.invokeWithArguments("x", "y"));
        Attempt.attempt("asList array", () -> varargsList.invoke(new Object[]{"a", "b"}) + " " + ((List<?>) varargsList.invoke((Object) new Object[]{"a", "b"})).size());
        Attempt.attempt("format", () -> L.findStatic(String.class, "format", methodType(String.class, String.class, Object[].class)).invoke("%s-%d-%s", "a", 2, true));
        Attempt.attempt("asVarargsCollector non-array", () -> MethodHandles.identity(String.class).asVarargsCollector(String.class));
        Attempt.attempt("asVarargsCollector collect", () -> { MethodHandle h = L.findStatic(String.class, "join", methodType(String.class, CharSequence.class, CharSequence[].class)); return h.invoke("+", "a", "b") + " " + h.asFixedArity().invoke("+", new CharSequence[]{"c"}) + " " + h.asVarargsCollector(CharSequence[].class).invoke(",", "d"); });
        Attempt.attempt("withVarargs spreader", () -> L.findStatic(Math.class, "max", methodType(int.class, int.class, int.class)).asSpreader(Integer[].class, 2).invoke(new Integer[]{3, 9}));

        Comparator<String> byLength = MethodHandleProxies.asInterfaceInstance(Comparator.class, L.findStatic(Main.class, "compareLength", methodType(int.class, String.class, String.class)));
        List<String> words = new ArrayList<>(Arrays.asList("ccc", "a", "bb", "dddd"));
        words.sort(byLength);
        System.out.println(words + " " + byLength.reversed().compare("a", "bb"));
        Function<Object, Object> fn = MethodHandleProxies.asInterfaceInstance(Function.class, MethodHandles.identity(Object.class));
        System.out.println(fn.apply("id") + " " + fn.andThen(o -> o + "!").apply("then") + " " + MethodHandleProxies.isWrapperInstance(fn) + " " + MethodHandleProxies.isWrapperInstance(byLength) + " " + MethodHandleProxies.isWrapperInstance("no"));
        Callable caller = MethodHandleProxies.asInterfaceInstance(Callable.class, MethodHandles.throwException(Object.class, java.io.IOException.class).bindTo(new java.io.IOException("io")));
        Attempt.attempt("proxy checked declared", () -> caller.call());
        Supplier<?> sup = MethodHandleProxies.asInterfaceInstance(Supplier.class, MethodHandles.throwException(Object.class, java.io.IOException.class).bindTo(new java.io.IOException("io2")));
        Attempt.attempt("proxy checked undeclared", () -> sup.get());
        Attempt.attempt("proxy not interface", () -> MethodHandleProxies.asInterfaceInstance(Object.class, MethodHandles.identity(Object.class)));
        Attempt.attempt("proxy wrong arity", () -> { Runnable r = MethodHandleProxies.asInterfaceInstance(Runnable.class, MethodHandles.identity(Object.class)); r.run(); return "ran"; });
        Attempt.attempt("proxy target", () -> MethodHandleProxies.wrapperInstanceTarget(fn).type() + " " + MethodHandleProxies.wrapperInstanceType(fn).getName());
        Attempt.attempt("proxy target of non-wrapper", () -> MethodHandleProxies.wrapperInstanceTarget("s"));
        Attempt.attempt("proxy toString/equals", () -> (fn.equals(fn)) + " " + (fn.hashCode() == System.identityHashCode(fn)) + " " + fn.toString().startsWith("$Proxy") + " " + fn.toString().contains("Proxy"));
    }
    public interface Callable { Object call() throws Exception; }
    static int compareLength(String a, String b) { return Integer.compare(a.length(), b.length()); }
    static Object describe(Object a, Object b) { return a + "&" + b; }
}
