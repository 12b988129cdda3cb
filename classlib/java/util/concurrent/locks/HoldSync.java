package java.util.concurrent.locks;

/**
 * The exclusive side that ReentrantLock and the write lock of ReentrantReadWriteLock share: the
 * owner's holds are counted in the bits of a synchronizer's state that a mask selects (all of them
 * for ReentrantLock, the low 16 for the read-write lock, whose readers count in the others). The
 * locks' synchronizers extend AbstractQueuedSynchronizer directly (their class chains are part of
 * the locks' serialized form), so the shared steps take the synchronizer as an argument.
 */
final class HoldSync {
    private HoldSync() {
    }

    static int exclusiveCount(int c, int mask) {
        return c & mask;
    }

    /**
     * Adds holds of the owner to the state c of s (the caller is the owner); the count may not
     * pass mask.
     */
    static void addHolds(AbstractQueuedSynchronizer s, int c, int acquires, int mask) {
        int holds = exclusiveCount(c, mask) + acquires;
        if (holds > mask || holds < 0) {
            throw new Error("Maximum lock count exceeded");
        }
        s.setState(c + acquires);
    }

    /** Gives up holds of the owner; answers whether the exclusive side is now free. */
    static boolean release(AbstractQueuedSynchronizer s, int releases, int mask) {
        if (!heldByCaller(s)) {
            throw new IllegalMonitorStateException();
        }
        int next = s.getState() - releases;
        boolean free = exclusiveCount(next, mask) == 0;
        if (free) {
            s.setExclusiveOwnerThread(null);
        }
        s.setState(next);
        return free;
    }

    static boolean heldByCaller(AbstractQueuedSynchronizer s) {
        return s.getExclusiveOwnerThread() == Thread.currentThread();
    }

    /** The owner, or null when no thread holds the exclusive side. */
    static Thread owner(AbstractQueuedSynchronizer s, int mask) {
        return exclusiveCount(s.getState(), mask) == 0 ? null : s.getExclusiveOwnerThread();
    }

    /** The caller's exclusive holds. */
    static int holdCount(AbstractQueuedSynchronizer s, int mask) {
        return heldByCaller(s) ? exclusiveCount(s.getState(), mask) : 0;
    }

    /** The suffix of the locks' toString: "[Unlocked]" or "[Locked by thread name]". */
    static String ownerText(AbstractQueuedSynchronizer s, int mask) {
        Thread o = owner(s, mask);
        return o == null ? "[Unlocked]" : "[Locked by thread " + o.getName() + "]";
    }
}
