package java.io;

/**
 * Counts lines while reading: "\r", "\n" and "\r\n" each end a line and are all read as a single
 * '\n'. A '\r' makes the stream read one byte ahead, held back for the next read.
 */
@Deprecated
public class LineNumberInputStream extends FilterInputStream {
    private int pushBack = -1;
    private int lineNumber;
    private int markLineNumber;
    private int markPushBack = -1;

    public LineNumberInputStream(InputStream in) {
        super(in);
    }

    @Override
    public int read() throws IOException {
        int c = pushBack;
        if (c != -1) {
            pushBack = -1;
        } else {
            c = in.read();
        }
        if (c == '\r') {
            pushBack = in.read();
            if (pushBack == '\n') {
                pushBack = -1;
            }
        }
        if (c == '\r' || c == '\n') {
            lineNumber++;
            return '\n';
        }
        return c;
    }

    @Override
    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        int c = read();
        if (c == -1) {
            return -1;
        }
        b[off] = (byte) c;
        int n = 1;
        try {
            while (n < len) {
                c = read();
                if (c == -1) {
                    break;
                }
                b[off + n++] = (byte) c;
            }
        } catch (IOException e) {
            // the bytes read so far are the result
        }
        return n;
    }

    /** Skips by reading, so that the lines skipped are counted. */
    @Override
    public long skip(long n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        byte[] chunk = new byte[2048];
        long remaining = n;
        while (remaining > 0) {
            int r = read(chunk, 0, (int) Math.min(chunk.length, remaining));
            if (r < 0) {
                break;
            }
            remaining -= r;
        }
        return n - remaining;
    }

    public void setLineNumber(int lineNumber) {
        this.lineNumber = lineNumber;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    /** Half of what the underlying stream has (each pair could be one "\r\n"), plus a held-back byte. */
    @Override
    public int available() throws IOException {
        int a = in.available() / 2;
        return pushBack == -1 ? a : a + 1;
    }

    @Override
    public void mark(int readlimit) {
        markLineNumber = lineNumber;
        markPushBack = pushBack;
        in.mark(readlimit);
    }

    @Override
    public void reset() throws IOException {
        lineNumber = markLineNumber;
        pushBack = markPushBack;
        in.reset();
    }
}
