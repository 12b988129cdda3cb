package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.HashSet;

/** Writes a zip archive: local headers, entry data (stored or deflated), then the central directory. */
public class ZipOutputStream extends DeflaterOutputStream implements ZipConstants {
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

    // With jdk.util.zip.inhibitZip64=true an archive of 65,535 entries or more gets no ZIP64 records
    // for its count alone (its end header then holds the count's low 16 bits).
    private static final boolean inhibitZip64 = Boolean.parseBoolean(
            java.security.AccessController.doPrivileged(new java.security.PrivilegedAction<String>() {
                public String run() {
                    return System.getProperty("jdk.util.zip.inhibitZip64", "false");
                }
            }));

    private final java.nio.charset.Charset charset;   // null: UTF-8

    public ZipOutputStream(OutputStream out) {
        this(out, null, true);
    }

    /** Names and comments are written in the charset; entries are marked as UTF-8 only when it is UTF-8. */
    public ZipOutputStream(OutputStream out, java.nio.charset.Charset charset) {
        this(out, charset, false);
    }

    private ZipOutputStream(OutputStream out, java.nio.charset.Charset charset, boolean utf8) {
        super(out, defaultDeflater(charset, utf8));
        usesDefaultDeflater = true;
        this.charset = utf8 ? null : charset;
    }

    // The charset is checked before the deflater's native stream exists: a refused constructor
    // leaves nothing that only close() could end.
    private static Deflater defaultDeflater(java.nio.charset.Charset charset, boolean utf8) {
        if (!utf8) {
            ZipUtils.checkCharset(charset);
        }
        return new Deflater(Deflater.DEFAULT_COMPRESSION, true);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void setComment(String comment) {
        if (comment != null) {
            this.comment = ZipUtils.encode(comment, charset);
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
        e.flag = ZipUtils.isUtf8(charset) ? ZipUtils.EFS : 0;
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

    /** Whether the entry's sizes need the ZIP64 fields (4 GB or more). */
    private static boolean hasZip64Sizes(ZipEntry e) {
        return e.size >= ZipUtils.ZIP64_MAGICVAL || e.csize >= ZipUtils.ZIP64_MAGICVAL;
    }

    /**
     * The blocks of an entry's extra data that are written as they stand: every block but a ZIP64
     * one and an extended timestamp, which the writer makes itself; data that is not a well-formed block list stays whole
     * from the first bad block on.
     */
    private static byte[] concat(byte[] a, byte[] b) {
        byte[] c = java.util.Arrays.copyOf(a, a.length + b.length);
        System.arraycopy(b, 0, c, a.length, b.length);
        return c;
    }

    private static byte[] keptExtra(byte[] extra) {
        if (extra == null) {
            return new byte[0];
        }
        java.io.ByteArrayOutputStream kept = new java.io.ByteArrayOutputStream(extra.length);
        int off = 0;
        while (off + 4 <= extra.length) {
            int tag = ZipUtils.get16(extra, off);
            int sz = ZipUtils.get16(extra, off + 2);
            if (off + 4 + sz > extra.length) {
                break;
            }
            if (tag != ZipUtils.ZIP64_EXTID && tag != ZipUtils.EXTID_EXTT) {
                kept.write(extra, off, sz + 4);
            }
            off += sz + 4;
        }
        kept.write(extra, off, extra.length - off);
        return kept.toByteArray();
    }

    /**
     * The extended timestamp block of an entry with times beyond the MS-DOS one: the local header's
     * holds each time set, the central header's only the modification time (with the same flags).
     */
    private static byte[] timestamps(ZipEntry e, boolean local) {
        int flags = (e.mtime != null ? 1 : 0) | (e.atime != null ? 2 : 0) | (e.ctime != null ? 4 : 0);
        if (flags == 0) {
            return new byte[0];
        }
        java.nio.file.attribute.FileTime[] times = local ? new java.nio.file.attribute.FileTime[] {e.mtime, e.atime, e.ctime}
                                                         : new java.nio.file.attribute.FileTime[] {e.mtime};
        int n = 0;
        for (java.nio.file.attribute.FileTime t : times) {
            n += t != null ? 1 : 0;
        }
        byte[] b = new byte[5 + 4 * n];
        ZipUtils.put16(b, 0, ZipUtils.EXTID_EXTT);
        ZipUtils.put16(b, 2, 1 + 4 * n);
        b[4] = (byte) flags;
        int p = 5;
        for (java.nio.file.attribute.FileTime t : times) {
            if (t != null) {
                ZipUtils.put32(b, p, t.to(java.util.concurrent.TimeUnit.SECONDS));
                p += 4;
            }
        }
        return b;
    }

    // A local header; with sizes known in advance and of 4 GB or more, they are 0xFFFFFFFF there
    // and follow in a ZIP64 extra field (size, compressed size).
    private void writeLocalHeader(ZipEntry e) throws IOException {
        byte[] name = ZipUtils.encode(e.name, charset);
        byte[] extra = concat(timestamps(e, true), keptExtra(e.extra));
        boolean zip64 = (e.flag & 8) == 0 && hasZip64Sizes(e);
        byte[] h = new byte[ZipUtils.LOCHDR];
        ZipUtils.put32(h, 0, ZipUtils.LOCSIG);
        ZipUtils.put16(h, LOCVER, zip64 ? 45 : version(e));
        ZipUtils.put16(h, LOCFLG, e.flag);
        ZipUtils.put16(h, LOCHOW, e.method);
        ZipUtils.put32(h, LOCTIM, e.xdostime);
        if ((e.flag & 8) == 0) {
            ZipUtils.put32(h, LOCCRC, e.crc);
            ZipUtils.put32(h, LOCSIZ, zip64 ? ZipUtils.ZIP64_MAGICVAL : e.csize);
            ZipUtils.put32(h, LOCLEN, zip64 ? ZipUtils.ZIP64_MAGICVAL : e.size);
        }
        ZipUtils.put16(h, LOCNAM, name.length);
        ZipUtils.put16(h, LOCEXT, extra.length + (zip64 ? 20 : 0));
        writeRaw(h);
        writeRaw(name);
        if (zip64) {
            byte[] x = new byte[20];
            ZipUtils.put16(x, 0, ZipUtils.ZIP64_EXTID);
            ZipUtils.put16(x, 2, 16);
            ZipUtils.put64(x, 4, e.size);
            ZipUtils.put64(x, 12, e.csize);
            writeRaw(x);
        }
        writeRaw(extra);
    }

    // The data descriptor: 8-byte sizes for an entry of 4 GB or more.
    private void writeDescriptor(ZipEntry e) throws IOException {
        boolean zip64 = hasZip64Sizes(e);
        byte[] h = new byte[zip64 ? ZipUtils.ZIP64_EXTHDR : ZipUtils.EXTHDR];
        ZipUtils.put32(h, 0, ZipUtils.EXTSIG);
        ZipUtils.put32(h, EXTCRC, e.crc);
        if (zip64) {
            ZipUtils.put64(h, 8, e.csize);
            ZipUtils.put64(h, 16, e.size);
        } else {
            ZipUtils.put32(h, EXTSIZ, e.csize);
            ZipUtils.put32(h, EXTLEN, e.size);
        }
        writeRaw(h);
    }

    // A central header; each of size, compressed size and local header offset that is 4 GB or more
    // is 0xFFFFFFFF there and follows in a ZIP64 extra field, in that order.
    private void writeCentralHeader(ZipEntry e) throws IOException {
        byte[] name = ZipUtils.encode(e.name, charset);
        byte[] comment = e.comment == null ? new byte[0] : ZipUtils.encode(e.comment, charset);
        byte[] extra = concat(timestamps(e, false), keptExtra(e.extra));
        long[] values = {e.size, e.csize, e.offset};
        byte[] x = new byte[4 + 8 * values.length];
        int xlen = 4;
        for (long v : values) {
            if (v >= ZipUtils.ZIP64_MAGICVAL) {
                ZipUtils.put64(x, xlen, v);
                xlen += 8;
            }
        }
        boolean zip64 = xlen > 4;
        ZipUtils.put16(x, 0, ZipUtils.ZIP64_EXTID);
        ZipUtils.put16(x, 2, xlen - 4);
        byte[] h = new byte[ZipUtils.CENHDR];
        ZipUtils.put32(h, 0, ZipUtils.CENSIG);
        ZipUtils.put16(h, CENVEM, zip64 ? 45 : version(e));
        ZipUtils.put16(h, CENVER, zip64 ? 45 : version(e));
        ZipUtils.put16(h, CENFLG, e.flag);
        ZipUtils.put16(h, CENHOW, e.method);
        ZipUtils.put32(h, CENTIM, e.xdostime);
        ZipUtils.put32(h, CENCRC, e.crc);
        ZipUtils.put32(h, CENSIZ, Math.min(e.csize, ZipUtils.ZIP64_MAGICVAL));
        ZipUtils.put32(h, CENLEN, Math.min(e.size, ZipUtils.ZIP64_MAGICVAL));
        ZipUtils.put16(h, CENNAM, name.length);
        ZipUtils.put16(h, CENEXT, extra.length + (zip64 ? xlen : 0));
        ZipUtils.put16(h, CENCOM, Math.min(comment.length, 0xffff));
        ZipUtils.put32(h, CENOFF, Math.min(e.offset, ZipUtils.ZIP64_MAGICVAL));
        writeRaw(h);
        writeRaw(name);
        if (zip64) {
            out.write(x, 0, xlen);
            written += xlen;
        }
        writeRaw(extra);
        out.write(comment, 0, Math.min(comment.length, 0xffff));
        written += Math.min(comment.length, 0xffff);
    }

    // The end header, after a ZIP64 end record and its locator when the directory's size or offset
    // is 4 GB or more or there are 65,535 entries or more; the end header's fields that do not fit
    // then hold 0xFFFF or 0xFFFFFFFF.
    private void writeEnd(long cenStart, long cenLength) throws IOException {
        boolean zip64 = cenLength >= ZipUtils.ZIP64_MAGICVAL || cenStart >= ZipUtils.ZIP64_MAGICVAL;
        int count = entries.size();
        if (count >= ZipUtils.ZIP64_MAGICCOUNT) {
            zip64 |= !inhibitZip64;
            if (zip64) {
                count = ZipUtils.ZIP64_MAGICCOUNT;
            }
        }
        if (zip64) {
            long end64 = written;
            byte[] r = new byte[ZipUtils.ZIP64_ENDHDR + ZipUtils.ZIP64_LOCHDR];
            ZipUtils.put32(r, 0, ZipUtils.ZIP64_ENDSIG);
            ZipUtils.put64(r, 4, ZipUtils.ZIP64_ENDHDR - 12);
            ZipUtils.put16(r, 12, 45);
            ZipUtils.put16(r, 14, 45);
            ZipUtils.put64(r, 24, entries.size());
            ZipUtils.put64(r, 32, entries.size());
            ZipUtils.put64(r, 40, cenLength);
            ZipUtils.put64(r, 48, cenStart);
            int loc = ZipUtils.ZIP64_ENDHDR;
            ZipUtils.put32(r, loc, ZipUtils.ZIP64_LOCSIG);
            ZipUtils.put64(r, loc + 8, end64);
            ZipUtils.put32(r, loc + 16, 1);
            writeRaw(r);
        }
        byte[] h = new byte[ZipUtils.ENDHDR];
        ZipUtils.put32(h, 0, ZipUtils.ENDSIG);
        ZipUtils.put16(h, ENDSUB, count);
        ZipUtils.put16(h, ENDTOT, count);
        ZipUtils.put32(h, ENDSIZ, Math.min(cenLength, ZipUtils.ZIP64_MAGICVAL));
        ZipUtils.put32(h, ENDOFF, Math.min(cenStart, ZipUtils.ZIP64_MAGICVAL));
        ZipUtils.put16(h, ENDCOM, comment == null ? 0 : comment.length);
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
