import com.google.common.collect.*;
import com.google.common.base.CaseFormat;
import com.google.common.primitives.Ints;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.*;
import java.util.function.*;
import java.util.stream.*;
import org.apache.commons.lang3.function.*;
import org.apache.commons.lang3.stream.Streams;
import org.apache.commons.math3.analysis.UnivariateFunction;
import org.apache.commons.math3.analysis.integration.SimpsonIntegrator;
import org.apache.commons.math3.analysis.solvers.BrentSolver;
import org.apache.commons.math3.stat.descriptive.DescriptiveStatistics;
import org.apache.commons.math3.stat.descriptive.SummaryStatistics;
import org.apache.commons.text.StringSubstitutor;
import org.apache.commons.text.WordUtils;

/** Library collectors and functional types used from stream pipelines, sequential and parallel. */
public class Main {
    static final class Reading {
        final String sensor; final int hour; final double value;
        Reading(String sensor, int hour, double value) { this.sensor = sensor; this.hour = hour; this.value = value; }
        @Override public String toString() { return sensor + "@" + hour + "=" + value; }
    }

    static List<Reading> readings() {
        List<Reading> out = new ArrayList<>();
        String[] sensors = {"north", "south", "east", "west"};
        for (int h = 0; h < 24; h++)
            for (int s = 0; s < sensors.length; s++)
                out.add(new Reading(sensors[s], h, Math.round((10 + 5 * Math.sin(h / 3.0 + s) + s) * 100) / 100.0));
        return out;
    }

    static void guavaCollectors() {
        List<Reading> rs = readings();
        for (boolean parallel : new boolean[] {false, true}) {
            Stream<Reading> s = parallel ? rs.parallelStream() : rs.stream();
            ImmutableListMultimap<String, Double> bySensor = s.collect(ImmutableListMultimap.toImmutableListMultimap(r -> r.sensor, r -> r.value));
            System.out.println("parallel=" + parallel + " keys " + bySensor.keySet() + " north " + bySensor.get("north").subList(0, 5));
            ImmutableSortedMap<Integer, Double> maxByHour = (parallel ? rs.parallelStream() : rs.stream())
                    .collect(ImmutableSortedMap.toImmutableSortedMap(Comparator.reverseOrder(), r -> r.hour, r -> r.value, Math::max));
            System.out.println(" max by hour " + maxByHour.headMap(20));
            ImmutableTable<String, Integer, Double> table = (parallel ? rs.parallelStream() : rs.stream()).filter(r -> r.hour % 6 == 0)
                    .collect(ImmutableTable.toImmutableTable(r -> r.sensor, r -> r.hour, r -> r.value));
            System.out.println(" table " + table.row("west") + " " + table.column(12));
            ImmutableMultiset<String> warm = (parallel ? rs.parallelStream() : rs.stream()).filter(r -> r.value > 14).map(r -> r.sensor)
                    .collect(ImmutableMultiset.toImmutableMultiset());
            System.out.println(" warm " + warm + " " + warm.entrySet());
            ImmutableSet<Integer> hours = (parallel ? rs.parallelStream() : rs.stream()).map(r -> r.hour % 5).collect(ImmutableSet.toImmutableSet());
            ImmutableList<String> firsts = (parallel ? rs.parallelStream() : rs.stream()).filter(r -> r.hour == 0).map(Reading::toString)
                    .collect(ImmutableList.toImmutableList());
            System.out.println(" hours " + hours + " firsts " + firsts);
            TreeMultimap<Double, String> ranked = (parallel ? rs.parallelStream() : rs.stream()).filter(r -> r.hour < 2)
                    .collect(Multimaps.toMultimap(r -> r.value, r -> r.sensor, TreeMultimap::create));
            System.out.println(" ranked " + ranked);
            ListMultimap<Character, String> flat = Stream.of("alpha", "beta").collect(Multimaps.flatteningToMultimap(
                    w -> w.charAt(0), w -> w.chars().mapToObj(c -> String.valueOf((char) c)), MultimapBuilder.treeKeys().arrayListValues()::build));
            System.out.println(" flattened " + flat);
            Optional<Reading> only = (parallel ? rs.parallelStream() : rs.stream()).filter(r -> r.hour == 23 && r.sensor.equals("east"))
                    .collect(MoreCollectors.toOptional());
            System.out.println(" only " + only + " " + Stream.of(5).collect(MoreCollectors.onlyElement()));
        }
        try {
            Stream.of(1, 2).collect(MoreCollectors.onlyElement());
        } catch (IllegalArgumentException e) {
            System.out.println("onlyElement: " + e.getMessage());
        }
        try {
            Stream.of("a", "a").collect(ImmutableMap.toImmutableMap(x -> x, x -> 1));
        } catch (IllegalArgumentException e) {
            System.out.println("toImmutableMap: " + e.getMessage());
        }
        System.out.println("findLast " + com.google.common.collect.Streams.findLast(IntStream.range(0, 100).parallel().boxed().filter(i -> i % 7 == 3))
                + " concat " + com.google.common.collect.Streams.concat(Stream.of(1), Stream.of(2, 3)).collect(Collectors.toList())
                + " comparators " + Comparators.isInOrder(Arrays.asList(1, 2, 2, 3), Comparator.naturalOrder())
                + " " + Stream.of(5, 1, 4, 2).collect(Comparators.least(2, Comparator.naturalOrder()))
                + " lexicographical " + Stream.of(Arrays.asList(1, 2), Arrays.asList(1), Arrays.asList(0, 9))
                        .sorted(Comparators.lexicographical(Comparator.<Integer>naturalOrder())).collect(Collectors.toList()));
        System.out.println("ints " + Ints.asList(3, 1, 2).stream().sorted().collect(Collectors.toList()) + " "
                + Ints.join("-", IntStream.rangeClosed(1, 4).toArray()) + " "
                + Lists.newArrayList(CaseFormat.LOWER_CAMEL.converterTo(CaseFormat.UPPER_UNDERSCORE).convertAll(Arrays.asList("fooBar", "x"))));
    }

    static String read(String name) throws IOException {
        if (name.startsWith("!")) throw new IOException("cannot read " + name);
        return name.toUpperCase();
    }

    static void commonsFunctions() throws IOException {
        FailableFunction<String, String, IOException> reader = Main::read;
        FailableFunction<String, Integer, IOException> len = reader.andThen(String::length);
        System.out.println(len.apply("abc") + " " + reader.compose((Integer i) -> "n" + i).apply(7));
        List<String> names = Arrays.asList("a", "bb", "!c", "dd");
        try {
            System.out.println(Streams.stream(names).map(Main::read).collect(Collectors.toList()));
        } catch (UncheckedIOException e) {
            System.out.println("failable stream: " + e.getCause().getMessage());
        }
        System.out.println(Streams.stream(names).filter(n -> !n.startsWith("!")).map(Main::read).collect(Collectors.joining("+")));
        Function<String, String> safe = Failable.asFunction(reader);
        try {
            Stream.of("x", "!y").map(safe).forEach(System.out::println);
        } catch (UncheckedIOException e) {
            System.out.println("asFunction: " + e.getCause().getMessage());
        }
        FailablePredicate<String, IOException> nonEmpty = s -> !read(s).isEmpty();
        System.out.println(nonEmpty.and(s -> s.length() < 3).test("ab") + " " + nonEmpty.negate().test("q"));
        Supplier<String> sup = Failable.asSupplier(() -> read("supplied"));
        Runnable r = Failable.asRunnable(() -> { throw new IOException("run failed"); });
        try {
            r.run();
        } catch (UncheckedIOException e) {
            System.out.println(sup.get() + " " + e.getCause().getMessage());
        }
        Map<String, String> vars = new TreeMap<>();
        vars.put("who", "world");
        vars.put("n", "3");
        System.out.println(new StringSubstitutor(vars).replace("hello ${who} x${n} ${missing:-dflt}") + " "
                + Stream.of("the quick fox", "a b").map(WordUtils::capitalize).collect(Collectors.toList()));
    }

    static void mathWithLambdas() {
        UnivariateFunction f = x -> x * x * x - 2 * x - 5;
        double root = new BrentSolver(1e-12).solve(100, f, 2, 3);
        System.out.println(String.format("root %.10f f(root) %.3e", root, f.value(root)));
        double area = new SimpsonIntegrator().integrate(1000, x -> Math.exp(-x * x), 0, 2);
        System.out.println(String.format("integral %.8f", area));
        DescriptiveStatistics ds = new DescriptiveStatistics();
        readings().stream().mapToDouble(r -> r.value).forEach(ds::addValue);
        System.out.println(String.format("n=%d mean=%.6f sd=%.6f median=%.4f p90=%.4f", ds.getN(), ds.getMean(), ds.getStandardDeviation(),
                ds.getPercentile(50), ds.getPercentile(90)));
        SummaryStatistics ss = readings().stream().filter(r -> r.sensor.equals("south"))
                .collect(SummaryStatistics::new, (st, rd) -> st.addValue(rd.value), (a, b) -> { throw new AssertionError(); });
        System.out.println(String.format("south min=%.2f max=%.2f var=%.6f", ss.getMin(), ss.getMax(), ss.getVariance()));
    }

    public static void main(String[] args) throws IOException {
        guavaCollectors();
        commonsFunctions();
        mathWithLambdas();
    }
}
