/**
 * Java methods called from native code through JNI: every result type in the plain, V and A forms,
 * virtually, nonvirtually and statically; arguments of every type; dispatch through superclasses
 * and interfaces; method IDs and their errors; object creation; exceptions thrown by Java code
 * inside a call, thrown by native code, and propagated through several levels both ways.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        Target t = new Target();
        System.out.println("virtual: " + CallNatives.everyResultType(0, t, Target.class));
        System.out.println("nonvirtual: " + CallNatives.everyResultType(1, new SubTarget(), Target.class));
        System.out.println("static: " + CallNatives.everyResultType(2, null, Target.class));
        System.out.println("arguments: " + CallNatives.everyArgumentType(t, "extra"));
        System.out.println("overridden: " + CallNatives.dispatch(new SubTarget(), Target.class, "who", true));
        System.out.println("interface: " + CallNatives.dispatch(new SubTarget(), Named.class, "name", false));
        System.out.println("default method: " + CallNatives.dispatch(new Target(), Named.class, "greeting", true));
        System.out.println("inherited: " + CallNatives.dispatch(new SubTarget(), SubTarget.class, "o", true));
        String[][] ids = {
            {"Main$SubTarget", "o", "()Ljava/lang/String;", "false"},   // declared in the superclass
            {"Main$Target", "so", "()Ljava/lang/String;", "false"},     // static through GetMethodID
            {"Main$Target", "o", "()Ljava/lang/String;", "true"},       // instance through GetStaticMethodID
            {"Main$Target", "missing", "()V", "false"},
            {"Main$Target", "i", "()J", "false"},                        // wrong descriptor
            {"Main$Target", "<init>", "(I)V", "false"},
            {"Main$FailingInit", "run", "()V", "true"},                  // static initialiser throws
            {"Main$FailingInit", "run", "()V", "true"},                  // the class stays erroneous
        };
        for (String[] id : ids) {
            System.out.println("method id " + id[0] + "." + id[1] + id[2] + (id[3].equals("true") ? " static" : "")
                               + ": " + CallNatives.methodId(classOf(id[0]), id[1], id[2], Boolean.parseBoolean(id[3])));
        }
        System.out.println("create: " + CallNatives.create(Target.class));
        System.out.println("create abstract: " + CallNatives.createFailing(AbstractTarget.class, false));
        System.out.println("allocate interface: " + CallNatives.createFailing(Named.class, true));
        System.out.println("constructor throws: " + CallNatives.createFailing(ThrowingConstructor.class, false));
        System.out.println("call throws: " + CallNatives.callThrowing(t, "fail"));
        System.out.println("abstract method: " + CallNatives.callAbstract(new Square(), Shape.class));
        try {
            CallNatives.throwNew(IllegalArgumentException.class, "from native code");
            System.out.println("throwNew: returned");
        } catch (IllegalArgumentException e) {
            System.out.println("throwNew: " + e.getMessage() + ", trace starts at " + e.getStackTrace()[0].getMethodName());
        }
        try {
            CallNatives.throwNew(IllegalStateException.class, null);
        } catch (IllegalStateException e) {
            System.out.println("throwNew without message: " + e.getMessage());
        }
        System.out.println("throwNew without (String) constructor: " + CallNatives.throwNewFailing(NoStringConstructor.class));
        System.out.println("throw sequence: " + CallNatives.throwSequence(new RuntimeException("first"),
                                                                          new Error("second")));
        try {
            CallNatives.callBack(3);
            System.out.println("call back: returned");
        } catch (UnsupportedOperationException e) {
            System.out.println("call back: " + e.getMessage() + " after " + depthReached + " levels");
        }
    }

    static int depthReached;

    static void back(int depth) {
        depthReached++;
        if (depth == 0) throw new UnsupportedOperationException("thrown at the deepest level");
        CallNatives.callBack(depth - 1);
        System.out.println("not reached after the native returned with an exception");
    }

    static Class<?> classOf(String name) {
        try {
            return Class.forName(name, false, Main.class.getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new AssertionError(e);
        }
    }

    interface Named {
        String name();
        default String greeting() { return "hello from the interface's default"; }
    }

    static class Target implements Named {
        static int voidCalls;
        int value;
        Target() { value = 7; }
        Target(int v) { value = 10 * v; }
        public String name() { return "Target.name"; }
        String who() { return "Target.who"; }
        String o() { return "obj"; }
        boolean z() { return true; }
        byte b() { return -5; }
        char c() { return '\u00e9'; }
        short s() { return -300; }
        int i() { return 123456789; }
        long j() { return -(1L << 40); }
        float f() { return 1.5f; }
        double d() { return -2.25; }
        void v() { voidCalls++; }
        static String so() { return "static obj"; }
        static boolean sz() { return false; }
        static byte sb() { return 127; }
        static char sc() { return '\uffff'; }
        static short ss() { return Short.MIN_VALUE; }
        static int si() { return Integer.MIN_VALUE; }
        static long sj() { return Long.MAX_VALUE; }
        static float sf() { return -0.125f; }
        static double sd() { return 1e10; }
        static void sv() { voidCalls += 10; }
        String args(boolean z, byte b, char c, short s, int i, long j, float f, double d, Object o) {
            return z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d + " " + o;
        }
        String fail() { throw new IllegalStateException("thrown inside the call"); }
    }

    static class SubTarget extends Target {
        String who() { return "SubTarget.who"; }
        public String name() { return "SubTarget.name"; }
        String o() { return "sub obj"; }
        boolean z() { return false; }
        byte b() { return 0; }
        char c() { return 'x'; }
        short s() { return 0; }
        int i() { return 0; }
        long j() { return 0; }
        float f() { return 0; }
        double d() { return 0; }
        void v() { voidCalls += 100; }
    }

    static abstract class AbstractTarget { AbstractTarget() {} }

    static abstract class Shape { abstract String name(); }

    static class Square extends Shape { String name() { return "square"; } }

    static class ThrowingConstructor {
        ThrowingConstructor() { throw new ArithmeticException("constructor refused"); }
    }

    static class FailingInit {
        static { if (Boolean.TRUE) throw new IllegalStateException("static initialiser refused"); }
        static void run() {}
    }

    static class NoStringConstructor extends RuntimeException {
        NoStringConstructor() {}
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jnicalls.c). */
class CallNatives {
    static native String everyResultType(int kind, Object o, Class<?> c);
    static native String everyArgumentType(Object o, Object extra);
    static native String dispatch(Object o, Class<?> declaring, String name, boolean nonvirtual);
    static native String methodId(Class<?> c, String name, String sig, boolean isStatic);
    static native String create(Class<?> c);
    static native String createFailing(Class<?> c, boolean alloc);
    static native String callThrowing(Object o, String name);
    static native int throwNew(Class<?> c, String message);
    static native String throwNewFailing(Class<?> c);
    static native String throwSequence(Throwable t, Throwable u);
    static native void callBack(int depth);
    static native String callAbstract(Object o, Class<?> declaring);

    static String sargs(boolean z, byte b, char c, short s, int i, long j, float f, double d, Object o) {
        return "static " + z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d + " " + o;
    }
}
