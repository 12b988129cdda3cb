import java.lang.reflect.Array;

// The texts of the exceptions the VM throws for the language's own operations, as Java 8 words
// them: a null reference used as an array, monitor, exception, field holder or receiver gives a
// NullPointerException without a message, whichever instruction meets it and however often; a
// failed cast names both classes; reflective array access out of range gives no message; a
// String index out of range names the index.
public class Main {
    int field;

    private int secret() {
        return field;
    }

    static Object nothing() {
        return null;
    }

    interface Case {
        void run() throws Throwable;
    }

    static void show(String label, Case c) {
        try {
            c.run();
            System.out.println(label + ": no exception");
        } catch (Throwable t) {
            System.out.println(label + ": " + t);
        }
    }

    public static void main(String[] args) {
        // Each twice: the second run meets instructions the first may have rewritten.
        for (int round = 0; round < 2; round++) {
            show("arraylength", () -> System.out.println(((int[]) nothing()).length));
            show("iaload", () -> System.out.println(((int[]) nothing())[0]));
            show("aastore", () -> ((Object[]) nothing())[0] = "x");
            show("lastore", () -> ((long[]) nothing())[1] = 2L);
            show("monitorenter", () -> {
                synchronized (nothing()) {
                    System.out.println("entered");
                }
            });
            show("athrow", () -> {
                throw (RuntimeException) nothing();
            });
            show("getfield", () -> System.out.println(((Main) nothing()).field));
            show("putfield", () -> ((Main) nothing()).field = 3);
            show("private call", () -> System.out.println(((Main) nothing()).secret()));
            show("interface call", () -> ((Runnable) nothing()).run());
            show("virtual call", () -> System.out.println(nothing().hashCode()));
        }
        Object[] values = {new int[0], new String[0][], Integer.valueOf(1), new Object(), new Main[1]};
        for (Object v : values) {
            show("(String[]) " + v.getClass().getName(), () -> System.out.println(((String[]) v).length));
            show("(Runnable) " + v.getClass().getName(), () -> System.out.println((Runnable) v));
            show("(Object[]) " + v.getClass().getName(), () -> System.out.println(((Object[]) v).length));
            show("Class.cast to Number", () -> System.out.println(Number.class.cast(v)));
        }
        int[] three = {1, 2, 3};
        show("Array.get(int[3], 3)", () -> Array.get(three, 3));
        show("Array.getInt(int[3], -1)", () -> Array.getInt(three, -1));
        show("Array.set(Object[1], 1)", () -> Array.set(new Object[1], 1, "x"));
        show("Array.getLength(null)", () -> Array.getLength(null));
        show("Array.get(\"text\", 0)", () -> Array.get("text", 0));
        show("Array.setInt(null, 0)", () -> Array.setInt(null, 0, 1));
        show("charAt(5) of abc", () -> "abc".charAt(5));
        show("charAt(-1) of abc", () -> "abc".charAt(-1));
    }
}
