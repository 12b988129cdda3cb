import java.util.concurrent.locks.LockSupport;

/**
 * Races park against unpark, and timed park against its deadline, many thousand times; a lost
 * wake-up leaves a thread parked for good and the program would not end. Bounded to seconds.
 *
 * 1. Two threads hand a turn back and forth: each parks until the turn is its own, the other sets
 *    the turn and unparks it at once, so the unpark often comes just before or while the park.
 * 2. Pairs of threads: one parks with short time-outs until it sees a token, the other publishes
 *    tokens and unparks it at random moments, so unparks race deadlines.
 * At the end every thread has ended: none is left parked.
 */
public class Main {
    static final int HANDOVERS = 25000;

    static volatile int turn;

    /** Waits for the threads, at most a minute each: a thread still parked then was never woken. */
    static boolean joined(Thread[] threads) throws InterruptedException {
        for (Thread t : threads) {
            t.join(60000);
            if (t.isAlive()) {
                System.out.println("lost wake-up: " + t.getName() + " still parked");
                System.exit(1);
                return false;
            }
        }
        return true;
    }

    public static void main(String[] args) throws Exception {
        final Thread[] pair = new Thread[2];
        for (int p = 0; p < 2; p++) {
            final int me = p;
            pair[p] = new Thread() {
                public void run() {
                    for (int i = 0; i < HANDOVERS; i++) {
                        while (turn != me) {
                            LockSupport.park(this);
                        }
                        turn = 1 - me;
                        LockSupport.unpark(pair[1 - me]);
                    }
                }
            };
        }
        pair[0].start();
        pair[1].start();
        if (!joined(pair)) {
            return;
        }
        System.out.println("hand-overs " + 2 * HANDOVERS + ", turn " + turn);

        final int rounds = 4000;
        int pairs = 4;
        Thread[] all = new Thread[2 * pairs];
        final long[] received = new long[pairs];
        for (int k = 0; k < pairs; k++) {
            final int id = k;
            final int[] token = new int[1];
            final Object lock = new Object();
            final Thread consumer = new Thread() {
                public void run() {
                    int expected = 1;
                    while (expected <= rounds) {
                        int seen;
                        synchronized (lock) {
                            seen = token[0];
                        }
                        if (seen >= expected) {
                            received[id] += seen - expected + 1;
                            expected = seen + 1;
                        } else {
                            LockSupport.parkNanos(this, (expected % 7) * 20000L);
                        }
                    }
                }
            };
            Thread producer = new Thread() {
                public void run() {
                    long x = id + 1;
                    for (int i = 1; i <= rounds; i++) {
                        synchronized (lock) {
                            token[0] = i;
                        }
                        x = x * 6364136223846793005L + 1442695040888963407L;
                        if ((x >>> 61) != 0) {
                            LockSupport.unpark(consumer);
                        }
                        if ((x >>> 62) == 3) {
                            Thread.yield();
                        }
                    }
                    LockSupport.unpark(consumer);
                }
            };
            all[2 * k] = consumer;
            all[2 * k + 1] = producer;
        }
        for (Thread t : all) {
            t.start();
        }
        if (!joined(all)) {
            return;
        }
        long total = 0;
        for (long r : received) {
            total += r;
        }
        int alive = 0;
        for (Thread t : all) {
            alive += t.isAlive() ? 1 : 0;
        }
        System.out.println("tokens " + total + " of " + (long) pairs * rounds + ", threads left " + alive);
    }
}
