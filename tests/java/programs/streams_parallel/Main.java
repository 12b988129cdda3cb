import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import java.util.stream.LongStream;
import java.util.stream.Stream;

/** Parallel streams: ordered results equal the sequential ones, unordered ones are checked by content. */
public class Main {
    static List<Integer> numbers(int n) {
        List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < n; i++) {
            list.add((i * 7919) % 10007);
        }
        return list;
    }

    /** Prints the parallel result, and whether it equals the sequential one. */
    static <R> void same(String name, Function<Boolean, R> evaluation) {
        R parallel = evaluation.apply(true);
        R sequential = evaluation.apply(false);
        boolean equal = parallel instanceof int[] ? Arrays.equals((int[]) parallel, (int[]) sequential)
            : parallel instanceof Object[] ? Arrays.equals((Object[]) parallel, (Object[]) sequential)
            : parallel.equals(sequential);
        String shown = parallel instanceof int[] ? summary((int[]) parallel)
            : parallel instanceof Object[] ? summary(Arrays.asList((Object[]) parallel)) : summary(parallel);
        System.out.println(name + ": " + shown + " equals sequential " + equal);
    }

    static String summary(Object value) {
        String s = String.valueOf(value);
        return s.length() <= 80 ? s : s.substring(0, 60) + "... (" + s.length() + " chars, hash " + s.hashCode() + ")";
    }

    static String summary(int[] a) {
        return summary(Arrays.toString(a));
    }

    static Stream<Integer> source(List<Integer> list, boolean parallel) {
        return parallel ? list.parallelStream() : list.stream();
    }

    static IntStream range(int n, boolean parallel) {
        IntStream s = IntStream.range(0, n);
        return parallel ? s.parallel() : s;
    }

    static void orderedResults() {
        final List<Integer> list = numbers(6000);
        same("collect toList of map/filter", p -> source(list, p).map(x -> x * 3).filter(x -> x % 2 == 0)
                                                  .collect(Collectors.toList()));
        same("toArray", p -> source(list, p).map(x -> x + 1).toArray());
        same("int toArray", p -> range(5000, p).map(x -> x * x % 1000).toArray());
        same("reduce concatenation", p -> source(list, p).limit(300).map(String::valueOf).reduce("", String::concat));
        same("reduce with combiner", p -> source(list, p).reduce(new ArrayList<Integer>(),
            (acc, x) -> {
                ArrayList<Integer> r = new ArrayList<Integer>(acc);
                if (x % 1000 == 0) {
                    r.add(x);
                }
                return r;
            },
            (a, b) -> {
                ArrayList<Integer> r = new ArrayList<Integer>(a);
                r.addAll(b);
                return r;
            }));
        same("collect StringBuilder", p -> range(400, p).collect(StringBuilder::new, (sb, i) -> sb.append(i).append(','),
                                                                StringBuilder::append).toString());
        same("joining", p -> source(list, p).limit(100).map(String::valueOf).collect(Collectors.joining("-", "<", ">")));
        same("groupingBy into TreeMap of lists", p -> source(list, p).collect(
            Collectors.groupingBy(x -> x % 7, TreeMap::new, Collectors.toList())));
        same("partitioningBy counting", p -> source(list, p).collect(Collectors.partitioningBy(x -> x > 5000,
                                                                                              Collectors.counting())));
        same("findFirst after filter", p -> source(list, p).filter(x -> x > 9990).findFirst());
        same("findFirst empty", p -> source(list, p).filter(x -> x < 0).findFirst());
        same("sorted limit", p -> source(list, p).sorted().limit(12).collect(Collectors.toList()));
        same("sorted with comparator then map", p -> source(list, p).sorted(Collections.reverseOrder()).map(x -> x / 10)
                                                       .limit(8).collect(Collectors.toList()));
        same("distinct", p -> source(list, p).map(x -> x % 97).distinct().collect(Collectors.toList()));
        same("skip limit", p -> source(list, p).skip(5990).limit(5).collect(Collectors.toList()));
        same("distinct after sorted after map", p -> source(list, p).map(x -> x / 100).sorted().distinct().count());
        same("iterate limit", p -> {
            Stream<Integer> s = Stream.iterate(1, x -> x * 3 % 1000003);
            return (p ? s.parallel() : s).limit(15).collect(Collectors.toList());
        });
        same("flatMap", p -> range(50, p).boxed().flatMap(i -> Stream.of(i, -i)).collect(Collectors.toList()));
        same("forEachOrdered", p -> {
            List<Integer> seen = new ArrayList<Integer>();
            source(list, p).filter(x -> x % 3 == 0).forEachOrdered(seen::add);
            return seen;
        });
        same("long product", p -> (p ? LongStream.rangeClosed(1, 20).parallel() : LongStream.rangeClosed(1, 20))
                                     .reduce(1, (a, b) -> a * b));
        same("int statistics", p -> range(30000, p).summaryStatistics().toString());
        same("min max count", p -> source(list, p).min(Integer::compare).get() + " " + source(list, p).max(Integer::compare).get()
                                   + " " + source(list, p).filter(x -> x % 5 == 0).count());
        same("matches", p -> source(list, p).anyMatch(x -> x == 10006) + " " + source(list, p).allMatch(x -> x >= 0) + " "
                             + source(list, p).noneMatch(x -> x > 10006) + " " + source(list, p).anyMatch(x -> x < 0));
        same("average of doubles", p -> (p ? IntStream.rangeClosed(1, 1000).parallel() : IntStream.rangeClosed(1, 1000))
                                          .asDoubleStream().average());
        same("unordered sum", p -> source(list, p).unordered().mapToLong(x -> x).sum());
    }

    static void unorderedResults() {
        List<Integer> list = numbers(6000);
        long expected = list.stream().mapToLong(x -> x).sum();
        AtomicLong total = new AtomicLong();
        list.parallelStream().forEach(x -> total.addAndGet(x));
        System.out.println("forEach total equals the sum " + (total.get() == expected));
        Optional<Integer> any = list.parallelStream().filter(x -> x % 1000 == 999).findAny();
        System.out.println("findAny found one that matches " + (any.isPresent() && any.get() % 1000 == 999));
        ConcurrentMap<Integer, Long> byRest = list.parallelStream()
            .collect(Collectors.groupingByConcurrent(x -> x % 5, Collectors.counting()));
        System.out.println("groupingByConcurrent " + new TreeMap<Integer, Long>(byRest));
        Map<Integer, Integer> toMap = list.parallelStream().limit(1000)
            .collect(Collectors.toConcurrentMap(x -> x, x -> 1, Integer::sum));
        System.out.println("toConcurrentMap size " + toMap.size());
    }

    static void concurrency() throws Exception {
        // Element 0 waits for the last element: only a parallel evaluation gets both going at once.
        final int n = 2000;
        final CountDownLatch last = new CountDownLatch(1);
        final boolean[] released = new boolean[1];
        IntStream.range(0, n).parallel().forEach(i -> {
            if (i == n - 1) {
                last.countDown();
            }
            if (i == 0) {
                try {
                    released[0] = last.await(60, TimeUnit.SECONDS);
                } catch (InterruptedException e) {
                    released[0] = false;
                }
            }
        });
        System.out.println("parallel forEach ran the first and the last element at once " + released[0]);

        try {
            IntStream.range(0, 10000).parallel().map(i -> {
                if (i == 7777) {
                    throw new IllegalStateException("element " + i);
                }
                return i;
            }).sum();
        } catch (IllegalStateException e) {
            Throwable r = e;
            while (r.getCause() != null) {
                r = r.getCause();
            }
            System.out.println("exception from a parallel stage: " + r.getMessage());
        }

        ForkJoinPool pool = new ForkJoinPool(2);
        final List<Integer> list = numbers(5000);
        List<Integer> inPool = pool.submit(() -> list.parallelStream().map(x -> x * 2).sorted().collect(Collectors.toList()))
            .get();
        List<Integer> expected = list.stream().map(x -> x * 2).sorted().collect(Collectors.toList());
        System.out.println("parallel stream inside a custom pool equals sequential " + inPool.equals(expected));
        pool.shutdown();
        Supplier<Stream<Integer>> s = () -> list.parallelStream();
        System.out.println("isParallel " + s.get().isParallel() + " " + s.get().sequential().isParallel() + " "
                           + list.stream().parallel().isParallel());
    }

    public static void main(String[] args) throws Exception {
        orderedResults();
        unorderedResults();
        concurrency();
    }
}
