import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/**
 * Home-made synchronizers on AbstractQueuedSynchronizer and AbstractQueuedLongSynchronizer, and the
 * texts the library's locks, latches, pools and threads give while a monitoring page prints them.
 */
public class Main {
    /** Identity hash codes vary from run to run: keep the bracketed state only. */
    static String state(Object o) {
        String s = o.toString();
        int i = s.indexOf('[');
        return i < 0 ? "(no state) " + s.substring(0, s.indexOf('@')) : s.substring(i);
    }

    /** A one-shot gate that any number of threads wait on. */
    static final class Gate extends AbstractQueuedSynchronizer {
        protected int tryAcquireShared(int ignored) {
            return getState() == 1 ? 1 : -1;
        }

        protected boolean tryReleaseShared(int ignored) {
            setState(1);
            return true;
        }

        void open() {
            releaseShared(0);
        }

        void pass() throws InterruptedException {
            acquireSharedInterruptibly(0);
        }
    }

    /** A non-reentrant mutex with conditions; the state is the owner's ticket (0 when free). */
    static final class Mutex extends AbstractQueuedLongSynchronizer {
        protected boolean tryAcquire(long ticket) {
            if (compareAndSetState(0, ticket)) {
                setExclusiveOwnerThread(Thread.currentThread());
                return true;
            }
            return false;
        }

        protected boolean tryRelease(long ignored) {
            if (getState() == 0) {
                throw new IllegalMonitorStateException("mutex not held");
            }
            setExclusiveOwnerThread(null);
            setState(0);
            return true;
        }

        protected boolean isHeldExclusively() {
            return getState() != 0 && getExclusiveOwnerThread() == Thread.currentThread();
        }

        ConditionObject newCondition() {
            return new ConditionObject();
        }
    }

    static void waitQueued(AbstractQueuedSynchronizer s, int n) {
        while (s.getQueueLength() < n) {
            Thread.yield();
        }
    }

    static void waitQueued(AbstractQueuedLongSynchronizer s, int n) {
        while (s.getQueueLength() < n) {
            Thread.yield();
        }
    }

    static List<String> names(Collection<Thread> threads) {
        List<String> out = new ArrayList<>();
        for (Thread t : threads) {
            out.add(t.getName());
        }
        Collections.sort(out);
        return out;
    }

    static void gate() throws Exception {
        System.out.println("== gate on AbstractQueuedSynchronizer");
        final Gate g = new Gate();
        System.out.println("fresh: " + state(g) + " queued=" + g.hasQueuedThreads() + " contended=" + g.hasContended());
        final AtomicInteger passed = new AtomicInteger();
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(() -> {
                try {
                    g.pass();
                    passed.incrementAndGet();
                } catch (InterruptedException e) {
                    System.out.println("unexpected interrupt");
                }
            }, "waiter-" + i);
            ts.add(t);
            t.start();
        }
        waitQueued(g, 3);
        System.out.println("closed: " + state(g) + " length=" + g.getQueueLength() + " contended=" + g.hasContended());
        System.out.println("shared queued: " + names(g.getSharedQueuedThreads()) + " exclusive queued: "
                + names(g.getExclusiveQueuedThreads()));
        System.out.println("waiter-1 queued: " + g.isQueued(ts.get(1)) + " main queued: " + g.isQueued(Thread.currentThread()));
        g.open();
        for (Thread t : ts) {
            t.join();
        }
        System.out.println("opened: " + state(g) + " passed=" + passed.get());
        g.pass();
        System.out.println("late pass returns at once: " + g.tryAcquireSharedNanos(0, 0));
        try {
            g.isQueued(null);
        } catch (NullPointerException e) {
            System.out.println("isQueued(null): NullPointerException");
        }
        try {
            g.acquire(1);
        } catch (UnsupportedOperationException e) {
            System.out.println("exclusive acquire on a shared-only gate: UnsupportedOperationException");
        }
    }

    static void mutex() throws Exception {
        System.out.println("== mutex on AbstractQueuedLongSynchronizer");
        final Mutex m = new Mutex();
        final Condition ready = m.newCondition();
        System.out.println("fresh: " + state(m) + " owner? " + m.isHeldExclusively());
        m.acquire(1L << 40);
        System.out.println("held: " + state(m) + " tryAcquire again=" + m.tryAcquire(5));
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Thread contender = new Thread(() -> {
            m.acquire(7);
            log.add("contender got state " + m.toString().substring(m.toString().indexOf('[')));
            m.release(7);
        }, "contender");
        contender.start();
        waitQueued(m, 1);
        System.out.println("contended: " + state(m) + " first queued: " + m.getFirstQueuedThread().getName()
                + " exclusive: " + names(m.getExclusiveQueuedThreads()) + " shared: " + names(m.getSharedQueuedThreads()));
        System.out.println("waiters on condition: " + m.hasWaiters((AbstractQueuedLongSynchronizer.ConditionObject) ready)
                + " count=" + m.getWaitQueueLength((AbstractQueuedLongSynchronizer.ConditionObject) ready));
        m.release(0);
        contender.join();
        System.out.println(log);
        System.out.println("released: " + state(m));
        try {
            m.release(0);
        } catch (IllegalMonitorStateException e) {
            System.out.println("release when free: " + e.getMessage());
        }
        try {
            m.hasWaiters((AbstractQueuedLongSynchronizer.ConditionObject) ready);
        } catch (IllegalMonitorStateException e) {
            System.out.println("hasWaiters without the mutex: IllegalMonitorStateException");
        }
        try {
            ready.signal();
        } catch (IllegalMonitorStateException e) {
            System.out.println("signal without the mutex: IllegalMonitorStateException");
        }
        Mutex other = new Mutex();
        try {
            other.owns((AbstractQueuedLongSynchronizer.ConditionObject) ready);
            other.getWaitQueueLength((AbstractQueuedLongSynchronizer.ConditionObject) ready);
        } catch (IllegalArgumentException e) {
            System.out.println("foreign condition: IllegalArgumentException (owns=" + other.owns((AbstractQueuedLongSynchronizer.ConditionObject) ready)
                    + ", own=" + m.owns((AbstractQueuedLongSynchronizer.ConditionObject) ready) + ")");
        }
    }

    static void conditionWaits() throws Exception {
        System.out.println("== condition waits that time out");
        Mutex m = new Mutex();
        Condition c = m.newCondition();
        m.acquire(3);
        long left = c.awaitNanos(1000);
        System.out.println("awaitNanos(1000) left <= 0: " + (left <= 0) + " state after: " + state(m));
        System.out.println("await(1, MILLISECONDS): " + c.await(1, TimeUnit.MILLISECONDS));
        System.out.println("awaitUntil(past): " + c.awaitUntil(new Date(System.currentTimeMillis() - 1000)));
        System.out.println("awaitNanos(-5) left <= 0: " + (c.awaitNanos(-5) <= 0));
        Thread.currentThread().interrupt();
        try {
            c.awaitNanos(1_000_000_000L);
            System.out.println("no exception");
        } catch (InterruptedException e) {
            System.out.println("interrupted before awaitNanos: InterruptedException, state " + state(m)
                    + " flag=" + Thread.currentThread().isInterrupted());
        }
        m.release(0);
        final Mutex m2 = new Mutex();
        final Condition c2 = m2.newCondition();
        final boolean[] flag = new boolean[1];
        Thread sleeper = new Thread(() -> {
            m2.acquire(9);
            c2.awaitUninterruptibly();
            flag[0] = Thread.currentThread().isInterrupted();
            m2.release(9);
        }, "sleeper");
        sleeper.start();
        while (true) {
            m2.acquire(1);
            boolean waiting = m2.hasWaiters((AbstractQueuedLongSynchronizer.ConditionObject) c2);
            if (waiting) {
                sleeper.interrupt();
                System.out.println("sleeper waits: " + m2.getWaitQueueLength((AbstractQueuedLongSynchronizer.ConditionObject) c2)
                        + " threads " + names(m2.getWaitingThreads((AbstractQueuedLongSynchronizer.ConditionObject) c2)));
                c2.signalAll();
                m2.release(1);
                break;
            }
            m2.release(1);
            Thread.yield();
        }
        sleeper.join();
        System.out.println("awaitUninterruptibly keeps the interrupt: " + flag[0]);
    }

    static void locks() throws Exception {
        System.out.println("== lock texts");
        final ReentrantLock lock = new ReentrantLock(true);
        System.out.println("fair=" + lock.isFair() + " " + state(lock));
        lock.lock();
        lock.lock();
        System.out.println(state(lock) + " holds=" + lock.getHoldCount() + " mine=" + lock.isHeldByCurrentThread());
        Thread other = new Thread(() -> {
            lock.lock();
            try {
                System.out.println("other sees " + state(lock) + " holds=" + lock.getHoldCount());
            } finally {
                lock.unlock();
            }
        }, "other");
        other.start();
        while (!lock.hasQueuedThread(other)) {
            Thread.yield();
        }
        System.out.println("queue length=" + lock.getQueueLength() + " hasQueuedThreads=" + lock.hasQueuedThreads());
        lock.unlock();
        System.out.println("after one unlock " + state(lock) + " holds=" + lock.getHoldCount());
        lock.unlock();
        other.join();
        System.out.println("after join " + state(lock) + " locked=" + lock.isLocked());
        try {
            lock.unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("unlock when free: IllegalMonitorStateException " + e.getMessage());
        }

        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        System.out.println("rw " + state(rw) + " read " + state(rw.readLock()) + " write " + state(rw.writeLock()));
        rw.writeLock().lock();
        rw.writeLock().lock();
        rw.readLock().lock();
        System.out.println("rw " + state(rw) + " write " + state(rw.writeLock()) + " read " + state(rw.readLock())
                + " writeHolds=" + rw.getWriteHoldCount() + " readHolds=" + rw.getReadHoldCount()
                + " wlHolds=" + rw.writeLock().getHoldCount() + " mine=" + rw.writeLock().isHeldByCurrentThread());
        rw.writeLock().unlock();
        rw.writeLock().unlock();
        System.out.println("downgraded " + state(rw) + " readLockCount=" + rw.getReadLockCount()
                + " writeLocked=" + rw.isWriteLocked() + " byMe=" + rw.isWriteLockedByCurrentThread());
        final ReentrantReadWriteLock frw = rw;
        Thread reader = new Thread(() -> {
            frw.readLock().lock();
            System.out.println("reader sees " + state(frw) + " own holds=" + frw.getReadHoldCount());
            frw.readLock().unlock();
        }, "reader");
        reader.start();
        reader.join();
        rw.readLock().unlock();
        System.out.println("free " + state(rw));
        try {
            rw.readLock().unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("read unlock when free: IllegalMonitorStateException " + e.getMessage());
        }
        try {
            rw.readLock().newCondition();
        } catch (UnsupportedOperationException e) {
            System.out.println("read lock condition: UnsupportedOperationException");
        }
    }

    static void counters() throws Exception {
        System.out.println("== semaphore and latch texts");
        Semaphore s = new Semaphore(3, true);
        System.out.println(state(s) + " fair=" + s.isFair());
        s.acquire(2);
        System.out.println(state(s) + " available=" + s.availablePermits());
        System.out.println("drained " + s.drainPermits() + " " + state(s));
        s.release(5);
        System.out.println(state(s) + " tryAcquire(6)=" + s.tryAcquire(6) + " tryAcquire(5, 0s)=" + s.tryAcquire(5, 0, TimeUnit.SECONDS));
        Semaphore neg = new Semaphore(-2);
        System.out.println("negative " + state(neg) + " tryAcquire=" + neg.tryAcquire());
        neg.release(3);
        System.out.println("after release(3) " + state(neg));
        try {
            s.release(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("release(-1): IllegalArgumentException");
        }
        CountDownLatch latch = new CountDownLatch(2);
        System.out.println(state(latch));
        latch.countDown();
        System.out.println(state(latch) + " await(0)=" + latch.await(0, TimeUnit.SECONDS));
        latch.countDown();
        latch.countDown();
        System.out.println(state(latch) + " getCount=" + latch.getCount() + " await(0)=" + latch.await(0, TimeUnit.SECONDS));
        try {
            new CountDownLatch(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative count: " + e.getMessage());
        }
    }

    static void threads() throws Exception {
        System.out.println("== thread texts");
        Thread me = Thread.currentThread();
        System.out.println(me + " group=" + me.getThreadGroup().getName());
        ThreadGroup workers = new ThreadGroup("workers");
        workers.setMaxPriority(7);
        Thread t = new Thread(workers, () -> { }, "job-1");
        t.setPriority(Thread.MAX_PRIORITY);
        System.out.println("before start " + t + " daemon=" + t.isDaemon() + " state=" + t.getState());
        t.start();
        t.join();
        System.out.println("after end " + t + " state=" + t.getState() + " alive=" + t.isAlive());
        Thread d = new Thread(() -> { });
        d.setDaemon(true);
        d.setName("tick");
        d.setPriority(Thread.MIN_PRIORITY);
        System.out.println(d + " daemon=" + d.isDaemon());
        final Thread[] child = new Thread[1];
        Thread parent = new Thread(workers, () -> {
            child[0] = new Thread("child");
        }, "parent");
        parent.setDaemon(true);
        parent.start();
        parent.join();
        System.out.println("inherited " + child[0] + " daemon=" + child[0].isDaemon());
        try {
            t.setPriority(11);
        } catch (IllegalArgumentException e) {
            System.out.println("priority 11: IllegalArgumentException");
        }
        System.out.println("group " + workers.getName() + " max=" + workers.getMaxPriority() + " parent=" + workers.getParent().getName());
    }

    static void pool() throws Exception {
        System.out.println("== pool texts");
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 2, 1, TimeUnit.MINUTES, new LinkedBlockingQueue<Runnable>(),
                r -> new Thread(r, "pool-worker"));
        System.out.println(state(pool));
        final CountDownLatch started = new CountDownLatch(2);
        final CountDownLatch release = new CountDownLatch(1);
        for (int i = 0; i < 2; i++) {
            pool.execute(() -> {
                started.countDown();
                try {
                    release.await();
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            });
        }
        pool.execute(() -> { });
        pool.execute(() -> { });
        started.await();
        System.out.println("busy " + state(pool));
        release.countDown();
        while (pool.getCompletedTaskCount() < 4 || pool.getActiveCount() > 0) {
            Thread.yield();
        }
        System.out.println("idle " + state(pool) + " largest=" + pool.getLargestPoolSize() + " tasks=" + pool.getTaskCount());
        pool.shutdown();
        System.out.println("await=" + pool.awaitTermination(1, TimeUnit.MINUTES));
        // A terminated pool's text may still count a worker that is leaving (another worker's exit can
        // find the worker count zero before that worker is out of the set the text counts), on any VM.
        System.out.println("ended " + state(pool).replaceFirst("pool size = [01], ", "") + " terminated=" + pool.isTerminated());
        try {
            pool.execute(() -> { });
        } catch (RejectedExecutionException e) {
            System.out.println("after shutdown: RejectedExecutionException");
        }
    }

    static void futures() throws Exception {
        System.out.println("== completable future texts");
        CompletableFuture<String> f = new CompletableFuture<>();
        System.out.println(state(f));
        CompletableFuture<Integer> dep = f.thenApply(String::length);
        f.thenAccept(s -> { });
        System.out.println(state(f) + " dependent " + state(dep));
        f.complete("four");
        System.out.println(state(f) + " dependent " + state(dep) + " value=" + dep.join());
        CompletableFuture<String> c = new CompletableFuture<>();
        c.cancel(true);
        System.out.println("cancelled isCompletedExceptionally=" + c.isCompletedExceptionally() + " isCancelled=" + c.isCancelled());
        System.out.println("completedFuture " + state(CompletableFuture.completedFuture(null)));
        System.out.println("obtrude " + state(obtruded()));
    }

    static CompletableFuture<String> obtruded() {
        CompletableFuture<String> f = new CompletableFuture<>();
        f.completeExceptionally(new IllegalStateException("x"));
        f.obtrudeValue("ok");
        return f;
    }

    public static void main(String[] args) throws Exception {
        gate();
        mutex();
        conditionWaits();
        locks();
        counters();
        threads();
        pool();
        futures();
    }
}
