package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.HashSet;

/** Writes a zip archive: local headers, entry data (stored or deflated), then the central directory. */
public class ZipOutputStream extends DeflaterOutputStream {
    public static final int STORED = ZipEntry.STORED;
    public static final int DEFLATED = ZipEntry.DEFLATED;

    private ZipEntry current;
    private final ArrayList<ZipEntry> entries = new ArrayList<ZipEntry>();
    private final HashSet<String> names = new HashSet<String>();
    private final CRC32 crc = new CRC32();
    private long written;
    private long entryStart;
    private byte[] comment;
    private int method = DEFLATED;
    private boolean finished;
    private boolean closed;

    public ZipOutputStream(OutputStream out) {
        super(out, new Deflater(Deflater.DEFAULT_COMPRESSION, true));
        usesDefaultDeflater = true;
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void setComment(String comment) {
        if (comment != null) {
            this.comment = ZipUtils.utf8(comment);
            if (this.comment.length > 0xffff) {
                throw new IllegalArgumentException("ZIP file comment too long.");
            }
        }
    }

    public void setMethod(int method) {
        if (method != DEFLATED && method != STORED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public void setLevel(int level) {
        def.setLevel(level);
    }

    public void putNextEntry(ZipEntry e) throws IOException {
        ensureOpen();
        if (current != null) {
            closeEntry();
        }
        if (e.xdostime == -1) {
            e.setTime(System.currentTimeMillis());
        }
        if (e.method == -1) {
            e.method = method;
        }
        e.flag = ZipUtils.EFS;
        switch (e.method) {
            case DEFLATED:
                if (e.size == -1 || e.csize == -1 || e.crc == -1) {
                    e.flag |= 8;   // sizes and checksum follow the data
                }
                break;
            case STORED:
                if (e.size == -1) {
                    e.size = e.csize;
                } else if (e.csize == -1) {
                    e.csize = e.size;
                } else if (e.size != e.csize) {
                    throw new ZipException("STORED entry where compressed != uncompressed size");
                }
                if (e.size == -1 || e.crc == -1) {
                    throw new ZipException("STORED entry missing size, compressed size, or crc-32");
                }
                break;
            default:
                throw new ZipException("unsupported compression method");
        }
        if (!names.add(e.name)) {
            throw new ZipException("duplicate entry: " + e.name);
        }
        e.offset = written;
        writeLocalHeader(e);
        entryStart = written;
        current = e;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        ZipEntry e = current;
        if (e == null) {
            return;
        }
        long got = written - entryStart;
        if (e.method == DEFLATED) {
            def.finish();
            while (!def.finished()) {
                deflate();
            }
            got = written - entryStart;
            if ((e.flag & 8) == 0) {
                check(e, def.getBytesRead(), got, crc.getValue());
            } else {
                e.size = def.getBytesRead();
                e.csize = got;
                e.crc = crc.getValue();
                writeDescriptor(e);
            }
            def.reset();
        } else {
            check(e, got, got, crc.getValue());
        }
        crc.reset();
        entries.add(e);
        current = null;
    }

    private static void check(ZipEntry e, long size, long csize, long crc) throws ZipException {
        if (e.size != size) {
            throw new ZipException("invalid entry size (expected " + e.size + " but got " + size + " bytes)");
        }
        if (e.csize != csize) {
            throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got " + csize
                    + " bytes)");
        }
        if (e.crc != crc) {
            throw new ZipException("invalid entry CRC-32 (expected 0x" + Long.toHexString(e.crc) + " but got 0x"
                    + Long.toHexString(crc) + ")");
        }
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        } else if (len == 0) {
            return;
        }
        if (current == null) {
            throw new ZipException("no current ZIP entry");
        }
        if (current.method == DEFLATED) {
            super.write(b, off, len);
        } else {
            if (written - entryStart + len > current.size) {
                throw new ZipException("attempt to write past end of STORED entry");
            }
            out.write(b, off, len);
            written += len;
        }
        crc.update(b, off, len);
    }

    protected void deflate() throws IOException {
        int len = def.deflate(buf, 0, buf.length);
        if (len > 0) {
            out.write(buf, 0, len);
            written += len;
        }
    }

    public void finish() throws IOException {
        ensureOpen();
        if (finished) {
            return;
        }
        if (current != null) {
            closeEntry();
        }
        long cenStart = written;
        for (ZipEntry e : entries) {
            writeCentralHeader(e);
        }
        writeEnd(cenStart, written - cenStart);
        finished = true;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            closed = true;
        }
    }

    private static int version(ZipEntry e) {
        return e.method == DEFLATED ? 20 : 10;
    }

    private void writeLocalHeader(ZipEntry e) throws IOException {
        byte[] name = ZipUtils.utf8(e.name);
        int extraLen = e.extra == null ? 0 : e.extra.length;
        byte[] h = new byte[ZipUtils.LOCHDR];
        ZipUtils.put32(h, 0, ZipUtils.LOCSIG);
        ZipUtils.put16(h, 4, version(e));
        ZipUtils.put16(h, 6, e.flag);
        ZipUtils.put16(h, 8, e.method);
        ZipUtils.put32(h, 10, e.xdostime);
        if ((e.flag & 8) == 0) {
            ZipUtils.put32(h, 14, e.crc);
            ZipUtils.put32(h, 18, e.csize);
            ZipUtils.put32(h, 22, e.size);
        }
        ZipUtils.put16(h, 26, name.length);
        ZipUtils.put16(h, 28, extraLen);
        writeRaw(h);
        writeRaw(name);
        if (extraLen > 0) {
            writeRaw(e.extra);
        }
    }

    private void writeDescriptor(ZipEntry e) throws IOException {
        byte[] h = new byte[ZipUtils.EXTHDR];
        ZipUtils.put32(h, 0, ZipUtils.EXTSIG);
        ZipUtils.put32(h, 4, e.crc);
        ZipUtils.put32(h, 8, e.csize);
        ZipUtils.put32(h, 12, e.size);
        writeRaw(h);
    }

    private void writeCentralHeader(ZipEntry e) throws IOException {
        byte[] name = ZipUtils.utf8(e.name);
        byte[] comment = e.comment == null ? new byte[0] : ZipUtils.utf8(e.comment);
        int extraLen = e.extra == null ? 0 : e.extra.length;
        byte[] h = new byte[ZipUtils.CENHDR];
        ZipUtils.put32(h, 0, ZipUtils.CENSIG);
        ZipUtils.put16(h, 4, version(e));
        ZipUtils.put16(h, 6, version(e));
        ZipUtils.put16(h, 8, e.flag);
        ZipUtils.put16(h, 10, e.method);
        ZipUtils.put32(h, 12, e.xdostime);
        ZipUtils.put32(h, 16, e.crc);
        ZipUtils.put32(h, 20, e.csize);
        ZipUtils.put32(h, 24, e.size);
        ZipUtils.put16(h, 28, name.length);
        ZipUtils.put16(h, 30, extraLen);
        ZipUtils.put16(h, 32, Math.min(comment.length, 0xffff));
        ZipUtils.put32(h, 42, e.offset);
        writeRaw(h);
        writeRaw(name);
        if (extraLen > 0) {
            writeRaw(e.extra);
        }
        out.write(comment, 0, Math.min(comment.length, 0xffff));
        written += Math.min(comment.length, 0xffff);
    }

    private void writeEnd(long cenStart, long cenLength) throws IOException {
        if (entries.size() > 0xffff || cenStart > 0xffffffffL || cenLength > 0xffffffffL) {
            throw new ZipException("archive too large for the zip format without ZIP64 records");
        }
        byte[] h = new byte[ZipUtils.ENDHDR];
        ZipUtils.put32(h, 0, ZipUtils.ENDSIG);
        ZipUtils.put16(h, 8, entries.size());
        ZipUtils.put16(h, 10, entries.size());
        ZipUtils.put32(h, 12, cenLength);
        ZipUtils.put32(h, 16, cenStart);
        ZipUtils.put16(h, 20, comment == null ? 0 : comment.length);
        writeRaw(h);
        if (comment != null) {
            writeRaw(comment);
        }
    }

    private void writeRaw(byte[] b) throws IOException {
        out.write(b, 0, b.length);
        written += b.length;
    }
}
