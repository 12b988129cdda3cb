// A shutdown hook the program registers and then starts itself: at exit it cannot be started
// again, which must neither change the exit status nor stop the exit. (Another hook reports
// on standard error only: whether it still runs depends on the order hooks are started in.)
public class Main {
    public static void main(String[] args) throws Exception {
        Runtime rt = Runtime.getRuntime();
        Thread early = new Thread(() -> System.out.println("hook run by the program"));
        rt.addShutdownHook(early);
        early.start();
        early.join();
        try {
            rt.addShutdownHook(early);
        } catch (IllegalArgumentException e) {
            System.out.println("registered again: " + e.getMessage());
        }
        rt.addShutdownHook(new Thread(() -> System.err.println("second hook ran")));
        Thread running = new Thread(() -> {});
        System.out.println("remove unknown: " + rt.removeShutdownHook(running));
        System.out.println("exiting with 4");
        System.exit(4);
    }
}
