import java.util.function.Function;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/**
 * The text of the IllegalStateException of toMap and toConcurrentMap without a merge function. Java 8
 * names the value already stored ("Duplicate key " + that value), not the key; later releases name the
 * key and both values, so this program has its own expected output in place of the JDK's.
 */
public class Main {
    static void show(String what, Stream<String> s, boolean concurrent) {
        try {
            Object m = concurrent ? s.collect(Collectors.toConcurrentMap(String::length, Function.identity()))
                                  : s.collect(Collectors.toMap(String::length, Function.identity()));
            System.out.println(what + " -> " + m);
        } catch (IllegalStateException e) {
            System.out.println(what + " -> " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        show("toMap", Stream.of("a", "bb", "cc"), false);
        show("toMap, the first of three", Stream.of("xyz", "abc", "def"), false);
        show("toConcurrentMap", Stream.of("p", "q"), true);
        show("toMap, no duplicate", Stream.of("a", "bb"), false);
    }
}
