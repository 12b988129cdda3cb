package java.nio;

/** A direct byte buffer whose content is a region of a file or of native memory. */
public abstract class MappedByteBuffer extends ByteBuffer {
    MappedByteBuffer(int mark, int pos, int lim, int cap) {
        super(mark, pos, lim, cap, null, 0);
    }
}
