import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// The ownable synchronizers a thread holds, as ThreadInfo lists them: several locks at once, a
// lock taken twice, read locks (shared, so not owned), a program's own synchronizer, locks given
// back, and the threads of a dump. Nothing printed depends on identity hashes or thread ids.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();

    // A mutex of the program's own: an ownable synchronizer that records its owner.
    static final class Mutex extends AbstractQueuedSynchronizer {
        protected boolean tryAcquire(int ignored) {
            if (compareAndSetState(0, 1)) {
                setExclusiveOwnerThread(Thread.currentThread());
                return true;
            }
            return false;
        }

        protected boolean tryRelease(int ignored) {
            setExclusiveOwnerThread(null);
            setState(0);
            return true;
        }
    }

    // A synchronizer that is owned without being a lock at all.
    static final class Token extends AbstractOwnableSynchronizer {
        void own(Thread t) {
            setExclusiveOwnerThread(t);
        }
    }

    static List<String> held(ThreadInfo ti) {
        List<String> names = new ArrayList<>();
        for (LockInfo l : ti.getLockedSynchronizers()) {
            names.add(l.getClassName());
        }
        Collections.sort(names);
        return names;
    }

    // Whether the program's own synchronizer is listed with its identity hash.
    static boolean listed(LockInfo[] infos, Object lock) {
        for (LockInfo l : infos) {
            if (System.identityHashCode(lock) == l.getIdentityHashCode() && lock.getClass().getName().equals(l.getClassName())) {
                return true;
            }
        }
        return false;
    }

    static ThreadInfo self(boolean synchronizers) {
        return mx.getThreadInfo(new long[] {Thread.currentThread().getId()}, false, synchronizers)[0];
    }

    public static void main(String[] args) throws Exception {
        System.out.println("none held: " + held(self(true)));

        ReentrantLock a = new ReentrantLock();
        ReentrantLock b = new ReentrantLock(true);
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        ReentrantReadWriteLock readOnly = new ReentrantReadWriteLock(true);
        Mutex mutex = new Mutex();
        a.lock();
        a.lock();
        b.lock();
        rw.writeLock().lock();
        rw.readLock().lock();
        readOnly.readLock().lock();
        mutex.acquire(1);
        ThreadInfo mine = self(true);
        System.out.println("several: " + held(mine));
        System.out.println("mutex listed by identity: " + listed(mine.getLockedSynchronizers(), mutex));
        System.out.println("without the flag: " + held(self(false)));

        a.unlock();
        System.out.println("one hold of a given back: " + held(self(true)));
        a.unlock();
        rw.writeLock().unlock();
        mutex.release(1);
        System.out.println("a, the write lock and the mutex given back: " + held(self(true)));
        b.unlock();
        rw.readLock().unlock();
        readOnly.readLock().unlock();
        System.out.println("all given back: " + held(self(true)));

        // Another thread's locks, and a synchronizer owned by a thread that never locked it.
        Token token = new Token();
        ReentrantLock other = new ReentrantLock();
        CountDownLatch taken = new CountDownLatch(1);
        CountDownLatch done = new CountDownLatch(1);
        Thread worker = new Thread(() -> {
            other.lock();
            rw.writeLock().lock();
            taken.countDown();
            try {
                done.await();
            } catch (InterruptedException e) {
                System.out.println("interrupted");
            }
            rw.writeLock().unlock();
            other.unlock();
        }, "worker");
        worker.start();
        taken.await();
        token.own(worker);
        ThreadInfo w = mx.getThreadInfo(new long[] {worker.getId()}, true, true)[0];
        System.out.println("worker: " + held(w) + ", token listed by identity: " + listed(w.getLockedSynchronizers(), token));
        String text = w.toString();
        int at = text.indexOf("\tNumber of locked synchronizers = ");
        System.out.println("worker's text: " + (at < 0 ? "no synchronizer lines"
                : text.substring(at, text.indexOf('\n', at)).trim()));
        List<String> lines = new ArrayList<>();
        for (LockInfo l : w.getLockedSynchronizers()) {
            lines.add("  listed " + (text.contains("\t- " + l + "\n") ? "" : "not ") + "as " + l.getClassName());
        }
        Collections.sort(lines);
        for (String line : lines) System.out.println(line);
        System.out.println("main meanwhile: " + held(self(true)));

        List<String> dumped = new ArrayList<>();
        for (ThreadInfo ti : mx.dumpAllThreads(true, true)) {
            if (ti.getThreadId() == worker.getId()) {
                dumped.add("dump's worker: " + held(ti));
            } else if (ti.getThreadId() == Thread.currentThread().getId()) {
                dumped.add("dump's main: " + held(ti));
            }
        }
        Collections.sort(dumped);
        for (String line : dumped) System.out.println(line);

        token.own(null);
        done.countDown();
        worker.join();
        System.out.println("ended worker: " + mx.getThreadInfo(new long[] {worker.getId()}, true, true)[0]);

        // Many locks held at once: more than one round of the search.
        List<ReentrantLock> many = new ArrayList<>();
        for (int i = 0; i < 20; i++) {
            ReentrantLock l = new ReentrantLock(i % 2 == 0);
            l.lock();
            many.add(l);
        }
        System.out.println("twenty: " + self(true).getLockedSynchronizers().length);
        for (ReentrantLock l : many) l.unlock();
        System.out.println("twenty given back: " + self(true).getLockedSynchronizers().length);
    }
}
