package java.lang.management;

/** A memory manager: manages one or more memory pools. */
public interface MemoryManagerMXBean extends PlatformManagedObject {
    String getName();

    boolean isValid();

    String[] getMemoryPoolNames();
}
