package java.io;

/**
 * The circular buffer of a pipe between two threads, shared by the byte and the character pipes
 * (a byte travels as a char). A side is dead when its last thread has ended without closing.
 */
final class PipeCore {
    private final char[] buffer;
    private int in = -1;   // next slot written; -1 when empty
    private int out;
    boolean closedByWriter;
    volatile boolean closedByReader;
    boolean connected;
    Thread readSide;
    Thread writeSide;

    PipeCore(int size) {
        if (size <= 0) {
            throw new IllegalArgumentException("Pipe Size <= 0");
        }
        buffer = new char[size];
    }

    private void checkWritable() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        } else if (closedByWriter || closedByReader) {
            throw new IOException("Pipe closed");
        } else if (readSide != null && !readSide.isAlive()) {
            throw new IOException("Read end dead");
        }
    }

    synchronized void receive(int c) throws IOException {
        checkWritable();
        writeSide = Thread.currentThread();
        while (in == out) {
            awaitSpace();
        }
        if (in < 0) {
            in = 0;
            out = 0;
        }
        buffer[in++] = (char) c;
        if (in >= buffer.length) {
            in = 0;
        }
    }

    synchronized void receive(char[] c, byte[] b, int off, int len) throws IOException {
        checkWritable();
        writeSide = Thread.currentThread();
        while (len > 0) {
            while (in == out) {
                awaitSpace();
            }
            if (in < 0) {
                in = 0;
                out = 0;
            }
            int n = out > in ? out - in : buffer.length - in;
            if (n > len) {
                n = len;
            }
            for (int i = 0; i < n; i++) {
                buffer[in + i] = c != null ? c[off + i] : (char) (b[off + i] & 0xff);
            }
            off += n;
            len -= n;
            in += n;
            if (in >= buffer.length) {
                in = 0;
            }
        }
    }

    private void awaitSpace() throws IOException {
        if (readSide != null && !readSide.isAlive()) {
            throw new IOException("Pipe broken");
        }
        notifyAll();
        try {
            wait(1000);
        } catch (InterruptedException ex) {
            throw new InterruptedIOException();
        }
    }

    synchronized void receivedLast() {
        closedByWriter = true;
        notifyAll();
    }

    synchronized int read() throws IOException {
        if (!connected) {
            throw new IOException("Pipe not connected");
        } else if (closedByReader) {
            throw new IOException("Pipe closed");
        } else if (writeSide != null && !writeSide.isAlive() && !closedByWriter && in < 0) {
            throw new IOException("Write end dead");
        }
        readSide = Thread.currentThread();
        int trials = 2;
        while (in < 0) {
            if (closedByWriter) {
                return -1;
            }
            if (writeSide != null && !writeSide.isAlive() && --trials < 0) {
                throw new IOException("Pipe broken");
            }
            notifyAll();
            try {
                wait(1000);
            } catch (InterruptedException ex) {
                throw new InterruptedIOException();
            }
        }
        int ret = buffer[out++];
        if (out >= buffer.length) {
            out = 0;
        }
        if (in == out) {
            in = -1;
        }
        return ret;
    }

    /** Reads at least one element (blocking), then what is there without blocking. */
    synchronized int read(char[] c, byte[] b, int off, int len) throws IOException {
        int first = read();
        if (first < 0) {
            return -1;
        }
        put(c, b, off, first);
        int n = 1;
        while (in >= 0 && n < len) {
            put(c, b, off + n, buffer[out++]);
            n++;
            if (out >= buffer.length) {
                out = 0;
            }
            if (in == out) {
                in = -1;
            }
        }
        return n;
    }

    private static void put(char[] c, byte[] b, int at, int v) {
        if (c != null) {
            c[at] = (char) v;
        } else {
            b[at] = (byte) v;
        }
    }

    synchronized int available() throws IOException {
        if (in < 0) {
            return 0;
        } else if (in == out) {
            return buffer.length;
        } else if (in > out) {
            return in - out;
        } else {
            return in + buffer.length - out;
        }
    }

    synchronized void closeReader() {
        closedByReader = true;
        in = -1;
    }
}
