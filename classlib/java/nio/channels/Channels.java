package java.nio.channels;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.nio.ByteBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.channels.spi.AbstractInterruptibleChannel;

/** Streams, readers and writers over channels, and channels over streams. */
public final class Channels {
    private Channels() {
    }

    private static void checkNotNull(Object o, String name) {
        if (o == null) throw new NullPointerException("\"" + name + "\" is null!");
    }

    /** A channel's blocking mode must be blocking for a stream over it. */
    private static void checkBlocking(Channel ch) {
        if (ch instanceof SelectableChannel) {
            SelectableChannel sc = (SelectableChannel) ch;
            synchronized (sc.blockingLock()) {
                if (!sc.isBlocking()) throw new IllegalBlockingModeException();
            }
        }
    }

    private static void writeFully(WritableByteChannel ch, ByteBuffer bb) throws IOException {
        checkBlocking(ch);
        while (bb.remaining() > 0) {
            int n = ch.write(bb);
            if (n <= 0) throw new RuntimeException("no bytes written");
        }
    }

    /** A stream over a channel: one read of the channel per read of the stream; closing closes the channel. */
    private abstract static class ChannelInputStream extends InputStream {
        private final Channel ch;
        private final byte[] one = new byte[1];

        ChannelInputStream(Channel ch) {
            this.ch = ch;
        }

        abstract int readChannel(ByteBuffer bb) throws IOException;

        public synchronized int read() throws IOException {
            int n = read(one, 0, 1);
            return n == 1 ? one[0] & 0xff : -1;
        }

        public synchronized int read(byte[] b, int off, int len) throws IOException {
            if (off < 0 || len < 0 || len > b.length - off) throw new IndexOutOfBoundsException();
            if (len == 0) return 0;
            return readChannel(ByteBuffer.wrap(b, off, len));
        }

        public void close() throws IOException {
            ch.close();
        }
    }

    /** A stream over a channel: each write of the stream writes all its bytes; closing closes the channel. */
    private abstract static class ChannelOutputStream extends OutputStream {
        private final Channel ch;
        private final byte[] one = new byte[1];

        ChannelOutputStream(Channel ch) {
            this.ch = ch;
        }

        abstract void writeChannel(ByteBuffer bb) throws IOException;

        public synchronized void write(int b) throws IOException {
            one[0] = (byte) b;
            write(one, 0, 1);
        }

        public synchronized void write(byte[] bs, int off, int len) throws IOException {
            if (off < 0 || off > bs.length || len < 0 || off + len > bs.length || off + len < 0) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) return;
            writeChannel(ByteBuffer.wrap(bs, off, len));
        }

        public void close() throws IOException {
            ch.close();
        }
    }

    public static InputStream newInputStream(final ReadableByteChannel ch) {
        checkNotNull(ch, "ch");
        return new ChannelInputStream(ch) {
            int readChannel(ByteBuffer bb) throws IOException {
                checkBlocking(ch);
                return ch.read(bb);
            }
        };
    }

    public static OutputStream newOutputStream(final WritableByteChannel ch) {
        checkNotNull(ch, "ch");
        return new ChannelOutputStream(ch) {
            void writeChannel(ByteBuffer bb) throws IOException {
                writeFully(ch, bb);
            }
        };
    }

    /** Waits for an operation of an asynchronous channel; an interrupt is kept for after the wait. */
    private static int await(java.util.concurrent.Future<Integer> f) throws IOException {
        boolean interrupted = false;
        try {
            while (true) {
                try {
                    return f.get();
                } catch (InterruptedException e) {
                    interrupted = true;
                } catch (java.util.concurrent.ExecutionException e) {
                    Throwable cause = e.getCause();
                    if (cause instanceof IOException) throw (IOException) cause;
                    throw new IOException(cause);
                }
            }
        } finally {
            if (interrupted) Thread.currentThread().interrupt();
        }
    }

    public static InputStream newInputStream(final AsynchronousByteChannel ch) {
        checkNotNull(ch, "ch");
        return new ChannelInputStream(ch) {
            int readChannel(ByteBuffer bb) throws IOException {
                return await(ch.read(bb));
            }
        };
    }

    public static OutputStream newOutputStream(final AsynchronousByteChannel ch) {
        checkNotNull(ch, "ch");
        return new ChannelOutputStream(ch) {
            void writeChannel(ByteBuffer bb) throws IOException {
                while (bb.hasRemaining()) await(ch.write(bb));
            }
        };
    }

    public static ReadableByteChannel newChannel(final InputStream in) {
        checkNotNull(in, "in");
        return new ReadableStreamChannel(in);
    }

    public static WritableByteChannel newChannel(final OutputStream out) {
        checkNotNull(out, "out");
        return new WritableStreamChannel(out);
    }

    private static final int TRANSFER_SIZE = 8192;

    private static final class ReadableStreamChannel extends AbstractInterruptibleChannel implements ReadableByteChannel {
        private final InputStream in;
        private byte[] buf = new byte[0];
        private final Object readLock = new Object();

        ReadableStreamChannel(InputStream in) {
            this.in = in;
        }

        public int read(ByteBuffer dst) throws IOException {
            if (!isOpen()) throw new ClosedChannelException();
            int len = dst.remaining();
            int totalRead = 0;
            int bytesRead = 0;
            synchronized (readLock) {
                while (totalRead < len) {
                    int bytesToRead = Math.min(len - totalRead, TRANSFER_SIZE);
                    if (buf.length < bytesToRead) buf = new byte[bytesToRead];
                    if (totalRead > 0 && !(in.available() > 0)) break;
                    try {
                        begin();
                        bytesRead = in.read(buf, 0, bytesToRead);
                    } finally {
                        end(bytesRead > 0);
                    }
                    if (bytesRead < 0) break;
                    totalRead += bytesRead;
                    dst.put(buf, 0, bytesRead);
                }
                if (bytesRead < 0 && totalRead == 0) return -1;
                return totalRead;
            }
        }

        protected void implCloseChannel() throws IOException {
            in.close();
        }
    }

    private static final class WritableStreamChannel extends AbstractInterruptibleChannel implements WritableByteChannel {
        private final OutputStream out;
        private byte[] buf = new byte[0];
        private final Object writeLock = new Object();

        WritableStreamChannel(OutputStream out) {
            this.out = out;
        }

        public int write(ByteBuffer src) throws IOException {
            if (!isOpen()) throw new ClosedChannelException();
            int len = src.remaining();
            int totalWritten = 0;
            synchronized (writeLock) {
                while (totalWritten < len) {
                    int bytesToWrite = Math.min(len - totalWritten, TRANSFER_SIZE);
                    if (buf.length < bytesToWrite) buf = new byte[bytesToWrite];
                    src.get(buf, 0, bytesToWrite);
                    try {
                        begin();
                        out.write(buf, 0, bytesToWrite);
                    } finally {
                        end(bytesToWrite > 0);
                    }
                    totalWritten += bytesToWrite;
                }
                return totalWritten;
            }
        }

        protected void implCloseChannel() throws IOException {
            out.close();
        }
    }

    public static Reader newReader(ReadableByteChannel ch, CharsetDecoder dec, int minBufferCap) {
        checkNotNull(ch, "ch");
        checkNotNull(dec, "dec");
        try {
            return new InputStreamReader(newInputStream(ch), dec.charset().name());
        } catch (java.io.UnsupportedEncodingException e) {
            throw new java.nio.charset.UnsupportedCharsetException(dec.charset().name());
        }
    }

    public static Reader newReader(ReadableByteChannel ch, String csName) {
        checkNotNull(csName, "csName");
        return newReader(ch, Charset.forName(csName).newDecoder(), -1);
    }

    public static Writer newWriter(WritableByteChannel ch, CharsetEncoder enc, int minBufferCap) {
        checkNotNull(ch, "ch");
        checkNotNull(enc, "enc");
        try {
            return new OutputStreamWriter(newOutputStream(ch), enc.charset().name());
        } catch (java.io.UnsupportedEncodingException e) {
            throw new java.nio.charset.UnsupportedCharsetException(enc.charset().name());
        }
    }

    public static Writer newWriter(WritableByteChannel ch, String csName) {
        checkNotNull(csName, "csName");
        return newWriter(ch, Charset.forName(csName).newEncoder(), -1);
    }
}
