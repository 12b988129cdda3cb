import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A service's status page prints its pools and synchronizers as their toString says, with the
// identity hash left out; each object is shown in the states an operator sees.
public class Main {
    static String strip(Object o) {
        return String.valueOf(o).replaceAll("@[0-9a-f]+", "@");
    }

    static void show(String what, Object o) {
        System.out.println(what + ": " + strip(o));
    }

    public static void main(String[] args) throws Exception {
        ThreadPoolExecutor tpe = new ThreadPoolExecutor(1, 2, 1, TimeUnit.SECONDS, new ArrayBlockingQueue<Runnable>(4));
        show("new pool", tpe);
        CountDownLatch started = new CountDownLatch(1);
        CountDownLatch release = new CountDownLatch(1);
        Future<?> blocker = tpe.submit(() -> {
            started.countDown();
            try { release.await(); } catch (InterruptedException e) { throw new RuntimeException(e); }
        });
        started.await();
        tpe.submit(() -> {});
        tpe.submit(() -> {});
        show("busy pool", tpe);
        tpe.shutdown();
        show("shutting down", tpe);
        release.countDown();
        tpe.awaitTermination(10, TimeUnit.SECONDS);
        show("terminated", tpe);
        System.out.println("blocker done " + blocker.isDone());

        ForkJoinPool fjp = new ForkJoinPool(3);
        show("fork join new", fjp);
        System.out.println("fork join sum " + fjp.submit(() -> 6 * 7).get());
        fjp.shutdown();
        fjp.awaitTermination(10, TimeUnit.SECONDS);
        String f = strip(fjp);
        System.out.println("fork join end: " + f.substring(0, f.indexOf(", size")) + "]");

        ReentrantLock lock = new ReentrantLock();
        show("lock", lock);
        lock.lock();
        show("lock held", lock);
        lock.unlock();
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        rw.readLock().lock();
        rw.readLock().lock();
        show("rw two reads", rw);
        show("rw read lock", rw.readLock());
        show("rw write lock", rw.writeLock());
        rw.readLock().unlock();
        rw.readLock().unlock();
        rw.writeLock().lock();
        show("rw writing", rw);
        show("rw write lock held", rw.writeLock());
        rw.writeLock().unlock();
        StampedLock sl = new StampedLock();
        show("stamped", sl);
        long s1 = sl.readLock();
        long s2 = sl.readLock();
        show("stamped two reads", sl);
        sl.unlockRead(s1);
        sl.unlockRead(s2);
        long w = sl.writeLock();
        show("stamped write", sl);
        sl.unlockWrite(w);
        show("stamped read view", sl.asReadLock().getClass().getName());

        show("semaphore", new Semaphore(-2));
        show("latch", new CountDownLatch(3));
        Phaser parent = new Phaser(1);
        Phaser child = new Phaser(parent, 2);
        show("phaser root", parent);
        show("phaser child", child);
        child.arrive();
        show("phaser child arrived", child);
        show("phaser root after child", parent);
        Condition c = lock.newCondition();
        show("condition class", c.getClass().getName());
        show("long adder", new LongAdder());
        LongAccumulator acc = new LongAccumulator(Math::max, Long.MIN_VALUE);
        show("accumulator", acc);
        show("atomic array", new AtomicLongArray(new long[] {1, -2, 3}));
        show("empty atomic array", new AtomicIntegerArray(0));
        show("atomic ref array", new AtomicReferenceArray<>(new String[] {"a", null}));
        show("stamped ref", new AtomicStampedReference<>("x", 3).getReference());
        show("double adder", new DoubleAdder());

        ExecutorService single = Executors.newSingleThreadExecutor();
        System.out.println("single class " + single.getClass().getName());
        single.shutdown();
        ScheduledExecutorService sched = Executors.newScheduledThreadPool(2);
        String st = strip(sched);
        System.out.println("scheduled pool: " + st);
        ScheduledFuture<?> sf = sched.schedule(() -> {}, 1, TimeUnit.HOURS);
        System.out.println("scheduled queue " + ((ThreadPoolExecutor) sched).getQueue().size());
        sf.cancel(false);
        System.out.println("after cancel queue " + ((ThreadPoolExecutor) sched).getQueue().size());
        ((ScheduledThreadPoolExecutor) sched).setRemoveOnCancelPolicy(true);
        ScheduledFuture<?> sf2 = sched.schedule(() -> {}, 1, TimeUnit.HOURS);
        sf2.cancel(false);
        System.out.println("remove on cancel queue " + ((ThreadPoolExecutor) sched).getQueue().size());
        sched.shutdownNow();
        ExecutorService unconf = Executors.unconfigurableExecutorService(Executors.newFixedThreadPool(1));
        System.out.println("unconfigurable class " + unconf.getClass().getName());
        unconf.shutdown();
        System.out.println("callable class " + Executors.callable(() -> {}).getClass().getName());
        System.out.println("callable result " + Executors.callable(() -> {}, "r").call());
    }
}
