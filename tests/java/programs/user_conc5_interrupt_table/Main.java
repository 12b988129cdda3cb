import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// Every blocking call an application makes, interrupted before it is called and while it blocks:
// what it throws (or returns) and what the interrupt status is afterwards.
public class Main {
    static void p(Object o) { System.out.println(o); }

    interface Blocking { Object call() throws Exception; }

    static final Map<String, Blocking> CALLS = new LinkedHashMap<>();
    static final Object monitor = new Object();
    static final ReentrantLock lock = new ReentrantLock();
    static final Condition cond = lock.newCondition();
    static {
        CALLS.put("sleep", () -> { Thread.sleep(60000); return "slept"; });
        CALLS.put("join", () -> { Thread t = new Thread(() -> LockSupport.park()); t.setDaemon(true); t.start(); t.join(); return "joined"; });
        CALLS.put("wait", () -> { synchronized (monitor) { monitor.wait(); } return "woke"; });
        CALLS.put("timed wait", () -> { synchronized (monitor) { monitor.wait(60000); } return "woke"; });
        CALLS.put("park", () -> { LockSupport.park(monitor); return "unparked"; });
        CALLS.put("parkNanos", () -> { LockSupport.parkNanos(TimeUnit.SECONDS.toNanos(60)); return "unparked"; });
        CALLS.put("lockInterruptibly", () -> { ReentrantLock l = held(); l.lockInterruptibly(); return "locked"; });
        CALLS.put("tryLock(time)", () -> held().tryLock(60, TimeUnit.SECONDS));
        CALLS.put("await", () -> { lock.lock(); try { cond.await(); return "signalled"; } finally { lock.unlock(); } });
        CALLS.put("awaitNanos", () -> { lock.lock(); try { return cond.awaitNanos(TimeUnit.SECONDS.toNanos(60)) > 0; } finally { lock.unlock(); } });
        CALLS.put("awaitUninterruptibly", null);
        CALLS.put("latch await", () -> { new CountDownLatch(1).await(); return "counted"; });
        CALLS.put("semaphore acquire", () -> { new Semaphore(0).acquire(); return "acquired"; });
        CALLS.put("semaphore acquireUninterruptibly", null);
        CALLS.put("barrier await", () -> new CyclicBarrier(2).await());
        CALLS.put("queue take", () -> new LinkedBlockingQueue<String>().take());
        CALLS.put("queue poll(time)", () -> new ArrayBlockingQueue<String>(1).poll(60, TimeUnit.SECONDS));
        CALLS.put("synchronous put", () -> { new SynchronousQueue<String>().put("x"); return "handed"; });
        CALLS.put("transfer", () -> { new LinkedTransferQueue<String>().transfer("x"); return "transferred"; });
        CALLS.put("exchange", () -> new Exchanger<String>().exchange("x"));
        CALLS.put("phaser awaitAdvanceInterruptibly", () -> { Phaser ph = new Phaser(2); return ph.awaitAdvanceInterruptibly(ph.arrive()); });
        CALLS.put("future get", () -> new FutureTask<String>(() -> "never").get());
        CALLS.put("completable get", () -> new CompletableFuture<String>().get());
        CALLS.put("executor awaitTermination", () -> {
            ExecutorService ex = Executors.newSingleThreadExecutor();
            try { return ex.awaitTermination(60, TimeUnit.SECONDS); } finally { ex.shutdownNow(); }
        });
        CALLS.put("read lock interruptibly", () -> {
            ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
            Thread w = new Thread(() -> { rw.writeLock().lock(); LockSupport.park(); });
            w.setDaemon(true);
            w.start();
            while (!rw.isWriteLocked()) Thread.yield();
            rw.readLock().lockInterruptibly();
            return "read";
        });
    }

    /** A lock that a daemon thread holds for good. */
    static ReentrantLock held() throws InterruptedException {
        ReentrantLock l = new ReentrantLock();
        CountDownLatch locked = new CountDownLatch(1);
        Thread owner = new Thread(() -> { l.lock(); locked.countDown(); while (true) LockSupport.park(); });
        owner.setDaemon(true);
        owner.start();
        locked.await();
        return l;
    }

    static String show(Throwable t) {
        return t.getClass().getSimpleName() + (t.getMessage() != null ? "(" + t.getMessage() + ")" : "");
    }

    static String run(String name, Blocking b, boolean before) throws Exception {
        AtomicReference<String> result = new AtomicReference<>();
        CountDownLatch ready = new CountDownLatch(1);
        Thread t = new Thread(() -> {
            if (before) Thread.currentThread().interrupt();
            ready.countDown();
            String r;
            try {
                r = "returned " + b.call();
            } catch (Throwable e) {
                r = "threw " + show(e);
            }
            result.set(r + ", flag " + Thread.currentThread().isInterrupted());
        }, name);
        t.start();
        ready.await();
        if (!before) {
            // wait until the thread blocks, then interrupt it
            long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(20);
            while (t.getState() == Thread.State.RUNNABLE || t.getState() == Thread.State.NEW) {
                if (System.nanoTime() > end) break;
                Thread.sleep(1);
            }
            Thread.sleep(5);
            t.interrupt();
        }
        t.join(20000);
        return t.isAlive() ? "still blocked" : result.get();
    }

    static void uninterruptible() throws Exception {
        // interrupted while blocked, they go on blocking until released and keep the status
        Semaphore s = new Semaphore(0);
        Thread a = new Thread(() -> { s.acquireUninterruptibly(); p("acquireUninterruptibly: flag " + Thread.currentThread().isInterrupted()); });
        a.start();
        while (a.getState() != Thread.State.WAITING) Thread.sleep(1);
        a.interrupt();
        Thread.sleep(20);
        p("still waiting " + (a.getState() == Thread.State.WAITING));
        s.release();
        a.join();
        Thread c = new Thread(() -> {
            lock.lock();
            try { cond.awaitUninterruptibly(); } finally { lock.unlock(); }
            p("awaitUninterruptibly: flag " + Thread.currentThread().isInterrupted());
        });
        c.start();
        while (c.getState() != Thread.State.WAITING) Thread.sleep(1);
        c.interrupt();
        Thread.sleep(20);
        p("still waiting " + (c.getState() == Thread.State.WAITING));
        lock.lock();
        try { cond.signal(); } finally { lock.unlock(); }
        c.join();
    }

    public static void main(String[] args) throws Exception {
        for (Map.Entry<String, Blocking> e : CALLS.entrySet()) {
            if (e.getValue() == null) continue;
            p(e.getKey() + ": before -> " + run(e.getKey(), e.getValue(), true));
            p(e.getKey() + ": while blocked -> " + run(e.getKey(), e.getValue(), false));
        }
        uninterruptible();
    }
}
