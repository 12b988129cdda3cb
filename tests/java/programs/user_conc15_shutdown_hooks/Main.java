import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * A service's orderly exit: its shutdown hooks flush a journal and close a connection pool while
 * the main thread calls System.exit with the service's status. The hooks run at the same time (the
 * journal hook waits for the pool hook), registration errors show before the exit, and a hook that
 * tries to change the hooks or exit again during the exit is refused.
 */
public class Main {
    static String outcome(Throwable t) {
        return t.getClass().getName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    interface Step {
        Object run() throws Exception;
    }

    static void step(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (Throwable t) {
            System.out.println(name + " -> " + outcome(t));
        }
    }

    public static void main(String[] args) throws Exception {
        Runtime rt = Runtime.getRuntime();
        CountDownLatch poolClosed = new CountDownLatch(1);
        Thread journal = new Thread(() -> {
            try {
                // hooks run concurrently: the pool's hook closes while this one waits
                boolean closed = poolClosed.await(5, TimeUnit.MINUTES);
                System.out.println("journal hook: pool closed first=" + closed);
                Thread late = new Thread("late");   // made before the exit: nothing new is linked in the hook
                try {
                    rt.addShutdownHook(late);
                    System.out.println("journal hook adds a hook -> added");
                } catch (IllegalStateException e) {
                    System.out.println("journal hook adds a hook -> " + outcome(e));
                }
                try {
                    System.out.println("journal hook removes itself -> " + rt.removeShutdownHook(Thread.currentThread()));
                } catch (IllegalStateException e) {
                    System.out.println("journal hook removes itself -> " + outcome(e));
                }
                System.out.println("journal hook: daemon=" + Thread.currentThread().isDaemon() + " name="
                        + Thread.currentThread().getName());
            } catch (InterruptedException e) {
                System.out.println("journal hook interrupted");
            }
        }, "journal-flush");
        Thread pool = new Thread(() -> {
            System.out.println("pool hook: closing");
            poolClosed.countDown();
        }, "pool-close");
        Thread dropped = new Thread(() -> System.out.println("dropped hook ran"), "dropped");
        rt.addShutdownHook(journal);
        rt.addShutdownHook(pool);
        rt.addShutdownHook(dropped);
        step("add the same hook again", () -> {
            rt.addShutdownHook(pool);
            return "added";
        });
        try {
            rt.addShutdownHook(null);
        } catch (NullPointerException e) {
            System.out.println("add null -> " + e.getClass().getName());   // later runtimes name the null expression
        }
        Thread running = new Thread(() -> { });
        running.start();
        running.join();
        step("add a finished thread", () -> {
            rt.addShutdownHook(running);
            return "added";
        });
        // it could not be started at the exit: taken out again
        step("remove the finished thread", () -> rt.removeShutdownHook(running));
        CountDownLatch hold = new CountDownLatch(1);
        Thread alive = new Thread(() -> {
            try {
                hold.await();
            } catch (InterruptedException e) {
                // ends the helper
            }
        });
        alive.start();
        step("add a running thread", () -> {
            rt.addShutdownHook(alive);
            return "added";
        });
        hold.countDown();
        alive.join();
        step("remove the dropped hook", () -> rt.removeShutdownHook(dropped));
        step("remove it again", () -> rt.removeShutdownHook(dropped));
        step("remove an unknown thread", () -> rt.removeShutdownHook(new Thread(() -> { })));
        step("remove null", () -> rt.removeShutdownHook(null));
        // a user thread still running at the exit does not hold it up
        Thread lingering = new Thread(() -> {
            try {
                Thread.sleep(TimeUnit.MINUTES.toMillis(10));
            } catch (InterruptedException e) {
                System.out.println("lingering thread interrupted");
            }
        }, "lingering");
        lingering.start();
        System.out.println("main: exiting with 3");
        System.exit(3);
        System.out.println("not reached");
    }
}
