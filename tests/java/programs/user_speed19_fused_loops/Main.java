// Loops whose bodies load an int local and then a second int local or a small constant and operate
// on the two, or load an array from a local and then an element at such an index: every operation,
// every load form (short and long local slots, each constant form), branches that land between the
// loads, shift counts beyond 31, overflow, null arrays, indices out of bounds, and arrays held as
// block trees where the VM can make them. Each loop runs many times, so later iterations run what
// the first one saw; the sums must be the JDK's.
import java.lang.reflect.Method;

public class Main {
    static long mix(long sum, int v) { return sum * 31 + v; }
    static long mix(long sum, long v) { return sum * 31 + v; }

    // Slots: a 0, b 1, c 2, d 3, rounds 4, e 5, f 6, g 7, h 8, n 9, sum 10-11, i 12.
    static long intOps(int a, int b, int c, int d, int rounds) {
        int e = a ^ 0x5a5a, f = b * 3, g = -c, h = d + 1, n = 33;
        long sum = 0;
        for (int i = 0; i < rounds; i++) {
            // two short local slots, every operation
            sum = mix(sum, a + b); sum = mix(sum, b - a); sum = mix(sum, c * d);
            sum = mix(sum, a << d); sum = mix(sum, b >> c); sum = mix(sum, c >>> a);
            sum = mix(sum, d & b); sum = mix(sum, a | c); sum = mix(sum, b ^ d);
            // long slots, mixed slots, shift counts beyond 31 and negative
            sum = mix(sum, e + f); sum = mix(sum, f - g); sum = mix(sum, g * h);
            sum = mix(sum, e << n); sum = mix(sum, f >> n); sum = mix(sum, g >>> n);
            sum = mix(sum, h & e); sum = mix(sum, e | g); sum = mix(sum, f ^ h);
            sum = mix(sum, a + e); sum = mix(sum, e - a); sum = mix(sum, i * i);
            sum = mix(sum, a << g); sum = mix(sum, i >>> c);
            // constants: iconst_m1 to iconst_5, bipush, sipush
            sum = mix(sum, a * -1); sum = mix(sum, f + 0); sum = mix(sum, e | 1); sum = mix(sum, d - 2);
            sum = mix(sum, c & 3); sum = mix(sum, a ^ 4); sum = mix(sum, b << 5);
            sum = mix(sum, g * 100); sum = mix(sum, h >>> 17); sum = mix(sum, a & 127); sum = mix(sum, b + -100);
            sum = mix(sum, c ^ 30000); sum = mix(sum, d * -1000); sum = mix(sum, e >> 300); sum = mix(sum, i << 31);
            // a branch that lands on the second load
            sum = mix(sum, ((i & 1) == 0 ? a : b) + c);
            sum = mix(sum, ((i & 2) == 0 ? e : f) * 7);
            sum = mix(sum, ((i % 3) == 0 ? g : h) - -1);
            a += i; b -= 3 * i; c ^= i << 7; d = (d >>> 1) | (i << 30);
        }
        return sum;
    }

    static long elements(int[] ia, byte[] ba, char[] ca, short[] sa, long[] la, float[] fa, double[] da,
                         boolean[] za, int rounds) {
        long sum = 0;
        for (int i = 0; i < rounds; i++) {
            int k = i % 5;
            try {
                sum = mix(sum, ia[k]); sum = mix(sum, ba[k]); sum = mix(sum, ca[k]); sum = mix(sum, sa[k]);
                sum = mix(sum, la[k]); sum = mix(sum, Float.floatToIntBits(fa[k]));
                sum = mix(sum, Double.doubleToLongBits(da[k])); sum = mix(sum, za[k] ? 1 : 2);
                sum = mix(sum, ia[0]); sum = mix(sum, ba[1]); sum = mix(sum, ca[2]); sum = mix(sum, sa[3]);
                sum = mix(sum, la[4]); sum = mix(sum, ia[-1 + 1]); sum = mix(sum, ca[100]); sum = mix(sum, sa[1000]);
                sum = mix(sum, ((i & 1) == 0 ? ia : ia.clone())[k]);
                sum = mix(sum, ia[i]);
            } catch (ArrayIndexOutOfBoundsException x) {
                sum = mix(sum, 17);
            } catch (NullPointerException x) {
                sum = mix(sum, 19);
            }
        }
        return sum;
    }

    static Method forceTrees;
    static int[] ints(int n, int seed) {
        int[] a = new int[n];
        for (int i = 0; i < n; i++) a[i] = seed * (i + 1) ^ (i << 20);
        return a;
    }

    static long allElements(int n, int rounds, boolean nulls) {
        int[] ia = ints(n, -7);
        byte[] ba = new byte[n]; char[] ca = new char[n]; short[] sa = new short[n];
        long[] la = new long[n]; float[] fa = new float[n]; double[] da = new double[n]; boolean[] za = new boolean[n];
        for (int i = 0; i < n; i++) {
            ba[i] = (byte) (i * 37); ca[i] = (char) (60000 + i); sa[i] = (short) (-30000 + i * 11);
            la[i] = Long.MIN_VALUE + i * 0x123456789L; fa[i] = -i / 3.0f; da[i] = i * Math.PI; za[i] = (i & 2) != 0;
        }
        return elements(nulls ? null : ia, ba, ca, sa, la, fa, da, za, rounds)
            + 3 * elements(ia, nulls ? null : ba, ca, sa, la, fa, nulls ? null : da, za, rounds);
    }

    // Arrays in locals beyond slot 3, read in a nested loop.
    static long grid(int rows, int cols) {
        int[][] rowsOf = new int[rows][];
        for (int r = 0; r < rows; r++) rowsOf[r] = ints(cols, r + 1);
        long sum = 0;
        for (int r = 0; r < rows; r++) {
            int[] row = rowsOf[r];
            for (int c = 0; c < cols; c++) sum = mix(sum, row[c] + row[cols - 1 - c] * c);
        }
        return sum;
    }

    static void trees(boolean on) throws Exception {
        if (forceTrees != null) forceTrees.invoke(null, on);
    }

    public static void main(String[] args) throws Exception {
        try {
            forceTrees = Class.forName("com.vantri.kelvra.lang.Debug").getMethod("nativeForceTreeArrays", boolean.class);
        } catch (ClassNotFoundException e) {
            forceTrees = null;   // another VM: contiguous arrays only
        }
        int[][] args4 = {{1, 2, 3, 4}, {-1, 31, 32, 33}, {Integer.MAX_VALUE, Integer.MIN_VALUE, -33, 65},
                         {0x7fff, -0x8000, 100000, -100000}};
        for (int[] v : args4) {
            for (int rounds : new int[] {0, 1, 2, 50}) {
                System.out.println("intOps " + v[0] + " " + v[1] + " " + v[2] + " " + v[3] + " x" + rounds + ": "
                    + intOps(v[0], v[1], v[2], v[3], rounds));
            }
        }
        for (int n : new int[] {1001, 2000, 5}) {
            for (boolean nulls : new boolean[] {false, true}) {
                System.out.println("elements " + n + " nulls=" + nulls + ": " + allElements(n, 40, nulls));
                trees(true);
                long tree;
                try {
                    tree = allElements(n, 40, nulls);
                } finally {
                    trees(false);
                }
                System.out.println("elements as trees " + n + " nulls=" + nulls + ": " + tree);
            }
        }
        System.out.println("grid: " + grid(7, 300));
        trees(true);
        long tree;
        try {
            tree = grid(7, 300);
        } finally {
            trees(false);
        }
        System.out.println("grid as trees: " + tree);
    }
}
