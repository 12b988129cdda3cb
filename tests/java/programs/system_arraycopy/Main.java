/** System.arraycopy: every element type, overlapping ranges, reference store checks, each refusal. */
public class Main {
    static String str(Object a) {
        StringBuilder b = new StringBuilder("[");
        int n = a instanceof boolean[] ? ((boolean[]) a).length : a instanceof byte[] ? ((byte[]) a).length
                : a instanceof short[] ? ((short[]) a).length : a instanceof float[] ? ((float[]) a).length
                : a instanceof long[] ? ((long[]) a).length : a instanceof double[] ? ((double[]) a).length
                : ((Object[]) a).length;
        for (int i = 0; i < n; i++) {
            if (i > 0) b.append(", ");
            if (a instanceof boolean[]) b.append(((boolean[]) a)[i]);
            else if (a instanceof byte[]) b.append(((byte[]) a)[i]);
            else if (a instanceof short[]) b.append(((short[]) a)[i]);
            else if (a instanceof float[]) b.append(((float[]) a)[i]);
            else if (a instanceof long[]) b.append(((long[]) a)[i]);
            else if (a instanceof double[]) b.append(((double[]) a)[i]);
            else b.append(((Object[]) a)[i]);
        }
        return b.append("]").toString();
    }

    static String outcome(Object src, int srcPos, Object dst, int dstPos, int length) {
        try {
            System.arraycopy(src, srcPos, dst, dstPos, length);
            return "ok";
        } catch (Throwable t) {
            return t.getClass().getName();
        }
    }

    public static void main(String[] args) {
        boolean[] z = {true, false, true, true, false};
        boolean[] z2 = new boolean[5];
        System.arraycopy(z, 1, z2, 0, 4);
        System.out.println("boolean " + str(z2));
        byte[] b = {1, 2, 3, 4, 5, 6};
        System.arraycopy(b, 0, b, 2, 4);
        System.out.println("byte overlap up " + str(b));
        char[] c = {'a', 'b', 'c', 'd', 'e', 'f'};
        System.arraycopy(c, 2, c, 0, 4);
        System.out.println("char overlap down " + new String(c));
        short[] s = {10, 20, 30, 40};
        short[] s2 = new short[6];
        System.arraycopy(s, 0, s2, 2, 4);
        System.out.println("short " + str(s2));
        int[] i = new int[100];
        for (int k = 0; k < i.length; k++) i[k] = k * k;
        System.arraycopy(i, 0, i, 1, 99);
        System.out.println("int overlap up " + i[0] + " " + i[1] + " " + i[50] + " " + i[99]);
        System.arraycopy(i, 1, i, 0, 99);
        System.out.println("int overlap down " + i[0] + " " + i[1] + " " + i[50] + " " + i[98] + " " + i[99]);
        float[] f = {1.5f, -2.25f, Float.NaN};
        float[] f2 = new float[3];
        System.arraycopy(f, 0, f2, 0, 3);
        System.out.println("float " + str(f2));
        long[] l = {Long.MIN_VALUE, -1L, Long.MAX_VALUE};
        long[] l2 = new long[4];
        System.arraycopy(l, 0, l2, 1, 3);
        System.out.println("long " + str(l2));
        double[] d = {Math.PI, -0.0, Double.POSITIVE_INFINITY};
        double[] d2 = new double[3];
        System.arraycopy(d, 1, d2, 0, 2);
        System.out.println("double " + str(d2));

        String[] strings = {"a", "b", "c", "d"};
        Object[] objects = new Object[5];
        System.arraycopy(strings, 0, objects, 1, 4);
        System.out.println("String[] to Object[] " + str(objects));
        Object[] mixed = {"x", "y", Integer.valueOf(7), "z"};
        String[] target = new String[4];
        System.out.println("Object[] with an Integer to String[] " + outcome(mixed, 0, target, 0, 4)
                + " " + str(target));
        Object[] ring = {"p", "q", "r", "s", "t"};
        System.arraycopy(ring, 0, ring, 1, 4);
        System.out.println("Object[] overlap up " + str(ring));
        System.arraycopy(ring, 1, ring, 0, 4);
        System.out.println("Object[] overlap down " + str(ring));

        int[] src = new int[10];
        int[] dst = new int[10];
        long[] wide = new long[10];
        System.out.println("null source " + outcome(null, 0, dst, 0, 1));
        System.out.println("null destination " + outcome(src, 0, null, 0, 1));
        System.out.println("source not an array " + outcome("text", 0, dst, 0, 1));
        System.out.println("destination not an array " + outcome(src, 0, new Object(), 0, 1));
        System.out.println("int[] to long[] " + outcome(src, 0, wide, 0, 1));
        System.out.println("int[] to long[] length 0 " + outcome(src, 0, wide, 0, 0));
        System.out.println("int[] to Object[] " + outcome(src, 0, objects, 0, 1));
        System.out.println("Object[] to int[] " + outcome(objects, 0, src, 0, 1));
        System.out.println("negative source position " + outcome(src, -1, dst, 0, 1));
        System.out.println("negative destination position " + outcome(src, 0, dst, -1, 1));
        System.out.println("negative length " + outcome(src, 0, dst, 0, -1));
        System.out.println("source end past length " + outcome(src, 5, dst, 0, 6));
        System.out.println("destination end past length " + outcome(src, 0, dst, 5, 6));
        System.out.println("length 0 at n " + outcome(src, 10, dst, 10, 0));
        System.out.println("length 0 at n+1 " + outcome(src, 11, dst, 0, 0));
        System.out.println("overflowing sum " + outcome(src, Integer.MAX_VALUE, dst, 0, 2));
        System.out.println("Object[] bad index " + outcome(strings, 3, objects, 0, 2));
    }
}
