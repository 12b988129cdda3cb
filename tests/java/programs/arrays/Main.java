/** Arrays of every element type: defaults, stores, loads, lengths, copies, clones, multi-dimensional arrays. */
public class Main {
    static String hex(long v) {
        return Long.toHexString(v);
    }

    public static void main(String[] args) {
        boolean[] z = new boolean[3];
        byte[] b = new byte[3];
        char[] c = new char[3];
        short[] s = new short[3];
        int[] i = new int[3];
        long[] l = new long[3];
        float[] f = new float[3];
        double[] d = new double[3];
        Object[] o = new Object[3];
        System.out.println("defaults: " + z[0] + " " + b[1] + " " + (int) c[2] + " " + s[0] + " " + i[1] + " " + l[2] + " " + f[0] + " " + d[1] + " " + o[2]);
        z[1] = true;
        b[0] = (byte) 0x80;
        b[1] = 0x7f;
        b[2] = (byte) 0xff;
        c[0] = '\uffff';
        c[1] = 'A';
        s[0] = Short.MIN_VALUE;
        s[1] = (short) 0xffff;
        i[0] = Integer.MIN_VALUE;
        i[2] = -1;
        l[0] = Long.MIN_VALUE;
        l[1] = 0x123456789abcdefL;
        f[0] = -0f;
        f[1] = Float.NaN;
        d[0] = Double.MIN_VALUE;
        d[2] = -1e300;
        o[0] = "str";
        o[1] = i;
        System.out.println("stores: " + z[1] + " " + b[0] + " " + b[1] + " " + b[2] + " " + (int) c[0] + " " + c[1] + " " + s[0] + " " + s[1] + " " + i[0] + " " + i[2] + " " + l[0] + " " + hex(l[1]) + " " + f[0] + " " + f[1] + " " + d[0] + " " + d[2] + " " + o[0] + " " + (o[1] == i));
        System.out.println("sign extension: " + (b[2] & 0xff) + " " + (b[2] >> 1) + " " + (c[0] >> 1) + " " + (s[1] >>> 28));
        System.out.println("lengths: " + z.length + b.length + c.length + s.length + i.length + l.length + f.length + d.length + o.length + " empty " + new int[0].length);
        int[][] grid = new int[4][5];
        for (int r = 0; r < grid.length; r++) {
            for (int k = 0; k < grid[r].length; k++) {
                grid[r][k] = r * 10 + k;
            }
        }
        long[][][] cube = new long[2][3][4];
        cube[1][2][3] = 42;
        int[][] ragged = { { 1 }, { 2, 3 }, {}, null };
        String[][] names = new String[2][];
        names[1] = new String[] { "x", "y" };
        System.out.println("multi: " + grid[3][4] + " " + grid[2].length + " " + cube[1][2][3] + " " + cube[0][0].length + " " + ragged[1][1] + " " + ragged[2].length + " " + ragged[3] + " " + names[0] + " " + names[1][1]);
        int[] copy = new int[5];
        int[] src = { 1, 2, 3, 4, 5 };
        System.arraycopy(src, 0, copy, 1, 4);
        System.arraycopy(src, 0, src, 1, 4);        // overlapping, forward
        int[] src2 = { 1, 2, 3, 4, 5 };
        System.arraycopy(src2, 1, src2, 0, 4);      // overlapping, backward
        StringBuilder sb = new StringBuilder("arraycopy:");
        for (int v : copy) {
            sb.append(' ').append(v);
        }
        sb.append(" |");
        for (int v : src) {
            sb.append(' ').append(v);
        }
        sb.append(" |");
        for (int v : src2) {
            sb.append(' ').append(v);
        }
        System.out.println(sb);
        String[] strs = { "a", "b" };
        Object[] objs = new Object[3];
        System.arraycopy(strs, 0, objs, 1, 2);
        System.out.println("arraycopy objects: " + objs[0] + objs[1] + objs[2]);
        String[] errors = new String[5];
        int n = 0;
        try {
            System.arraycopy(src, 3, copy, 0, 5);
        } catch (IndexOutOfBoundsException e) {
            errors[n++] = "bounds";
        }
        try {
            System.arraycopy(src, 0, new long[5], 0, 1);
        } catch (ArrayStoreException e) {
            errors[n++] = "type";
        }
        try {
            System.arraycopy(new Object[] { "s", Integer.valueOf(1) }, 0, new String[2], 0, 2);
        } catch (ArrayStoreException e) {
            errors[n++] = "element";
        }
        try {
            System.arraycopy(null, 0, copy, 0, 1);
        } catch (NullPointerException e) {
            errors[n++] = "null";
        }
        try {
            System.arraycopy(src, -1, copy, 0, 1);
        } catch (IndexOutOfBoundsException e) {
            errors[n++] = "negative";
        }
        System.out.println("arraycopy errors: " + errors[0] + " " + errors[1] + " " + errors[2] + " " + errors[3] + " " + errors[4]);
        int[] cl = src.clone();
        cl[0] = 99;
        double[][] dd = { { 1.5 }, { 2.5 } };
        double[][] ddc = dd.clone();
        ddc[0][0] = 9;
        System.out.println("clone: " + src[0] + " " + cl[0] + " " + (ddc[0] == dd[0]) + " " + dd[0][0] + " " + (ddc != dd));
        Object arr = new int[2][2];
        System.out.println("array types: " + (arr instanceof int[][]) + " " + (arr instanceof Object[]) + " " + (new String[0] instanceof Object[]) + " " + (o instanceof Object[]) + " " + new int[0].getClass().getName() + " " + new String[0][0].getClass().getName() + " " + new boolean[0].getClass().getSimpleName());
        Object[] covariant = new Integer[1];
        try {
            covariant[0] = "no";
            System.out.println("covariant store: no exception");
        } catch (ArrayStoreException e) {
            System.out.println("covariant store: ArrayStoreException");
        }
        try {
            i[3] = 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("index 3 of 3: ArrayIndexOutOfBoundsException");
        }
        try {
            long[] neg = new long[i[2]];
            System.out.println("negative size: " + neg.length);
        } catch (NegativeArraySizeException e) {
            System.out.println("negative size: NegativeArraySizeException");
        }
        long total = 0;
        int[] big = new int[100000];
        for (int k = 0; k < big.length; k++) {
            big[k] = k ^ (k >>> 3);
        }
        for (int k = big.length - 1; k >= 0; k--) {
            total += big[k];
        }
        byte[] bytes = new byte[70000];
        for (int k = 0; k < bytes.length; k++) {
            bytes[k] = (byte) k;
        }
        int bsum = 0;
        for (byte v : bytes) {
            bsum += v;
        }
        char[] chars = new char[40000];
        for (int k = 0; k < chars.length; k++) {
            chars[k] = (char) (k * 3);
        }
        System.out.println("large arrays: " + total + " " + bsum + " " + (int) chars[39999] + " " + new String(chars, 100, 3).length());
        Object[] mixed = { 1, 2L, 3.0f, 4.0, 'c', (byte) 5, (short) 6, true, null, new int[] { 7 } };
        sb = new StringBuilder("boxed elements:");
        for (Object m : mixed) {
            sb.append(' ').append(m == null ? "null" : m.getClass().getSimpleName());
        }
        System.out.println(sb);
        int[] hashInput = { 3, 1, 2 };
        System.out.println("array identity: " + hashInput.equals(hashInput.clone()) + " " + (hashInput.hashCode() == hashInput.hashCode()));
    }
}
