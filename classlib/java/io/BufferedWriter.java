package java.io;

/** Buffers characters for another writer. */
public class BufferedWriter extends Writer {
    private static final int DEFAULT_SIZE = 8192;

    private Writer out;
    private char[] cb;
    private int nextChar;

    public BufferedWriter(Writer out) {
        this(out, DEFAULT_SIZE);
    }

    public BufferedWriter(Writer out, int sz) {
        super(out);
        if (sz <= 0) {
            throw new IllegalArgumentException("Buffer size <= 0");
        }
        this.out = out;
        this.cb = new char[sz];
    }

    private void ensureOpen() throws IOException {
        if (out == null) {
            throw new IOException("Stream closed");
        }
    }

    void flushBuffer() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (nextChar > 0) {
                out.write(cb, 0, nextChar);
                nextChar = 0;
            }
        }
    }

    public void write(int c) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (nextChar >= cb.length) {
                flushBuffer();
            }
            cb[nextChar++] = (char) c;
        }
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (len >= cb.length) {
                flushBuffer();
                out.write(cbuf, off, len);
                return;
            }
            int t = off + len;
            while (off < t) {
                int d = Math.min(cb.length - nextChar, t - off);
                System.arraycopy(cbuf, off, cb, nextChar, d);
                off += d;
                nextChar += d;
                if (nextChar >= cb.length) {
                    flushBuffer();
                }
            }
        }
    }

    public void write(String s, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            int t = off + len;
            while (off < t) {
                int d = Math.min(cb.length - nextChar, t - off);
                s.getChars(off, off + d, cb, nextChar);
                off += d;
                nextChar += d;
                if (nextChar >= cb.length) {
                    flushBuffer();
                }
            }
        }
    }

    public void newLine() throws IOException {
        write('\n');
    }

    public void flush() throws IOException {
        synchronized (lock) {
            flushBuffer();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (out == null) {
                return;
            }
            try {
                flushBuffer();
            } finally {
                out.close();
                out = null;
                cb = null;
            }
        }
    }
}
