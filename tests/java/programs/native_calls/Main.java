import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.security.AccessController;
import java.security.PrivilegedAction;

// Natives called from running code: results of each kind with live locals and operands around the
// call, exceptions a native throws caught in the calling method and further out, natives that run
// Java code before they return (the caller's locals and operands intact afterwards, an exception of
// that code passed through the native), and recursion through a native to StackOverflowError with
// calls working again afterwards.
public class Main {
    static final class Plain {
        int v;
        Plain(int v) { this.v = v; }
    }

    static final class Copyable implements Cloneable {
        int[] data = {1, 2, 3};
        Copyable copy() throws CloneNotSupportedException { return (Copyable) clone(); }
    }

    static final class Leaky {
        Object tryClone() throws CloneNotSupportedException { return clone(); }
    }

    // Each native in the middle of an expression, the operand stack holding values below it.
    static void results() throws Exception {
        long wide = 1L << 40;
        String s = "abc";
        int[] src = {1, 2, 3, 4, 5};
        int[] dst = new int[5];
        double d = 2.0;
        System.arraycopy(src, 1, dst, 0, 3);
        long sum = wide + dst[0] + dst[1] + dst[2] + (long) Math.sqrt(d * 8);
        System.out.println("arraycopy and sqrt: " + sum + " " + s);
        Object o = new Plain(7);
        boolean same = o.getClass() == Plain.class && System.identityHashCode(o) == System.identityHashCode(o);
        System.out.println("getClass/identityHashCode: " + same + " " + ((Plain) o).v);
        Copyable c = new Copyable();
        Copyable k = c.copy();
        System.out.println("clone: " + (k != c) + " " + (k.data == c.data) + " " + k.data[2]);
        System.out.println("bits: " + Float.floatToRawIntBits(1.5f) + " " + Double.doubleToRawLongBits(-2.0)
                + " " + Double.longBitsToDouble(0x4008000000000000L) + " " + wide);
        String t = new String(new char[] {'a', 'b', 'c'});
        System.out.println("intern: " + (t.intern() == s) + " " + (t == s));
    }

    // A native's exception caught in the calling method; the locals stay what they were.
    static void caughtHere() {
        int before = 11;
        String keep = "kept";
        int[] small = new int[2];
        for (int round = 0; round < 3; round++) {
            try {
                System.arraycopy(new int[4], round, small, 0, 4 - round);
                System.out.println("round " + round + " copied");
            } catch (ArrayIndexOutOfBoundsException e) {
                System.out.println("round " + round + " " + e.getClass().getName() + " " + before + " " + keep);
            }
        }
        try {
            System.arraycopy(null, 0, small, 0, 1);
        } catch (NullPointerException e) {
            System.out.println("null source: " + e.getClass().getName() + " " + before);
        }
        try {
            System.arraycopy(new String[1], 0, small, 0, 1);
        } catch (ArrayStoreException e) {
            System.out.println("store: " + e.getClass().getName() + " " + keep);
        }
        try {
            new Leaky().tryClone();
        } catch (CloneNotSupportedException e) {
            System.out.println("clone refused: " + e.getClass().getName());
        }
    }

    static int throughFrames(int n) throws CloneNotSupportedException {
        if (n == 0) return new Leaky().tryClone().hashCode();
        return throughFrames(n - 1) + 1;
    }

    static int addDepth(int a, int b) {
        return AccessController.doPrivileged(new PrivilegedAction<Integer>() {
            public Integer run() {
                return a * 10 + b;
            }
        });
    }

    // Natives that run Java code: the caller's locals and operand stack after the call.
    static void javaInside() throws Exception {
        int x = 3;
        long y = 5;
        String z = "z";
        int r = x + addDepth(x, 4) * 2 + (int) y;
        System.out.println("doPrivileged: " + r + " " + x + " " + y + " " + z);
        try {
            AccessController.doPrivileged(new PrivilegedAction<Object>() {
                public Object run() {
                    throw new IllegalStateException("inside " + z);
                }
            });
        } catch (IllegalStateException e) {
            System.out.println("through the native: " + e.getMessage() + " " + x);
        }
        Method m = Main.class.getDeclaredMethod("addDepth", int.class, int.class);
        int total = 0;
        for (int i = 0; i < 4; i++) total += (Integer) m.invoke(null, i, i + 1) + x;
        System.out.println("reflection: " + total + " " + y);
    }

    static int depth;

    static int recurseReflectively(int n) throws Throwable {
        depth = n;
        try {
            return (Integer) RECURSE.invoke(null, n + 1) + 1;
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    static final Method RECURSE;
    static {
        try {
            RECURSE = Main.class.getDeclaredMethod("recurseReflectively", int.class);
        } catch (NoSuchMethodException e) {
            throw new AssertionError(e);
        }
    }

    public static void main(String[] args) throws Exception {
        results();
        caughtHere();
        try {
            throughFrames(5);
        } catch (CloneNotSupportedException e) {
            System.out.println("through frames: " + e.getClass().getName());
        }
        javaInside();
        try {
            recurseReflectively(0);
            System.out.println("no overflow");
        } catch (StackOverflowError e) {
            // a sanitizer build's native frames are several times larger: 20 levels there, 45 optimised
            System.out.println("overflow through a native: " + (depth > 10));
        } catch (Throwable t) {
            System.out.println("unexpected " + t);
        }
        System.out.println("after overflow: " + addDepth(1, 2));
        caughtHere();
    }
}
