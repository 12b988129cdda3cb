// Runtime: memory figures, collection, finalization and the exit status given to System.exit
// after the shutdown hooks have run.
public class Main {
    public static void main(String[] args) {
        Runtime rt = Runtime.getRuntime();
        long free = rt.freeMemory();
        long total = rt.totalMemory();
        long max = rt.maxMemory();
        System.out.println("memory figures ordered: " + (free > 0) + " " + (free <= total) + " " + (total <= max));
        Object[] garbage = new Object[1000];
        for (int i = 0; i < garbage.length; i++) {
            garbage[i] = new int[100];
        }
        garbage = null;
        rt.gc();
        System.gc();
        rt.runFinalization();
        System.out.println("after gc: " + (rt.freeMemory() > 0) + " " + (rt.availableProcessors() >= 1));
        rt.addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook ran");
            }
        });
        System.out.println("exiting with 3");
        System.exit(3);
        System.out.println("not reached");
    }
}
