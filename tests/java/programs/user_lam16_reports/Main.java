import java.util.*;
import java.util.function.*;
import java.util.regex.Pattern;
import java.util.stream.*;

/** A sales report over CSV lines and a text indexer, written the way a Java 8 application would. */
public class Main {
    static final class Sale {
        final String region, city, product, rep;
        final int quantity;
        final double price;
        final int month;
        Sale(String region, String city, String product, String rep, int quantity, double price, int month) {
            this.region = region; this.city = city; this.product = product; this.rep = rep;
            this.quantity = quantity; this.price = price; this.month = month;
        }
        double total() { return quantity * price; }
        String getRegion() { return region; }
        String getCity() { return city; }
        String getProduct() { return product; }
        String getRep() { return rep; }
        int getQuantity() { return quantity; }
        @Override public String toString() { return rep + "/" + product + "x" + quantity; }
    }

    static final String CSV =
        "region,city,product,rep,quantity,price,month\n" +
        "North,Oslo,Widget,Ann,12,3.25,1\n" +
        "North,Oslo,Gadget,Ann,3,19.99,1\n" +
        "North,Bergen,Widget,Bo,7,3.25,2\n" +
        "South,Rome,Gizmo,Cid,1,149.5,2\n" +
        "South,Rome,Widget,Cid,40,3.10,3\n" +
        "South,Naples,Gadget,Dee,5,18.75,3\n" +
        "East,Kyiv,Gizmo,Eve,2,155.0,1\n" +
        "East,Kyiv,Widget,Eve,0,3.25,4\n" +
        "  # a comment line\n" +
        "\n" +
        "East,Lviv,Gadget,Fay,9,20.0,4\n" +
        "West,Lisbon,Gizmo,Gus,3,139.99,4\n" +
        "West,Porto,Widget,Hal,25,2.95,2\n" +
        "West,Porto,Gadget,Hal,4,21.5,1\n" +
        "North,Bergen,Gizmo,Bo,1,150.0,3\n" +
        "bad,line\n" +
        "South,Rome,Gadget,Cid,x,18.0,2\n";

    static Optional<Sale> parse(String line) {
        String[] f = line.split(",");
        if (f.length != 7) return Optional.empty();
        try {
            return Optional.of(new Sale(f[0], f[1], f[2], f[3], Integer.parseInt(f[4]),
                    Double.parseDouble(f[5]), Integer.parseInt(f[6])));
        } catch (NumberFormatException e) {
            System.out.println("skip: " + e.getMessage());
            return Optional.empty();
        }
    }

    static List<Sale> load() {
        return Arrays.stream(CSV.split("\n"))
                .skip(1)
                .map(String::trim)
                .filter(l -> !l.isEmpty() && !l.startsWith("#"))
                .map(Main::parse)
                .filter(Optional::isPresent)
                .map(Optional::get)
                .collect(Collectors.toList());
    }

    static boolean parallel;

    /** The report runs once sequentially and once in parallel; every result must be the same. */
    static <T> Stream<T> stream(Collection<T> c) {
        return parallel ? c.parallelStream() : c.stream();
    }

    static void salesReport() {
        List<Sale> sales = load();
        System.out.println("sales: " + sales.size() + " " + sales);

        TreeMap<String, TreeMap<String, Double>> byRegionCity = stream(sales)
                .collect(Collectors.groupingBy(Sale::getRegion, TreeMap::new,
                        Collectors.groupingBy(Sale::getCity, TreeMap::new, Collectors.summingDouble(Sale::total))));
        byRegionCity.forEach((region, cities) -> {
            System.out.println(String.format("%-6s %10.2f", region,
                    cities.values().stream().mapToDouble(Double::doubleValue).sum()));
            cities.forEach((city, t) -> System.out.println(String.format("  %-8s %9.2f", city, t)));
        });

        Map<String, Set<String>> repsByProduct = stream(sales)
                .collect(Collectors.groupingBy(Sale::getProduct, TreeMap::new,
                        Collectors.mapping(Sale::getRep, Collectors.toCollection(TreeSet::new))));
        System.out.println("reps by product " + repsByProduct);

        Map<Boolean, Map<String, Long>> bigSmall = stream(sales)
                .collect(Collectors.partitioningBy(s -> s.total() >= 100.0,
                        Collectors.groupingBy(Sale::getRegion, TreeMap::new, Collectors.counting())));
        System.out.println("partition " + bigSmall);

        Map<Integer, IntSummaryStatistics> qtyByMonth = stream(sales)
                .collect(Collectors.groupingBy(s -> s.month, TreeMap::new,
                        Collectors.summarizingInt(Sale::getQuantity)));
        qtyByMonth.forEach((m, st) -> System.out.println("month " + m + " " + st));

        DoubleSummaryStatistics all = stream(sales).collect(Collectors.summarizingDouble(Sale::total));
        System.out.println(all);
        System.out.println(String.format("avg %.4f max %.3f min %.3f", all.getAverage(), all.getMax(), all.getMin()));

        Map<String, Optional<Sale>> bestPerRegion = stream(sales)
                .collect(Collectors.groupingBy(Sale::getRegion, TreeMap::new,
                        Collectors.maxBy(Comparator.comparingDouble(Sale::total))));
        System.out.println("best " + bestPerRegion);

        List<String> ranking = stream(sales)
                .collect(Collectors.groupingBy(Sale::getRep, Collectors.summingDouble(Sale::total)))
                .entrySet().stream()
                .sorted(Map.Entry.<String, Double>comparingByValue().reversed()
                        .thenComparing(Map.Entry.comparingByKey()))
                .map(e -> String.format("%s=%,.2f", e.getKey(), e.getValue()))
                .collect(Collectors.toList());
        System.out.println("ranking " + ranking);

        String avgText = stream(sales)
                .collect(Collectors.groupingBy(Sale::getProduct, TreeMap::new,
                        Collectors.averagingDouble(Sale::getQuantity)))
                .entrySet().stream()
                .map(e -> e.getKey() + ":" + e.getValue())
                .collect(Collectors.joining(", ", "{", "}"));
        System.out.println("average quantity " + avgText);

        Map<String, String> joinedCities = stream(sales)
                .collect(Collectors.groupingBy(Sale::getRegion, LinkedHashMap::new,
                        Collectors.mapping(Sale::getCity,
                                Collectors.collectingAndThen(Collectors.toCollection(LinkedHashSet::new),
                                        set -> String.join("|", set)))));
        System.out.println("cities in first-seen order " + joinedCities);

        Map<Boolean, List<Integer>> evenOdd = stream(sales).map(Sale::getQuantity)
                .collect(Collectors.partitioningBy(q -> q % 2 == 0));
        System.out.println("even/odd quantities " + evenOdd);

        double weighted = stream(sales).mapToDouble(Sale::total).reduce(0, Double::sum)
                / stream(sales).mapToInt(Sale::getQuantity).sum();
        // rounded: in parallel the sum's order of additions depends on the splits
        System.out.println(String.format("weighted unit price %.9f", weighted));
        System.out.println(String.format("%08.3f|%+,d|%-5s|%5s|%x|%e", weighted,
                stream(sales).mapToInt(Sale::getQuantity).sum() * 1000, "ab", "cd", 255, all.getSum()));
    }

    // ---------------------------------------------------------------- text indexer

    static final String TEXT =
        "It was the best of times, it was the worst of times, it was the age of wisdom,\n" +
        "it was the age of foolishness, it was the epoch of belief, it was the epoch of\n" +
        "incredulity, it was the season of Light, it was the season of Darkness, it was\n" +
        "the spring of hope, it was the winter of despair, we had everything before us,\n" +
        "we had nothing before us, we were all going direct to Heaven, we were all going\n" +
        "direct the other way.";

    static final class WordCount {
        final String word;
        final long count;
        WordCount(String word, long count) { this.word = word; this.count = count; }
        @Override public String toString() { return word + "(" + count + ")"; }
    }

    static void indexer() {
        Pattern words = Pattern.compile("[^\\p{L}]+");
        Pattern lines = Pattern.compile("\n");
        Map<String, Long> freq = lines.splitAsStream(TEXT)
                .flatMap(words::splitAsStream)
                .filter(w -> !w.isEmpty())
                .map(w -> w.toLowerCase(Locale.ROOT))
                .collect(Collectors.groupingBy(Function.identity(), TreeMap::new, Collectors.counting()));
        System.out.println("distinct " + freq.size());
        System.out.println("freq " + freq);

        Comparator<WordCount> order = Comparator.<WordCount>comparingLong(wc -> wc.count)
                .thenComparing(wc -> wc.word, Comparator.reverseOrder());
        PriorityQueue<WordCount> top = new PriorityQueue<>(order);
        freq.forEach((w, c) -> {
            top.offer(new WordCount(w, c));
            if (top.size() > 5) top.poll();
        });
        List<WordCount> topList = new ArrayList<>(top);
        topList.sort(order.reversed());
        System.out.println("top5 " + topList);

        Map<Integer, List<String>> byLength = freq.keySet().stream()
                .collect(Collectors.groupingBy(String::length, TreeMap::new, Collectors.toList()));
        System.out.println("by length " + byLength);

        Map<Character, Long> initials = freq.entrySet().stream()
                .collect(Collectors.toMap(e -> e.getKey().charAt(0), Map.Entry::getValue, Long::sum,
                        LinkedHashMap::new));
        System.out.println("initials " + initials);

        // line number index: word -> lines it appears on
        List<String> textLines = lines.splitAsStream(TEXT).collect(Collectors.toList());
        Map<String, SortedSet<Integer>> where = IntStream.range(0, textLines.size()).boxed()
                .flatMap(i -> words.splitAsStream(textLines.get(i)).filter(w -> w.length() > 5)
                        .map(w -> new AbstractMap.SimpleImmutableEntry<>(w.toLowerCase(Locale.ROOT), i + 1)))
                .collect(Collectors.groupingBy(Map.Entry::getKey, TreeMap::new,
                        Collectors.mapping(Map.Entry::getValue, Collectors.toCollection(TreeSet::new))));
        System.out.println("where " + where);

        // Java 8 names the first of the two values in this text ("Duplicate key 1"); later versions
        // name the key and both values, hence the expected.out
        try {
            Stream.of("a", "b", "a").collect(Collectors.toMap(Function.identity(), String::length));
        } catch (IllegalStateException e) {
            System.out.println("duplicate: " + e.getMessage());
        }

        String longest = freq.keySet().stream()
                .max(Comparator.comparingInt(String::length).thenComparing(Comparator.naturalOrder()))
                .orElse("?");
        System.out.println("longest " + longest);

        StringJoiner sj = new StringJoiner(", ", "[", "]").setEmptyValue("EMPTY");
        System.out.println(sj + " " + sj.length());
        sj.add("");
        System.out.println(sj + " " + sj.length());
        StringJoiner other = new StringJoiner("-", "<", ">");
        other.add("x").add("y");
        sj.merge(other);
        System.out.println(sj + " " + sj.length());
        StringJoiner empty2 = new StringJoiner("/").setEmptyValue("none");
        System.out.println(empty2.merge(new StringJoiner(":")) + " " + String.join("+", new ArrayList<String>()));
        System.out.println(String.join("/", new TreeSet<>(Arrays.asList("c", "a", "b"))));

        String caps = Arrays.stream(TEXT.split("\\s+")).limit(8)
                .map(w -> w.isEmpty() ? w : Character.toUpperCase(w.charAt(0)) + w.substring(1))
                .collect(Collectors.joining(" "));
        System.out.println(caps);
        IntSummaryStatistics cs = TEXT.chars().filter(Character::isLetter).summaryStatistics();
        System.out.println("letters " + cs);
        System.out.println(TEXT.codePoints().filter(Character::isUpperCase)
                .collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));
    }

    public static void main(String[] args) {
        salesReport();
        parallel = true;
        salesReport();
        indexer();
    }
}
