package sun.nio.fs;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.channels.SeekableByteChannel;

/** Streams over a file's byte channel: each read or write is one call of the channel on the caller's array. */
public final class ChannelStreams {
    private ChannelStreams() {
    }

    public static InputStream newInputStream(final SeekableByteChannel ch) {
        return new InputStream() {
            private final byte[] one = new byte[1];

            @Override
            public int read() throws IOException {
                int n = read(one, 0, 1);
                return n == 1 ? one[0] & 0xff : -1;
            }

            @Override
            public int read(byte[] b, int off, int len) throws IOException {
                if (off < 0 || len < 0 || len > b.length - off) {
                    throw new IndexOutOfBoundsException();
                }
                if (len == 0) {
                    return 0;
                }
                return ch.read(ByteBuffer.wrap(b, off, len));
            }

            @Override
            public long skip(long n) throws IOException {
                if (n <= 0) {
                    return 0;
                }
                long pos = ch.position();
                long size = ch.size();
                long skipped = pos >= size ? 0 : Math.min(n, size - pos);
                ch.position(pos + skipped);
                return skipped;
            }

            @Override
            public int available() throws IOException {
                long rest = Math.max(0, ch.size() - ch.position());
                return rest > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) rest;
            }

            @Override
            public void close() throws IOException {
                ch.close();
            }
        };
    }

    public static OutputStream newOutputStream(final SeekableByteChannel ch) {
        return new OutputStream() {
            @Override
            public void write(int b) throws IOException {
                write(new byte[] {(byte) b}, 0, 1);
            }

            @Override
            public void write(byte[] b, int off, int len) throws IOException {
                if (off < 0 || len < 0 || len > b.length - off) {
                    throw new IndexOutOfBoundsException();
                }
                ByteBuffer buffer = ByteBuffer.wrap(b, off, len);
                while (buffer.hasRemaining()) {
                    ch.write(buffer);
                }
            }

            @Override
            public void close() throws IOException {
                ch.close();
            }
        };
    }
}
