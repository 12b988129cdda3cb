package java.io;

public class PipedWriter extends Writer {
    private PipedReader sink;
    private boolean closed;

    public PipedWriter(PipedReader snk) throws IOException {
        connect(snk);
    }

    public PipedWriter() {
    }

    public synchronized void connect(PipedReader snk) throws IOException {
        if (snk == null) {
            throw new NullPointerException();
        } else if (sink != null || snk.core.connected) {
            throw new IOException("Already connected");
        } else if (snk.core.closedByReader || closed) {
            throw new IOException("Pipe closed");
        }
        sink = snk;
        snk.core.connected = true;
    }

    public void write(int c) throws IOException {
        if (sink == null) {
            throw new IOException("Pipe not connected");
        }
        sink.core.receive(c);
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        if (sink == null) {
            throw new IOException("Pipe not connected");
        } else if ((off | len | (off + len) | (cbuf.length - (off + len))) < 0) {
            throw new IndexOutOfBoundsException();
        }
        sink.core.receive(cbuf, null, off, len);
    }

    public synchronized void flush() throws IOException {
        if (sink != null) {
            if (sink.core.closedByReader || closed) {
                throw new IOException("Pipe closed");
            }
            synchronized (sink.core) {
                sink.core.notifyAll();
            }
        }
    }

    public void close() throws IOException {
        closed = true;
        if (sink != null) {
            sink.core.receivedLast();
        }
    }
}
