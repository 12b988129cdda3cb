package java.lang.management;

/** A pool of buffers outside the heap: the direct buffers, or the mapped ones. */
public interface BufferPoolMXBean extends PlatformManagedObject {
    String getName();

    long getCount();

    long getTotalCapacity();

    long getMemoryUsed();
}
