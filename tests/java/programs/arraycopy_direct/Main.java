// System.arraycopy called from bytecode: copies of large arrays (block trees) of every element
// size, overlapping both ways; each refusal and a copy that needs a store check per element;
// references copied between long-lived arrays while garbage is made stay reachable.
public class Main {
    static final class Box { final int value; Box(int value) { this.value = value; } }

    static long sum(int[] a) { long s = 0; for (int i = 0; i < a.length; i++) s = s * 31 + a[i]; return s; }
    static long sum(long[] a) { long s = 0; for (int i = 0; i < a.length; i++) s = s * 31 + a[i]; return s; }
    static long sum(byte[] a) { long s = 0; for (int i = 0; i < a.length; i++) s = s * 31 + a[i]; return s; }
    static long sum(char[] a) { long s = 0; for (int i = 0; i < a.length; i++) s = s * 31 + a[i]; return s; }
    static long sum(Object[] a) {
        long s = 0;
        for (int i = 0; i < a.length; i++) s = s * 31 + (a[i] == null ? 7 : ((Box) a[i]).value);
        return s;
    }

    static void large() {
        int n = 70000;
        int[] ints = new int[n];
        long[] longs = new long[n];
        byte[] bytes = new byte[n];
        char[] chars = new char[n];
        Object[] boxes = new Box[n];
        for (int i = 0; i < n; i++) {
            ints[i] = i * 7;
            longs[i] = (long) i << 33;
            bytes[i] = (byte) i;
            chars[i] = (char) (i * 3);
            boxes[i] = new Box(i);
        }
        System.arraycopy(ints, 100, ints, 1000, 60000);
        System.arraycopy(longs, 5000, longs, 3, 60000);
        System.arraycopy(bytes, 0, bytes, 33, 69000);
        System.arraycopy(chars, 40, chars, 0, 69000);
        System.arraycopy(boxes, 1, boxes, 2, 65000);
        Object[] objects = new Object[n];
        System.arraycopy(boxes, 0, objects, 0, n);
        System.out.println("ints " + sum(ints) + " longs " + sum(longs) + " bytes " + sum(bytes) + " chars " + sum(chars));
        System.out.println("boxes " + sum(boxes) + " objects " + sum(objects));
    }

    static void refusal(String what, Object src, int srcPos, Object dst, int dstPos, int length) {
        try {
            System.arraycopy(src, srcPos, dst, dstPos, length);
            System.out.println(what + ": copied");
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static void churn() {
        Object[] from = new Object[20000];
        Object[] to = new Object[20000];
        long expected = 0;
        for (int round = 0; round < 30; round++) {
            for (int i = 0; i < from.length; i++) from[i] = new Box(i + round);
            System.arraycopy(from, 0, to, 0, to.length);
            for (int i = 0; i < from.length; i += 2) from[i] = null;
            for (int g = 0; g < 2000; g++) {
                Object[] garbage = new Object[8];
                garbage[3] = new Box(g);
            }
        }
        long sum = 0;
        for (int i = 0; i < to.length; i++) {
            sum += ((Box) to[i]).value;
            expected += i + 29;
        }
        System.out.println("churn " + (sum == expected ? "intact" : "damaged " + sum + " != " + expected));
    }

    public static void main(String[] args) {
        large();
        int[] ints = new int[4];
        refusal("null source", null, 0, ints, 0, 1);
        refusal("index past the end", ints, 2, ints, 0, 3);
        refusal("int[] into long[]", ints, 0, new long[4], 0, 1);
        refusal("Object[] with an Integer into String[]", new Object[] { Integer.valueOf(1) }, 0, new String[1], 0, 1);
        refusal("String[] into Object[]", new String[] { "s" }, 0, new Object[1], 0, 1);
        Object[] numbers = { Integer.valueOf(1), Long.valueOf(2), "three" };
        Number[] target = new Number[3];
        refusal("Object[] of numbers and a String into Number[]", numbers, 0, target, 0, 3);
        System.out.println("  stored before it: " + target[0] + " " + target[1] + " " + target[2]);
        churn();
    }
}
