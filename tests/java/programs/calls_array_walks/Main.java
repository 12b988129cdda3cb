// Element accesses of large arrays interleaved with calls and returns made inside the loop: the
// caller walks one array while each callee walks another of the same element size (reads and
// writes), returns every result width, and some callees are empty, interface or lambda calls. The
// sums are checked against the same work done without calls.
public class Main {
    interface Step {
        int at(int[] a, int i);
    }

    static final class Plain implements Step {
        public int at(int[] a, int i) { return a[i] + 1; }
    }

    static int[] big(int n, int seed) {
        int[] a = new int[n];
        for (int i = 0; i < n; i++) a[i] = (i * seed) ^ (i >>> 3);
        return a;
    }

    static int read(int[] other, int i) { return other[(i * 7) % other.length]; }

    static void write(int[] other, int i, int v) { other[(i * 13) % other.length] = v; }

    static long wide(long[] longs, int i) { return longs[i % longs.length] * 3; }

    static double real(double[] ds, int i) { return ds[i % ds.length] / 2; }

    static int[] pick(int[][] rows, int i) { return rows[i % rows.length]; }

    static void nothing() {}

    public static void main(String[] args) {
        final int n = 70000;
        int[] outer = big(n, 31);
        int[] inner = big(n + 11, 17);
        int[] sink = new int[n + 5];
        long[] longs = new long[40000];
        for (int i = 0; i < longs.length; i++) longs[i] = i * 1000003L;
        double[] ds = new double[30000];
        for (int i = 0; i < ds.length; i++) ds[i] = i * 0.25;
        int[][] rows = {outer, inner, sink};
        Step plain = new Plain();
        Step lambda = (a, i) -> a[i] - 1;

        long withCalls = 0;
        double realWithCalls = 0;
        for (int i = 0; i < n; i++) {
            withCalls += outer[i];
            withCalls += read(inner, i);
            write(sink, i, outer[i] ^ i);
            nothing();
            withCalls += wide(longs, i);
            realWithCalls += real(ds, i);
            withCalls += pick(rows, i)[i];
            withCalls += plain.at(inner, i) + lambda.at(outer, i);
        }

        int[] sinkDirect = new int[n + 5];
        long direct = 0;
        double realDirect = 0;
        for (int i = 0; i < n; i++) {
            direct += outer[i];
            direct += inner[(i * 7) % inner.length];
            sinkDirect[(i * 13) % sinkDirect.length] = outer[i] ^ i;
            direct += longs[i % longs.length] * 3;
            realDirect += ds[i % ds.length] / 2;
            int[] row = i % 3 == 0 ? outer : i % 3 == 1 ? inner : sinkDirect;
            direct += row[i];
            direct += (inner[i] + 1) + (outer[i] - 1);
        }
        System.out.println("sum with calls " + withCalls);
        System.out.println("same sum " + (withCalls == direct));
        System.out.println("real sum " + realWithCalls + " same " + (realWithCalls == realDirect));
        System.out.println("sinks equal " + java.util.Arrays.equals(sink, sinkDirect));
    }
}
