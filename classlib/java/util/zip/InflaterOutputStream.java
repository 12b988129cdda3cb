package java.util.zip;

import java.io.FilterOutputStream;
import java.io.IOException;
import java.io.OutputStream;

public class InflaterOutputStream extends FilterOutputStream {
    protected final Inflater inf;
    protected final byte[] buf;
    private final byte[] wbuf = new byte[1];
    private boolean usesDefaultInflater;
    private boolean closed;

    public InflaterOutputStream(OutputStream out) {
        this(out, new Inflater());
        usesDefaultInflater = true;
    }

    public InflaterOutputStream(OutputStream out, Inflater infl) {
        this(out, infl, 512);
    }

    public InflaterOutputStream(OutputStream out, Inflater infl, int bufLen) {
        super(out);
        if (out == null || infl == null) {
            throw new NullPointerException();
        }
        if (bufLen <= 0) {
            throw new IllegalArgumentException("Buffer size < 1");
        }
        inf = infl;
        buf = new byte[bufLen];
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void close() throws IOException {
        if (!closed) {
            try {
                finish();
            } finally {
                out.close();
                closed = true;
            }
        }
    }

    public void flush() throws IOException {
        ensureOpen();
        if (!inf.finished()) {
            drain();
        }
        out.flush();
    }

    public void finish() throws IOException {
        ensureOpen();
        flush();
        if (usesDefaultInflater) {
            inf.end();
        }
    }

    public void write(int b) throws IOException {
        wbuf[0] = (byte) b;
        write(wbuf, 0, 1);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (b == null) {
            throw new NullPointerException("Null buffer for read");
        } else if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        } else if (len == 0) {
            return;
        }
        while (len > 0) {
            if (inf.needsInput()) {
                int part = len < 512 ? len : 512;
                inf.setInput(b, off, part);
                off += part;
                len -= part;
            }
            if (drain() && inf.finished()) {
                break;
            }
        }
    }

    /** Inflates what the inflater holds into the stream; true when it can take no more now. */
    private boolean drain() throws IOException {
        try {
            int n;
            do {
                n = inf.inflate(buf, 0, buf.length);
                if (n > 0) {
                    out.write(buf, 0, n);
                }
            } while (n > 0);
            if (inf.needsDictionary()) {
                throw new ZipException("ZLIB dictionary missing");
            }
            return inf.finished() || inf.needsInput();
        } catch (DataFormatException e) {
            String msg = e.getMessage();
            throw new ZipException(msg != null ? msg : "Invalid ZLIB data format");
        }
    }
}
