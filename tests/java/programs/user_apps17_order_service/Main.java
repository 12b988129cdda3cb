import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.stream.*;

/** An order service: price lookups as futures, a worker pool, stock counters and a bounded intake queue. */
public class Main {
    static String id(Object o) {
        return o.toString().replaceAll("@[0-9a-f]+", "@");
    }

    public static void main(String[] args) throws Exception {
        quotes();
        pool();
        stock();
        intake();
        interrupts();
    }

    static void quotes() throws Exception {
        CompletableFuture<Integer> cached = CompletableFuture.completedFuture(120);
        CompletableFuture<Integer> remote = new CompletableFuture<>();
        CompletableFuture<Integer> backup = new CompletableFuture<>();
        System.out.println("states " + id(cached) + " " + id(remote));
        // the first quote to arrive wins; a source already done leaves no dependent behind
        CompletableFuture<Object> first = CompletableFuture.anyOf(remote, cached, backup);
        System.out.println("first " + first.join() + " dependents remote " + remote.getNumberOfDependents() + " backup " + backup.getNumberOfDependents());
        CompletableFuture<Object> race = CompletableFuture.anyOf(remote, backup);
        System.out.println("race pending " + race.isDone() + " dependents " + remote.getNumberOfDependents() + " " + backup.getNumberOfDependents());
        backup.complete(99);
        System.out.println("race " + race.join() + " remote dependents " + remote.getNumberOfDependents());
        CompletableFuture<Void> all = CompletableFuture.allOf(cached, remote);
        System.out.println("all done " + all.isDone() + " dependents " + remote.getNumberOfDependents() + " cached " + cached.getNumberOfDependents());
        remote.complete(110);
        System.out.println("all " + all.isDone() + " " + all.join() + " anyOf() " + CompletableFuture.anyOf().isDone() + " allOf() " + CompletableFuture.allOf().isDone());
        // either stages: the source that did not fire keeps no dependent, nor does a pending one beside a done one
        CompletableFuture<Integer> east = new CompletableFuture<>();
        CompletableFuture<Integer> west = new CompletableFuture<>();
        CompletableFuture<String> nearest = east.applyToEither(west, p -> "depot " + p);
        east.acceptEither(west, p -> { });
        System.out.println("either dependents " + east.getNumberOfDependents() + " " + west.getNumberOfDependents());
        west.complete(7);
        System.out.println(nearest.join() + " east dependents " + east.getNumberOfDependents());
        CompletableFuture<Integer> slow = new CompletableFuture<>();
        System.out.println(slow.applyToEither(cached, p -> "fast " + p).join() + " " + slow.runAfterEither(cached, () -> { }).isDone() + " " + cached.acceptEither(slow, p -> { }).isDone()
                + " slow dependents " + slow.getNumberOfDependents());
        slow.thenCombine(cached, Integer::sum);
        System.out.println("combine waits on slow only " + slow.getNumberOfDependents() + " " + cached.getNumberOfDependents());
        CompletableFuture<Integer> failed = new CompletableFuture<>();
        failed.completeExceptionally(new IllegalStateException("price service down"));
        System.out.println("any with failure first " + CompletableFuture.anyOf(failed, cached).handle((v, e) -> v + " / " + e).join());
        System.out.println("any with value first " + CompletableFuture.anyOf(cached, failed).handle((v, e) -> v + " / " + e).join());
        System.out.println("all with failure " + CompletableFuture.allOf(cached, failed).handle((v, e) -> v + " / " + e).join());
        CompletableFuture<String> total = cached.thenCombine(remote, Integer::sum).thenApply(t -> "total " + t).thenCompose(s -> CompletableFuture.completedFuture(s + "!"));
        System.out.println(total.join() + " " + failed.thenApply(x -> x * 2).exceptionally(e -> -1).join() + " " + failed.applyToEither(cached, x -> x).handle((v, e) -> e == null ? "v" + v : "e " + e.getClass().getSimpleName()).join());
        try {
            failed.thenApply(x -> x + 1).join();
        } catch (CompletionException e) {
            System.out.println("join " + e.getMessage() + " cause " + e.getCause().getClass().getSimpleName());
        }
        try {
            failed.get();
        } catch (ExecutionException e) {
            System.out.println("get " + e.getMessage());
        }
        CompletableFuture<Integer> cancelled = new CompletableFuture<>();
        cancelled.thenApply(x -> x);
        System.out.println("cancel " + cancelled.cancel(true) + " " + cancelled.isCancelled() + " " + cancelled.isCompletedExceptionally() + " " + cancelled.getNumberOfDependents());
        try {
            cancelled.join();
        } catch (CancellationException e) {
            System.out.println("cancelled join " + e.getClass().getSimpleName());
        }
        CompletableFuture<Integer> ob = CompletableFuture.completedFuture(1);
        ob.obtrudeValue(2);
        System.out.println("obtrude " + ob.join() + " getNow " + new CompletableFuture<Integer>().getNow(-1) + " complete twice " + ob.complete(3));
    }

    static void pool() throws Exception {
        ExecutorService ex = Executors.newFixedThreadPool(2);
        Future<?> f = ex.submit(() -> {
            throw new IllegalArgumentException("bad order");
        });
        try {
            f.get();
        } catch (ExecutionException e) {
            System.out.println("task " + e.getMessage() + " / " + e.getCause());
        }
        List<Callable<Integer>> tasks = IntStream.range(0, 6).mapToObj(i -> (Callable<Integer>) () -> i * i).collect(Collectors.toList());
        int sum = 0;
        for (Future<Integer> x : ex.invokeAll(tasks)) sum += x.get();
        System.out.println("invokeAll " + sum + " invokeAny in range " + (ex.invokeAny(tasks) < 36));
        CompletableFuture<String> async = CompletableFuture.supplyAsync(() -> "async", ex).thenApplyAsync(String::toUpperCase, ex);
        System.out.println(async.get(10, TimeUnit.SECONDS));
        ex.shutdown();
        System.out.println("terminated " + ex.awaitTermination(10, TimeUnit.SECONDS) + " " + ex.isShutdown());
        try {
            ex.submit(() -> 1);
        } catch (RejectedExecutionException e) {
            System.out.println("rejected after shutdown");
        }
        ForkJoinPool fj = new ForkJoinPool(2);
        long n = fj.invoke(new Fib(15));
        System.out.println("fib " + n + " parallelism " + fj.getParallelism());
        fj.shutdown();
    }

    static final class Fib extends RecursiveTask<Long> {
        final int n;
        Fib(int n) { this.n = n; }
        @Override protected Long compute() {
            if (n < 2) return (long) n;
            Fib a = new Fib(n - 1);
            a.fork();
            return new Fib(n - 2).compute() + a.join();
        }
    }

    static void stock() throws Exception {
        ReentrantLock lock = new ReentrantLock(true);
        System.out.println(id(lock) + " fair " + lock.isFair());
        lock.lock();
        lock.lock();
        System.out.println("holds " + lock.getHoldCount() + " locked " + lock.isHeldByCurrentThread());
        lock.unlock();
        lock.unlock();
        try {
            lock.unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("unlock without lock " + e.getMessage());
        }
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        rw.readLock().lock();
        rw.readLock().lock();
        System.out.println(id(rw) + " " + id(rw.readLock()) + " tryWrite " + rw.writeLock().tryLock() + " readers " + rw.getReadLockCount());
        rw.readLock().unlock();
        rw.readLock().unlock();
        Semaphore sem = new Semaphore(3);
        sem.acquire(2);
        System.out.println(id(sem) + " drain " + sem.drainPermits() + " " + id(new CountDownLatch(2)));
        AtomicLong al = new AtomicLong(5);
        System.out.println(al.getAndUpdate(x -> x * 3) + " " + al.accumulateAndGet(4, Math::max) + " " + new AtomicIntegerArray(new int[] {1, 2}) + " " + new AtomicReference<>("r")
                + " " + new LongAdder() + " " + new DoubleAdder() + " " + new AtomicBoolean(true));
        LongAccumulator high = new LongAccumulator(Long::max, Long.MIN_VALUE);
        LongAdder count = new LongAdder();
        IntStream.range(0, 2000).parallel().forEach(i -> {
            high.accumulate(i);
            count.increment();
        });
        System.out.println("accumulated " + high + " " + count.sum() + " reset " + count.sumThenReset() + " " + count);
        ConcurrentHashMap<String, Integer> shelf = new ConcurrentHashMap<>();
        for (int i = 0; i < 100; i++) shelf.merge("sku" + (i % 7), i, Integer::sum);
        System.out.println("reduce " + shelf.reduceValues(1, Integer::sum) + " max " + shelf.reduceValues(1, Integer::max) + " search " + shelf.search(1, (k, v) -> v > 740 ? k : null)
                + " count " + shelf.mappingCount() + " sorted " + new TreeMap<>(shelf));
    }

    static void intake() throws Exception {
        BlockingQueue<Integer> q = new LinkedBlockingQueue<>(2);
        System.out.println("offer " + q.offer(1) + q.offer(2) + q.offer(3) + " remaining " + q.remainingCapacity() + " poll " + q.poll(10, TimeUnit.MILLISECONDS) + " " + q);
        try {
            q.add(9);
            q.add(10);
        } catch (IllegalStateException e) {
            System.out.println("add " + e.getMessage());
        }
        List<Integer> drained = new ArrayList<>();
        System.out.println("drained " + q.drainTo(drained, 1) + " " + drained + " left " + q);
        System.out.println(new PriorityBlockingQueue<>(Arrays.asList(3, 1, 2)).poll() + " " + new ArrayBlockingQueue<>(3, false, Arrays.asList(1, 2)) + " " + new LinkedTransferQueue<>(Arrays.asList(1))
                + " " + new ConcurrentLinkedDeque<>(Arrays.asList(1, 2)) + " " + new DelayQueue<Delayed>().poll() + " " + new SynchronousQueue<Integer>().offer(1));
        System.out.println("units " + TimeUnit.HOURS.toMillis(2) + " " + TimeUnit.MILLISECONDS.toDays(Long.MAX_VALUE) + " " + TimeUnit.NANOSECONDS.convert(Long.MAX_VALUE, TimeUnit.DAYS)
                + " " + TimeUnit.MICROSECONDS.convert(-1, TimeUnit.DAYS));
    }

    static void interrupts() throws Exception {
        Thread t = new Thread(() -> {}, "worker-1");
        System.out.println(t.getState() + " " + t.getName() + " daemon " + t.isDaemon() + " prio " + t.getPriority());
        t.start();
        t.join();
        System.out.println(t.getState() + " " + t.isAlive());
        Thread.currentThread().interrupt();
        System.out.println("interrupted " + Thread.interrupted() + " " + Thread.interrupted());
        Thread.currentThread().interrupt();
        try {
            Thread.sleep(10);
        } catch (InterruptedException e) {
            System.out.println("sleep " + e.getMessage() + " flag " + Thread.currentThread().isInterrupted());
        }
        Thread.currentThread().interrupt();
        try {
            new CountDownLatch(1).await();
        } catch (InterruptedException e) {
            System.out.println("await " + e.getMessage());
        }
        Thread.currentThread().interrupt();
        try {
            new LinkedBlockingQueue<Integer>().take();
        } catch (InterruptedException e) {
            System.out.println("take " + e.getMessage());
        }
        try {
            t.start();
        } catch (IllegalThreadStateException e) {
            System.out.println("restart " + e.getMessage());
        }
        Exchanger<String> exch = new Exchanger<>();
        try {
            exch.exchange("x", 1, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("exchange timeout " + e.getMessage());
        }
        CyclicBarrier cb = new CyclicBarrier(2);
        try {
            cb.await(1, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("barrier timeout " + e.getMessage() + " broken " + cb.isBroken());
        }
        try {
            cb.await();
        } catch (BrokenBarrierException e) {
            System.out.println("broken " + e.getMessage());
        }
        Phaser ph = new Phaser(2);
        System.out.println("phaser arrive " + ph.arrive() + " " + ph.getArrivedParties() + " " + ph.arriveAndDeregister() + " phase " + ph.getPhase() + " " + id(ph));
    }
}
