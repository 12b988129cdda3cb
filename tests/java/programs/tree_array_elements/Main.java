import com.vantri.kelvra.lang.Debug;

// Element loads and stores of arrays built as block trees, checked against the same work on
// contiguous arrays: loops over one array, over two arrays of one element type in turn, over arrays
// of different element types in one loop, strides that cross leaves, and arrays made again after
// the old ones were collected (their blocks reused).
public class Main {
    static final int[] LENGTHS = {5, 9, 33, 100, 4097, 40000};

    interface Work {
        long run(int n);
    }

    static long bytesAndBooleans(int n) {
        byte[] a = new byte[n];
        boolean[] flags = new boolean[n];
        for (int i = 0; i < n; i++) {
            a[i] = (byte) (i * 7);
            flags[i] = (i % 3) == 0;
        }
        long sum = 0;
        for (int i = n - 1; i >= 0; i--) {
            if (!flags[i]) sum = sum * 31 + a[i];
        }
        return sum;
    }

    static long charsAndShorts(int n) {
        char[] c = new char[n];
        short[] s = new short[n];
        for (int i = 0; i < n; i++) {
            c[i] = (char) (i * 40503);
            s[n - 1 - i] = (short) c[i];
        }
        long sum = 0;
        for (int i = 0; i < n; i += 3) sum = sum * 31 + c[i] + s[i];
        return sum;
    }

    static long intsInTurn(int n) {
        int[] a = new int[n];
        int[] b = new int[n];
        for (int i = 0; i < n; i++) a[i] = i * i;
        for (int i = 0; i < n; i++) b[i] = a[n - 1 - i] - a[i];
        long sum = 0;
        for (int step = 1; step < 40; step += 13) {
            for (int i = 0; i < n; i += step) sum = sum * 17 + b[i];
        }
        return sum;
    }

    static long longsAndDoubles(int n) {
        long[] l = new long[n];
        double[] d = new double[n];
        float[] f = new float[n];
        for (int i = 0; i < n; i++) {
            l[i] = (long) i << 33 | i;
            d[i] = i * 0.5;
            f[i] = i * 0.25f;
        }
        long sum = 0;
        for (int i = 0; i < n; i++) sum = sum * 31 + l[i] + (long) (d[n - 1 - i] * 4) + (long) (f[i] * 8);
        return sum;
    }

    static long references(int n) {
        Object[] o = new Object[n];
        String[] s = new String[n];
        for (int i = 0; i < n; i++) {
            s[i] = "s" + (i % 50);
            o[n - 1 - i] = s[i];
        }
        long sum = 0;
        for (int i = 0; i < n; i += 2) sum = sum * 31 + o[i].hashCode() + s[i].length();
        return sum;
    }

    // Arrays made, filled and dropped; the next ones must read as zeros wherever they lie.
    static long remade(int n) {
        long sum = 0;
        for (int round = 0; round < 4; round++) {
            int[] a = new int[n];
            long[] l = new long[n];
            for (int i = 0; i < n; i++) {
                sum += a[i] + l[i];
                a[i] = round + i;
                l[i] = round * i;
            }
            for (int i = 0; i < n; i++) sum = sum * 3 + a[i] + l[i];
            a = null;
            l = null;
            System.gc();
        }
        return sum;
    }

    public static void main(String[] args) {
        String[] names = {"bytes and booleans", "chars and shorts", "ints in turn", "longs and doubles", "references", "remade"};
        Work[] works = {Main::bytesAndBooleans, Main::charsAndShorts, Main::intsInTurn, Main::longsAndDoubles,
                Main::references, Main::remade};
        Debug.nativeForceTreeArrays(true);
        boolean tree = Debug.nativeGetArrayDepth(new int[40000]) > 1;
        Debug.nativeForceTreeArrays(false);
        System.out.println("tree arrays of two levels or more: " + tree);
        for (int w = 0; w < works.length; w++) {
            for (int n : LENGTHS) {
                Debug.nativeForceTreeArrays(true);
                long inTree = works[w].run(n);
                Debug.nativeForceTreeArrays(false);
                long contiguous = works[w].run(n);
                System.out.println(names[w] + " " + n + ": " + (inTree == contiguous ? "same" : "differs " + inTree + " " + contiguous));
            }
        }
    }
}
