import java.util.*;
import java.util.concurrent.*;

// A service flushes its journal in a shutdown hook while a watchdog thread, seeing the shutdown,
// calls System.exit itself. The later exit must block (the journal is written in full) and the
// program ends with the status of the first exit. A hook that starts a thread calling exit sees
// that thread stay blocked too.
public class Main {
    static final CountDownLatch shuttingDown = new CountDownLatch(1);
    static volatile Thread watchdog;

    static Thread.State settle(Thread t) throws InterruptedException {
        // Bounded: a VM that lets the late exit through ends the program here instead.
        for (int i = 0; i < 2000 && t.getState() != Thread.State.BLOCKED && t.isAlive(); i++) Thread.sleep(5);
        return t.getState();
    }

    public static void main(String[] args) throws Exception {
        List<String> journal = new ArrayList<>();
        for (int i = 1; i <= 5; i++) journal.add("entry " + i);
        watchdog = new Thread(() -> {
            try { shuttingDown.await(); } catch (InterruptedException e) { return; }
            System.exit(3);
            System.out.println("watchdog returned from exit");
        }, "watchdog");
        watchdog.setDaemon(true);
        watchdog.start();
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            try {
                shuttingDown.countDown();
                System.out.println("hook: watchdog in exit is " + settle(watchdog));
                Thread late = new Thread(() -> System.exit(4), "late-exit");
                late.start();
                System.out.println("hook: a thread of the hook calling exit is " + settle(late));
                for (String e : journal) System.out.println("flushed " + e);
                System.out.println("hook: journal complete");
            } catch (InterruptedException e) {
                System.out.println("hook interrupted");
            }
        }));
        System.out.println("main: exiting with 5");
        System.exit(5);
    }
}
