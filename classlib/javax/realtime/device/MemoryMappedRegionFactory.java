package javax.realtime.device;

import javax.realtime.UnsupportedPhysicalMemoryException;

/** Maps regions of physical memory for the MemoryMappedRaw classes of this package. */
public final class MemoryMappedRegionFactory {
    private MemoryMappedRegionFactory() {
    }

    /**
     * Maps size bytes of physical memory at offset and answers the address of the mapping (it
     * stays mapped until the VM ends). UnsupportedPhysicalMemoryException when it cannot be
     * mapped: no physical memory device, no permission, or a range the device refuses.
     */
    public static long mapRegion(long offset, int size) {
        if (offset < 0) {
            throw new IllegalArgumentException("negative offset");
        }
        if (size <= 0) {
            throw new IllegalArgumentException("size not positive");
        }
        long address = map(offset, size);
        if (address == 0) {
            throw new UnsupportedPhysicalMemoryException("physical memory cannot be mapped");
        }
        return address;
    }

    private static native long map(long offset, int size);
}
