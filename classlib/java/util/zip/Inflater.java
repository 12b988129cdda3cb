package java.util.zip;

/** Decompression of ZLIB-wrapped or raw DEFLATE data (zlib in the VM). */
public class Inflater {
    private long address;
    private byte[] buf = new byte[0];
    private int off;
    private int len;
    private boolean finished;
    private boolean needDict;
    private long bytesRead;
    private long bytesWritten;

    public Inflater(boolean nowrap) {
        address = init0(nowrap ? 1 : 0);
    }

    public Inflater() {
        this(false);
    }

    public synchronized void setInput(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        this.buf = b;
        this.off = off;
        this.len = len;
    }

    public void setInput(byte[] b) {
        setInput(b, 0, b.length);
    }

    public synchronized void setDictionary(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        ensureOpen();
        int rc = setDictionary0(address, b, off, len);
        if (rc == 1) {
            throw new IllegalArgumentException("invalid dictionary");
        }
        if (rc != 0) {
            throw new IllegalArgumentException();
        }
        needDict = false;
    }

    public void setDictionary(byte[] b) {
        setDictionary(b, 0, b.length);
    }

    public synchronized int getRemaining() {
        return len;
    }

    public synchronized boolean needsInput() {
        return len <= 0;
    }

    public synchronized boolean needsDictionary() {
        return needDict;
    }

    public synchronized boolean finished() {
        return finished;
    }

    public synchronized int inflate(byte[] b, int off, int len) throws DataFormatException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        ensureOpen();
        if (len == 0 || finished || needDict) {
            return 0;
        }
        long r = inflate0(address, buf, this.off, this.len, b, off, len);
        if (r == -1L) {
            throw new DataFormatException(message0(address));
        }
        int produced = (int) (r & 0x7fffffff);
        int consumed = (int) ((r >>> 31) & 0x7fffffff);
        this.off += consumed;
        this.len -= consumed;
        bytesRead += consumed;
        bytesWritten += produced;
        if ((r & (1L << 62)) != 0) {
            finished = true;
        }
        if (r < 0) {
            needDict = true;
        }
        return produced;
    }

    public int inflate(byte[] b) throws DataFormatException {
        return inflate(b, 0, b.length);
    }

    public synchronized int getAdler() {
        ensureOpen();
        return adler0(address);
    }

    public int getTotalIn() {
        return (int) getBytesRead();
    }

    public synchronized long getBytesRead() {
        ensureOpen();
        return bytesRead;
    }

    public int getTotalOut() {
        return (int) getBytesWritten();
    }

    public synchronized long getBytesWritten() {
        ensureOpen();
        return bytesWritten;
    }

    public synchronized void reset() {
        ensureOpen();
        reset0(address);
        buf = new byte[0];
        off = 0;
        len = 0;
        finished = false;
        needDict = false;
        bytesRead = 0;
        bytesWritten = 0;
    }

    public synchronized void end() {
        if (address != 0) {
            long a = address;
            address = 0;
            end0(a);
            buf = null;
        }
    }

    protected void finalize() {
        end();
    }

    private void ensureOpen() {
        if (address == 0) {
            throw new NullPointerException("Inflater has been closed");
        }
    }

    private static native long init0(int nowrap);
    private static native long inflate0(long address, byte[] in, int inOff, int inLen, byte[] out, int off, int len);
    private static native int setDictionary0(long address, byte[] b, int off, int len);
    private static native int adler0(long address);
    private static native void reset0(long address);
    private static native void end0(long address);
    private static native String message0(long address);
}
