import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;

/**
 * java.lang.invoke as frameworks use it: lookups of every kind of member (findSpecial,
 * findConstructor, getters and setters, unreflect*), spreaders, collectors and varargs handles,
 * bindTo, invokeWithArguments with many arguments of every primitive type, invokeExact mismatches,
 * the combinators, MethodType's texts, derivations and identity (equal types are one object, also
 * after serialization), mutable call sites and switch points, interface instances over handles,
 * reflectAs and revealDirect. A failure whose text differs between Java 8 and later releases shows
 * its class only.
 */
public class Main {
    interface Call { Object call() throws Throwable; }
    /** The cases whose exception text is not the same in Java 8 and later releases. */
    static final Set<String> CLASS_ONLY = new HashSet<>(Arrays.asList("findSpecialBad", "finalSetter",
        "unreflectSetterFinal", "privGetter", "privPublic", "asVarargsCollector", "collectorBad", "bindToPrim",
        "invokeWithArgumentsCast", "insertArgsBad", "permuteBad", "arrayGetterOOB", "constantNullPrim",
        "reflectAsBound"));
    static void run(String name, Call c) {
        try { Object r = c.call(); System.out.println(name + ": " + (r instanceof Object[] ? Arrays.deepToString((Object[]) r) : r)); }
        catch (Throwable t) { System.out.println(name + ": " + (CLASS_ONLY.contains(name) ? t.getClass().getName() : t.toString())); }
    }
    public static class Base { public String greet(String s) { return "base " + s; } protected String prot() { return "bprot"; } }
    public static class Sub extends Base {
        public String greet(String s) { return "sub " + s; }
        static MethodHandles.Lookup lookup() { return MethodHandles.lookup(); }
    }
    public static class Pt { public int x; public static String label = "L"; private long secret = 7; public final int fin = 3;
        public Pt() {} public Pt(int x) { this.x = x; } public Pt(int x, String y) { this.x = x + y.length(); }
        public String toString() { return "Pt(" + x + ")"; } }
    static String join(String... parts) { return String.join("+", parts); }
    static String many(int a, long b, float c, double d, byte e, short f, char g, boolean h, Object i, String j, int k, long l) {
        return "" + a + b + c + d + e + f + g + h + i + j + k + l;
    }
    static int add(int a, int b) { return a + b; }
    static boolean isPos(int a) { return a > 0; }
    static String neg(int a) { return "neg" + a; }
    static String pos(int a) { return "pos" + a; }
    static int boom(String s) throws Exception { throw new java.io.IOException("boom " + s); }
    static int rescue(java.io.IOException e, String s) { return -s.length(); }
    static void show(MethodHandle h) { System.out.println("  type " + h.type() + " varargs=" + h.isVarargsCollector()); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        MethodHandle sp = Sub.lookup().findSpecial(Base.class, "greet", MethodType.methodType(String.class, String.class), Sub.class);
        run("findSpecial", () -> sp.invoke(new Sub(), "x"));
        show(sp);
        run("findSpecialBad", () -> L.findSpecial(Base.class, "greet", MethodType.methodType(String.class, String.class), Sub.class));
        MethodHandle ctor = L.findConstructor(Pt.class, MethodType.methodType(void.class, int.class, String.class));
        show(ctor);
        run("ctor", () -> ctor.invoke(4, "abc"));
        run("ctorMissing", () -> L.findConstructor(Pt.class, MethodType.methodType(void.class, String.class)));
        run("getter", () -> L.findGetter(Pt.class, "x", int.class).invoke(new Pt(9)));
        run("getterWrongType", () -> L.findGetter(Pt.class, "x", long.class));
        run("staticGetter", () -> L.findStaticGetter(Pt.class, "label", String.class).invoke());
        run("staticSetter", () -> { L.findStaticSetter(Pt.class, "label", String.class).invoke("M"); return Pt.label; });
        run("finalSetter", () -> L.findSetter(Pt.class, "fin", int.class));
        run("unreflectSetterFinal", () -> L.unreflectSetter(Pt.class.getField("fin")));
        run("privGetter", () -> L.findGetter(Pt.class, "secret", long.class).invoke(new Pt()));
        run("privPublic", () -> MethodHandles.publicLookup().findGetter(Pt.class, "secret", long.class));
        run("noSuchField", () -> L.findGetter(Pt.class, "nope", int.class));
        run("noSuchMethod", () -> L.findVirtual(Pt.class, "nope", MethodType.methodType(void.class)));
        run("staticAsVirtual", () -> L.findVirtual(Main.class, "add", MethodType.methodType(int.class, int.class, int.class)));
        run("virtualAsStatic", () -> L.findStatic(Pt.class, "toString", MethodType.methodType(String.class)));
        run("unreflect", () -> L.unreflect(Main.class.getDeclaredMethod("add", int.class, int.class)).invoke(2, 3));
        run("unreflectCtor", () -> L.unreflectConstructor(Pt.class.getConstructor(int.class)).invoke(5));
        run("unreflectGetter", () -> L.unreflectGetter(Pt.class.getField("x")).type());
        run("unreflectSpecial", () -> Sub.lookup().unreflectSpecial(Base.class.getMethod("greet", String.class), Sub.class).invoke(new Sub(), "q"));
        MethodHandle join = L.findStatic(Main.class, "join", MethodType.methodType(String.class, String[].class));
        show(join);
        run("joinVarargs", () -> join.invoke("a", "b", "c"));
        run("joinArray", () -> join.invoke(new String[]{"z"}));
        run("joinNone", () -> join.invoke());
        run("joinFixed", () -> join.asFixedArity().invoke("a"));
        run("asVarargsCollector", () -> L.findStatic(Main.class, "add", MethodType.methodType(int.class, int.class, int.class)).asVarargsCollector(int[].class));
        MethodHandle add = L.findStatic(Main.class, "add", MethodType.methodType(int.class, int.class, int.class));
        run("spreader", () -> add.asSpreader(Object[].class, 2).invoke(new Object[]{1, 2}));
        run("spreaderInt", () -> add.asSpreader(int[].class, 2).invoke(new int[]{1, 2}));
        run("spreaderWrongLen", () -> add.asSpreader(Object[].class, 2).invoke(new Object[]{1}));
        run("spreaderZeroNull", () -> MethodHandles.constant(String.class, "k").asSpreader(Object[].class, 0).invoke((Object[]) null));
        run("spreaderType", () -> add.asSpreader(Object[].class, 2).type());
        run("spreaderTooMany", () -> add.asSpreader(Object[].class, 3));
        run("collector", () -> join.asFixedArity().asCollector(String[].class, 3).invoke("p", "q", "r"));
        run("collectorType", () -> join.asFixedArity().asCollector(String[].class, 3).type());
        run("collectorBad", () -> add.asCollector(int[].class, 2));
        run("bindTo", () -> L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)).bindTo("pre").invoke("fix"));
        run("bindToPrim", () -> add.bindTo(1));
        run("bindToWrong", () -> L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)).bindTo(5));
        MethodHandle many = L.findStatic(Main.class, "many", MethodType.methodType(String.class, int.class, long.class, float.class, double.class, byte.class, short.class, char.class, boolean.class, Object.class, String.class, int.class, long.class));
        run("invokeWithArguments", () -> many.invokeWithArguments(1, 2L, 3f, 4d, (byte) 5, (short) 6, 'g', true, null, "j", 11, 12L));
        run("invokeWithArgumentsList", () -> many.invokeWithArguments(Arrays.<Object>asList(1, 2, 3, 4, (byte) 5, (short) 6, 'g', true, null, "j", 11, 12)));
        run("invokeWithArgumentsBad", () -> many.invokeWithArguments(1, 2));
        run("invokeWithArgumentsCast", () -> many.invokeWithArguments("x", 2L, 3f, 4d, (byte) 5, (short) 6, 'g', true, null, "j", 11, 12L));
        run("iwaVarargs", () -> join.invokeWithArguments("a", "b"));
        run("exactMismatch", () -> { int r = (int) add.invokeExact(1, 2L); return r; });
        run("exactMismatch2", () -> { Object r = add.invokeExact(1, 2); return r; });
        run("exactMismatch3", () -> { String r = (String) join.invokeExact("a"); return r; });
        run("exactOk", () -> { int r = (int) add.invokeExact(1, 2); return r; });
        run("invokeMismatch", () -> add.invoke("a", 2));
        run("invokeMismatch2", () -> add.invoke(1));
        run("asTypeBad", () -> add.asType(MethodType.methodType(int.class, String.class, int.class)));
        // combinators
        MethodHandle len = L.findVirtual(String.class, "length", MethodType.methodType(int.class));
        run("filterArgs", () -> MethodHandles.filterArguments(add, 0, len, len).invoke("ab", "cde"));
        run("filterArgsNull", () -> MethodHandles.filterArguments(add, 1, (MethodHandle) null, len).invoke(1, 2, "xyz"));
        run("filterArgsBad", () -> MethodHandles.filterArguments(add, 1, len, len));
        run("filterReturn", () -> MethodHandles.filterReturnValue(add, L.findStatic(Integer.class, "toHexString", MethodType.methodType(String.class, int.class))).invoke(200, 55));
        run("filterReturnBad", () -> MethodHandles.filterReturnValue(add, len));
        run("dropArgs", () -> MethodHandles.dropArguments(add, 1, String.class, long.class).invoke(1, "x", 5L, 2));
        run("dropArgsType", () -> MethodHandles.dropArguments(add, 2, Arrays.asList(String.class)).type());
        run("dropArgsBad", () -> MethodHandles.dropArguments(add, 3, String.class));
        run("insertArgs", () -> MethodHandles.insertArguments(many, 2, 3f, 4d, (byte) 5).invoke(1, 2L, (short) 6, 'g', true, "i", "j", 11, 12L));
        run("insertArgsBad", () -> MethodHandles.insertArguments(add, 0, "x"));
        run("insertArgsTooMany", () -> MethodHandles.insertArguments(add, 1, 1, 2));
        run("fold", () -> MethodHandles.foldArguments(L.findStatic(Main.class, "many", many.type()), MethodHandles.constant(int.class, 42).asType(MethodType.methodType(int.class))).type());
        MethodHandle combiner = MethodHandles.dropArguments(add, 2, String.class);
        MethodHandle target3 = L.findStatic(Main.class, "fold3", MethodType.methodType(String.class, int.class, int.class, int.class, String.class));
        run("fold2", () -> MethodHandles.foldArguments(target3, combiner).invoke(3, 4, "s"));
        run("foldVoid", () -> MethodHandles.foldArguments(add, L.findStatic(Main.class, "sideEffect", MethodType.methodType(void.class, int.class))).invoke(7, 8));
        run("foldBad", () -> MethodHandles.foldArguments(add, len));
        MethodHandle boom = L.findStatic(Main.class, "boom", MethodType.methodType(int.class, String.class));
        MethodHandle rescue = L.findStatic(Main.class, "rescue", MethodType.methodType(int.class, java.io.IOException.class, String.class));
        run("catchException", () -> MethodHandles.catchException(boom, java.io.IOException.class, rescue).invoke("four"));
        run("catchExceptionOther", () -> MethodHandles.catchException(boom, IllegalStateException.class, MethodHandles.dropArguments(MethodHandles.constant(int.class, 0), 0, IllegalStateException.class)).invoke("four"));
        run("catchExceptionBad", () -> MethodHandles.catchException(boom, java.io.IOException.class, add));
        MethodHandle g = MethodHandles.guardWithTest(L.findStatic(Main.class, "isPos", MethodType.methodType(boolean.class, int.class)),
            L.findStatic(Main.class, "pos", MethodType.methodType(String.class, int.class)), L.findStatic(Main.class, "neg", MethodType.methodType(String.class, int.class)));
        run("gwt", () -> g.invoke(3) + " " + g.invoke(-3));
        run("gwtBad", () -> MethodHandles.guardWithTest(len, add, add));
        run("permute", () -> MethodHandles.permuteArguments(L.findStatic(Main.class, "fold3", target3.type()), MethodType.methodType(String.class, String.class, int.class, int.class), 1, 2, 1, 0).invoke("s", 1, 2));
        run("permuteBad", () -> MethodHandles.permuteArguments(add, MethodType.methodType(int.class, int.class), 0));
        run("permuteBad2", () -> MethodHandles.permuteArguments(add, MethodType.methodType(int.class, int.class, long.class), 0, 1));
        run("explicitCast", () -> MethodHandles.explicitCastArguments(add, MethodType.methodType(byte.class, long.class, double.class)).invoke(300L, 1.9d));
        run("explicitCastBool", () -> MethodHandles.explicitCastArguments(add, MethodType.methodType(boolean.class, boolean.class, int.class)).invoke(true, 2));
        run("explicitCastObj", () -> MethodHandles.explicitCastArguments(add, MethodType.methodType(Object.class, Object.class, Object.class)).invoke(1, 2));
        run("explicitCastNull", () -> MethodHandles.explicitCastArguments(add, MethodType.methodType(int.class, Object.class, Integer.class)).invoke(null, null));
        run("throwException", () -> MethodHandles.throwException(String.class, IllegalArgumentException.class).invoke(new IllegalArgumentException("thrown")));
        run("throwExceptionType", () -> MethodHandles.throwException(int.class, Exception.class).type());
        run("arrayGetter", () -> MethodHandles.arrayElementGetter(int[].class).invoke(new int[]{4, 5}, 1));
        run("arrayGetterOOB", () -> MethodHandles.arrayElementGetter(int[].class).invoke(new int[]{4, 5}, 2));
        run("arraySetterStore", () -> { Object[] arr = new String[1]; MethodHandles.arrayElementSetter(Object[].class).invoke(arr, 0, 5); return arr[0]; });
        run("arrayGetterNotArray", () -> MethodHandles.arrayElementGetter(String.class));
        run("identity", () -> MethodHandles.identity(long.class).type());
        run("constantNullPrim", () -> MethodHandles.constant(int.class, null));
        run("constantWiden", () -> MethodHandles.constant(long.class, 5).invoke());
        run("constantBad", () -> MethodHandles.constant(int.class, "x"));
        run("exactInvoker", () -> MethodHandles.exactInvoker(add.type()).type());
        run("invoker", () -> MethodHandles.invoker(add.type()).invoke(add, 5, 6));
        run("spreadInvoker", () -> MethodHandles.spreadInvoker(add.type(), 1).invoke(add, 5, new Object[]{6}));
        // MethodType
        MethodType mt = MethodType.methodType(int.class, String.class, long[].class, Object[][].class, double.class);
        System.out.println(mt + " " + mt.toMethodDescriptorString() + " " + mt.erase() + " " + mt.generic() + " " + mt.wrap() + " " + mt.wrap().unwrap());
        System.out.println(MethodType.fromMethodDescriptorString("(IJLjava/lang/String;[[Z)V", null));
        run("fromDescBad", () -> MethodType.fromMethodDescriptorString("(IJLjava/lang/String)V", null));
        run("fromDescBad2", () -> MethodType.fromMethodDescriptorString("IV", null));
        run("fromDescBad3", () -> MethodType.fromMethodDescriptorString("(Ljava/lang/Nope;)V", null));
        run("fromDescVoidParam", () -> MethodType.fromMethodDescriptorString("(V)V", null));
        run("methodTypeVoidParam", () -> MethodType.methodType(int.class, void.class));
        System.out.println(MethodType.genericMethodType(3, true) + " " + MethodType.genericMethodType(0));
        System.out.println(mt.changeParameterType(0, int.class) + " " + mt.insertParameterTypes(1, char.class) + " " + mt.dropParameterTypes(1, 3) + " " + mt.appendParameterTypes(byte.class) + " " + mt.changeReturnType(void.class));
        System.out.println(mt.hasPrimitives() + " " + mt.hasWrappers() + " " + mt.wrap().hasWrappers());
        System.out.println(mt.equals(MethodType.fromMethodDescriptorString(mt.toMethodDescriptorString(), null)) + " " + (mt == MethodType.fromMethodDescriptorString(mt.toMethodDescriptorString(), null)));
        MethodType[] same = {MethodType.methodType(int.class, int.class, int.class), add.type(), MethodType.genericMethodType(2).changeParameterType(0, int.class).changeParameterType(1, int.class).changeReturnType(int.class),
            MethodType.methodType(int.class, Arrays.<Class<?>>asList(int.class, int.class)), MethodType.methodType(int.class, new Class<?>[] {int.class, int.class}),
            MethodType.methodType(int.class, int.class).appendParameterTypes(int.class), MethodType.methodType(int.class, long.class, int.class).changeParameterType(0, int.class),
            MethodType.methodType(Integer.class, Integer.class, Integer.class).unwrap(), MethodType.methodType(int.class, MethodType.methodType(void.class, int.class, int.class)),
            MethodType.fromMethodDescriptorString("(II)I", Main.class.getClassLoader())};
        StringBuilder ids = new StringBuilder("one instance:");
        for (MethodType t : same) ids.append(' ').append(t == same[0]);
        System.out.println(ids + " " + (MethodType.methodType(void.class) == MethodType.methodType(void.class).dropParameterTypes(0, 0))
            + " " + (MethodType.methodType(long.class, int.class, int.class) == same[0]));
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        try (java.io.ObjectOutputStream out = new java.io.ObjectOutputStream(bytes)) { out.writeObject(mt); out.writeObject(same[0]); }
        try (java.io.ObjectInputStream in = new java.io.ObjectInputStream(new java.io.ByteArrayInputStream(bytes.toByteArray()))) {
            Object back = in.readObject(), back2 = in.readObject();
            System.out.println("deserialized: " + back + " " + (back == mt) + " " + back2 + " " + (back2 == same[0]));
        }
        run("dropParamBad", () -> mt.dropParameterTypes(3, 2));
        // call sites
        MutableCallSite mcs = new MutableCallSite(MethodType.methodType(String.class, int.class));
        run("mcsUnlinked", () -> mcs.dynamicInvoker().invoke(1));
        mcs.setTarget(L.findStatic(Main.class, "pos", MethodType.methodType(String.class, int.class)));
        MethodHandle dyn = mcs.dynamicInvoker();
        run("mcs1", () -> dyn.invoke(1));
        mcs.setTarget(L.findStatic(Main.class, "neg", MethodType.methodType(String.class, int.class)));
        run("mcs2", () -> dyn.invoke(1));
        run("mcsWrongType", () -> { mcs.setTarget(add); return null; });
        MutableCallSite.syncAll(new MutableCallSite[]{mcs});
        SwitchPoint swp = new SwitchPoint();
        MethodHandle sg = swp.guardWithTest(L.findStatic(Main.class, "pos", MethodType.methodType(String.class, int.class)), L.findStatic(Main.class, "neg", MethodType.methodType(String.class, int.class)));
        run("sp1", () -> sg.invoke(2) + " " + swp.hasBeenInvalidated());
        SwitchPoint.invalidateAll(new SwitchPoint[]{swp});
        run("sp2", () -> sg.invoke(2) + " " + swp.hasBeenInvalidated());
        run("constCallSite", () -> new ConstantCallSite(add).dynamicInvoker().invoke(1, 1));
        run("constCallSiteSet", () -> { new ConstantCallSite(add).setTarget(add); return null; });
        VolatileCallSite vcs = new VolatileCallSite(add);
        run("vcs", () -> vcs.getTarget().invoke(3, 3) + " " + vcs.type());
        // proxies and reflectAs
        Runnable r = MethodHandleProxies.asInterfaceInstance(Runnable.class, MethodHandles.insertArguments(L.findStatic(Main.class, "sideEffect", MethodType.methodType(void.class, int.class)), 0, 99));
        r.run();
        System.out.println(MethodHandleProxies.isWrapperInstance(r) + " " + MethodHandleProxies.wrapperInstanceType(r).getName() + " " + MethodHandleProxies.wrapperInstanceTarget(r).type());
        Comparator<String> cmp = MethodHandleProxies.asInterfaceInstance(Comparator.class, L.findVirtual(String.class, "compareTo", MethodType.methodType(int.class, String.class)));
        System.out.println(cmp.compare("a", "b") + " " + cmp.reversed().compare("a", "b"));
        run("proxyNotInterface", () -> MethodHandleProxies.asInterfaceInstance(Object.class, add));
        run("proxyNotWrapper", () -> MethodHandleProxies.wrapperInstanceTarget(new Object()));
        run("proxyIsWrapper", () -> MethodHandleProxies.isWrapperInstance(cmp));
        Function<Object, String> f = MethodHandleProxies.asInterfaceInstance(Function.class, L.findStatic(String.class, "valueOf", MethodType.methodType(String.class, Object.class)));
        System.out.println(f.apply(12) + " " + f.andThen(String::length).apply("hello"));
        run("reflectAs", () -> MethodHandles.reflectAs(Method.class, add));
        run("reflectAsCtor", () -> MethodHandles.reflectAs(Constructor.class, ctor));
        run("reflectAsField", () -> MethodHandles.reflectAs(Field.class, L.findGetter(Pt.class, "x", int.class)));
        run("reflectAsWrong", () -> MethodHandles.reflectAs(Field.class, add));
        run("reflectAsBound", () -> MethodHandles.reflectAs(Method.class, L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)).bindTo("a")));
        run("revealDirect", () -> { MethodHandleInfo i = L.revealDirect(add); return i + " " + MethodHandleInfo.referenceKindToString(i.getReferenceKind()) + " " + i.getName() + " " + i.getMethodType() + " " + Modifier.toString(i.getModifiers()) + " " + i.isVarArgs(); });
        run("revealDirectCtor", () -> L.revealDirect(ctor).toString());
        run("revealDirectGetter", () -> L.revealDirect(L.findGetter(Pt.class, "x", int.class)).toString());
        run("revealDirectSpecial", () -> Sub.lookup().revealDirect(sp).toString());
        run("revealDirectBad", () -> L.revealDirect(L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)).bindTo("a")));
        run("mhToString", () -> add + " " + L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class)).bindTo("a") + " " + join + " " + MethodHandles.identity(int.class));
    }
    static String fold3(int s, int a, int b, String t) { return s + ":" + a + ":" + b + ":" + t; }
    static void sideEffect(int x) { System.out.println("side " + x); }
}
