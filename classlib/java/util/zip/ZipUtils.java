package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.UnsupportedEncodingException;

/** Field helpers of the zip format (its records are laid out in ZipConstants), and MS-DOS times (in UTC). */
final class ZipUtils implements ZipConstants {
    // ZIP64: the end record and its locator (just before the end header), the data descriptor with
    // 8-byte sizes, the extra field's tag, and the 16- and 32-bit values that say "see the ZIP64 field".
    static final long ZIP64_ENDSIG = 0x06064b50L;
    static final long ZIP64_LOCSIG = 0x07064b50L;
    static final int ZIP64_ENDHDR = 56;
    static final int ZIP64_LOCHDR = 20;
    static final int ZIP64_EXTHDR = 24;
    static final int ZIP64_EXTID = 0x0001;
    static final int ZIP64_MAGICCOUNT = 0xFFFF;
    static final long ZIP64_MAGICVAL = 0xFFFFFFFFL;
    static final int EXTID_EXTT = 0x5455;   // extended timestamp extra data
    static final int EXTID_NTFS = 0x000a;
    static final int EFS = 0x800;   // general purpose flag: name and comment are UTF-8
    static final long DOSTIME_BEFORE_1980 = (1 << 21) | (1 << 16);

    private ZipUtils() {
    }

    static int get16(byte[] b, int off) {
        return (b[off] & 0xff) | ((b[off + 1] & 0xff) << 8);
    }

    static long get32(byte[] b, int off) {
        return (get16(b, off) | ((long) get16(b, off + 2) << 16)) & 0xffffffffL;
    }

    static long get64(byte[] b, int off) {
        return get32(b, off) | (get32(b, off + 4) << 32);
    }

    static void put16(byte[] b, int off, int v) {
        b[off] = (byte) v;
        b[off + 1] = (byte) (v >>> 8);
    }

    static void put32(byte[] b, int off, long v) {
        put16(b, off, (int) v);
        put16(b, off + 2, (int) (v >>> 16));
    }

    static void put64(byte[] b, int off, long v) {
        put32(b, off, v);
        put32(b, off + 4, v >>> 32);
    }

    static void readFully(InputStream in, byte[] b, int off, int len) throws IOException {
        while (len > 0) {
            int n = in.read(b, off, len);
            if (n == -1) {
                throw new EOFException();
            }
            off += n;
            len -= n;
        }
    }

    static byte[] utf8(String s) {
        try {
            return s.getBytes("UTF-8");
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(e);
        }
    }

    /** Bytes of a name or comment: UTF-8 when the entry says so (or no charset is given), else the charset's. */
    static String decode(byte[] b, int off, int len, java.nio.charset.Charset cs, boolean utf8) {
        if (utf8 || isUtf8(cs)) {
            return utf8(b, off, len);
        }
        try {
            return cs.newDecoder().decode(java.nio.ByteBuffer.wrap(b, off, len)).toString();
        } catch (java.nio.charset.CharacterCodingException e) {
            throw new IllegalArgumentException(e);   // bytes the charset cannot read are refused, not replaced
        }
    }

    /** A name or comment in the charset; a character it cannot hold is refused rather than replaced. */
    static byte[] encode(String s, java.nio.charset.Charset cs) {
        if (isUtf8(cs)) {
            return utf8(s);
        }
        try {
            java.nio.ByteBuffer b = cs.newEncoder().encode(java.nio.CharBuffer.wrap(s));
            byte[] out = new byte[b.remaining()];
            b.get(out);
            return out;
        } catch (java.nio.charset.CharacterCodingException e) {
            throw new IllegalArgumentException(e);
        }
    }

    static boolean isUtf8(java.nio.charset.Charset cs) {
        return cs == null || cs.name().equals("UTF-8");
    }

    static java.nio.charset.Charset checkCharset(java.nio.charset.Charset cs) {
        if (cs == null) {
            throw new NullPointerException("charset is null");
        }
        return cs;
    }

    static String utf8(byte[] b, int off, int len) {
        try {
            return new String(b, off, len, "UTF-8");
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(e);
        }
    }

    // Days from 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
    static long daysOf(int year, int month, int day) {
        int y = month <= 2 ? year - 1 : year;
        int era = Math.floorDiv(y, 400);
        int yoe = y - era * 400;
        int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097L + doe - 719468;
    }

    /** The MS-DOS date and time (date in the high 16 bits) of a Java time. */
    static long javaToDosTime(long time) {
        long days = Math.floorDiv(time, 86400000L);
        long ms = Math.floorMod(time, 86400000L);
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        int day = (int) (doy - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        int year = (int) (yoe + era * 400 + (month <= 2 ? 1 : 0));
        if (year < 1980) {
            return DOSTIME_BEFORE_1980;
        }
        int secs = (int) (ms / 1000);
        return ((year - 1980) << 25 | month << 21 | day << 16 | (secs / 3600) << 11 | ((secs / 60) % 60) << 5
                | (secs % 60) >> 1) & 0xffffffffL;
    }

    /** The Java time of an MS-DOS date and time (fields out of range carry over, as a calendar would). */
    static long dosToJavaTime(long dtime) {
        int year = (int) (((dtime >> 25) & 0x7f) + 1980);
        int month = (int) ((dtime >> 21) & 0x0f);
        int day = (int) ((dtime >> 16) & 0x1f);
        int hour = (int) ((dtime >> 11) & 0x1f);
        int minute = (int) ((dtime >> 5) & 0x3f);
        int second = (int) ((dtime << 1) & 0x3e);
        int m0 = month - 1;
        year += Math.floorDiv(m0, 12);
        m0 = Math.floorMod(m0, 12);
        long days = daysOf(year, m0 + 1, 1) + day - 1;
        return ((days * 24 + hour) * 60 + minute) * 60000L + second * 1000L;
    }
}
