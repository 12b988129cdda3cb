package java.io;

/** Reads and writes a file at any position. */
public class RandomAccessFile implements DataOutput, DataInput, Closeable {
    // Open modes of open0.
    private static final int O_RDONLY = 1;
    private static final int O_RDWR = 2;
    private static final int O_SYNC = 4;
    private static final int O_DSYNC = 8;

    private final FileDescriptor fd;
    private final String path;
    private final boolean rw;
    private final Object closeLock = new Object();
    private volatile boolean closed;
    private java.nio.channels.FileChannel channel;

    public RandomAccessFile(String name, String mode) throws FileNotFoundException {
        this(name, modeOf(mode));
    }

    public RandomAccessFile(File file, String mode) throws FileNotFoundException {
        this(file != null ? file.getPath() : null, modeOf(mode));
    }

    private RandomAccessFile(String name, int imode) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkRead(name);
            if ((imode & O_RDWR) != 0) {
                sm.checkWrite(name);
            }
        }
        fd = new FileDescriptor();
        path = name;
        rw = (imode & O_RDWR) != 0;
        open0(name, imode);
    }

    private static int modeOf(String mode) {
        if (mode.equals("r")) {
            return O_RDONLY;
        }
        if (mode.equals("rw")) {
            return O_RDWR;
        }
        if (mode.equals("rws")) {
            return O_RDWR | O_SYNC;
        }
        if (mode.equals("rwd")) {
            return O_RDWR | O_DSYNC;
        }
        throw new IllegalArgumentException("Illegal mode \"" + mode
                + "\" must be one of \"r\", \"rw\", \"rws\", or \"rwd\"");
    }

    private static native void initIDs();

    private native void open0(String name, int mode) throws FileNotFoundException;

    private native int read0() throws IOException;

    private native int readBytes(byte[] b, int off, int len) throws IOException;

    private native void write0(int b) throws IOException;

    private native void writeBytes(byte[] b, int off, int len) throws IOException;

    public native long getFilePointer() throws IOException;

    private native void seek0(long pos) throws IOException;

    public native long length() throws IOException;

    public native void setLength(long newLength) throws IOException;

    private native void close0() throws IOException;

    static {
        initIDs();
    }

    public final FileDescriptor getFD() throws IOException {
        return fd;
    }

    public int read() throws IOException {
        return read0();
    }

    public int read(byte[] b, int off, int len) throws IOException {
        return readBytes(b, off, len);
    }

    public int read(byte[] b) throws IOException {
        return readBytes(b, 0, b.length);
    }

    public final void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public final void readFully(byte[] b, int off, int len) throws IOException {
        int n = 0;
        while (n < len) {
            int count = read(b, off + n, len - n);
            if (count < 0) {
                throw new EOFException();
            }
            n += count;
        }
    }

    public int skipBytes(int n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        long pos = getFilePointer();
        long len = length();
        long newpos = pos + n;
        if (newpos > len) {
            newpos = len;
        }
        seek(newpos);
        return (int) (newpos - pos);
    }

    public void write(int b) throws IOException {
        write0(b);
    }

    public void write(byte[] b) throws IOException {
        writeBytes(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        writeBytes(b, off, len);
    }

    public void seek(long pos) throws IOException {
        if (pos < 0) {
            throw new IOException("Negative seek offset");
        }
        seek0(pos);
    }

    public void close() throws IOException {
        synchronized (closeLock) {
            if (closed) {
                return;
            }
            closed = true;
        }
        java.nio.channels.FileChannel ch;
        synchronized (this) {
            ch = channel;
        }
        if (ch != null) {
            ch.close();   // closes this stream again, which returns at once
        }
        close0();
    }

    private int readUnsigned() throws IOException {
        int ch = read();
        if (ch < 0) {
            throw new EOFException();
        }
        return ch;
    }

    public final boolean readBoolean() throws IOException {
        return readUnsigned() != 0;
    }

    public final byte readByte() throws IOException {
        return (byte) readUnsigned();
    }

    public final int readUnsignedByte() throws IOException {
        return readUnsigned();
    }

    public final short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public final int readUnsignedShort() throws IOException {
        int ch1 = readUnsigned();
        int ch2 = readUnsigned();
        return (ch1 << 8) + ch2;
    }

    public final char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public final int readInt() throws IOException {
        int ch1 = readUnsigned();
        int ch2 = readUnsigned();
        int ch3 = readUnsigned();
        int ch4 = readUnsigned();
        return (ch1 << 24) + (ch2 << 16) + (ch3 << 8) + ch4;
    }

    public final long readLong() throws IOException {
        return ((long) readInt() << 32) + (readInt() & 0xFFFFFFFFL);
    }

    public final float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public final double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    /** A line of bytes taken as ISO-8859-1 characters, without its terminator; null at the end. */
    public final String readLine() throws IOException {
        StringBuilder input = new StringBuilder();
        int c = -1;
        boolean eol = false;
        while (!eol) {
            c = read();
            switch (c) {
                case -1:
                case '\n':
                    eol = true;
                    break;
                case '\r':
                    eol = true;
                    long cur = getFilePointer();
                    if (read() != '\n') {
                        seek(cur);
                    }
                    break;
                default:
                    input.append((char) c);
                    break;
            }
        }
        if (c == -1 && input.length() == 0) {
            return null;
        }
        return input.toString();
    }

    public final String readUTF() throws IOException {
        return ModifiedUtf8.decode(this);
    }

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        byte[] b = new byte[2];
        b[0] = (byte) (v >>> 8);
        b[1] = (byte) v;
        write(b, 0, 2);
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        byte[] b = new byte[4];
        b[0] = (byte) (v >>> 24);
        b[1] = (byte) (v >>> 16);
        b[2] = (byte) (v >>> 8);
        b[3] = (byte) v;
        write(b, 0, 4);
    }

    public final void writeLong(long v) throws IOException {
        writeInt((int) (v >>> 32));
        writeInt((int) v);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    public final void writeBytes(String s) throws IOException {
        int len = s.length();
        byte[] b = new byte[len];
        for (int i = 0; i < len; i++) {
            b[i] = (byte) s.charAt(i);
        }
        writeBytes(b, 0, len);
    }

    public final void writeChars(String s) throws IOException {
        int clen = s.length();
        byte[] b = new byte[clen * 2];
        for (int i = 0; i < clen; i++) {
            char c = s.charAt(i);
            b[2 * i] = (byte) (c >>> 8);
            b[2 * i + 1] = (byte) c;
        }
        writeBytes(b, 0, b.length);
    }

    public final void writeUTF(String str) throws IOException {
        byte[] b = ModifiedUtf8.encode(str);
        writeBytes(b, 0, b.length);
    }

    /** The channel over this file's descriptor, one per stream; closing either closes both. */
    public java.nio.channels.FileChannel getChannel() {
        synchronized (this) {
            if (channel == null) {
                channel = sun.nio.ch.FileChannelImpl.open(fd, true, rw, false, this);
            }
            return channel;
        }
    }
}
