import java.lang.invoke.*;
import java.lang.reflect.*;
import java.util.*;
import java.util.function.*;
import static java.lang.invoke.MethodType.methodType;

// java.lang.invoke used directly by a small plug-in dispatcher: lookups of every kind, the
// combinators it builds its pipeline from, proxies, call sites relinked at run time, and the
// metafactory called by hand.
public class Main {
    static class Account {
        private int balance;
        String owner;
        static int opened;
        Account(String owner) { this.owner = owner; opened++; }
        Account(String owner, int balance) { this(owner); this.balance = balance; }
        int deposit(int amount) { if (amount < 0) throw new IllegalArgumentException("negative " + amount); balance += amount; return balance; }
        String describe() { return owner + ":" + balance; }
        static String bank() { return "bank"; }
        public String toString() { return "Account(" + describe() + ")"; }
    }

    static class Premium extends Account {
        Premium(String o) { super(o); }
        String describe() { return "premium " + super.describe(); }
        static MethodHandle parentDescribe() throws Exception {
            return MethodHandles.lookup().findSpecial(Account.class, "describe", methodType(String.class), Premium.class);
        }
    }

    static String join(String... parts) { return String.join("/", parts); }
    static int sum(int a, int b, int c) { return a * 100 + b * 10 + c; }
    static boolean isSmall(int x) { return x < 10; }
    static String small(int x) { return "small " + x; }
    static String large(int x) { return "large " + x; }
    static String recover(IllegalArgumentException e, Account a, int amount) { return "recovered " + e.getMessage(); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup L = MethodHandles.lookup();
        MethodHandle ctor = L.findConstructor(Account.class, methodType(void.class, String.class, int.class));
        Account acc = (Account) ctor.invoke("ann", 5);
        MethodHandle deposit = L.findVirtual(Account.class, "deposit", methodType(int.class, int.class));
        MethodHandle describe = L.findVirtual(Account.class, "describe", methodType(String.class));
        MethodHandle getBalance = L.findGetter(Account.class, "balance", int.class);
        MethodHandle setOwner = L.findSetter(Account.class, "owner", String.class);
        MethodHandle opened = L.findStaticGetter(Account.class, "opened", int.class);
        System.out.println((int) deposit.invokeExact(acc, 10) + " " + (String) describe.invokeExact(acc) + " " + (int) getBalance.invokeExact(acc) + " " + (int) opened.invokeExact());
        setOwner.invoke(acc, "bea");
        System.out.println(describe.bindTo(acc).invoke() + " " + deposit.bindTo(acc).type());
        Premium p = new Premium("cy");
        System.out.println(describe.invoke(p) + " | " + Premium.parentDescribe().invoke(p));
        Method m = Account.class.getDeclaredMethod("bank");
        MethodHandle bank = L.unreflect(m);
        Constructor<Account> c1 = Account.class.getDeclaredConstructor(String.class);
        MethodHandle byName = L.unreflectConstructor(c1);
        Field f = Account.class.getDeclaredField("owner");
        System.out.println(bank.invoke() + " " + byName.invoke("dan") + " " + L.unreflectGetter(f).invoke(acc) + " " + byName.type() + " " + L.unreflectSetter(f).type());

        MethodHandle sum = L.findStatic(Main.class, "sum", methodType(int.class, int.class, int.class, int.class));
        MethodHandle length = L.findVirtual(String.class, "length", methodType(int.class));
        Attempt.attempt("filterArguments", () -> MethodHandles.filterArguments(sum, 1, length, length).invoke(1, "ab", "cde"));
        Attempt.attempt("filterReturnValue", () -> MethodHandles.filterReturnValue(sum, L.findStatic(Integer.class, "toHexString", methodType(String.class, int.class))).invoke(2, 5, 5));
        Attempt.attempt("insertArguments", () -> MethodHandles.insertArguments(sum, 1, 7, 8).invoke(9));
        Attempt.attempt("dropArguments", () -> MethodHandles.dropArguments(sum, 0, String.class, long.class).invoke("x", 3L, 1, 2, 3));
        Attempt.attempt("permuteArguments", () -> MethodHandles.permuteArguments(sum, methodType(int.class, int.class, int.class, int.class), 2, 1, 0).invoke(1, 2, 3));
        Attempt.attempt("permute duplicate", () -> MethodHandles.permuteArguments(sum, methodType(int.class, int.class), 0, 0, 0).invoke(4));
        MethodHandle combiner = L.findStatic(Main.class, "isSmall", methodType(boolean.class, int.class));
        Attempt.attempt("foldArguments", () -> MethodHandles.foldArguments(MethodHandles.dropArguments(L.findStatic(String.class, "valueOf", methodType(String.class, boolean.class)), 1, int.class), combiner).invoke(3));
        MethodHandle guard = MethodHandles.guardWithTest(combiner, L.findStatic(Main.class, "small", methodType(String.class, int.class)), L.findStatic(Main.class, "large", methodType(String.class, int.class)));
        Attempt.attempt("guardWithTest", () -> guard.invoke(3) + " " + guard.invoke(30));
        MethodHandle safe = MethodHandles.catchException(deposit.asType(methodType(Object.class, Account.class, int.class)), IllegalArgumentException.class,
            L.findStatic(Main.class, "recover", methodType(String.class, IllegalArgumentException.class, Account.class, int.class)).asType(methodType(Object.class, IllegalArgumentException.class, Account.class, int.class)));
        Attempt.attempt("catchException ok", () -> safe.invoke(acc, 1));
        Attempt.attempt("catchException caught", () -> safe.invoke(acc, -1));
        Attempt.attempt("throwException", () -> MethodHandles.throwException(String.class, IllegalStateException.class).invoke(new IllegalStateException("boom")));
        Attempt.attempt("constant", () -> MethodHandles.constant(long.class, 7).invoke());
        Attempt.quiet("constant bad", () -> MethodHandles.constant(int.class, "x"));
        Attempt.attempt("identity", () -> MethodHandles.identity(String.class).invoke("same") + " " + MethodHandles.identity(int.class).type());
        MethodHandle getter = MethodHandles.arrayElementGetter(int[].class);
        MethodHandle setter = MethodHandles.arrayElementSetter(String[].class);
        int[] ints = {4, 5, 6};
        String[] strs = new String[2];
        setter.invoke(strs, 1, "set");
        Attempt.attempt("array element", () -> getter.invoke(ints, 2) + " " + Arrays.toString(strs) + " " + getter.type() + " " + setter.type());
        Attempt.quiet("array element out of range", () -> getter.invoke(ints, 3) != null);
        Attempt.attempt("array element store", () -> { Object[] objs = new Integer[1]; MethodHandles.arrayElementSetter(Object[].class).invoke(objs, 0, "s"); return "stored"; });
        Attempt.attempt("arrayElementGetter non-array", () -> MethodHandles.arrayElementGetter(String.class));

        MethodHandle joinH = L.findStatic(Main.class, "join", methodType(String.class, String[].class));
        Attempt.attempt("varargs", () -> joinH.isVarargsCollector() + " " + joinH.invoke("a", "b", "c") + " " + joinH.invoke() + " " + joinH.invoke(new String[]{"arr"}));
        Attempt.quiet("varargs array as object", () -> joinH.invoke((Object) new String[]{"arr"}));
        Attempt.attempt("asCollector", () -> joinH.asCollector(String[].class, 2).invoke("x", "y") + " " + joinH.asCollector(String[].class, 2).type());
        Attempt.attempt("asSpreader", () -> sum.asSpreader(Object[].class, 2).invoke(1, new Object[]{2, 3}));
        Attempt.attempt("asSpreader wrong length", () -> sum.asSpreader(Object[].class, 2).invoke(1, new Object[]{2}));
        Attempt.attempt("asSpreader null", () -> sum.asSpreader(int[].class, 0).invoke(1, 2, 3, (int[]) null));
        Attempt.attempt("asFixedArity", () -> joinH.asFixedArity().isVarargsCollector() + " " + joinH.asFixedArity().invoke(new String[]{"p", "q"}));
        Attempt.attempt("asVarargsCollector", () -> MethodHandles.identity(Object[].class).asVarargsCollector(Object[].class).invoke(1, "two").getClass().getSimpleName());

        Attempt.attempt("invokeExact mismatch", () -> { int r = (int) sum.invokeExact(1, 2); return r; });
        Attempt.attempt("invokeExact boxed", () -> { Object r = (Object) sum.invokeExact(1, 2, 3); return r; });
        Attempt.attempt("invoke convertible", () -> { long r = (long) sum.invoke((byte) 1, (short) 2, 'a'); return r; });
        Attempt.attempt("invoke inconvertible", () -> sum.invoke("1", 2, 3));
        Attempt.attempt("invoke arity", () -> sum.invoke(1, 2));
        Attempt.attempt("asType widening", () -> sum.asType(methodType(double.class, byte.class, Integer.class, char.class)).invoke((byte) 1, 2, 'c'));
        Attempt.attempt("asType narrowing", () -> sum.asType(methodType(int.class, long.class, int.class, int.class)));
        Attempt.attempt("invokeWithArguments", () -> sum.invokeWithArguments(1, 2, 3) + " " + joinH.invokeWithArguments(Arrays.asList("m", "n")));

        Attempt.attempt("MethodType texts", () -> methodType(void.class, int[].class, String.class, Map.Entry.class) + " " + methodType(int.class).wrap() + " " + methodType(Integer.class, Long.class).unwrap() + " " + methodType(String.class, int.class).toMethodDescriptorString());
        Attempt.attempt("fromMethodDescriptorString", () -> MethodType.fromMethodDescriptorString("([[JLjava/lang/String;Z)V", null) + " " + MethodType.fromMethodDescriptorString("()Ljava/util/List;", Main.class.getClassLoader()).returnType().getName());
        Attempt.quiet("fromMethodDescriptorString bad", () -> MethodType.fromMethodDescriptorString("(Q)V", null));
        Attempt.attempt("MethodType generic", () -> MethodType.genericMethodType(2, true) + " " + methodType(int.class, long.class).erase() + " " + methodType(String.class, List.class).generic() + " " + methodType(int.class, int.class).hasPrimitives() + " " + methodType(String.class).hasWrappers());
        Attempt.attempt("MethodType edits", () -> methodType(int.class, int.class).appendParameterTypes(String.class).insertParameterTypes(0, long.class).dropParameterTypes(1, 2).changeReturnType(void.class).changeParameterType(0, char.class));
        Attempt.attempt("MethodType equality", () -> (methodType(int.class, String.class) == methodType(int.class, String.class)) + " " + methodType(int.class, String.class).equals(MethodType.fromMethodDescriptorString("(Ljava/lang/String;)I", null)));

        IntBinaryOperator viaProxy = MethodHandleProxies.asInterfaceInstance(IntBinaryOperator.class, MethodHandles.insertArguments(sum, 2, 9));
        System.out.println("proxy " + viaProxy.applyAsInt(1, 2) + " " + MethodHandleProxies.isWrapperInstance(viaProxy) + " " + MethodHandleProxies.wrapperInstanceType(viaProxy).getSimpleName() + " " + MethodHandleProxies.wrapperInstanceTarget(viaProxy).type());
        Runnable thrower = MethodHandleProxies.asInterfaceInstance(Runnable.class, MethodHandles.insertArguments(MethodHandles.throwException(void.class, Exception.class), 0, new Exception("checked")));
        Attempt.attempt("proxy checked", () -> { thrower.run(); return "ran"; });

        MutableCallSite site = new MutableCallSite(methodType(String.class, int.class));
        MethodHandle dyn = site.dynamicInvoker();
        site.setTarget(L.findStatic(Main.class, "small", methodType(String.class, int.class)));
        String first = (String) dyn.invokeExact(1);
        site.setTarget(L.findStatic(Main.class, "large", methodType(String.class, int.class)));
        System.out.println("mutable " + first + " then " + (String) dyn.invokeExact(2));
        Attempt.attempt("mutable wrong type", () -> { site.setTarget(sum); return "set"; });
        MutableCallSite empty = new MutableCallSite(methodType(int.class));
        Attempt.attempt("unset call site", () -> empty.dynamicInvoker().invoke());
        VolatileCallSite vol = new VolatileCallSite(MethodHandles.constant(String.class, "v1"));
        MethodHandle vdyn = vol.dynamicInvoker();
        vol.setTarget(MethodHandles.constant(String.class, "v2"));
        System.out.println("volatile " + vdyn.invoke() + " " + vol.type());
        ConstantCallSite cs = new ConstantCallSite(MethodHandles.constant(String.class, "fixed"));
        Attempt.attempt("constant site set", () -> { cs.setTarget(MethodHandles.constant(String.class, "x")); return "set"; });
        SwitchPoint sp = new SwitchPoint();
        MethodHandle guarded = sp.guardWithTest(MethodHandles.constant(String.class, "fast"), MethodHandles.constant(String.class, "slow"));
        String before = (String) guarded.invoke();
        SwitchPoint.invalidateAll(new SwitchPoint[]{sp});
        System.out.println("switch " + before + " " + guarded.invoke() + " " + sp.hasBeenInvalidated());

        MethodHandle upper = L.findVirtual(String.class, "toUpperCase", methodType(String.class));
        CallSite fs = LambdaMetafactory.metafactory(L, "apply", methodType(Function.class), methodType(Object.class, Object.class), upper, methodType(String.class, String.class));
        @SuppressWarnings("unchecked")
        Function<String, String> up = (Function<String, String>) fs.getTarget().invoke();
        System.out.println("metafactory " + up.apply("abc") + " " + fs.type());
        Attempt.quiet("metafactory checks", () -> up.apply((String) (Object) "ok"));
        @SuppressWarnings({"rawtypes", "unchecked"})
        Function rawUp = up;
        Attempt.quiet("metafactory instantiated cast", () -> rawUp.apply(42));
        MethodHandle concat = L.findVirtual(String.class, "concat", methodType(String.class, String.class));
        CallSite bound = LambdaMetafactory.metafactory(L, "apply", methodType(UnaryOperator.class, String.class), methodType(Object.class, Object.class), concat, methodType(String.class, String.class));
        @SuppressWarnings("unchecked")
        UnaryOperator<String> prefixer = (UnaryOperator<String>) bound.getTarget().invoke("pre-");
        System.out.println("captured " + prefixer.apply("fix"));
        CallSite alt = LambdaMetafactory.altMetafactory(L, "get", methodType(Supplier.class, String.class), methodType(Object.class),
            upper, methodType(String.class), LambdaMetafactory.FLAG_MARKERS, 1, Cloneable.class);
        Object altObj = alt.getTarget().invoke("marked");
        System.out.println("alt " + ((Supplier<?>) altObj).get() + " " + (altObj instanceof Cloneable) + " " + (altObj instanceof java.io.Serializable));
        Object[][] bad = {
            {"param not subtype", methodType(Object.class, String.class), methodType(Object.class, Object.class)},
            {"primitive param", methodType(Object.class, Object.class), methodType(Object.class, int.class)},
            {"return not subtype", methodType(String.class, Object.class), methodType(Object.class, Object.class)},
            {"void against object", methodType(Object.class, Object.class), methodType(void.class, Object.class)},
            {"boxed return", methodType(int.class, Object.class), methodType(Integer.class, Object.class)},
            {"widened return", methodType(long.class, Object.class), methodType(int.class, Object.class)},
            {"narrowed return", methodType(int.class, Object.class), methodType(long.class, Object.class)},
            {"boxing return", methodType(Object.class, Object.class), methodType(int.class, Object.class)},
            {"parameter arity", methodType(Object.class, Object.class), methodType(Object.class)},
        };
        MethodHandle hash = L.findVirtual(Object.class, "hashCode", methodType(int.class));
        for (Object[] b : bad) {
            Attempt.quiet("metafactory " + b[0], () -> LambdaMetafactory.metafactory(L, "apply", methodType(Function.class), (MethodType) b[1], hash, (MethodType) b[2]).type());
        }
    }
}
