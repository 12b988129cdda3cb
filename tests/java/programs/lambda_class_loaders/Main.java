import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.stream.Collectors;

/**
 * Lambdas and method references in a class loaded by a URLClassLoader of its own (no parent, so the
 * class is not the application loader's copy): each lambda class belongs to that loader, and the
 * lambdas work when called from the application's code and call back into it.
 */
public class Main {
    @SuppressWarnings("unchecked")
    public static void main(String[] args) throws Exception {
        URL classes = new File(System.getProperty("java.class.path").split(File.pathSeparator)[0]).toURI().toURL();
        try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, null)) {
            Class<?> c = Class.forName("plugin.Plugin", true, loader);
            System.out.println("plugin loaded by the URLClassLoader: " + (c.getClassLoader() == loader));
            Supplier<List<String>> s = (Supplier<List<String>>) c.newInstance();
            System.out.println("lambdas in the plugin: " + s.get());
            int[] box = {0};
            Runnable r = (Runnable) c.getMethod("counter", int[].class).invoke(null, (Object) box);
            r.run();
            r.run();
            System.out.println("capturing lambda counted " + box[0] + ", its class of the plugin's loader: "
                               + (r.getClass().getClassLoader() == loader));
            Supplier<Object> maker = (Supplier<Object>) c.getMethod("maker").invoke(null);
            Object helper = maker.get();
            System.out.println("constructor reference made " + helper + " of the plugin's loader: "
                               + (helper.getClass().getClassLoader() == loader));
            Function<Object, String> describe = (Function<Object, String>) c.getMethod("describer").invoke(null);
            System.out.println(describe.apply(helper) + "; " + describe.apply("text"));
            Comparator<String> order = (Comparator<String>) c.getMethod("order").invoke(null);
            List<String> words = new ArrayList<>(Arrays.asList("kiwi", "fig", "apple", "pear", "yam"));
            words.sort(order);
            System.out.println("comparator from the plugin: " + words);
            Function<String, Integer> length = String::length;
            System.out.println("the program's lambda over the plugin's results: "
                               + s.get().stream().map(length).collect(Collectors.toList()));
            Function<Object, String> again = (Function<Object, String>) c.getMethod("describer").invoke(null);
            System.out.println("a non-capturing lambda is one object: " + (again == describe));
        }
    }
}
