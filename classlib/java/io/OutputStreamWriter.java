package java.io;

import com.vantri.kelvra.lang.CharCodec;

/** Encodes characters into the bytes of an output stream (UTF-8 unless another encoding is named). */
public class OutputStreamWriter extends Writer {
    private static final int BUFFER_SIZE = 8192;

    private final OutputStream out;
    private final int kind;
    private final byte[] bytes = new byte[BUFFER_SIZE];
    private int count;
    private char pendingHigh;       // a high surrogate waiting for its low half, or 0
    private boolean closed;

    public OutputStreamWriter(OutputStream out) {
        super(out);
        this.out = out;
        this.kind = CharCodec.UTF8;
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        super(out);
        this.kind = CharCodec.kindOf(charsetName);
        this.out = out;
    }

    public String getEncoding() {
        return closed ? null : CharCodec.historicalName(kind);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    private void put(int cp) throws IOException {
        if (count > BUFFER_SIZE - 4) {
            flushBuffer();
        }
        count = CharCodec.encode(kind, cp, bytes, count);
    }

    public void write(int c) throws IOException {
        char[] one = new char[1];
        one[0] = (char) c;
        write(one, 0, 1);
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            for (int i = off; i < off + len; i++) {
                char c = cbuf[i];
                if (pendingHigh != 0) {
                    char high = pendingHigh;
                    pendingHigh = 0;
                    if (Character.isLowSurrogate(c)) {
                        put(Character.toCodePoint(high, c));
                        continue;
                    }
                    put(high);
                }
                if (Character.isHighSurrogate(c)) {
                    pendingHigh = c;
                } else {
                    put(c);
                }
            }
        }
    }

    public void write(String str, int off, int len) throws IOException {
        if (len < 0) {
            throw new IndexOutOfBoundsException();
        }
        char[] cbuf = new char[len];
        str.getChars(off, off + len, cbuf, 0);
        write(cbuf, 0, len);
    }

    /** Writes the encoded bytes to the stream without flushing the stream itself. */
    void flushBuffer() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (count > 0) {
                out.write(bytes, 0, count);
                count = 0;
            }
        }
    }

    public void flush() throws IOException {
        synchronized (lock) {
            flushBuffer();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            try {
                if (pendingHigh != 0) {
                    char high = pendingHigh;
                    pendingHigh = 0;
                    put(high);
                }
                flushBuffer();
            } finally {
                closed = true;
                out.close();
            }
        }
    }
}
