import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;

// What the VM itself does, seen from a program: two threads racing to initialise one class (one
// runs the initialiser, the other waits and then sees it done), an initialiser that fails seen from
// a second thread, super calls of default methods through two levels of interfaces, monitors used
// without owning them, multi-dimensional arrays with zero and partial dimensions, string switches
// over colliding hash codes, array element stores of the wrong type, identity hash codes across
// collections, weak and phantom references cleared and queued, the arithmetic of conversions, and
// array requests the heap cannot take (too long for any heap, or only for this one) and the
// program going on afterwards.
public class Main {
    static final List<String> events = new ArrayList<String>();

    static synchronized void event(String e) {
        events.add(e);
    }

    static class Slow {
        static final int VALUE;

        static {
            event("Slow init begins on " + Thread.currentThread().getName());
            try {
                Thread.sleep(200);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            VALUE = 42;
            event("Slow init ends");
        }
    }

    static class Failing {
        static int value = Integer.parseInt("not a number");
    }

    static void initialisation() throws Exception {
        Thread a = new Thread(() -> event("a sees " + Slow.VALUE), "a");
        Thread b = new Thread(() -> event("b sees " + Slow.VALUE), "b");
        a.start();
        Thread.sleep(50);
        b.start();
        a.join();
        b.join();
        // The two threads print in either order once the initialiser is done: sorted, the initialiser's
        // lines come first.
        java.util.Collections.sort(events);
        for (String e : events) System.out.println(e.startsWith("Slow init begins") ? "Slow init begins" : e);
        events.clear();
        final Throwable[] seen = new Throwable[2];
        for (int i = 0; i < 2; i++) {
            final int k = i;
            Thread t = new Thread(() -> {
                try {
                    System.out.println(Failing.value);
                } catch (Throwable e) {
                    seen[k] = e;
                }
            });
            t.start();
            t.join();
        }
        System.out.println("first thread: " + seen[0].getClass().getName() + " caused by " + seen[0].getCause());
        System.out.println("second thread: " + seen[1]);
        try {
            Class.forName("Main$Failing");
        } catch (NoClassDefFoundError e) {
            System.out.println("forName: " + e);
        }
        Class<?> c = Class.forName("Main$Failing", false, Main.class.getClassLoader());
        System.out.println("forName without initialisation: " + c.getName());
    }

    interface Base {
        default String name() {
            return "Base";
        }
    }

    interface Left extends Base {
        default String name() {
            return "Left>" + Base.super.name();
        }
    }

    interface Right extends Base {
    }

    static class Both implements Left, Right {
        public String name() {
            return "Both>" + Left.super.name();
        }
    }

    static class Plain implements Right {
    }

    static void defaults() throws Exception {
        System.out.println(new Both().name());
        System.out.println(new Plain().name());
        Method m = Left.class.getMethod("name");
        System.out.println("reflective call through Left: " + m.invoke(new Both()) + ", default: " + m.isDefault());
        System.out.println("Base.name on Plain: " + Base.class.getMethod("name").invoke(new Plain()));
    }

    static void monitors() throws Exception {
        Object lock = new Object();
        Runnable[] misuse = {
            () -> {
                try {
                    lock.wait();
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            },
            () -> lock.notify(),
            () -> lock.notifyAll(),
            () -> {
                try {
                    lock.wait(10);
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            },
        };
        for (Runnable r : misuse) {
            try {
                r.run();
                System.out.println("no error");
            } catch (IllegalMonitorStateException e) {
                System.out.println("IllegalMonitorStateException");
            }
        }
        try {
            lock.wait(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("wait(-1): " + e);
        } catch (IllegalMonitorStateException e) {
            System.out.println("wait(-1) without the monitor: IllegalMonitorStateException");
        }
        synchronized (lock) {
            try {
                lock.wait(-1);
            } catch (IllegalArgumentException e) {
                System.out.println("wait(-1) holding the monitor: " + e);
            }
            try {
                lock.wait(0, 1000000);
            } catch (IllegalArgumentException e) {
                System.out.println("wait(0, 1000000): " + e);
            }
            lock.wait(1, 5);
            lock.notify();
            System.out.println("holding: " + Thread.holdsLock(lock));
        }
        System.out.println("released: " + Thread.holdsLock(lock));
    }

    static void arrays() {
        int[][][] zero = new int[3][0][];
        System.out.println("new int[3][0][]: " + zero.length + " " + zero[2].length);
        long[][] partial = new long[2][];
        System.out.println("new long[2][]: " + partial[1]);
        Object[][] grid = (Object[][]) Array.newInstance(String.class, 2, 3);
        System.out.println("Array.newInstance(String, 2, 3): " + grid.getClass().getName() + " " + grid[1].length);
        try {
            int[][] bad = new int[2][-1];
            System.out.println(bad.length);
        } catch (NegativeArraySizeException e) {
            System.out.println("new int[2][-1]: NegativeArraySizeException");
        }
        try {
            Array.newInstance(int.class, 1, 2, -3);
        } catch (NegativeArraySizeException e) {
            System.out.println("Array.newInstance with -3: NegativeArraySizeException");
        }
        try {
            Array.newInstance(void.class, 1);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.newInstance(void): " + e.getClass().getName());
        }
        try {
            Array.newInstance(int.class, new int[0]);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.newInstance no dimensions: " + e.getClass().getName());
        }
        int[] dims = new int[256];
        java.util.Arrays.fill(dims, 1);
        try {
            Array.newInstance(int.class, dims);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.newInstance 256 dimensions: " + e.getClass().getName());
        }
        Object deep = Array.newInstance(int.class, new int[255]);
        System.out.println("255 dimensions: " + deep.getClass().getName().length());
        Object[] numbers = new Integer[1];
        String[] texts = {"a"};
        Object[][] rows = new String[1][];
        Object[] cases = {numbers, texts, rows};
        Object[] values = {"text", 1, new Object[0], new Integer[0]};
        for (Object target : cases) {
            for (Object v : values) {
                try {
                    if (target instanceof Object[][]) ((Object[]) target)[0] = v;
                    else ((Object[]) target)[0] = v;
                    System.out.print(" ok");
                } catch (ArrayStoreException e) {
                    System.out.print(" " + e.getMessage());
                }
            }
            System.out.println();
        }
    }

    static String kind(String s) {
        switch (s) {
            case "Aa": return "Aa";
            case "BB": return "BB";
            case "AaAa": return "AaAa";
            case "BBBB": return "BBBB";
            case "AaBB": return "AaBB";
            case "": return "empty";
            default: return "other(" + s + ")";
        }
    }

    static void stringSwitch() {
        StringBuilder sb = new StringBuilder();
        for (String s : new String[] {"Aa", "BB", "AaAa", "BBBB", "AaBB", "BBAa", "", "C#", "Ab"}) {
            sb.append(s.hashCode()).append(':').append(kind(s)).append(' ');
        }
        System.out.println(sb.toString().trim());
        try {
            kind(null);
        } catch (NullPointerException e) {
            System.out.println("switch on null: NullPointerException");
        }
    }

    static void identity() {
        Object[] objects = new Object[64];
        int[] hashes = new int[64];
        for (int i = 0; i < objects.length; i++) {
            objects[i] = new byte[i * 100];
            hashes[i] = System.identityHashCode(objects[i]);
        }
        for (int round = 0; round < 3; round++) {
            List<byte[]> garbage = new ArrayList<byte[]>();
            for (int i = 0; i < 2000; i++) garbage.add(new byte[1000]);
            System.gc();
        }
        int same = 0;
        for (int i = 0; i < objects.length; i++) {
            if (System.identityHashCode(objects[i]) == hashes[i] && objects[i].hashCode() == hashes[i]) same++;
        }
        System.out.println("identity hashes kept: " + same + " of " + objects.length);
        System.out.println("identityHashCode(null): " + System.identityHashCode(null));
        String s = new String("x");
        System.out.println("String hash is not the identity hash: " + (s.hashCode() == "x".hashCode()));
    }

    static void references() throws Exception {
        ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
        Object strong = new Object();
        WeakReference<Object> kept = new WeakReference<Object>(strong, queue);
        WeakReference<Object> weak = new WeakReference<Object>(new Object(), queue);
        PhantomReference<Object> phantom = new PhantomReference<Object>(new Object(), queue);
        System.out.println("phantom get: " + phantom.get());
        List<Reference<?>> queued = new ArrayList<Reference<?>>();
        for (int i = 0; i < 50 && queued.size() < 2; i++) {
            System.gc();
            Reference<?> r = queue.remove(100);
            if (r != null) queued.add(r);
        }
        System.out.println("queued: " + queued.size() + ", weak among them: " + queued.contains(weak)
                + ", phantom among them: " + queued.contains(phantom));
        System.out.println("weak cleared: " + (weak.get() == null) + ", kept: " + (kept.get() == strong));
        System.out.println("poll afterwards: " + queue.poll());
        WeakReference<Object> unqueued = new WeakReference<Object>(new Object());
        System.out.println("enqueue without a queue: " + unqueued.enqueue() + ", isEnqueued: " + unqueued.isEnqueued());
        WeakReference<Object> manual = new WeakReference<Object>(strong, queue);
        System.out.println("enqueue: " + manual.enqueue() + " then " + manual.enqueue() + ", polled: "
                + (queue.poll() == manual));
    }

    static void conversions() {
        double[] ds = {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 1e19, -1e19, 2147483647.9,
                -2147483648.9, -0.0, 0.5, -0.5, 9.223372036854776E18};
        StringBuilder sb = new StringBuilder();
        for (double d : ds) {
            sb.append(d).append("->").append((int) d).append('/').append((long) d).append('/').append((char) d + 0)
                    .append('/').append((short) d).append('/').append((byte) d).append(' ');
        }
        System.out.println(sb.toString().trim());
        float[] fs = {Float.NaN, Float.MAX_VALUE, -Float.MAX_VALUE, 3e9f, -3e9f, 1e-45f};
        sb.setLength(0);
        for (float f : fs) sb.append(f).append("->").append((int) f).append('/').append((long) f).append(' ');
        System.out.println(sb.toString().trim());
        double nan = Double.NaN;
        System.out.println("NaN compares: " + (nan < 1) + (nan > 1) + (nan == nan) + (nan != nan)
                + " compare: " + Double.compare(nan, Double.POSITIVE_INFINITY) + " " + Double.compare(0.0, -0.0)
                + " equals: " + Double.valueOf(nan).equals(nan) + " " + Double.valueOf(0.0).equals(-0.0));
        int one = 1;
        long oneL = 1;
        int[] shifts = {31, 32, 33, 63, 64, 65, -1};
        sb.setLength(0);
        for (int s : shifts) {
            sb.append(s).append(':').append(one << s).append(',').append(-1 >>> s).append(',').append(oneL << s)
                    .append(',').append(-1L >>> s).append(',').append(Long.MIN_VALUE >> s).append(' ');
        }
        System.out.println(sb.toString().trim());
        System.out.println("overflow: " + (Integer.MAX_VALUE + 1) + " " + (Long.MIN_VALUE - 1) + " "
                + (Integer.MIN_VALUE / -1) + " " + (Integer.MIN_VALUE % -1) + " " + (Long.MIN_VALUE / -1L) + " "
                + Math.abs(Integer.MIN_VALUE) + " " + (-Integer.MIN_VALUE) + " " + ((char) -1 + 0));
        System.out.println("floorMod/floorDiv: " + Math.floorMod(-7, 3) + " " + Math.floorMod(7, -3) + " "
                + Math.floorDiv(-7, 3) + " " + Math.floorDiv(Integer.MIN_VALUE, -1) + " " + Math.floorMod(-7L, 3L)
                + " " + (-7 % 3) + " " + (-7.5 % 2) + " " + (7.5 % -2) + " " + Math.IEEEremainder(-7.5, 2));
        try {
            Math.addExact(Integer.MAX_VALUE, 1);
        } catch (ArithmeticException e) {
            System.out.println("addExact: " + e.getMessage());
        }
        try {
            Math.multiplyExact(Long.MAX_VALUE, 2L);
        } catch (ArithmeticException e) {
            System.out.println("multiplyExact: " + e.getMessage());
        }
        try {
            Math.toIntExact(1L << 40);
        } catch (ArithmeticException e) {
            System.out.println("toIntExact: " + e.getMessage());
        }
        int zero = 0;
        try {
            System.out.println(5 % zero);
        } catch (ArithmeticException e) {
            System.out.println("irem: " + e.getMessage());
        }
        System.out.println("fp division by zero: " + (5.0 / zero) + " " + (-5.0f / zero) + " " + (0.0 / zero) + " "
                + (5.0 % zero));
        System.out.println("strictfp: " + strict(1e308, 10.0) + " " + (float) (0.1 + 0.2) + " " + (0.1f + 0.2f)
                + " " + Double.MIN_VALUE / 2 + " " + Float.intBitsToFloat(0x7f800001) + " "
                + Long.toHexString(Double.doubleToLongBits(-0.0)) + " " + Math.round(-2.5) + " "
                + Math.round(2.5f) + " " + Math.round(Double.NaN) + " " + Math.rint(-2.5));
    }

    static void outOfMemory() {
        int[] lengths = {Integer.MAX_VALUE, Integer.MAX_VALUE - 1, Integer.MAX_VALUE - 2, 1 << 30};
        for (int length : lengths) {
            try {
                long[] big = new long[length];
                System.out.println("allocated " + big.length);
            } catch (OutOfMemoryError e) {
                System.out.println("new long[" + length + "]: OutOfMemoryError");
            }
            try {
                Object big = Array.newInstance(byte.class, length);
                System.out.println("allocated " + Array.getLength(big));
            } catch (OutOfMemoryError e) {
                System.out.println("Array.newInstance(byte, " + length + "): OutOfMemoryError");
            }
        }
        try {
            Object[][] grid = new Object[1 << 16][1 << 16];
            System.out.println("allocated " + grid.length);
        } catch (OutOfMemoryError e) {
            System.out.println("new Object[65536][65536]: OutOfMemoryError");
        }
        List<int[]> kept = new ArrayList<int[]>();
        for (int i = 0; i < 100; i++) kept.add(new int[10000]);
        System.out.println("afterwards: " + kept.size() + " arrays of " + kept.get(99).length);
    }

    static strictfp double strict(double a, double b) {
        return a * b / b;
    }

    public static void main(String[] args) throws Exception {
        initialisation();
        defaults();
        monitors();
        arrays();
        stringSwitch();
        identity();
        references();
        conversions();
        outOfMemory();
    }
}
