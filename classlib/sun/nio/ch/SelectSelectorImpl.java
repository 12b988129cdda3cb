package sun.nio.ch;

import java.io.IOException;

/**
 * The wait of a select-style selector: three parallel arrays of descriptors (read, write,
 * exception interest, -1 for none) and a wake-up handle that another thread writes to end a wait
 * early. Only descriptors below 1024 can be waited for.
 */
final class SelectSelectorImpl {
    private SelectSelectorImpl() {
    }

    /**
     * Waits up to timeout milliseconds (negative: without limit) until a descriptor is ready or the
     * handle is written; on return every entry whose descriptor is not ready for its event is -1.
     * True when the wait consumed one wake-up of the handle.
     */
    static native boolean select0(int[] readFds, int[] writeFds, int[] exceptFds, long timeout, long handle)
            throws IOException;

    /** Ends the current or the next wait on the handle. */
    static native void interrupt0(long handle) throws IOException;

    /** A new wake-up handle, registered with the VM's resources until deleted. */
    static native long createWakeupHandle() throws IOException;

    /** Releases the handle; 0 is no handle. */
    static native void deleteWakeupHandle(long handle) throws IOException;
}
