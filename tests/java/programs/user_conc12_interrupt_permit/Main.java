import java.util.concurrent.locks.LockSupport;

// An interrupt leaves the permit of LockSupport.park with a thread that is not parked: its next
// park returns at once even after the interrupt status was cleared. A thread that the interrupt
// woke from park keeps no permit.
public class Main {
    static void check(String what) {
        long start = System.nanoTime();
        LockSupport.parkNanos(2000000000L);
        boolean atOnce = System.nanoTime() - start < 1000000000L;
        System.out.println(what + ": park returns at once " + atOnce);
    }

    static void interruptAndClear() {
        Thread.currentThread().interrupt();
        Thread.interrupted();
    }

    public static void main(String[] args) throws Exception {
        interruptAndClear();
        check("after Thread.interrupted()");
        check("the permit is used up");

        Thread.currentThread().interrupt();
        try {
            Thread.sleep(60000);
        } catch (InterruptedException e) {
            System.out.println("sleep: " + e.getMessage());
        }
        check("after an interrupted sleep");

        interruptAndClear();
        Object o = new Object();
        synchronized (o) {
            o.wait(1);
        }
        check("after a timed wait");

        interruptAndClear();
        LockSupport.unpark(Thread.currentThread());
        check("interrupt and unpark give one permit");
        check("and only one");

        // Another thread, interrupted while it runs.
        Thread running = new Thread(new Runnable() {
            public void run() {
                while (!Thread.currentThread().isInterrupted()) {
                    Thread.yield();
                }
                Thread.interrupted();
                check("interrupted while running");
            }
        });
        running.start();
        running.interrupt();
        running.join();

        // Another thread, interrupted while parked: the interrupt wakes it and leaves no permit.
        Thread parked = new Thread(new Runnable() {
            public void run() {
                LockSupport.park();
                System.out.println("woken, interrupted " + Thread.interrupted());
                check("after the wake");
            }
        });
        parked.start();
        while (parked.getState() != Thread.State.WAITING) {
            Thread.sleep(1);
        }
        parked.interrupt();
        parked.join();
    }
}
