import java.lang.reflect.Field;
import sun.misc.Unsafe;
/**
 * sun.misc.Unsafe's compare-and-swap and the read-modify-write methods on top of it applied to
 * primitive arrays of other kinds than int[] and long[], as byte-buffer and hashing libraries do
 * (a byte[] read and swapped four or eight bytes at a time at base + index * scale); only values
 * are printed, never offsets.
 */
public class Main {
    public static void main(String[] a) throws Exception {
        Field f = Unsafe.class.getDeclaredField("theUnsafe"); f.setAccessible(true);
        Unsafe u = (Unsafe) f.get(null);
        long bb = u.arrayBaseOffset(byte[].class);
        byte[] b = new byte[16];
        System.out.println(u.compareAndSwapInt(b, bb + 4, 0, 0x01020304) + " " + java.util.Arrays.toString(b));
        System.out.println(u.compareAndSwapInt(b, bb + 4, 0, 7) + " " + u.getInt(b, bb + 4));
        System.out.println(u.compareAndSwapLong(b, bb + 8, 0L, -1L) + " " + java.util.Arrays.toString(b));
        System.out.println(u.getAndAddInt(b, bb, 5) + " " + u.getAndAddInt(b, bb, 5) + " " + u.getInt(b, bb));
        System.out.println(u.getAndAddLong(b, bb + 8, 2) + " " + u.getLong(b, bb + 8));
        System.out.println(u.getAndSetInt(b, bb, 99) + " " + u.getIntVolatile(b, bb));
        long cb = u.arrayBaseOffset(char[].class);
        char[] c = new char[8];
        System.out.println(u.compareAndSwapInt(c, cb, 0, 0x00410042) + " " + new String(c, 0, 2));
        long lb = u.arrayBaseOffset(long[].class);
        long[] l = new long[2];
        System.out.println(u.compareAndSwapInt(l, lb, 0, 5) + " " + l[0]);
        System.out.println(u.getAndAddInt(l, lb + u.arrayIndexScale(long[].class), 1) + " " + l[1]);
        System.out.println(u.compareAndSwapLong(l, lb, 4L, 6L) + " " + u.compareAndSwapLong(l, lb, 5L, 6L) + " " + l[0]);
        int[] ints = new int[2];
        long ib = u.arrayBaseOffset(int[].class);
        System.out.println(u.compareAndSwapLong(ints, ib, 0L, (3L << 32) | 2L) + " " + ints[0] + " " + ints[1]);
        boolean[] flags = new boolean[8];
        System.out.println(u.compareAndSwapInt(flags, u.arrayBaseOffset(boolean[].class) + 4, 0, 0x01000001) + " "
                + java.util.Arrays.toString(flags));
        double[] d = new double[1];
        System.out.println(u.compareAndSwapLong(d, u.arrayBaseOffset(double[].class), 0L, Double.doubleToRawLongBits(2.5)) + " " + d[0]);
        short[] s = new short[4];
        System.out.println(u.getAndAddLong(s, u.arrayBaseOffset(short[].class), 0x0001000200030004L) + " " + java.util.Arrays.toString(s));
        float[] fl = new float[2];
        System.out.println(u.compareAndSwapInt(fl, u.arrayBaseOffset(float[].class) + u.arrayIndexScale(float[].class), 0, Float.floatToRawIntBits(1.5f)) + " " + fl[1]);
        u.putIntVolatile(b, bb + 12, 0x11223344); System.out.println(java.util.Arrays.toString(b));
        u.putOrderedLong(b, bb, 0x0102030405060708L); System.out.println(java.util.Arrays.toString(b));
    }
}
