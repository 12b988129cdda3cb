package java.util.zip;

/** Compression into ZLIB-wrapped or raw DEFLATE data (zlib in the VM). */
public class Deflater {
    public static final int DEFLATED = 8;
    public static final int NO_COMPRESSION = 0;
    public static final int BEST_SPEED = 1;
    public static final int BEST_COMPRESSION = 9;
    public static final int DEFAULT_COMPRESSION = -1;
    public static final int FILTERED = 1;
    public static final int HUFFMAN_ONLY = 2;
    public static final int DEFAULT_STRATEGY = 0;
    public static final int NO_FLUSH = 0;
    public static final int SYNC_FLUSH = 2;
    public static final int FULL_FLUSH = 3;
    private static final int Z_FINISH = 4;

    private long address;
    private byte[] buf = new byte[0];
    private int off;
    private int len;
    private int level;
    private int strategy;
    private boolean setParams;
    private boolean finish;
    private boolean finished;
    private long bytesRead;
    private long bytesWritten;

    public Deflater(int level, boolean nowrap) {
        if (!validLevel(level)) {
            throw new IllegalArgumentException();   // zlib refuses the level: no text, unlike setLevel
        }
        this.level = level;
        this.strategy = DEFAULT_STRATEGY;
        address = init0(level, DEFAULT_STRATEGY, nowrap ? 1 : 0);
    }

    private static boolean validLevel(int level) {
        return level >= 0 && level <= 9 || level == DEFAULT_COMPRESSION;
    }

    public Deflater(int level) {
        this(level, false);
    }

    public Deflater() {
        this(DEFAULT_COMPRESSION, false);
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
        if (setDictionary0(address, b, off, len) != 0) {
            throw new IllegalArgumentException();
        }
    }

    public void setDictionary(byte[] b) {
        setDictionary(b, 0, b.length);
    }

    public synchronized void setStrategy(int strategy) {
        switch (strategy) {
            case DEFAULT_STRATEGY:
            case FILTERED:
            case HUFFMAN_ONLY:
                break;
            default:
                throw new IllegalArgumentException();
        }
        if (this.strategy != strategy) {
            this.strategy = strategy;
            setParams = true;
        }
    }

    public synchronized void setLevel(int level) {
        if (!validLevel(level)) {
            throw new IllegalArgumentException("invalid compression level");
        }
        if (this.level != level) {
            this.level = level;
            setParams = true;
        }
    }

    public boolean needsInput() {
        synchronized (this) {
            return len <= 0;
        }
    }

    public synchronized void finish() {
        finish = true;
    }

    public synchronized boolean finished() {
        return finished;
    }

    public int deflate(byte[] b, int off, int len) {
        return deflate(b, off, len, NO_FLUSH);
    }

    public int deflate(byte[] b) {
        return deflate(b, 0, b.length, NO_FLUSH);
    }

    public synchronized int deflate(byte[] b, int off, int len, int flush) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        ensureOpen();
        if (flush != NO_FLUSH && flush != SYNC_FLUSH && flush != FULL_FLUSH) {
            throw new IllegalArgumentException();
        }
        if (len == 0 || finished) {
            return 0;
        }
        if (setParams) {
            params0(address, level, strategy);
        }
        long r = deflate0(address, buf, this.off, this.len, b, off, len, finish ? Z_FINISH : flush);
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
            setParams = false;
        }
        return produced;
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
        finish = false;
        finished = false;
        setParams = false;
        buf = new byte[0];
        off = 0;
        len = 0;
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
            throw new NullPointerException("Deflater has been closed");
        }
    }

    private static native long init0(int level, int strategy, int nowrap);
    private static native void params0(long address, int level, int strategy);
    private static native long deflate0(long address, byte[] in, int inOff, int inLen, byte[] out, int off, int len, int flush);
    private static native int setDictionary0(long address, byte[] b, int off, int len);
    private static native int adler0(long address);
    private static native void reset0(long address);
    private static native void end0(long address);
}
