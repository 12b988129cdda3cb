package javax.realtime;

/**
 * A real-time thread whose body may not load references to heap objects (MemoryAccessError), so
 * that it never waits for the collector. Its initial memory area must not be the heap.
 */
public class NoHeapRealtimeThread extends RealtimeThread {
    public NoHeapRealtimeThread(SchedulingParameters scheduling, MemoryArea area) {
        this(scheduling, null, null, area, null, null);
    }

    public NoHeapRealtimeThread(SchedulingParameters scheduling, ReleaseParameters release, MemoryArea area) {
        this(scheduling, release, null, area, null, null);
    }

    public NoHeapRealtimeThread(SchedulingParameters scheduling, ReleaseParameters release, MemoryParameters memory,
            MemoryArea area, ProcessingGroupParameters group, Runnable logic) {
        super(scheduling, release, memory, checkedArea(area), group, logic, true);
    }

    private static MemoryArea checkedArea(MemoryArea area) {
        if (area == null) {
            throw new IllegalArgumentException("memory area is null");
        }
        if (area instanceof HeapMemory) {
            throw new IllegalArgumentException("a no-heap real-time thread cannot run in heap memory");
        }
        return area;
    }
}
