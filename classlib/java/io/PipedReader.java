package java.io;

public class PipedReader extends Reader {
    private static final int DEFAULT_PIPE_SIZE = 1024;
    final PipeCore core;

    public PipedReader(PipedWriter src) throws IOException {
        this(src, DEFAULT_PIPE_SIZE);
    }

    public PipedReader(PipedWriter src, int pipeSize) throws IOException {
        this(pipeSize);
        connect(src);
    }

    public PipedReader() {
        this(DEFAULT_PIPE_SIZE);
    }

    public PipedReader(int pipeSize) {
        core = new PipeCore(pipeSize);
    }

    public void connect(PipedWriter src) throws IOException {
        src.connect(this);
    }

    public int read() throws IOException {
        return core.read();
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        if (off < 0 || off > cbuf.length || len < 0 || off + len > cbuf.length || off + len < 0) {
            throw new IndexOutOfBoundsException();
        } else if (len == 0) {
            return 0;
        }
        return core.read(cbuf, null, off, len);
    }

    public boolean ready() throws IOException {
        if (!core.connected) {
            throw new IOException("Pipe not connected");
        } else if (core.closedByReader) {
            throw new IOException("Pipe closed");
        }
        return core.available() > 0;
    }

    public void close() throws IOException {
        core.closeReader();
    }
}
