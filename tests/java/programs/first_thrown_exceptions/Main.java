import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

// Exceptions the VM itself throws, each thrown here for the first time in the program: with the heap
// full but for a little room, near the end of the stack, from several threads at once, and through
// reflection and class initialisation. The catch clauses name only superclasses (a clause naming the
// class would have it loaded before the throw); each exception must arrive as its own class, the
// same class the program's class literals name afterwards.
public class Main {
    static int zero = 0;
    static int minusOne = -1;
    static Object[] strings = new String[1];
    static Object notAString = Integer.valueOf(7);
    static int[] three = new int[3];
    static String empty = "";
    static int[] nothing = null;

    // ownCode: the exception comes from the program's own bytecode, so its trace starts there (a
    // library method may throw from a frame of its own, which the trace then shows first).
    static void report(String where, Throwable t, Class<?> expected, boolean ownCode) {
        StackTraceElement[] trace = t.getStackTrace();
        String top = trace.length > 0 ? trace[0].getClassName() + "." + trace[0].getMethodName() : "(none)";
        System.out.println(where + ": " + t.getClass().getName() + " same class " + (t.getClass() == expected)
                + (ownCode ? " thrown in " + top : ""));
    }

    // ---- a full heap with a little room ----

    static void divide() { System.out.println(1 / zero); }
    static void negativeArray() { System.out.println(new int[minusOne].length); }
    static void storeWrong() { strings[0] = notAString; }

    static void lowMemory() {
        int[][] hog = new int[1 << 12][];
        int held = 0;
        boolean full = false;
        try {
            while (held < hog.length) hog[held++] = new int[1 << 14];
        } catch (OutOfMemoryError e) {
            full = true;
        }
        // Two megabytes free again: room for the exceptions and their classes, not for much more.
        for (int i = 0; i < 32 && held > 0; i++) hog[--held] = null;
        Throwable[] caught = new Throwable[3];
        try { divide(); } catch (RuntimeException e) { caught[0] = e; }
        try { negativeArray(); } catch (RuntimeException e) { caught[1] = e; }
        try { storeWrong(); } catch (RuntimeException e) { caught[2] = e; }
        hog = null;
        System.out.println("heap filled: " + full + ", held " + (held > 0));
        report("low memory, divide", caught[0], ArithmeticException.class, true);
        System.out.println("  message: " + caught[0].getMessage());
        report("low memory, negative size", caught[1], NegativeArraySizeException.class, true);
        report("low memory, array store", caught[2], ArrayStoreException.class, true);
    }

    // ---- the end of the stack ----

    static Throwable deepCaught;
    static int probe;

    static void readNull() { System.out.println(nothing.length); }
    static void indexOut() { System.out.println(three[3]); }
    static void castWrong() { System.out.println(((String) notAString).length()); }
    static void charOut() { System.out.println(empty.charAt(2)); }

    static void runProbe() {
        try {
            switch (probe) {
                case 0: readNull(); break;
                case 1: indexOut(); break;
                case 2: castWrong(); break;
                default: charOut(); break;
            }
        } catch (RuntimeException e) {
            deepCaught = e;
        }
    }

    // Descends until the stack overflows; on the way back the first frame with room enough runs
    // the probe (a StackOverflowError out of the probe is caught one frame further up).
    static void descend(int depth) {
        try {
            descend(depth + 1);
        } catch (StackOverflowError e) {
            if (deepCaught == null) runProbe();
        }
    }

    static void deepStack() {
        String[] names = {"null array", "array index", "cast", "string index"};
        for (probe = 0; probe < 4; probe++) {
            deepCaught = null;
            descend(0);
            // The class literals come after the throw: resolving one loads its class.
            Class<?> expected = probe == 0 ? NullPointerException.class
                    : probe == 1 ? ArrayIndexOutOfBoundsException.class
                    : probe == 2 ? ClassCastException.class : StringIndexOutOfBoundsException.class;
            report("deep stack, " + names[probe], deepCaught, expected, probe < 3);
        }
    }

    // ---- several threads at once ----

    static void threads() throws InterruptedException {
        final Throwable[] caught = new Throwable[4];
        Thread[] workers = new Thread[caught.length];
        for (int i = 0; i < workers.length; i++) {
            final int slot = i;
            workers[i] = new Thread(new Runnable() {
                public void run() {
                    try {
                        new Object().notify();
                    } catch (RuntimeException e) {
                        caught[slot] = e;
                    }
                }
            });
        }
        for (Thread w : workers) w.start();
        for (Thread w : workers) w.join();
        for (int i = 0; i < caught.length; i++) {
            report("thread " + i + ", notify", caught[i], IllegalMonitorStateException.class, false);
        }
    }

    // ---- reflection and class initialisation ----

    public static void fails() { throw new UnsupportedOperationException("from fails"); }

    static class BadInit {
        static int value = 1 / zero;
    }

    static abstract class Shape {
    }

    static void reflection() throws Exception {
        Method m = Main.class.getMethod("fails");
        try {
            m.invoke(null);
        } catch (InvocationTargetException e) {
            report("invoke", e, InvocationTargetException.class, false);
            System.out.println("  cause: " + e.getCause());
        }
        try {
            System.out.println(BadInit.value);
        } catch (Error e) {
            report("initialiser", e, ExceptionInInitializerError.class, false);
            System.out.println("  cause: " + e.getCause());
        }
        try {
            System.out.println(BadInit.value);
        } catch (NoClassDefFoundError e) {
            System.out.println("initialiser again: " + e.getClass().getName());
        }
        try {
            Shape.class.newInstance();
        } catch (Exception e) {
            System.out.println("abstract newInstance: " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        lowMemory();
        deepStack();
        threads();
        reflection();
    }
}
