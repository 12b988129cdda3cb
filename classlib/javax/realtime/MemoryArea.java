package javax.realtime;

/**
 * A memory area of the real-time classes. The VM owns the storage, the slot table and each
 * thread's scope stack; this class keeps the bookkeeping. The VM fixes the instance layout:
 * 32 words with references exactly in words 5, 6, 20-22, 24-26 and 28-31, and reads or writes
 * the fields of words 3 to 21 by their words. Words 22 to 31 belong to the Java side; those not
 * used yet are kept as spare fields so that the layout holds. Subclasses add no instance fields.
 */
public abstract class MemoryArea {
    static final int HEAPMEMORY_INDEX = 0;
    static final int IMMORTALMEMORY_INDEX = 1;
    static final int PRIMORDIAL_MEMORY_MAX_INDEX = 1;
    static final int MIN_SCOPESTACK_INDEX = 2;
    static final int ALLOC_MEMAREA_ALLOCATION_OK = 0;
    static final int ALLOC_MEMAREA_ALLOCATION_NOT_IN_HEAP = 1;
    static final int ALLOC_MEMAREA_TOO_MANY_MEMAREAS = 2;
    static final int ALLOC_MEMAREA_OUT_OF_MEMORY = 3;

    int scopeStackIndex;                // 3: 0 heap, 1 immortal memory (charged to the immortal budget)
    int maxAssignableScopeStackIndex;   // 4
    MemoryArea parent_;                 // 5
    Object firstBlock;                  // 6: first block of the area's stretch, null when none
    int numBlocks;                      // 7: blocks of the stretch, -1 once freed
    int allocatedBlocks;                // 8
    int nextMemoryArea;                 // 9: the collector's list of areas
    int prevMemoryArea;                 // 10
    int finalize;                       // 11
    int index;                          // 12: the slot; negative while none, -1 once freed
    long sizeInBytes;                   // 13-14
    int isStacked;                      // 15: the stretch belongs to another area
    int allocatedBlocksInBackingMemory; // 16
    int guestOffset;                    // 17
    int containerOffset;                // 18
    int backingMemorySize;              // 19
    Runnable logic;                     // 20
    Thread eventThread_;                // 21
    Object spareRef22;                  // 22
    int enterCount;                     // 23: entries of threads into a scope (its reference count)
    Object spareRef24;                  // 24
    Object spareRef25;                  // 25
    Object spareRef26;                  // 26
    int portalRef;                      // 27: a scope's portal (its own object, so not a traced field)
    Object spareRef28;                  // 28
    Object spareRef29;                  // 29
    Object spareRef30;                  // 30
    Object finalizer_;                  // 31

    MemoryArea() {
        index = -2;
    }

    // ---- Natives of this area ----
    /** Gives this area a slot and that many backing blocks: 0, 2 (no slot) or 3 (no memory). */
    native int alloc(int blocks);

    native void createStackedMemory();

    native void free();

    native void freeStacked();

    // ---- Static natives ----
    static native void clearMemoryArea(MemoryArea area);

    /** The area object of slot i, given class c; the VM makes the heap and immortal objects. */
    static native MemoryArea getMemoryAreaFromIndex(int i, Class<?> c);

    static native int blockSize();

    static native int arrayElementsInHeaderInBytes();

    static native int arrayWidthInBytes();

    static native int sizeOfReferenceInBytes();

    static native boolean strictRTSJ();

    static native long sizeOfImmortalMemory();

    static native int numBlocks(Class<?> c);

    static native int obj2int(Object o);

    static native Object int2obj(int ref);

    static native MemoryArea getMA(Object o);

    static native MemoryArea pushScopeOnScopeStack0(MemoryArea area);

    static native MemoryArea popScopeStack0(MemoryArea replacement);

    static native int resetScopeStack(int depth);

    static native int getMemoryAreaStackDepth();

    static native MemoryArea getOuterMemoryArea0(int i);

    static native void setMemoryBudgets(Thread t, int budget1, int budget2, int budget3, boolean reset);

    static native int getAllocatedMemory(Thread t, boolean immortal);

    static native void setPendingAIE(Thread t, AsynchronouslyInterruptedException aie);

    static native AsynchronouslyInterruptedException getPendingAIE(Thread t);

    static native boolean checkAccess(long address, long size);

    static native int getMonitorControl(Object o);

    static native boolean setMonitorControl(Object o, int ceiling);

    static native void setDefaultMonitorCeilingPri(int priority);

    // ---- The RTSJ interface ----
    public static MemoryArea getMemoryArea(Object object) {
        if (object == null) {
            throw new IllegalArgumentException("object is null");
        }
        return canonical(getMA(object));
    }

    /**
     * The area object of the VM's heap and immortal slots gets its class when its instance() is
     * first asked for; an area found through the VM is handed out only after that.
     */
    static MemoryArea canonical(MemoryArea area) {
        if (area != null && area.index == HEAPMEMORY_INDEX) {
            return HeapMemory.instance();
        }
        if (area != null && area.index == IMMORTALMEMORY_INDEX) {
            return ImmortalMemory.instance();
        }
        return area;
    }

    /**
     * The scope-stack entry that makes this area the allocation area: the collector allocates in
     * the heap when the current entry is null, so the heap is entered as null.
     */
    final MemoryArea scopeEntry() {
        return index == HEAPMEMORY_INDEX ? null : this;
    }

    /** Runs logic with this area as the current allocation area. */
    public void enter(Runnable logic) {
        if (logic == null) {
            throw new IllegalArgumentException("logic is null");
        }
        runWithEntry(logic, null);
    }

    public void enter() {
        Runnable r = logic;
        if (r == null) {
            throw new IllegalArgumentException("no logic given");
        }
        enter(r);
    }

    /** Runs the body of a real-time thread in this area, its initial area. */
    void runInArea(RealtimeThread thread) {
        runWithEntry(null, thread);
    }

    /** Pushes this area, runs logic (or the thread's body), and pops it on every path. */
    void runWithEntry(Runnable logic, RealtimeThread thread) {
        int old = getMemoryAreaStackDepth();
        pushScopeOnScopeStack0(scopeEntry());
        try {
            if (thread != null) {
                thread.runLogic();
            } else {
                logic.run();
            }
        } finally {
            resetScopeStack(old);
        }
    }

    /**
     * Runs logic with this area as the allocation area without entering it: immortal memory and the
     * heap always, a scope only while it is on the current thread's scope stack.
     */
    public void executeInArea(Runnable logic) {
        if (logic == null) {
            throw new IllegalArgumentException("logic is null");
        }
        checkAccessible();
        int old = getMemoryAreaStackDepth();
        pushScopeOnScopeStack0(scopeEntry());
        try {
            logic.run();
        } finally {
            resetScopeStack(old);
        }
    }

    /** Throws InaccessibleAreaException when this area may not be allocated in by the current thread. */
    void checkAccessible() {
    }

    /** Whether the area is on the current thread's scope stack. */
    final boolean onScopeStack() {
        int depth = getMemoryAreaStackDepth();
        for (int i = depth - 1; i >= 0; i--) {
            if (getOuterMemoryArea0(i) == this) {
                return true;
            }
        }
        return false;
    }

    public long size() {
        return sizeInBytes;
    }

    public long memoryConsumed() {
        return (long) allocatedBlocks * blockSize();
    }

    public long memoryRemaining() {
        return size() - memoryConsumed();
    }

    /** A new instance of the class made by its no-argument constructor, allocated in this area. */
    public Object newInstance(Class<?> type) throws InstantiationException, IllegalAccessException {
        if (type == null) {
            throw new IllegalArgumentException("type is null");
        }
        checkAccessible();
        int old = getMemoryAreaStackDepth();
        pushScopeOnScopeStack0(scopeEntry());
        try {
            return type.newInstance();
        } finally {
            resetScopeStack(old);
        }
    }

    /** A new instance made by the constructor with the arguments, allocated in this area. */
    public Object newInstance(java.lang.reflect.Constructor<?> c, Object[] args)
            throws InstantiationException, IllegalAccessException, java.lang.reflect.InvocationTargetException {
        if (c == null) {
            throw new IllegalArgumentException("constructor is null");
        }
        checkAccessible();
        int old = getMemoryAreaStackDepth();
        pushScopeOnScopeStack0(scopeEntry());
        try {
            return c.newInstance(args);
        } finally {
            resetScopeStack(old);
        }
    }

    /** A new array of number elements of the type, allocated in this area. */
    public Object newArray(Class<?> type, int number) {
        if (type == null) {
            throw new IllegalArgumentException("type is null");
        }
        if (number < 0) {
            throw new NegativeArraySizeException(String.valueOf(number));
        }
        checkAccessible();
        int old = getMemoryAreaStackDepth();
        pushScopeOnScopeStack0(scopeEntry());
        try {
            return java.lang.reflect.Array.newInstance(type, number);
        } finally {
            resetScopeStack(old);
        }
    }
}
