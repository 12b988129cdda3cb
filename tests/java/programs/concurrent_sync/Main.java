import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BrokenBarrierException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.Exchanger;
import java.util.concurrent.Phaser;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/** Synchronizers: latches, barriers, semaphores, phasers, exchangers and time units. */
public class Main {
    interface Blocking {
        void run() throws Exception;
    }

    /** Runs what in a thread, waits until it blocks, interrupts it and reports how it ended. */
    static String interruptWhileBlocked(final Blocking what) throws Exception {
        final String[] outcome = new String[1];
        Thread t = new Thread() {
            public void run() {
                try {
                    what.run();
                    outcome[0] = "returned";
                } catch (Exception e) {
                    outcome[0] = e.getClass().getSimpleName();
                }
            }
        };
        t.start();
        while (t.getState() != Thread.State.WAITING) {
            Thread.sleep(1);
        }
        t.interrupt();
        t.join();
        return outcome[0];
    }

    static void latches() throws Exception {
        final CountDownLatch latch = new CountDownLatch(3);
        final int[] seen = new int[1];
        Thread waiter = new Thread() {
            public void run() {
                try {
                    latch.await();
                    seen[0] = (int) latch.getCount();
                } catch (InterruptedException e) {
                    seen[0] = -1;
                }
            }
        };
        waiter.start();
        for (int i = 0; i < 4; i++) {
            latch.countDown();
        }
        waiter.join();
        System.out.println("latch: waiter saw " + seen[0] + ", timed await on zero " + latch.await(0, TimeUnit.SECONDS)
                           + ", expired " + new CountDownLatch(1).await(10, TimeUnit.MILLISECONDS)
                           + ", interrupted await " + interruptWhileBlocked(new Blocking() {
                               public void run() throws Exception {
                                   new CountDownLatch(1).await();
                               }
                           }));
        Thread.currentThread().interrupt();
        String pending;
        try {
            latch.await();
            pending = "returned";
        } catch (InterruptedException e) {
            pending = "InterruptedException";
        }
        System.out.println("latch await with interrupt pending: " + pending);
    }

    static void barriers() throws Exception {
        final List<String> trips = new ArrayList<String>();
        final CyclicBarrier barrier = new CyclicBarrier(3, new Runnable() {
            public void run() {
                trips.add("trip");
            }
        });
        final int[] indexes = new int[3];
        Thread[] parties = new Thread[3];
        for (int round = 0; round < 3; round++) {
            for (int i = 0; i < 3; i++) {
                final int slot = i;
                parties[i] = new Thread() {
                    public void run() {
                        try {
                            indexes[slot] = barrier.await();
                        } catch (Exception e) {
                            indexes[slot] = -1;
                        }
                    }
                };
                parties[i].start();
            }
            for (Thread t : parties) {
                t.join();
            }
        }
        int indexSum = indexes[0] + indexes[1] + indexes[2];
        System.out.println("barrier: " + trips + " arrival index sum " + indexSum + " waiting " + barrier.getNumberWaiting()
                           + " broken " + barrier.isBroken());

        final CyclicBarrier two = new CyclicBarrier(2);
        String timedOut;
        try {
            two.await(10, TimeUnit.MILLISECONDS);
            timedOut = "returned";
        } catch (TimeoutException e) {
            timedOut = "TimeoutException";
        }
        String afterBreak;
        try {
            two.await();
            afterBreak = "returned";
        } catch (BrokenBarrierException e) {
            afterBreak = "BrokenBarrierException";
        }
        two.reset();
        final CyclicBarrier three = new CyclicBarrier(3);
        final String[] other = new String[1];
        Thread waiter = new Thread() {
            public void run() {
                try {
                    three.await();
                    other[0] = "returned";
                } catch (Exception e) {
                    other[0] = e.getClass().getSimpleName();
                }
            }
        };
        waiter.start();
        String interrupted = interruptWhileBlocked(new Blocking() {
            public void run() throws Exception {
                while (three.getNumberWaiting() < 1) {
                    Thread.sleep(1);
                }
                three.await();
            }
        });
        waiter.join();
        System.out.println("barrier: timed await " + timedOut + ", then " + afterBreak + ", after reset broken " + two.isBroken()
                           + ", interrupted party " + interrupted + ", other party " + other[0]);
        final CyclicBarrier failing = new CyclicBarrier(1, new Runnable() {
            public void run() {
                throw new IllegalStateException("action failed");
            }
        });
        try {
            failing.await();
        } catch (IllegalStateException e) {
            System.out.println("barrier action threw " + e.getMessage() + ", broken " + failing.isBroken());
        }
    }

    static void semaphores() throws Exception {
        Semaphore s = new Semaphore(2);
        s.acquire();
        System.out.println("semaphore: tryAcquire " + s.tryAcquire() + ", tryAcquire again " + s.tryAcquire()
                           + ", timed " + s.tryAcquire(10, TimeUnit.MILLISECONDS) + ", available " + s.availablePermits()
                           + ", " + s.toString().substring(s.toString().indexOf('[')));
        s.release(3);
        System.out.println("semaphore: after release(3) " + s.availablePermits() + ", drain " + s.drainPermits()
                           + ", tryAcquire(2) " + s.tryAcquire(2));
        final Semaphore none = new Semaphore(0, true);
        System.out.println("semaphore: interrupted acquire " + interruptWhileBlocked(new Blocking() {
            public void run() throws Exception {
                none.acquire();
            }
        }) + ", fair " + none.isFair() + ", queue " + none.getQueueLength());

        // A fair semaphore lets its waiters go in the order they came.
        final Semaphore fair = new Semaphore(0, true);
        final List<Integer> order = new ArrayList<Integer>();
        Thread[] waiters = new Thread[4];
        for (int i = 0; i < waiters.length; i++) {
            final int id = i;
            waiters[i] = new Thread() {
                public void run() {
                    fair.acquireUninterruptibly();
                    synchronized (order) {
                        order.add(id);
                    }
                    fair.release();
                }
            };
            waiters[i].start();
            while (fair.getQueueLength() < i + 1) {
                Thread.sleep(1);
            }
        }
        fair.release();
        for (Thread t : waiters) {
            t.join();
        }
        System.out.println("fair semaphore order " + order);

        // Mutual exclusion: 16 threads add under a one-permit semaphore.
        final Semaphore mutex = new Semaphore(1);
        final long[] counter = new long[1];
        Thread[] threads = new Thread[16];
        for (int i = 0; i < threads.length; i++) {
            threads[i] = new Thread() {
                public void run() {
                    for (int k = 0; k < 500; k++) {
                        mutex.acquireUninterruptibly();
                        counter[0]++;
                        mutex.release();
                    }
                }
            };
            threads[i].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("semaphore mutex counter " + counter[0]);
    }

    static void phasers() throws Exception {
        final Phaser phaser = new Phaser(1) {
            protected boolean onAdvance(int phase, int parties) {
                return phase >= 2 || parties == 0;
            }
        };
        final List<String> log = new ArrayList<String>();
        Thread[] workers = new Thread[3];
        for (int i = 0; i < 3; i++) {
            phaser.register();
            final int id = i;
            workers[i] = new Thread() {
                public void run() {
                    while (!phaser.isTerminated()) {
                        int phase = phaser.arriveAndAwaitAdvance();
                        synchronized (log) {
                            if (id == 0 && !phaser.isTerminated()) {
                                log.add("advanced to " + phase);
                            }
                        }
                    }
                }
            };
            workers[i].start();
        }
        System.out.println("phaser: registered " + phaser.getRegisteredParties());
        while (!phaser.isTerminated()) {
            phaser.arriveAndAwaitAdvance();
        }
        for (Thread t : workers) {
            t.join();
        }
        System.out.println("phaser: " + log + " terminated phase " + phaser.getPhase() + " arrive after termination "
                           + phaser.arrive());

        Phaser single = new Phaser(1);
        int a = single.arrive();
        int b = single.getPhase();
        int c = single.arriveAndAwaitAdvance();
        int d = single.arriveAndDeregister();
        System.out.println("phaser: arrive " + a + " phase " + b + " arriveAndAwaitAdvance " + c + " arriveAndDeregister "
                           + d + " terminated " + single.isTerminated() + " phase " + single.getPhase());
        try {
            new Phaser().arrive();
        } catch (IllegalStateException e) {
            System.out.println("phaser: arrive without parties IllegalStateException");
        }
        Phaser waiting = new Phaser(2);
        String timed;
        try {
            waiting.awaitAdvanceInterruptibly(waiting.arrive(), 10, TimeUnit.MILLISECONDS);
            timed = "returned";
        } catch (TimeoutException e) {
            timed = "TimeoutException";
        }
        System.out.println("phaser: timed awaitAdvance " + timed + ", awaitAdvance of another phase "
                           + waiting.awaitAdvance(5) + ", arrived " + waiting.getArrivedParties() + ", unarrived "
                           + waiting.getUnarrivedParties());

        Phaser root = new Phaser();
        Phaser left = new Phaser(root, 2);
        Phaser right = new Phaser(root, 1);
        left.arrive();
        left.arrive();
        int before = root.getPhase();
        right.arrive();
        System.out.println("tiered phaser: root parties " + root.getRegisteredParties() + ", phase before last arrival "
                           + before + ", after " + root.getPhase() + ", child phase " + left.getPhase()
                           + ", same root " + (left.getRoot() == root) + ", parent " + (right.getParent() == root));
        waiting.forceTermination();
        System.out.println("phaser forceTermination: terminated " + waiting.isTerminated() + " phase " + waiting.getPhase());
    }

    static void exchangers() throws Exception {
        final Exchanger<String> ex = new Exchanger<String>();
        final String[] got = new String[1];
        Thread other = new Thread() {
            public void run() {
                try {
                    got[0] = ex.exchange("from other");
                } catch (InterruptedException e) {
                    got[0] = "interrupted";
                }
            }
        };
        other.start();
        String mine = ex.exchange("from main");
        other.join();
        String timed;
        try {
            ex.exchange("alone", 10, TimeUnit.MILLISECONDS);
            timed = "returned";
        } catch (TimeoutException e) {
            timed = "TimeoutException";
        }
        System.out.println("exchanger: main got '" + mine + "', other got '" + got[0] + "', timed " + timed
                           + ", interrupted " + interruptWhileBlocked(new Blocking() {
                               public void run() throws Exception {
                                   new Exchanger<Object>().exchange(null);
                               }
                           }));
    }

    static void timeUnits() {
        System.out.println("time units: " + TimeUnit.SECONDS.toMillis(3) + " " + TimeUnit.MILLISECONDS.toSeconds(2999) + " "
                           + TimeUnit.DAYS.toHours(2) + " " + TimeUnit.NANOSECONDS.convert(1, TimeUnit.MINUTES) + " "
                           + TimeUnit.HOURS.convert(-119, TimeUnit.MINUTES) + " " + TimeUnit.DAYS.toNanos(Long.MAX_VALUE / 2) + " "
                           + TimeUnit.MICROSECONDS.toNanos(Long.MIN_VALUE / 10) + " " + TimeUnit.valueOf("HOURS").ordinal()
                           + " " + TimeUnit.values().length);
    }

    public static void main(String[] args) throws Exception {
        latches();
        barriers();
        semaphores();
        phasers();
        exchangers();
        timeUnits();
    }
}
