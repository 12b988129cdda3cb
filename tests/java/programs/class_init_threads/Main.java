// Two threads and a failing static initialiser: the thread that waits for the initialisation
// wakes up with NoClassDefFoundError when it fails, and both threads see the class in its error
// state from then on (the initialiser never runs twice). One line per case.
public class Main {
    static volatile boolean initialiserStarted;
    static int runs;

    static class Failing {
        static int value = fail();

        static int fail() {
            runs++;
            initialiserStarted = true;
            try {
                Thread.sleep(200);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            throw new IllegalStateException("no value");
        }
    }

    static String use() {
        try {
            return "value " + Failing.value;
        } catch (Throwable t) {
            return t.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        final String[] seen = new String[2];
        Thread initialiser = new Thread() {
            public void run() {
                seen[0] = use();
            }
        };
        initialiser.start();
        while (!initialiserStarted) {
            Thread.sleep(5);
        }
        Thread waiter = new Thread() {
            public void run() {
                seen[1] = use();
            }
        };
        waiter.start();
        waiter.join();
        initialiser.join();
        System.out.println("initialising thread: " + seen[0]);
        System.out.println("waiting thread: " + seen[1]);
        System.out.println("main thread afterwards: " + use());
        System.out.println("initialiser runs: " + runs);
    }
}
