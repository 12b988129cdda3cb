public class UpperPlugin implements Api {
    static int instances;
    public UpperPlugin() { instances++; }
    public String name() { return "upper#" + instances; }
    public String run(String input) { return input.toUpperCase(); }
}
