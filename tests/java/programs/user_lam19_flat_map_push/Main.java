import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * A flatMap stage pushes each inner stream whole, as Java 8 does: a short-circuiting operation
 * after it (findFirst, anyMatch, limit, allMatch, noneMatch) takes no further outer element, but
 * the stages of the inner stream see all of its elements. The inner stream's own limit still ends
 * it early, and each inner stream taken is closed once.
 */
public class Main {
    static final List<String> seen = new ArrayList<>();

    static void show(String what, Supplier<Object> run) {
        seen.clear();
        Object result = run.get();
        System.out.println(what + ": " + result + " " + seen);
    }

    static void note(Object x) {
        seen.add(String.valueOf(x));
    }

    public static void main(String[] args) {
        show("findFirst", () -> Stream.of(1, 2)
                .flatMap(i -> Stream.of(i * 10, i * 10 + 1, i * 10 + 2).peek(Main::note))
                .filter(x -> x > 10).findFirst());
        show("findAny", () -> Stream.of("p", "q")
                .flatMap(s -> Stream.of(s + 1, s + 2).peek(Main::note)).findAny());
        show("anyMatch", () -> IntStream.of(1, 2)
                .flatMap(i -> IntStream.range(0, 4).peek(Main::note)).anyMatch(x -> x == 1));
        show("allMatch", () -> LongStream.of(5, 6)
                .flatMap(i -> LongStream.of(i, -i, i).peek(Main::note)).allMatch(x -> x > 0));
        show("noneMatch", () -> DoubleStream.of(1.5, 2.5)
                .flatMap(d -> DoubleStream.of(d, d * 2).peek(Main::note)).noneMatch(x -> x == 3.0));
        show("limit", () -> Stream.of("a", "b")
                .flatMap(x -> Stream.of(x, x + x).peek(Main::note)).limit(1).collect(Collectors.toList()));
        show("limit then peek", () -> Stream.of("a", "b", "c")
                .flatMap(x -> Stream.of(x, x + x, x + x + x)).peek(Main::note).limit(4).collect(Collectors.toList()));
        show("flatMapToInt", () -> Stream.of(1, 2)
                .flatMapToInt(x -> IntStream.of(x, x).peek(Main::note)).findFirst());
        show("flatMapToLong", () -> Stream.of(3, 4)
                .flatMapToLong(x -> LongStream.of(x, x * 10).peek(Main::note)).anyMatch(x -> x == 3));
        show("flatMapToDouble", () -> Stream.of(0.5, 0.25)
                .flatMapToDouble(x -> DoubleStream.of(x, -x).peek(Main::note)).limit(1).sum());
        show("inner limit", () -> Stream.of(1, 2)
                .flatMap(i -> Stream.iterate(i * 100, x -> x + 1).peek(Main::note).limit(2)).findFirst());
        show("inner limit, outer limit", () -> Stream.of(1, 2, 3)
                .flatMap(i -> Stream.iterate(i, x -> x * 2).limit(3).peek(Main::note)).limit(4).collect(Collectors.toList()));
        show("nested", () -> Stream.of(1, 2)
                .flatMap(i -> Stream.of(i, i + 10).flatMap(j -> Stream.of(j, -j).peek(Main::note))).findFirst());
        show("closed", () -> Stream.of(1, 2, 3)
                .flatMap(i -> Stream.of(i, i).onClose(() -> note("close" + i))).filter(x -> x >= 2).findFirst());
        show("null inner", () -> Stream.of(1, 2, 3)
                .flatMap(i -> i == 1 ? null : Stream.of(i).peek(Main::note)).findFirst());
        show("iterator", () -> {
            Iterator<Integer> it = Stream.of(1, 2).flatMap(i -> Stream.of(i, i * 3).peek(Main::note)).iterator();
            return it.next();
        });
        show("skip then findFirst", () -> Stream.of(1, 2, 3)
                .flatMap(i -> Stream.of(i, i * 10).peek(Main::note)).skip(1).findFirst());
    }
}
