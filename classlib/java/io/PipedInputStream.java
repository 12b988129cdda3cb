package java.io;

public class PipedInputStream extends InputStream {
    protected static final int PIPE_SIZE = 1024;
    final PipeCore core;

    public PipedInputStream(PipedOutputStream src) throws IOException {
        this(src, PIPE_SIZE);
    }

    public PipedInputStream(PipedOutputStream src, int pipeSize) throws IOException {
        this(pipeSize);
        connect(src);
    }

    public PipedInputStream() {
        this(PIPE_SIZE);
    }

    public PipedInputStream(int pipeSize) {
        core = new PipeCore(pipeSize);
    }

    public void connect(PipedOutputStream src) throws IOException {
        src.connect(this);
    }

    protected void receive(int b) throws IOException {
        core.receive(b & 0xff);
    }

    public int read() throws IOException {
        return core.read();
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        } else if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        } else if (len == 0) {
            return 0;
        }
        return core.read(null, b, off, len);
    }

    public int available() throws IOException {
        return core.available();
    }

    public void close() throws IOException {
        core.closeReader();
    }
}
