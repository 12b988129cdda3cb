import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.Lock;
import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;
import java.util.concurrent.locks.ReentrantReadWriteLock;
import java.util.concurrent.locks.StampedLock;

/**
 * Locks of java.util.concurrent.locks and LockSupport: holds, try and timed acquisition that
 * expires, interrupts of threads blocked in lockInterruptibly, Condition.await and park, the order
 * of a fair lock, read-write semantics, StampedLock's optimistic reads, and the texts.
 */
public class Main {
    /** The text without the identity hash (class name, then the bracketed state). */
    static String text(Object o) {
        String s = o.toString();
        return s.substring(0, s.indexOf('@')) + s.substring(s.indexOf('['));
    }

    interface Body {
        Object run() throws Exception;
    }

    /** Runs the body on another thread and answers its result or what it threw. */
    static String onOtherThread(final Body body) throws InterruptedException {
        final String[] result = new String[1];
        Thread t = new Thread() {
            public void run() {
                result[0] = outcome(body);
            }
        };
        t.start();
        t.join();
        return result[0];
    }

    static String outcome(Body body) {
        try {
            return String.valueOf(body.run());
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    /** Starts a thread that records what the body answers or throws, and whether it is interrupted. */
    static Thread start(final Body body, final List<String> log) {
        Thread t = new Thread() {
            public void run() {
                String r = outcome(body);
                synchronized (log) {
                    log.add(r + (Thread.currentThread().isInterrupted() ? " interrupted" : ""));
                }
            }
        };
        t.start();
        return t;
    }

    static void waitUntil(Thread t, Thread.State state) {
        while (t.getState() != state) {
            Thread.yield();
        }
    }

    public static void main(String[] args) throws Exception {
        reentrantLock();
        interrupts();
        conditions();
        fairness();
        readWrite();
        stamped();
        parking();
    }

    static void reentrantLock() throws Exception {
        final ReentrantLock lock = new ReentrantLock();
        System.out.println(text(lock) + " fair " + lock.isFair() + " " + new ReentrantLock(true).isFair());
        lock.lock();
        lock.lock();
        System.out.println(text(lock) + " holds " + lock.getHoldCount() + " mine " + lock.isHeldByCurrentThread());
        System.out.println("other tryLock " + onOtherThread(new Body() {
            public Object run() {
                return lock.tryLock();
            }
        }) + " timed " + onOtherThread(new Body() {
            public Object run() throws Exception {
                return lock.tryLock(20, TimeUnit.MILLISECONDS);
            }
        }) + " unlock " + onOtherThread(new Body() {
            public Object run() {
                lock.unlock();
                return "unlocked";
            }
        }));
        lock.unlock();
        lock.unlock();
        System.out.println(text(lock) + " locked " + lock.isLocked() + " other tryLock " + onOtherThread(new Body() {
            public Object run() {
                boolean got = lock.tryLock();
                lock.unlock();
                return got;
            }
        }) + " unlock unheld " + outcome(new Body() {
            public Object run() {
                lock.unlock();
                return "unlocked";
            }
        }));
    }

    static void interrupts() throws Exception {
        final ReentrantLock lock = new ReentrantLock();
        List<String> log = new ArrayList<String>();
        lock.lock();
        Thread interruptible = start(new Body() {
            public Object run() throws Exception {
                lock.lockInterruptibly();
                lock.unlock();
                return "acquired";
            }
        }, log);
        while (!lock.hasQueuedThread(interruptible)) {
            Thread.yield();
        }
        interruptible.interrupt();
        interruptible.join();
        Thread plain = start(new Body() {
            public Object run() {
                lock.lock();
                lock.unlock();
                return "acquired";
            }
        }, log);
        while (!lock.hasQueuedThread(plain)) {
            Thread.yield();
        }
        plain.interrupt();
        Thread.sleep(5);
        System.out.println("queued after interrupt " + lock.getQueueLength());
        lock.unlock();
        plain.join();
        System.out.println("lockInterruptibly: " + log.get(0) + "; lock: " + log.get(1));
    }

    static void conditions() throws Exception {
        final ReentrantLock lock = new ReentrantLock();
        final Condition ready = lock.newCondition();
        final List<String> log = new ArrayList<String>();
        Thread waiter = start(new Body() {
            public Object run() throws Exception {
                lock.lock();
                try {
                    ready.await();
                    return "signalled";
                } finally {
                    System.out.println("waiter holds the lock again " + lock.isHeldByCurrentThread());
                    lock.unlock();
                }
            }
        }, log);
        waitUntil(waiter, Thread.State.WAITING);
        lock.lock();
        System.out.println("waiters " + lock.hasWaiters(ready) + " " + lock.getWaitQueueLength(ready));
        lock.unlock();
        waiter.interrupt();
        waiter.join();
        System.out.println("await interrupted: " + log.get(0));
        lock.lock();
        boolean timed = ready.await(10, TimeUnit.MILLISECONDS);
        long nanos = ready.awaitNanos(1000000);
        System.out.println("timed await " + timed + " awaitNanos expired " + (nanos <= 0) + " held "
                + lock.isHeldByCurrentThread());
        lock.unlock();
        final List<String> order = new ArrayList<String>();
        Thread[] waiters = new Thread[3];
        for (int i = 0; i < 3; i++) {
            final String name = "w" + i;
            waiters[i] = start(new Body() {
                public Object run() throws Exception {
                    lock.lock();
                    try {
                        ready.await();
                        order.add(name);
                        return name;
                    } finally {
                        lock.unlock();
                    }
                }
            }, log);
            waitUntil(waiters[i], Thread.State.WAITING);
        }
        lock.lock();
        ready.signal();
        ready.signal();
        lock.unlock();
        waiters[0].join();
        waiters[1].join();
        lock.lock();
        ready.signalAll();
        lock.unlock();
        waiters[2].join();
        System.out.println("signal order " + order);
        System.out.println("await without the lock " + outcome(new Body() {
            public Object run() throws Exception {
                ready.await();
                return "returned";
            }
        }) + ", signal " + outcome(new Body() {
            public Object run() {
                ready.signal();
                return "returned";
            }
        }));
    }

    static void fairness() throws Exception {
        final ReentrantLock fair = new ReentrantLock(true);
        final List<String> order = new ArrayList<String>();
        fair.lock();
        Thread[] threads = new Thread[5];
        for (int i = 0; i < threads.length; i++) {
            final String name = "t" + i;
            threads[i] = new Thread() {
                public void run() {
                    fair.lock();
                    try {
                        order.add(name);
                    } finally {
                        fair.unlock();
                    }
                }
            };
            threads[i].start();
            while (fair.getQueueLength() != i + 1) {
                Thread.yield();
            }
        }
        System.out.println("queued " + fair.getQueueLength() + " first is t0 " + fair.hasQueuedThread(threads[0]));
        fair.unlock();
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("fair order " + order);
    }

    static void readWrite() throws Exception {
        final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        final Lock read = rw.readLock();
        final Lock write = rw.writeLock();
        read.lock();
        read.lock();
        System.out.println(text(rw) + " " + text(read) + " holds " + rw.getReadHoldCount() + " other read "
                + onOtherThread(new Body() {
                    public Object run() {
                        boolean got = read.tryLock();
                        int count = rw.getReadLockCount();
                        read.unlock();
                        return got + " count " + count;
                    }
                }) + " other write " + onOtherThread(new Body() {
                    public Object run() {
                        return write.tryLock();
                    }
                }) + " upgrade " + write.tryLock());
        read.unlock();
        read.unlock();
        write.lock();
        System.out.println(text(write) + " " + rw.isWriteLocked() + " " + rw.isWriteLockedByCurrentThread()
                + " other read " + onOtherThread(new Body() {
                    public Object run() throws Exception {
                        return read.tryLock(10, TimeUnit.MILLISECONDS);
                    }
                }));
        read.lock();   // the writer may read: then it steps down
        write.unlock();
        System.out.println("downgraded " + text(rw) + " other read " + onOtherThread(new Body() {
            public Object run() {
                boolean got = read.tryLock();
                read.unlock();
                return got;
            }
        }) + " other write " + onOtherThread(new Body() {
            public Object run() {
                return write.tryLock();
            }
        }));
        read.unlock();
        System.out.println("unlock unheld read " + outcome(new Body() {
            public Object run() {
                read.unlock();
                return "unlocked";
            }
        }) + ", read condition " + outcome(new Body() {
            public Object run() {
                return read.newCondition();
            }
        }));
    }

    static void stamped() throws Exception {
        final StampedLock sl = new StampedLock();
        long optimistic = sl.tryOptimisticRead();
        System.out.println("optimistic " + (optimistic != 0) + " valid " + sl.validate(optimistic) + " " + text(sl));
        long w = sl.writeLock();
        System.out.println("while writing: valid " + sl.validate(optimistic) + " optimistic " + sl.tryOptimisticRead()
                + " " + text(sl) + " other read " + onOtherThread(new Body() {
                    public Object run() {
                        return sl.tryReadLock();
                    }
                }));
        sl.unlockWrite(w);
        System.out.println("after writing: valid " + sl.validate(optimistic) + " wrong stamp " + outcome(new Body() {
            public Object run() {
                sl.unlockWrite(1L);
                return "unlocked";
            }
        }));
        long r1 = sl.readLock();
        long r2 = sl.tryReadLock();
        System.out.println(text(sl) + " " + sl.getReadLockCount() + " writer " + onOtherThread(new Body() {
            public Object run() throws Exception {
                return sl.tryWriteLock(10, TimeUnit.MILLISECONDS);
            }
        }) + " convert with two readers " + sl.tryConvertToWriteLock(r1));
        sl.unlockRead(r2);
        long converted = sl.tryConvertToWriteLock(r1);
        System.out.println("converted " + (converted != 0) + " " + sl.isWriteLocked() + " " + sl.isReadLocked());
        long back = sl.tryConvertToReadLock(converted);
        System.out.println("back to reading " + sl.isReadLocked() + " " + sl.getReadLockCount());
        long opt = sl.tryConvertToOptimisticRead(back);
        System.out.println("to optimistic " + sl.validate(opt) + " " + text(sl));
        Lock view = sl.asWriteLock();
        view.lock();
        System.out.println("view " + sl.isWriteLocked());
        view.unlock();
    }

    static void parking() throws Exception {
        LockSupport.unpark(Thread.currentThread());
        LockSupport.park();
        LockSupport.parkNanos(1000000);
        LockSupport.parkUntil(System.currentTimeMillis() + 5);
        System.out.println("permit consumed, timed parks expired");
        final Object blocker = "the blocker";
        final List<String> log = new ArrayList<String>();
        Thread parked = start(new Body() {
            public Object run() {
                LockSupport.park(blocker);
                return "returned";
            }
        }, log);
        while (LockSupport.getBlocker(parked) != blocker) {
            Thread.yield();
        }
        waitUntil(parked, Thread.State.WAITING);
        parked.interrupt();
        parked.join();
        System.out.println("park interrupted: " + log.get(0) + " blocker after " + LockSupport.getBlocker(parked));
        Thread unparked = start(new Body() {
            public Object run() {
                LockSupport.parkNanos(blocker, 60000000000L);
                return "returned";
            }
        }, log);
        waitUntil(unparked, Thread.State.TIMED_WAITING);
        LockSupport.unpark(unparked);
        unparked.join();
        System.out.println("timed park unparked: " + log.get(1) + ", getBlocker(null) " + outcome(new Body() {
            public Object run() {
                return LockSupport.getBlocker(null);
            }
        }));
    }
}
