import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;

// java.lang.invoke used directly: lookups of every kind, the combinators, spreading and collecting,
// the mismatch texts of invoke and invokeExact, MethodType texts, the metafactories called by hand,
// interface proxies and the call sites.
public class Main {
    static final MethodHandles.Lookup L = MethodHandles.lookup();

    public static class Account {
        private long balance;
        public String owner;
        public static int created;
        public Account(String owner, long balance) { this.owner = owner; this.balance = balance; created++; }
        public Account() { this("nobody", 0); }
        public long deposit(long amt) { balance += amt; return balance; }
        public String describe() { return owner + ":" + balance; }
        public static String fmt(String pattern, Object... args) { return String.format(pattern, args); }
        private String secret(int k) { return "secret" + k + owner; }
        public String toString() { return "Account[" + describe() + "]"; }
    }
    public static class Savings extends Account {
        public Savings() { super("saver", 10); }
        @Override public String describe() { return "savings " + super.describe(); }
        static MethodHandle superDescribe() throws Exception {
            return MethodHandles.lookup().findSpecial(Account.class, "describe", MethodType.methodType(String.class), Savings.class);
        }
    }


    static boolean isEven(int x) { return x % 2 == 0; }
    static String even(int x) { return x + " even"; }
    static String odd(int x) { return x + " odd"; }
    static int risky(String s) { return Integer.parseInt(s); }
    static int fallback(NumberFormatException e, String s) { return -s.length(); }
    static String concat3(String a, String b, String c) { return a + b + c; }
    static int sum(int... xs) { int s = 0; for (int x : xs) s += x; return s; }
    static void log(String a, int b) { System.out.println("fold saw " + a + "," + b); }
    static int weigh(String a, int b) { return a.length() * 100 + b; }

    public static void main(String[] args) throws Throwable {
        MethodHandle ctor = L.findConstructor(Account.class, MethodType.methodType(void.class, String.class, long.class));
        Account a = (Account) ctor.invokeExact("ann", 5L);
        MethodHandle dep = L.findVirtual(Account.class, "deposit", MethodType.methodType(long.class, long.class));
        long nb = (long) dep.invokeExact(a, 7L);
        System.out.println(nb + " " + dep.type() + " " + ctor.type());
        MethodHandle getOwner = L.findGetter(Account.class, "owner", String.class);
        MethodHandle setOwner = L.findSetter(Account.class, "owner", String.class);
        setOwner.invoke(a, "bea");
        System.out.println(getOwner.invoke(a) + " " + getOwner.type() + " " + setOwner.type());
        MethodHandle sget = L.findStaticGetter(Account.class, "created", int.class);
        System.out.println("created " + (int) sget.invokeExact() + " " + sget.type());
        MethodHandle fmt = L.findStatic(Account.class, "fmt", MethodType.methodType(String.class, String.class, Object[].class));
        System.out.println(fmt.isVarargsCollector() + " " + fmt.invoke("%s-%s", "x", 3) + " " + fmt.invoke("%s", (Object) "single"));
        Method m = Account.class.getDeclaredMethod("describe");
        MethodHandle um = L.unreflect(m);
        System.out.println(um.invoke(new Savings()) + " " + um.type());
        MethodHandle sup = Savings.superDescribe();
        System.out.println(sup.invoke(new Savings()) + " " + sup.type());
        MethodHandle uc = L.unreflectConstructor(Account.class.getConstructor());
        System.out.println(uc.invoke() + " " + uc.type());
        Field f = Account.class.getDeclaredField("balance");
        f.setAccessible(true);
        MethodHandle ug = L.unreflectGetter(f);
        MethodHandle us = L.unreflectSetter(f);
        us.invoke(a, 1000L);
        System.out.println(ug.invoke(a) + " " + ug.type() + " " + us.type());

        MethodHandle bound = dep.bindTo(a);
        System.out.println(bound.type() + " " + bound.invoke(1L));
        MethodHandle concat = L.findVirtual(String.class, "concat", MethodType.methodType(String.class, String.class));
        MethodHandle upper = L.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class));
        MethodHandle len = L.findVirtual(String.class, "length", MethodType.methodType(int.class));
        MethodHandle filtered = MethodHandles.filterArguments(concat, 1, upper);
        System.out.println(filtered.invoke("ab", "cd") + " " + filtered.type());
        MethodHandle lenOfConcat = MethodHandles.filterReturnValue(concat, len);
        System.out.println(lenOfConcat.invoke("abc", "de") + " " + lenOfConcat.type());
        MethodHandle log = L.findStatic(Main.class, "log", MethodType.methodType(void.class, String.class, int.class));
        MethodHandle weigh = L.findStatic(Main.class, "weigh", MethodType.methodType(int.class, String.class, int.class));
        MethodHandle folded = MethodHandles.foldArguments(weigh, log);
        System.out.println(folded.invoke("abc", 4) + " " + folded.type());
        MethodHandle c3 = L.findStatic(Main.class, "concat3", MethodType.methodType(String.class, String.class, String.class, String.class));
        MethodHandle foldedVal = MethodHandles.foldArguments(c3, MethodHandles.filterReturnValue(concat, upper));
        System.out.println(foldedVal.invoke("p", "q") + " " + foldedVal.type());
        MethodHandle test = L.findStatic(Main.class, "isEven", MethodType.methodType(boolean.class, int.class));
        MethodHandle gwt = MethodHandles.guardWithTest(test,
            L.findStatic(Main.class, "even", MethodType.methodType(String.class, int.class)),
            L.findStatic(Main.class, "odd", MethodType.methodType(String.class, int.class)));
        System.out.println(gwt.invoke(4) + ", " + gwt.invoke(7));
        MethodHandle risky = L.findStatic(Main.class, "risky", MethodType.methodType(int.class, String.class));
        MethodHandle safe = MethodHandles.catchException(risky, NumberFormatException.class,
            L.findStatic(Main.class, "fallback", MethodType.methodType(int.class, NumberFormatException.class, String.class)));
        System.out.println(safe.invoke("42") + " " + safe.invoke("x42"));
        MethodHandle ins = MethodHandles.insertArguments(c3, 1, "-", "+");
        System.out.println(ins.invoke("z") + " " + ins.type());
        MethodHandle dropped = MethodHandles.dropArguments(c3, 1, int.class, Object.class);
        System.out.println(dropped.invoke("a", 1, null, "b", "c") + " " + dropped.type());
        MethodHandle perm = MethodHandles.permuteArguments(c3, MethodType.methodType(String.class, String.class, String.class), 1, 0, 1);
        System.out.println(perm.invoke("x", "y") + " " + perm.type());
        MethodHandle aget = MethodHandles.arrayElementGetter(int[].class);
        MethodHandle aset = MethodHandles.arrayElementSetter(String[].class);
        int[] ia = {5, 6, 7};
        String[] sa = new String[2];
        aset.invoke(sa, 1, "set");
        System.out.println(aget.invoke(ia, 2) + " " + aget.type() + " " + Arrays.toString(sa) + " " + aset.type());
        Attempt.quiet("aget oob", () -> aget.invoke(ia, 3));
        MethodHandle k = MethodHandles.constant(String.class, "const");
        MethodHandle kInt = MethodHandles.constant(long.class, 3);
        System.out.println(k.invoke() + " " + k.type() + " " + kInt.invoke() + " " + kInt.type());
        MethodHandle id = MethodHandles.identity(double.class);
        System.out.println(id.invoke(2.5) + " " + id.type());
        MethodHandle thrower = MethodHandles.throwException(String.class, IllegalStateException.class);
        Attempt.attempt("throwException", () -> thrower.invoke(new IllegalStateException("thrown by handle")));
        System.out.println(thrower.type());

        MethodHandle spread = c3.asSpreader(Object[].class, 2);
        System.out.println(spread.invoke("s", new Object[]{"t", "u"}) + " " + spread.type());
        Attempt.attempt("spread wrong length", () -> spread.invoke("s", new Object[]{"t"}));
        MethodHandle sumH = L.findStatic(Main.class, "sum", MethodType.methodType(int.class, int[].class));
        MethodHandle coll = sumH.asCollector(int[].class, 3);
        System.out.println(coll.invoke(1, 2, 3) + " " + coll.type() + " " + sumH.isVarargsCollector());
        MethodHandle va = sumH.asVarargsCollector(int[].class);
        System.out.println(va.invoke() + " " + va.invoke(4) + " " + va.invoke(1, 2, 3, 4) + " " + va.invoke(new int[]{9, 9}) + " " + va.isVarargsCollector() + " " + va.asFixedArity().isVarargsCollector());
        Attempt.attempt("invokeExact mismatch", () -> { String s = (String) concat.invokeExact("a", (Object) "b"); return s; });
        Attempt.attempt("invokeExact return mismatch", () -> { Object s = concat.invokeExact("a", "b"); return s; });
        Attempt.attempt("invoke bad arity", () -> concat.invoke("a"));
        Attempt.attempt("invoke wrong type", () -> concat.invoke("a", 3));
        Attempt.quiet("invoke null receiver", () -> concat.invoke((String) null, "x"));
        Attempt.attempt("asType", () -> len.asType(MethodType.methodType(long.class, Object.class)).invoke("four"));
        Attempt.attempt("asType bad", () -> len.asType(MethodType.methodType(String.class, String.class)));
        Attempt.attempt("findVirtual missing", () -> L.findVirtual(String.class, "nope", MethodType.methodType(void.class)));
        Attempt.attempt("findStatic on virtual", () -> L.findStatic(String.class, "length", MethodType.methodType(int.class)));
        Attempt.attempt("findGetter missing", () -> L.findGetter(Account.class, "owner", int.class));
        Attempt.attempt("bindTo wrong", () -> dep.bindTo("str"));

        MethodType mt = MethodType.methodType(String.class, int.class, String[].class, List.class);
        System.out.println(mt + " " + mt.toMethodDescriptorString() + " " + mt.parameterCount() + " " + mt.returnType());
        MethodType parsed = MethodType.fromMethodDescriptorString("(IJ[Ljava/lang/Object;D)Ljava/util/Map;", null);
        System.out.println(parsed + " " + parsed.wrap() + " " + parsed.erase() + " " + parsed.generic() + " " + parsed.wrap().unwrap());
        System.out.println(mt.changeParameterType(0, long.class).dropParameterTypes(1, 2).appendParameterTypes(char.class).insertParameterTypes(0, Object.class).changeReturnType(void.class));
        System.out.println(mt.equals(MethodType.methodType(String.class, new Class<?>[]{int.class, String[].class, List.class})) + " " + MethodType.genericMethodType(2, true) + " " + mt.hasPrimitives() + " " + mt.hasWrappers());
        Attempt.quiet("bad descriptor", () -> MethodType.fromMethodDescriptorString("(X)V", null));
        Attempt.attempt("void param", () -> MethodType.methodType(void.class, void.class));

        MethodType samType = MethodType.methodType(Object.class, Object.class);
        MethodHandle impl = L.findVirtual(String.class, "toUpperCase", MethodType.methodType(String.class));
        CallSite cs = LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(Function.class), samType, impl, MethodType.methodType(String.class, String.class));
        @SuppressWarnings("unchecked") Function<String, String> fn = (Function<String, String>) cs.getTarget().invoke();
        System.out.println(fn.apply("meta") + " " + cs.type());
        MethodHandle implCap = L.findStatic(Main.class, "concat3", MethodType.methodType(String.class, String.class, String.class, String.class));
        CallSite cs2 = LambdaMetafactory.metafactory(L, "apply", MethodType.methodType(BiFunction.class, String.class),
            MethodType.methodType(Object.class, Object.class, Object.class), implCap, MethodType.methodType(String.class, String.class, String.class));
        @SuppressWarnings("unchecked") BiFunction<String, String, String> bf = (BiFunction<String, String, String>) cs2.getTarget().invoke("cap:");
        System.out.println(bf.apply("1", "2"));
        CallSite cs3 = LambdaMetafactory.altMetafactory(L, "get", MethodType.methodType(Supplier.class, Account.class),
            MethodType.methodType(Object.class), L.findVirtual(Account.class, "describe", MethodType.methodType(String.class)),
            MethodType.methodType(String.class), LambdaMetafactory.FLAG_SERIALIZABLE | LambdaMetafactory.FLAG_MARKERS, 1, Cloneable.class);
        Supplier<?> sp = (Supplier<?>) cs3.getTarget().invoke(a);
        System.out.println(sp.get() + " " + (sp instanceof java.io.Serializable) + " " + (sp instanceof Cloneable));
        Runnable rp = MethodHandleProxies.asInterfaceInstance(Runnable.class, MethodHandles.insertArguments(log, 0, "proxy", 0));
        rp.run();
        Comparator<String> cmpP = MethodHandleProxies.asInterfaceInstance(Comparator.class, L.findVirtual(String.class, "compareTo", MethodType.methodType(int.class, String.class)));
        System.out.println(cmpP.compare("a", "b") + " " + MethodHandleProxies.isWrapperInstance(cmpP) + " " + MethodHandleProxies.wrapperInstanceTarget(cmpP).type());

        MutableCallSite mcs = new MutableCallSite(MethodType.methodType(String.class, int.class));
        MethodHandle inv = mcs.dynamicInvoker();
        mcs.setTarget(L.findStatic(Main.class, "even", MethodType.methodType(String.class, int.class)));
        System.out.println(inv.invoke(1));
        mcs.setTarget(L.findStatic(Main.class, "odd", MethodType.methodType(String.class, int.class)));
        System.out.println(inv.invoke(1));
        Attempt.attempt("setTarget wrong type", () -> { mcs.setTarget(concat); return null; });
        VolatileCallSite vcs = new VolatileCallSite(MethodType.methodType(String.class));
        Attempt.attempt("uninit volatile site", () -> vcs.dynamicInvoker().invoke());
        vcs.setTarget(MethodHandles.constant(String.class, "vol"));
        System.out.println(vcs.dynamicInvoker().invoke());
        ConstantCallSite ccs = new ConstantCallSite(k);
        Attempt.attempt("constant site setTarget", () -> { ccs.setTarget(k); return null; });
        SwitchPoint swp = new SwitchPoint();
        MethodHandle guarded = swp.guardWithTest(MethodHandles.constant(String.class, "fast"), MethodHandles.constant(String.class, "slow"));
        System.out.println(guarded.invoke() + " " + swp.hasBeenInvalidated());
        SwitchPoint.invalidateAll(new SwitchPoint[]{swp});
        System.out.println(guarded.invoke() + " " + swp.hasBeenInvalidated());
        MethodHandle ex = MethodHandles.exactInvoker(MethodType.methodType(String.class, String.class));
        System.out.println(ex.invoke(upper, "exact") + " " + ex.type());
        MethodHandle gi = MethodHandles.invoker(MethodType.methodType(Object.class, Object.class));
        System.out.println(gi.invoke(upper, "generic"));
        MethodHandle sInv = MethodHandles.spreadInvoker(c3.type(), 0);
        System.out.println(sInv.invoke(c3, new Object[]{"1", "2", "3"}) + " " + sInv.type());
        System.out.println(MethodHandles.reflectAs(Method.class, len).getName() + " " + L.revealDirect(len).getName() + " " + L.revealDirect(len).getReferenceKind() + " " + L.lookupClass().getName() + " " + L.in(String.class).lookupModes());
    }
}
