import java.lang.reflect.Array;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Arrays made and read through java.lang.reflect.Array and the library code built on it. */
public class Main {
    interface Call {
        void run() throws Exception;
    }

    static void expect(String what, Call call) {
        try {
            call.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    @SuppressWarnings("unchecked")
    static <T> T[] generic(Class<T> type, int n) {
        return (T[]) Array.newInstance(type, n);
    }

    public static void main(String[] args) throws Exception {
        String[] names = generic(String.class, 2);
        names[0] = "a";
        System.out.println(names.getClass().getName() + " " + names.length + " " + Arrays.toString(names));

        List<String> list = new ArrayList<String>();
        list.add("x");
        list.add("y");
        String[] copy = list.toArray(new String[0]);
        System.out.println(copy.getClass().getSimpleName() + " " + Arrays.toString(copy));
        Integer[] longer = Arrays.copyOf(new Integer[] {1, 2}, 4);
        System.out.println(Arrays.toString(longer));

        int[][][] cube = (int[][][]) Array.newInstance(int.class, 2, 3, 4);
        cube[1][2][3] = 7;
        System.out.println(cube.length + " " + cube[0].length + " " + cube[1][2].length + " " + cube[1][2][3]);
        Object grid = Array.newInstance(String.class, 2, 0);
        System.out.println(grid.getClass().getName() + " " + Array.getLength(Array.get(grid, 1)));
        System.out.println(Array.newInstance(long[].class, 1).getClass().getName());

        char[] chars = {'\uffff', 'A'};
        System.out.println(Array.getInt(chars, 0) + " " + Array.getDouble(chars, 1));
        long[] longs = new long[2];
        Array.set(longs, 0, Integer.valueOf(-9));
        Array.setByte(longs, 1, (byte) 5);
        System.out.println(Arrays.toString(longs) + " " + Array.get(longs, 0).getClass().getName());
        double[] doubles = new double[1];
        Array.setInt(doubles, 0, 16777217);
        System.out.println(doubles[0] + " " + Array.getDouble(new int[] {16777217}, 0));
        Object boxed = Array.get(new boolean[] {true}, 0);
        System.out.println(boxed + " " + boxed.getClass().getName());

        expect("getShort of int[]", new Call() { public void run() throws Exception { Array.getShort(new int[1], 0); } });
        expect("setDouble into float[]", new Call() { public void run() throws Exception { Array.setDouble(new float[1], 0, 1.0); } });
        expect("set String into Integer[]", new Call() { public void run() throws Exception { Array.set(new Integer[1], 0, "s"); } });
        expect("set null into int[]", new Call() { public void run() throws Exception { Array.set(new int[1], 0, null); } });
        expect("get past the end", new Call() { public void run() throws Exception { Array.get(new int[3], 3); } });
        expect("getLength of a String", new Call() { public void run() throws Exception { Array.getLength("s"); } });
        expect("getLength of null", new Call() { public void run() throws Exception { Array.getLength(null); } });
        expect("getInt of Object[]", new Call() { public void run() throws Exception { Array.getInt(new Object[1], 0); } });
        expect("newInstance of void", new Call() { public void run() throws Exception { Array.newInstance(void.class, 1); } });
        expect("newInstance of null", new Call() { public void run() throws Exception { Array.newInstance(null, 1); } });
        expect("negative length", new Call() { public void run() throws Exception { Array.newInstance(int.class, -1); } });
        expect("no dimensions", new Call() { public void run() throws Exception { Array.newInstance(int.class, new int[0]); } });
        expect("negative dimension", new Call() { public void run() throws Exception { Array.newInstance(int.class, 2, -1); } });
    }
}
