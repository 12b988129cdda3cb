package java.util.zip;

import java.nio.file.attribute.FileTime;
import java.util.concurrent.TimeUnit;

/** An entry of a zip archive: its name, times, sizes, checksum, method, extra field and comment. */
public class ZipEntry implements ZipConstants, Cloneable {
    public static final int STORED = 0;
    public static final int DEFLATED = 8;

    String name;
    long xdostime = -1;
    long crc = -1;
    long size = -1;
    long csize = -1;
    int method = -1;
    int flag;
    byte[] extra;
    String comment;
    long offset = -1;   // of the local header, in an archive being read or written
    // Times beyond the MS-DOS time, kept in the extended timestamp (and read from NTFS) extra data.
    FileTime mtime;
    FileTime atime;
    FileTime ctime;

    public ZipEntry(String name) {
        if (name == null) {
            throw new NullPointerException("name");
        }
        if (name.length() > 0xFFFF) {
            throw new IllegalArgumentException("entry name too long");
        }
        this.name = name;
    }

    public ZipEntry(ZipEntry e) {
        if (e == null) {
            throw new NullPointerException("entry");
        }
        name = e.name;
        xdostime = e.xdostime;
        crc = e.crc;
        size = e.size;
        csize = e.csize;
        method = e.method;
        flag = e.flag;
        extra = e.extra;
        comment = e.comment;
        mtime = e.mtime;
        atime = e.atime;
        ctime = e.ctime;
    }

    ZipEntry() {
    }

    public String getName() {
        return name;
    }

    /** The MS-DOS time in the low 32 bits; the milliseconds it cannot hold above them. */
    public void setTime(long time) {
        setDosTime(time);
        // A time the MS-DOS form cannot hold is also kept whole, as the last modification time.
        mtime = xdostime == ZipUtils.DOSTIME_BEFORE_1980 ? FileTime.fromMillis(time) : null;
    }

    private void setDosTime(long time) {
        long dos = time < 0 ? ZipUtils.DOSTIME_BEFORE_1980 : ZipUtils.javaToDosTime(time);
        xdostime = dos != ZipUtils.DOSTIME_BEFORE_1980 ? dos + ((time % 2000) << 32) : dos;
    }

    public long getTime() {
        if (mtime != null) {
            return mtime.toMillis();
        }
        return xdostime != -1 ? ZipUtils.dosToJavaTime(xdostime & 0xffffffffL) + (xdostime >> 32) : -1;
    }

    public ZipEntry setLastModifiedTime(FileTime time) {
        if (time == null) {
            throw new NullPointerException("lastModifiedTime");
        }
        mtime = time;
        setDosTime(time.toMillis());
        return this;
    }

    public FileTime getLastModifiedTime() {
        if (mtime != null) {
            return mtime;
        }
        return xdostime == -1 ? null : FileTime.fromMillis(getTime());
    }

    public ZipEntry setLastAccessTime(FileTime time) {
        if (time == null) {
            throw new NullPointerException("lastAccessTime");
        }
        atime = time;
        return this;
    }

    public FileTime getLastAccessTime() {
        return atime;
    }

    public ZipEntry setCreationTime(FileTime time) {
        if (time == null) {
            throw new NullPointerException("creationTime");
        }
        ctime = time;
        return this;
    }

    public FileTime getCreationTime() {
        return ctime;
    }

    public void setSize(long size) {
        if (size < 0) {
            throw new IllegalArgumentException("invalid entry size");
        }
        this.size = size;
    }

    public long getSize() {
        return size;
    }

    public long getCompressedSize() {
        return csize;
    }

    public void setCompressedSize(long csize) {
        this.csize = csize;
    }

    public void setCrc(long crc) {
        if (crc < 0 || crc > 0xFFFFFFFFL) {
            throw new IllegalArgumentException("invalid entry crc-32");
        }
        this.crc = crc;
    }

    public long getCrc() {
        return crc;
    }

    public void setMethod(int method) {
        if (method != STORED && method != DEFLATED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public int getMethod() {
        return method;
    }

    public void setExtra(byte[] extra) {
        if (extra != null && extra.length > 0xFFFF) {
            throw new IllegalArgumentException("invalid extra field length");
        }
        this.extra = extra;
        readTimes(extra);
    }

    /**
     * The times of an extended timestamp block (Unix seconds, each present as its flag bit says and
     * as far as the block reaches: a central header's holds only the modification time) and of an
     * NTFS block (100 ns units since 1601).
     */
    void readTimes(byte[] extra) {
        if (extra == null) {
            return;
        }
        int off = 0;
        while (off + 4 <= extra.length) {
            int tag = ZipUtils.get16(extra, off);
            int sz = ZipUtils.get16(extra, off + 2);
            int pos = off + 4;
            if (pos + sz > extra.length) {
                break;
            }
            if (tag == ZipUtils.EXTID_EXTT && sz >= 1) {
                int flags = extra[pos] & 0xff;
                int p = pos + 1;
                int end = pos + sz;
                if ((flags & 1) != 0 && p + 4 <= end) {
                    mtime = FileTime.from(ZipUtils.get32(extra, p), TimeUnit.SECONDS);
                    p += 4;
                }
                if ((flags & 2) != 0 && p + 4 <= end) {
                    atime = FileTime.from(ZipUtils.get32(extra, p), TimeUnit.SECONDS);
                    p += 4;
                }
                if ((flags & 4) != 0 && p + 4 <= end) {
                    ctime = FileTime.from(ZipUtils.get32(extra, p), TimeUnit.SECONDS);
                }
            } else if (tag == ZipUtils.EXTID_NTFS && sz >= 32) {
                int p = pos + 4;   // past the reserved word
                while (p + 4 <= pos + sz) {
                    int attr = ZipUtils.get16(extra, p);
                    int asz = ZipUtils.get16(extra, p + 2);
                    if (attr == 1 && asz == 24 && p + 28 <= pos + sz) {
                        mtime = ntfsTime(ZipUtils.get64(extra, p + 4));
                        atime = ntfsTime(ZipUtils.get64(extra, p + 12));
                        ctime = ntfsTime(ZipUtils.get64(extra, p + 20));
                        break;
                    }
                    p += 4 + asz;
                }
            }
            off = pos + sz;
        }
    }

    private static FileTime ntfsTime(long units) {
        return FileTime.from(units / 10 - 11644473600000000L, TimeUnit.MICROSECONDS);
    }

    public byte[] getExtra() {
        return extra;
    }

    public void setComment(String comment) {
        this.comment = comment;
    }

    public String getComment() {
        return comment;
    }

    public boolean isDirectory() {
        return name.endsWith("/");
    }

    public String toString() {
        return getName();
    }

    public int hashCode() {
        return name.hashCode();
    }

    public Object clone() {
        try {
            ZipEntry e = (ZipEntry) super.clone();
            e.extra = extra == null ? null : extra.clone();
            return e;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }
}
