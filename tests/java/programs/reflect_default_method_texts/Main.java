import java.lang.reflect.*;
import java.util.*;
// toString and toGenericString of interface methods: "default" follows the access modifier.
public class Main {
    interface Shape { double area(); default String describe() { return "shape"; } static Shape unit() { return null; } default <T> List<T> wrap(T t) throws Exception { return null; } }
    public static void main(String[] args) throws Exception {
        List<String> out = new ArrayList<>();
        for (Method m : Shape.class.getDeclaredMethods()) { out.add(m.toString()); out.add(m.toGenericString()); }
        Collections.sort(out);
        for (String s : out) System.out.println(s);
        System.out.println(Comparator.class.getMethod("reversed"));
        System.out.println(Main.class.getConstructor());
    }
}
