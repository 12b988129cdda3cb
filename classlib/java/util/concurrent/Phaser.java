package java.util.concurrent;

import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A reusable barrier with a changing number of parties and numbered phases. A tree of phasers
 * shares its root's lock, and its waiters wait on the root's condition advanced: a child phaser whose parties have all arrived arrives once at its
 * parent, only the root advances the phase (running onAdvance), and a child takes up the root's
 * phase the next time it is used.
 */
public class Phaser {
    private static final int MAX_PARTIES = 0xffff;
    private static final int MAX_PHASE = Integer.MAX_VALUE;

    private final Phaser parent;
    private final Phaser root;
    private final ReentrantLock lock;
    private final Condition advanced;         // signalled when the root's phase advances or it terminates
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
            this.advanced = lock.newCondition();
        } else {
            this.root = parent.root;
            this.lock = root.lock;
            this.advanced = root.advanced;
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
            while (parent != null && parties > 0 && unarrived == 0 && !root.terminated) {
                try {
                    advanced.await();
                } catch (InterruptedException ie) {
                    interrupted = true;
                }
                sync();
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
                    advanced.signalAll();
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
        boolean blocking = false;
        lock.lock();
        try {
            try {
                int p;
                while ((p = phaseValue()) == phase) {
                    if (!blocking) {
                        // A fork-join worker waits as in a managed block: its pool may start a
                        // spare worker for the tasks still queued, such as those that arrive.
                        pool = ForkJoinPool.beginBlockingInWorker();
                        blocking = true;
                    }
                    try {
                        if (!timed) {
                            advanced.await();
                        } else if (nanos <= 0L) {
                            return p;
                        } else {
                            nanos = advanced.awaitNanos(nanos);
                        }
                    } catch (InterruptedException ie) {
                        if (interruptible) {
                            throw ie;
                        }
                        interrupted = true;
                    }
                }
                return p;
            } finally {
                if (pool != null) {
                    pool.endBlocking();
                }
                if (interrupted) {
                    Thread.currentThread().interrupt();
                }
            }
        } finally {
            lock.unlock();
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
                advanced.signalAll();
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
