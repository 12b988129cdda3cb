import java.util.*;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

/**
 * Maps and sets that collectors make, printed: toMap without a merge function merges each value
 * into a HashMap, so a key new to a bucket goes to the bucket's head (where put would append it);
 * groupingBy adds through computeIfAbsent, toSet through add. A duplicate key names the value
 * already there.
 */
public class Main {
    /** Strings whose hash codes share low bits: "a0".."a7" and "b0".. fall into few buckets. */
    static List<String> words() {
        List<String> w = new ArrayList<>();
        for (int i = 0; i < 30; i++) {
            w.add(Integer.toString(i * 16, 36) + (char) ('a' + i % 5));
        }
        w.addAll(Arrays.asList("Aa", "BB", "AaAa", "BBBB", "AaBB", "BBAa", "C#", "Bb"));
        return w;
    }

    public static void main(String[] args) {
        List<String> words = words();
        System.out.println("toMap: " + words.stream().collect(Collectors.toMap(w -> w, String::length)));
        System.out.println("toMap by hash: " + IntStream.range(0, 24).boxed()
            .collect(Collectors.toMap(i -> i * 16, i -> i)));
        System.out.println("toMap merged: " + words.stream()
            .collect(Collectors.toMap(w -> w.length(), w -> w, (a, b) -> a + "+" + b)));
        System.out.println("groupingBy: " + words.stream()
            .collect(Collectors.groupingBy(w -> w.charAt(w.length() - 1))));
        System.out.println("groupingBy hash: " + words.stream()
            .collect(Collectors.groupingBy(w -> w.hashCode() & 0x70, Collectors.toSet())));
        System.out.println("partitioningBy: " + words.stream()
            .collect(Collectors.partitioningBy(w -> w.length() > 2, Collectors.toSet())));
        System.out.println("toSet: " + words.stream().collect(Collectors.toSet()));
        System.out.println("distinct: " + words.stream().map(w -> w.substring(0, 1)).distinct()
            .collect(Collectors.toList()));
        try {
            words.stream().map(w -> w.substring(0, 1)).collect(Collectors.toMap(w -> w, w -> w + "!"));
        } catch (IllegalStateException e) {
            System.out.println("duplicate: " + e.getMessage());
        }
    }
}
