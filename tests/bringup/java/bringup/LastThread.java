package bringup;

/** main returns while a non-daemon thread still runs: the VM ends after that thread. */
public class LastThread {
    public static void main(String[] args) {
        Thread worker = new Thread("worker") {
            public void run() {
                try {
                    Thread.sleep(200);
                } catch (InterruptedException e) {
                    System.out.println("interrupted");
                }
                System.out.println("worker done");
            }
        };
        worker.start();
        System.out.println("main done");
    }
}
