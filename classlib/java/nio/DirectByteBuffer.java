package java.nio;

/**
 * A byte buffer over native memory at a fixed address, made by the VM and by JNI's
 * NewDirectByteBuffer through the (address, capacity) constructor. Element access needs the
 * memory-access natives, which are not part of the library yet.
 */
class DirectByteBuffer extends MappedByteBuffer {
    DirectByteBuffer(long addr, int cap) {
        super(-1, 0, cap, cap);
        address = addr;
    }

    public long address() {
        return address;
    }

    public byte get() {
        throw new UnsupportedOperationException("DirectByteBuffer.get");
    }

    public byte get(int i) {
        throw new UnsupportedOperationException("DirectByteBuffer.get");
    }

    public ByteBuffer put(byte x) {
        throw new UnsupportedOperationException("DirectByteBuffer.put");
    }

    public ByteBuffer put(int i, byte x) {
        throw new UnsupportedOperationException("DirectByteBuffer.put");
    }

    public boolean isDirect() {
        return true;
    }

    public boolean isReadOnly() {
        return false;
    }
}
