// Recursion on one monitor deeper than 255 levels: synchronized methods, nested synchronized
// blocks, a wait at the bottom that gives every level up and takes them back, and another thread
// that gets the lock only when the last level is left. One line per case.
public class Main {
    int calls;

    synchronized int down(int n) {
        calls++;
        return n == 0 ? 0 : 1 + down(n - 1);
    }

    static int nested(Object lock, int n, Runnable atBottom) {
        synchronized (lock) {
            if (n == 0) {
                atBottom.run();
                return Thread.holdsLock(lock) ? 0 : -1000000;
            }
            return 1 + nested(lock, n - 1, atBottom);
        }
    }

    public static void main(String[] args) throws Exception {
        final Main m = new Main();
        System.out.println("synchronized method, 300 levels: " + m.down(300) + " calls " + m.calls);
        System.out.println("held afterwards: " + Thread.holdsLock(m));

        final Object lock = new Object();
        final boolean[] otherGotIt = new boolean[1];
        final Thread other = new Thread() {
            public void run() {
                synchronized (lock) {
                    otherGotIt[0] = true;
                    lock.notifyAll();
                }
            }
        };
        int depth = nested(lock, 300, new Runnable() {
            public void run() {
                try {
                    other.start();
                    while (!otherGotIt[0]) {
                        lock.wait();
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }
        });
        other.join();
        System.out.println("nested blocks with a wait at the bottom, 300 levels: " + depth + ", other thread entered: "
                           + otherGotIt[0]);

        final int[] order = new int[2];
        final Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    order[1] = ++order[0];
                }
            }
        };
        nested(lock, 300, new Runnable() {
            public void run() {
                waiter.start();
                try {
                    Thread.sleep(50);
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
                order[0] = 10;
            }
        });
        waiter.join();
        System.out.println("a contender waits for all 300 levels: " + order[1]);
    }
}
