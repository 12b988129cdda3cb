import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// Threads stopped while they wait in the queue of a fair lock, a fair semaphore and a fair
// read-write lock leave those queues: the threads that come later are not left behind them.
// Java 8's results, pinned here (later releases leave the stopped threads' places queued).
public class Main {
    static void p(Object o) { System.out.println(o); }

    static void awaitParked(Thread... ts) throws InterruptedException {
        for (Thread t : ts) {
            while (t.getState() != Thread.State.WAITING) Thread.sleep(1);
        }
    }

    @SuppressWarnings("deprecation")
    public static void main(String[] args) throws Exception {
        ReentrantLock lock = new ReentrantLock(true);
        Semaphore sem = new Semaphore(0, true);
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock(true);
        lock.lock();
        rw.writeLock().lock();
        Thread locker = new Thread(() -> lock.lock(), "locker");
        Thread acquirer = new Thread(() -> sem.acquireUninterruptibly(), "acquirer");
        Thread reader = new Thread(() -> rw.readLock().lock(), "reader");
        locker.start();
        acquirer.start();
        reader.start();
        awaitParked(locker, acquirer, reader);
        locker.stop();
        acquirer.stop();
        reader.stop();
        locker.join();
        acquirer.join();
        reader.join();
        p("queued after stop: lock " + lock.getQueueLength() + " " + lock.hasQueuedThreads()
          + ", semaphore " + sem.getQueueLength() + " " + sem.hasQueuedThreads()
          + ", read-write " + rw.getQueueLength() + " " + rw.hasQueuedThreads());
        lock.unlock();
        rw.writeLock().unlock();
        Thread later = new Thread(() -> {
            lock.lock();
            p("a later thread gets the fair lock");
            lock.unlock();
            rw.readLock().lock();
            p("a later thread gets the read lock");
            rw.readLock().unlock();
        });
        later.start();
        later.join(20000);
        p("later thread alive " + later.isAlive());
        sem.release();
        Thread taker = new Thread(() -> {
            try {
                p("a later thread acquires " + sem.tryAcquire(20, TimeUnit.SECONDS));
            } catch (InterruptedException e) {
                p("interrupted");
            }
        });
        taker.start();
        taker.join();
        System.exit(0);
    }
}
