import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.AbstractQueuedLongSynchronizer;
import java.util.concurrent.locks.AbstractQueuedSynchronizer;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A condition's wait leaves the question whether the thread holds the synchronizer to the
 * synchronizer's own tryRelease: its exception reaches the caller, and a synchronizer that does
 * not define isHeldExclusively can still wait (only signal and the wait-queue queries need it).
 * The output is Java 8's; later runtimes ask isHeldExclusively before any wait.
 */
public class Main {
    /** A mutex whose release tells what went wrong. */
    static class Mutex extends AbstractQueuedSynchronizer {
        @Override
        protected boolean tryAcquire(int arg) {
            return compareAndSetState(0, 1);
        }

        @Override
        protected boolean tryRelease(int arg) {
            if (getState() == 0) {
                throw new IllegalMonitorStateException("mutex not held");
            }
            setState(0);
            return true;
        }

        @Override
        protected boolean isHeldExclusively() {
            return getState() == 1;
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    /** A gate that only waits on its condition: it does not define isHeldExclusively. */
    static class Gate extends AbstractQueuedSynchronizer {
        @Override
        protected boolean tryAcquire(int arg) {
            return compareAndSetState(0, 1);
        }

        @Override
        protected boolean tryRelease(int arg) {
            return compareAndSetState(1, 0);
        }

        int state() {
            return getState();
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    /** The long-state twin: a release of an unheld gate answers false. */
    static class LongGate extends AbstractQueuedLongSynchronizer {
        @Override
        protected boolean tryAcquire(long arg) {
            return compareAndSetState(0, 1);
        }

        @Override
        protected boolean tryRelease(long arg) {
            return compareAndSetState(1, 0);
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    interface Step {
        Object run() throws Exception;
    }

    static void step(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (Throwable t) {
            System.out.println(name + " -> " + t);
        }
    }

    public static void main(String[] args) throws Exception {
        Mutex m = new Mutex();
        AbstractQueuedSynchronizer.ConditionObject mc = m.newCondition();
        step("await unheld", () -> {
            mc.await();
            return "returned";
        });
        step("awaitNanos unheld", () -> mc.awaitNanos(1000));
        step("await(time) unheld", () -> mc.await(1, TimeUnit.SECONDS));
        step("awaitUninterruptibly unheld", () -> {
            mc.awaitUninterruptibly();
            return "returned";
        });
        step("signal unheld", () -> {
            mc.signal();
            return "returned";
        });
        m.acquire(1);
        System.out.println("failed waits are not waiters: hasWaiters=" + m.hasWaiters(mc) + " length="
                + m.getWaitQueueLength(mc) + " threads=" + m.getWaitingThreads(mc));
        Thread w = new Thread(() -> {
            m.acquire(1);
            try {
                mc.await();
                System.out.println("waiter signalled, holds=" + m.isHeldExclusively());
            } catch (InterruptedException e) {
                System.out.println("waiter interrupted");
            } finally {
                m.release(1);
            }
        });
        m.release(1);
        w.start();
        long deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(5);
        for (;;) {
            m.acquire(1);
            int n = m.getWaitQueueLength(mc);
            if (n == 1 || System.nanoTime() > deadline) {
                break;
            }
            m.release(1);
            Thread.sleep(2);
        }
        System.out.println("a real waiter after the failed ones: length=" + m.getWaitQueueLength(mc));
        mc.signal();
        m.release(1);
        w.join();

        Gate g = new Gate();
        AbstractQueuedSynchronizer.ConditionObject gc = g.newCondition();
        g.acquire(1);
        step("gate awaitNanos", () -> gc.awaitNanos(TimeUnit.MILLISECONDS.toNanos(5)) <= 0);
        step("gate await(time)", () -> gc.await(5, TimeUnit.MILLISECONDS));
        step("gate awaitUntil past", () -> gc.awaitUntil(new java.util.Date(0)));
        System.out.println("gate held again after its waits: " + g.state());
        step("gate signal", () -> {
            gc.signal();
            return "returned";
        });
        step("gate hasWaiters", () -> g.hasWaiters(gc));
        Thread gw = new Thread(() -> {
            g.acquire(1);
            try {
                gc.await();
                System.out.println("gate waiter returned");
            } catch (InterruptedException e) {
                System.out.println("gate waiter interrupted, state=" + g.state());
            } finally {
                g.release(1);
            }
        });
        g.release(1);
        gw.start();
        deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(5);
        while ((gw.getState() != Thread.State.WAITING || g.state() != 0) && System.nanoTime() < deadline) {
            Thread.sleep(2);
        }
        gw.interrupt();
        gw.join();
        g.acquire(1);
        g.release(1);
        step("gate await unheld", () -> {
            gc.await();
            return "returned";
        });

        LongGate lg = new LongGate();
        AbstractQueuedLongSynchronizer.ConditionObject lc = lg.newCondition();
        step("long gate await unheld", () -> lc.await(1, TimeUnit.SECONDS));
        lg.acquire(1);
        step("long gate awaitNanos held", () -> lc.awaitNanos(1000) <= 0);
        lg.release(1);

        ReentrantLock lock = new ReentrantLock();
        step("lock condition await unheld", () -> {
            lock.newCondition().await();
            return "returned";
        });
        System.out.println("lock after: " + lock.isLocked() + " " + lock.getQueueLength());
    }
}
