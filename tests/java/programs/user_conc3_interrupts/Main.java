import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

/**
 * A shutdown routine interrupts workers stuck in every kind of blocking call and reports how each one
 * came back: the exception it saw and whether its interrupted flag was still set afterwards.
 */
public class Main {
    interface Blocking {
        void run() throws Exception;
    }

    static final Object monitor = new Object();
    static final ReentrantLock held = new ReentrantLock();
    static final Condition never = held.newCondition();
    static final CountDownLatch forever = new CountDownLatch(1);

    /** Runs one blocking call on a worker, interrupts it once it blocks, and reports the outcome. */
    static void interruptWhileBlocked(String what, Blocking call) throws Exception {
        final String[] outcome = new String[1];
        Thread worker = new Thread(() -> {
            String how;
            try {
                call.run();
                how = "returned";
            } catch (Exception e) {
                how = e.getClass().getName();
            }
            outcome[0] = how + ", interrupted=" + Thread.currentThread().isInterrupted();
        }, "worker");
        worker.start();
        while (true) {
            Thread.State s = worker.getState();
            if (s == Thread.State.WAITING || s == Thread.State.TIMED_WAITING) {
                break;
            }
            if (s == Thread.State.TERMINATED) {
                System.out.println(what + ": ended before it blocked: " + outcome[0]);
                return;
            }
            Thread.yield();
        }
        worker.interrupt();
        worker.join();
        System.out.println(what + ": " + outcome[0]);
    }

    public static void main(String[] args) throws Exception {
        final Thread stuck = new Thread(() -> {
            try {
                forever.await();
            } catch (InterruptedException e) {
                System.out.println("stuck thread interrupted");
            }
        }, "stuck");
        stuck.start();
        held.lock();
        Map<String, Blocking> calls = new LinkedHashMap<>();
        calls.put("Thread.sleep", () -> Thread.sleep(600_000));
        calls.put("Thread.sleep(ms, ns)", () -> Thread.sleep(600_000, 500));
        calls.put("Object.wait", () -> {
            synchronized (monitor) {
                monitor.wait();
            }
        });
        calls.put("Object.wait(ms)", () -> {
            synchronized (monitor) {
                monitor.wait(600_000);
            }
        });
        calls.put("Thread.join", () -> stuck.join());
        calls.put("Thread.join(ms)", () -> stuck.join(600_000));
        calls.put("LinkedBlockingQueue.take", () -> new LinkedBlockingQueue<String>().take());
        calls.put("ArrayBlockingQueue.put when full", () -> {
            ArrayBlockingQueue<String> q = new ArrayBlockingQueue<>(1);
            q.put("a");
            q.put("b");
        });
        calls.put("ArrayBlockingQueue.poll(timeout)", () -> new ArrayBlockingQueue<String>(2).poll(10, TimeUnit.MINUTES));
        calls.put("LinkedBlockingDeque.takeFirst", () -> new LinkedBlockingDeque<String>().takeFirst());
        calls.put("LinkedBlockingDeque.offerLast(timeout) when full", () -> {
            LinkedBlockingDeque<String> d = new LinkedBlockingDeque<>(1);
            d.offerLast("a");
            d.offerLast("b", 10, TimeUnit.MINUTES);
        });
        calls.put("PriorityBlockingQueue.take", () -> new PriorityBlockingQueue<Integer>().take());
        calls.put("DelayQueue.take", () -> new DelayQueue<Delayed>().take());
        calls.put("LinkedTransferQueue.transfer", () -> new LinkedTransferQueue<String>().transfer("x"));
        calls.put("SynchronousQueue.put (unfair)", () -> new SynchronousQueue<String>().put("x"));
        calls.put("SynchronousQueue.take (fair)", () -> new SynchronousQueue<String>(true).take());
        calls.put("ReentrantLock.lockInterruptibly", () -> held.lockInterruptibly());
        calls.put("ReentrantLock.tryLock(timeout)", () -> held.tryLock(10, TimeUnit.MINUTES));
        calls.put("ReadWriteLock write lockInterruptibly", () -> {
            ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
            rw.readLock().lock();
            rw.writeLock().lockInterruptibly();
        });
        calls.put("Condition.await", () -> {
            ReentrantLock l = new ReentrantLock();
            Condition c = l.newCondition();
            l.lock();
            try {
                c.await();
            } finally {
                System.out.print("(lock held again: " + l.isHeldByCurrentThread() + ") ");
                l.unlock();
            }
        });
        calls.put("Condition.awaitNanos", () -> {
            ReentrantLock l = new ReentrantLock();
            l.lock();
            try {
                l.newCondition().awaitNanos(600_000_000_000L);
            } finally {
                l.unlock();
            }
        });
        calls.put("Future.get", () -> new FutureTask<String>(() -> "never run").get());
        calls.put("Future.get(timeout)", () -> new FutureTask<String>(() -> "never run").get(10, TimeUnit.MINUTES));
        calls.put("CompletableFuture.get", () -> new CompletableFuture<String>().get());
        calls.put("CountDownLatch.await", () -> new CountDownLatch(1).await());
        calls.put("CountDownLatch.await(timeout)", () -> new CountDownLatch(1).await(10, TimeUnit.MINUTES));
        calls.put("Semaphore.acquire", () -> new Semaphore(0).acquire());
        calls.put("Semaphore.tryAcquire(timeout)", () -> new Semaphore(1).tryAcquire(2, 10, TimeUnit.MINUTES));
        calls.put("CyclicBarrier.await", () -> new CyclicBarrier(2).await());
        calls.put("Phaser.awaitAdvanceInterruptibly", () -> {
            Phaser p = new Phaser(2);
            p.awaitAdvanceInterruptibly(p.arrive());
        });
        calls.put("Exchanger.exchange", () -> new Exchanger<String>().exchange("x"));
        calls.put("Exchanger.exchange(timeout)", () -> new Exchanger<String>().exchange("x", 10, TimeUnit.MINUTES));
        calls.put("ExecutorService.awaitTermination", () -> {
            ExecutorService ex = Executors.newSingleThreadExecutor();
            ex.execute(() -> {
                try {
                    forever.await();
                } catch (InterruptedException e) {
                    // the pool's own shutdownNow
                }
            });
            ex.shutdown();
            try {
                ex.awaitTermination(10, TimeUnit.MINUTES);
            } finally {
                ex.shutdownNow();
            }
        });
        calls.put("LockSupport.park", () -> LockSupport.park());
        calls.put("LockSupport.parkNanos", () -> LockSupport.parkNanos(600_000_000_000L));
        for (Map.Entry<String, Blocking> e : calls.entrySet()) {
            interruptWhileBlocked(e.getKey(), e.getValue());
        }

        System.out.println("== interrupted before the call");
        for (String name : new String[] {"Thread.sleep", "Object.wait", "LinkedBlockingQueue.take", "Semaphore.acquire",
                "LockSupport.park", "ReentrantLock.lockInterruptibly", "CyclicBarrier.await"}) {
            Thread.currentThread().interrupt();
            String how;
            try {
                if (name.equals("ReentrantLock.lockInterruptibly")) {
                    ReentrantLock free = new ReentrantLock();
                    free.lockInterruptibly();
                } else {
                    calls.get(name).run();
                }
                how = "returned";
            } catch (Exception ex) {
                how = ex.getClass().getName();
            }
            System.out.println(name + ": " + how + ", interrupted=" + Thread.interrupted());
        }
        Thread.currentThread().interrupt();
        System.out.println("Thread.interrupted twice: " + Thread.interrupted() + " " + Thread.interrupted());
        Thread.currentThread().interrupt();
        synchronized (monitor) {
            System.out.println("monitor entered while interrupted, flag=" + Thread.currentThread().isInterrupted());
        }
        Thread.interrupted();
        System.out.println("uninterruptible lock(): " + tryPlainLock() + ", flag=" + Thread.interrupted());

        System.out.println("== barrier broken by an interrupt");
        final CyclicBarrier barrier = new CyclicBarrier(3);
        final String[] seen = new String[2];
        Thread[] parties = new Thread[2];
        for (int i = 0; i < 2; i++) {
            final int k = i;
            parties[i] = new Thread(() -> {
                try {
                    barrier.await();
                    seen[k] = "passed";
                } catch (InterruptedException e) {
                    seen[k] = "InterruptedException";
                } catch (BrokenBarrierException e) {
                    seen[k] = "BrokenBarrierException";
                }
            }, "party-" + i);
        }
        parties[0].start();
        while (barrier.getNumberWaiting() < 1) {
            Thread.yield();
        }
        parties[1].start();
        while (barrier.getNumberWaiting() < 2) {
            Thread.yield();
        }
        parties[0].interrupt();
        parties[0].join();
        parties[1].join();
        System.out.println("party-0 " + seen[0] + ", party-1 " + seen[1] + ", broken=" + barrier.isBroken()
                + " waiting=" + barrier.getNumberWaiting());
        barrier.reset();
        System.out.println("after reset broken=" + barrier.isBroken());

        held.unlock();
        stuck.interrupt();
        stuck.join();
    }

    /** ReentrantLock.lock() ignores an interrupt while it waits and keeps the flag. */
    static String tryPlainLock() throws InterruptedException {
        final ReentrantLock l = new ReentrantLock();
        final String[] out = new String[1];
        l.lock();
        Thread t = new Thread(() -> {
            l.lock();
            out[0] = "acquired after unlock, interrupted=" + Thread.currentThread().isInterrupted();
            l.unlock();
        }, "plain");
        t.start();
        while (!l.hasQueuedThread(t)) {
            Thread.yield();
        }
        t.interrupt();
        while (t.getState() != Thread.State.WAITING) {
            Thread.yield();
        }
        l.unlock();
        t.join();
        return out[0];
    }
}
