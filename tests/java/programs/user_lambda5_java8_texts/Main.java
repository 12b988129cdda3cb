import java.lang.invoke.*;
import java.util.*;
import java.util.stream.*;
import static java.lang.invoke.MethodType.methodType;

// Results pinned to Java 8's where later releases differ: count() runs the whole pipeline, stages
// with side effects included, whatever the source's size; findSpecial from a class that is no
// subclass of the method's class names that caller class in its text.
public class Main {
    public static class Account { public String describe() { return "account"; } }

    public static void main(String[] args) {
        List<String> seen = new ArrayList<>();
        Object[][] counts = {
            {"skip then peek", Stream.of(4, 5, 6).skip(1).peek(i -> seen.add("p" + i))},
            {"list peek", Arrays.asList(1, 2, 3).stream().peek(i -> seen.add("p" + i))},
            {"range peek", IntStream.range(0, 3).peek(i -> seen.add("p" + i)).boxed()},
            {"map", Arrays.asList(7, 8).stream().map(i -> { seen.add("m" + i); return i; })},
            {"sorted peek", Stream.of("b", "a").sorted().peek(s -> seen.add("s" + s))},
        };
        for (Object[] c : counts) {
            seen.clear();
            System.out.println(c[0] + " -> " + ((Stream<?>) c[1]).count() + " " + seen);
        }
        Attempt.attempt("findSpecial class not above caller", () -> MethodHandles.lookup().findSpecial(Account.class, "describe", methodType(String.class), Main.class));
        Attempt.attempt("unreflectSpecial class not above caller", () -> MethodHandles.lookup().unreflectSpecial(Account.class.getMethod("describe"), Main.class));
    }
}
