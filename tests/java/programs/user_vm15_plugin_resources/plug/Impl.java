package plug;

/** A plug-in the host copies into the jar it writes; its package takes the jar's manifest. */
public class Impl implements Runnable {
    public static String loaded;

    public void run() {
        loaded = "ran " + getClass().getPackage().getName();
    }

    @Override
    public String toString() {
        return "impl";
    }
}
