public class BrokenPlugin implements Api {
    static final int LIMIT = Integer.parseInt(System.getProperty("broken.limit", "none"));
    public String name() { return "broken"; }
    public String run(String input) { return input.substring(0, LIMIT); }
}
