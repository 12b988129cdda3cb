package sun.nio.fs;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/** A reader and a writer that code through a charset's decoder or encoder with its own error actions. */
public final class CodingStreams {
    private static final int BUFFER_SIZE = 8192;

    private CodingStreams() {
    }

    public static Reader newReader(final InputStream in, final CharsetDecoder decoder) {
        return new Reader() {
            private final ByteBuffer bytes = ByteBuffer.allocate(BUFFER_SIZE);
            private boolean eof;
            private boolean flushed;

            {
                bytes.flip();
            }

            @Override
            public int read(char[] cbuf, int off, int len) throws IOException {
                if (off < 0 || len < 0 || len > cbuf.length - off) {
                    throw new IndexOutOfBoundsException();
                }
                if (len == 0) {
                    return 0;
                }
                CharBuffer out = CharBuffer.wrap(cbuf, off, len);
                while (out.position() == off) {
                    if (flushed) {
                        return -1;
                    }
                    CoderResult r = decoder.decode(bytes, out, eof);
                    if (r.isError()) {
                        r.throwException();
                    }
                    if (r.isOverflow()) {
                        break;
                    }
                    if (eof) {
                        r = decoder.flush(out);
                        if (r.isOverflow()) {
                            break;
                        }
                        flushed = true;
                        continue;
                    }
                    bytes.compact();
                    int n = in.read(bytes.array(), bytes.arrayOffset() + bytes.position(), bytes.remaining());
                    if (n < 0) {
                        eof = true;
                    } else {
                        bytes.position(bytes.position() + n);
                    }
                    bytes.flip();
                }
                return out.position() - off;
            }

            @Override
            public void close() throws IOException {
                in.close();
            }
        };
    }

    public static Writer newWriter(final OutputStream out, final CharsetEncoder encoder) {
        return new Writer() {
            private final ByteBuffer bytes = ByteBuffer.allocate(BUFFER_SIZE);
            private boolean closed;

            private void drain() throws IOException {
                bytes.flip();
                out.write(bytes.array(), bytes.arrayOffset(), bytes.limit());
                bytes.clear();
            }

            private void encode(CharBuffer chars, boolean endOfInput) throws IOException {
                for (;;) {
                    CoderResult r = encoder.encode(chars, bytes, endOfInput);
                    if (r.isError()) {
                        r.throwException();
                    }
                    if (r.isUnderflow()) {
                        return;
                    }
                    drain();
                }
            }

            @Override
            public void write(char[] cbuf, int off, int len) throws IOException {
                if (closed) {
                    throw new IOException("Stream closed");
                }
                encode(CharBuffer.wrap(cbuf, off, len), false);
            }

            @Override
            public void flush() throws IOException {
                if (closed) {
                    throw new IOException("Stream closed");
                }
                drain();
                out.flush();
            }

            @Override
            public void close() throws IOException {
                if (closed) {
                    return;
                }
                try {
                    encode(CharBuffer.allocate(0), true);
                    while (encoder.flush(bytes).isOverflow()) {
                        drain();
                    }
                    drain();
                } finally {
                    closed = true;
                    out.close();
                }
            }
        };
    }
}
