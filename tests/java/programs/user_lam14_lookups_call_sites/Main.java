import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;

/**
 * Lookups through interfaces, defaults, super calls and private members, what a handle reveals of
 * its member, conversions of primitives and boxes, the failures of lookups and combinators, call
 * sites and switch points, and the texts of handles.
 */
public class Main {
    interface Greeter { default String hello(String n) { return "hello " + n; } String name(); }
    static class Base { String who() { return "base"; } public String toString() { return "Base!"; } }
    static class Derived extends Base {
        String who() { return "derived"; }
        String superWho() throws Throwable {
            return (String) MethodHandles.lookup().findSpecial(Base.class, "who", MethodType.methodType(String.class), Derived.class).invokeExact(this);
        }
    }
    private static String secret(int n) { return "secret" + n; }
    static void show(String w, Object o) { System.out.println(w + " -> " + o); }
    static void fail(String w, Throwable t) { System.out.println(w + " !! " + t.getClass().getName() + ": " + t.getMessage()); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        show("lookup", lk + " " + lk.lookupClass().getName());
        show("publicLookup class", MethodHandles.publicLookup().lookupClass().getName());
        Greeter g = () -> "gus";
        MethodHandle hello = lk.findVirtual(Greeter.class, "hello", MethodType.methodType(String.class, String.class));
        show("default via handle", hello + " " + (String) hello.invokeExact(g, "x"));
        MethodHandle nameH = lk.findVirtual(Greeter.class, "name", MethodType.methodType(String.class));
        show("interface abstract", (String) nameH.invokeExact(g));
        show("findSpecial", new Derived().superWho());
        MethodHandle who = lk.findVirtual(Base.class, "who", MethodType.methodType(String.class));
        show("virtual dispatch", (String) who.invokeExact((Base) new Derived()));
        MethodHandle sec = lk.findStatic(Main.class, "secret", MethodType.methodType(String.class, int.class));
        show("private static", (String) sec.invokeExact(3));
        try {
            MethodHandles.publicLookup().findStatic(Main.class, "secret", MethodType.methodType(String.class, int.class));
        } catch (IllegalAccessException e) {
            System.out.println("publicLookup private !! IllegalAccessException");
        }
        MethodHandleInfo info = lk.revealDirect(sec);
        show("revealDirect", info.getName() + " " + info.getMethodType() + " " + info.getDeclaringClass().getName()
            + " " + MethodHandleInfo.referenceKindToString(info.getReferenceKind()) + " " + info.getModifiers());
        show("info toString", MethodHandleInfo.toString(info.getReferenceKind(), info.getDeclaringClass(), info.getName(), info.getMethodType()));
        MethodHandle toStr = lk.findVirtual(Object.class, "toString", MethodType.methodType(String.class));
        show("Object.toString on Base", (String) toStr.invokeExact((Object) new Base()));
        MethodHandle arrLen = lk.findVirtual(List.class, "size", MethodType.methodType(int.class));
        show("List.size", (int) arrLen.invokeExact((List<?>) Arrays.asList(1, 2, 3)));
        MethodHandle cmp = lk.findVirtual(Comparable.class, "compareTo", MethodType.methodType(int.class, Object.class));
        show("Comparable", (int) cmp.invoke("a", "b"));
        MethodHandle max = lk.findStatic(Math.class, "max", MethodType.methodType(int.class, int.class, int.class));
        show("asType to Integer", max.asType(MethodType.methodType(Integer.class, Integer.class, Integer.class)).invoke(3, 9));
        try {
            max.invoke((Integer) null, 1);
        } catch (NullPointerException e) {
            System.out.println("unbox null !! NullPointerException");
        }
        MethodHandle boolH = lk.findStatic(Boolean.class, "valueOf", MethodType.methodType(Boolean.class, boolean.class));
        show("boolean", boolH.invoke(true));
        MethodHandle charH = lk.findStatic(Character.class, "toUpperCase", MethodType.methodType(char.class, char.class));
        show("char", (char) charH.invokeExact('q') + " " + charH.invoke('r'));
        MethodHandle dbl = lk.findStatic(Math.class, "sqrt", MethodType.methodType(double.class, double.class));
        show("int to double", dbl.invoke(16));
        show("Integer to double", dbl.invoke(Integer.valueOf(25)));
        MethodHandle varargsFmt = lk.findStatic(String.class, "format", MethodType.methodType(String.class, String.class, Object[].class));
        show("String.format varargs", varargsFmt.isVarargsCollector() + " " + varargsFmt.invoke("%s-%s", "a", 1));
        show("withVarargs type", varargsFmt.asType(MethodType.methodType(String.class, String.class, int.class, int.class)).type());
        MethodHandle ctorList = lk.findConstructor(ArrayList.class, MethodType.methodType(void.class, Collection.class));
        show("ArrayList ctor", ctorList.invoke(Arrays.asList(1, 2)));
        MethodHandle arrCtor = MethodHandles.arrayElementGetter(String[].class);
        show("String[] getter", arrCtor.type());
        try {
            lk.findVirtual(Main.class, "main", MethodType.methodType(void.class, String[].class));
        } catch (IllegalAccessException e) {
            fail("findVirtual of static", e);
        }
        try {
            lk.findStaticGetter(Main.class, "nope", int.class);
        } catch (NoSuchFieldException e) {
            fail("no static field", e);
        }
        try {
            lk.findConstructor(Main.class, MethodType.methodType(void.class, int.class));
        } catch (NoSuchMethodException e) {
            fail("no ctor", e);
        }
        try {
            MethodHandles.insertArguments(max, 2, 1);
        } catch (IllegalArgumentException e) {
            fail("insertArguments too far", e);
        }
        try {
            MethodHandles.dropArguments(max, 3, int.class);
        } catch (IllegalArgumentException e) {
            fail("dropArguments too far", e);
        }
        try {
            max.bindTo(1);
        } catch (IllegalArgumentException e) {
            System.out.println("bindTo of a handle without a leading reference !! IllegalArgumentException");
        }
        try {
            MethodHandles.constant(int.class, "x");
        } catch (ClassCastException e) {
            fail("constant wrong", e);
        }
        MutableCallSite mcs = new MutableCallSite(MethodType.methodType(String.class));
        MethodHandle dyn = mcs.dynamicInvoker();
        mcs.setTarget(MethodHandles.constant(String.class, "one"));
        String a = (String) dyn.invokeExact();
        mcs.setTarget(MethodHandles.constant(String.class, "two"));
        show("MutableCallSite", a + " " + (String) dyn.invokeExact());
        try {
            mcs.setTarget(MethodHandles.constant(Integer.class, 1));
        } catch (WrongMethodTypeException e) {
            fail("setTarget wrong type", e);
        }
        ConstantCallSite ccs = new ConstantCallSite(MethodHandles.constant(String.class, "c"));
        try {
            ccs.setTarget(MethodHandles.constant(String.class, "d"));
        } catch (UnsupportedOperationException e) {
            System.out.println("ConstantCallSite.setTarget !! UnsupportedOperationException");
        }
        VolatileCallSite vcs = new VolatileCallSite(MethodType.methodType(int.class));
        try {
            int r = (int) vcs.dynamicInvoker().invokeExact();
            show("uninit volatile", r);
        } catch (IllegalStateException e) {
            System.out.println("uninitialized call site !! IllegalStateException");
        }
        SwitchPoint sp = new SwitchPoint();
        MethodHandle guarded = sp.guardWithTest(MethodHandles.constant(String.class, "fast"), MethodHandles.constant(String.class, "slow"));
        String before = (String) guarded.invokeExact();
        SwitchPoint.invalidateAll(new SwitchPoint[] {sp});
        show("SwitchPoint", before + " " + (String) guarded.invokeExact() + " " + sp.hasBeenInvalidated());
        Function<Integer, Integer> f = x -> x + 1;
        MethodHandle apply = lk.findVirtual(Function.class, "apply", MethodType.methodType(Object.class, Object.class)).bindTo(f);
        show("bound lambda", apply.invoke(41));
        MethodHandle ts = lk.findVirtual(Object.class, "toString", MethodType.methodType(String.class));
        show("Object handle string", ts);
        show("asType generic toString", max.asType(max.type().generic()));
        show("varargs toString", varargsFmt);
        show("bound toString", varargsFmt.bindTo("%d"));
        show("insert toString", MethodHandles.insertArguments(max, 0, 1));
    }
}
