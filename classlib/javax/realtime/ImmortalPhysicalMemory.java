package javax.realtime;

/**
 * Immortal memory in a range of physical memory of a given type. The forms without a base ask
 * for the first place the type's filters find. The type, the base and the size are
 * admitted by the physical memory manager; every Java object of this VM lives in the collector's
 * heap, so an admitted range is then refused with UnsupportedPhysicalMemoryException.
 */
public class ImmortalPhysicalMemory extends MemoryArea {
    public ImmortalPhysicalMemory(Object type, long size) {
        PhysicalMemoryManager.placeObjects(type, PhysicalMemoryManager.ANY_BASE, size);
    }

    public ImmortalPhysicalMemory(Object type, long base, long size) {
        PhysicalMemoryManager.placeObjects(type, base, size);
    }

    public ImmortalPhysicalMemory(Object type, long base, long size, Runnable logic) {
        PhysicalMemoryManager.placeObjects(type, base, size);
    }

    public ImmortalPhysicalMemory(Object type, long size, Runnable logic) {
        PhysicalMemoryManager.placeObjects(type, PhysicalMemoryManager.ANY_BASE, size);
    }

    public ImmortalPhysicalMemory(Object type, SizeEstimator size) {
        PhysicalMemoryManager.placeObjects(type, PhysicalMemoryManager.ANY_BASE, estimate(size));
    }

    public ImmortalPhysicalMemory(Object type, long base, SizeEstimator size) {
        PhysicalMemoryManager.placeObjects(type, base, estimate(size));
    }

    public ImmortalPhysicalMemory(Object type, long base, SizeEstimator size, Runnable logic) {
        PhysicalMemoryManager.placeObjects(type, base, estimate(size));
    }

    public ImmortalPhysicalMemory(Object type, SizeEstimator size, Runnable logic) {
        PhysicalMemoryManager.placeObjects(type, PhysicalMemoryManager.ANY_BASE, estimate(size));
    }

    private static long estimate(SizeEstimator size) {
        return ScopedMemory.estimate(size);
    }

    public String toString() {
        return "ImmortalPhysicalMemory#" + Integer.toHexString(System.identityHashCode(this));
    }
}
