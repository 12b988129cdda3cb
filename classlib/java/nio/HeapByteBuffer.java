package java.nio;

/** A byte buffer over a Java byte array. */
class HeapByteBuffer extends ByteBuffer {
    HeapByteBuffer(byte[] buf, int off, int cap) {
        super(-1, 0, cap, cap, buf, off);
    }

    public byte get() {
        return hb[offset + nextGetIndex()];
    }

    public byte get(int i) {
        return hb[offset + checkIndex(i)];
    }

    public ByteBuffer put(byte x) {
        hb[offset + nextPutIndex()] = x;
        return this;
    }

    public ByteBuffer put(int i, byte x) {
        hb[offset + checkIndex(i)] = x;
        return this;
    }

    public boolean isDirect() {
        return false;
    }

    public boolean isReadOnly() {
        return false;
    }
}
