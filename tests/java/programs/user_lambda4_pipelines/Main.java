import java.io.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

// Bulk operations of the collections and parallel pipelines as a batch job uses them: the results a
// parallel stream must keep in encounter order, reductions with identity and combiner, exceptions out
// of parallel stages, and the default methods of Iterable, Collection, List, Iterator and Arrays.
public class Main {
    static int checkedParse(String s) throws IOException {
        if (s.startsWith("#")) throw new IOException("bad record " + s);
        return Integer.parseInt(s.trim());
    }

    public static void main(String[] args) throws Exception {
        List<Integer> nums = IntStream.rangeClosed(1, 200).boxed().collect(Collectors.toList());
        System.out.println(nums.parallelStream().map(x -> x * 2).filter(x -> x % 3 == 0).collect(Collectors.toList()).subList(0, 8));
        System.out.println(nums.parallelStream().reduce(0, Integer::sum) + " " + nums.parallelStream().reduce(0, (acc, x) -> acc + x * x, Integer::sum) + " " + nums.parallelStream().mapToLong(x -> x).sum());
        StringBuilder order = new StringBuilder();
        nums.parallelStream().limit(10).forEachOrdered(x -> order.append(x).append(' '));
        System.out.println(order.toString().trim());
        System.out.println(nums.parallelStream().map(x -> x % 17).distinct().collect(Collectors.toList()));
        System.out.println(nums.parallelStream().sorted(Comparator.comparing(x -> x % 5)).limit(6).collect(Collectors.toList()));
        System.out.println(nums.parallelStream().map(String::valueOf).collect(Collectors.joining(",")).length() + " " + nums.parallelStream().skip(195).collect(Collectors.toList()) + " " + nums.parallelStream().findFirst().get());
        System.out.println(nums.parallelStream().anyMatch(x -> x == 150) + " " + nums.parallelStream().allMatch(x -> x > 0) + " " + nums.parallelStream().noneMatch(x -> x > 200) + " " + Stream.empty().allMatch(x -> false) + " " + Stream.empty().anyMatch(x -> true));
        System.out.println("" + nums.parallelStream().collect(Collectors.groupingByConcurrent(x -> x % 3, ConcurrentSkipListMap::new, Collectors.counting())));
        System.out.println(nums.parallelStream().collect(ArrayList<Integer>::new, ArrayList::add, ArrayList::addAll).subList(100, 104) + " " + nums.parallelStream().unordered().map(x -> 1).reduce(Integer::sum).get());
        System.out.println(Arrays.asList(5, 3, 9, 1).parallelStream().max(Integer::compare).get() + " " + IntStream.range(0, 1000).parallel().filter(i -> i % 7 == 3).count() + " " + IntStream.range(0, 100).parallel().mapToObj(Integer::toString).collect(Collectors.toCollection(TreeSet::new)).first());
        AtomicInteger seen = new AtomicInteger();
        try {
            nums.parallelStream().map(x -> { seen.incrementAndGet(); if (x == 77) throw new IllegalArgumentException("bad " + x); return x; }).collect(Collectors.toList());
        } catch (IllegalArgumentException e) {
            System.out.println("parallel stage threw IllegalArgumentException");
        }
        Attempt.quiet("parallel reduce throws", () -> nums.parallelStream().reduce((a, b) -> { if (b == 120) throw new ArithmeticException("at 120"); return a + b; }));
        Attempt.attempt("sequential peek throws", () -> Stream.of(1, 2, 3).peek(x -> { if (x == 2) throw new IllegalStateException("peek " + x); }).collect(Collectors.toList()));
        Attempt.attempt("sorted compare throws", () -> Stream.of("b", "a").sorted((a, b) -> { throw new UnsupportedOperationException("no order"); }).findFirst());
        Attempt.attempt("flatMap null stream", () -> Stream.of(1, 2).flatMap(x -> x == 1 ? null : Stream.of(x)).collect(Collectors.toList()));
        Attempt.attempt("toArray wrong type", () -> Stream.of("a").toArray(Integer[]::new));
        Attempt.attempt("limit negative", () -> Stream.of(1).limit(-1));
        Attempt.attempt("skip negative", () -> IntStream.of(1).skip(-2));
        Attempt.attempt("iterate null function", () -> Stream.iterate(1, null));

        List<String> lines = Arrays.asList(" 4", "8", "#x", "15");
        List<Integer> parsed = new ArrayList<>();
        try {
            lines.forEach(s -> {
                try { parsed.add(checkedParse(s)); } catch (IOException e) { throw new UncheckedIOException(e); }
            });
        } catch (UncheckedIOException e) {
            System.out.println(parsed + " then " + e.getMessage() + " / " + e.getCause().getClass().getSimpleName());
        }
        List<String> names = new ArrayList<>(Arrays.asList("ann", "bob", "cy", "dora", "ed"));
        System.out.println(names.removeIf(s -> s.length() == 2) + " " + names.removeIf(s -> s.isEmpty()) + " " + names);
        names.replaceAll(String::toUpperCase);
        names.sort(null);
        System.out.println(names);
        Iterator<String> it = names.iterator();
        it.next();
        StringBuilder rest = new StringBuilder();
        it.forEachRemaining(rest::append);
        System.out.println(rest);
        Attempt.quiet("removeIf on fixed-size", () -> Arrays.asList(1, 2).removeIf(x -> x == 1));
        Attempt.attempt("removeIf nothing on fixed-size", () -> Arrays.asList(1, 2).removeIf(x -> x == 3));
        Attempt.attempt("replaceAll unmodifiable", () -> { Collections.unmodifiableList(new ArrayList<>(names)).replaceAll(s -> s); return "ok"; });
        Attempt.attempt("forEach concurrent modification", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.forEach(x -> { if (x == 2) l.add(9); }); return l; });
        Map<String, List<Integer>> multi = new TreeMap<>();
        for (int i = 0; i < 6; i++) multi.computeIfAbsent(i % 2 == 0 ? "even" : "odd", k -> new ArrayList<>()).add(i);
        StringBuilder mf = new StringBuilder();
        multi.forEach((k, v) -> mf.append(k).append(v));
        System.out.println(mf + " " + multi.entrySet().stream().map(Map.Entry::getKey).collect(Collectors.toList()));
        System.out.println(multi.entrySet().stream().sorted(Map.Entry.comparingByKey(Comparator.reverseOrder())).map(Map.Entry::getValue).collect(Collectors.toList()) + " " + new TreeMap<>(Collections.singletonMap("k", 1)).entrySet().stream().max(Map.Entry.comparingByValue()).get());

        int[] squares = new int[6];
        Arrays.setAll(squares, i -> i * i);
        long[] pre = {1, 2, 3, 4, 5};
        Arrays.parallelPrefix(pre, Long::sum);
        double[] halves = new double[3];
        Arrays.parallelSetAll(halves, i -> i / 2.0);
        Integer[] boxes = {5, 1, 4};
        Arrays.parallelSort(boxes, Comparator.reverseOrder());
        System.out.println(Arrays.toString(squares) + " " + Arrays.toString(pre) + " " + Arrays.toString(halves) + " " + Arrays.toString(boxes));
        System.out.println("hello".chars().filter(Character::isLetter).mapToObj(c -> String.valueOf((char) c)).collect(Collectors.joining("|")) + " " + "a1b2".codePoints().filter(Character::isDigit).map(c -> c - '0').sum());
        BufferedReader br = new BufferedReader(new StringReader("one\ntwo\n\nthree"));
        System.out.println(br.lines().filter(s -> !s.isEmpty()).map(String::length).collect(Collectors.toList()));
        System.out.println(new Random(42).ints(5, 0, 100).boxed().collect(Collectors.toList()) + " " + new Random(7).doubles(2).mapToObj(d -> String.format("%.4f", d)).collect(Collectors.toList()) + " " + new Random(1).longs(2, 10, 20).boxed().collect(Collectors.toList()));
        ThreadLocal<String> tl = ThreadLocal.withInitial(() -> "init-" + "local");
        System.out.println(tl.get());
        CompletableFuture<String> cf = CompletableFuture.supplyAsync(() -> "async").thenApply(String::toUpperCase).thenCombine(CompletableFuture.completedFuture("!"), String::concat);
        System.out.println(cf.get());
    }
}
