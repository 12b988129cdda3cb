import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.AbstractQueuedLongSynchronizer;
import java.util.concurrent.locks.AbstractQueuedSynchronizer;
import java.util.concurrent.locks.Condition;

/**
 * Synchronizers a library writes on the queued-synchronizer frameworks: a non-reentrant mutex
 * with conditions, a fair variant that defers to queued threads, a one-shot shared latch and a
 * permit pool with a long count. The program prints their texts, their queues as seen from
 * outside, the conditions' wait queues and the errors of misuse.
 */
public class Main {
    static final long LONG_WAIT = TimeUnit.MINUTES.toNanos(5);

    static class Mutex extends AbstractQueuedSynchronizer {
        final boolean fair;

        Mutex(boolean fair) {
            this.fair = fair;
        }

        @Override
        protected boolean tryAcquire(int arg) {
            if (fair && hasQueuedPredecessors()) {
                return false;
            }
            if (compareAndSetState(0, 1)) {
                setExclusiveOwnerThread(Thread.currentThread());
                return true;
            }
            return false;
        }

        @Override
        protected boolean tryRelease(int arg) {
            if (getState() == 0) {
                throw new IllegalMonitorStateException();
            }
            setExclusiveOwnerThread(null);
            setState(0);
            return true;
        }

        @Override
        protected boolean isHeldExclusively() {
            return getState() == 1 && getExclusiveOwnerThread() == Thread.currentThread();
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    static class BooleanLatch extends AbstractQueuedSynchronizer {
        @Override
        protected int tryAcquireShared(int ignore) {
            return getState() != 0 ? 1 : -1;
        }

        @Override
        protected boolean tryReleaseShared(int ignore) {
            setState(1);
            return true;
        }
    }

    /** Permits counted in a long; shared acquires take arg permits. */
    static class LongPermits extends AbstractQueuedLongSynchronizer {
        LongPermits(long n) {
            setState(n);
        }

        @Override
        protected long tryAcquireShared(long arg) {
            for (;;) {
                long s = getState();
                long left = s - arg;
                if (left < 0 || compareAndSetState(s, left)) {
                    return left;
                }
            }
        }

        @Override
        protected boolean tryReleaseShared(long arg) {
            for (;;) {
                long s = getState();
                if (compareAndSetState(s, s + arg)) {
                    return true;
                }
            }
        }

        @Override
        protected boolean tryAcquire(long arg) {
            return compareAndSetState(0, -1);
        }

        @Override
        protected boolean tryRelease(long arg) {
            setState(0);
            return true;
        }

        @Override
        protected boolean isHeldExclusively() {
            return getState() == -1;
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    static class Bare extends AbstractQueuedSynchronizer {
    }

    static String masked(Object o) {
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@HASH");
    }

    static String outcome(Throwable t) {
        if (t instanceof NullPointerException) {
            return t.getClass().getName();   // the message names the null expression on later runtimes
        }
        return t.getClass().getName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    interface Step {
        Object run() throws Exception;
    }

    static void step(String name, Step s) {
        try {
            System.out.println(name + " -> " + masked(s.run()));
        } catch (Throwable t) {
            System.out.println(name + " -> " + masked(outcome(t)));
        }
    }

    static void waitFor(String what, java.util.function.BooleanSupplier cond) throws InterruptedException {
        long deadline = System.nanoTime() + LONG_WAIT;
        while (!cond.getAsBoolean()) {
            if (System.nanoTime() > deadline) {
                throw new AssertionError("timed out waiting for " + what);
            }
            Thread.sleep(2);
        }
    }

    static List<String> names(Collection<Thread> ts) {
        List<String> l = new ArrayList<>();
        for (Thread t : ts) {
            l.add(t.getName());
        }
        Collections.sort(l);
        return l;
    }

    static Thread start(String name, Runnable r) {
        Thread t = new Thread(r, name);
        t.start();
        return t;
    }

    static void joinAll(List<Thread> ts) throws InterruptedException {
        for (Thread t : ts) {
            t.join(TimeUnit.NANOSECONDS.toMillis(LONG_WAIT));
            if (t.isAlive()) {
                throw new AssertionError(t.getName() + " still running");
            }
        }
    }

    /** Texts and queue views of a mutex with exclusive waiters, and its fair hand-over order. */
    static void mutexQueues(boolean fair) throws Exception {
        System.out.println("== mutex fair=" + fair);
        Mutex m = new Mutex(fair);
        System.out.println("fresh: " + masked(m) + " contended=" + m.hasContended() + " first=" + m.getFirstQueuedThread());
        m.acquire(1);
        System.out.println("held: " + masked(m) + " queued=" + m.hasQueuedThreads());
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            final int n = i + 1;
            Thread t = start("w" + i, () -> {
                m.acquire(1);
                order.add(Thread.currentThread().getName());
                m.release(1);
            });
            ts.add(t);
            waitFor("queue of " + n, () -> m.getQueueLength() == n);
        }
        System.out.println("waiting: " + masked(m) + " length=" + m.getQueueLength() + " contended=" + m.hasContended());
        System.out.println("queued=" + names(m.getQueuedThreads()) + " exclusive=" + names(m.getExclusiveQueuedThreads())
                + " shared=" + names(m.getSharedQueuedThreads()));
        System.out.println("first=" + m.getFirstQueuedThread().getName() + " isQueued(w2)=" + m.isQueued(ts.get(2))
                + " isQueued(main)=" + m.isQueued(Thread.currentThread()));
        System.out.println("main has predecessors=" + m.hasQueuedPredecessors());
        List<Thread> viewOrder = new ArrayList<>(m.getQueuedThreads());
        List<String> viewNames = new ArrayList<>();
        for (Thread t : viewOrder) {
            viewNames.add(t.getName());
        }
        System.out.println("queued threads in view order: " + viewNames);
        if (fair) {
            // a fair mutex refuses a newcomer while others wait
            Thread barger = start("barger", () -> System.out.println("barger tryAcquire while queued: " + m.tryAcquire(1)));
            barger.join();
        }
        m.release(1);
        joinAll(ts);
        System.out.println("after: " + masked(m) + " length=" + m.getQueueLength() + " contended=" + m.hasContended());
        if (fair) {
            System.out.println("hand-over order: " + order);
        } else {
            Collections.sort(order);
            System.out.println("all acquired: " + order);
        }
    }

    static void conditions() throws Exception {
        System.out.println("== conditions");
        Mutex m = new Mutex(false);
        Mutex other = new Mutex(false);
        AbstractQueuedSynchronizer.ConditionObject c = m.newCondition();
        AbstractQueuedSynchronizer.ConditionObject foreign = other.newCondition();
        System.out.println("owns own=" + m.owns(c) + " owns foreign=" + m.owns(foreign));
        step("owns(null)", () -> m.owns(null));
        step("hasWaiters unheld", () -> m.hasWaiters(c));
        step("getWaitQueueLength unheld", () -> m.getWaitQueueLength(c));
        step("getWaitingThreads unheld", () -> m.getWaitingThreads(c));
        step("hasWaiters foreign", () -> m.hasWaiters(foreign));
        step("getWaitQueueLength foreign", () -> m.getWaitQueueLength(foreign));
        step("getWaitingThreads foreign", () -> m.getWaitingThreads(foreign));
        step("hasWaiters null", () -> m.hasWaiters(null));
        step("signal unheld", () -> {
            c.signal();
            return "returned";
        });
        step("signalAll unheld", () -> {
            c.signalAll();
            return "returned";
        });
        step("await unheld", () -> {
            c.await();
            return "returned";
        });
        step("awaitNanos unheld", () -> c.awaitNanos(1000));
        System.out.println("after misuse: " + masked(m));

        List<String> woken = Collections.synchronizedList(new ArrayList<>());
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            final int n = i + 1;
            ts.add(start("c" + i, () -> {
                m.acquire(1);
                try {
                    c.await();
                    woken.add(Thread.currentThread().getName());
                } catch (InterruptedException e) {
                    woken.add(Thread.currentThread().getName() + " interrupted");
                } finally {
                    m.release(1);
                }
            }));
            waitFor("waiter " + n, () -> {
                m.acquire(1);
                try {
                    return m.getWaitQueueLength(c) == n;
                } finally {
                    m.release(1);
                }
            });
        }
        m.acquire(1);
        System.out.println("hasWaiters=" + m.hasWaiters(c) + " length=" + m.getWaitQueueLength(c)
                + " waiting=" + names(m.getWaitingThreads(c)) + " foreign length=" + other.getQueueLength());
        c.signal();
        System.out.println("after one signal: length=" + m.getWaitQueueLength(c) + " lock queue=" + m.getQueueLength());
        m.release(1);
        waitFor("first woken", () -> woken.size() == 1);
        m.acquire(1);
        c.signal();
        m.release(1);
        waitFor("second woken", () -> woken.size() == 2);
        // the last waiter is interrupted: it leaves the condition by itself
        ts.get(2).interrupt();
        waitFor("third ends", () -> woken.size() == 3);
        joinAll(ts);
        System.out.println("wake order: " + woken);
        m.acquire(1);
        System.out.println("after all: hasWaiters=" + m.hasWaiters(c) + " length=" + m.getWaitQueueLength(c));
        c.signalAll();   // nobody waits: nothing happens
        long left = c.awaitNanos(TimeUnit.MILLISECONDS.toNanos(20));
        System.out.println("awaitNanos timed out: " + (left <= 0) + " still held=" + m.isHeldExclusively());
        System.out.println("await(time) -> " + c.await(10, TimeUnit.MILLISECONDS));
        System.out.println("awaitUntil past -> " + c.awaitUntil(new Date(System.currentTimeMillis() - 1000)));
        System.out.println("awaitNanos(0) timed out: " + (c.awaitNanos(0) <= 0));
        System.out.println("awaitNanos(-5) timed out: " + (c.awaitNanos(-5) <= 0));
        Thread.currentThread().interrupt();
        step("await with interrupt pending", () -> {
            c.await();
            return "returned";
        });
        System.out.println("held after interrupted await=" + m.isHeldExclusively() + " interrupted=" + Thread.currentThread().isInterrupted());
        Thread.currentThread().interrupt();
        step("awaitNanos with interrupt pending", () -> c.awaitNanos(1));
        m.release(1);
        System.out.println("end: " + masked(m));
    }

    static void latch() throws Exception {
        System.out.println("== boolean latch");
        BooleanLatch l = new BooleanLatch();
        List<Thread> ts = new ArrayList<>();
        List<String> through = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 3; i++) {
            final int n = i + 1;
            ts.add(start("s" + i, () -> {
                l.acquireShared(1);
                through.add(Thread.currentThread().getName());
            }));
            waitFor("shared " + n, () -> l.getQueueLength() == n);
        }
        System.out.println("closed: " + masked(l) + " shared=" + names(l.getSharedQueuedThreads())
                + " exclusive=" + names(l.getExclusiveQueuedThreads()));
        step("exclusive acquire on a shared-only synchronizer", () -> {
            l.acquire(1);
            return "returned";
        });
        step("isHeldExclusively undefined", () -> {
            l.owns(null);
            return "returned";
        });
        System.out.println("released=" + l.releaseShared(1));
        joinAll(ts);
        Collections.sort(through);
        System.out.println("open: " + masked(l) + " through=" + through);
        System.out.println("timed on open latch=" + l.tryAcquireSharedNanos(1, 0));
        BooleanLatch closed = new BooleanLatch();
        System.out.println("timed on closed latch (0)=" + closed.tryAcquireSharedNanos(1, 0)
                + " (-1)=" + closed.tryAcquireSharedNanos(1, -1)
                + " (10ms)=" + closed.tryAcquireSharedNanos(1, TimeUnit.MILLISECONDS.toNanos(10)));
        System.out.println("closed after time-outs: " + masked(closed));
        Thread.currentThread().interrupt();
        step("acquireSharedInterruptibly interrupted", () -> {
            closed.acquireSharedInterruptibly(1);
            return "returned";
        });
        System.out.println("interrupt cleared=" + !Thread.currentThread().isInterrupted());
        Thread.currentThread().interrupt();
        step("tryAcquireSharedNanos interrupted on open latch", () -> l.tryAcquireSharedNanos(1, 1));
        step("isQueued(null)", () -> l.isQueued(null));

        Bare b = new Bare();
        step("bare tryAcquire", () -> {
            b.acquire(1);
            return "returned";
        });
        step("bare release", () -> b.release(1));
        step("bare acquireShared", () -> {
            b.acquireShared(1);
            return "returned";
        });
        step("bare releaseShared", () -> b.releaseShared(1));
        step("bare condition signal", () -> {
            new Mutex(false) {
                @Override
                protected boolean isHeldExclusively() {
                    return super.isHeldExclusively();
                }
            }.newCondition().signal();
            return "returned";
        });
    }

    static void interruptsWhileQueued() throws Exception {
        System.out.println("== interrupts while queued");
        Mutex m = new Mutex(false);
        m.acquire(1);
        String[] result = new String[3];
        Thread plain = start("plain", () -> {
            m.acquire(1);
            result[0] = "acquired, interrupted=" + Thread.currentThread().isInterrupted();
            m.release(1);
        });
        Thread interruptible = start("interruptible", () -> {
            try {
                m.acquireInterruptibly(1);
                result[1] = "acquired";
                m.release(1);
            } catch (InterruptedException e) {
                result[1] = outcome(e) + ", interrupted=" + Thread.currentThread().isInterrupted();
            }
        });
        Thread timed = start("timed", () -> {
            try {
                result[2] = "tryAcquireNanos -> " + m.tryAcquireNanos(1, LONG_WAIT);
                m.release(1);
            } catch (InterruptedException e) {
                result[2] = outcome(e) + ", interrupted=" + Thread.currentThread().isInterrupted();
            }
        });
        waitFor("three queued", () -> m.getQueueLength() == 3);
        plain.interrupt();
        interruptible.interrupt();
        timed.interrupt();
        waitFor("two gave up", () -> m.getQueueLength() == 1);
        System.out.println("still queued: " + names(m.getQueuedThreads()));
        m.release(1);
        joinAll(java.util.Arrays.asList(plain, interruptible, timed));
        System.out.println("plain: " + result[0]);
        System.out.println("interruptible: " + result[1]);
        System.out.println("timed: " + result[2]);
        System.out.println("end: " + masked(m));
    }

    static void longPermits() throws Exception {
        System.out.println("== long permits");
        LongPermits p = new LongPermits(5_000_000_000L);
        System.out.println(masked(p));
        p.acquireShared(4_999_999_999L);
        System.out.println("after taking most: " + masked(p));
        CountDownLatch started = new CountDownLatch(2);
        List<Thread> ts = new ArrayList<>();
        List<String> got = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 2; i++) {
            final long want = 3_000_000_000L;
            final int n = i + 1;
            ts.add(start("big" + i, () -> {
                started.countDown();
                p.acquireShared(want);
                got.add(Thread.currentThread().getName());
            }));
            waitFor("long waiter " + n, () -> p.getQueueLength() == n);
        }
        System.out.println("waiting: " + masked(p) + " shared=" + names(p.getSharedQueuedThreads()));
        p.releaseShared(6_000_000_000L);
        joinAll(ts);
        Collections.sort(got);
        System.out.println("both through " + got + ": " + masked(p));
        System.out.println("timed wait for too many: " + p.tryAcquireSharedNanos(Long.MAX_VALUE, TimeUnit.MILLISECONDS.toNanos(5)));

        LongPermits ex = new LongPermits(0);
        AbstractQueuedLongSynchronizer.ConditionObject c = ex.newCondition();
        step("long hasWaiters unheld", () -> ex.hasWaiters(c));
        step("long foreign", () -> ex.getWaitQueueLength(new LongPermits(0).newCondition()));
        ex.acquire(1);
        System.out.println("held: " + masked(ex) + " hasWaiters=" + ex.hasWaiters(c));
        Thread waiter = start("lw", () -> {
            ex.acquire(1);
            c.awaitUninterruptibly();
            got.add("lw interrupted=" + Thread.currentThread().isInterrupted());
            ex.release(1);
        });
        ex.release(1);
        waitFor("long waiter on condition", () -> {
            if (!ex.tryAcquire(1)) {
                return false;
            }
            try {
                return ex.getWaitQueueLength(c) == 1;
            } finally {
                ex.release(1);
            }
        });
        waiter.interrupt();
        Thread.sleep(50);
        System.out.println("uninterruptible waiter still waits: " + waiter.isAlive() + " " + waiter.getState());
        ex.acquire(1);
        c.signal();
        ex.release(1);
        joinAll(Collections.singletonList(waiter));
        System.out.println(got.get(got.size() - 1));
    }

    static void serialization() throws Exception {
        System.out.println("== serialization");
        Mutex m = new Mutex(false);
        m.acquire(1);
        ByteArrayOutputStream bos = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bos)) {
            out.writeObject(m);
        }
        m.release(1);
        Mutex copy;
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
            copy = (Mutex) in.readObject();
        }
        System.out.println("copy: " + masked(copy) + " queued=" + copy.hasQueuedThreads() + " owner held="
                + copy.isHeldExclusively() + " fair=" + copy.fair);
        LongPermits lp = new LongPermits(1L << 40);
        bos = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bos)) {
            out.writeObject(lp);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bos.toByteArray()))) {
            LongPermits lc = (LongPermits) in.readObject();
            System.out.println("long copy: " + masked(lc));
            lc.acquireShared(1);
            System.out.println("copy usable: " + masked(lc));
        }
    }

    public static void main(String[] args) throws Exception {
        mutexQueues(false);
        mutexQueues(true);
        conditions();
        latch();
        interruptsWhileQueued();
        longPermits();
        serialization();
        Condition unused = null;
        System.out.println("done" + (unused == null ? "" : "?"));
    }
}
