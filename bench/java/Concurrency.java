import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.locks.ReentrantLock;

/**
 * Thread hand-over kernels: `Concurrency KERNEL [SCALE]` runs one kernel and prints
 * "KERNEL checksum C time_ns T ops N" (T measured around the kernel alone, N operations done).
 *   abqHandover    one producer and one consumer move N integers through an ArrayBlockingQueue(64)
 *   lockContended  four threads each take and release one ReentrantLock N/4 times, adding to a counter
 *   syncCounter    eight threads, started together, each increment one shared counter N/8 times
 *                  under synchronized
 */
public class Concurrency {
    static final String[] KERNELS = {"abqHandover", "lockContended", "syncCounter"};
    static final int[] BASE = {200000, 400000, 800000};

    static long abqHandover(final int n) throws InterruptedException {
        final ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<Integer>(64);
        Thread producer = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < n; i++) {
                        q.put(Integer.valueOf(i & 1023));
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }
        };
        producer.start();
        long sum = 0;
        for (int i = 0; i < n; i++) {
            sum += q.take().intValue();
        }
        producer.join();
        return sum;
    }

    static long lockContended(final int n) throws InterruptedException {
        final ReentrantLock lock = new ReentrantLock();
        final long[] counter = new long[1];
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < n / 4; i++) {
                        lock.lock();
                        try {
                            counter[0]++;
                        } finally {
                            lock.unlock();
                        }
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        return counter[0];
    }

    static long syncCounter(final int n) throws InterruptedException {
        final Object lock = new Object();
        final long[] counter = new long[1];
        final int[] ready = new int[1];
        Thread[] threads = new Thread[8];
        for (int t = 0; t < threads.length; t++) {
            threads[t] = new Thread() {
                public void run() {
                    // all eight start counting together, so that they contend from the first round
                    synchronized (lock) {
                        ready[0]++;
                        lock.notifyAll();
                        while (ready[0] < 8) {
                            try {
                                lock.wait();
                            } catch (InterruptedException e) {
                                throw new RuntimeException(e);
                            }
                        }
                    }
                    for (int i = 0; i < n / 8; i++) {
                        synchronized (lock) {
                            counter[0]++;
                        }
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        return counter[0];
    }

    public static void main(String[] args) throws InterruptedException {
        if (args.length == 0) {
            for (String k : KERNELS) {
                System.out.println(k);
            }
            return;
        }
        double scale = args.length > 1 ? Double.parseDouble(args[1]) : 1.0;
        int base = 0;
        for (int i = 0; i < KERNELS.length; i++) {
            if (KERNELS[i].equals(args[0])) {
                base = BASE[i];
            }
        }
        if (base == 0) {
            throw new IllegalArgumentException("unknown kernel " + args[0]);
        }
        int n = (int) Math.max(4, base * scale);
        long start = System.nanoTime();
        long checksum = args[0].equals("abqHandover") ? abqHandover(n)
                : args[0].equals("lockContended") ? lockContended(n) : syncCounter(n);
        long elapsed = System.nanoTime() - start;
        System.out.println(args[0] + " checksum " + checksum + " time_ns " + elapsed + " ops " + n);
    }
}
