package javax.realtime;

/**
 * Memory whose objects live while at least one thread is inside it. A scope takes its backing
 * blocks when the first thread enters it and gives them back, with every object in it, when the
 * last one leaves. Its parent is the innermost scope on the scope stack of the thread that enters
 * it first (none: the primordial scope); while it is in use every entry must come from that parent
 * (ScopedCycleException otherwise). Its level on the scope stack orders the assignment rules: an
 * object of a scope may refer to objects of the scope's ancestors, the heap and immortal memory,
 * never the other way round.
 */
public abstract class ScopedMemory extends MemoryArea {
    public ScopedMemory(long size) {
        this(size, null);
    }

    public ScopedMemory(long size, Runnable logic) {
        if (size < 0) {
            throw new IllegalArgumentException("negative size");
        }
        long blocks = (size + blockSize() - 1) / blockSize();
        if (blocks > Integer.MAX_VALUE) {
            throw new OutOfMemoryError("scoped memory of " + size + " bytes");
        }
        this.sizeInBytes = size;
        this.logic = logic;
        this.scopeStackIndex = -1;
        this.maxAssignableScopeStackIndex = -1;
    }

    public ScopedMemory(SizeEstimator size) {
        this(estimate(size), null);
    }

    public ScopedMemory(SizeEstimator size, Runnable logic) {
        this(estimate(size), logic);
    }

    static long estimate(SizeEstimator size) {
        if (size == null) {
            throw new IllegalArgumentException("size estimator is null");
        }
        return size.getEstimate();
    }

    /** The innermost scope on the current thread's scope stack, or null (the primordial scope). */
    static ScopedMemory currentScope() {
        for (int i = getMemoryAreaStackDepth() - 1; i >= 0; i--) {
            MemoryArea a = getOuterMemoryArea0(i);
            if (a instanceof ScopedMemory) {
                return (ScopedMemory) a;
            }
        }
        return null;
    }

    /** Takes one reference for the current thread: sets the parent and the backing on the first. */
    private void acquire() {
        ScopedMemory parent = currentScope();
        synchronized (this) {
            if (parent == this || (enterCount > 0 && parent_ != parent)) {
                throw new ScopedCycleException("scope already has another parent");
            }
            if (enterCount == 0) {
                int level = (parent == null ? PRIMORDIAL_MEMORY_MAX_INDEX : parent.scopeStackIndex) + 1;
                int result = alloc((int) ((sizeInBytes + blockSize() - 1) / blockSize()));
                if (result == ALLOC_MEMAREA_TOO_MANY_MEMAREAS) {
                    throw new OutOfMemoryError("too many memory areas");
                }
                if (result != ALLOC_MEMAREA_ALLOCATION_OK) {
                    throw new OutOfMemoryError("no backing store for scoped memory of " + sizeInBytes + " bytes");
                }
                parent_ = parent;
                scopeStackIndex = level;
                maxAssignableScopeStackIndex = level;
            }
            enterCount++;
        }
    }

    /** Gives the current thread's reference back; the last one frees every object of the scope. */
    private void release() {
        synchronized (this) {
            enterCount--;
            if (enterCount == 0) {
                portalRef = 0;
                free();
                parent_ = null;
                scopeStackIndex = -1;
                maxAssignableScopeStackIndex = -1;
                notifyAll();
            }
        }
    }

    /**
     * An exception allocated in this scope cannot leave it (its storage goes with the scope): it
     * leaves as a ThrowBoundaryError, made in the area outside, that names its class and message.
     */
    void runWithEntry(Runnable logic, RealtimeThread thread) {
        acquire();
        Throwable escaping = null;
        try {
            super.runWithEntry(logic, thread);
        } catch (Throwable t) {
            escaping = t;
        }
        if (escaping != null && getMA(escaping) == this) {
            String text = escaping.getClass().getName();
            String message = escaping.getMessage();
            escaping = new ThrowBoundaryError(message != null ? text + ": " + new String(message) : text);
        }
        release();
        if (escaping instanceof RuntimeException) {
            throw (RuntimeException) escaping;
        }
        if (escaping instanceof Error) {
            throw (Error) escaping;
        }
        if (escaping != null) {
            throw new ThrowBoundaryError(escaping.toString());
        }
    }

    void checkAccessible() {
        if (!onScopeStack()) {
            throw new InaccessibleAreaException("scope is not on the current thread's scope stack");
        }
    }

    public long memoryConsumed() {
        return enterCount > 0 ? (long) allocatedBlocks * blockSize() : 0;
    }

    public long getMaximumSize() {
        return sizeInBytes;
    }

    public int getReferenceCount() {
        return enterCount;
    }

    /**
     * The portal lives in the scope itself, so the scope object (which may live elsewhere) keeps it
     * as a number: the collector never frees scope objects, and the scope clears it when emptied.
     */
    public Object getPortal() {
        synchronized (this) {
            return portalRef != 0 ? int2obj(portalRef) : null;
        }
    }

    /** The portal must be an object of this scope. */
    public void setPortal(Object object) {
        if (object != null && getMemoryArea(object) != this) {
            throw new IllegalAssignmentError("the portal is not allocated in this scope");
        }
        synchronized (this) {
            portalRef = object != null ? obj2int(object) : 0;
        }
    }

    /** Waits until no thread is inside the scope. */
    public void join() throws InterruptedException {
        synchronized (this) {
            while (enterCount > 0) {
                wait();
            }
        }
    }

    public void join(HighResolutionTime time) throws InterruptedException {
        if (time == null) {
            join();
            return;
        }
        AbsoluteTime end = time instanceof AbsoluteTime ? (AbsoluteTime) time
                : ((RelativeTime) time).absolute(null);
        synchronized (this) {
            while (enterCount > 0) {
                if (!com.vantri.kelvra.lang.LowLevelRTSJ.wait0(this, end.getClock(), end.getMilliseconds(),
                        end.getNanoseconds(), true)) {
                    return;
                }
            }
        }
    }

    public void joinAndEnter(Runnable logic) throws InterruptedException {
        join();
        enter(logic);
    }

    public void joinAndEnter() throws InterruptedException {
        join();
        enter();
    }

    public String toString() {
        return "ScopedMemory#" + Integer.toHexString(System.identityHashCode(this));
    }
}
