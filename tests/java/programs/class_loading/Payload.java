/** The class a loader of the test defines from its bytes. */
public class Payload implements Runnable {
    static {
        System.out.println("Payload initialised, loader " + loaderName(Payload.class.getClassLoader()));
    }

    static String loaderName(ClassLoader l) {
        return l == null ? "boot" : l.getClass().getName();
    }

    public void run() {
    }
}
