// checkcast, instanceof and aastore on the loop's own paths and on the runtime's: each case runs
// several times, so that the first run resolves the class entry and the later ones test against
// it resolved. Targets are the object's own class, a superclass several levels up, interfaces
// (direct, inherited, extended), array classes and Object; the refusals name the exception only.
// The stores go to small arrays and to large ones (block trees), and a churn of stores into a
// long-lived array while garbage is made checks that every stored object stays reachable.
import java.io.Serializable;

public class Main {
    interface Shape { int sides(); }
    interface Named { String name(); }
    interface Polygon extends Shape { }
    static class Base implements Named { public String name() { return "base"; } }
    static class Mid extends Base implements Polygon { public int sides() { return 4; } }
    static class Leaf extends Mid { }
    static final class Other { }
    static final class Box { final int value; Box(int value) { this.value = value; } }

    static final Object[] SAMPLES = {
        new Base(), new Mid(), new Leaf(), new Other(), "text", Integer.valueOf(5),
        new String[1], new Object[1], new int[1], new Leaf[1], new String[1][1], null,
    };
    static final String[] TARGETS = {
        "Base", "Mid", "Leaf", "Other", "Shape", "Named", "Polygon", "Object",
        "String", "Number", "Comparable", "Serializable", "Cloneable",
        "Object[]", "String[]", "Base[]", "Shape[]", "Object[][]", "int[]",
    };

    // One checkcast and one instanceof site per target.
    static boolean test(int target, Object o) {
        switch (target) {
            case 0: Base a = (Base) o; return o instanceof Base;
            case 1: Mid b = (Mid) o; return o instanceof Mid;
            case 2: Leaf c = (Leaf) o; return o instanceof Leaf;
            case 3: Other d = (Other) o; return o instanceof Other;
            case 4: Shape e = (Shape) o; return o instanceof Shape;
            case 5: Named f = (Named) o; return o instanceof Named;
            case 6: Polygon g = (Polygon) o; return o instanceof Polygon;
            case 7: return o instanceof Object;
            case 8: String i = (String) o; return o instanceof String;
            case 9: Number j = (Number) o; return o instanceof Number;
            case 10: Comparable<?> k = (Comparable<?>) o; return o instanceof Comparable;
            case 11: Serializable l = (Serializable) o; return o instanceof Serializable;
            case 12: Cloneable m = (Cloneable) o; return o instanceof Cloneable;
            case 13: Object[] n = (Object[]) o; return o instanceof Object[];
            case 14: String[] p = (String[]) o; return o instanceof String[];
            case 15: Base[] q = (Base[]) o; return o instanceof Base[];
            case 16: Shape[] r = (Shape[]) o; return o instanceof Shape[];
            case 17: Object[][] s = (Object[][]) o; return o instanceof Object[][];
            default: int[] t = (int[]) o; return o instanceof int[];
        }
    }

    static String describe(Object o) {
        return o == null ? "null" : o.getClass().getSimpleName();
    }

    static void typeTests() {
        for (int s = 0; s < SAMPLES.length; s++) {
            StringBuilder line = new StringBuilder(describe(SAMPLES[s])).append(':');
            for (int t = 0; t < TARGETS.length; t++) {
                String first = null;
                for (int round = 0; round < 3; round++) {
                    String outcome;
                    try {
                        outcome = test(t, SAMPLES[s]) ? "yes" : "no";
                    } catch (ClassCastException e) {
                        outcome = "CCE";
                    }
                    if (first == null) first = outcome;
                    else if (!first.equals(outcome)) first = first + "/" + outcome;
                }
                line.append(' ').append(TARGETS[t]).append('=').append(first);
            }
            System.out.println(line);
        }
    }

    static String store(Object[] array, int index, Object value) {
        try {
            array[index] = value;
            return array[index] == value ? "ok" : "lost";
        } catch (ArrayStoreException e) {
            return "ASE";
        } catch (ArrayIndexOutOfBoundsException e) {
            return "AIOOBE";
        } catch (NullPointerException e) {
            return "NPE";
        }
    }

    static void stores(int length) {
        Object[][] arrays = {
            new Object[length], new Number[length], new Shape[length], new Base[length], new Object[length][],
            new Cloneable[length], null,
        };
        Object[] values = { "s", Integer.valueOf(1), new Mid(), new Leaf(), new Base(), new int[0], new String[0], null };
        int[] indices = { 0, length - 1, length, -1 };
        for (Object[] array : arrays) {
            StringBuilder line = new StringBuilder(length + " " + (array == null ? "null" : describe(array)) + ":");
            for (Object value : values) {
                for (int index : indices) {
                    String first = null;
                    for (int round = 0; round < 3; round++) {
                        String outcome = store(array, index, value);
                        if (first == null) first = outcome;
                        else if (!first.equals(outcome)) first = first + "/" + outcome;
                    }
                    line.append(' ').append(first);
                }
            }
            System.out.println(line);
        }
    }

    // Replaces the elements of a long-lived array with new objects while garbage is made; every
    // element must still hold the object last stored.
    static void churn() {
        Object[] kept = new Object[50000];
        long expected = 0;
        for (int round = 0; round < 40; round++) {
            for (int i = round % 7; i < kept.length; i += 7) {
                kept[i] = new Box(i * 31 + round);
                Object[] garbage = new Object[4];
                garbage[1] = new Box(round);
            }
        }
        long sum = 0;
        for (int i = 0; i < kept.length; i++) {
            int last = -1;
            for (int round = 0; round < 40; round++) if (i % 7 == round % 7) last = round;
            expected += i * 31 + last;
            sum += ((Box) kept[i]).value;
        }
        System.out.println("churn " + (sum == expected ? "intact" : "damaged " + sum + " != " + expected));
    }

    public static void main(String[] args) {
        typeTests();
        stores(3);
        stores(5000);
        churn();
    }
}
