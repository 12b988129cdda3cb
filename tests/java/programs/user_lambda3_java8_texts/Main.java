import java.lang.invoke.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// Results where Java 8 differs from later releases, pinned to Java 8's: count() runs the whole
// pipeline (peek and sorted included), and the argument checks of the handle adapters word their
// failures as Java 8 does.
public class Main {
    interface Action { Object run() throws Throwable; }

    static void attempt(String label, Action a) {
        try {
            System.out.println(label + " -> " + a.run());
        } catch (Throwable t) {
            System.out.println(label + " !! " + t.getClass().getName() + ": " + t.getMessage());
        }
    }

    static int twice(int x) { return 2 * x; }

    public static void main(String[] args) throws Throwable {
        List<String> seen = new ArrayList<>();
        System.out.println(Stream.of("a", "b", "c").peek(seen::add).count() + " " + seen);
        int[] k = {0};
        System.out.println(IntStream.range(0, 4).peek(i -> k[0]++).count() + " " + k[0]);
        seen.clear();
        System.out.println(Arrays.asList("y", "x").stream().sorted().peek(seen::add).count() + " " + seen);
        try {
            Stream.of(new Object(), new Object()).sorted().count();
            System.out.println("sorted count without comparing");
        } catch (ClassCastException e) {
            System.out.println("sorted count compares: ClassCastException");
        }
        try {
            Stream.of(1, 2, 3).map(i -> { if (i == 2) throw new IllegalStateException("map " + i); return i; }).count();
        } catch (IllegalStateException e) {
            System.out.println("map count: " + e.getMessage());
        }

        MethodHandle twice = MethodHandles.lookup().findStatic(Main.class, "twice", MethodType.methodType(int.class, int.class));
        attempt("permute index out of range", () -> MethodHandles.permuteArguments(twice, MethodType.methodType(int.class, int.class), 1));
        attempt("permute wrong length", () -> MethodHandles.permuteArguments(twice, MethodType.methodType(int.class, int.class), 0, 0));
        attempt("permute return type", () -> MethodHandles.permuteArguments(twice, MethodType.methodType(long.class, int.class), 0));
        attempt("asCollector on int", () -> twice.asCollector(int[].class, 1));
        attempt("asVarargsCollector on int", () -> twice.asVarargsCollector(int[].class));
        attempt("asSpreader non-array", () -> twice.asSpreader(String.class, 1));
        attempt("catchException return", () -> MethodHandles.catchException(twice, RuntimeException.class,
            MethodHandles.dropArguments(MethodHandles.constant(long.class, 0L), 0, RuntimeException.class)));
        attempt("explicit cast arity", () -> MethodHandles.explicitCastArguments(twice, MethodType.methodType(int.class)));
    }
}
