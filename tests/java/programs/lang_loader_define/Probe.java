// Loaded again by the test's own loaders; reports whether its assertions are enabled.
public class Probe {
    public static boolean assertionsOn() {
        try {
            assert false;
            return false;
        } catch (AssertionError e) {
            return true;
        }
    }
}
