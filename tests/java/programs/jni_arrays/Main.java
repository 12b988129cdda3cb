import java.util.Arrays;

/**
 * Arrays through JNI: every primitive kind made, filled through regions, read through regions,
 * elements and critical access and changed through the last two; commits; region bounds; object
 * arrays and their element checks.
 */
public class Main {
    public static void main(String[] args) {
        System.loadLibrary("kelvra_jnitest");
        for (char kind : "ZBCSIJFD".toCharArray()) {
            for (int n : new int[] {0, 1, 9, 1000}) {
                Object a = ArrayNatives.make(kind, n);
                String report = ArrayNatives.sumAndRaise(a);
                System.out.println(kind + "[" + n + "]: " + report + ", after: " + head(a));
            }
        }
        int[] ints = new int[5];
        ArrayNatives.commitTwice(ints);
        System.out.println("commit twice, then release: " + Arrays.toString(ints));
        int[] five = {1, 2, 3, 4, 5};
        int[][] ranges = {{0, 5}, {5, 0}, {1, 5}, {-1, 1}, {2, -1}, {Integer.MAX_VALUE, 2}, {3, Integer.MAX_VALUE}};
        for (int[] range : ranges) {
            System.out.println("get region " + range[0] + "+" + range[1] + ": "
                               + ArrayNatives.region(five, range[0], range[1], false));
            System.out.println("set region " + range[0] + "+" + range[1] + ": "
                               + ArrayNatives.region(five, range[0], range[1], true) + ", array " + Arrays.toString(five));
        }
        for (int n : new int[] {0, 3, -1}) System.out.println("new double[" + n + "]: " + ArrayNatives.newArray(n));
        System.out.println("objects filled: " + Arrays.toString(ArrayNatives.newObjects(3, String.class, "same")));
        System.out.println("objects empty: " + Arrays.toString(ArrayNatives.newObjects(2, Object.class, null)));
        Object[] strings = ArrayNatives.newObjects(2, CharSequence.class, null);
        System.out.println("element type: " + strings.getClass().getName());
        Integer[] boxes = {1, 2};
        System.out.println("store a String into Integer[]: " + ArrayNatives.element(boxes, 0, "text") + ", kept " + boxes[0]);
        System.out.println("store an Integer: " + ArrayNatives.element(boxes, 1, 42) + ", now " + boxes[1]);
        System.out.println("store null: " + ArrayNatives.element(boxes, 1, null));
        System.out.println("index -1: " + ArrayNatives.element(boxes, -1, 5));
        System.out.println("index 2: " + ArrayNatives.element(boxes, 2, 5));
    }

    static String head(Object a) {
        int n = java.lang.reflect.Array.getLength(a);
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < Math.min(n, 4); i++) b.append(i == 0 ? "" : " ").append(java.lang.reflect.Array.get(a, i));
        if (n > 4) b.append(" ... ").append(java.lang.reflect.Array.get(a, n - 1));
        return "[" + b + "]";
    }
}

/** Natives of the JNI library kelvra_jnitest (tests/native/jniarrays.c). */
class ArrayNatives {
    static native Object make(char kind, int n);
    static native String sumAndRaise(Object array);
    static native void commitTwice(int[] a);
    static native String region(int[] a, int start, int len, boolean set);
    static native String newArray(int n);
    static native Object[] newObjects(int n, Class<?> c, Object init);
    static native String element(Object[] a, int index, Object value);
}
