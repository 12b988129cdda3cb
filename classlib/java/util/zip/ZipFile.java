package java.util.zip;

import java.io.Closeable;
import java.io.EOFException;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.RandomAccessFile;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;

/** Random access to the entries of a zip file through its central directory. */
public class ZipFile implements ZipConstants, Closeable {
    public static final int OPEN_READ = 0x1;
    public static final int OPEN_DELETE = 0x4;

    private final String name;
    private RandomAccessFile file;
    private final ArrayList<ZipEntry> entries = new ArrayList<ZipEntry>();
    private final HashMap<String, ZipEntry> byName = new HashMap<String, ZipEntry>();
    private String comment;
    private final java.nio.charset.Charset charset;
    private boolean closed;
    private final ArrayList<InputStream> streams = new ArrayList<InputStream>();

    public ZipFile(String name) throws IOException {
        this(new File(name), OPEN_READ);
    }

    public ZipFile(File file) throws ZipException, IOException {
        this(file, OPEN_READ);
    }

    public ZipFile(File file, int mode) throws IOException {
        this(file, mode, java.nio.charset.StandardCharsets.UTF_8);
    }

    public ZipFile(String name, java.nio.charset.Charset charset) throws IOException {
        this(new File(name), OPEN_READ, charset);
    }

    public ZipFile(File file, java.nio.charset.Charset charset) throws IOException {
        this(file, OPEN_READ, charset);
    }

    /** Names and comments of entries not marked as UTF-8 are in the charset. */
    public ZipFile(File file, int mode, java.nio.charset.Charset charset) throws IOException {
        if ((mode & OPEN_READ) == 0 || (mode & ~(OPEN_READ | OPEN_DELETE)) != 0) {
            throw new IllegalArgumentException("Illegal mode: 0x" + Integer.toHexString(mode));
        }
        this.charset = ZipUtils.checkCharset(charset);
        this.name = file.getPath();
        this.file = new RandomAccessFile(file, "r");
        try {
            readCentralDirectory();
        } catch (IOException e) {
            this.file.close();
            throw e;
        }
        if ((mode & OPEN_DELETE) != 0) {
            file.delete();   // the open descriptor keeps the contents readable
        }
    }

    private static ZipException damaged(String what) {
        return new ZipException("invalid " + what);
    }

    private void readCentralDirectory() throws IOException {
        long length = file.length();
        if (length < ZipUtils.ENDHDR) {
            throw new ZipException("zip file is empty or too short");
        }
        int tail = (int) Math.min(length, ZipUtils.ENDHDR + 0xffff);
        byte[] b = new byte[tail];
        file.seek(length - tail);
        file.readFully(b, 0, tail);
        int end = -1;
        for (int i = tail - ZipUtils.ENDHDR; i >= 0; i--) {
            if (ZipUtils.get32(b, i) == ZipUtils.ENDSIG && i + ZipUtils.ENDHDR + ZipUtils.get16(b, i + ENDCOM) <= tail) {
                end = i;
                break;
            }
        }
        if (end < 0) {
            throw new ZipException("zip END header not found");
        }
        int total = ZipUtils.get16(b, end + ENDTOT);
        long cenLength = ZipUtils.get32(b, end + ENDSIZ);
        long cenStart = ZipUtils.get32(b, end + ENDOFF);
        int commentLength = ZipUtils.get16(b, end + ENDCOM);
        if (commentLength > 0) {
            comment = ZipUtils.decode(b, end + ZipUtils.ENDHDR, commentLength, charset, false);
        }
        long endPosition = length - tail + end;
        if (cenLength == ZipUtils.ZIP64_MAGICVAL || cenStart == ZipUtils.ZIP64_MAGICVAL
                || total == ZipUtils.ZIP64_MAGICCOUNT) {
            // The ZIP64 end record, when its locator and signature are where they belong, holds the
            // real values; without them the end header's own stand.
            byte[] end64 = readEnd64(endPosition);
            if (end64 != null) {
                cenLength = ZipUtils.get64(end64, 40);
                cenStart = ZipUtils.get64(end64, 48);
                endPosition = ZipUtils.get64(end64, ZipUtils.ZIP64_ENDHDR);
            }
        }
        if (cenLength < 0 || cenStart < 0 || cenLength > endPosition) {
            throw damaged("END header (bad central directory size)");
        }
        if (cenStart + cenLength > endPosition || cenLength > Integer.MAX_VALUE) {
            throw damaged("END header (bad central directory offset)");
        }
        // archives with data before them (a self-extracting stub) shift every offset
        long shift = endPosition - cenLength - cenStart;
        byte[] cen = new byte[(int) cenLength];
        file.seek(cenStart + shift);
        file.readFully(cen, 0, cen.length);
        // The directory is read to its end: the end header's 16-bit entry count cannot tell more
        // than 65,535 entries.
        int pos = 0;
        while (pos <= cen.length - ZipUtils.CENHDR) {
            if (ZipUtils.get32(cen, pos) != ZipUtils.CENSIG) {
                throw damaged("CEN header (bad signature)");
            }
            int flag = ZipUtils.get16(cen, pos + CENFLG);
            int nameLen = ZipUtils.get16(cen, pos + CENNAM);
            int extraLen = ZipUtils.get16(cen, pos + CENEXT);
            int commentLen = ZipUtils.get16(cen, pos + CENCOM);
            if (pos + ZipUtils.CENHDR + nameLen + extraLen + commentLen > cen.length) {
                throw damaged("CEN header (bad header size)");
            }
            ZipEntry e = new ZipEntry();
            e.name = ZipUtils.decode(cen, pos + ZipUtils.CENHDR, nameLen, charset, (flag & ZipUtils.EFS) != 0);
            e.flag = flag;
            e.method = ZipUtils.get16(cen, pos + CENHOW);
            if (e.method != ZipEntry.STORED && e.method != ZipEntry.DEFLATED) {
                throw damaged("CEN header (bad compression method: " + e.method + ")");
            }
            e.xdostime = ZipUtils.get32(cen, pos + CENTIM);
            e.crc = ZipUtils.get32(cen, pos + CENCRC);
            e.csize = ZipUtils.get32(cen, pos + CENSIZ);
            e.size = ZipUtils.get32(cen, pos + CENLEN);
            e.offset = ZipUtils.get32(cen, pos + CENOFF);
            if (extraLen > 0) {
                byte[] extra = new byte[extraLen];
                System.arraycopy(cen, pos + ZipUtils.CENHDR + nameLen, extra, 0, extraLen);
                e.extra = extra;
                e.readTimes(extra);
                readZip64Extra(e, extra);
            }
            if (e.offset < 0 || e.csize < 0) {
                throw damaged("CEN header (bad local header offset)");
            }
            e.offset += shift;
            if (commentLen > 0) {
                e.comment = ZipUtils.decode(cen, pos + ZipUtils.CENHDR + nameLen + extraLen, commentLen, charset,
                                            (flag & ZipUtils.EFS) != 0);
            }
            if (e.offset + ZipUtils.LOCHDR > endPosition || e.csize > endPosition - e.offset) {
                throw damaged("CEN header (bad local header offset)");
            }
            entries.add(e);
            if (!byName.containsKey(e.name)) {
                byName.put(e.name, e);
            }
            pos += ZipUtils.CENHDR + nameLen + extraLen + commentLen;
        }
        if (pos != cen.length) {
            throw damaged("CEN header (bad header size)");
        }
    }

    /** The ZIP64 end record named by the locator before the end header at endPosition, or null. */
    private byte[] readEnd64(long endPosition) throws IOException {
        if (endPosition < ZipUtils.ZIP64_LOCHDR) {
            return null;
        }
        byte[] loc = new byte[ZipUtils.ZIP64_LOCHDR];
        file.seek(endPosition - ZipUtils.ZIP64_LOCHDR);
        file.readFully(loc, 0, loc.length);
        long at = ZipUtils.get64(loc, 8);
        if (ZipUtils.get32(loc, 0) != ZipUtils.ZIP64_LOCSIG || at < 0
                || at > endPosition - ZipUtils.ZIP64_LOCHDR - ZipUtils.ZIP64_ENDHDR) {
            return null;
        }
        // The record, then its position in 8 more bytes.
        byte[] end64 = new byte[ZipUtils.ZIP64_ENDHDR + 8];
        file.seek(at);
        file.readFully(end64, 0, ZipUtils.ZIP64_ENDHDR);
        if (ZipUtils.get32(end64, 0) != ZipUtils.ZIP64_ENDSIG) {
            return null;
        }
        ZipUtils.put64(end64, ZipUtils.ZIP64_ENDHDR, at);
        return end64;
    }

    /**
     * Takes the sizes and local header offset that the central header marks 0xFFFFFFFF from the
     * ZIP64 extra field, in its order (size, compressed size, offset); a field too short for a value
     * leaves that value and the rest as they were.
     */
    private static void readZip64Extra(ZipEntry e, byte[] extra) {
        long magic = ZipUtils.ZIP64_MAGICVAL;
        if (e.size != magic && e.csize != magic && e.offset != magic) {
            return;
        }
        int off = 0;
        while (off + 4 < extra.length) {
            int tag = ZipUtils.get16(extra, off);
            int sz = ZipUtils.get16(extra, off + 2);
            off += 4;
            if (tag == ZipUtils.ZIP64_EXTID) {
                long[] values = {e.size, e.csize, e.offset};
                for (int i = 0; i < values.length; i++) {
                    if (values[i] == magic) {
                        if (sz < 8 || off + 8 > extra.length) {
                            break;
                        }
                        values[i] = ZipUtils.get64(extra, off);
                        sz -= 8;
                        off += 8;
                    }
                }
                e.size = values[0];
                e.csize = values[1];
                e.offset = values[2];
                return;
            }
            off += sz;
        }
    }

    private void ensureOpen() {
        if (closed) {
            throw new IllegalStateException("zip file closed");
        }
    }

    public String getComment() {
        ensureOpen();
        return comment;
    }

    public ZipEntry getEntry(String name) {
        if (name == null) {
            throw new NullPointerException("name");
        }
        ensureOpen();
        ZipEntry e = byName.get(name);
        if (e == null && !name.endsWith("/")) {
            e = byName.get(name + "/");
        }
        return e == null ? null : copyOf(e);
    }

    /** Callers receive their own copy of an entry. */
    private static ZipEntry copyOf(ZipEntry e) {
        return new ZipEntry(e);
    }

    public InputStream getInputStream(ZipEntry entry) throws IOException {
        if (entry == null) {
            throw new NullPointerException("entry");
        }
        ensureOpen();
        ZipEntry e = byName.get(entry.name);
        if (e == null) {
            return null;
        }
        long dataStart;
        synchronized (this) {
            byte[] h = new byte[ZipUtils.LOCHDR];
            file.seek(e.offset);
            file.readFully(h, 0, h.length);
            if (ZipUtils.get32(h, 0) != ZipUtils.LOCSIG) {
                throw new ZipException("invalid LOC header (bad signature)");
            }
            dataStart = e.offset + ZipUtils.LOCHDR + ZipUtils.get16(h, LOCNAM) + ZipUtils.get16(h, LOCEXT);
        }
        if (dataStart + e.csize > file.length()) {
            throw new ZipException("invalid LOC header (bad data size)");
        }
        InputStream raw = new EntryStream(dataStart, e.csize);
        InputStream s;
        if (e.method == ZipEntry.STORED) {
            s = raw;
        } else {
            long size = e.size;
            int bufSize = (int) Math.max(Math.min(size + 2, 65536), 4096);
            s = new InflaterInputStream(raw, new Inflater(true), bufSize) {
                private boolean eof;

                public int available() throws IOException {
                    return eof ? 0 : (int) Math.min(Math.max(size - inf.getBytesWritten(), 0), Integer.MAX_VALUE);
                }

                public int read(byte[] b, int off, int len) throws IOException {
                    int n = super.read(b, off, len);
                    if (n == -1) {
                        eof = true;
                    }
                    return n;
                }

                protected void fill() throws IOException {
                    if (eof) {
                        throw new EOFException("Unexpected end of ZLIB input stream");
                    }
                    len = in.read(buf, 0, buf.length);
                    if (len == -1) {
                        // raw deflate may need one byte past the data to signal its end
                        buf[0] = 0;
                        len = 1;
                        eof = true;
                    }
                    inf.setInput(buf, 0, len);
                }

                public void close() throws IOException {
                    super.close();
                    inf.end();
                }
            };
        }
        synchronized (streams) {
            streams.add(s);
        }
        return s;
    }

    /** The bytes [start, start+length) of the file, read under the ZipFile's lock. */
    private final class EntryStream extends InputStream {
        private long pos;
        private long remaining;

        EntryStream(long start, long length) {
            pos = start;
            remaining = length;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            return read(one, 0, 1) == 1 ? one[0] & 0xff : -1;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (off < 0 || len < 0 || off > b.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (remaining <= 0) {
                return -1;
            }
            if (len == 0) {
                return 0;
            }
            if (len > remaining) {
                len = (int) remaining;
            }
            synchronized (ZipFile.this) {
                if (closed) {
                    throw new IOException("Stream closed");
                }
                file.seek(pos);
                len = file.read(b, off, len);
            }
            if (len == -1) {
                throw new ZipException("unexpected EOF");
            }
            pos += len;
            remaining -= len;
            return len;
        }

        public long skip(long n) {
            long k = Math.max(0, Math.min(n, remaining));
            pos += k;
            remaining -= k;
            return k;
        }

        public int available() {
            return (int) Math.min(remaining, Integer.MAX_VALUE);
        }
    }

    public String getName() {
        return name;
    }

    public Enumeration<? extends ZipEntry> entries() {
        ensureOpen();
        return new Enumeration<ZipEntry>() {
            private int i;

            public boolean hasMoreElements() {
                ensureOpen();
                return i < entries.size();
            }

            public ZipEntry nextElement() {
                ensureOpen();
                if (i >= entries.size()) {
                    throw new NoSuchElementException();
                }
                return copyOf(entries.get(i++));
            }
        };
    }

    public Stream<? extends ZipEntry> stream() {
        ensureOpen();
        final Enumeration<? extends ZipEntry> en = entries();
        Iterator<ZipEntry> it = new Iterator<ZipEntry>() {
            public boolean hasNext() {
                return en.hasMoreElements();
            }

            public ZipEntry next() {
                return en.nextElement();
            }
        };
        return StreamSupport.stream(Spliterators.spliterator(it, entries.size(),
                Spliterator.ORDERED | Spliterator.DISTINCT | Spliterator.IMMUTABLE | Spliterator.NONNULL), false);
    }

    public int size() {
        ensureOpen();
        return entries.size();
    }

    public void close() throws IOException {
        synchronized (this) {
            if (closed) {
                return;
            }
            closed = true;
        }
        synchronized (streams) {
            for (InputStream s : streams) {
                try {
                    s.close();
                } catch (IOException ignored) {
                    // closing the archive goes on
                }
            }
            streams.clear();
        }
        synchronized (this) {
            file.close();
        }
    }

    protected void finalize() throws IOException {
        close();
    }
}
