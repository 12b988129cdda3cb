package javax.realtime;

/**
 * A kind of physical memory that the physical memory manager can be told about: which ranges are
 * of this kind, whether they are present or removable, and how they are mapped.
 */
public interface PhysicalMemoryTypeFilter {
    boolean contains(long base, long size);

    long find(long base, long size);

    int getVMAttributes();

    int getVMFlags();

    void initialize(long base, long vBase, long size);

    boolean isPresent(long base, long size);

    boolean isRemovable();

    void onInsertion(long base, long size, AsyncEvent ae);

    /** @deprecated replaced by onInsertion(long, long, AsyncEvent) */
    @Deprecated
    void onInsertion(long base, long size, AsyncEventHandler aeh);

    void onRemoval(long base, long size, AsyncEvent ae);

    /** @deprecated replaced by onRemoval(long, long, AsyncEvent) */
    @Deprecated
    void onRemoval(long base, long size, AsyncEventHandler aeh);

    boolean unregisterInsertionEvent(long base, long size, AsyncEvent ae);

    boolean unregisterRemovalEvent(long base, long size, AsyncEvent ae);

    long vFind(long base, long size);
}
