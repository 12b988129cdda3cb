import java.lang.invoke.*;
import java.util.*;

// A small plug-in runtime built on method handles: adapters (filters, folds, guards, handlers),
// access checks when plug-ins reach for members they may not see, field handles, array element
// handles, invokers, and call sites whose targets are switched while the runtime runs.
public class Main {
    public static class Account {
        public String owner; public long balance; public static int opened;
        private int pin = 1234;
        public Account(String owner, long balance) { this.owner = owner; this.balance = balance; opened++; }
        public long deposit(long amount) {
            if (amount <= 0) throw new IllegalArgumentException("bad amount " + amount);
            return balance += amount;
        }
        public String describe() { return "Account(" + owner + ", " + balance + ")"; }
        private String hidden() { return "hidden " + owner; }
        protected String prot() { return "prot " + owner; }
        public String toString() { return describe(); }
    }
    public static class Savings extends Account {
        public Savings(String owner, long balance) { super(owner, balance); }
        @Override public String describe() { return "Savings(" + owner + ")"; }
        static MethodHandle superDescribe() throws ReflectiveOperationException {
            return MethodHandles.lookup().findSpecial(Account.class, "describe", MethodType.methodType(String.class), Savings.class);
        }
    }
    static class Other {
        static MethodHandle tryHidden() throws ReflectiveOperationException {
            return MethodHandles.lookup().findVirtual(Account.class, "hidden", MethodType.methodType(String.class));
        }
    }

    static String concat(String a, String b, String c) { return a + "|" + b + "|" + c; }
    static int len(String s) { return s.length(); }
    static String twice(String s) { return s + s; }
    static String prefix(int n) { return "n" + n; }
    static String combine(int n, String a, String b) { return n + ":" + a + ":" + b; }
    static boolean isShort(String s) { return s.length() < 4; }
    static String shortOne(String s) { return "short " + s; }
    static String longOne(String s) { return "long " + s; }
    static String recover(RuntimeException e, String s) { return "recovered " + e.getMessage() + " for " + s; }
    static String explode(String s) { if (s.startsWith("x")) throw new IllegalStateException("boom " + s); return "fine " + s; }
    static void log(String a, String b) { System.out.println("  log " + a + "," + b); }
    static int sum3(int a, int b, int c) { return a * 100 + b * 10 + c; }

    static void t(String label, Attempt.Step s) { Attempt.attempt(label, s); }
    static void q(String label, Attempt.Step s) { Attempt.quiet(label, s); }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lk = MethodHandles.lookup();
        MethodType s3 = MethodType.methodType(String.class, String.class, String.class, String.class);
        MethodHandle concat = lk.findStatic(Main.class, "concat", s3);
        MethodHandle len = lk.findStatic(Main.class, "len", MethodType.methodType(int.class, String.class));
        MethodHandle twice = lk.findStatic(Main.class, "twice", MethodType.methodType(String.class, String.class));

        // return value filters
        MethodHandle concatLen = MethodHandles.filterReturnValue(concat, len);
        t("filterReturnValue", () -> concatLen.type() + " " + (int) concatLen.invokeExact("a", "bb", "ccc"));
        q("filterReturnValue mismatch", () -> MethodHandles.filterReturnValue(len, twice));
        MethodHandle filtered = MethodHandles.filterArguments(concat, 0, twice, null, twice);
        t("filterArguments", () -> (String) filtered.invokeExact("a", "b", "c"));
        q("filterArguments too many", () -> MethodHandles.filterArguments(concat, 2, twice, twice));

        // folds: the combiner sees the leading arguments, its result goes in front
        MethodHandle combine = lk.findStatic(Main.class, "combine", MethodType.methodType(String.class, int.class, String.class, String.class));
        MethodHandle lenOfFirst = MethodHandles.dropArguments(len, 1, String.class);
        MethodHandle folded = MethodHandles.foldArguments(combine, len);
        t("foldArguments", () -> folded.type() + " " + (String) folded.invokeExact("abc", "zz"));
        MethodHandle log = lk.findStatic(Main.class, "log", MethodType.methodType(void.class, String.class, String.class));
        MethodHandle logged = MethodHandles.foldArguments(MethodHandles.dropArguments(concat, 2, String.class).asType(MethodType.methodType(String.class, String.class, String.class, String.class, String.class)), log);
        t("fold void combiner", () -> logged.type() + " " + (String) logged.invokeExact("p", "q", "r", "s"));
        q("fold mismatch", () -> MethodHandles.foldArguments(concat, len));
        t("lenOfFirst", () -> lenOfFirst.type() + " " + (int) lenOfFirst.invokeExact("four", "ignored"));

        // dropping, inserting, permuting
        MethodHandle dropped = MethodHandles.dropArguments(concat, 0, int.class, Object.class);
        t("dropArguments", () -> dropped.type() + " " + (String) dropped.invokeExact(7, (Object) null, "x", "y", "z"));
        t("dropArguments list", () -> MethodHandles.dropArguments(concat, 3, Arrays.<Class<?>>asList(long.class)).type());
        q("dropArguments bad pos", () -> MethodHandles.dropArguments(concat, 4, int.class));
        MethodHandle inserted = MethodHandles.insertArguments(concat, 1, "mid", "end");
        t("insertArguments", () -> inserted.type() + " " + (String) inserted.invokeExact("start"));
        q("insertArguments wrong type", () -> MethodHandles.insertArguments(len, 0, 5));
        q("insertArguments too many", () -> MethodHandles.insertArguments(len, 0, "a", "b"));
        MethodHandle sum3 = lk.findStatic(Main.class, "sum3", MethodType.methodType(int.class, int.class, int.class, int.class));
        MethodHandle perm = MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class, int.class, int.class), 2, 0, 1);
        t("permute rotate", () -> (int) perm.invokeExact(1, 2, 3));
        MethodHandle dup = MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class, int.class), 0, 0, 1);
        t("permute duplicate", () -> (int) dup.invokeExact(4, 5));
        MethodHandle ignore = MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class, String.class, int.class, int.class), 3, 2, 0);
        t("permute drop", () -> (int) ignore.invokeExact(1, "x", 2, 3));
        q("permute bad index", () -> MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class), 0, 1, 0));
        q("permute type mismatch", () -> MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class, long.class), 0, 1, 0));
        q("permute reorder count", () -> MethodHandles.permuteArguments(sum3, MethodType.methodType(int.class, int.class, int.class, int.class), 0, 1));

        // guards and handlers
        MethodHandle test = lk.findStatic(Main.class, "isShort", MethodType.methodType(boolean.class, String.class));
        MethodHandle shortOne = lk.findStatic(Main.class, "shortOne", MethodType.methodType(String.class, String.class));
        MethodHandle longOne = lk.findStatic(Main.class, "longOne", MethodType.methodType(String.class, String.class));
        MethodHandle guard = MethodHandles.guardWithTest(test, shortOne, longOne);
        for (String w : new String[] {"ab", "abcdef", ""}) t("guard " + w, () -> (String) guard.invokeExact(w));
        q("guard mismatch", () -> MethodHandles.guardWithTest(test, shortOne, len));
        q("guard non-boolean test", () -> MethodHandles.guardWithTest(len, shortOne, longOne));
        MethodHandle explode = lk.findStatic(Main.class, "explode", MethodType.methodType(String.class, String.class));
        MethodHandle recover = lk.findStatic(Main.class, "recover", MethodType.methodType(String.class, RuntimeException.class, String.class));
        MethodHandle safe = MethodHandles.catchException(explode, RuntimeException.class, recover);
        t("catch pass", () -> (String) safe.invokeExact("ok"));
        t("catch caught", () -> (String) safe.invokeExact("xray"));
        MethodHandle narrow = MethodHandles.catchException(explode, IllegalArgumentException.class,
                MethodHandles.dropArguments(MethodHandles.constant(String.class, "never"), 0, IllegalArgumentException.class, String.class));
        t("catch other type", () -> (String) narrow.invokeExact("xylophone"));
        MethodHandle handlerNoArgs = MethodHandles.dropArguments(MethodHandles.constant(String.class, "fallback"), 0, Exception.class);
        t("catch handler fewer args", () -> (String) MethodHandles.catchException(explode, Exception.class, handlerNoArgs).invokeExact("x1"));
        q("catch bad handler", () -> MethodHandles.catchException(explode, RuntimeException.class, len));
        MethodHandle thrower = MethodHandles.throwException(String.class, IllegalStateException.class);
        t("throwException type", () -> thrower.type());
        t("throwException", () -> (String) thrower.invokeExact(new IllegalStateException("thrown by handle")));
        MethodHandle rethrowing = MethodHandles.catchException(MethodHandles.dropArguments(thrower, 1, String.class), IllegalStateException.class,
                MethodHandles.dropArguments(MethodHandles.constant(String.class, "stopped"), 0, IllegalStateException.class, IllegalStateException.class, String.class));
        t("catch thrown", () -> (String) rethrowing.invokeExact(new IllegalStateException("x"), "arg"));

        // field handles
        MethodHandle owner = lk.findGetter(Account.class, "owner", String.class);
        MethodHandle setBalance = lk.findSetter(Account.class, "balance", long.class);
        MethodHandle opened = lk.findStaticGetter(Account.class, "opened", int.class);
        MethodHandle setOpened = lk.findStaticSetter(Account.class, "opened", int.class);
        Account acc = new Account("ann", 10);
        t("getter", () -> owner.type() + " " + (String) owner.invokeExact(acc));
        setBalance.invokeExact(acc, 99L);
        q("setter", () -> setBalance.type() + " " + acc);
        t("static getter", () -> (int) opened.invokeExact());
        setOpened.invokeExact(40);
        q("static setter", () -> setOpened.type() + " " + Account.opened);
        q("getter wrong type", () -> lk.findGetter(Account.class, "owner", Object.class));
        q("getter missing", () -> lk.findGetter(Account.class, "nothing", int.class));
        q("static getter on instance field", () -> lk.findStaticGetter(Account.class, "owner", String.class));
        q("getter on static field", () -> lk.findGetter(Account.class, "opened", int.class));
        q("getter null receiver", () -> (String) owner.invokeExact((Account) null));
        q("private getter from nested", () -> lk.findGetter(Account.class, "pin", int.class).type());
        q("private getter public lookup", () -> MethodHandles.publicLookup().findGetter(Account.class, "pin", int.class));
        t("unreflectGetter", () -> lk.unreflectGetter(Account.class.getField("balance")).invoke(acc));
        q("unreflectSetter final", () -> lk.unreflectSetter(String.class.getDeclaredField("CASE_INSENSITIVE_ORDER")));

        // special and virtual calls, access
        Savings sav = new Savings("sue", 5);
        MethodHandle describe = lk.findVirtual(Account.class, "describe", MethodType.methodType(String.class));
        t("virtual", () -> (String) describe.invokeExact((Account) sav));
        t("special from subclass", () -> Savings.superDescribe().type() + " " + Savings.superDescribe().invoke(sav));
        q("special wrong caller", () -> MethodHandles.publicLookup().findSpecial(Account.class, "describe", MethodType.methodType(String.class), Savings.class));
        q("hidden from nest", () -> (String) Other.tryHidden().invoke(acc));
        q("hidden via public lookup", () -> MethodHandles.publicLookup().findVirtual(Account.class, "hidden", MethodType.methodType(String.class)));
        q("protected via public lookup", () -> MethodHandles.publicLookup().findVirtual(Account.class, "prot", MethodType.methodType(String.class)));
        q("missing method", () -> lk.findVirtual(Account.class, "nothing", MethodType.methodType(void.class)));
        q("static as virtual", () -> lk.findVirtual(Main.class, "len", MethodType.methodType(int.class, String.class)));
        q("virtual as static", () -> lk.findStatic(Account.class, "describe", MethodType.methodType(String.class)));
        q("constructor via findVirtual", () -> lk.findVirtual(Account.class, "<init>", MethodType.methodType(void.class, String.class, long.class)));
        q("constructor non-void", () -> lk.findConstructor(Account.class, MethodType.methodType(Account.class, String.class, long.class)));
        // (the numeric lookup modes changed after Java 8: only what they allow is shown)
        t("in", () -> lk.in(Account.class).lookupClass() + " private " + ((lk.in(Account.class).lookupModes() & MethodHandles.Lookup.PRIVATE) != 0));
        t("in String", () -> lk.in(String.class).lookupModes() & (MethodHandles.Lookup.PRIVATE | MethodHandles.Lookup.PACKAGE));

        // arrays
        MethodHandle aget = MethodHandles.arrayElementGetter(String[].class);
        MethodHandle aset = MethodHandles.arrayElementSetter(int[].class);
        String[] names = {"a", "b", "c"};
        int[] nums = new int[3];
        t("array getter", () -> aget.type() + " " + (String) aget.invokeExact(names, 2));
        aset.invokeExact(nums, 1, 42);
        q("array setter", () -> aset.type() + " " + Arrays.toString(nums));
        q("array getter out of range", () -> (String) aget.invokeExact(names, 3));
        q("array getter non-array", () -> MethodHandles.arrayElementGetter(String.class));
        MethodHandle objSet = MethodHandles.arrayElementSetter(Object[].class);
        q("array store wrong type", () -> { objSet.invokeExact((Object[]) names, 0, (Object) Integer.valueOf(1)); return "stored"; });
        t("identity", () -> MethodHandles.identity(int.class).type() + " " + (int) MethodHandles.identity(int.class).invokeExact(6));
        t("constant widen", () -> (long) MethodHandles.constant(long.class, 5).invokeExact());
        q("constant bad", () -> MethodHandles.constant(int.class, "five"));
        q("constant void", () -> MethodHandles.constant(void.class, null));

        // invokers
        MethodHandle exactInv = MethodHandles.exactInvoker(s3);
        t("exactInvoker", () -> exactInv.type() + " " + (String) exactInv.invokeExact(concat, "1", "2", "3"));
        q("exactInvoker wrong target", () -> (String) exactInv.invokeExact(twice, "1", "2", "3"));
        MethodHandle inv = MethodHandles.invoker(MethodType.methodType(Object.class, Object.class));
        t("invoker adapts", () -> inv.type() + " " + inv.invoke(twice, (Object) "ab"));
        MethodHandle spreadInv = MethodHandles.spreadInvoker(s3, 1);
        t("spreadInvoker", () -> spreadInv.type() + " " + spreadInv.invoke(concat, "lead", new Object[] {"x", "y"}));
        q("spreadInvoker short", () -> spreadInv.invoke(concat, "lead", new Object[] {"x"}));
        q("spreadInvoker bad pos", () -> MethodHandles.spreadInvoker(s3, 4));

        // call sites switched while the runtime runs
        MutableCallSite mcs = new MutableCallSite(MethodType.methodType(String.class, String.class));
        q("mutable unlinked", () -> (String) mcs.dynamicInvoker().invokeExact("a"));
        MethodHandle dyn = mcs.dynamicInvoker();
        mcs.setTarget(twice);
        t("mutable twice", () -> (String) dyn.invokeExact("ab"));
        mcs.setTarget(shortOne);
        t("mutable switched", () -> (String) dyn.invokeExact("ab"));
        MutableCallSite.syncAll(new MutableCallSite[] {mcs});
        q("mutable wrong type", () -> { mcs.setTarget(len); return "set"; });
        t("mutable getTarget", () -> mcs.getTarget() == shortOne);
        VolatileCallSite vcs = new VolatileCallSite(twice);
        MethodHandle vdyn = vcs.dynamicInvoker();
        t("volatile", () -> vcs.type() + " " + (String) vdyn.invokeExact("v"));
        vcs.setTarget(longOne);
        t("volatile switched", () -> (String) vdyn.invokeExact("v"));
        ConstantCallSite ccs = new ConstantCallSite(twice);
        t("constant site", () -> (String) ccs.dynamicInvoker().invokeExact("c"));
        q("constant site set", () -> { ccs.setTarget(twice); return "set"; });
        SwitchPoint sp = new SwitchPoint();
        MethodHandle guarded = sp.guardWithTest(shortOne, longOne);
        t("switch point before", () -> sp.hasBeenInvalidated() + " " + (String) guarded.invokeExact("w"));
        SwitchPoint.invalidateAll(new SwitchPoint[] {sp});
        t("switch point after", () -> sp.hasBeenInvalidated() + " " + (String) guarded.invokeExact("w"));
        q("switch point mismatch", () -> new SwitchPoint().guardWithTest(shortOne, len));
        SwitchPoint sp2 = new SwitchPoint();
        SwitchPoint.invalidateAll(new SwitchPoint[] {sp2});
        t("switch point created invalid", () -> (String) sp2.guardWithTest(shortOne, longOne).invokeExact("z"));
        t("invalidateAll empty", () -> { SwitchPoint.invalidateAll(new SwitchPoint[0]); return "ok"; });
    }
}
