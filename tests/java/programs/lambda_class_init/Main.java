import java.lang.invoke.CallSite;
import java.lang.invoke.ConstantCallSite;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntSupplier;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * When a class reached through a lambda, a method reference or a method handle is initialised:
 * making the lambda object or the handle initialises nothing; the first call through it does.
 */
public class Main {
    static final List<String> events = new ArrayList<String>();

    static void log(String s) {
        events.add(s);
    }

    static class StaticTarget {
        static { log("init StaticTarget"); }
        static int answer() { return 42; }
    }

    static class CtorTarget {
        static { log("init CtorTarget"); }
        final String s;
        CtorTarget() { s = "made"; }
        public String toString() { return s; }
    }

    static class ArgCtorTarget {
        static { log("init ArgCtorTarget"); }
        final int n;
        ArgCtorTarget(int n) { this.n = n; }
    }

    static class BodyTarget {
        static { log("init BodyTarget"); }
        static int twice(int x) { return 2 * x; }
    }

    static class HandleTarget {
        static { log("init HandleTarget"); }
        static String hello(String who) { return "hello " + who; }
    }

    static class FieldTarget {
        static { log("init FieldTarget"); }
        static String value = "field value";
    }

    static class SetterTarget {
        static { log("init SetterTarget"); }
        static int value;
    }

    static class CtorHandleTarget {
        static { log("init CtorHandleTarget"); }
        public CtorHandleTarget() { }
    }

    static class ReflectTarget {
        static { log("init ReflectTarget"); }
        static String r() { return "reflected"; }
    }

    static class SiteTarget {
        static { log("init SiteTarget"); }
        static String site() { return "from site"; }
    }

    static class Failing {
        static final int VALUE = Integer.parseInt("not a number");
        static int get() { return VALUE; }
    }

    static class FailingThroughReference {
        static final int VALUE = Integer.parseInt("not a number either");
        static int get() { return VALUE; }
    }

    interface Step {
        Object run() throws Throwable;
    }

    static void step(String what, Step s) {
        events.clear();
        String result;
        try {
            result = String.valueOf(s.run());
        } catch (Throwable t) {
            // (the cause of a NoClassDefFoundError for a class that failed before is left out: later
            // releases than 8 added it)
            result = "threw " + t.getClass().getName() + (t instanceof ExceptionInInitializerError
                     ? " caused by " + t.getCause().getClass().getName() : "");
        }
        System.out.println(what + " -> " + result + " " + events);
    }

    static IntSupplier staticRef;
    static Supplier<CtorTarget> ctorRef;
    static Function<Integer, ArgCtorTarget> argCtorRef;
    static IntSupplier bodyLambda;
    static MethodHandle helloHandle;
    static MethodHandle getterHandle;
    static MethodHandle setterHandle;
    static MethodHandle ctorHandle;
    static MethodHandle reflectHandle;
    static MethodHandle failingHandle;
    static IntSupplier failingRef;
    static CallSite site;

    public static void main(String[] args) throws Throwable {
        final MethodHandles.Lookup lookup = MethodHandles.lookup();
        step("make static method reference", () -> { staticRef = StaticTarget::answer; return "made"; });
        step("call static method reference", () -> staticRef.getAsInt());
        step("make constructor reference", () -> { ctorRef = CtorTarget::new; return "made"; });
        step("call constructor reference", () -> ctorRef.get());
        step("make constructor reference with argument", () -> { argCtorRef = ArgCtorTarget::new; return "made"; });
        step("call constructor reference with argument", () -> argCtorRef.apply(7).n);
        step("make lambda calling another class", () -> { bodyLambda = () -> BodyTarget.twice(21); return "made"; });
        step("call lambda calling another class", () -> bodyLambda.getAsInt());
        step("findStatic", () -> { helloHandle = lookup.findStatic(HandleTarget.class, "hello",
                MethodType.methodType(String.class, String.class)); return "found"; });
        step("invoke found static", () -> (String) helloHandle.invokeExact("there"));
        step("findStaticGetter", () -> { getterHandle = lookup.findStaticGetter(FieldTarget.class, "value",
                String.class); return "found"; });
        step("invoke static getter", () -> (String) getterHandle.invokeExact());
        step("findStaticSetter", () -> { setterHandle = lookup.findStaticSetter(SetterTarget.class, "value",
                int.class); return "found"; });
        step("invoke static setter", () -> { setterHandle.invokeExact(5); return SetterTarget.value; });
        step("findConstructor", () -> { ctorHandle = lookup.findConstructor(CtorHandleTarget.class,
                MethodType.methodType(void.class)); return "found"; });
        step("invoke constructor handle", () -> ctorHandle.invoke().getClass().getSimpleName());
        step("unreflect", () -> { reflectHandle = lookup.unreflect(ReflectTarget.class.getDeclaredMethod("r"));
                return "unreflected"; });
        step("invoke unreflected", () -> reflectHandle.invoke());
        step("bootstrap to a static method", () -> {
            site = new ConstantCallSite(lookup.findStatic(SiteTarget.class, "site",
                    MethodType.methodType(String.class)));
            return "site of " + site.type();
        });
        step("call through that site", () -> (String) site.dynamicInvoker().invokeExact());
        step("findStatic of a failing class", () -> { failingHandle = lookup.findStatic(Failing.class, "get",
                MethodType.methodType(int.class)); return "found"; });
        step("invoke in failing class", () -> (int) failingHandle.invokeExact());
        step("invoke in failing class again", () -> (int) failingHandle.invokeExact());
        step("reference into failing class", () -> { failingRef = FailingThroughReference::get; return "made"; });
        step("call reference into failing class", () -> failingRef.getAsInt());
        step("call reference into failing class again", () -> failingRef.getAsInt());
    }
}
