import java.io.*;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// A log analytics job over tens of thousands of generated records: deep pipelines of maps, filters,
// flatMaps, sorts and groupings, run sequentially and in parallel, whose results must agree, and
// which must finish in reasonable time on a small machine.
public class Main {
    static final class Hit {
        final int id; final String host; final String path; final int status; final long bytes; final int millis;
        Hit(int id, String host, String path, int status, long bytes, int millis) {
            this.id = id; this.host = host; this.path = path; this.status = status; this.bytes = bytes; this.millis = millis;
        }
        String host() { return host; }
        String path() { return path; }
        int status() { return status; }
        long bytes() { return bytes; }
        int millis() { return millis; }
        String section() { int i = path.indexOf('/', 1); return i < 0 ? path : path.substring(0, i); }
    }

    public static void main(String[] args) throws IOException {
        String[] hosts = {"alpha", "beta", "gamma", "delta", "eps"};
        String[] paths = {"/api/users", "/api/orders", "/static/app.js", "/static/site.css", "/login", "/api/users/7", "/health"};
        int[] statuses = {200, 200, 200, 200, 301, 304, 404, 500};
        Random r = new Random(7);
        int n = 20_000;
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < n; i++) {
            text.append(i).append(' ').append(hosts[r.nextInt(hosts.length)]).append(' ').append(paths[r.nextInt(paths.length)])
                .append(' ').append(statuses[r.nextInt(statuses.length)]).append(' ').append(r.nextInt(50_000)).append(' ')
                .append(1 + r.nextInt(900)).append('\n');
        }
        List<Hit> hits;
        try (BufferedReader in = new BufferedReader(new StringReader(text.toString()))) {
            hits = in.lines().map(l -> l.split(" ")).map(f -> new Hit(Integer.parseInt(f[0]), f[1], f[2],
                    Integer.parseInt(f[3]), Long.parseLong(f[4]), Integer.parseInt(f[5]))).collect(Collectors.toList());
        }
        System.out.println("parsed " + hits.size());

        Map<String, Map<Integer, Long>> byHostStatus = hits.stream().collect(Collectors.groupingBy(Hit::host, TreeMap::new,
                Collectors.groupingBy(Hit::status, TreeMap::new, Collectors.counting())));
        System.out.println("alpha " + byHostStatus.get("alpha"));
        Map<String, Double> avgMillis = hits.stream().collect(Collectors.groupingBy(Hit::section, TreeMap::new, Collectors.averagingInt(Hit::millis)));
        avgMillis.forEach((k, v) -> System.out.printf("%s %.3f%n", k, v));
        Map<String, LongSummaryStatistics> bytes = hits.parallelStream().collect(Collectors.groupingBy(Hit::path, TreeMap::new, Collectors.summarizingLong(Hit::bytes)));
        bytes.forEach((k, v) -> System.out.println(k + " " + v.getCount() + " " + v.getSum() + " " + v.getMin() + " " + v.getMax()));

        List<Hit> slowest = hits.stream().filter(h -> h.status == 200)
                .sorted(Comparator.comparingInt(Hit::millis).reversed().thenComparing(Hit::host).thenComparingInt(h -> h.id))
                .limit(5).collect(Collectors.toList());
        slowest.forEach(h -> System.out.println("slow " + h.id + " " + h.host + " " + h.millis));
        List<Integer> parSlow = hits.parallelStream().filter(h -> h.status == 200)
                .sorted(Comparator.comparingInt(Hit::millis).reversed().thenComparing(Hit::host).thenComparingInt(h -> h.id))
                .limit(5).map(h -> h.id).collect(Collectors.toList());
        System.out.println("parallel slowest " + parSlow);

        long errorBytes = hits.stream().filter(h -> h.status >= 400).mapToLong(Hit::bytes).sum();
        long errorBytesPar = hits.parallelStream().filter(h -> h.status >= 400).mapToLong(Hit::bytes).sum();
        System.out.println("error bytes " + errorBytes + " " + (errorBytes == errorBytesPar));

        // words of every path, counted through flatMap and a merge-heavy toMap
        Map<String, Integer> words = hits.stream().flatMap(h -> Arrays.stream(h.path.split("/"))).filter(w -> !w.isEmpty())
                .collect(Collectors.toMap(w -> w, w -> 1, Integer::sum, LinkedHashMap::new));
        System.out.println("words " + words);
        Map<String, Integer> wordsPar = hits.parallelStream().flatMap(h -> Stream.of(h.path.split("/"))).filter(w -> !w.isEmpty())
                .collect(Collectors.toConcurrentMap(w -> w, w -> 1, Integer::sum));
        System.out.println("words parallel equal " + new HashMap<>(words).equals(wordsPar));

        // numeric pipelines
        long sumSquares = IntStream.range(0, 200_000).filter(i -> i % 3 == 0).mapToLong(i -> (long) i * i % 1_000_003).sum();
        long sumSquaresPar = IntStream.range(0, 200_000).parallel().filter(i -> i % 3 == 0).mapToLong(i -> (long) i * i % 1_000_003).sum();
        System.out.println("sum squares " + sumSquares + " " + (sumSquares == sumSquaresPar));
        System.out.println("boxed sorted distinct " + IntStream.range(0, 30_000).map(i -> (i * 7919) % 10_000).boxed()
                .sorted(Comparator.reverseOrder()).distinct().skip(10).findFirst().get());
        System.out.println("iterate " + Stream.iterate(1L, x -> x * 3 % 1_000_000_007L).limit(50_000).reduce(0L, Long::sum));
        double[] ds = new Random(3).doubles(30_000).toArray();
        System.out.printf("doubles %.6f %.6f%n", Arrays.stream(ds).map(Math::sqrt).sum(), DoubleStream.of(ds).parallel().max().getAsDouble());
        String joined = IntStream.rangeClosed(1, 10_000).mapToObj(Integer::toString).collect(Collectors.joining(","));
        System.out.println("joined length " + joined.length() + " chars 7 " + joined.chars().filter(c -> c == '7').count());
        int[] hist = new int[10];
        joined.codePoints().filter(Character::isDigit).forEach(c -> hist[c - '0']++);
        System.out.println("digits " + Arrays.toString(hist));
        List<List<Integer>> chunks = IntStream.range(0, 1000).boxed().collect(Collectors.groupingBy(i -> i / 100)).values().stream()
                .collect(Collectors.toList());
        System.out.println("chunks " + chunks.size() + " " + chunks.stream().mapToInt(List::size).summaryStatistics());
        Map<Boolean, List<Integer>> primes = IntStream.rangeClosed(2, 5_000).boxed()
                .collect(Collectors.partitioningBy(i -> IntStream.rangeClosed(2, (int) Math.sqrt(i)).noneMatch(d -> i % d == 0)));
        System.out.println("primes " + primes.get(true).size() + " last " + primes.get(true).get(primes.get(true).size() - 1));
        Object[] arr = hits.stream().map(Hit::host).distinct().sorted().toArray(String[]::new);
        System.out.println("hosts " + Arrays.toString(arr) + " " + arr.getClass().getSimpleName());
    }
}
