package java.nio.channels;

/** A byte channel with a current position and a size that can change. */
public interface SeekableByteChannel extends ByteChannel {
    long position() throws java.io.IOException;
    SeekableByteChannel position(long newPosition) throws java.io.IOException;
    long size() throws java.io.IOException;
    SeekableByteChannel truncate(long size) throws java.io.IOException;
}
