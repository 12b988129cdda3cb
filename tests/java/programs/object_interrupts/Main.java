// Interrupted waits: a thread interrupted while it waits gets InterruptedException holding the
// monitor again with its interrupt status cleared; a wait begun with an interrupt pending ends at
// once. The waits are timed, so a lost interrupt shows as different output, not as a hang.
public class Main {
    static final Object lock = new Object();
    static int stage;

    static void interruptedWaits() throws Exception {
        final boolean[] result = new boolean[2];
        Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    stage = 10;
                    lock.notifyAll();
                    try {
                        lock.wait(5000);
                        System.out.println("wait ended without the interrupt");
                    } catch (InterruptedException e) {
                        result[0] = Thread.holdsLock(lock);
                        result[1] = Thread.currentThread().isInterrupted();
                    }
                }
            }
        };
        synchronized (lock) {
            waiter.start();
            while (stage != 10) {
                lock.wait();
            }
        }
        waiter.interrupt();
        waiter.join();
        System.out.println("interrupted wait: holds lock " + result[0] + ", still interrupted " + result[1]);
        Thread.currentThread().interrupt();
        try {
            synchronized (lock) {
                lock.wait(2000);
            }
            System.out.println("pre-interrupted wait: returned");
        } catch (InterruptedException e) {
            System.out.println("pre-interrupted wait: InterruptedException, interrupted now "
                    + Thread.currentThread().isInterrupted());
        }
    }

    public static void main(String[] args) throws Exception {
        interruptedWaits();
    }
}
