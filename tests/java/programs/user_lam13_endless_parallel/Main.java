import java.util.Arrays;
import java.util.List;
import java.util.Optional;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.stream.IntStream;
import java.util.stream.LongStream;
import java.util.stream.Stream;

/**
 * Short-circuiting operations on parallel streams over endless and over sized sources: each ends
 * once its answer is known, and findFirst gives the first element in encounter order.
 */
public class Main {
    interface Case {
        Object run();
    }

    static void check(String name, Case c) {
        Object r;
        try {
            r = c.run();
        } catch (RuntimeException e) {
            r = e.getClass().getName();
        }
        System.out.println(name + ": " + r);
    }

    public static void main(String[] args) {
        // endless ordered sources
        check("iterate filter findFirst",
                () -> Stream.iterate(1, i -> i + 1).parallel().filter(i -> i % 7 == 0).findFirst().get());
        check("iterate findFirst", () -> Stream.iterate(5, i -> i * 2).parallel().findFirst());
        check("iterate map filter findFirst",
                () -> Stream.iterate(1L, i -> i + 1).parallel().map(i -> i * i).filter(i -> i > 5000000L).findFirst());
        check("iterate late findFirst",
                () -> Stream.iterate(0, i -> i + 1).parallel().filter(i -> i >= 50000 && i % 1000 == 999).findFirst());
        check("iterate anyMatch", () -> Stream.iterate(1, i -> i + 3).parallel().anyMatch(i -> i == 3001));
        check("iterate allMatch", () -> Stream.iterate(1, i -> i + 1).parallel().allMatch(i -> i < 40000));
        check("iterate noneMatch", () -> Stream.iterate(1, i -> i + 1).parallel().noneMatch(i -> i % 4099 == 0));
        check("iterate findAny in range",
                () -> {
                    int v = Stream.iterate(1, i -> i + 1).parallel().filter(i -> i % 11 == 0).findAny().get();
                    return v % 11 == 0 && v > 0;
                });
        check("iterate limit sum",
                () -> Stream.iterate(1, i -> i + 1).parallel().filter(i -> i % 3 == 0).limit(1000)
                        .mapToLong(i -> i).sum());
        check("iterate map limit findFirst",
                () -> Stream.iterate(1, i -> i + 1).parallel().map(i -> i * 10).limit(50).filter(i -> i > 300).findFirst());
        check("IntStream iterate filter findFirst",
                () -> IntStream.iterate(1, i -> i + 1).parallel().filter(i -> i % 13 == 0).findFirst());
        check("IntStream iterate mapToObj anyMatch",
                () -> IntStream.iterate(1, i -> i + 1).parallel().mapToObj(Integer::toString).anyMatch(s -> s.equals("12345")));
        check("LongStream iterate allMatch",
                () -> LongStream.iterate(1, i -> i + 2).parallel().allMatch(i -> i % 2 == 1 && i < 100001));
        check("IntStream iterate limit sum", () -> IntStream.iterate(1, i -> i + 1).parallel().limit(100).sum());

        // endless unordered sources: any element may be found
        AtomicInteger counter = new AtomicInteger();
        check("generate findFirst present",
                () -> Stream.generate(() -> "x").parallel().findFirst());
        check("generate filter findAny",
                () -> Stream.generate(counter::incrementAndGet).parallel().filter(i -> i % 5 == 0).findAny().get() % 5);
        check("generate anyMatch", () -> IntStream.generate(() -> 4).parallel().anyMatch(i -> i == 4));
        check("generate allMatch", () -> IntStream.generate(() -> 4).parallel().map(i -> i + 1).allMatch(i -> i == 4));
        check("generate noneMatch", () -> Stream.generate(() -> "a").parallel().noneMatch(s -> s.isEmpty() == false));
        check("generate limit count", () -> Stream.generate(() -> 1).parallel().limit(5000).count());

        // sized sources: findFirst follows encounter order
        check("range findFirst last",
                () -> IntStream.range(0, 200000).parallel().filter(i -> i % 50000 == 49999).findFirst());
        check("range findFirst none", () -> IntStream.range(0, 100000).parallel().filter(i -> i < 0).findFirst());
        check("range noneMatch all", () -> IntStream.rangeClosed(1, 100000).parallel().noneMatch(i -> i > 100000));
        Integer[] data = new Integer[20000];
        for (int i = 0; i < data.length; i++) {
            data[i] = (i * 7919) % data.length;
        }
        List<Integer> list = Arrays.asList(data);
        check("list findFirst", () -> list.parallelStream().filter(i -> i > 19990).findFirst());
        check("list map findFirst", () -> list.parallelStream().map(i -> i - 19997).filter(i -> i > 0).findFirst());
        check("list findAny member", () -> list.contains(list.parallelStream().filter(i -> i % 2 == 0).findAny().get()));
        check("list sorted findFirst", () -> list.parallelStream().sorted().filter(i -> i > 512).findFirst());
        check("array findFirst empty", () -> Arrays.stream(new String[0]).parallel().findFirst());
        check("array findFirst null", () -> Stream.of("a", null).parallel().filter(s -> s == null).findFirst());
        Optional<String> single = Stream.of("only").parallel().findFirst();
        check("single findFirst", () -> single);
    }
}
