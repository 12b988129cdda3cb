import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BrokenBarrierException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.Exchanger;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.LinkedBlockingDeque;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.Phaser;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.Semaphore;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;

/**
 * A worker service's shutdown interrupts threads blocked in every kind of call. For each call the
 * program blocks a thread in it, interrupts the thread once it waits, and prints how the call
 * ended and whether the thread still shows the interrupt afterwards; then the same calls entered
 * with an interrupt already pending.
 */
public class Main {
    static final long MINUTES = 5;

    interface Call {
        Object run() throws Exception;
    }

    static final class Case {
        final String name;
        final Call call;

        Case(String name, Call call) {
            this.name = name;
            this.call = call;
        }
    }

    static String outcome(Throwable t) {
        return t.getClass().getSimpleName() + (t.getMessage() == null ? "" : ": " + t.getMessage());
    }

    /** Runs the call in a thread, interrupts it once it waits, answers how it ended. */
    static String blockAndInterrupt(Case c, boolean pending) throws Exception {
        String[] result = new String[1];
        CountDownLatch entered = new CountDownLatch(1);
        Thread t = new Thread(() -> {
            if (pending) {
                Thread.currentThread().interrupt();
            }
            entered.countDown();
            String r;
            try {
                Object v = c.call.run();
                r = "returned " + v;
            } catch (Throwable e) {
                r = outcome(e);
            }
            result[0] = r + ", interrupted after=" + Thread.currentThread().isInterrupted();
        }, "blocked-" + c.name);
        t.start();
        entered.await();
        if (!pending) {
            long deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(MINUTES);
            for (;;) {
                Thread.State s = t.getState();
                if (s == Thread.State.WAITING || s == Thread.State.TIMED_WAITING || s == Thread.State.TERMINATED) {
                    break;
                }
                if (System.nanoTime() > deadline) {
                    return "never blocked: " + s;
                }
                Thread.sleep(1);
            }
            t.interrupt();
        }
        t.join(TimeUnit.MINUTES.toMillis(MINUTES));
        if (t.isAlive()) {
            return "still blocked: " + t.getState();
        }
        return result[0];
    }

    static final Object monitor = new Object();
    static final ReentrantLock heldLock = new ReentrantLock();
    static final ReentrantReadWriteLock heldRw = new ReentrantReadWriteLock();
    static final ReentrantLock condLock = new ReentrantLock();
    static final Condition cond = condLock.newCondition();
    static final Semaphore noPermits = new Semaphore(0);
    static final CountDownLatch closedLatch = new CountDownLatch(1);
    static final LinkedBlockingQueue<String> emptyQueue = new LinkedBlockingQueue<>();
    static final ArrayBlockingQueue<String> fullQueue = new ArrayBlockingQueue<>(1);
    static final LinkedBlockingDeque<String> emptyDeque = new LinkedBlockingDeque<>();
    static final PriorityBlockingQueue<String> emptyPriority = new PriorityBlockingQueue<>();
    static final SynchronousQueue<String> handOff = new SynchronousQueue<>();
    static final Exchanger<String> exchanger = new Exchanger<>();
    static final Phaser phaser = new Phaser(2);
    static final CountDownLatch never = new CountDownLatch(1);
    static Thread sleeper;
    static Future<String> pendingFuture;

    static List<Case> cases() {
        List<Case> l = new ArrayList<>();
        l.add(new Case("sleep", () -> {
            Thread.sleep(TimeUnit.MINUTES.toMillis(MINUTES));
            return null;
        }));
        l.add(new Case("sleep(ms,ns)", () -> {
            Thread.sleep(TimeUnit.MINUTES.toMillis(MINUTES), 500);
            return null;
        }));
        l.add(new Case("wait", () -> {
            synchronized (monitor) {
                monitor.wait();
            }
            return null;
        }));
        l.add(new Case("wait(ms)", () -> {
            synchronized (monitor) {
                monitor.wait(TimeUnit.MINUTES.toMillis(MINUTES));
            }
            return null;
        }));
        l.add(new Case("join", () -> {
            sleeper.join();
            return null;
        }));
        l.add(new Case("join(ms)", () -> {
            sleeper.join(TimeUnit.MINUTES.toMillis(MINUTES));
            return null;
        }));
        l.add(new Case("lockInterruptibly", () -> {
            heldLock.lockInterruptibly();
            return null;
        }));
        l.add(new Case("tryLock(timeout)", () -> heldLock.tryLock(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("readLock.lockInterruptibly", () -> {
            heldRw.readLock().lockInterruptibly();
            return null;
        }));
        l.add(new Case("writeLock.tryLock(timeout)", () -> heldRw.writeLock().tryLock(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("Condition.await", () -> {
            condLock.lock();
            try {
                cond.await();
                return "held=" + condLock.isHeldByCurrentThread();
            } finally {
                System.out.println("  (await left with the lock held: " + condLock.isHeldByCurrentThread() + ")");
                condLock.unlock();
            }
        }));
        l.add(new Case("Condition.awaitNanos", () -> {
            condLock.lock();
            try {
                return cond.awaitNanos(TimeUnit.MINUTES.toNanos(MINUTES)) > 0;
            } finally {
                condLock.unlock();
            }
        }));
        l.add(new Case("Condition.await(time)", () -> {
            condLock.lock();
            try {
                return cond.await(MINUTES, TimeUnit.MINUTES);
            } finally {
                condLock.unlock();
            }
        }));
        l.add(new Case("take", () -> emptyQueue.take()));
        l.add(new Case("poll(timeout)", () -> emptyQueue.poll(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("put (full)", () -> {
            fullQueue.put("x");
            return null;
        }));
        l.add(new Case("offer(timeout) (full)", () -> fullQueue.offer("x", MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("deque takeLast", () -> emptyDeque.takeLast()));
        l.add(new Case("deque pollFirst(timeout)", () -> emptyDeque.pollFirst(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("priority take", () -> emptyPriority.take()));
        l.add(new Case("synchronous put", () -> {
            handOff.put("x");
            return null;
        }));
        l.add(new Case("Semaphore.acquire", () -> {
            noPermits.acquire();
            return null;
        }));
        l.add(new Case("Semaphore.acquire(3)", () -> {
            noPermits.acquire(3);
            return null;
        }));
        l.add(new Case("Semaphore.tryAcquire(timeout)", () -> noPermits.tryAcquire(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("CountDownLatch.await", () -> {
            closedLatch.await();
            return null;
        }));
        l.add(new Case("CountDownLatch.await(timeout)", () -> closedLatch.await(MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("Exchanger.exchange", () -> exchanger.exchange("mine")));
        l.add(new Case("Exchanger.exchange(timeout)", () -> exchanger.exchange("mine", MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("Phaser.awaitAdvanceInterruptibly", () -> phaser.awaitAdvanceInterruptibly(0)));
        l.add(new Case("Phaser.awaitAdvanceInterruptibly(timeout)",
                () -> phaser.awaitAdvanceInterruptibly(0, MINUTES, TimeUnit.MINUTES)));
        l.add(new Case("Future.get", () -> pendingFuture.get()));
        l.add(new Case("Future.get(timeout)", () -> pendingFuture.get(MINUTES, TimeUnit.MINUTES)));
        return l;
    }

    /** Calls that do not give up on an interrupt: they end when the resource comes, the interrupt kept. */
    static void uninterruptible() throws Exception {
        System.out.println("== uninterruptible waits");
        ReentrantLock lock = new ReentrantLock();
        Condition c = lock.newCondition();
        Semaphore sem = new Semaphore(0);
        Phaser ph = new Phaser(2);
        String[] results = new String[4];
        List<Thread> ts = new ArrayList<>();
        lock.lock();
        ts.add(new Thread(() -> {
            lock.lock();
            results[0] = "lock: acquired, interrupted=" + Thread.currentThread().isInterrupted();
            lock.unlock();
        }));
        ts.add(new Thread(() -> {
            sem.acquireUninterruptibly(2);
            results[1] = "acquireUninterruptibly: acquired, interrupted=" + Thread.currentThread().isInterrupted();
        }));
        ts.add(new Thread(() -> {
            int p = ph.arriveAndAwaitAdvance();
            results[2] = "arriveAndAwaitAdvance: phase " + p + ", interrupted=" + Thread.currentThread().isInterrupted();
        }));
        for (Thread t : ts) {
            t.start();
        }
        Thread cw = new Thread(() -> {
            lock.lock();
            try {
                c.awaitUninterruptibly();
                results[3] = "awaitUninterruptibly: signalled, interrupted=" + Thread.currentThread().isInterrupted();
            } finally {
                lock.unlock();
            }
        });
        for (Thread t : ts) {
            waitBlocked(t);
        }
        // the lock waiter is interrupted while it waits (before the unlock: interrupted after it, it
        // could read its status before the interrupt came), then gets the lock: let it finish
        // before the condition waiter starts
        ts.get(0).interrupt();
        lock.unlock();
        ts.get(0).join();
        cw.start();
        waitBlocked(cw);
        for (int i = 1; i < ts.size(); i++) {
            ts.get(i).interrupt();
        }
        cw.interrupt();
        Thread.sleep(100);
        System.out.println("still waiting after interrupt: sem=" + ts.get(1).isAlive() + " phaser=" + ts.get(2).isAlive()
                + " condition=" + cw.isAlive());
        sem.release(2);
        ph.arrive();
        lock.lock();
        try {
            c.signal();
        } finally {
            lock.unlock();
        }
        for (Thread t : ts) {
            t.join();
        }
        cw.join();
        for (String r : results) {
            System.out.println(r);
        }
    }

    static void waitBlocked(Thread t) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(MINUTES);
        while (t.getState() != Thread.State.WAITING && t.getState() != Thread.State.TIMED_WAITING) {
            if (System.nanoTime() > deadline) {
                throw new AssertionError(t + " never blocked");
            }
            Thread.sleep(1);
        }
    }

    /** Three parties, the third never comes: an interrupted party breaks the barrier for the other. */
    static void barrier() throws Exception {
        System.out.println("== barrier");
        for (boolean timed : new boolean[] {false, true}) {
            CyclicBarrier b = new CyclicBarrier(3);
            String[] r = new String[2];
            Thread[] ts = new Thread[2];
            for (int i = 0; i < 2; i++) {
                final int k = i;
                ts[i] = new Thread(() -> {
                    try {
                        int idx = timed ? b.await(MINUTES, TimeUnit.MINUTES) : b.await();
                        r[k] = "arrived " + idx;
                    } catch (Throwable e) {
                        r[k] = outcome(e);
                    }
                    r[k] += ", interrupted=" + Thread.currentThread().isInterrupted();
                });
                ts[i].start();
                long deadline = System.nanoTime() + TimeUnit.MINUTES.toNanos(MINUTES);
                while (b.getNumberWaiting() < i + 1 && System.nanoTime() < deadline) {
                    Thread.sleep(1);
                }
            }
            ts[1].interrupt();
            ts[0].join();
            ts[1].join();
            System.out.println("timed=" + timed + " waiting party: " + r[0]);
            System.out.println("timed=" + timed + " interrupted party: " + r[1]);
            System.out.println("timed=" + timed + " broken=" + b.isBroken() + " waiting=" + b.getNumberWaiting());
            try {
                b.await();
            } catch (BrokenBarrierException e) {
                System.out.println("timed=" + timed + " late party: " + outcome(e));
            }
            b.reset();
            System.out.println("timed=" + timed + " after reset broken=" + b.isBroken());
        }
    }

    /** A task interrupted while it runs in a pool: the future's get sees the task's own failure. */
    static void futureOfInterruptedTask(ExecutorService pool) throws Exception {
        System.out.println("== future of a cancelled task");
        CountDownLatch running = new CountDownLatch(1);
        Future<String> f = pool.submit(() -> {
            running.countDown();
            Thread.sleep(TimeUnit.MINUTES.toMillis(MINUTES));
            return "slept";
        });
        running.await();
        System.out.println("cancel(true)=" + f.cancel(true) + " cancelled=" + f.isCancelled() + " done=" + f.isDone());
        try {
            f.get();
        } catch (Exception e) {
            System.out.println("get: " + outcome(e));
        }
        Future<String> g = pool.submit(() -> {
            throw new InterruptedException("task gave up");
        });
        try {
            g.get();
        } catch (ExecutionException e) {
            System.out.println("get of a task throwing InterruptedException: " + outcome(e) + " / cause " + outcome(e.getCause()));
        }
        System.out.println("main interrupted=" + Thread.currentThread().isInterrupted());
    }

    public static void main(String[] args) throws Exception {
        heldLock.lock();
        heldRw.writeLock().lock();  // blocks the readers and writers of other threads
        fullQueue.put("occupied");
        sleeper = new Thread(() -> {
            try {
                never.await();
            } catch (InterruptedException e) {
                // ends the program's helper
            }
        }, "sleeper");
        sleeper.start();
        ExecutorService pool = Executors.newSingleThreadExecutor();
        pendingFuture = pool.submit(() -> {
            never.await();
            return "never";
        });
        for (Case c : cases()) {
            System.out.println(c.name + ": " + blockAndInterrupt(c, false));
        }
        System.out.println("== with an interrupt already pending");
        for (Case c : cases()) {
            System.out.println(c.name + ": " + blockAndInterrupt(c, true));
        }
        System.out.println("exchanger, phaser and queues untouched: phase=" + phaser.getPhase() + " arrived="
                + phaser.getArrivedParties() + " queue=" + emptyQueue + " full=" + fullQueue + " permits="
                + noPermits.availablePermits() + " lock queue=" + heldLock.getQueueLength() + " sync queue="
                + handOff.isEmpty());
        never.countDown();
        sleeper.join();
        uninterruptible();
        barrier();
        futureOfInterruptedTask(pool);
        pool.shutdown();
        System.out.println("pool ended=" + pool.awaitTermination(MINUTES, TimeUnit.MINUTES));
        heldLock.unlock();
    }
}
