import java.lang.reflect.Array;

/**
 * java.lang.reflect.Array as serializers and copiers drive it: the order of its checks (null, not an
 * array, not a primitive array, index, value type) and the exception each gives with its text.
 */
public class Main {
    interface Op { Object run() throws Throwable; }
    static void t(String name, Op op) {
        try { System.out.println(name + ": " + op.run()); }
        catch (Throwable e) { System.out.println(name + ": " + e.getClass().getName() + ": " + e.getMessage()); }
    }
    public static void main(String[] a) {
        t("getInt Object[] bad index", () -> Array.getInt(new Object[0], 5));
        t("getInt long[] bad index", () -> Array.getInt(new long[0], 5));
        t("getInt long[] ok index", () -> Array.getInt(new long[1], 0));
        t("setInt byte[] bad index", () -> { Array.setInt(new byte[0], 5, 1); return null; });
        t("setInt Object[] bad index", () -> { Array.setInt(new Object[0], 5, 1); return null; });
        t("set int[] bad index wrong", () -> { Array.set(new int[0], 5, "x"); return null; });
        t("set int[] bad index null", () -> { Array.set(new int[0], 5, null); return null; });
        t("set String[] bad index wrong", () -> { Array.set(new String[0], 5, 1); return null; });
        t("set String[][] wrong", () -> { Array.set(new String[1][], 0, new Object[0]); return null; });
        t("get null", () -> Array.get(null, 0));
        t("getInt null", () -> Array.getInt(null, 0));
        t("getLength null", () -> Array.getLength(null));
        t("set null array", () -> { Array.set(null, 0, 1); return null; });
        t("getInt non array", () -> Array.getInt("s", 0));
        t("getInt int[][]", () -> Array.getInt(new int[1][1], 0));
        t("getBoolean int[]", () -> Array.getBoolean(new int[1], 0));
        t("getInt boolean[]", () -> Array.getInt(new boolean[1], 0));
        t("setBoolean boolean[]", () -> { boolean[] z = new boolean[1]; Array.setBoolean(z, 0, true); return z[0]; });
        t("set boolean[] Integer", () -> { Array.set(new boolean[1], 0, 1); return null; });
        t("set long[] Integer", () -> { long[] l = new long[1]; Array.set(l, 0, 7); return l[0]; });
        t("set float[] Character", () -> { float[] l = new float[1]; Array.set(l, 0, 'A'); return l[0]; });
        t("set char[] Byte", () -> { Array.set(new char[1], 0, (byte) 1); return null; });
        t("set short[] Byte", () -> { short[] s = new short[1]; Array.set(s, 0, (byte) -3); return s[0]; });
        t("getDouble float[]", () -> Array.getDouble(new float[]{1.5f}, 0));
        t("getFloat long[]", () -> Array.getFloat(new long[]{1L << 40}, 0));
        t("getShort char[]", () -> Array.getShort(new char[1], 0));
        t("getChar byte[]", () -> Array.getChar(new byte[1], 0));
        t("setDouble float[]", () -> { Array.setDouble(new float[1], 0, 1); return null; });
        t("setLong double[]", () -> { double[] d = new double[1]; Array.setLong(d, 0, 3); return d[0]; });
        t("get int[] boxes", () -> Array.get(new int[]{4}, 0).getClass().getName());
        t("get bad index", () -> Array.get(new int[0], 0));
        t("get negative", () -> Array.get(new String[3], -1));
        t("newInstance void", () -> Array.newInstance(void.class, 1));
        t("newInstance null", () -> Array.newInstance(null, 1));
        t("newInstance neg", () -> Array.newInstance(int.class, -1));
        t("newInstance dims empty", () -> Array.newInstance(int.class, new int[0]));
        t("newInstance dims neg", () -> Array.newInstance(int.class, 2, -1));
        t("newInstance dims void", () -> Array.newInstance(void.class, 2, 1));
        t("newInstance dims 256", () -> Array.newInstance(int.class, new int[256]));
        t("newInstance dims ok", () -> Array.newInstance(int.class, 2, 3).getClass().getName());
        t("newInstance 255 levels", () -> Array.newInstance(Array.newInstance(int.class, new int[254]).getClass(), 1).getClass().getName().length());
        t("newInstance void negative", () -> Array.newInstance(void.class, -1));
        t("newInstance null negative", () -> Array.newInstance(null, -1));
        t("newInstance dims void negative", () -> Array.newInstance(void.class, 2, -1));
        t("newInstance dims null", () -> Array.newInstance(int.class, (int[]) null));
        t("newInstance 256 levels", () -> Array.newInstance(Array.newInstance(int.class, new int[255]).getClass(), 1));
    }
}
