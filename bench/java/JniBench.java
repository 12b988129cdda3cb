/**
 * JNI kernels, run like Bench.java's ("KERNEL checksum C time_ns T ops N"): jniRoundTrip calls a
 * native that calls back into a Java static method; jniIntRegion copies a 1 MB int[] out through
 * GetIntArrayRegion and back through SetIntArrayRegion. The natives are tests/native/jnibench.c.
 */
public class JniBench {
    static final String[] KERNELS = { "jniRoundTrip", "jniIntRegion" };
    static final int[] BASE = { 1000000, 2000 };

    static native int roundTrip(int x);
    static native long regions(int[] a, int n);

    static int back(int x) { return x + 1; }

    static long run(String kernel, int n) {
        switch (kernel) {
            case "jniRoundTrip": {
                long sum = 0;
                for (int i = 0; i < n; i++) sum += roundTrip(i);
                return sum;
            }
            case "jniIntRegion": {
                int[] a = new int[1 << 18];   // 1 MB
                for (int i = 0; i < a.length; i++) a[i] = i;
                return regions(a, n) + a[0];
            }
            default: throw new IllegalArgumentException("unknown kernel " + kernel);
        }
    }

    public static void main(String[] args) {
        if (args.length == 0) {
            for (String k : KERNELS) System.out.println(k);
            return;
        }
        System.loadLibrary("kelvra_jnibench");
        double scale = args.length > 1 ? Double.parseDouble(args[1]) : 1.0;
        int base = 0;
        for (int i = 0; i < KERNELS.length; i++) if (KERNELS[i].equals(args[0])) base = BASE[i];
        int n = (int) Math.max(1, base * scale);
        long start = System.nanoTime();
        long checksum = run(args[0], n);
        long elapsed = System.nanoTime() - start;
        System.out.println(args[0] + " checksum " + checksum + " time_ns " + elapsed + " ops " + n);
    }
}
