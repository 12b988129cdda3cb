import java.util.Arrays;
import java.util.Random;

/**
 * Arrays.sort of every primitive type over many array shapes and lengths (around the insertion and
 * counting limits), whole arrays and ranges. Each sorted range must be in Java's order and hold the
 * same keys as before, the elements outside it must stay where they were, and a digest of all the
 * elements' bits is printed.
 */
public class Main {
    interface Shape {
        int value(int i, int n, Random r);
    }

    static final String[] SHAPE_NAMES = {
        "ascending", "descending", "equal", "two-keys", "sawtooth", "organ-pipe", "random",
        "few-distinct", "almost-sorted", "stagger", "wide-random"};
    static final Shape[] SHAPES = {
        (i, n, r) -> i,
        (i, n, r) -> n - i,
        (i, n, r) -> 7,
        (i, n, r) -> i % 2,
        (i, n, r) -> i % 17,
        (i, n, r) -> i < n / 2 ? i : n - i,
        (i, n, r) -> r.nextInt(),
        (i, n, r) -> r.nextInt(5) - 2,
        (i, n, r) -> r.nextInt(20) == 0 ? r.nextInt(n + 1) : i,
        (i, n, r) -> (i * 13 + i % 11) % (n + 1),
        (i, n, r) -> r.nextInt(200000) - 100000,
    };
    static final int[] LENGTHS = {0, 1, 2, 3, 5, 28, 29, 30, 31, 46, 47, 48, 49, 100, 285, 286, 287, 1000};

    static long digest;
    static int failures;

    static void mix(long bits) {
        digest = digest * 1000003L + bits;
    }

    static int[] values(int shape, int n) {
        Random r = new Random(shape * 1009L + n);
        int[] v = new int[n];
        for (int i = 0; i < n; i++) {
            v[i] = SHAPES[shape].value(i, n, r);
        }
        return v;
    }

    static void check(String what, boolean ok) {
        if (!ok) {
            failures++;
            System.out.println("WRONG ORDER: " + what);
        }
    }

    /** A sum of the keys' bits that does not depend on their order: a lost or doubled key changes it. */
    static long contentSum(long[] bits, int from, int to) {
        long sum = 0;
        for (int i = from; i < to; i++) {
            sum += bits[i] * (bits[i] | 1);
        }
        return sum;
    }

    /** The bits of one type's copy of the keys, and whether a[from, to) is in Java's order. */
    static long[] bitsOf(Object array) {
        int n = java.lang.reflect.Array.getLength(array);
        long[] bits = new long[n];
        for (int i = 0; i < n; i++) {
            Object x = java.lang.reflect.Array.get(array, i);
            bits[i] = x instanceof Float ? Float.floatToRawIntBits((Float) x)
                : x instanceof Double ? Double.doubleToRawLongBits((Double) x)
                : x instanceof Character ? (Character) x : ((Number) x).longValue();
        }
        return bits;
    }

    static boolean inOrder(Object array, int from, int to) {
        for (int i = from + 1; i < to; i++) {
            Object x = java.lang.reflect.Array.get(array, i - 1);
            Object y = java.lang.reflect.Array.get(array, i);
            @SuppressWarnings("unchecked")
            int order = ((Comparable<Object>) x).compareTo(y);
            if (order > 0) {
                return false;
            }
        }
        return true;
    }

    static void sortAll(String name, int[] v, int from, int to) {
        int n = v.length;
        byte[] b = new byte[n];
        char[] c = new char[n];
        short[] s = new short[n];
        int[] a = v.clone();
        long[] l = new long[n];
        float[] f = new float[n];
        double[] d = new double[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) v[i];
            c[i] = (char) v[i];
            s[i] = (short) v[i];
            l[i] = v[i] * 0x100000001L;
            f[i] = v[i] / 4f;
            d[i] = v[i] / 3.0;
        }
        Object[] arrays = {b, c, s, a, l, f, d};
        long[][] before = new long[arrays.length][];
        for (int t = 0; t < arrays.length; t++) {
            before[t] = bitsOf(arrays[t]);
        }
        if (from == 0 && to == n) {
            Arrays.sort(b);
            Arrays.sort(c);
            Arrays.sort(s);
            Arrays.sort(a);
            Arrays.sort(l);
            Arrays.sort(f);
            Arrays.sort(d);
        } else {
            Arrays.sort(b, from, to);
            Arrays.sort(c, from, to);
            Arrays.sort(s, from, to);
            Arrays.sort(a, from, to);
            Arrays.sort(l, from, to);
            Arrays.sort(f, from, to);
            Arrays.sort(d, from, to);
        }
        digest = 17;
        for (int t = 0; t < arrays.length; t++) {
            long[] after = bitsOf(arrays[t]);
            boolean ok = inOrder(arrays[t], from, to)
                && contentSum(after, from, to) == contentSum(before[t], from, to);
            for (int i = 0; i < n; i++) {
                ok &= (i >= from && i < to) || after[i] == before[t][i];
                mix(after[i]);
            }
            check(name + " n=" + n + " " + arrays[t].getClass().getSimpleName(), ok);
        }
        System.out.println(name + " n=" + n + " [" + from + "," + to + ") digest=" + Long.toHexString(digest));
    }

    static void shapes() {
        for (int shape = 0; shape < SHAPES.length; shape++) {
            for (int n : LENGTHS) {
                sortAll(SHAPE_NAMES[shape], values(shape, n), 0, n);
            }
            int[] v = values(shape, 700);
            sortAll(SHAPE_NAMES[shape] + " range", v, 123, 611);
            sortAll(SHAPE_NAMES[shape] + " short range", v, 650, 690);
            sortAll(SHAPE_NAMES[shape] + " empty range", v, 300, 300);
        }
    }

    /** Long runs of byte, short and char keys that are counted rather than compared. */
    static void counted() {
        for (int n : new int[] {3200, 3201}) {
            sortAll("few-distinct", values(7, n), 0, n);
            sortAll("wide-random", values(10, n), 0, n);
            sortAll("wide-random range", values(10, n + 2), 1, n + 1);
        }
        Random r = new Random(42);
        byte[] b = new byte[5000];
        r.nextBytes(b);
        Arrays.sort(b, 10, 4990);
        digest = 1;
        for (byte x : b) {
            mix(x);
        }
        System.out.println("bytes " + b[0] + " " + b[10] + " " + b[4989] + " " + b[4999] + " digest=" + Long.toHexString(digest));
        short[] s = new short[20000];
        char[] c = new char[20000];
        for (int i = 0; i < s.length; i++) {
            int x = r.nextInt();
            s[i] = (short) x;
            c[i] = (char) (x >>> 7);
        }
        Arrays.sort(s);
        Arrays.sort(c);
        digest = 1;
        boolean ok = true;
        for (int i = 0; i < s.length; i++) {
            mix(s[i]);
            mix(c[i]);
            ok &= i == 0 || (s[i - 1] <= s[i] && c[i - 1] <= c[i]);
        }
        check("counted shorts and chars", ok);
        System.out.println("shorts " + s[0] + " .. " + s[s.length - 1] + ", chars " + (int) c[0] + " .. "
            + (int) c[c.length - 1] + " digest=" + Long.toHexString(digest));
    }

    /** NaNs last, -0.0 before 0.0, infinities at the ends, in arrays long enough to be split. */
    static void specialFloats() {
        float[] fs = {Float.NaN, 0.0f, -0.0f, Float.NEGATIVE_INFINITY, 1.5f, -0.0f, Float.MIN_VALUE,
            -Float.MIN_VALUE, Float.POSITIVE_INFINITY, 0.0f, Float.MAX_VALUE, -Float.MAX_VALUE,
            Float.intBitsToFloat(0x7fc00000), -2.5f};
        double[] ds = {Double.NaN, 0.0, -0.0, Double.NEGATIVE_INFINITY, 1.5, -0.0, Double.MIN_VALUE,
            -Double.MIN_VALUE, Double.POSITIVE_INFINITY, 0.0, Double.MAX_VALUE, -Double.MAX_VALUE,
            Double.longBitsToDouble(0x7ff8000000000000L), -2.5};
        for (int copies : new int[] {1, 4, 40, 400}) {
            float[] f = new float[fs.length * copies];
            double[] d = new double[ds.length * copies];
            Random r = new Random(copies);
            for (int i = 0; i < f.length; i++) {
                f[i] = fs[r.nextInt(fs.length)];
                d[i] = ds[r.nextInt(ds.length)];
            }
            float[] fRange = f.clone();
            Arrays.sort(f);
            Arrays.sort(d);
            Arrays.sort(fRange, 1, fRange.length - 1);
            boolean ok = true;
            int negativeZeros = 0;
            int nans = 0;
            for (int i = 0; i < f.length; i++) {
                if (i > 0) {
                    ok &= Float.compare(f[i - 1], f[i]) <= 0 && Double.compare(d[i - 1], d[i]) <= 0;
                }
                if (Float.floatToRawIntBits(f[i]) == 0x80000000) {
                    negativeZeros++;
                }
                if (Double.isNaN(d[i])) {
                    nans++;
                }
            }
            for (int i = 2; i < fRange.length - 1; i++) {
                ok &= Float.compare(fRange[i - 1], fRange[i]) <= 0;
            }
            check("special values x" + copies, ok);
            int shown = Math.min(f.length, 16);
            System.out.println("floats x" + copies + " head " + Arrays.toString(Arrays.copyOf(f, shown))
                + " tail " + Arrays.toString(Arrays.copyOfRange(f, f.length - shown, f.length)));
            System.out.println("doubles x" + copies + " head " + Arrays.toString(Arrays.copyOf(d, shown))
                + " -0.0f count " + negativeZeros + " NaN count " + nans + " range ends " + fRange[0] + " "
                + fRange[fRange.length - 1]);
        }
    }

    static void badRanges() {
        int[] a = {3, 1, 2};
        Object[][] cases = {{2, 1}, {-1, 2}, {0, 4}, {4, 4}, {3, 3}};
        for (Object[] k : cases) {
            int from = (Integer) k[0];
            int to = (Integer) k[1];
            for (int type = 0; type < 3; type++) {
                try {
                    if (type == 0) {
                        Arrays.sort(a, from, to);
                    } else if (type == 1) {
                        Arrays.sort(new double[3], from, to);
                    } else {
                        Arrays.sort(new char[3], from, to);
                    }
                    System.out.println("sort [" + from + "," + to + ") type " + type + " passed: " + Arrays.toString(a));
                } catch (RuntimeException e) {
                    System.out.println("sort [" + from + "," + to + ") type " + type + ": " + e);
                }
            }
        }
    }

    public static void main(String[] args) {
        shapes();
        counted();
        specialFloats();
        badRanges();
        System.out.println(failures == 0 ? "all orders agree" : failures + " wrong orders");
    }
}
