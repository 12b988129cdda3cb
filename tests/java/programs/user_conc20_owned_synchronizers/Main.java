import java.lang.management.*;
import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.locks.*;

// The locked synchronizers of ThreadInfo follow ownership through many locks taken and given up,
// a lock handed from one thread to another, the same lock taken again, read locks (not owned),
// and an ownable synchronizer of the program's own whose owner is set by another thread.
public class Main {
    static final ThreadMXBean mx = ManagementFactory.getThreadMXBean();

    // a synchronizer whose owner anyone may set
    static class Token extends AbstractOwnableSynchronizer {
        void give(Thread t) {
            setExclusiveOwnerThread(t);
        }
    }

    // a non-reentrant lock of the program's own, so that its identity is the synchronizer's
    static class Mutex extends AbstractQueuedSynchronizer {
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

        void lock() {
            acquire(1);
        }

        void unlock() {
            release(1);
        }
    }

    static final Map<Integer, String> names = new HashMap<>();

    static String label(Object o, String name) {
        names.put(System.identityHashCode(o), name);
        return name;
    }

    static List<String> held(Thread t) {
        List<String> r = new ArrayList<>();
        for (LockInfo li : mx.getThreadInfo(new long[] {t.getId()}, false, true)[0].getLockedSynchronizers()) {
            String n = names.get(li.getIdentityHashCode());
            r.add(n == null ? "unnamed " + li.getClassName() : n + " " + li.getClassName().replaceAll(".*\\.", ""));
        }
        Collections.sort(r);
        return r;
    }

    public static void main(String[] args) throws Exception {
        Thread me = Thread.currentThread();
        Mutex[] locks = new Mutex[10];
        for (int i = 0; i < locks.length; i++) {
            locks[i] = new Mutex();
            label(locks[i], "m" + i);
            locks[i].lock();
        }
        System.out.println("ten held: " + held(me));
        for (int i = 1; i < locks.length; i += 2) locks[i].unlock();
        System.out.println("odd ones given up: " + held(me));
        // many short-lived locks taken and given up
        for (int i = 0; i < 1000; i++) {
            ReentrantLock l = new ReentrantLock(i % 2 == 0);
            l.lock();
            l.unlock();
            Mutex m = new Mutex();
            m.lock();
            m.unlock();
        }
        locks[3].lock();
        System.out.println("after two thousand others, m3 again: " + held(me));
        ReentrantLock twice = new ReentrantLock();
        twice.lock();
        twice.lock();
        twice.unlock();
        System.out.println("a reentrant lock held once of twice: " + held(me).contains("unnamed java.util.concurrent.locks.ReentrantLock$NonfairSync"));
        twice.unlock();
        locks[3].unlock();
        for (int i = 0; i < locks.length; i += 2) locks[i].unlock();
        System.out.println("all given up: " + held(me));

        // handed over: taken by a, given up, taken by b
        ReentrantLock baton = new ReentrantLock();
        label(baton, "baton");
        ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        CountDownLatch aHolds = new CountDownLatch(1), aGo = new CountDownLatch(1), bHolds = new CountDownLatch(1),
                bGo = new CountDownLatch(1);
        Thread a = new Thread(() -> {
            baton.lock();
            rw.readLock().lock();
            aHolds.countDown();
            await(aGo);
            baton.unlock();
            rw.readLock().unlock();
        }, "a");
        Thread b = new Thread(() -> {
            baton.lock();
            rw.writeLock().lock();
            bHolds.countDown();
            await(bGo);
            rw.writeLock().unlock();
            baton.unlock();
        }, "b");
        a.start();
        aHolds.await();
        System.out.println("a holds " + held(a) + " (a read lock is no exclusive owner)");
        b.start();
        while (!baton.hasQueuedThread(b)) Thread.sleep(1);
        System.out.println("b waits, holds " + held(b));
        aGo.countDown();
        bHolds.await();
        a.join();
        System.out.println("b holds " + held(b));
        bGo.countDown();
        b.join();

        // the program's own synchronizer, its owner set from main
        Token token = new Token();
        label(token, "token");
        CountDownLatch stop = new CountDownLatch(1);
        Thread c = new Thread(() -> await(stop), "c");
        c.start();
        token.give(c);
        System.out.println("c given the token: " + held(c) + ", main " + held(me));
        token.give(me);
        System.out.println("main given it: " + held(c) + ", main " + held(me));
        token.give(c);
        System.out.println("back to c: " + held(c) + ", main " + held(me));
        token.give(null);
        System.out.println("nobody: " + held(c) + ", main " + held(me));
        stop.countDown();
        c.join();
    }

    static void await(CountDownLatch l) {
        try {
            l.await();
        } catch (InterruptedException e) {
            throw new AssertionError(e);
        }
    }
}
