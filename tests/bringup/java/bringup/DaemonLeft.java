package bringup;

/** A daemon thread that never ends does not keep the VM alive after main. */
public class DaemonLeft {
    public static void main(String[] args) {
        Thread sleeper = new Thread("sleeper") {
            public void run() {
                while (true) {
                    try {
                        Thread.sleep(1000);
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        };
        sleeper.setDaemon(true);
        sleeper.start();
        System.out.println("main done");
    }
}
