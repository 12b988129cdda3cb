package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Iterator;

/**
 * A counting semaphore. Waiting acquirers queue in arrival order on the semaphore's monitor; a
 * fair semaphore serves only the head of that queue, an unfair one lets any acquirer take permits
 * that are available. tryAcquire() without a time-out always takes available permits.
 */
public class Semaphore implements java.io.Serializable {
    private static final long serialVersionUID = -3222578661600680210L;

    /** A thread waiting for permits. */
    private static final class Waiter {
        final Thread thread = Thread.currentThread();
        final int permits;

        Waiter(int permits) {
            this.permits = permits;
        }
    }

    private final Object lock = new Object();
    private final ArrayDeque<Waiter> waiters = new ArrayDeque<Waiter>();
    private final boolean fair;
    private int permits;

    public Semaphore(int permits) {
        this(permits, false);
    }

    public Semaphore(int permits, boolean fair) {
        this.permits = permits;
        this.fair = fair;
    }

    /** Whether w (null: a barging caller) may take n permits now; lock held. */
    private boolean mayTake(Waiter w, int n, boolean barge) {
        if (permits < n) {
            return false;
        }
        return barge || !fair || waiters.peekFirst() == w;
    }

    /**
     * Takes n permits, waiting for at most nanos when timed; answers whether it took them. An
     * uninterruptible acquire keeps waiting through interrupts and restores the status after.
     */
    private boolean acquire(int n, boolean interruptible, boolean timed, long nanos) throws InterruptedException {
        if (n < 0) {
            throw new IllegalArgumentException();
        }
        if (interruptible && Thread.interrupted()) {
            throw new InterruptedException();
        }
        boolean interrupted = false;
        synchronized (lock) {
            if (mayTake(null, n, waiters.isEmpty())) {
                permits -= n;
                return true;
            }
            if (timed && nanos <= 0L) {
                return false;
            }
            Waiter w = new Waiter(n);
            waiters.addLast(w);
            try {
                while (!mayTake(w, n, false)) {
                    try {
                        if (!timed) {
                            lock.wait();
                        } else if (nanos <= 0L) {
                            return false;
                        } else {
                            nanos = MonitorWait.awaitNanos(lock, nanos);
                        }
                    } catch (InterruptedException ie) {
                        if (interruptible) {
                            throw ie;
                        }
                        interrupted = true;
                    }
                }
                permits -= n;
                return true;
            } finally {
                waiters.remove(w);
                lock.notifyAll();
                if (interrupted) {
                    Thread.currentThread().interrupt();
                }
            }
        }
    }

    public void acquire() throws InterruptedException {
        acquire(1, true, false, 0L);
    }

    public void acquireUninterruptibly() {
        acquireNoInterrupt(1);
    }

    public boolean tryAcquire() {
        return tryAcquire(1);
    }

    public boolean tryAcquire(long timeout, TimeUnit unit) throws InterruptedException {
        return acquire(1, true, true, unit.toNanos(timeout));
    }

    public void release() {
        release(1);
    }

    public void acquire(int permits) throws InterruptedException {
        acquire(permits, true, false, 0L);
    }

    public void acquireUninterruptibly(int permits) {
        acquireNoInterrupt(permits);
    }

    private void acquireNoInterrupt(int n) {
        try {
            acquire(n, false, false, 0L);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public boolean tryAcquire(int permits) {
        if (permits < 0) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            if (this.permits < permits) {
                return false;
            }
            this.permits -= permits;
            return true;
        }
    }

    public boolean tryAcquire(int permits, long timeout, TimeUnit unit) throws InterruptedException {
        return acquire(permits, true, true, unit.toNanos(timeout));
    }

    public void release(int permits) {
        if (permits < 0) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            int next = this.permits + permits;
            if (next < this.permits) {
                throw new Error("Maximum permit count exceeded");
            }
            this.permits = next;
            lock.notifyAll();
        }
    }

    public int availablePermits() {
        synchronized (lock) {
            return permits;
        }
    }

    public int drainPermits() {
        synchronized (lock) {
            int n = permits;
            if (n > 0) {
                permits = 0;
            }
            return n;
        }
    }

    protected void reducePermits(int reduction) {
        if (reduction < 0) {
            throw new IllegalArgumentException();
        }
        synchronized (lock) {
            int next = permits - reduction;
            if (next > permits) {
                throw new Error("Permit count underflow");
            }
            permits = next;
        }
    }

    public boolean isFair() {
        return fair;
    }

    public final boolean hasQueuedThreads() {
        return getQueueLength() > 0;
    }

    public final int getQueueLength() {
        synchronized (lock) {
            return waiters.size();
        }
    }

    protected Collection<Thread> getQueuedThreads() {
        synchronized (lock) {
            ArrayList<Thread> list = new ArrayList<Thread>();
            for (Iterator<Waiter> it = waiters.descendingIterator(); it.hasNext();) {
                list.add(it.next().thread);
            }
            return list;
        }
    }

    public String toString() {
        return super.toString() + "[Permits = " + availablePermits() + "]";
    }
}
