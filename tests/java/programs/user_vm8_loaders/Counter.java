package plug;

// A plugin class with a static counter: each loader that defines it holds its own.
public class Counter implements Runnable {
    public static int count;
    public static final String ORIGIN;

    static {
        ORIGIN = String.valueOf(Counter.class.getClassLoader() != null);
    }

    public void run() {
        count++;
    }

    public String toString() {
        return "Counter " + count;
    }
}
