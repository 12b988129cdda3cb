// Messages of ArrayStoreException as Java 8 gives them. A refused element store names the value's
// class; System.arraycopy refuses without a message, whether the arrays' types cannot match or one
// element cannot be stored (the element before it copied). Golden: later JDKs word the arraycopy
// refusals in a longer text.
import java.util.Arrays;

public class Main {
    interface Store { void run(); }

    static void show(String what, Store store) {
        try {
            store.run();
            System.out.println(what + ": stored");
        } catch (ArrayStoreException e) {
            System.out.println(what + ": " + e.getClass().getName() + " message=" + e.getMessage());
        }
    }

    public static void main(String[] args) {
        final Object[] strings = new String[2];
        final Object[] numbers = new Number[2];
        final Object[][] nested = new String[1][];
        show("Integer into String[]", () -> strings[0] = Integer.valueOf(1));
        show("int[] into String[]", () -> strings[1] = new int[0]);
        show("String[] into Number[]", () -> numbers[0] = new String[0]);
        show("Object[] into String[][]", () -> nested[0] = new Object[0]);
        show("inner class into Number[]", () -> numbers[1] = new Store() { public void run() { } });
        show("Long into Number[]", () -> numbers[1] = Long.valueOf(2));
        show("null into String[]", () -> strings[0] = null);

        final Object[] source = { "a", "b", Integer.valueOf(3), "d" };
        final String[] target = new String[4];
        show("arraycopy element", () -> System.arraycopy(source, 0, target, 0, 4));
        System.out.println("  copied before it: " + Arrays.toString(target));
        show("arraycopy int[] into Object[]", () -> System.arraycopy(new int[1], 0, new Object[1], 0, 1));
        show("arraycopy Object[] into long[]", () -> System.arraycopy(new Object[1], 0, new long[1], 0, 1));
        show("arraycopy int[] into long[]", () -> System.arraycopy(new int[1], 0, new long[1], 0, 1));
        show("arraycopy from a String", () -> System.arraycopy("s", 0, new Object[1], 0, 1));
        show("arraycopy into a String", () -> System.arraycopy(new Object[1], 0, "s", 0, 1));
        show("arraycopy Object[][] into String[][]",
             () -> System.arraycopy(new Object[][] { new Object[0] }, 0, new String[1][], 0, 1));
        show("arraycopy Integer[] into Number[]",
             () -> System.arraycopy(new Integer[] { 7 }, 0, numbers, 0, 1));
        System.out.println("  numbers: " + Arrays.toString(numbers));
    }
}
