package javax.realtime;

/** The garbage-collected heap as a memory area (slot 0, made by the VM). */
public final class HeapMemory extends MemoryArea {
    private static HeapMemory instance;

    private HeapMemory() {
    }

    public static synchronized HeapMemory instance() {
        if (instance == null) {
            instance = (HeapMemory) getMemoryAreaFromIndex(HEAPMEMORY_INDEX, HeapMemory.class);
        }
        return instance;
    }
}
