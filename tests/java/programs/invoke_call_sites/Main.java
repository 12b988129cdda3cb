import java.lang.invoke.CallSite;
import java.lang.invoke.ConstantCallSite;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.lang.invoke.MutableCallSite;
import java.lang.invoke.SwitchPoint;
import java.lang.invoke.VolatileCallSite;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * Call sites as a language runtime uses them: a site retargeted under its dynamic invoker, a site
 * whose constant target is made by a hook that sees the site, and switch points that send every
 * guarded handle to its fallback once invalidated.
 */
public class Main {
    interface Action {
        Object run() throws Throwable;
    }

    static void show(String what, Action a) {
        String result;
        try {
            result = String.valueOf(a.run());
        } catch (Throwable t) {
            // (the texts of these two changed after release 8)
            boolean plain = t instanceof NullPointerException || t instanceof ClassCastException;
            result = t.getClass().getName() + (t.getMessage() != null && !plain ? ": " + t.getMessage() : "");
        }
        System.out.println(what + " -> " + result);
    }

    static final MethodHandles.Lookup LOOKUP = MethodHandles.lookup();

    static String greet(String who) { return "hello " + who; }
    static String shout(String who) { return who.toUpperCase() + "!"; }

    /** A constant site whose target binds the site itself: the hook runs before the site is frozen. */
    static final class SelfAwareSite extends ConstantCallSite {
        static final StringBuilder seen = new StringBuilder();

        SelfAwareSite(MethodType type, MethodHandle hook) throws Throwable {
            super(type, hook);
        }
    }

    static MethodHandle describeHook(ConstantCallSite site) throws Throwable {
        try {
            site.getTarget();
            SelfAwareSite.seen.append("target readable during hook; ");
        } catch (IllegalStateException e) {
            SelfAwareSite.seen.append("getTarget during hook: IllegalStateException; ");
        }
        SelfAwareSite.seen.append("type during hook: ").append(site.type());
        MethodHandle describe = LOOKUP.findStatic(Main.class, "describe",
                MethodType.methodType(String.class, CallSite.class, String.class));
        return describe.bindTo(site);
    }

    static String describe(CallSite site, String s) {
        return s + " via a site of " + site.type();
    }

    static Object notAHandle(ConstantCallSite site) { return "not a handle"; }

    static MethodHandle nullHandle(ConstantCallSite site) { return null; }

    static MethodHandle failingHook(ConstantCallSite site) { throw new IllegalStateException("hook refused"); }

    static final AtomicInteger fallbacks = new AtomicInteger();

    static String fast(int x) { return "fast " + x; }
    static String slow(int x) { fallbacks.incrementAndGet(); return "slow " + x; }

    public static void main(String[] args) throws Throwable {
        final MethodType stringToString = MethodType.methodType(String.class, String.class);
        final MethodHandle greet = LOOKUP.findStatic(Main.class, "greet", stringToString);
        final MethodHandle shout = LOOKUP.findStatic(Main.class, "shout", stringToString);

        // mutable and volatile sites: the dynamic invoker follows every retarget
        CallSite[] sites = {new MutableCallSite(stringToString), new VolatileCallSite(stringToString),
                            new MutableCallSite(greet), new VolatileCallSite(greet)};
        for (final CallSite site : sites) {
            final String name = site.getClass().getSimpleName();
            final MethodHandle invoker = site.dynamicInvoker();
            show(name + " type", () -> site.type() + " invoker " + invoker.type());
            show(name + " first call", () -> (String) invoker.invokeExact("ada"));
            site.setTarget(shout);
            show(name + " after setTarget(shout)", () -> (String) invoker.invokeExact("ada"));
            show(name + " getTarget is shout", () -> site.getTarget() == shout);
            show(name + " setTarget wrong type", () -> {
                site.setTarget(MethodHandles.constant(Integer.class, 1));
                return "accepted";
            });
            show(name + " setTarget null", () -> {
                site.setTarget(null);
                return "accepted";
            });
            site.setTarget(greet);
            show(name + " back to greet", () -> (String) invoker.invokeExact("bob"));
        }
        show("syncAll", () -> {
            MutableCallSite.syncAll(new MutableCallSite[] {(MutableCallSite) sites[0], (MutableCallSite) sites[2]});
            return "done";
        });
        show("syncAll with null", () -> {
            MutableCallSite.syncAll(new MutableCallSite[] {(MutableCallSite) sites[0], null});
            return "done";
        });
        show("constant site setTarget", () -> {
            new ConstantCallSite(greet).setTarget(shout);
            return "accepted";
        });
        show("constant site invoker is target", () -> {
            ConstantCallSite c = new ConstantCallSite(greet);
            return c.dynamicInvoker() == greet && c.getTarget() == greet;
        });
        show("constant site of null", () -> new ConstantCallSite(null));

        // a constant site whose target comes from a hook
        final MethodType hookType = MethodType.methodType(MethodHandle.class, ConstantCallSite.class);
        show("hooked site", () -> {
            SelfAwareSite site = new SelfAwareSite(stringToString,
                    LOOKUP.findStatic(Main.class, "describeHook", hookType));
            return (String) site.dynamicInvoker().invokeExact("carol") + " [" + SelfAwareSite.seen + "]";
        });
        show("hook of the wrong type", () -> new SelfAwareSite(MethodType.methodType(int.class),
                LOOKUP.findStatic(Main.class, "describeHook", hookType)));
        show("hook answering a string", () -> new SelfAwareSite(stringToString,
                LOOKUP.findStatic(Main.class, "notAHandle", MethodType.methodType(Object.class,
                        ConstantCallSite.class))).getClass().getName());
        show("hook answering null", () -> new SelfAwareSite(stringToString,
                LOOKUP.findStatic(Main.class, "nullHandle", hookType)).getClass().getName());
        show("hook throwing", () -> new SelfAwareSite(stringToString,
                LOOKUP.findStatic(Main.class, "failingHook", hookType)).getClass().getName());

        // switch points
        final MethodType intToString = MethodType.methodType(String.class, int.class);
        final MethodHandle fast = LOOKUP.findStatic(Main.class, "fast", intToString);
        final MethodHandle slow = LOOKUP.findStatic(Main.class, "slow", intToString);
        final SwitchPoint a = new SwitchPoint();
        final SwitchPoint b = new SwitchPoint();
        final SwitchPoint c = new SwitchPoint();
        final MethodHandle guardedA = a.guardWithTest(fast, slow);
        final MethodHandle guardedA2 = a.guardWithTest(fast, slow);
        final MethodHandle guardedB = b.guardWithTest(fast, slow);
        final MethodHandle nested = a.guardWithTest(b.guardWithTest(fast, slow), slow);
        show("guarded types", () -> guardedA.type() + " " + nested.type());
        show("before invalidation", () -> (String) guardedA.invokeExact(1) + ", " + (String) guardedB.invokeExact(2)
                + ", " + (String) nested.invokeExact(3) + ", invalidated " + a.hasBeenInvalidated());
        SwitchPoint.invalidateAll(new SwitchPoint[] {a});
        show("a invalidated", () -> (String) guardedA.invokeExact(1) + ", " + (String) guardedA2.invokeExact(2)
                + ", " + (String) guardedB.invokeExact(3) + ", " + (String) nested.invokeExact(4)
                + ", a " + a.hasBeenInvalidated() + ", b " + b.hasBeenInvalidated());
        show("guard of an invalidated point is the fallback", () -> a.guardWithTest(fast, slow) == slow);
        show("invalidate twice", () -> {
            SwitchPoint.invalidateAll(new SwitchPoint[] {a, a});
            return a.hasBeenInvalidated();
        });
        show("invalidateAll with a null", () -> {
            SwitchPoint.invalidateAll(new SwitchPoint[] {b, null, c});
            return "returned";
        });
        show("after the null", () -> "b " + b.hasBeenInvalidated() + ", c " + c.hasBeenInvalidated() + ", "
                + (String) guardedB.invokeExact(5));
        show("invalidateAll of nothing", () -> {
            SwitchPoint.invalidateAll(new SwitchPoint[0]);
            return "done";
        });
        show("invalidateAll of null", () -> {
            SwitchPoint.invalidateAll(null);
            return "done";
        });
        show("guard with mismatched types", () -> new SwitchPoint().guardWithTest(fast,
                MethodHandles.dropArguments(MethodHandles.constant(String.class, "x"), 0, long.class)));
        show("fallback calls", () -> fallbacks.get());

        // a switch point flipped by another thread is seen by the guarded handle
        final SwitchPoint shared = new SwitchPoint();
        final MethodHandle sharedGuard = shared.guardWithTest(fast, slow);
        Thread t = new Thread(() -> SwitchPoint.invalidateAll(new SwitchPoint[] {shared}));
        t.start();
        t.join();
        show("invalidated by another thread", () -> (String) sharedGuard.invokeExact(6));
    }
}
