import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Exchanger;
import java.util.concurrent.FutureTask;
import java.util.concurrent.LinkedTransferQueue;
import java.util.concurrent.Phaser;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;

/**
 * What a monitoring tool sees of a thread waiting in the concurrency classes: the object it parks
 * on (LockSupport.getBlocker) and its state, while it waits and once it has finished. Each case
 * starts a waiter, looks at it once it is parked, then lets it go with the call that releases it.
 */
public class Main {
    interface Call {
        Object run() throws Exception;
    }

    static final long LONG = 120;   // seconds a timed wait may last: far longer than any case

    /** Waits until t is parked (blocker set, state waiting); answers its blocker, or null if it never parks. */
    static Object parkedBlocker(Thread t, StringBuilder state) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(60);
        while (System.nanoTime() < deadline) {
            Object b = LockSupport.getBlocker(t);
            Thread.State s = t.getState();
            if (b != null && b == LockSupport.getBlocker(t)
                    && (s == Thread.State.WAITING || s == Thread.State.TIMED_WAITING)) {
                state.append(s);
                return b;
            }
            Thread.sleep(1);
        }
        state.append("never parked, ").append(t.getState());
        return null;
    }

    /**
     * Runs waiting in a thread of its own, reports the blocker's class (and whether it is self,
     * when self is given), then runs release and reports what the waiter got.
     */
    static void check(String name, Object self, Call waiting, Call release) throws Exception {
        final Object[] got = new Object[1];
        Thread t = new Thread(() -> {
            try {
                got[0] = waiting.run();
            } catch (Exception e) {
                got[0] = e;
            }
        }, name);
        t.start();
        StringBuilder state = new StringBuilder();
        Object b = parkedBlocker(t, state);
        StringBuilder line = new StringBuilder(name).append(": ").append(state);
        line.append(" blocker=").append(b == null ? "null" : b.getClass().getName());
        if (self != null) {
            line.append(b == self ? " (itself)" : " (another object)");
        }
        System.out.println(line);
        Object released = release.run();
        t.join(TimeUnit.SECONDS.toMillis(LONG));
        System.out.println("    released by " + released + ", waiter got " + got[0] + ", finished " + !t.isAlive()
            + ", blocker " + LockSupport.getBlocker(t));
    }

    public static void main(String[] args) throws Exception {
        FutureTask<String> f1 = new FutureTask<>(() -> "computed");
        check("FutureTask.get", f1, f1::get, () -> {
            f1.run();
            return "run";
        });
        FutureTask<String> f2 = new FutureTask<>(() -> "computed");
        check("FutureTask.get timed", f2, () -> f2.get(LONG, TimeUnit.SECONDS), () -> f2.cancel(false));

        CompletableFuture<String> c1 = new CompletableFuture<>();
        check("CompletableFuture.get", c1, c1::get, () -> c1.complete("one"));
        CompletableFuture<String> c2 = new CompletableFuture<>();
        check("CompletableFuture.join", c2, c2::join, () -> c2.complete("two"));
        CompletableFuture<String> c3 = new CompletableFuture<>();
        check("CompletableFuture.get timed", c3, () -> c3.get(LONG, TimeUnit.SECONDS),
            () -> c3.completeExceptionally(new IllegalStateException("three")));

        Phaser p1 = new Phaser(2);
        check("Phaser.arriveAndAwaitAdvance", p1, p1::arriveAndAwaitAdvance, p1::arrive);
        Phaser p2 = new Phaser(1);
        check("Phaser.awaitAdvance", p2, () -> p2.awaitAdvance(0), p2::arrive);
        Phaser p3 = new Phaser(1);
        check("Phaser.awaitAdvanceInterruptibly timed", p3,
            () -> p3.awaitAdvanceInterruptibly(0, LONG, TimeUnit.SECONDS), p3::arriveAndDeregister);
        Phaser root = new Phaser(1);
        Phaser leaf = new Phaser(root, 1);
        check("Phaser.awaitAdvance of a child", leaf, () -> leaf.awaitAdvance(0), () -> {
            root.arrive();
            return leaf.arrive();
        });

        for (boolean fair : new boolean[] {false, true}) {
            String kind = fair ? "fair" : "unfair";
            SynchronousQueue<String> q = new SynchronousQueue<>(fair);
            check("SynchronousQueue." + kind + ".put", q, () -> {
                q.put("item");
                return "put done";
            }, q::take);
            check("SynchronousQueue." + kind + ".take", q, q::take, () -> {
                q.put("item");
                return "put";
            });
            check("SynchronousQueue." + kind + ".offer timed", q, () -> q.offer("item", LONG, TimeUnit.SECONDS), q::poll);
            check("SynchronousQueue." + kind + ".poll timed", q, () -> q.poll(LONG, TimeUnit.SECONDS),
                () -> q.offer("item"));
        }

        LinkedTransferQueue<String> ltq = new LinkedTransferQueue<>();
        check("LinkedTransferQueue.take", ltq, ltq::take, () -> ltq.offer("item"));
        check("LinkedTransferQueue.transfer", ltq, () -> {
            ltq.transfer("item");
            return "transferred";
        }, ltq::take);
        check("LinkedTransferQueue.poll timed", ltq, () -> ltq.poll(LONG, TimeUnit.SECONDS), () -> ltq.add("item"));
        check("LinkedTransferQueue.tryTransfer timed", ltq, () -> ltq.tryTransfer("item", LONG, TimeUnit.SECONDS),
            ltq::poll);
        System.out.println("LinkedTransferQueue left: " + ltq + " size " + ltq.size());

        Exchanger<String> ex = new Exchanger<>();
        check("Exchanger.exchange", ex, () -> ex.exchange("left"), () -> ex.exchange("right"));
        check("Exchanger.exchange timed", ex, () -> ex.exchange("left", LONG, TimeUnit.SECONDS),
            () -> ex.exchange("right"));
    }
}
