package java.util.concurrent;

import java.util.concurrent.locks.LockSupport;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A reusable barrier with a changing number of parties and numbered phases. A tree of phasers
 * shares its root's lock, and its waiters queue in the root: a child phaser whose parties have all
 * arrived arrives once at its parent, only the root advances the phase (running onAdvance, then
 * waking every waiter), and a child takes up the root's phase the next time it is used. A waiting
 * thread is parked with its queue node as its blocker.
 */
public class Phaser {
    private static final int MAX_PARTIES = 0xffff;
    private static final int MAX_PHASE = Integer.MAX_VALUE;

    private final Phaser parent;
    private final Phaser root;
    private final ReentrantLock lock;
    private QNode waiters;                    // in the root: threads waiting for an advance or the end
    private int phase;
    private int parties;
    private int unarrived;
    private boolean terminated;               // meaningful in the root only
    private boolean advancedByLastArrival;    // in the root: whether the last arrival advanced the phase

    public Phaser() {
        this(null, 0);
    }

    public Phaser(int parties) {
        this(null, parties);
    }

    public Phaser(Phaser parent) {
        this(parent, 0);
    }

    public Phaser(Phaser parent, int parties) {
        if (parties < 0 || parties > MAX_PARTIES) {
            throw new IllegalArgumentException("Illegal number of parties");
        }
        this.parent = parent;
        if (parent == null) {
            this.root = this;
            this.lock = new ReentrantLock();
        } else {
            this.root = parent.root;
            this.lock = root.lock;
            lock.lock();
            try {
                parent.sync();
                this.phase = parent.phase;
                if (parties > 0) {
                    parent.doRegister(1);
                }
            } finally {
                lock.unlock();
            }
        }
        this.parties = parties;
        this.unarrived = parties;
    }

    /** A thread waiting in the root's queue until the phase advances or the tree terminates. */
    static final class QNode {
        final Thread thread = Thread.currentThread();
        QNode next;
        boolean queued;
    }

    /**
     * Parks the caller (lock held) in the root's queue until the phase advances or the tree
     * terminates, for at most nanos when timed; answers what is left of nanos. The caller looks
     * at the phase again after each return, and takes q out with leave once it stops waiting.
     */
    private long parkUntilAdvanced(QNode q, boolean timed, long nanos) {
        if (!q.queued) {
            q.next = root.waiters;
            root.waiters = q;
            q.queued = true;
        }
        return LockParking.park(lock, q, timed, nanos);
    }

    /** Takes q out of the root's queue, unless an advance already released it; lock held. */
    private void leave(QNode q) {
        if (!q.queued) {
            return;
        }
        q.queued = false;
        QNode prev = null;
        for (QNode p = root.waiters; p != null; prev = p, p = p.next) {
            if (p == q) {
                if (prev == null) {
                    root.waiters = q.next;
                } else {
                    prev.next = q.next;
                }
                return;
            }
        }
    }

    /** Wakes every waiting thread after an advance or the end of the tree; lock held, root only. */
    private void releaseWaiters() {
        QNode q = waiters;
        waiters = null;
        for (; q != null; q = q.next) {
            q.queued = false;
            LockSupport.unpark(q.thread);
        }
    }

    /** Takes up the root's phase after an advance; lock held. */
    private void sync() {
        if (parent != null) {
            parent.sync();
            if (phase != parent.phase) {
                phase = parent.phase;
                // the phase that ended the tree starts no new count of arrivals
                if (!root.terminated) {
                    unarrived = parties;
                }
            }
        }
    }

    /** The phase as the API shows it: negative once the tree is terminated; lock held. */
    private int phaseValue() {
        sync();
        return root.terminated ? phase + Integer.MIN_VALUE : phase;
    }

    private String badArrive() {
        return "Attempted arrival of unregistered party for " + this;
    }

    private int doRegister(int n) {
        lock.lock();
        try {
            sync();
            // A child whose parties have all arrived waits for the root to advance first.
            boolean interrupted = false;
            QNode q = null;
            while (parent != null && parties > 0 && unarrived == 0 && !root.terminated) {
                if (q == null) {
                    q = new QNode();
                }
                parkUntilAdvanced(q, false, 0L);
                interrupted |= Thread.interrupted();
                sync();
            }
            if (q != null) {
                leave(q);
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
            if (root.terminated) {
                return phaseValue();
            }
            if (parties + n > MAX_PARTIES) {
                throw new IllegalStateException("Attempt to register more than " + MAX_PARTIES + " parties for " + this);
            }
            if (parties == 0 && parent != null && n > 0) {
                parent.doRegister(1);
            }
            parties += n;
            unarrived += n;
            return phase;
        } finally {
            lock.unlock();
        }
    }

    private int doArrive(boolean deregister) {
        lock.lock();
        try {
            int p = phaseValue();
            if (p < 0) {
                return p;
            }
            if (unarrived <= 0) {
                throw new IllegalStateException(badArrive());
            }
            unarrived--;
            if (deregister) {
                parties--;
            }
            root.advancedByLastArrival = false;
            if (unarrived == 0) {
                if (parent != null) {
                    parent.doArrive(parties == 0);
                } else {
                    advancedByLastArrival = true;
                    boolean end = onAdvance(p, parties);
                    phase = (p + 1) & MAX_PHASE;
                    // A phaser that ends here counts none of its parties as unarrived in the new phase
                    unarrived = end ? 0 : parties;
                    if (end) {
                        terminated = true;
                    }
                    releaseWaiters();
                }
            }
            return p;
        } finally {
            lock.unlock();
        }
    }

    public int register() {
        return doRegister(1);
    }

    public int bulkRegister(int parties) {
        if (parties < 0) {
            throw new IllegalArgumentException();
        }
        if (parties == 0) {
            return getPhase();
        }
        return doRegister(parties);
    }

    public int arrive() {
        return doArrive(false);
    }

    public int arriveAndDeregister() {
        return doArrive(true);
    }

    /** The party whose arrival advanced the phase gets the next phase number, the others wait for it. */
    public int arriveAndAwaitAdvance() {
        int p;
        lock.lock();
        try {
            p = doArrive(false);
            if (p >= 0 && root.advancedByLastArrival) {
                return (p + 1) & MAX_PHASE;
            }
        } finally {
            lock.unlock();
        }
        return p < 0 ? p : awaitAdvance(p);
    }

    /**
     * Waits until the phase is no longer phase, for at most nanos when timed; answers the new
     * phase, or phase itself when the time ran out.
     */
    private int await(int phase, boolean interruptible, boolean timed, long nanos) throws InterruptedException {
        if (phase < 0) {
            return phase;
        }
        boolean interrupted = false;
        ForkJoinPool pool = null;
        QNode q = null;
        lock.lock();
        try {
            int p;
            while ((p = phaseValue()) == phase) {
                if (q == null) {
                    // A fork-join worker waits as in a managed block: its pool may start a
                    // spare worker for the tasks still queued, such as those that arrive.
                    pool = ForkJoinPool.beginBlockingInWorker();
                    q = new QNode();
                }
                if (Thread.interrupted()) {
                    if (interruptible) {
                        throw new InterruptedException();
                    }
                    interrupted = true;
                }
                if (timed && nanos <= 0L) {
                    return p;
                }
                nanos = parkUntilAdvanced(q, timed, nanos);
            }
            return p;
        } finally {
            if (q != null) {
                leave(q);
            }
            lock.unlock();
            if (pool != null) {
                pool.endBlocking();
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }
    }

    public int awaitAdvance(int phase) {
        try {
            return await(phase, false, false, 0L);
        } catch (InterruptedException cannotHappen) {
            throw new AssertionError(cannotHappen);
        }
    }

    public int awaitAdvanceInterruptibly(int phase) throws InterruptedException {
        return await(phase, true, false, 0L);
    }

    public int awaitAdvanceInterruptibly(int phase, long timeout, TimeUnit unit)
        throws InterruptedException, TimeoutException {
        int p = await(phase, true, true, unit.toNanos(timeout));
        if (p == phase && phase >= 0) {
            throw new TimeoutException();
        }
        return p;
    }

    public void forceTermination() {
        lock.lock();
        try {
            if (!root.terminated) {
                root.terminated = true;
                root.releaseWaiters();
            }
        } finally {
            lock.unlock();
        }
    }

    public final int getPhase() {
        lock.lock();
        try {
            return phaseValue();
        } finally {
            lock.unlock();
        }
    }

    public int getRegisteredParties() {
        lock.lock();
        try {
            return parties;
        } finally {
            lock.unlock();
        }
    }

    public int getArrivedParties() {
        lock.lock();
        try {
            sync();
            return parties - unarrived;
        } finally {
            lock.unlock();
        }
    }

    public int getUnarrivedParties() {
        lock.lock();
        try {
            sync();
            return unarrived;
        } finally {
            lock.unlock();
        }
    }

    public Phaser getParent() {
        return parent;
    }

    public Phaser getRoot() {
        return root;
    }

    public boolean isTerminated() {
        lock.lock();
        try {
            return root.terminated;
        } finally {
            lock.unlock();
        }
    }

    protected boolean onAdvance(int phase, int registeredParties) {
        return registeredParties == 0;
    }

    public String toString() {
        lock.lock();
        try {
            sync();
            return super.toString() + "[phase = " + phaseValue() + " parties = " + parties + " arrived = "
                + (parties - unarrived) + "]";
        } finally {
            lock.unlock();
        }
    }
}
