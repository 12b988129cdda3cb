import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import static java.lang.invoke.MethodType.methodType;

// A plug-in host that calls plug-ins through method handles on their interfaces: default and static
// interface methods, Iface.super calls made with findSpecial, invokers built once and used for many
// targets, argument collection and spreading, handles revealed back into their members.
public class Main {
    public interface Plugin {
        String id();
        default String describe() { return "plugin " + id(); }
        default int priority() { return 0; }
        static Plugin named(String n) { return () -> n; }
    }
    public interface Ranked extends Plugin {
        @Override default int priority() { return 10 + Plugin.super.priority(); }
        @Override default String describe() { return "ranked " + id() + "@" + priority(); }
    }
    public static class Base implements Ranked {
        public String id() { return "base"; }
        @Override public String describe() { return "base"; }
        @Override public String toString() { return "Base!"; }
    }
    public static class Audit extends Base {
        static MethodHandles.Lookup lookup() { return MethodHandles.lookup(); }
        public String id() { return "audit"; }
        @Override public String describe() { return "audit:" + super.describe(); }
    }
    public static class Strict extends Audit implements Ranked {
        static MethodHandles.Lookup lookup() { return MethodHandles.lookup(); }
        public String id() { return "strict"; }
        @Override public String describe() { return "strict"; }
        static MethodHandle superDescribe() throws Exception {
            return lookup().findSpecial(Ranked.class, "describe", methodType(String.class), Strict.class);
        }
    }
    public static class Metrics implements Plugin {
        public String id() { return "metrics"; }
        @Override public int priority() { return 5; }
    }

    static String merge(String a, String b, String c) { return a + "|" + b + "|" + c; }
    static int total(int... xs) { int s = 0; for (int x : xs) s += x; return s; }
    static String pair(Object a, Object b) { return "(" + a + "," + b + ")"; }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        MethodHandle describe = L.findVirtual(Plugin.class, "describe", methodType(String.class));
        MethodHandle priority = L.findVirtual(Plugin.class, "priority", methodType(int.class));
        MethodHandle named = L.findStatic(Plugin.class, "named", methodType(Plugin.class, String.class));
        List<Plugin> plugins = Arrays.asList(new Audit(), new Strict(), new Metrics(), (Plugin) named.invoke("lambda"), new Ranked() { public String id() { return "anon"; } });
        for (Plugin p : plugins) {
            System.out.println((String) describe.invokeExact(p) + " / " + (int) priority.invokeExact(p));
        }
        Attempt.attempt("findSpecial super default", () -> Strict.superDescribe().invoke(new Strict()));
        Attempt.attempt("findSpecial from unrelated caller", () -> L.findSpecial(Ranked.class, "describe", methodType(String.class), Main.class));
        Attempt.attempt("findSpecial inherited interface", () -> Audit.lookup().findSpecial(Plugin.class, "describe", methodType(String.class), Audit.class));
        Attempt.attempt("findSpecial interface named again", () -> Strict.lookup().findSpecial(Ranked.class, "describe", methodType(String.class), Strict.class));
        Attempt.quiet("findSpecial class not above caller", () -> L.findSpecial(Audit.class, "describe", methodType(String.class), Main.class));
        Attempt.quiet("unreflectSpecial class not above caller", () -> L.unreflectSpecial(Audit.class.getMethod("describe"), Main.class));
        Attempt.attempt("unreflectSpecial inherited interface", () -> Audit.lookup().unreflectSpecial(Plugin.class.getMethod("describe"), Audit.class).invoke(new Audit()));
        Attempt.attempt("findSpecial own method", () -> Strict.lookup().findSpecial(Strict.class, "describe", methodType(String.class), Strict.class).invoke(new Strict()));
        Attempt.attempt("findSpecial direct superclass", () -> Strict.lookup().findSpecial(Audit.class, "describe", methodType(String.class), Strict.class).invoke(new Strict()));
        Attempt.attempt("findSpecial above direct superclass", () -> Strict.lookup().findSpecial(Base.class, "describe", methodType(String.class), Strict.class).invoke(new Strict()));
        Attempt.attempt("findSpecial Object method", () -> Strict.lookup().findSpecial(Object.class, "toString", methodType(String.class), Strict.class).invoke(new Strict()));
        Attempt.attempt("unreflectSpecial above direct superclass", () -> Strict.lookup().unreflectSpecial(Base.class.getMethod("describe"), Strict.class).invoke(new Strict()));
        Attempt.attempt("findSpecial receiver of superclass", () -> Strict.lookup().findSpecial(Audit.class, "describe", methodType(String.class), Strict.class).invoke(new Audit()));
        Attempt.attempt("findVirtual on default via class", () -> L.findVirtual(Metrics.class, "describe", methodType(String.class)).invoke(new Metrics()));
        Attempt.attempt("findStatic interface via class", () -> L.findStatic(Audit.class, "named", methodType(Plugin.class, String.class)));
        Attempt.attempt("comparator statics", () -> { MethodHandle nat = L.findStatic(Comparator.class, "naturalOrder", methodType(Comparator.class)); @SuppressWarnings("unchecked") Comparator<String> c = (Comparator<String>) nat.invoke(); return c.compare("a", "b") + " " + L.findVirtual(Comparator.class, "reversed", methodType(Comparator.class)).invoke(c).getClass().isInstance(c); });
        MethodHandle sort = L.findVirtual(List.class, "sort", methodType(void.class, Comparator.class));
        List<String> names = new ArrayList<>(Arrays.asList("c", "a", "b"));
        sort.invoke(names, Comparator.reverseOrder());
        List<String> linked = new LinkedList<>(Arrays.asList("z", "x", "y"));
        sort.invoke(linked, (Comparator<String>) String::compareTo);
        System.out.println(names + " " + linked);
        MethodHandle forEach = L.findVirtual(Iterable.class, "forEach", methodType(void.class, Consumer.class));
        StringBuilder sb = new StringBuilder();
        forEach.invoke(new ArrayDeque<>(Arrays.asList(1, 2, 3)), (Consumer<Object>) sb::append);
        System.out.println(sb);

        MethodHandle inv = MethodHandles.invoker(methodType(String.class, Object.class, Object.class));
        MethodHandle exact = MethodHandles.exactInvoker(methodType(String.class, Object.class, Object.class));
        MethodHandle pairH = L.findStatic(Main.class, "pair", methodType(String.class, Object.class, Object.class));
        MethodHandle mergeH = L.findStatic(Main.class, "merge", methodType(String.class, String.class, String.class, String.class));
        Attempt.attempt("invoker", () -> inv.type() + " " + inv.invoke(pairH, 1, 2) + " " + (String) inv.invokeExact(MethodHandles.dropArguments(mergeH, 2, Object.class).asType(methodType(String.class, Object.class, Object.class)).bindTo("x").bindTo("y"), (Object) "a", (Object) "b"));
        Attempt.attempt("invoker adapts", () -> inv.invoke(L.findVirtual(String.class, "concat", methodType(String.class, String.class)), "p", "q"));
        Attempt.attempt("exactInvoker", () -> exact.type() + " " + (String) exact.invokeExact(pairH, (Object) "u", (Object) "v"));
        Attempt.attempt("exactInvoker mismatch", () -> (String) exact.invokeExact(L.findVirtual(String.class, "concat", methodType(String.class, String.class)), (Object) "p", (Object) "q"));
        MethodHandle spread = MethodHandles.spreadInvoker(methodType(String.class, Object.class, Object.class), 1);
        Attempt.attempt("spreadInvoker", () -> spread.type() + " " + spread.invoke(pairH, "first", new Object[]{"second"}));
        MethodHandle totalH = L.findStatic(Main.class, "total", methodType(int.class, int[].class));
        Attempt.attempt("collectArguments", () -> { MethodHandle m = MethodHandles.collectArguments(mergeH, 1, L.findStatic(Main.class, "pair", methodType(String.class, Object.class, Object.class))); return m.type() + " " + m.invoke("a", 1, 2, "z"); });
        Attempt.attempt("collectArguments void", () -> { List<String> seen = new ArrayList<>(); MethodHandle add = L.findVirtual(List.class, "add", methodType(boolean.class, Object.class)).bindTo(seen); MethodHandle m = MethodHandles.collectArguments(pairH, 0, add.asType(methodType(void.class, Object.class))); return m.type() + " " + m.invoke("seen", "a", "b") + " " + seen; });
        Attempt.attempt("collect to varargs", () -> totalH.asCollector(int[].class, 4).invoke(1, 2, 3, 4) + " " + totalH.invoke(5, 6) + " " + totalH.invoke(new int[]{7, 8}));
        Attempt.attempt("spreader of merge", () -> mergeH.asSpreader(String[].class, 3).invoke(new String[]{"a", "b", "c"}) + " " + mergeH.asSpreader(Object[].class, 2).type());
        Attempt.attempt("spreader wrong element", () -> mergeH.asSpreader(Object[].class, 2).invoke("x", new Object[]{"y", 3}));
        Attempt.attempt("spreader null array none", () -> mergeH.asSpreader(Object[].class, 0).invoke("a", "b", "c", null));
        Attempt.attempt("spreader too many", () -> mergeH.asSpreader(Object[].class, 4));

        MethodHandleInfo info = L.revealDirect(describe);
        System.out.println(info.getName() + " " + info.getMethodType() + " " + info.getDeclaringClass().getSimpleName() + " " + MethodHandleInfo.referenceKindToString(info.getReferenceKind()) + " " + info.isVarArgs());
        MethodHandleInfo sinfo = L.revealDirect(totalH);
        System.out.println(sinfo.getName() + " " + sinfo.getMethodType() + " " + MethodHandleInfo.referenceKindToString(sinfo.getReferenceKind()) + " " + sinfo.isVarArgs() + " " + Modifier.toString(sinfo.getModifiers()));
        Method m = info.reflectAs(Method.class, L);
        System.out.println(m.getName() + " " + m.isDefault() + " " + MethodHandles.reflectAs(Method.class, totalH).isVarArgs());
        MethodHandleInfo cinfo = L.revealDirect(L.findConstructor(ArrayList.class, methodType(void.class, int.class)));
        System.out.println(cinfo.getName() + " " + cinfo.getMethodType() + " " + MethodHandleInfo.referenceKindToString(cinfo.getReferenceKind()) + " " + cinfo.reflectAs(Constructor.class, L).getParameterCount());
        MethodHandleInfo finfo = L.revealDirect(L.findGetter(Node.class, "next", Node.class));
        System.out.println(finfo.getName() + " " + finfo.getMethodType() + " " + MethodHandleInfo.referenceKindToString(finfo.getReferenceKind()) + " " + finfo.reflectAs(Field.class, L).getType().getSimpleName());
        Attempt.quiet("revealDirect non-direct", () -> L.revealDirect(totalH.bindTo(new int[0])));
        Attempt.attempt("reflectAs wrong type", () -> info.reflectAs(Field.class, L));
        Attempt.attempt("info toString", () -> info.toString() + " | " + sinfo.toString());
        Attempt.quiet("publicLookup private", () -> MethodHandles.publicLookup().findStatic(Main.class, "pair", methodType(String.class, Object.class, Object.class)));
    }
    static class Node { Node next; }
}
