package sun.nio.ch;

import java.io.FileDescriptor;

/**
 * The system calls of the file channels. Counts are returned as they are; the negative statuses
 * below stand for what is not a count.
 */
final class FileDispatcherImpl {
    static final int EOF = -1;
    static final int UNAVAILABLE = -2;
    static final int INTERRUPTED = -3;
    static final int THROWN = -5;
    static final int UNSUPPORTED_CASE = -6;

    private FileDispatcherImpl() {
    }

    static native int read0(FileDescriptor fd, long address, int length);

    static native int pread0(FileDescriptor fd, long address, int length, long position);

    static native int write0(FileDescriptor fd, long address, int length);

    static native int pwrite0(FileDescriptor fd, long address, int length, long position);

    /** The descriptor's position after moving it to offset; a negative offset leaves it. */
    static native long seek0(FileDescriptor fd, long offset);

    static native long size0(FileDescriptor fd);

    static native int truncate0(FileDescriptor fd, long size);

    static native int force0(FileDescriptor fd, boolean metaData);

    /** 0 locked, -1 held elsewhere (not waiting), INTERRUPTED when a wait was broken. */
    static native int lock0(FileDescriptor fd, boolean blocking, long position, long size, boolean shared);

    static native void release0(FileDescriptor fd, long position, long size);

    /** Mode 0 read-only, 1 read-write, 2 private. */
    static native long map0(FileDescriptor fd, int mode, long position, long length);

    static native int unmap0(long address, long length);

    static native long transferTo0(FileDescriptor src, long position, long count, FileDescriptor dst);

    /**
     * Copies count bytes (at most 2^31-1 in one call) from src at srcPosition to dst at
     * dstPosition in the kernel, leaving both file positions; the bytes copied, 0 at the end of src,
     * or UNSUPPORTED_CASE when the kernel cannot copy between these files.
     */
    static native long copyRange0(FileDescriptor src, long srcPosition, FileDescriptor dst, long dstPosition,
                                  long count);

    /**
     * Makes the calls other threads are blocked in or about to make on fd end at once, before the
     * close that follows when they have left: fd then refers to /dev/null opened for reading.
     */
    static native void preClose0(FileDescriptor fd);

    /** The calling thread as a token for signal0 (0: a thread the VM does not know). */
    static native long currentThread0();

    /**
     * Breaks the system call that the thread of the token, inside a native call of this class,
     * is blocked in; the call is repeated, so preClose0 comes first.
     */
    static native void signal0(long thread);

    /** A text that names the open file (its device and inode). */
    static native String fileKey0(FileDescriptor fd);
}
