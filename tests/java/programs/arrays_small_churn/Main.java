/**
 * Small primitive arrays of every element type at and around the sizes that fit one heap block,
 * allocated in numbers large enough that the collector runs while they are made: each one starts
 * zeroed with its length and class, and those kept alive through the churn keep their contents.
 */
public class Main {
    static final int KEPT = 97;
    static final int ROUNDS = 1500;
    static final int MAX_LENGTH = 20;

    interface Kind {
        String name();
        Object make(int length);
        int length(Object array);
        /** Sum of the elements, or -1 when one is not zero. */
        long zeroCheck(Object array);
        void fill(Object array, int seed);
        long sum(Object array);
    }

    static final Kind[] KINDS = {
        new Kind() {
            public String name() { return "boolean"; }
            public Object make(int n) { return new boolean[n]; }
            public int length(Object a) { return ((boolean[]) a).length; }
            public long zeroCheck(Object a) { for (boolean v : (boolean[]) a) if (v) return -1; return 0; }
            public void fill(Object a, int seed) { boolean[] x = (boolean[]) a; for (int i = 0; i < x.length; i++) x[i] = ((seed + i) & 1) != 0; }
            public long sum(Object a) { long s = 0; boolean[] x = (boolean[]) a; for (int i = 0; i < x.length; i++) s = s * 3 + (x[i] ? 1 : 2); return s; }
        },
        new Kind() {
            public String name() { return "byte"; }
            public Object make(int n) { return new byte[n]; }
            public int length(Object a) { return ((byte[]) a).length; }
            public long zeroCheck(Object a) { for (byte v : (byte[]) a) if (v != 0) return -1; return 0; }
            public void fill(Object a, int seed) { byte[] x = (byte[]) a; for (int i = 0; i < x.length; i++) x[i] = (byte) (seed * 7 + i - 100); }
            public long sum(Object a) { long s = 0; for (byte v : (byte[]) a) s = s * 31 + v; return s; }
        },
        new Kind() {
            public String name() { return "char"; }
            public Object make(int n) { return new char[n]; }
            public int length(Object a) { return ((char[]) a).length; }
            public long zeroCheck(Object a) { for (char v : (char[]) a) if (v != 0) return -1; return 0; }
            public void fill(Object a, int seed) { char[] x = (char[]) a; for (int i = 0; i < x.length; i++) x[i] = (char) (seed * 4099 + i * 13); }
            public long sum(Object a) { long s = 0; for (char v : (char[]) a) s = s * 31 + v; return s; }
        },
        new Kind() {
            public String name() { return "short"; }
            public Object make(int n) { return new short[n]; }
            public int length(Object a) { return ((short[]) a).length; }
            public long zeroCheck(Object a) { for (short v : (short[]) a) if (v != 0) return -1; return 0; }
            public void fill(Object a, int seed) { short[] x = (short[]) a; for (int i = 0; i < x.length; i++) x[i] = (short) (seed * 977 - i * 31); }
            public long sum(Object a) { long s = 0; for (short v : (short[]) a) s = s * 31 + v; return s; }
        },
        new Kind() {
            public String name() { return "int"; }
            public Object make(int n) { return new int[n]; }
            public int length(Object a) { return ((int[]) a).length; }
            public long zeroCheck(Object a) { for (int v : (int[]) a) if (v != 0) return -1; return 0; }
            public void fill(Object a, int seed) { int[] x = (int[]) a; for (int i = 0; i < x.length; i++) x[i] = seed * 1000003 + i * 65537; }
            public long sum(Object a) { long s = 0; for (int v : (int[]) a) s = s * 31 + v; return s; }
        },
        new Kind() {
            public String name() { return "float"; }
            public Object make(int n) { return new float[n]; }
            public int length(Object a) { return ((float[]) a).length; }
            public long zeroCheck(Object a) { for (float v : (float[]) a) if (Float.floatToRawIntBits(v) != 0) return -1; return 0; }
            public void fill(Object a, int seed) { float[] x = (float[]) a; for (int i = 0; i < x.length; i++) x[i] = seed * 0.5f - i; }
            public long sum(Object a) { long s = 0; for (float v : (float[]) a) s = s * 31 + Float.floatToRawIntBits(v); return s; }
        },
        new Kind() {
            public String name() { return "long"; }
            public Object make(int n) { return new long[n]; }
            public int length(Object a) { return ((long[]) a).length; }
            public long zeroCheck(Object a) { for (long v : (long[]) a) if (v != 0) return -1; return 0; }
            public void fill(Object a, int seed) { long[] x = (long[]) a; for (int i = 0; i < x.length; i++) x[i] = seed * 0x100000001L - i; }
            public long sum(Object a) { long s = 0; for (long v : (long[]) a) s = s * 31 + v; return s; }
        },
        new Kind() {
            public String name() { return "double"; }
            public Object make(int n) { return new double[n]; }
            public int length(Object a) { return ((double[]) a).length; }
            public long zeroCheck(Object a) { for (double v : (double[]) a) if (Double.doubleToRawLongBits(v) != 0) return -1; return 0; }
            public void fill(Object a, int seed) { double[] x = (double[]) a; for (int i = 0; i < x.length; i++) x[i] = seed * 1.25 - i * 1e-3; }
            public long sum(Object a) { long s = 0; for (double v : (double[]) a) s = s * 31 + Double.doubleToRawLongBits(v); return s; }
        },
    };

    static final String[] CLASS_NAMES = { "[Z", "[B", "[C", "[S", "[I", "[F", "[J", "[D" };

    public static void main(String[] args) {
        for (int k = 0; k < KINDS.length; k++) {
            Kind kind = KINDS[k];
            Object[] kept = new Object[KEPT];
            long[] expected = new long[KEPT];
            int made = 0;
            int faults = 0;
            String firstFault = "none";
            for (int round = 0; round < ROUNDS; round++) {
                for (int n = 0; n <= MAX_LENGTH; n++) {
                    Object a = kind.make(n);
                    made++;
                    String fault = null;
                    if (kind.length(a) != n) {
                        fault = "length " + kind.length(a) + " for " + n;
                    } else if (kind.zeroCheck(a) != 0) {
                        fault = "not zeroed at length " + n;
                    } else if (!a.getClass().getName().equals(CLASS_NAMES[k])) {
                        fault = "class " + a.getClass().getName();
                    }
                    if (fault != null) {
                        if (faults++ == 0) firstFault = fault;
                        continue;
                    }
                    kind.fill(a, made);
                    int slot = (made * 31) % KEPT;
                    if (kept[slot] != null && kind.sum(kept[slot]) != expected[slot]) {
                        if (faults++ == 0) firstFault = "kept array changed at length " + kind.length(kept[slot]);
                    }
                    kept[slot] = a;
                    expected[slot] = kind.sum(a);
                }
            }
            long total = 0;
            for (int s = 0; s < KEPT; s++) {
                if (kind.sum(kept[s]) != expected[s] && faults++ == 0) firstFault = "kept array changed at the end";
                total = total * 17 + expected[s];
            }
            System.out.println(kind.name() + ": made " + made + " faults " + faults + " first " + firstFault + " kept checksum " + total);
        }
    }
}
