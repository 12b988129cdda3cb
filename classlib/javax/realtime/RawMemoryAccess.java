package javax.realtime;

/**
 * Access to a range of physical memory by offset, with the byte order of the machine. The range
 * must lie within one of the physical ranges the application is configured with; it is mapped
 * when the object is made. Every access is checked against the range (offsets and sizes) here and
 * against the VM's table of mappings in the natives.
 */
public class RawMemoryAccess {
    final long base;
    final long size;
    final long address;

    public RawMemoryAccess(Object type, long size) {
        this(type, PhysicalMemoryManager.ANY_BASE, size);
    }

    public RawMemoryAccess(Object type, long base, long size) {
        base = PhysicalMemoryManager.admit(type, base, size);
        long mapped = native_mmap(base, size);
        if (mapped == 0) {
            throw new UnsupportedPhysicalMemoryException("physical memory cannot be mapped");
        }
        this.base = base;
        this.size = size;
        this.address = mapped;
    }

    private native long native_mmap(long offset, long size);

    private native byte getByte0(long address);

    private native short getShort0(long address);

    private native int getInt0(long address);

    private native long getLong0(long address);

    private native void setByte0(long address, byte value);

    private native void setShort0(long address, short value);

    private native void setInt0(long address, int value);

    private native void setLong0(long address, long value);

    native byte ioPortGetByte0(long port);

    native short ioPortGetShort0(long port);

    native int ioPortGetInt0(long port);

    native long ioPortGetLong0(long port);

    native void ioPortSetByte0(long port, byte value);

    native void ioPortSetShort0(long port, short value);

    native void ioPortSetInt0(long port, int value);

    native void ioPortSetLong0(long port, long value);

    /** The address of [offset, offset + width) after checking it lies in the range. */
    final long at(long offset, int width) {
        if (offset < 0 || offset >= size) {
            throw new OffsetOutOfBoundsException("offset " + offset + " outside 0.." + (size - 1));
        }
        if (width > size - offset) {
            throw new SizeOutOfBoundsException("access of " + width + " bytes at " + offset + " past the end");
        }
        return address + offset;
    }

    public long getMappedAddress() {
        return address;
    }

    public long getMappedSize() {
        return size;
    }

    public byte getByte(long offset) {
        return getByte0(at(offset, 1));
    }

    public short getShort(long offset) {
        return getShort0(at(offset, 2));
    }

    public int getInt(long offset) {
        return getInt0(at(offset, 4));
    }

    public long getLong(long offset) {
        return getLong0(at(offset, 8));
    }

    public void setByte(long offset, byte value) {
        setByte0(at(offset, 1), value);
    }

    public void setShort(long offset, short value) {
        setShort0(at(offset, 2), value);
    }

    public void setInt(long offset, int value) {
        setInt0(at(offset, 4), value);
    }

    public void setLong(long offset, long value) {
        setLong0(at(offset, 8), value);
    }

    public void getBytes(long offset, byte[] bytes, int low, int number) {
        checkArray(bytes.length, low, number);
        at(offset, number > 0 ? number : 1);
        for (int i = 0; i < number; i++) {
            bytes[low + i] = getByte0(address + offset + i);
        }
    }

    public void setBytes(long offset, byte[] bytes, int low, int number) {
        checkArray(bytes.length, low, number);
        at(offset, number > 0 ? number : 1);
        for (int i = 0; i < number; i++) {
            setByte0(address + offset + i, bytes[low + i]);
        }
    }

    public void getInts(long offset, int[] ints, int low, int number) {
        checkArray(ints.length, low, number);
        at(offset, number > 0 ? 4 * number : 1);
        for (int i = 0; i < number; i++) {
            ints[low + i] = getInt0(address + offset + 4L * i);
        }
    }

    public void setInts(long offset, int[] ints, int low, int number) {
        checkArray(ints.length, low, number);
        at(offset, number > 0 ? 4 * number : 1);
        for (int i = 0; i < number; i++) {
            setInt0(address + offset + 4L * i, ints[low + i]);
        }
    }

    static void checkArray(int length, int low, int number) {
        if (low < 0 || number < 0 || low > length - number) {
            throw new ArrayIndexOutOfBoundsException("low " + low + " number " + number + " length " + length);
        }
    }
}
