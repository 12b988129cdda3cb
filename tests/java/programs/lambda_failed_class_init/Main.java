import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.util.function.Function;
import java.util.function.IntSupplier;
import java.util.function.Supplier;

/**
 * Lambdas, method references and method handles that reach a class whose static initialiser failed:
 * making them succeeds; every call throws as the bytecode it stands for would (the initialiser's
 * ExceptionInInitializerError the first time, NoClassDefFoundError "Could not initialize class"
 * after), and uses of the class that do not initialise it keep working.
 */
public class Main {
    /** Fails before any lambda or handle to it is made. */
    static class Early {
        static final int VALUE = Integer.parseInt("early");
        int field;
        Early() { }
        Early(String s) { }
        static int get() { return VALUE; }
        static int other() { return 1; }
        int instance() { return 2; }
    }

    /** Fails at the first call through a lambda made before. */
    static class Late {
        static final int VALUE = Integer.parseInt("late");
        Late() { }
        static int get() { return VALUE; }
    }

    /** Fails at the first call through a handle found before. */
    static class LateHandle {
        static final int VALUE = Integer.parseInt("late handle");
        public LateHandle() { }
    }

    interface Step {
        Object run() throws Throwable;
    }

    static void step(String what, Step s) {
        String r;
        try {
            r = String.valueOf(s.run());
        } catch (Throwable t) {
            // (the texts of a NullPointerException and the cause of a later NoClassDefFoundError
            // differ between releases; the class and the text of the error itself do not)
            r = "threw " + t.getClass().getName()
                + (t instanceof NullPointerException ? "" : ": " + t.getMessage());
        }
        System.out.println(what + " -> " + r);
    }

    static IntSupplier staticRef;
    static IntSupplier otherRef;
    static Supplier<Early> ctorRef;
    static Function<String, Early> argCtorRef;
    static IntSupplier lambda;
    static Function<Early, Integer> instanceRef;
    static Supplier<Late> lateCtorRef;
    static IntSupplier lateRef;
    static final MethodHandle[] handles = new MethodHandle[5];

    public static void main(String[] args) throws Throwable {
        final MethodHandles.Lookup l = MethodHandles.lookup();
        step("Early.get()", () -> Early.get());
        step("Early.get() again", () -> Early.get());
        step("Early.other(), never linked before", () -> Early.other());
        step("new Early()", () -> new Early());
        step("new Early[2]", () -> new Early[2].length);
        step("instanceof Early", () -> ((Object) "x") instanceof Early);
        step("Early.class name", () -> Early.class.getName());
        step("field of a null Early", () -> { Early e = null; e.field = 1; return "stored"; });
        step("method of a null Early", () -> { Early e = null; return e.instance(); });

        step("make Early::get", () -> { staticRef = Early::get; return "made"; });
        step("call Early::get", () -> staticRef.getAsInt());
        step("make Early::other", () -> { otherRef = Early::other; return "made"; });
        step("call Early::other", () -> otherRef.getAsInt());
        step("call Early::other again", () -> otherRef.getAsInt());
        step("make Early::new", () -> { ctorRef = Early::new; return "made"; });
        step("call Early::new", () -> ctorRef.get());
        step("make Early::new with argument", () -> { argCtorRef = Early::new; return "made"; });
        step("call Early::new with argument", () -> argCtorRef.apply("x"));
        step("make Early::instance", () -> { instanceRef = Early::instance; return "made"; });
        step("call Early::instance on null", () -> instanceRef.apply(null));
        step("make lambda calling Early", () -> { lambda = () -> Early.other() + 1; return "made"; });
        step("call lambda calling Early", () -> lambda.getAsInt());

        step("findStatic Early.get", () -> { handles[0] = l.findStatic(Early.class, "get",
                MethodType.methodType(int.class)); return "found"; });
        step("invoke it", () -> (int) handles[0].invokeExact());
        step("findConstructor Early", () -> { handles[1] = l.findConstructor(Early.class,
                MethodType.methodType(void.class)); return "found"; });
        step("invoke it", () -> handles[1].invoke());
        step("findStaticGetter Early.VALUE", () -> { handles[2] = l.findStaticGetter(Early.class, "VALUE",
                int.class); return "found"; });
        step("invoke it", () -> (int) handles[2].invokeExact());
        step("findVirtual Early.instance", () -> { handles[3] = l.findVirtual(Early.class, "instance",
                MethodType.methodType(int.class)); return handles[3].type(); });

        step("make Late::new", () -> { lateCtorRef = Late::new; return "made"; });
        step("make Late::get", () -> { lateRef = Late::get; return "made"; });
        step("call Late::new", () -> lateCtorRef.get());
        step("call Late::new again", () -> lateCtorRef.get());
        step("call Late::get", () -> lateRef.getAsInt());

        step("findConstructor LateHandle", () -> { handles[4] = l.findConstructor(LateHandle.class,
                MethodType.methodType(void.class)); return "found"; });
        step("invoke it", () -> handles[4].invoke());
        step("invoke it again", () -> handles[4].invoke());
    }
}
