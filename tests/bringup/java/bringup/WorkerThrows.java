package bringup;

/** An uncaught exception of another thread is reported; the exit status stays that of main. */
public class WorkerThrows {
    public static void main(String[] args) throws InterruptedException {
        Thread worker = new Thread("worker") {
            public void run() {
                throw new UnsupportedOperationException("worker gives up");
            }
        };
        worker.start();
        worker.join();
        System.out.println("main done, worker alive=" + worker.isAlive());
    }
}
