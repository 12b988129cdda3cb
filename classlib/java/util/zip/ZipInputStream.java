package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.PushbackInputStream;

/** Reads a zip archive front to back through its local headers. */
public class ZipInputStream extends InflaterInputStream implements ZipConstants {
    private ZipEntry entry;
    private int flag;
    private final CRC32 crc = new CRC32();
    private long remaining;   // bytes left of a stored entry
    private final byte[] tmpbuf = new byte[512];
    private boolean closed;
    private boolean entryEOF;

    private final java.nio.charset.Charset charset;   // null: UTF-8

    public ZipInputStream(InputStream in) {
        this(in, null, true);
    }

    /** Names of entries not marked as UTF-8 are in the charset. */
    public ZipInputStream(InputStream in, java.nio.charset.Charset charset) {
        this(in, charset, false);
    }

    private ZipInputStream(InputStream in, java.nio.charset.Charset charset, boolean utf8) {
        super(new PushbackInputStream(in, 512), defaultInflater(in, charset, utf8), 512);
        usesDefaultInflater = true;
        this.charset = utf8 ? null : charset;
    }

    // The arguments are checked before the inflater's native stream exists: a refused constructor
    // leaves nothing that only close() could end.
    private static Inflater defaultInflater(InputStream in, java.nio.charset.Charset charset, boolean utf8) {
        if (in == null) {
            throw new NullPointerException("in is null");
        }
        if (!utf8) {
            ZipUtils.checkCharset(charset);
        }
        return new Inflater(true);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public ZipEntry getNextEntry() throws IOException {
        ensureOpen();
        if (entry != null) {
            closeEntry();
        }
        crc.reset();
        inf.reset();
        if ((entry = readLocalHeader()) == null) {
            return null;
        }
        if (entry.method == ZipEntry.STORED) {
            remaining = entry.size;
        }
        entryEOF = false;
        return entry;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        while (read(tmpbuf, 0, tmpbuf.length) != -1) {
            // skips the rest of the entry's data
        }
        entryEOF = true;
    }

    public int available() throws IOException {
        ensureOpen();
        return entryEOF ? 0 : 1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        } else if (len == 0) {
            return 0;
        }
        if (entry == null) {
            return -1;
        }
        switch (entry.method) {
            case ZipEntry.DEFLATED:
                len = super.read(b, off, len);
                if (len == -1) {
                    readEnd(entry);
                    entryEOF = true;
                    entry = null;
                } else {
                    crc.update(b, off, len);
                }
                return len;
            case ZipEntry.STORED:
                if (remaining <= 0) {
                    entryEOF = true;
                    entry = null;
                    return -1;
                }
                if (len > remaining) {
                    len = (int) remaining;
                }
                len = in.read(b, off, len);
                if (len == -1) {
                    throw new ZipException("unexpected EOF");
                }
                crc.update(b, off, len);
                remaining -= len;
                if (remaining == 0 && entry.crc != crc.getValue()) {
                    throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(entry.crc)
                            + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
                }
                return len;
            default:
                throw new ZipException("invalid compression method");
        }
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("negative skip length");
        }
        ensureOpen();
        int max = (int) Math.min(n, Integer.MAX_VALUE);
        int total = 0;
        while (total < max) {
            int len = read(tmpbuf, 0, Math.min(max - total, tmpbuf.length));
            if (len == -1) {
                entryEOF = true;
                break;
            }
            total += len;
        }
        return total;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            closed = true;
        }
    }

    private ZipEntry readLocalHeader() throws IOException {
        try {
            ZipUtils.readFully(in, tmpbuf, 0, ZipUtils.LOCHDR);
        } catch (EOFException e) {
            return null;
        }
        if (ZipUtils.get32(tmpbuf, 0) != ZipUtils.LOCSIG) {
            return null;
        }
        flag = ZipUtils.get16(tmpbuf, LOCFLG);
        int nameLen = ZipUtils.get16(tmpbuf, LOCNAM);
        byte[] name = new byte[nameLen];
        ZipUtils.readFully(in, name, 0, nameLen);
        ZipEntry e = createZipEntry(ZipUtils.decode(name, 0, nameLen, charset, (flag & ZipUtils.EFS) != 0));
        if ((flag & 1) == 1) {
            throw new ZipException("encrypted ZIP entry not supported");
        }
        e.flag = flag;
        e.method = ZipUtils.get16(tmpbuf, LOCHOW);
        e.xdostime = ZipUtils.get32(tmpbuf, LOCTIM);
        if ((flag & 8) == 8) {
            if (e.method != ZipEntry.DEFLATED) {
                throw new ZipException("only DEFLATED entries can have EXT descriptor");
            }
        } else {
            e.crc = ZipUtils.get32(tmpbuf, LOCCRC);
            e.csize = ZipUtils.get32(tmpbuf, LOCSIZ);
            e.size = ZipUtils.get32(tmpbuf, LOCLEN);
        }
        int extraLen = ZipUtils.get16(tmpbuf, LOCEXT);
        if (extraLen > 0) {
            byte[] extra = new byte[extraLen];
            ZipUtils.readFully(in, extra, 0, extraLen);
            e.setExtra(extra);
            if (e.csize == ZipUtils.ZIP64_MAGICVAL || e.size == ZipUtils.ZIP64_MAGICVAL) {
                readZip64Sizes(e, extra);
            }
        }
        return e;
    }

    /**
     * The sizes of a local header's ZIP64 extra field, which holds both (size, then compressed
     * size); a field shorter than that, or one that runs past the extra data, is passed over.
     */
    private static void readZip64Sizes(ZipEntry e, byte[] extra) {
        int off = 0;
        while (off + 4 < extra.length) {
            int tag = ZipUtils.get16(extra, off);
            int sz = ZipUtils.get16(extra, off + 2);
            off += 4;
            if (off + sz > extra.length) {
                return;
            }
            if (tag == ZipUtils.ZIP64_EXTID && sz >= 16) {
                e.size = ZipUtils.get64(extra, off);
                e.csize = ZipUtils.get64(extra, off + 8);
            }
            off += sz;
        }
    }

    protected ZipEntry createZipEntry(String name) {
        return new ZipEntry(name);
    }

    /** Checks the sizes and checksum of a deflated entry against its header or data descriptor. */
    private void readEnd(ZipEntry e) throws IOException {
        int n = inf.getRemaining();
        if (n > 0) {
            ((PushbackInputStream) in).unread(buf, len - n, n);
        }
        if ((flag & 8) == 8) {
            // the data descriptor: 8-byte sizes for an entry past 4 GB
            boolean wide = inf.getBytesWritten() > ZipUtils.ZIP64_MAGICVAL
                    || inf.getBytesRead() > ZipUtils.ZIP64_MAGICVAL;
            int width = wide ? 8 : 4;
            int length = wide ? ZipUtils.ZIP64_EXTHDR : ZipUtils.EXTHDR;
            ZipUtils.readFully(in, tmpbuf, 0, length);
            int at = 4;
            if (ZipUtils.get32(tmpbuf, 0) != ZipUtils.EXTSIG) {
                // a descriptor without its signature: crc, compressed size, size
                at = 0;
                ((PushbackInputStream) in).unread(tmpbuf, length - 4, 4);
            }
            e.crc = ZipUtils.get32(tmpbuf, at);
            e.csize = wide ? ZipUtils.get64(tmpbuf, at + 4) : ZipUtils.get32(tmpbuf, at + 4);
            e.size = wide ? ZipUtils.get64(tmpbuf, at + 4 + width) : ZipUtils.get32(tmpbuf, at + 4 + width);
        }
        if (e.size != inf.getBytesWritten()) {
            throw new ZipException("invalid entry size (expected " + e.size + " but got " + inf.getBytesWritten()
                    + " bytes)");
        }
        if (e.csize != inf.getBytesRead()) {
            throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got "
                    + inf.getBytesRead() + " bytes)");
        }
        if (e.crc != crc.getValue()) {
            throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(e.crc) + " but got 0x"
                    + Long.toHexString(crc.getValue()) + ")");
        }
    }
}
