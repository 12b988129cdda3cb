import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// Concurrency as applications use it: futures with their own executors, a hand-made
// synchronizer, pools resized at run time, park/unpark permits, snapshot iterators and
// an ordered-locking bank. Every print is a deterministic summary.
public class Main {
    static void show(String label, Object v) { System.out.println(label + ": " + v); }

    static String state(CompletableFuture<?> f) {
        String s = f.toString();
        return s.substring(s.indexOf('['));
    }

    static final class NamedFactory implements ThreadFactory {
        final String prefix; final AtomicInteger n = new AtomicInteger();
        NamedFactory(String prefix) { this.prefix = prefix; }
        public Thread newThread(Runnable r) {
            Thread t = new Thread(r, prefix + "-" + n.incrementAndGet());
            t.setDaemon(true);
            return t;
        }
    }

    static void futures() throws Exception {
        ExecutorService exec = Executors.newFixedThreadPool(2, new NamedFactory("cf"));
        CompletableFuture<Integer> open = new CompletableFuture<>();
        show("fresh", state(open));
        CompletableFuture<Integer> plus = open.thenApply(x -> x + 1);
        show("with dependent", state(open));
        open.thenAccept(x -> {});
        show("with two dependents", state(open));
        show("getNow open", open.getNow(-7));
        open.complete(41);
        show("completed", state(open) + " " + plus.join() + " " + state(plus));
        show("complete again", open.complete(5) + " " + open.join());
        show("obtrude", open.isCompletedExceptionally());

        CompletableFuture<String> threadName = CompletableFuture.supplyAsync(() -> 3, exec)
            .thenApplyAsync(x -> Thread.currentThread().getName().startsWith("cf-") + ":" + x * 2, exec);
        show("applyAsync", threadName.get(5, TimeUnit.SECONDS));

        CompletableFuture<String> a = CompletableFuture.supplyAsync(() -> "left", exec);
        CompletableFuture<String> b = CompletableFuture.supplyAsync(() -> "right", exec);
        List<String> both = Collections.synchronizedList(new ArrayList<>());
        a.thenAcceptBothAsync(b, (x, y) -> both.add(x + "+" + y), exec).get(5, TimeUnit.SECONDS);
        show("acceptBothAsync", both);
        CompletableFuture<String> never = new CompletableFuture<>();
        show("applyToEither", never.applyToEither(a, String::toUpperCase).get(5, TimeUnit.SECONDS));
        show("applyToEitherAsync", a.applyToEitherAsync(never, s -> s.length(), exec).get(5, TimeUnit.SECONDS));
        AtomicInteger ran = new AtomicInteger();
        a.runAfterBothAsync(b, ran::incrementAndGet, exec).get(5, TimeUnit.SECONDS);
        CompletableFuture<Void> afterNever = a.runAfterBoth(never, ran::incrementAndGet);
        show("runAfterBoth", ran.get() + " " + afterNever.isDone());
        never.completeExceptionally(new IllegalStateException("gone"));
        show("runAfterBoth failed", afterNever.isCompletedExceptionally() + " " + ran.get());
        try {
            afterNever.join();
        } catch (CompletionException e) {
            show("join failed", e.getCause());
        }

        CompletableFuture<Integer> cancelled = new CompletableFuture<>();
        CompletableFuture<Integer> dep = cancelled.thenApply(x -> x * 10);
        CompletableFuture<String> recovered = cancelled.exceptionally(t -> -1).thenApply(x -> "recovered " + x);
        CompletableFuture<String> seen = cancelled.handle((v, t) -> t.getClass().getSimpleName());
        show("cancel", cancelled.cancel(true) + " " + cancelled.cancel(false));
        show("cancelled state", cancelled.isCancelled() + " " + cancelled.isCompletedExceptionally() + " " + cancelled.isDone());
        show("recovered", recovered.join() + " / " + seen.join());
        show("dependent", dep.isCancelled() + " " + dep.isCompletedExceptionally());
        try {
            dep.get();
        } catch (ExecutionException e) {
            show("dependent get", e.getCause().getClass().getSimpleName());
        }
        try {
            cancelled.getNow(0);
        } catch (CancellationException e) {
            show("getNow cancelled", "CancellationException");
        }
        try {
            dep.getNow(0);
        } catch (CompletionException e) {
            show("getNow dependent", e.getCause().getClass().getSimpleName());
        }
        CompletableFuture<Object> failed = new CompletableFuture<>();
        failed.completeExceptionally(new ArithmeticException("x"));
        try {
            failed.getNow(null);
        } catch (CompletionException e) {
            show("getNow failed", e.getCause());
        }
        show("any", CompletableFuture.anyOf(new CompletableFuture<>(), CompletableFuture.completedFuture("first")).join());
        CompletableFuture<Void> all = CompletableFuture.allOf(a, b, failed);
        show("all", all.isCompletedExceptionally() + " " + state(CompletableFuture.allOf(a, b)));
        show("dependents counted", state(never.thenApply(x -> x)).startsWith("[Completed"));
        exec.shutdown();
        show("exec terminated", exec.awaitTermination(5, TimeUnit.SECONDS));
    }

    static void futureTasks() throws Exception {
        CountDownLatch started = new CountDownLatch(1);
        AtomicReference<String> outcome = new AtomicReference<>();
        CountDownLatch finished = new CountDownLatch(1);
        FutureTask<String> task = new FutureTask<>(() -> {
            started.countDown();
            try {
                Thread.sleep(60_000);
                outcome.set("slept");
            } catch (InterruptedException e) {
                outcome.set("interrupted " + Thread.currentThread().isInterrupted());
            } finally {
                finished.countDown();
            }
            return "done";
        });
        Thread runner = new Thread(task, "runner");
        runner.start();
        started.await();
        show("task before", task.isDone() + " " + task.isCancelled());
        show("cancel(true)", task.cancel(true) + " again " + task.cancel(true));
        finished.await();
        runner.join();
        show("runner saw", outcome.get());
        show("task after", task.isDone() + " " + task.isCancelled());
        try {
            task.get();
        } catch (CancellationException e) {
            show("task get", "CancellationException");
        }
        FutureTask<Integer> failing = new FutureTask<>(() -> { throw new java.io.IOException("disk"); });
        failing.run();
        try {
            failing.get(1, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            show("task failed", e.getCause() + " cancel=" + failing.cancel(true));
        }
        FutureTask<Integer> waiting = new FutureTask<>(() -> 1);
        try {
            waiting.get(10, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            show("task timeout", "TimeoutException " + waiting.isDone());
        }
        AtomicInteger count = new AtomicInteger();
        FutureTask<Integer> once = new FutureTask<>(count::incrementAndGet);
        once.run(); once.run();
        show("run twice", once.get() + " calls=" + count.get());
        Runnable r = () -> count.addAndGet(10);
        FutureTask<String> withResult = new FutureTask<>(r, "fixed");
        withResult.run();
        show("runnable result", withResult.get() + " " + count.get());
    }

    // A mutex and a latch written by an application on the queued synchronizer.
    static final class Mutex {
        static final class Sync extends AbstractQueuedSynchronizer {
            protected boolean tryAcquire(int ignore) {
                if (compareAndSetState(0, 1)) {
                    setExclusiveOwnerThread(Thread.currentThread());
                    return true;
                }
                return false;
            }
            protected boolean tryRelease(int ignore) {
                if (getState() == 0 || getExclusiveOwnerThread() != Thread.currentThread())
                    throw new IllegalMonitorStateException();
                setExclusiveOwnerThread(null);
                setState(0);
                return true;
            }
            protected boolean isHeldExclusively() {
                return getState() == 1 && getExclusiveOwnerThread() == Thread.currentThread();
            }
            ConditionObject newCondition() { return new ConditionObject(); }
        }
        final Sync sync = new Sync();
        void lock() { sync.acquire(1); }
        boolean tryLock(long ms) throws InterruptedException { return sync.tryAcquireNanos(1, TimeUnit.MILLISECONDS.toNanos(ms)); }
        void unlock() { sync.release(1); }
        Condition newCondition() { return sync.newCondition(); }
    }

    static final class Latch extends AbstractQueuedSynchronizer {
        Latch(int n) { setState(n); }
        protected int tryAcquireShared(int ignore) { return getState() == 0 ? 1 : -1; }
        protected boolean tryReleaseShared(int ignore) {
            for (;;) {
                int c = getState();
                if (c == 0) return false;
                if (compareAndSetState(c, c - 1)) return c == 1;
            }
        }
    }

    static void waitFor(java.util.function.BooleanSupplier cond) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(20);
        while (!cond.getAsBoolean()) {
            if (System.nanoTime() > deadline) throw new AssertionError("condition never held");
            Thread.sleep(2);
        }
    }

    static void synchronizers() throws Exception {
        Mutex m = new Mutex();
        Condition ready = m.newCondition();
        int[] items = {0};
        m.lock();
        List<Thread> waiters = new ArrayList<>();
        List<String> got = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(() -> {
                m.lock();
                try {
                    while (items[0] == 0) ready.awaitUninterruptibly();
                    items[0]--;
                    got.add("item");
                } finally {
                    m.unlock();
                }
            });
            waiters.add(t);
            t.start();
        }
        waitFor(() -> m.sync.getQueueLength() == 3);
        show("queued", m.sync.hasQueuedThreads() + " " + m.sync.getQueueLength() + " contended " + m.sync.hasContended());
        show("queued threads", m.sync.getQueuedThreads().size() + " " + m.sync.isQueued(waiters.get(0)));
        m.unlock();
        waitFor(() -> {
            m.lock();
            try { return m.sync.getWaitQueueLength((AbstractQueuedSynchronizer.ConditionObject) ready) == 3; }
            finally { m.unlock(); }
        });
        m.lock();
        show("waiters", m.sync.hasWaiters((AbstractQueuedSynchronizer.ConditionObject) ready) + " "
             + m.sync.getWaitingThreads((AbstractQueuedSynchronizer.ConditionObject) ready).size());
        items[0] = 3;
        ready.signalAll();
        show("after signalAll", m.sync.hasWaiters((AbstractQueuedSynchronizer.ConditionObject) ready));
        m.unlock();
        for (Thread t : waiters) t.join();
        show("consumed", got.size() + " left " + items[0] + " queued " + m.sync.hasQueuedThreads());
        try {
            m.unlock();
        } catch (IllegalMonitorStateException e) {
            show("unlock unheld", "IllegalMonitorStateException");
        }
        try {
            ready.signal();
        } catch (IllegalMonitorStateException e) {
            show("signal unheld", "IllegalMonitorStateException");
        }
        m.lock();
        Thread other = new Thread(() -> {
            try { show("tryLock timed out", !m.tryLock(30)); } catch (InterruptedException e) { show("tryLock", e); }
        });
        other.start(); other.join();
        {
            long t0 = System.nanoTime();
            boolean signalled = ready.await(20, TimeUnit.MILLISECONDS);
            show("await timed", signalled + " " + (System.nanoTime() - t0 >= TimeUnit.MILLISECONDS.toNanos(20)));
        }
        m.unlock();

        Latch latch = new Latch(2);
        AtomicInteger through = new AtomicInteger();
        Thread[] gate = new Thread[4];
        for (int i = 0; i < gate.length; i++) {
            gate[i] = new Thread(() -> { latch.acquireShared(1); through.incrementAndGet(); });
            gate[i].start();
        }
        waitFor(() -> latch.getQueueLength() == 4);
        show("latch queued", latch.getQueueLength() + " through " + through.get() + " shared " + latch.getSharedQueuedThreads().size()
             + " exclusive " + latch.getExclusiveQueuedThreads().size());
        show("release 1", latch.releaseShared(1) + " state " + latch.toString().replaceAll(".*\\[", "["));
        show("release 2", latch.releaseShared(1));
        for (Thread t : gate) t.join();
        show("latch open", through.get() + " " + latch.hasQueuedThreads() + " release 3 " + latch.releaseShared(1));

        Thread sleeper = new Thread(() -> {
            try { latch.acquireSharedInterruptibly(1); show("open latch", "passes"); } catch (InterruptedException e) { show("open latch", e); }
            Latch closed = new Latch(1);
            Thread.currentThread().interrupt();
            try {
                closed.acquireSharedInterruptibly(1);
            } catch (InterruptedException e) {
                show("closed latch interrupted", Thread.currentThread().isInterrupted());
            }
        });
        sleeper.start(); sleeper.join();
    }

    static void parking() throws Exception {
        Thread self = Thread.currentThread();
        LockSupport.unpark(self);
        long t0 = System.nanoTime();
        LockSupport.park();
        show("permit consumed", (System.nanoTime() - t0) < TimeUnit.SECONDS.toNanos(5));
        LockSupport.unpark(self);
        LockSupport.unpark(self);
        LockSupport.park();
        t0 = System.nanoTime();
        LockSupport.parkNanos(30_000_000L);
        show("permits do not add up", (System.nanoTime() - t0) >= 30_000_000L - 1_000_000L);
        self.interrupt();
        t0 = System.nanoTime();
        LockSupport.park();
        show("interrupt wakes park", Thread.currentThread().isInterrupted() + " " + Thread.interrupted() + " " + Thread.interrupted());
        LockSupport.parkNanos(0);
        LockSupport.parkNanos(-5);
        show("zero park", "returned");

        Object blocker = new Object();
        AtomicBoolean go = new AtomicBoolean();
        Thread parked = new Thread(() -> {
            while (!go.get()) LockSupport.park(blocker);
            show("parked saw", "go");
        }, "parked");
        parked.start();
        waitFor(() -> LockSupport.getBlocker(parked) == blocker);
        show("blocker", (LockSupport.getBlocker(parked) == blocker) + " " + parked.getState());
        go.set(true);
        LockSupport.unpark(parked);
        parked.join();
        show("blocker cleared", LockSupport.getBlocker(parked));
        LockSupport.unpark(new Thread());   // not started: no effect, no failure
        show("unpark unstarted", "ok");
    }

    static void pools() throws Exception {
        ThreadPoolExecutor pool = new ThreadPoolExecutor(1, 4, 40, TimeUnit.MILLISECONDS,
                new LinkedBlockingQueue<>(), new NamedFactory("tp"));
        show("prestart", pool.prestartAllCoreThreads() + " " + pool.prestartAllCoreThreads() + " size " + pool.getPoolSize());
        CountDownLatch hold = new CountDownLatch(1);
        CountDownLatch running = new CountDownLatch(3);
        List<Future<?>> fs = new ArrayList<>();
        for (int i = 0; i < 3; i++)
            fs.add(pool.submit(() -> { running.countDown(); hold.await(); return null; }));
        waitFor(() -> pool.getActiveCount() == 1 && pool.getQueue().size() == 2);
        show("one core", pool.getPoolSize() + " queued " + pool.getQueue().size());
        pool.setCorePoolSize(3);
        running.await();
        show("grown", pool.getPoolSize() + " active " + pool.getActiveCount() + " core " + pool.getCorePoolSize()
             + " largest " + pool.getLargestPoolSize());
        hold.countDown();
        for (Future<?> f : fs) f.get();
        waitFor(() -> pool.getCompletedTaskCount() == 3);
        show("counts", pool.getTaskCount() + " " + pool.getCompletedTaskCount());
        try {
            pool.allowCoreThreadTimeOut(true);
            show("allow", pool.allowsCoreThreadTimeOut());
        } catch (IllegalArgumentException e) {
            show("allow", e);
        }
        waitFor(() -> pool.getPoolSize() == 0);
        show("timed out", pool.getPoolSize() + " largest " + pool.getLargestPoolSize());
        show("after idle", pool.submit(() -> 7).get());
        waitFor(() -> pool.getCompletedTaskCount() == 4);
        try {
            pool.setCorePoolSize(-1);
        } catch (IllegalArgumentException e) {
            show("negative core", "IllegalArgumentException");
        }
        try {
            pool.setMaximumPoolSize(2);
            pool.setMaximumPoolSize(0);
        } catch (IllegalArgumentException e) {
            show("zero max", "IllegalArgumentException max " + pool.getMaximumPoolSize());
        }
        ThreadPoolExecutor zeroKeep = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS, new LinkedBlockingQueue<>());
        try {
            zeroKeep.allowCoreThreadTimeOut(true);
        } catch (IllegalArgumentException e) {
            show("zero keep-alive", e.getMessage());
        }
        zeroKeep.shutdown();
        pool.shutdown();
        show("shutdown", pool.isShutdown() + " " + pool.awaitTermination(5, TimeUnit.SECONDS) + " " + pool.isTerminated());
        try {
            pool.execute(() -> {});
        } catch (RejectedExecutionException e) {
            show("after shutdown", "rejected");
        }

        ExecutorService exec = Executors.newFixedThreadPool(3);
        List<Callable<String>> jobs = new ArrayList<>();
        CountDownLatch never = new CountDownLatch(1);
        jobs.add(() -> "quick");
        jobs.add(() -> { never.await(); return "slow"; });
        jobs.add(() -> { throw new IllegalStateException("bad job"); });
        List<Future<String>> results = exec.invokeAll(jobs, 200, TimeUnit.MILLISECONDS);
        for (Future<String> f : results) {
            String r;
            try { r = f.get(); }
            catch (CancellationException e) { r = "cancelled"; }
            catch (ExecutionException e) { r = "failed " + e.getCause().getMessage(); }
            show("invokeAll", r + " done=" + f.isDone());
        }
        List<Callable<String>> failing = Arrays.asList(
            () -> { throw new java.io.IOException("one"); },
            () -> { throw new java.io.IOException("one"); });
        try {
            exec.invokeAny(failing);
        } catch (ExecutionException e) {
            show("invokeAny all failed", e.getCause().getClass().getName());
        }
        try {
            exec.invokeAny(Collections.singletonList(() -> { never.await(); return "x"; }), 50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            show("invokeAny timeout", "TimeoutException");
        }
        show("invokeAny mixed", exec.invokeAny(Arrays.asList(
            () -> { throw new IllegalStateException(); }, () -> "fine"), 5, TimeUnit.SECONDS));
        try {
            exec.invokeAny(new ArrayList<Callable<String>>());
        } catch (IllegalArgumentException e) {
            show("invokeAny empty", "IllegalArgumentException");
        }
        ExecutorCompletionService<Integer> ecs = new ExecutorCompletionService<>(exec);
        CountDownLatch order = new CountDownLatch(1);
        ecs.submit(() -> { order.await(); return 1; });
        ecs.submit(() -> 2);
        Future<Integer> first = ecs.take();
        show("completion first", first.get() + " poll " + ecs.poll());
        order.countDown();
        show("completion second", ecs.poll(5, TimeUnit.SECONDS).get() + " then " + ecs.poll(10, TimeUnit.MILLISECONDS));
        never.countDown();
        List<Runnable> pending = exec.shutdownNow();
        show("shutdownNow", pending.size() + " " + exec.awaitTermination(5, TimeUnit.SECONDS));
    }

    static final class PrefixSum extends RecursiveTask<Long> {
        final int[] data; final int lo, hi;
        PrefixSum(int[] data, int lo, int hi) { this.data = data; this.lo = lo; this.hi = hi; }
        protected Long compute() {
            if (hi - lo <= 1000) {
                long s = 0;
                for (int i = lo; i < hi; i++) s += data[i];
                return s;
            }
            int mid = (lo + hi) >>> 1;
            PrefixSum left = new PrefixSum(data, lo, mid);
            left.fork();
            long right = new PrefixSum(data, mid, hi).compute();
            return left.join() + right;
        }
    }

    static final class QueueTaker implements ForkJoinPool.ManagedBlocker {
        final BlockingQueue<Integer> q; Integer item;
        QueueTaker(BlockingQueue<Integer> q) { this.q = q; }
        public boolean block() throws InterruptedException { if (item == null) item = q.take(); return true; }
        public boolean isReleasable() { return item != null || (item = q.poll()) != null; }
    }

    static void workStealing() throws Exception {
        int[] data = new int[100_000];
        for (int i = 0; i < data.length; i++) data[i] = i % 97;
        long expect = 0;
        for (int v : data) expect += v;
        show("fork/join sum", ForkJoinPool.commonPool().invoke(new PrefixSum(data, 0, data.length)) == expect);
        // Stage one produces into a queue, stage two (in the common pool) blocks on it via a
        // managed blocker, so the pool may add a worker rather than starve.
        BlockingQueue<Integer> q = new LinkedBlockingQueue<>();
        List<ForkJoinTask<Integer>> consumers = new ArrayList<>();
        for (int i = 0; i < 4; i++) {
            consumers.add(ForkJoinPool.commonPool().submit(() -> {
                int sum = 0;
                for (int k = 0; k < 25; k++) {
                    QueueTaker taker = new QueueTaker(q);
                    ForkJoinPool.managedBlock(taker);
                    sum += taker.item;
                }
                return sum;
            }));
        }
        for (int i = 1; i <= 100; i++) q.put(i);
        int total = 0;
        for (ForkJoinTask<Integer> c : consumers) total += c.get(20, TimeUnit.SECONDS);
        show("pipeline total", total);
        QueueTaker outside = new QueueTaker(new LinkedBlockingQueue<>(Collections.singleton(9)));
        ForkJoinPool.managedBlock(outside);
        show("managed block outside pool", outside.item);
    }

    static void collectionsUnderWriters() throws Exception {
        ConcurrentSkipListMap<Integer, String> map = new ConcurrentSkipListMap<>();
        ConcurrentNavigableMap<Integer, String> mid = map.subMap(1000, true, 2000, false);
        ConcurrentNavigableMap<Integer, String> head = map.headMap(500);
        Thread[] writers = new Thread[4];
        for (int w = 0; w < writers.length; w++) {
            int base = w;
            writers[w] = new Thread(() -> {
                for (int k = base; k < 4000; k += 4) map.put(k, "v" + k);
                for (int k = base; k < 4000; k += 8) map.remove(k);
            });
            writers[w].start();
        }
        for (Thread t : writers) t.join();
        show("skip map", map.size() + " mid " + mid.size() + " " + mid.firstKey() + ".." + mid.lastKey()
             + " head " + head.size() + " desc " + head.descendingMap().firstKey());
        try {
            mid.put(2000, "out");
        } catch (IllegalArgumentException e) {
            show("out of range", "IllegalArgumentException");
        }
        mid.put(1000, "in");
        show("view writes through", map.get(1000) + " ceiling " + mid.ceilingKey(1997) + " tail " + mid.tailMap(1995).keySet());
        mid.clear();
        show("view cleared", map.size() + " " + map.containsKey(1500) + " " + map.higherKey(999));

        ConcurrentLinkedDeque<Integer> deque = new ConcurrentLinkedDeque<>();
        Thread[] ends = new Thread[2];
        for (int e = 0; e < 2; e++) {
            boolean front = e == 0;
            ends[e] = new Thread(() -> {
                for (int i = 0; i < 1000; i++) { if (front) deque.addFirst(-i - 1); else deque.addLast(i + 1); }
            });
            ends[e].start();
        }
        for (Thread t : ends) t.join();
        boolean ordered = true; Integer prev = null; int neg = 0;
        for (Integer v : deque) {
            if (v < 0) neg++;
            if (prev != null && prev < 0 && v < 0 && v <= prev) ordered = false;
            if (prev != null && prev > 0 && v > 0 && v <= prev) ordered = false;
            if (prev != null && prev > 0 && v < 0) ordered = false;
            prev = v;
        }
        show("deque", deque.size() + " negatives " + neg + " ordered " + ordered + " ends " + deque.peekFirst() + " " + deque.peekLast());
        show("deque removes", deque.removeFirstOccurrence(5) + " " + deque.removeLastOccurrence(5) + " " + deque.pollLast() + " " + deque.pollFirst());

        LinkedTransferQueue<String> tq = new LinkedTransferQueue<>();
        show("tryTransfer nobody", tq.tryTransfer("a") + " size " + tq.size());
        Thread taker = new Thread(() -> {
            try {
                String s = tq.take();
                show("taker got", s);
            } catch (InterruptedException e) { show("taker", e); }
        });
        taker.start();
        waitFor(tq::hasWaitingConsumer);
        show("waiting consumers", tq.getWaitingConsumerCount());
        tq.transfer("handed");
        taker.join();
        show("timed tryTransfer", tq.tryTransfer("late", 20, TimeUnit.MILLISECONDS) + " size " + tq.size());
        tq.put("queued");
        show("drain", tq.poll() + " " + tq.poll());

        CopyOnWriteArrayList<String> cow = new CopyOnWriteArrayList<>(Arrays.asList("a", "b", "c"));
        Iterator<String> snap = cow.iterator();
        ListIterator<String> lsnap = cow.listIterator(1);
        cow.add("d"); cow.remove("a"); cow.set(0, "B");
        StringBuilder sb = new StringBuilder();
        while (snap.hasNext()) sb.append(snap.next());
        show("snapshot", sb + " live " + cow + " list from 1 " + lsnap.next() + lsnap.nextIndex());
        try {
            cow.iterator().remove();
        } catch (UnsupportedOperationException e) {
            show("iterator remove", "UnsupportedOperationException");
        }
        try {
            lsnap.set("z");
        } catch (UnsupportedOperationException e) {
            show("iterator set", "UnsupportedOperationException");
        }
        show("addIfAbsent", cow.addIfAbsent("B") + " " + cow.addIfAbsent("e") + " " + cow.addAllAbsent(Arrays.asList("e", "f", "f")) + " " + cow);
        List<String> sub = cow.subList(1, 3);
        cow.add("g");
        try {
            sub.size();
        } catch (java.util.ConcurrentModificationException e) {
            show("subList after write", "ConcurrentModificationException");
        }

        List<Integer> syncList = Collections.synchronizedList(new ArrayList<>());
        Thread[] adders = new Thread[3];
        for (int i = 0; i < adders.length; i++) {
            adders[i] = new Thread(() -> { for (int k = 0; k < 500; k++) syncList.add(k); });
            adders[i].start();
        }
        long sum = 0;
        synchronized (syncList) {
            for (Integer v : syncList) sum += v;   // iteration holds the list's lock
        }
        for (Thread t : adders) t.join();
        long total = 0;
        synchronized (syncList) { for (Integer v : syncList) total += v; }
        show("synchronized list", syncList.size() + " " + total + " partial ok " + (sum <= total));
        Map<String, Integer> syncMap = Collections.synchronizedMap(new TreeMap<>());
        for (int i = 0; i < 5; i++) syncMap.put("k" + i, i);
        Set<String> keys = syncMap.keySet();
        StringBuilder ks = new StringBuilder();
        synchronized (syncMap) { for (String k : keys) ks.append(k); }
        show("synchronized map", ks + " " + syncMap);
    }

    static final class Config {
        private static volatile Config instance;
        static final AtomicInteger built = new AtomicInteger();
        final int value;
        private Config() { built.incrementAndGet(); value = 42; }
        static Config get() {
            Config c = instance;
            if (c == null) {
                synchronized (Config.class) {
                    c = instance;
                    if (c == null) instance = c = new Config();
                }
            }
            return c;
        }
    }

    static final class Account {
        final int id; long balance;
        Account(int id, long balance) { this.id = id; this.balance = balance; }
    }

    static void transfer(Account from, Account to, long amount) {
        Account first = from.id < to.id ? from : to;
        Account second = first == from ? to : from;
        synchronized (first) {
            synchronized (second) {
                if (from.balance >= amount) {
                    from.balance -= amount;
                    to.balance += amount;
                }
            }
        }
    }

    static void monitorsAndPriorities() throws Exception {
        CyclicBarrier start = new CyclicBarrier(8);
        Set<Config> seen = ConcurrentHashMap.newKeySet();
        Thread[] ts = new Thread[8];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread(() -> {
                try { start.await(); } catch (Exception e) { throw new RuntimeException(e); }
                seen.add(Config.get());
            });
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        show("singleton", seen.size() + " built " + Config.built.get() + " value " + Config.get().value);

        Account[] accounts = new Account[10];
        for (int i = 0; i < accounts.length; i++) accounts[i] = new Account(i, 1000);
        Thread[] tellers = new Thread[6];
        for (int t = 0; t < tellers.length; t++) {
            long seed = 17 + t;
            tellers[t] = new Thread(() -> {
                Random r = new Random(seed);
                for (int k = 0; k < 3000; k++) {
                    int a = r.nextInt(accounts.length), b = r.nextInt(accounts.length);
                    if (a != b) transfer(accounts[a], accounts[b], r.nextInt(200));
                }
            });
            tellers[t].start();
        }
        for (Thread t : tellers) t.join();
        long total = 0; boolean negative = false;
        for (Account a : accounts) { total += a.balance; negative |= a.balance < 0; }
        show("bank", total + " negative " + negative);

        ThreadGroup group = new ThreadGroup("capped");
        group.setMaxPriority(6);
        Thread capped = new Thread(group, () -> {}, "capped-1");
        capped.setPriority(Thread.MAX_PRIORITY);
        show("priority capped", capped.getPriority() + " group max " + group.getMaxPriority());
        try {
            capped.setPriority(11);
        } catch (IllegalArgumentException e) {
            show("priority 11", "IllegalArgumentException");
        }
        Thread low = new Thread(() -> {}, "low");
        low.setPriority(Thread.MIN_PRIORITY);
        Thread inherits = new Thread(() -> {
            Thread child = new Thread(() -> {});
            show("child inherits", child.getPriority() + " daemon " + child.isDaemon());
        });
        inherits.setPriority(3);
        inherits.setDaemon(true);
        inherits.start(); inherits.join();
        AtomicInteger yields = new AtomicInteger();
        Thread yielder = new Thread(() -> { for (int i = 0; i < 100; i++) { Thread.yield(); yields.incrementAndGet(); } });
        yielder.setPriority(Thread.MIN_PRIORITY);
        yielder.start(); yielder.join();
        show("yields", yields.get() + " low " + low.getPriority());
    }

    public static void main(String[] args) throws Exception {
        futures();
        futureTasks();
        synchronizers();
        parking();
        pools();
        workStealing();
        collectionsUnderWriters();
        monitorsAndPriorities();
        System.out.println("end");
    }
}
