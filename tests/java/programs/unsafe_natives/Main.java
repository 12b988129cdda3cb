import java.lang.reflect.Field;
import java.util.Arrays;
import sun.misc.GC;
import sun.misc.MessageUtils;
import sun.misc.Unsafe;

/**
 * sun.misc.Unsafe on this VM (its offsets are its own: an array offset is the element index, the
 * static base is one shared object): slots of fields, statics and arrays, raw memory and bulk
 * copies, compare-and-swap, classes, raw monitors, parking and the faults mended in the natives.
 */
public class Main {
    static final Unsafe U = theUnsafe();

    /** The instance as libraries take it: getUnsafe refuses classes outside the boot class path. */
    static Unsafe theUnsafe() {
        try {
            Field f = Unsafe.class.getDeclaredField("theUnsafe");
            f.setAccessible(true);
            return (Unsafe) f.get(null);
        } catch (Exception e) {
            throw new Error(e);
        }
    }

    static int staticInt;
    static byte staticByte;
    static long staticLong;
    static Object staticRef;

    int a;
    byte b0;
    byte b1;
    long l;
    Object ref;

    abstract static class Abstract {
    }

    interface Iface {
    }

    static class NoConstructorRun {
        static int initialised;

        static {
            initialised++;
        }

        int v = 7;

        NoConstructorRun() {
            throw new RuntimeException("constructor ran");
        }
    }

    static class Lazy {
        static int touched;
    }

    abstract static class Case {
        abstract Object run() throws Throwable;
    }

    /** What the case answers, or the class and message of what it throws. */
    static String outcome(Case c) {
        try {
            return String.valueOf(c.run());
        } catch (Throwable t) {
            return t.getClass().getName() + ": " + t.getMessage();
        }
    }

    static long field(String name) throws Exception {
        return U.objectFieldOffset(Main.class.getDeclaredField(name));
    }

    public static void main(String[] args) throws Throwable {
        layout();
        arrays();
        statics();
        instances();
        compareAndSwap();
        rawMemory();
        classes();
        monitors();
        parking();
        messages();
    }

    static void layout() {
        System.out.println(outcome(new Case() {
            Object run() {
                return Unsafe.getUnsafe();
            }
        }));
        System.out.println("base " + U.arrayBaseOffset(int[].class) + " scale " + U.arrayIndexScale(long[].class)
                + " object scale " + Unsafe.ARRAY_OBJECT_INDEX_SCALE + " address size " + U.addressSize());
        System.out.println("page size multiple of 4096 " + (U.pageSize() % 4096 == 0));
        // The system's averages (all three, each at least 0), or -1 where it has none.
        final double[] averages = {-1, -1, -1};
        final int found = U.getLoadAverage(averages, 3);
        System.out.println("load average " + (found == -1 || found == 3 && averages[0] >= 0 && averages[1] >= 0 && averages[2] >= 0));
    }

    static void arrays() {
        final int[] ints = {10, 11, 12, 13};
        U.putInt(ints, 1, 99);
        System.out.println("int[] " + U.getInt(ints, 3) + " " + ints[1]);
        final long[] longs = {1L, 2L, 1L << 40};
        U.putLong(longs, 0, -5L);
        System.out.println("long[] " + U.getLong(longs, 2) + " " + longs[0]);
        final Object[] refs = {"x", "y"};
        U.putObject(refs, 0, "z");
        System.out.println("Object[] " + U.getObject(refs, 1) + " " + refs[0]);
        System.out.println(outcome(new Case() {
            Object run() {
                return U.getInt(new float[] {1.5f}, 0);
            }
        }));
        // 64-bit accesses to narrower primitive arrays cover the 8 bytes from the element index on
        // (little-endian), and stay inside the array.
        final byte[] bytes = new byte[12];
        for (int k = 0; k < bytes.length; k++) {
            bytes[k] = (byte) (k * 17 + 1);
        }
        System.out.println("byte[] getLong " + Long.toHexString(U.getLong(bytes, 3)) + " "
                + Long.toHexString(U.getLong(bytes, 4)));
        U.putLong(bytes, 1, 0x1122334455667788L);
        System.out.println("byte[] putLong " + Arrays.toString(bytes));
        final short[] shorts = {0x0102, 0x0304, 0x0506, 0x0708, 0x090a};
        U.putDouble(shorts, 1, Double.longBitsToDouble(0x7ff8aabbccddeeffL));
        System.out.println("short[] " + Long.toHexString(U.getLong(shorts, 0)) + " " + Integer.toHexString(shorts[4]));
        for (final long at : new long[] {5, 12, -1, Long.MAX_VALUE / 2}) {
            System.out.println("byte[12] at " + at + ": " + outcome(new Case() {
                Object run() {
                    return Long.toHexString(U.getLong(bytes, at));
                }
            }) + " / " + outcome(new Case() {
                Object run() {
                    U.putLong(bytes, at, -1L);
                    return "stored";
                }
            }));
        }
        System.out.println("byte[] unchanged " + Arrays.toString(bytes));
        System.out.println(outcome(new Case() {
            Object run() {
                return U.getObject(ints, 0);
            }
        }));
    }

    static void statics() throws Exception {
        Field i = Main.class.getDeclaredField("staticInt");
        U.putInt(U.staticFieldBase(i), U.staticFieldOffset(i), 5);
        Field b = Main.class.getDeclaredField("staticByte");
        U.putByte(U.staticFieldBase(b), U.staticFieldOffset(b), (byte) -1);
        Field l = Main.class.getDeclaredField("staticLong");
        U.putLong(U.staticFieldBase(l), U.staticFieldOffset(l), 1L << 50);
        Field r = Main.class.getDeclaredField("staticRef");
        U.putObject(U.staticFieldBase(r), U.staticFieldOffset(r), "static");
        System.out.println("statics " + staticInt + " " + staticByte + " " + staticLong + " " + staticRef
                + " byte word " + U.getInt(U.staticFieldBase(b), U.staticFieldOffset(b))
                + " read back " + U.getObject(U.staticFieldBase(r), U.staticFieldOffset(r)));
    }

    static void instances() throws Exception {
        Main m = new Main();
        m.a = 41;
        m.b0 = 0x11;
        m.b1 = 0x22;
        U.putByte(m, field("b0"), (byte) 5);
        U.putLong(m, field("l"), -2L);
        U.putObject(m, field("ref"), "ref");
        System.out.println("fields " + U.getInt(m, field("a")) + " " + U.getByte(m, field("b1")) + " " + m.b0 + " "
                + m.b1 + " " + m.l + " " + m.ref);
    }

    static void compareAndSwap() throws Exception {
        Main m = new Main();
        m.a = 1;
        long a = field("a");
        boolean stale = U.compareAndSwapInt(m, a, 0, 2);
        boolean fresh = U.compareAndSwapInt(m, a, 1, 3);
        Object x = "x";
        m.ref = x;
        boolean ref = U.compareAndSwapObject(m, field("ref"), x, "y");
        boolean wide = U.compareAndSwapLong(m, field("l"), 0L, 1L << 40);
        System.out.println("cas " + stale + " " + fresh + " " + m.a + " " + ref + " " + m.ref + " " + wide + " " + m.l);
        long raw = U.allocateMemory(16);
        U.putInt(raw, 7);
        U.putLong(raw + 8, 8L);
        System.out.println("raw cas " + U.compareAndSwapInt(null, raw, 6, 1) + " " + U.compareAndSwapInt(null, raw, 7, 1)
                + " " + U.getInt(raw) + " " + U.compareAndSwapLong(null, raw + 8, 8L, 9L) + " " + U.getLong(raw + 8));
        U.freeMemory(raw);
    }

    static String bytes(long address, int n) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < n; i++) {
            b.append(U.getByte(address + i)).append(i + 1 < n ? "," : "");
        }
        return b.toString();
    }

    static void rawMemory() {
        final long p = U.allocateMemory(32);
        for (int i = 0; i < 8; i++) {
            U.putByte(p + i, (byte) i);
        }
        U.copyMemory(p, p + 2, 5);   // overlapping, forwards
        System.out.println("overlap up " + bytes(p, 8));
        U.copyMemory(p + 2, p, 5);   // overlapping, backwards
        System.out.println("overlap down " + bytes(p, 8));
        byte[] array = {1, 2, 3, 4, 5, 6, 7, 8};
        U.copyMemory(array, 0, null, p + 16, 8);
        System.out.println("from byte[] " + bytes(p + 16, 8));
        int[] ints = new int[2];
        U.copyMemory(null, p + 16, ints, 4, 4);
        System.out.println("into int[] " + Integer.toHexString(ints[0]) + " " + Integer.toHexString(ints[1]));
        U.setMemory(p, 4, (byte) 9);
        U.setMemory(array, 2, 3, (byte) 0);
        System.out.println("set " + bytes(p, 5) + " " + array[1] + array[2] + array[3] + array[4] + array[5]);
        U.putAddress(p, p + 16);
        U.putChar(p + 24, 'c');
        U.putDouble(p + 8, 2.5);
        System.out.println("address " + (U.getAddress(p) == p + 16) + " char " + U.getChar(p + 24) + " double "
                + U.getDouble(p + 8));
        final long q = U.reallocateMemory(p, 4096);
        System.out.println("reallocated keeps " + U.getDouble(q + 8) + " " + U.getChar(q + 24));
        U.freeMemory(q);
        System.out.println(outcome(new Case() {
            Object run() {
                return U.allocateMemory(-1);
            }
        }));
        System.out.println("zero bytes " + U.allocateMemory(0));
    }

    static void classes() {
        System.out.println("should initialise " + U.shouldBeInitialized(Lazy.class));
        U.ensureClassInitialized(Lazy.class);
        System.out.println("after ensure " + U.shouldBeInitialized(Lazy.class));
        System.out.println(outcome(new Case() {
            Object run() {
                return U.shouldBeInitialized(null);
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() throws Throwable {
                NoConstructorRun o = (NoConstructorRun) U.allocateInstance(NoConstructorRun.class);
                return "allocated v=" + o.v + " initialised " + NoConstructorRun.initialised;
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() throws Throwable {
                return U.allocateInstance(Abstract.class);
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() throws Throwable {
                return U.allocateInstance(Iface.class);
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() {
                U.throwException(new Exception("checked, thrown unchecked"));
                return "not thrown";
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() {
                U.throwException(null);
                return "not thrown";
            }
        }));
    }

    static void monitors() throws Exception {
        final Object o = new Object();
        U.monitorEnter(o);
        boolean nested = U.tryMonitorEnter(o);
        final boolean[] other = new boolean[1];
        Thread t = new Thread() {
            public void run() {
                other[0] = U.tryMonitorEnter(o);
            }
        };
        t.start();
        t.join();
        U.monitorExit(o);
        boolean stillHeld = Thread.holdsLock(o);
        U.monitorExit(o);
        System.out.println("monitors nested " + nested + " other thread " + other[0] + " held after one exit "
                + stillHeld + " after two " + Thread.holdsLock(o));
        System.out.println(outcome(new Case() {
            Object run() {
                U.monitorExit(o);
                return "exited";
            }
        }));
        System.out.println(outcome(new Case() {
            Object run() {
                U.monitorEnter(null);
                return "entered";
            }
        }));
    }

    static void parking() throws Exception {
        Thread self = Thread.currentThread();
        U.unpark(self);
        U.unpark(self);
        U.park(false, 0L);   // the permit: returns at once
        U.park(false, 1000000L);   // no permit left (two unparks give one): times out
        U.park(true, System.currentTimeMillis() + 20);
        U.park(false, -1L);
        System.out.println("permit and time-outs passed");
        self.interrupt();
        U.park(false, 0L);
        U.park(false, 0L);
        System.out.println("pending interrupt passes park twice, still interrupted " + Thread.interrupted());
        final Thread parked = new Thread() {
            public void run() {
                U.park(false, 0L);
            }
        };
        parked.start();
        while (parked.getState() != Thread.State.WAITING) {
            Thread.yield();
        }
        U.unpark(parked);
        parked.join();
        final Thread timed = new Thread() {
            public void run() {
                U.park(false, 60000000000L);
            }
        };
        timed.start();
        while (timed.getState() != Thread.State.TIMED_WAITING) {
            Thread.yield();
        }
        U.unpark(timed);
        timed.join();
        U.unpark(timed);   // not alive: nothing
        System.out.println("unparked waiting and timed waiting threads");
    }

    static void messages() throws Exception {
        System.out.flush();
        MessageUtils.toStdout("percent %s and \u00e9 as they are\n");
        long age = GC.maxObjectInspectionAge();
        Thread.sleep(20);
        System.gc();
        long later = GC.maxObjectInspectionAge();
        System.out.println("inspection age grows " + (age >= 0 && later >= age + 20));
    }
}
