import java.lang.reflect.*;
import java.util.*;
import sun.misc.Unsafe;

// sun.misc.Unsafe as fast libraries drive it, printing values and never offsets (they are the VM's
// own): atomics on fields, statics and array elements of every type, wider reads and writes over
// narrow arrays, instances without constructors, native memory and copies between heap and native
// memory, parking, and what it refuses (a static field's instance offset and the reverse).

public class Main {
    static final Unsafe U;
    static { try { Field f = Unsafe.class.getDeclaredField("theUnsafe"); f.setAccessible(true); U = (Unsafe) f.get(null); } catch (Exception e) { throw new Error(e); } }
    volatile int count; volatile long total; volatile Object head; String name = "n";
    static volatile int sCount = 5; static String sName = "static";
    static class Init { static int x = 7; static { System.out.println("Init runs"); } int y = 3; Init() { y = 9; } }
    interface Op { Object run() throws Throwable; }
    static void t(String label, Op op) {
        try { System.out.println(label + " -> " + op.run()); }
        catch (Throwable e) { System.out.println(label + " !! " + e.getClass().getName() + ": " + e.getMessage()); }
    }
    public static void main(String[] args) throws Exception {
        Main m = new Main();
        long oc = U.objectFieldOffset(Main.class.getDeclaredField("count"));
        long ot = U.objectFieldOffset(Main.class.getDeclaredField("total"));
        long oh = U.objectFieldOffset(Main.class.getDeclaredField("head"));
        long on = U.objectFieldOffset(Main.class.getDeclaredField("name"));
        t("cas int", () -> U.compareAndSwapInt(m, oc, 0, 5) + " " + U.compareAndSwapInt(m, oc, 0, 6) + " " + m.count);
        t("getAndAdd", () -> U.getAndAddInt(m, oc, 3) + " " + m.count + " " + U.getAndSetInt(m, oc, 1) + " " + m.count);
        t("cas long", () -> U.compareAndSwapLong(m, ot, 0L, 1L << 40) + " " + U.getAndAddLong(m, ot, 2) + " " + m.total + " " + U.getAndSetLong(m, ot, -1) + " " + U.getLongVolatile(m, ot));
        t("cas obj", () -> U.compareAndSwapObject(m, oh, null, "a") + " " + U.compareAndSwapObject(m, oh, new String("a"), "b") + " " + m.head + " " + U.getAndSetObject(m, oh, "c") + " " + m.head);
        t("ordered", () -> { U.putOrderedObject(m, oh, "d"); U.putOrderedInt(m, oc, 77); U.putOrderedLong(m, ot, 78); return m.head + " " + m.count + " " + m.total; });
        t("volatile put", () -> { U.putObjectVolatile(m, on, "nv"); U.putIntVolatile(m, oc, 5); return m.name + " " + U.getObjectVolatile(m, on) + " " + U.getIntVolatile(m, oc); });
        t("static", () -> { Field f = Main.class.getDeclaredField("sCount"); Object b = U.staticFieldBase(f); long o = U.staticFieldOffset(f); boolean ok = U.compareAndSwapInt(b, o, 5, 6); Field g = Main.class.getDeclaredField("sName"); U.putObject(U.staticFieldBase(g), U.staticFieldOffset(g), "changed"); return ok + " " + sCount + " " + U.getInt(b, o) + " " + sName; });
        t("static offset of inst", () -> U.staticFieldOffset(Main.class.getDeclaredField("count")));
        t("inst offset of static", () -> U.objectFieldOffset(Main.class.getDeclaredField("sCount")));
        Class<?>[] arrs = {boolean[].class, byte[].class, short[].class, char[].class, int[].class, long[].class, float[].class, double[].class, Object[].class, String[][].class};
        for (Class<?> a : arrs) {
            t("array " + a.getSimpleName(), () -> {
                Object arr = Array.newInstance(a.getComponentType(), 4);
                long base = U.arrayBaseOffset(a); long scale = U.arrayIndexScale(a);
                switch (a.getSimpleName()) {
                    case "int[]": U.putInt(arr, base + 2 * scale, 42); U.compareAndSwapInt(arr, base + 3 * scale, 0, 9); return Arrays.toString((int[]) arr);
                    case "long[]": U.putLong(arr, base + scale, 42L); U.getAndAddLong(arr, base + 3 * scale, 5); return Arrays.toString((long[]) arr);
                    case "byte[]": U.putByte(arr, base + 1 * scale, (byte) -1); return Arrays.toString((byte[]) arr) + " " + U.getByte(arr, base + scale);
                    case "short[]": U.putShort(arr, base + 3 * scale, (short) 300); return Arrays.toString((short[]) arr);
                    case "char[]": U.putChar(arr, base, 'z'); return Arrays.toString((char[]) arr);
                    case "boolean[]": U.putBoolean(arr, base + 2 * scale, true); return Arrays.toString((boolean[]) arr) + " " + U.getBoolean(arr, base + 2 * scale);
                    case "float[]": U.putFloat(arr, base + scale, 1.5f); return Arrays.toString((float[]) arr);
                    case "double[]": U.putDouble(arr, base + 3 * scale, 2.5); return Arrays.toString((double[]) arr) + " " + U.getDouble(arr, base + 3 * scale);
                    case "Object[]": U.putObject(arr, base + scale, "o"); U.compareAndSwapObject(arr, base + 2 * scale, null, "p"); U.putOrderedObject(arr, base + 3 * scale, "q"); return Arrays.toString((Object[]) arr) + " " + U.getObjectVolatile(arr, base + 2 * scale);
                    default: U.putObject(arr, base + scale, new String[]{"x"}); return Arrays.deepToString((Object[]) arr);
                }
            });
        }
        t("allocateInstance", () -> { Init i = (Init) U.allocateInstance(Init.class); return i.y + " " + Init.x; });
        t("allocateInstance abstract", () -> U.allocateInstance(AbstractList.class));
        t("allocateInstance iface", () -> U.allocateInstance(Runnable.class));
        t("allocateInstance array", () -> U.allocateInstance(int[].class));
        t("native memory", () -> {
            long a = U.allocateMemory(32);
            U.setMemory(a, 32, (byte) 0);
            U.putLong(a, 0x0102030405060708L);
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < 8; i++) sb.append(U.getByte(a + i)).append(',');
            U.putInt(a + 8, -2); U.putShort(a + 12, (short) 7); U.putDouble(a + 16, 3.25);
            long b = U.allocateMemory(32);
            U.copyMemory(a, b, 32);
            sb.append(U.getInt(b + 8)).append(',').append(U.getShort(b + 12)).append(',').append(U.getDouble(b + 16)).append(',').append(U.getLong(b));
            b = U.reallocateMemory(b, 64);
            sb.append(',').append(U.getInt(b + 8));
            U.setMemory(b, 4, (byte) 0x7f); sb.append(',').append(Integer.toHexString(U.getInt(b)));
            U.putAddress(b + 24, a); sb.append(',').append(U.getAddress(b + 24) == a);
            U.freeMemory(a); U.freeMemory(b);
            return sb;
        });
        t("copy heap to heap", () -> { byte[] src = {1,2,3,4,5,6,7,8}; long[] dst = new long[1]; U.copyMemory(src, U.arrayBaseOffset(byte[].class), dst, U.arrayBaseOffset(long[].class), 8); return Long.toHexString(dst[0]); });
        t("copy heap to native", () -> { int[] src = {0x11223344, 0x55667788}; long a = U.allocateMemory(8); U.copyMemory(src, U.arrayBaseOffset(int[].class), null, a, 8); long v = U.getLong(a); U.freeMemory(a); return Long.toHexString(v); });
        t("allocate negative", () -> U.allocateMemory(-1));
        t("addressSize pageSize", () -> U.addressSize() + " " + (U.pageSize() > 0));
        t("throwException", () -> { U.throwException(new java.io.IOException("sneaky")); return null; });
        t("park unpark", () -> {
            Thread self = Thread.currentThread();
            U.unpark(self); long t0 = System.nanoTime(); U.park(false, 0L); boolean quick = System.nanoTime() - t0 < 1_000_000_000L;
            U.park(false, 1_000_000L);
            U.park(true, System.currentTimeMillis() - 1);
            Thread th = new Thread(() -> U.park(false, 0L)); th.start(); while (th.getState() != Thread.State.WAITING) Thread.yield(); U.unpark(th); th.join(); 
            Thread th2 = new Thread(() -> { U.park(false, 0L); }); th2.start(); while (th2.getState() != Thread.State.WAITING) Thread.yield(); th2.interrupt(); th2.join();
            U.unpark(null);
            return quick + " " + th.getState() + " " + th2.getState();
        });
        t("shouldBeInitialized", () -> { boolean b = U.shouldBeInitialized(Lazy.class); U.ensureClassInitialized(Lazy.class); return b + " " + U.shouldBeInitialized(Lazy.class); });
        t("fences", () -> { U.loadFence(); U.storeFence(); U.fullFence(); return "ok"; });
        t("getLoadAverage too many", () -> U.getLoadAverage(new double[3], 4));
        t("getLoadAverage over length", () -> U.getLoadAverage(new double[1], 2));
        t("getLoadAverage negative", () -> U.getLoadAverage(new double[3], -1));
        t("getLoadAverage", () -> { double[] avg = {-5, -5, -5}; int n = U.getLoadAverage(avg, 2); return (n == -1 || n == 2 && avg[0] >= 0 && avg[1] >= 0) + " " + avg[2]; });
        t("wide over narrow", () -> {
            byte[] b = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            long bb = U.arrayBaseOffset(byte[].class), bs = U.arrayIndexScale(byte[].class);
            StringBuilder sb = new StringBuilder();
            sb.append(Integer.toHexString(U.getInt(b, bb + bs))).append(' ').append(Long.toHexString(U.getLong(b, bb + 4 * bs)));
            sb.append(' ').append(U.getShort(b, bb + 2 * bs)).append(' ').append((int) U.getChar(b, bb + 10 * bs));
            U.putInt(b, bb + 3 * bs, -1); U.putShort(b, bb, (short) 0x7f7f); U.putLong(b, bb + 4 * bs, 0x1122334455667788L);
            sb.append(' ').append(Arrays.toString(b));
            short[] s = {1, 2, 3, 4};
            long sbase = U.arrayBaseOffset(short[].class), sscale = U.arrayIndexScale(short[].class);
            sb.append(' ').append(Integer.toHexString(U.getInt(s, sbase + sscale))).append(' ').append(Long.toHexString(U.getLong(s, sbase)));
            U.putInt(s, sbase + 2 * sscale, 0x00090008); sb.append(' ').append(Arrays.toString(s));
            char[] c = "abcd".toCharArray();
            U.putLong(c, (long) U.arrayBaseOffset(char[].class), 0x0044004300420041L); sb.append(' ').append(new String(c));
            float[] f = {1.5f, 2.5f};
            sb.append(' ').append(Integer.toHexString(U.getInt(f, (long) U.arrayBaseOffset(float[].class) + U.arrayIndexScale(float[].class))));
            U.putInt(f, (long) U.arrayBaseOffset(float[].class), Float.floatToRawIntBits(-4f)); sb.append(' ').append(Arrays.toString(f));
            int[] ia = {0x01020304, 0x05060708};
            sb.append(' ').append(Long.toHexString(U.getLong(ia, (long) U.arrayBaseOffset(int[].class))));
            return sb;
        });
        t("getUnsafe", () -> Unsafe.getUnsafe());
    }
    static class Lazy { static { System.out.println("Lazy init"); } }
}
