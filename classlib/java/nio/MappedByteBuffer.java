package java.nio;

import java.io.FileDescriptor;
import sun.misc.Unsafe;

/**
 * A direct byte buffer whose content is a region of a file or of native memory. A buffer that
 * map made knows its file (fd); one derived from it by slice or duplicate does not, and answers
 * isLoaded, load and force as a buffer without a file does.
 */
public abstract class MappedByteBuffer extends ByteBuffer {
    /** The file of a buffer map made; null otherwise. */
    FileDescriptor fd;

    MappedByteBuffer(int mark, int pos, int lim, int cap) {
        super(mark, pos, lim, cap, null, 0);
    }

    private static long pageSize() {
        return Unsafe.getUnsafe().pageSize();
    }

    /** The page-aligned start of the mapping. */
    private long mappingAddress() {
        return address - address % pageSize();
    }

    private long mappingLength() {
        return capacity() + address % pageSize();
    }

    public final boolean isLoaded() {
        if (fd == null || capacity() == 0) {
            return true;
        }
        long length = mappingLength();
        return isLoaded0(mappingAddress(), length, (int) ((length + pageSize() - 1) / pageSize()));
    }

    /** Asks the system to read the region in, then touches each page. */
    public final MappedByteBuffer load() {
        if (fd == null || capacity() == 0) {
            return this;
        }
        long start = mappingAddress();
        long length = mappingLength();
        load0(start, length);
        Unsafe u = Unsafe.getUnsafe();
        int sum = 0;
        for (long p = start; p < start + length; p += pageSize()) {
            sum += u.getByte(p);
        }
        loadedChecksum = sum;
        return this;
    }

    /** Keeps the page reads of load from being taken for dead code. */
    private static volatile int loadedChecksum;

    /** Writes the changes of a read-write mapping back to its file. */
    public final MappedByteBuffer force() {
        if (fd == null || capacity() == 0 || isReadOnly()) {
            return this;
        }
        force0(fd, mappingAddress(), mappingLength());
        return this;
    }

    private native boolean isLoaded0(long address, long length, int pageCount);

    private native void load0(long address, long length);

    private native void force0(FileDescriptor fd, long address, long length);
}
