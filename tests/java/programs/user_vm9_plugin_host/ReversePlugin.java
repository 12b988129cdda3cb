public class ReversePlugin implements Api {
    public String name() { return "reverse loaded by " + (getClass().getClassLoader() instanceof java.net.URLClassLoader); }
    public String run(String input) { return new StringBuilder(input).reverse().toString(); }
}
