package java.util.concurrent.locks;

/**
 * The exclusive side that ReentrantLock and the write lock of ReentrantReadWriteLock share: the
 * owner's holds are counted in the bits of the state that exclusiveMask selects (all of them for
 * ReentrantLock, the low 16 for the read-write lock, whose readers count in the others).
 */
abstract class HoldSync extends AbstractQueuedSynchronizer {
    private static final long serialVersionUID = 3361823446315493164L;

    private final int exclusiveMask;

    HoldSync(int exclusiveMask) {
        this.exclusiveMask = exclusiveMask;
    }

    final int exclusiveCount(int c) {
        return c & exclusiveMask;
    }

    /**
     * Adds holds of the owner to the state c (the caller is the owner); the count may not pass
     * exclusiveMask.
     */
    final void addHolds(int c, int acquires) {
        int holds = exclusiveCount(c) + acquires;
        if (holds > exclusiveMask || holds < 0) {
            throw new Error("Maximum lock count exceeded");
        }
        setState(c + acquires);
    }

    protected final boolean tryRelease(int releases) {
        if (!isHeldExclusively()) {
            throw new IllegalMonitorStateException();
        }
        int next = getState() - releases;
        boolean free = exclusiveCount(next) == 0;
        if (free) {
            setExclusiveOwnerThread(null);
        }
        setState(next);
        return free;
    }

    protected final boolean isHeldExclusively() {
        return getExclusiveOwnerThread() == Thread.currentThread();
    }

    /** The owner, or null when no thread holds the exclusive side. */
    final Thread owner() {
        return exclusiveCount(getState()) == 0 ? null : getExclusiveOwnerThread();
    }

    /** The caller's exclusive holds. */
    final int holdCount() {
        return isHeldExclusively() ? exclusiveCount(getState()) : 0;
    }

    /** The suffix of the locks' toString: "[Unlocked]" or "[Locked by thread name]". */
    final String ownerText() {
        Thread o = owner();
        return o == null ? "[Unlocked]" : "[Locked by thread " + o.getName() + "]";
    }
}
