import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;

// A command dispatcher and service registry built on method handles: handles found by name, bound to
// a service and called with argument lists; spreaders, collectors and variable-arity handles; failed
// look-ups; interface wrappers made from handles (MethodHandleProxies) and their targets.
public class Main {
    public interface Command { String run(String... args); }
    public interface Greeter { String greet(String who); default String twice(String w) { return greet(w) + greet(w); } }
    public interface Counter { int next(); }
    public interface Sink { void put(Object o); }

    public static class Service {
        private final String name; private int hits;
        public Service() { this("default"); }
        public Service(String name) { this.name = name; }
        public String hello(String who) { hits++; return name + " says hello to " + who; }
        public static String join(String sep, String... parts) { return String.join(sep, parts); }
        public int add(int a, int b) { return a + b; }
        public long widen(long a, double b) { return a + (long) b; }
        public static int count(Object... xs) { return xs.length; }
        public void fail(String why) { throw new IllegalStateException("failed: " + why); }
        public int hits() { return hits; }
        private String secret() { return "secret of " + name; }
        public String toString() { return "Service(" + name + ")"; }
    }

    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    /** For exception texts that changed after Java 8. */
    static void q(String label, Attempt.Step s) { Attempt.quiet(label, s); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        // a small dispatcher: name -> handle
        Map<String, MethodHandle> commands = new TreeMap<>();
        MethodHandle ctor = lk.findConstructor(Service.class, MethodType.methodType(void.class, String.class));
        Service svc = (Service) ctor.invoke("core");
        commands.put("hello", lk.findVirtual(Service.class, "hello", MethodType.methodType(String.class, String.class)).bindTo(svc));
        commands.put("join", lk.findStatic(Service.class, "join", MethodType.methodType(String.class, String.class, String[].class)));
        commands.put("add", lk.findVirtual(Service.class, "add", MethodType.methodType(int.class, int.class, int.class)).bindTo(svc));
        commands.put("secret", lk.unreflect(setAccessible(Service.class.getDeclaredMethod("secret"))).bindTo(svc));
        commands.put("count", lk.findStatic(Service.class, "count", MethodType.methodType(int.class, Object[].class)));
        for (Map.Entry<String, MethodHandle> e : commands.entrySet()) {
            MethodHandle h = e.getValue();
            System.out.println(e.getKey() + " type " + h.type() + " varargs " + h.isVarargsCollector());
        }
        t("hello", () -> commands.get("hello").invokeWithArguments("ann"));
        t("join varargs", () -> commands.get("join").invokeWithArguments("-", "a", "b", "c"));
        t("join array", () -> commands.get("join").invokeWithArguments("-", new String[] {"x", "y"}));
        t("join list", () -> commands.get("join").invokeWithArguments(Arrays.asList("+", "p", "q")));
        t("join none", () -> commands.get("join").invokeWithArguments("-"));
        t("add boxed", () -> commands.get("add").invokeWithArguments(2, 40));
        q("add wrong", () -> commands.get("add").invokeWithArguments("2", 40));
        t("add too many", () -> commands.get("add").invokeWithArguments(1, 2, 3));
        t("secret", () -> commands.get("secret").invokeWithArguments());
        t("count mixed", () -> commands.get("count").invokeWithArguments(1, "two", 3.0));
        t("count null array", () -> commands.get("count").invokeWithArguments((Object) null));
        t("exact ok", () -> (String) commands.get("hello").invokeExact("bob"));
        t("exact wrong", () -> { Object o = commands.get("hello").invokeExact("bob"); return o; });
        t("invoke cast", () -> { Object o = commands.get("hello").invoke((Object) "cid"); return o; });
        t("invoke bad cast", () -> { Object o = commands.get("hello").invoke((Object) 5); return o; });
        t("hits", () -> svc.hits());

        // spreaders, collectors, varargs collectors
        MethodHandle add = lk.findVirtual(Service.class, "add", MethodType.methodType(int.class, int.class, int.class));
        MethodHandle spread = add.asSpreader(Object[].class, 2);
        t("spread type", () -> spread.type());
        t("spread", () -> spread.invoke(svc, new Object[] {3, 4}));
        t("spread short", () -> spread.invoke(svc, new Object[] {3}));
        MethodHandle spreadInt = add.asSpreader(int[].class, 2);
        t("spread int[]", () -> (int) spreadInt.invokeExact(svc, new int[] {5, 6}));
        t("spread bad arity", () -> add.asSpreader(Object[].class, 5));
        MethodHandle join = lk.findStatic(Service.class, "join", MethodType.methodType(String.class, String.class, String[].class));
        MethodHandle coll = join.asCollector(String[].class, 3);
        t("collector type", () -> coll.type() + " " + coll.isVarargsCollector());
        t("collector", () -> (String) coll.invokeExact(",", "a", "b", "c"));
        MethodHandle fixed = join.asFixedArity();
        t("fixed", () -> fixed.type() + " " + fixed.isVarargsCollector());
        t("fixed call", () -> fixed.invoke("/", "a", "b"));
        MethodHandle vc = fixed.asVarargsCollector(String[].class);
        t("varargs again", () -> vc.invoke("/", "a", "b") + " " + vc.invoke("/") + " " + vc.invoke("/", new String[] {"z"}));
        q("varargs bad", () -> add.asVarargsCollector(String[].class));
        q("collector bad", () -> add.asCollector(int[].class, 1));
        MethodHandle gen = MethodHandles.lookup().findStatic(Main.class, "describe", MethodType.genericMethodType(2));
        t("generic", () -> gen.type() + " " + gen.invoke("a", 1) + " " + MethodType.genericMethodType(1, true) + " " + MethodType.genericMethodType(0));
        MethodHandle asT = gen.asType(MethodType.methodType(String.class, String.class, int.class));
        t("asType", () -> (String) asT.invokeExact("b", 2));
        t("asType bad", () -> gen.asType(MethodType.methodType(int.class, String.class, int.class)).type());
        t("asType prim bad", () -> add.asType(MethodType.methodType(int.class, Service.class, long.class, int.class)));
        MethodHandle widen = lk.findVirtual(Service.class, "widen", MethodType.methodType(long.class, long.class, double.class));
        t("widen invoke", () -> widen.invoke(svc, 3, 4.9f));
        t("widen asType", () -> widen.asType(MethodType.methodType(Object.class, Service.class, Integer.class, int.class)).invoke(svc, 7, 2));
        q("unbox null", () -> add.invoke(svc, (Integer) null, 1));
        MethodHandle fail = lk.findVirtual(Service.class, "fail", MethodType.methodType(void.class, String.class));
        t("through handle", () -> { fail.invoke(svc, "boom"); return "no"; });
        t("void result", () -> { Object r = fail.asType(MethodType.methodType(Object.class, Service.class, String.class)).type(); return r; });
        t("null receiver", () -> add.invoke((Service) null, 1, 2));

        // lookups that fail
        t("no such", () -> lk.findVirtual(Service.class, "nope", MethodType.methodType(void.class)));
        t("wrong static", () -> lk.findStatic(Service.class, "hello", MethodType.methodType(String.class, String.class)));
        q("private", () -> MethodHandles.publicLookup().findVirtual(Service.class, "secret", MethodType.methodType(String.class)));
        t("ctor missing", () -> lk.findConstructor(Service.class, MethodType.methodType(void.class, int.class)));

        // proxies
        Greeter g = MethodHandleProxies.asInterfaceInstance(Greeter.class, commands.get("hello"));
        t("proxy greet", () -> g.greet("dee"));
        t("proxy default", () -> g.twice("e"));
        t("proxy is wrapper", () -> MethodHandleProxies.isWrapperInstance(g) + " " + MethodHandleProxies.wrapperInstanceTarget(g).type());
        int[] n = {0};
        MethodHandle inc = lk.findStatic(Main.class, "bump", MethodType.methodType(int.class, int[].class)).bindTo(n);
        Counter c = MethodHandleProxies.asInterfaceInstance(Counter.class, inc);
        t("proxy counter", () -> c.next() + c.next() * 10);
        Command cmd = MethodHandleProxies.asInterfaceInstance(Command.class, join.bindTo(":"));
        t("proxy varargs", () -> cmd.run("a", "b"));
        Runnable r = MethodHandleProxies.asInterfaceInstance(Runnable.class, fail.bindTo(svc).bindTo("proxied"));
        t("proxy throws", () -> { r.run(); return "no"; });
        t("proxy not interface", () -> MethodHandleProxies.asInterfaceInstance(Object.class, inc));
        t("proxy not single", () -> MethodHandleProxies.asInterfaceInstance(Map.class, inc));
        t("proxy wrong type", () -> MethodHandleProxies.asInterfaceInstance(Counter.class, join));
        t("not wrapper", () -> MethodHandleProxies.isWrapperInstance(new Object()));
        t("target of non-wrapper", () -> MethodHandleProxies.wrapperInstanceTarget(new Object()));
        Sink sink = MethodHandleProxies.asInterfaceInstance(Sink.class, MethodHandles.lookup().findVirtual(List.class, "add", MethodType.methodType(boolean.class, Object.class)).bindTo(new ArrayList<>()));
        t("proxy drops result", () -> { sink.put("x"); return "ok"; });

        // bindTo errors, misc
        q("bindTo prim", () -> lk.findStatic(Math.class, "abs", MethodType.methodType(int.class, int.class)).bindTo(3));
        t("bindTo wrong", () -> add.bindTo("str"));
        t("bindTo null", () -> add.bindTo(null).invoke(1, 2));
        t("methodType str", () -> MethodType.methodType(int.class, String[].class, long.class).toString() + " " + MethodType.fromMethodDescriptorString("(I[Ljava/lang/String;)V", null) + " " + MethodType.methodType(void.class).toMethodDescriptorString());
        t("wrap", () -> MethodType.methodType(int.class, long.class).wrap() + " " + MethodType.methodType(Integer.class, Object.class).unwrap() + " " + MethodType.methodType(int.class, long.class).generic() + " " + MethodType.methodType(int.class, long.class).erase());
        t("change", () -> MethodType.methodType(int.class, long.class, String.class).changeParameterType(1, Object.class).insertParameterTypes(0, boolean.class).dropParameterTypes(1, 2).appendParameterTypes(char.class).changeReturnType(void.class));
        t("hasPrims", () -> MethodType.methodType(String.class).hasPrimitives() + " " + MethodType.methodType(String.class, Object.class).hasWrappers() + " " + MethodType.methodType(void.class, Integer.class).hasWrappers());
        t("revealDirect", () -> { MethodHandleInfo info = lk.revealDirect(join); return info.getName() + " " + info.getMethodType() + " " + MethodHandleInfo.referenceKindToString(info.getReferenceKind()) + " " + info.isVarArgs() + " " + Modifier.toString(info.getModifiers()); });
        t("reflectAs", () -> lk.revealDirect(join).reflectAs(Method.class, lk).getName());

        // a wrapper class serves every instance of its interface; each instance keeps its own target
        MethodHandle twice = lk.findStatic(Main.class, "bump", MethodType.methodType(int.class, int[].class));
        int[] a = {10};
        int[] b = {20};
        Counter ca = MethodHandleProxies.asInterfaceInstance(Counter.class, twice.bindTo(a));
        Counter cb = MethodHandleProxies.asInterfaceInstance(Counter.class, twice.bindTo(b));
        Greeter other = MethodHandleProxies.asInterfaceInstance(Greeter.class, MethodHandles.identity(String.class));
        t("wrappers share a class", () -> (ca.getClass() == cb.getClass()) + " " + (ca.getClass() == other.getClass()) + " " + (ca != cb));
        t("wrappers keep targets", () -> ca.next() + " " + cb.next() + " " + ca.next() + " " + other.greet("id"));
        t("wrapper targets", () -> (MethodHandleProxies.wrapperInstanceTarget(ca) != MethodHandleProxies.wrapperInstanceTarget(cb)) + " "
            + MethodHandleProxies.wrapperInstanceTarget(cb).type() + " " + MethodHandleProxies.wrapperInstanceType(cb).getSimpleName()
            + " " + MethodHandleProxies.wrapperInstanceType(other).getSimpleName());
        t("many wrappers", () -> {
            long sum = 0;
            for (int i = 0; i < 3000; i++) {
                Counter each = MethodHandleProxies.asInterfaceInstance(Counter.class, MethodHandles.constant(int.class, i));
                sum += each.next();
            }
            return sum;
        });
        t("type of non-wrapper", () -> MethodHandleProxies.wrapperInstanceType("plain"));

        VarargsHandles.run();
    }

    static Method setAccessible(Method m) { m.setAccessible(true); return m; }
    static Object describe(Object a, Object b) { return a + "/" + b; }
    static int bump(int[] n) { return ++n[0]; }
}
