import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.ToIntFunction;
import java.util.function.UnaryOperator;

/** The default methods of the Java 8 collections and the functional interfaces, through anonymous classes. */
public class Main {
    public static void main(String[] args) {
        final StringBuilder sb = new StringBuilder();
        List<String> words = new ArrayList<String>(Arrays.asList("delta", "alpha", "charlie", "bravo", "echo", "ab"));
        words.forEach(new Consumer<String>() {
            public void accept(String s) {
                sb.append(s.charAt(0));
            }
        });
        System.out.println("Iterable.forEach: " + sb);
        boolean removed = words.removeIf(new Predicate<String>() {
            public boolean test(String s) {
                return s.length() < 5;
            }
        });
        System.out.println("Collection.removeIf: " + removed + " " + words);
        words.replaceAll(new UnaryOperator<String>() {
            public String apply(String s) {
                return s.toUpperCase();
            }
        });
        System.out.println("List.replaceAll: " + words);
        Function<String, Integer> length = new Function<String, Integer>() {
            public Integer apply(String s) {
                return s.length();
            }
        };
        words.add("ZULU");
        words.sort(Comparator.comparing(length).thenComparing(Comparator.<String>naturalOrder()));
        System.out.println("List.sort comparing thenComparing: " + words);
        words.sort(Comparator.comparingInt(new ToIntFunction<String>() {
            public int applyAsInt(String s) {
                return s.charAt(s.length() - 1);
            }
        }).reversed());
        System.out.println("comparingInt reversed: " + words);
        Predicate<String> longWord = new Predicate<String>() {
            public boolean test(String s) {
                return s.length() > 5;
            }
        };
        System.out.println("Predicate negate and or: " + longWord.negate().test("CHARLIE") + " " + longWord.and(longWord.negate()).test("x") + " " + longWord.or(longWord.negate()).test("x"));
        System.out.println("Function andThen identity: " + length.andThen(new Function<Integer, String>() {
            public String apply(Integer n) {
                return "#" + n;
            }
        }).apply("four") + " " + Function.<String>identity().apply("same"));

        Map<String, Integer> counts = new TreeMap<String, Integer>();
        BiFunction<Integer, Integer, Integer> sum = new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a + b;
            }
        };
        for (String w : "a b a c b a d".split(" ")) {
            counts.merge(w, 1, sum);
        }
        System.out.println("Map.merge: " + counts);
        counts.computeIfAbsent("e", new Function<String, Integer>() {
            public Integer apply(String k) {
                return 10;
            }
        });
        counts.computeIfPresent("d", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return null;                      // removes the entry
            }
        });
        counts.compute("a", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v * 100;
            }
        });
        System.out.println("Map.compute family: " + counts);
        counts.replaceAll(new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v + k.length();
            }
        });
        final StringJoiner joined = new StringJoiner(", ", "{", "}");
        counts.forEach(new BiConsumer<String, Integer>() {
            public void accept(String k, Integer v) {
                joined.add(k + "->" + v);
            }
        });
        System.out.println("Map.forEach replaceAll: " + joined + " length " + joined.length());
        Map<Integer, List<String>> groups = new HashMap<Integer, List<String>>();
        for (String w : Arrays.asList("one", "two", "three", "four", "five", "six")) {
            groups.computeIfAbsent(w.length(), new Function<Integer, List<String>>() {
                public List<String> apply(Integer n) {
                    return new ArrayList<String>();
                }
            }).add(w);
        }
        System.out.println("grouping: " + groups);
        Map<String, String> lhm = new LinkedHashMap<String, String>();
        lhm.put("k1", "v1");
        lhm.putIfAbsent("k1", "ignored");
        lhm.putIfAbsent("k2", "v2");
        System.out.println("getOrDefault replace remove: " + lhm.getOrDefault("zz", "dflt") + " " + lhm.replace("k2", "v2b") + " " + lhm.replace("k1", "nope", "x") + " " + lhm.remove("k1", "v1") + " " + lhm);
        StringJoiner empty = new StringJoiner("-", "[", "]");
        StringJoiner other = new StringJoiner("+");
        other.add("p").add("q");
        System.out.println("StringJoiner: " + empty + " " + empty.setEmptyValue("EMPTY") + " " + new StringJoiner("/").add("x").merge(other).add("y"));
        final StringBuilder rest = new StringBuilder();
        Iterator<String> it = Arrays.asList("i", "j", "k").iterator();
        it.next();
        it.forEachRemaining(new Consumer<String>() {
            public void accept(String s) {
                rest.append(s);
            }
        });
        System.out.println("Iterator.forEachRemaining: " + rest);
    }
}
