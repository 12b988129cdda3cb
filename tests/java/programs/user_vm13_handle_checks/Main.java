import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;

// The argument checks of the method handle combinators: which shapes they accept, and the
// exception and text of those they refuse.
public class Main {
    static String cat(String a, String b) {
        return a + b;
    }

    static int twice(int x) {
        return 2 * x;
    }

    interface Step {
        Object run() throws Throwable;
    }

    static void show(String label, Step step) {
        try {
            System.out.println(label + ": " + step.run());
        } catch (Throwable t) {
            System.out.println(label + ": " + t.getClass().getName() + ": " + t.getMessage());
        }
    }

    public static void main(String[] args) throws Throwable {
        MethodHandles.Lookup lookup = MethodHandles.lookup();
        MethodHandle cat = lookup.findStatic(Main.class, "cat",
                MethodType.methodType(String.class, String.class, String.class));
        MethodHandle twice = lookup.findStatic(Main.class, "twice", MethodType.methodType(int.class, int.class));

        // insertArguments: the values must fit the parameters left of the position's end.
        Object[][] inserts = {
            {0, new Object[] {"a"}}, {1, new Object[] {"b"}}, {2, new Object[] {}}, {0, new Object[] {"a", "b"}},
            {1, new Object[] {"a", "b"}}, {2, new Object[] {"a"}}, {-1, new Object[] {"a"}},
            {0, new Object[] {"a", "b", "c"}}, {3, new Object[] {}}, {0, new Object[] {7}},
        };
        for (Object[] row : inserts) {
            int pos = (Integer) row[0];
            Object[] values = (Object[]) row[1];
            show("insertArguments at " + pos + " of " + values.length,
                 () -> MethodHandles.insertArguments(cat, pos, values).type());
        }

        // dropArguments: the position may be any from the first to just past the last parameter.
        int[] drops = {0, 2, 3, -1};
        for (int pos : drops) {
            show("dropArguments at " + pos, () -> MethodHandles.dropArguments(cat, pos, int.class, long.class).type());
            show("dropArguments of none at " + pos, () -> MethodHandles.dropArguments(cat, pos).type());
        }

        // foldArguments: the combiner's parameters lead the target's after its result.
        MethodHandle length = lookup.findVirtual(String.class, "length", MethodType.methodType(int.class));
        MethodHandle head = MethodHandles.dropArguments(cat, 0, int.class);
        show("foldArguments", () -> MethodHandles.foldArguments(head, length.asType(
                MethodType.methodType(int.class, String.class))).invoke("ab", "c"));
        show("foldArguments of another result", () -> MethodHandles.foldArguments(head, cat));
        show("foldArguments of too many", () -> MethodHandles.foldArguments(cat, twice));

        // constant: a primitive constant takes a wrapper whose primitive widens to it.
        Object[][] constants = {
            {int.class, 5}, {long.class, 5}, {long.class, 'a'}, {double.class, 1.5f}, {float.class, 3L},
            {short.class, (byte) 1}, {int.class, 5L}, {char.class, 65}, {int.class, true}, {boolean.class, 1},
            {int.class, "x"}, {byte.class, 'b'}, {Integer.class, 5}, {Number.class, 5}, {String.class, 5},
        };
        for (Object[] row : constants) {
            Class<?> type = (Class<?>) row[0];
            show("constant " + type.getName() + " of " + row[1].getClass().getName(),
                 () -> MethodHandles.constant(type, row[1]).invoke());
        }
        show("constant int of null", () -> {
            try {
                return MethodHandles.constant(int.class, null);
            } catch (NullPointerException e) {
                return "NullPointerException";
            }
        });
        show("constant String of null", () -> MethodHandles.constant(String.class, null).invoke());
        show("constant void", () -> MethodHandles.constant(void.class, 1));
    }
}
