import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

/** The concurrent collections and synchronizers in less common uses: fairness, bulk and timed forms, snapshots. */
public class Main {
    static void p(Object o) { System.out.println(o); }
    public static void main(String[] args) throws Exception {
        ReentrantLock fair = new ReentrantLock(true);
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        fair.lock();
        Thread[] ts = new Thread[4];
        for (int i = 0; i < 4; i++) { final int k = i; ts[i] = new Thread(() -> { fair.lock(); try { order.add("t" + k); } finally { fair.unlock(); } }); ts[i].start(); while (fair.getQueueLength() < i + 1) Thread.yield(); }
        p("queued " + fair.getQueueLength() + " hasQueued " + fair.hasQueuedThread(ts[2]) + " " + fair.toString().replaceAll("@[0-9a-f]+", "@x"));
        fair.unlock(); for (Thread t : ts) t.join();
        p("fair order " + order);
        Semaphore fs = new Semaphore(0, true); List<String> so = Collections.synchronizedList(new ArrayList<>());
        for (int i = 0; i < 3; i++) { final int k = i; ts[i] = new Thread(() -> { try { fs.acquire(k + 1); so.add("s" + k); } catch (InterruptedException e) {} }); ts[i].start(); while (fs.getQueueLength() < i + 1) Thread.yield(); }
        fs.release(1); while (so.size() < 1) Thread.yield(); p("after 1 permit " + so + " avail " + fs.availablePermits());
        fs.release(3); while (so.size() < 2) Thread.yield();
        p("after 3 permits " + so + " avail " + fs.availablePermits() + " queued " + fs.getQueueLength());
        fs.release(2); for (int i = 0; i < 3; i++) ts[i].join(); p("fair semaphore order " + so + " avail " + fs.availablePermits());
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        rw.readLock().lock();
        Thread writer = new Thread(() -> { rw.writeLock().lock(); rw.writeLock().unlock(); });
        writer.start(); while (!rw.hasQueuedThread(writer)) Thread.yield();
        Thread reader = new Thread(() -> { try { p("reader behind queued writer tryLock(10ms) " + rw.readLock().tryLock(10, TimeUnit.MILLISECONDS)); } catch (InterruptedException e) {} });
        reader.start(); reader.join();
        p("barging tryLock() " + rw.readLock().tryLock()); rw.readLock().unlock();
        rw.readLock().unlock(); writer.join();
        rw.writeLock().lock(); p("write hold " + rw.getWriteHoldCount() + " reentrant read " + rw.readLock().tryLock() + " " + rw.getReadHoldCount()); rw.readLock().unlock(); rw.writeLock().unlock();
        Phaser ph = new Phaser(1); p("bulk " + ph.bulkRegister(3) + " parties " + ph.getRegisteredParties() + " unarrived " + ph.getUnarrivedParties());
        for (int i = 0; i < 3; i++) new Thread(() -> ph.arriveAndDeregister()).start();
        p("main advance " + ph.arriveAndAwaitAdvance() + " parties " + ph.getRegisteredParties());
        ForkJoinPool pool = new ForkJoinPool(2);
        p("managedBlock " + pool.submit(() -> { boolean[] done = {false}; ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
            public boolean block() { done[0] = true; return true; } public boolean isReleasable() { return done[0]; } }); return done[0]; }).get());
        p("pool " + pool.getParallelism() + " " + pool.toString().replaceAll("@[0-9a-f]+", "@x").replaceAll("\\[.*", "[..]"));
        pool.shutdown();
        ConcurrentSkipListMap<Integer, String> sk = new ConcurrentSkipListMap<>(Comparator.reverseOrder());
        for (int i = 0; i < 10; i++) sk.put(i, "v" + i);
        p("skiplist " + sk.firstKey() + " " + sk.headMap(5) + " " + sk.ceilingKey(20) + " " + sk.descendingMap().firstKey() + " " + sk.pollFirstEntry());
        CopyOnWriteArrayList<Integer> cow = new CopyOnWriteArrayList<>(Arrays.asList(1, 2, 3));
        Iterator<Integer> it = cow.iterator(); cow.add(4); int n = 0; while (it.hasNext()) { it.next(); n++; }
        p("cow snapshot " + n + " addIfAbsent " + cow.addIfAbsent(2) + " " + cow.addAllAbsent(Arrays.asList(4, 5, 6)));
        try { it.remove(); } catch (UnsupportedOperationException e) { p("cow iterator remove UOE"); }
        CopyOnWriteArraySet<String> cs = new CopyOnWriteArraySet<>(Arrays.asList("b", "a", "b")); p("cowset " + cs);
        ExecutorService ex = Executors.newCachedThreadPool();
        try { ex.invokeAny(Arrays.asList(() -> { Thread.sleep(5000); return 1; }), 20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("invokeAny timeout"); }
        List<Future<Integer>> fl = ex.invokeAll(Arrays.asList(() -> 1, () -> { Thread.sleep(5000); return 2; }), 50, TimeUnit.MILLISECONDS);
        p("invokeAll timed " + fl.get(0).get() + " " + fl.get(1).isCancelled());
        ex.shutdownNow(); p("cached terminated " + ex.awaitTermination(5, TimeUnit.SECONDS));
        ExecutorService single = Executors.newSingleThreadExecutor();
        try { ((ThreadPoolExecutor) single).setCorePoolSize(3); p("single is a TPE?"); } catch (ClassCastException e) { p("single not a ThreadPoolExecutor"); }
        single.shutdown();
        ExecutorService unconf = Executors.unconfigurableExecutorService(Executors.newFixedThreadPool(1));
        p("unconfigurable " + (unconf instanceof ThreadPoolExecutor)); unconf.shutdown();
        Callable<Object> c = Executors.callable(() -> {}, "res"); p("callable " + c.call());
        FutureTask<String> ft = new FutureTask<>(() -> "ft"); p("futuretask before " + ft.isDone()); ft.run(); p("ft " + ft.get() + " " + ft.isDone());
        FutureTask<String> ftc = new FutureTask<>(() -> "x"); ftc.cancel(false); ftc.run(); try { ftc.get(); } catch (CancellationException e) { p("ft cancelled " + e.getMessage()); }
        ExecutorCompletionService<Integer> ecs = new ExecutorCompletionService<>(ForkJoinPool.commonPool());
        for (int i = 0; i < 3; i++) { final int k = i; ecs.submit(() -> k); }
        int sum = 0; for (int i = 0; i < 3; i++) sum += ecs.take().get(); p("completion service " + sum + " poll " + ecs.poll());
        ThreadLocalRandom r = ThreadLocalRandom.current();
        try { r.nextInt(5, 5); } catch (IllegalArgumentException e) { p("tlr " + e.getMessage()); }
        try { r.setSeed(1); } catch (UnsupportedOperationException e) { p("tlr setSeed UOE"); }
        p("tlr ints " + r.ints(5, 0, 3).allMatch(x -> x >= 0 && x < 3));
        AtomicStampedReference<String> asr = new AtomicStampedReference<>("a", 0);
        int[] stamp = new int[1]; p("asr " + asr.compareAndSet("a", "b", 0, 1) + " " + asr.get(stamp) + " " + stamp[0] + " " + asr.attemptStamp("b", 5) + " " + asr.getStamp());
        AtomicMarkableReference<String> amr = new AtomicMarkableReference<>("x", false);
        boolean[] mark = new boolean[1]; p("amr " + amr.compareAndSet("x", "y", false, true) + " " + amr.get(mark) + " " + mark[0]);
        AtomicIntegerArray aia = new AtomicIntegerArray(new int[]{1, 2, 3}); aia.accumulateAndGet(1, 10, Math::max); p("aia " + aia + " " + aia.length());
        try { aia.get(3); } catch (IndexOutOfBoundsException e) { p("aia oob"); }
        AtomicLong al = new AtomicLong(); p("al " + al.getAndUpdate(x -> x + 5) + " " + al.updateAndGet(x -> x * 3) + " " + al);
        AtomicBoolean ab = new AtomicBoolean(); p("ab " + ab.getAndSet(true) + " " + ab.compareAndSet(false, true) + " " + ab);
        AtomicReferenceArray<String> ara = new AtomicReferenceArray<>(2); ara.set(0, "s"); p("ara " + ara);
        LinkedBlockingDeque<Integer> dq = new LinkedBlockingDeque<>(2); dq.putFirst(1); dq.putLast(2);
        p("deque offer full " + dq.offerFirst(0) + " " + dq.pollLast(1, TimeUnit.MILLISECONDS) + " " + dq);
        try { dq.addLast(3); dq.add(4); } catch (IllegalStateException e) { p("deque full " + e.getMessage()); }
        ArrayBlockingQueue<Integer> abq = new ArrayBlockingQueue<>(1);
        try { abq.add(1); abq.add(2); } catch (IllegalStateException e) { p("abq full " + e.getMessage()); }
        LinkedTransferQueue<String> ltq = new LinkedTransferQueue<>();
        p("tryTransfer " + ltq.tryTransfer("x") + " " + ltq.tryTransfer("y", 5, TimeUnit.MILLISECONDS) + " size " + ltq.size() + " waiting " + ltq.hasWaitingConsumer());
        Thread consumer = new Thread(() -> { try { p("consumer got " + ltq.take()); } catch (InterruptedException e) {} });
        consumer.start(); while (!ltq.hasWaitingConsumer()) Thread.yield(); ltq.transfer("z"); consumer.join();
        DelayQueue<Delayed> delq = new DelayQueue<>();
        long now = System.nanoTime();
        class D implements Delayed { final long at; final String n; D(long ms, String n) { at = now + ms * 1000000; this.n = n; }
            public long getDelay(TimeUnit u) { return u.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS); }
            public int compareTo(Delayed o) { return Long.compare(at, ((D) o).at); } public String toString() { return n; } }
        delq.put(new D(30, "late")); delq.put(new D(10, "early")); delq.put(new D(-5, "past"));
        p("delay poll " + delq.poll() + " take " + delq.take() + " " + delq.take() + " size " + delq.size() + " poll " + delq.poll());
        PriorityBlockingQueue<String> pbq = new PriorityBlockingQueue<>(2, Comparator.comparing(String::length));
        pbq.addAll(Arrays.asList("ccc", "a", "bb")); List<String> drained = new ArrayList<>(); pbq.drainTo(drained, 2); p("pbq " + drained + " left " + pbq);
        SynchronousQueue<String> sq = new SynchronousQueue<>(); p("sq " + sq.offer("x") + " " + sq.poll() + " " + sq.isEmpty() + " " + sq.size() + " " + sq.peek() + " " + sq);
    }
}
