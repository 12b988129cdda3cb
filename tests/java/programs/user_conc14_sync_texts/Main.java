import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.BrokenBarrierException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.Phaser;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * A batch loader's coordination: a semaphore bounds the connections, a latch waits for the
 * shards, a cyclic barrier lines up the stages of each round. The program prints what a log shows
 * of them (toString, counts) and walks every way a barrier breaks: reset, a failing barrier
 * action, a time-out and an interrupt, each seen by the waiting parties.
 */
public class Main {
    static String masked(Object o) {
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@HASH");
    }

    static String outcome(Throwable t) {
        return t == null ? "ok" : t.getClass().getSimpleName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    interface Step {
        Object run() throws Exception;
    }

    static void tryStep(String name, Step s) {
        try {
            System.out.println(name + " -> " + masked(s.run()));
        } catch (Throwable t) {
            System.out.println(name + " -> " + masked(outcome(t)));
        }
    }

    /** Waits (bounded) until the barrier has n parties waiting. */
    static void awaitWaiting(CyclicBarrier b, int n) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (b.getNumberWaiting() < n && System.nanoTime() < deadline) {
            Thread.sleep(1);
        }
    }

    /** Starts n parties awaiting b (untimed); answers them, their outcomes filled in as they end. */
    static List<Thread> parties(CyclicBarrier b, int n, List<String> outcomes) {
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            Thread t = new Thread(() -> {
                String r;
                try {
                    b.await();
                    r = "passed";
                } catch (Throwable e) {
                    r = outcome(e);
                }
                synchronized (outcomes) {
                    outcomes.add(r);
                }
            }, "party" + i);
            ts.add(t);
            t.start();
        }
        return ts;
    }

    static void joinAll(List<Thread> ts) throws InterruptedException {
        for (Thread t : ts) {
            t.join();
        }
    }

    static void semaphores() throws Exception {
        System.out.println("== semaphores");
        Semaphore conns = new Semaphore(3, true);
        System.out.println(masked(conns) + " fair=" + conns.isFair());
        conns.acquire(2);
        System.out.println("after acquire(2): " + masked(conns) + " available=" + conns.availablePermits());
        System.out.println("tryAcquire(2)=" + conns.tryAcquire(2) + " tryAcquire(2, 10ms)="
            + conns.tryAcquire(2, 10, TimeUnit.MILLISECONDS));
        Thread waiter = new Thread(() -> {
            try {
                conns.acquire(3);
                System.out.println("waiter got 3 permits");
                conns.release(3);
            } catch (InterruptedException e) {
                System.out.println("waiter interrupted");
            }
        }, "waiter");
        waiter.start();
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (!conns.hasQueuedThreads() && System.nanoTime() < deadline) {
            Thread.sleep(1);
        }
        System.out.println("queued=" + conns.hasQueuedThreads() + " length=" + conns.getQueueLength());
        // a fair semaphore hands permits to the queued thread first, even to a tryAcquire with a time
        System.out.println("tryAcquire(1, 0s) while one waits=" + conns.tryAcquire(1, 0, TimeUnit.SECONDS));
        conns.release(2);
        waiter.join();
        System.out.println("after the waiter: " + masked(conns));
        System.out.println("drained=" + conns.drainPermits() + " " + masked(conns));
        Semaphore debt = new Semaphore(-2);
        System.out.println("negative start: " + masked(debt) + " tryAcquire=" + debt.tryAcquire());
        debt.release(3);
        System.out.println("after release(3): " + debt.availablePermits() + " drained=" + debt.drainPermits());
        tryStep("acquire(-1)", () -> {
            debt.acquire(-1);
            return "acquired";
        });
        tryStep("release(-1)", () -> {
            debt.release(-1);
            return "released";
        });
        tryStep("tryAcquire(-1)", () -> debt.tryAcquire(-1));
        tryStep("release past the maximum", () -> {
            Semaphore s = new Semaphore(Integer.MAX_VALUE);
            s.release();
            return s;
        });
    }

    static void latches() throws Exception {
        System.out.println("== latches");
        tryStep("new CountDownLatch(-1)", () -> new CountDownLatch(-1));
        CountDownLatch shards = new CountDownLatch(3);
        System.out.println(masked(shards));
        System.out.println("await(10ms)=" + shards.await(10, TimeUnit.MILLISECONDS));
        List<Thread> loaders = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(shards::countDown, "shard" + i);
            loaders.add(t);
            t.start();
        }
        shards.await();
        joinAll(loaders);
        shards.countDown();
        System.out.println("after three and one more: " + masked(shards) + " count=" + shards.getCount()
            + " await(0)=" + shards.await(0, TimeUnit.SECONDS));
    }

    static void barriers() throws Exception {
        System.out.println("== barriers");
        tryStep("new CyclicBarrier(0)", () -> new CyclicBarrier(0));
        List<String> actions = Collections.synchronizedList(new ArrayList<>());
        CyclicBarrier stage = new CyclicBarrier(3, () -> actions.add("round done by a party"));
        System.out.println(masked(stage).replaceAll("@HASH", "") + " parties=" + stage.getParties());

        // one full round: arrival indexes count down from parties - 1
        List<Integer> indexes = Collections.synchronizedList(new ArrayList<>());
        List<Thread> round = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(() -> {
                try {
                    indexes.add(stage.await());
                } catch (Exception e) {
                    indexes.add(-1);
                }
            });
            round.add(t);
            t.start();
        }
        joinAll(round);
        Collections.sort(indexes);
        System.out.println("indexes=" + indexes + " actions=" + actions + " broken=" + stage.isBroken()
            + " waiting=" + stage.getNumberWaiting());

        // reset while two wait
        List<String> outcomes = new ArrayList<>();
        List<Thread> ts = parties(stage, 2, outcomes);
        awaitWaiting(stage, 2);
        System.out.println("waiting before reset=" + stage.getNumberWaiting());
        stage.reset();
        joinAll(ts);
        Collections.sort(outcomes);
        System.out.println("reset: " + outcomes + " broken after=" + stage.isBroken());

        // a barrier action that fails: the tripping party gets its exception, the others a broken barrier
        CyclicBarrier failing = new CyclicBarrier(3, () -> {
            throw new IllegalStateException("stage action failed");
        });
        outcomes.clear();
        ts = parties(failing, 2, outcomes);
        awaitWaiting(failing, 2);
        String last;
        try {
            failing.await();
            last = "passed";
        } catch (Throwable e) {
            last = outcome(e);
        }
        joinAll(ts);
        Collections.sort(outcomes);
        System.out.println("failing action: tripping party " + last + ", others " + outcomes + " broken="
            + failing.isBroken() + " waiting=" + failing.getNumberWaiting());
        tryStep("await on the broken barrier", failing::await);
        failing.reset();
        System.out.println("after reset broken=" + failing.isBroken());

        // a time-out: that party gets TimeoutException, the one already waiting a broken barrier
        CyclicBarrier timed = new CyclicBarrier(3);
        outcomes.clear();
        ts = parties(timed, 1, outcomes);
        awaitWaiting(timed, 1);
        try {
            timed.await(20, TimeUnit.MILLISECONDS);
            last = "passed";
        } catch (TimeoutException | BrokenBarrierException e) {
            last = outcome(e);
        }
        joinAll(ts);
        System.out.println("time-out: timing party " + last + ", other " + outcomes + " broken=" + timed.isBroken());
        tryStep("timed await on the broken barrier", () -> timed.await(1, TimeUnit.SECONDS));

        // an interrupt of one waiting party
        CyclicBarrier interrupted = new CyclicBarrier(3);
        outcomes.clear();
        ts = parties(interrupted, 2, outcomes);
        awaitWaiting(interrupted, 2);
        ts.get(0).interrupt();
        joinAll(ts);
        Collections.sort(outcomes);
        System.out.println("interrupt: " + outcomes + " broken=" + interrupted.isBroken());

        // a party that arrives with its interrupt status set breaks the barrier at once
        CyclicBarrier early = new CyclicBarrier(2);
        Thread.currentThread().interrupt();
        try {
            early.await();
            last = "passed";
        } catch (Exception e) {
            last = outcome(e);
        }
        System.out.println("arriving interrupted: " + last + " broken=" + early.isBroken() + " status="
            + Thread.interrupted());
    }

    static void phasers() throws Exception {
        System.out.println("== phasers");
        Phaser p = new Phaser(2);
        System.out.println(masked(p));
        p.arrive();
        System.out.println(masked(p) + " unarrived=" + p.getUnarrivedParties());
        p.arrive();
        System.out.println(masked(p));
        p.forceTermination();
        System.out.println(masked(p) + " terminated=" + p.isTerminated());
        tryStep("arrive of an unregistered party", () -> new Phaser().arrive());
    }

    public static void main(String[] args) throws Exception {
        semaphores();
        latches();
        barriers();
        phasers();
    }
}
