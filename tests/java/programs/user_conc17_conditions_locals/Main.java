import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.*;

// Condition timed waits (awaitNanos, awaitUntil and their results), awaitUninterruptibly through an
// interrupt, ThreadLocal.withInitial and remove, InheritableThreadLocal.childValue with threads and
// a reused pool worker, and thread priorities against a thread group's maximum.
public class Main {
    public static void main(String[] args) throws Exception {
        // Condition timed waits
        final ReentrantLock lock = new ReentrantLock();
        final Condition cond = lock.newCondition();
        lock.lock();
        try {
            long left = cond.awaitNanos(20000000L);
            System.out.println("awaitNanos timed out, left<=0: " + (left <= 0));
            System.out.println("awaitNanos(0) " + (cond.awaitNanos(0) <= 0) + " negative " + (cond.awaitNanos(-10) <= 0));
            boolean r = cond.awaitUntil(new Date(System.currentTimeMillis() + 20));
            System.out.println("awaitUntil deadline passed: " + r);
            System.out.println("awaitUntil past: " + cond.awaitUntil(new Date(0)));
            System.out.println("await(time) timeout: " + cond.await(10, TimeUnit.MILLISECONDS));
        } finally {
            lock.unlock();
        }
        final AtomicBoolean ready = new AtomicBoolean();
        Thread signaller = new Thread() {
            public void run() {
                lock.lock();
                try {
                    ready.set(true);
                    cond.signalAll();
                } finally {
                    lock.unlock();
                }
            }
        };
        lock.lock();
        try {
            signaller.start();
            long left = TimeUnit.SECONDS.toNanos(60);
            while (!ready.get() && left > 0) left = cond.awaitNanos(left);
            System.out.println("signalled before timeout: " + (left > 0) + " " + ready.get());
        } finally {
            lock.unlock();
        }
        signaller.join();
        ready.set(false);
        Thread sig2 = new Thread() {
            public void run() {
                lock.lock();
                try { ready.set(true); cond.signal(); } finally { lock.unlock(); }
            }
        };
        lock.lock();
        try {
            sig2.start();
            boolean inTime = true;
            Date deadline = new Date(System.currentTimeMillis() + 60000);
            while (!ready.get() && inTime) inTime = cond.awaitUntil(deadline);
            System.out.println("awaitUntil signalled: " + inTime);
        } finally {
            lock.unlock();
        }
        sig2.join();
        try {
            cond.awaitNanos(1);
        } catch (IllegalMonitorStateException e) {
            System.out.println("await without lock: " + e);
        }
        try {
            cond.signal();
        } catch (IllegalMonitorStateException e) {
            System.out.println("signal without lock: " + e);
        }
        lock.lock();
        Thread.currentThread().interrupt();
        try {
            cond.awaitNanos(1000000000L);
        } catch (InterruptedException e) {
            System.out.println("interrupted awaitNanos: " + e + " holds lock " + lock.isHeldByCurrentThread());
        } finally {
            lock.unlock();
        }
        // awaitUninterruptibly keeps waiting through an interrupt and returns with the flag set
        final Thread main = Thread.currentThread();
        final AtomicBoolean sent = new AtomicBoolean();
        Thread poker = new Thread() {
            public void run() {
                while (true) {
                    lock.lock();
                    try {
                        if (lock.hasWaiters(cond)) {
                            main.interrupt();
                            sent.set(true);
                            cond.signal();
                            return;
                        }
                    } finally {
                        lock.unlock();
                    }
                    Thread.yield();
                }
            }
        };
        lock.lock();
        try {
            poker.start();
            while (!sent.get()) cond.awaitUninterruptibly();
            System.out.println("awaitUninterruptibly returned, interrupted " + Thread.interrupted());
        } finally {
            lock.unlock();
        }
        poker.join();

        // ThreadLocal.withInitial and remove
        final AtomicInteger inits = new AtomicInteger();
        final ThreadLocal<List<String>> tl = ThreadLocal.withInitial(() -> {
            inits.incrementAndGet();
            return new ArrayList<String>();
        });
        tl.get().add("a");
        tl.get().add("b");
        System.out.println("withInitial " + tl.get() + " inits " + inits);
        tl.remove();
        System.out.println("after remove " + tl.get() + " inits " + inits);
        tl.set(null);
        System.out.println("set null keeps null: " + tl.get() + " inits " + inits);
        try {
            ThreadLocal.withInitial(null);
        } catch (NullPointerException e) {
            System.out.println("withInitial(null): " + e);
        }
        Thread other = new Thread(() -> tl.get().add("other"));
        other.start();
        other.join();
        System.out.println("other thread initialises its own: inits " + inits + " mine " + tl.get());

        // InheritableThreadLocal with childValue, and pools that reuse threads
        final InheritableThreadLocal<String> itl = new InheritableThreadLocal<String>() {
            protected String childValue(String parent) {
                return parent == null ? null : parent + ">child";
            }
            protected String initialValue() {
                return "init";
            }
        };
        System.out.println("itl initial " + itl.get());
        itl.set("root");
        final String[] seen = new String[2];
        Thread kid = new Thread(() -> {
            seen[0] = itl.get();
            Thread grandkid = new Thread(() -> seen[1] = itl.get());
            grandkid.start();
            try { grandkid.join(); } catch (InterruptedException e) { }
        });
        itl.set("root2");
        System.out.println("value set after creation does not reach the child");
        kid.start();
        kid.join();
        System.out.println("kid " + seen[0] + " grandkid " + seen[1]);
        itl.set("for-pool");
        ExecutorService pool = Executors.newFixedThreadPool(1);
        System.out.println("pool worker inherits at creation: " + pool.submit(() -> itl.get()).get());
        itl.set("changed");
        System.out.println("reused worker keeps the old copy: " + pool.submit(() -> itl.get()).get());
        pool.submit(() -> itl.set("worker-set")).get();
        System.out.println("worker's own set stays: " + pool.submit(() -> itl.get()).get() + " main " + itl.get());
        pool.shutdown();
        pool.awaitTermination(60, TimeUnit.SECONDS);
        itl.remove();
        Thread afterRemove = new Thread(() -> seen[0] = itl.get());
        afterRemove.start();
        afterRemove.join();
        System.out.println("child of a thread without a value: " + seen[0] + " main " + itl.get());

        // Thread priorities
        Thread p = new Thread(() -> { });
        for (int pr : new int[] { 0, 11, -1 }) {
            try {
                p.setPriority(pr);
            } catch (IllegalArgumentException e) {
                System.out.println("setPriority(" + pr + "): " + e);
            }
        }
        p.setPriority(Thread.MIN_PRIORITY);
        System.out.println("min " + p.getPriority());
        ThreadGroup low = new ThreadGroup("low");
        low.setMaxPriority(4);
        Thread inLow = new Thread(low, () -> { }, "inLow");
        System.out.println("new thread in low group: " + inLow.getPriority());
        inLow.setPriority(9);
        System.out.println("set 9 in group max 4: " + inLow.getPriority());
        Thread.currentThread().setPriority(8);
        Thread inherits = new Thread(() -> { });
        Thread inLow2 = new Thread(low, () -> { });
        System.out.println("inherit from creator 8: " + inherits.getPriority() + " in low " + inLow2.getPriority());
        Thread.currentThread().setPriority(Thread.NORM_PRIORITY);
        low.setMaxPriority(2);
        System.out.println("lower group max later: existing " + inLow.getPriority() + " group " + low.getMaxPriority());
        low.setMaxPriority(11);
        low.setMaxPriority(0);
        System.out.println("out-of-range group max ignored: " + low.getMaxPriority());
        final int[] runPrio = new int[1];
        Thread started = new Thread(() -> runPrio[0] = Thread.currentThread().getPriority());
        started.setPriority(Thread.MAX_PRIORITY);
        started.start();
        started.join();
        System.out.println("priority seen inside " + runPrio[0] + " after death " + started.getPriority());
    }
}
