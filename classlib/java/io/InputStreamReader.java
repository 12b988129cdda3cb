package java.io;

import com.vantri.kelvra.lang.CharCodec;

/** Decodes the bytes of an input stream into characters (UTF-8 unless another encoding is named). */
public class InputStreamReader extends Reader {
    private static final int BUFFER_SIZE = 8192;

    private final InputStream in;
    private final int kind;
    private final byte[] bytes = new byte[BUFFER_SIZE];
    private int byteCount;          // undecoded bytes at the start of bytes
    private final char[] chars = new char[BUFFER_SIZE];
    private int charPos;
    private int charLimit;
    private final int[] consumed = new int[1];
    private boolean eof;
    private boolean closed;

    public InputStreamReader(InputStream in) {
        super(in);
        this.in = in;
        this.kind = CharCodec.UTF8;
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        super(in);
        this.kind = CharCodec.kindOf(charsetName);
        this.in = in;
    }

    public String getEncoding() {
        return closed ? null : CharCodec.historicalName(kind);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    /** Decodes more characters; false at the end of the input. Blocks for at most one read that yields characters. */
    private boolean fill() throws IOException {
        while (true) {
            if (byteCount > 0 || eof) {
                int n = CharCodec.decode(kind, bytes, 0, byteCount, eof, chars, 0, consumed);
                int used = consumed[0];
                System.arraycopy(bytes, used, bytes, 0, byteCount - used);
                byteCount -= used;
                if (n > 0) {
                    charPos = 0;
                    charLimit = n;
                    return true;
                }
                if (eof) {
                    return false;
                }
            }
            int r = in.read(bytes, byteCount, bytes.length - byteCount);
            if (r < 0) {
                eof = true;
                if (byteCount == 0) {
                    return false;
                }
            } else {
                byteCount += r;
            }
        }
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (charPos >= charLimit && !fill()) {
                return -1;
            }
            return chars[charPos++];
        }
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) {
                return 0;
            }
            if (charPos >= charLimit && !fill()) {
                return -1;
            }
            int n = Math.min(len, charLimit - charPos);
            System.arraycopy(chars, charPos, cbuf, off, n);
            charPos += n;
            return n;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return charPos < charLimit || in.available() > 0;
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
            in.close();
        }
    }
}
