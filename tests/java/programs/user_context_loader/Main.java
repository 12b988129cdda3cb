import java.net.URL;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/**
 * The context class loader as frameworks use it to find the application's classes and resources:
 * the main thread's is the system class loader, and threads and pool workers inherit it.
 */
public class Main {
    static String use(String where) {
        ClassLoader ccl = Thread.currentThread().getContextClassLoader();
        if (ccl == null) {
            return where + ": no context class loader";
        }
        StringBuilder sb = new StringBuilder(where + ": system loader " + (ccl == ClassLoader.getSystemClassLoader()));
        try {
            Class<?> c = Class.forName("Main", false, ccl);
            sb.append(", finds Main ").append(c == Main.class);
        } catch (ClassNotFoundException e) {
            sb.append(", Main not found");
        }
        URL own = ccl.getResource("Main.class");
        sb.append(", resource ").append(own != null && own.getPath().endsWith("/Main.class"));
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        System.out.println(use("main thread"));
        String[] child = new String[1];
        Thread t = new Thread(() -> child[0] = use("child thread"));
        t.start();
        t.join();
        System.out.println(child[0]);
        ExecutorService pool = Executors.newSingleThreadExecutor();
        Future<String> f = pool.submit(() -> use("pool worker"));
        System.out.println(f.get());
        pool.shutdown();
        Thread own = new Thread(() -> { });
        own.setContextClassLoader(null);
        System.out.println("set to null: " + own.getContextClassLoader() + ", the main thread's unchanged " + (Thread.currentThread().getContextClassLoader() != null));
    }
}
