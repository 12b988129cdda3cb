package plugin;

import java.util.Comparator;
import java.util.List;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Lambdas and method references of every kind, in a class the program loads through its own loader. */
public class Plugin implements Supplier<List<String>> {
    private final String prefix = "p:";

    private static String shout(String s) {
        return s.toUpperCase();
    }

    public List<String> get() {
        Function<String, String> f = Plugin::shout;
        return Stream.of("a", "bb", "ccc").map(f.andThen(s -> prefix + s)).filter(s -> s.length() > 3)
                     .collect(Collectors.toList());
    }

    public static Runnable counter(int[] box) {
        return () -> box[0]++;
    }

    public static Supplier<Object> maker() {
        return Helper::new;
    }

    public static Function<Object, String> describer() {
        return o -> o.getClass().getName() + " of the plugin's loader: "
                    + (o.getClass().getClassLoader() == Plugin.class.getClassLoader());
    }

    public static Comparator<String> order() {
        return Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder());
    }
}

class Helper {
    public String toString() {
        return "helper";
    }
}
