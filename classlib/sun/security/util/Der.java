package sun.security.util;

import java.io.IOException;
import java.math.BigInteger;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Calendar;
import java.util.Date;
import java.util.List;
import java.util.TimeZone;

/**
 * A DER value: its tag and where its content lies in the encoding it was read from. Values are
 * read with definite lengths only; every length is checked against the bytes that hold it, so a
 * damaged encoding gives IOException.
 */
public final class Der {
    public static final int INTEGER = 0x02;
    public static final int BIT_STRING = 0x03;
    public static final int OCTET_STRING = 0x04;
    public static final int NULL = 0x05;
    public static final int OID = 0x06;
    public static final int UTF8_STRING = 0x0c;
    public static final int PRINTABLE_STRING = 0x13;
    public static final int T61_STRING = 0x14;
    public static final int IA5_STRING = 0x16;
    public static final int UTC_TIME = 0x17;
    public static final int GENERALIZED_TIME = 0x18;
    public static final int BMP_STRING = 0x1e;
    public static final int SEQUENCE = 0x30;
    public static final int SET = 0x31;

    public final int tag;
    private final byte[] buf;
    private final int begin;
    private final int start;
    private final int end;

    private Der(int tag, byte[] buf, int begin, int start, int end) {
        this.tag = tag;
        this.buf = buf;
        this.begin = begin;
        this.start = start;
        this.end = end;
    }

    /** The one value that fills the bytes. */
    public static Der parse(byte[] bytes) throws IOException {
        Der v = read(bytes, 0, bytes.length);
        if (v.end != bytes.length) {
            throw new IOException("extra data after the DER value");
        }
        return v;
    }

    /** The value that starts at off, not reaching past limit. */
    private static Der read(byte[] buf, int off, int limit) throws IOException {
        if (limit - off < 2) {
            throw new IOException("DER value truncated");
        }
        int tag = buf[off] & 0xff;
        if ((tag & 0x1f) == 0x1f) {
            throw new IOException("DER tag not supported");
        }
        int p = off + 1;
        int len = buf[p++] & 0xff;
        if (len >= 0x80) {
            int n = len & 0x7f;
            if (n == 0 || n > 3 || limit - p < n) {
                throw new IOException("DER length not supported or truncated");
            }
            len = 0;
            for (int i = 0; i < n; i++) {
                len = (len << 8) | (buf[p++] & 0xff);
            }
        }
        if (len > limit - p) {
            throw new IOException("DER value truncated");
        }
        return new Der(tag, buf, off, p, p + len);
    }

    public boolean isConstructed() {
        return (tag & 0x20) != 0;
    }

    /** Whether this is context-specific tag [n]. */
    public boolean isContext(int n) {
        return (tag & 0xc0) == 0x80 && (tag & 0x1f) == n;
    }

    /** The values inside a constructed value, in order. */
    public List<Der> children() throws IOException {
        if (!isConstructed()) {
            throw new IOException("DER value is not constructed");
        }
        List<Der> list = new ArrayList<>();
        int p = start;
        while (p < end) {
            Der v = read(buf, p, end);
            list.add(v);
            p = v.end;
        }
        return list;
    }

    /** The children of a value that must have this tag. */
    public List<Der> children(int expected) throws IOException {
        expect(expected);
        return children();
    }

    /** Child i, which must exist. */
    public Der child(int i) throws IOException {
        List<Der> list = children();
        if (i >= list.size()) {
            throw new IOException("DER sequence too short");
        }
        return list.get(i);
    }

    public Der expect(int expected) throws IOException {
        if (tag != expected) {
            throw new IOException("DER tag " + Integer.toHexString(tag) + " where " + Integer.toHexString(expected)
                    + " was expected");
        }
        return this;
    }

    public byte[] content() {
        return Arrays.copyOfRange(buf, start, end);
    }

    /** The whole encoding: tag, length and content. */
    public byte[] encoded() {
        return Arrays.copyOfRange(buf, begin, end);
    }

    /** The encoding with the tag replaced (an implicitly tagged SET read as the SET it stands for). */
    public byte[] encodedAs(int newTag) {
        byte[] e = encoded();
        e[0] = (byte) newTag;
        return e;
    }

    public BigInteger integer() throws IOException {
        expect(INTEGER);
        if (end == start) {
            throw new IOException("empty DER integer");
        }
        return new BigInteger(content());
    }

    /** The bytes of a BIT STRING without unused bits. */
    public byte[] bits() throws IOException {
        expect(BIT_STRING);
        if (end == start || buf[start] != 0) {
            throw new IOException("DER bit string with unused bits");
        }
        return Arrays.copyOfRange(buf, start + 1, end);
    }

    /** The bits of a BIT STRING, most significant first, as booleans. */
    public boolean[] bitFlags() throws IOException {
        expect(BIT_STRING);
        if (end == start) {
            throw new IOException("empty DER bit string");
        }
        int unused = buf[start] & 0xff;
        int n = (end - start - 1) * 8 - unused;
        if (unused > 7 || n < 0) {
            throw new IOException("bad DER bit string");
        }
        boolean[] flags = new boolean[n];
        for (int i = 0; i < n; i++) {
            flags[i] = (buf[start + 1 + i / 8] & (0x80 >> (i % 8))) != 0;
        }
        return flags;
    }

    /** An object identifier in dotted form. */
    public String oid() throws IOException {
        expect(OID);
        if (end == start) {
            throw new IOException("empty DER object identifier");
        }
        StringBuilder sb = new StringBuilder();
        long value = 0;
        boolean first = true;
        for (int p = start; p < end; p++) {
            int b = buf[p] & 0xff;
            if (value > (Long.MAX_VALUE >> 7)) {
                throw new IOException("DER object identifier component too large");
            }
            value = (value << 7) | (b & 0x7f);
            if ((b & 0x80) == 0) {
                if (first) {
                    int top = value < 40 ? 0 : value < 80 ? 1 : 2;
                    sb.append(top).append('.').append(value - 40L * top);
                    first = false;
                } else {
                    sb.append('.').append(value);
                }
                value = 0;
            } else if (p == end - 1) {
                throw new IOException("DER object identifier truncated");
            }
        }
        return sb.toString();
    }

    /** The text of a string value. */
    public String string() throws IOException {
        switch (tag) {
            case UTF8_STRING:
                return new String(buf, start, end - start, StandardCharsets.UTF_8);
            case PRINTABLE_STRING:
            case IA5_STRING:
            case T61_STRING:
            case 0x1a:
                return new String(buf, start, end - start, StandardCharsets.ISO_8859_1);
            case BMP_STRING:
                return new String(buf, start, end - start, StandardCharsets.UTF_16BE);
            default:
                throw new IOException("DER value with tag " + Integer.toHexString(tag) + " is not a string");
        }
    }

    /** A UTCTime or GeneralizedTime "...Z". */
    public Date time() throws IOException {
        String s = new String(buf, start, end - start, StandardCharsets.ISO_8859_1);
        int year;
        int p;
        if (tag == UTC_TIME) {
            year = digits(s, 0, 2);
            year += year < 50 ? 2000 : 1900;
            p = 2;
        } else if (tag == GENERALIZED_TIME) {
            year = digits(s, 0, 4);
            p = 4;
        } else {
            throw new IOException("DER value is not a time");
        }
        if (s.length() != p + 11 || s.charAt(p + 10) != 'Z') {
            throw new IOException("DER time not supported: " + s);
        }
        Calendar c = Calendar.getInstance(TimeZone.getTimeZone("UTC"));
        c.clear();
        c.set(year, digits(s, p, 2) - 1, digits(s, p + 2, 2), digits(s, p + 4, 2), digits(s, p + 6, 2),
              digits(s, p + 8, 2));
        return c.getTime();
    }

    private static int digits(String s, int at, int n) throws IOException {
        if (s.length() < at + n) {
            throw new IOException("DER time truncated");
        }
        int v = 0;
        for (int i = at; i < at + n; i++) {
            char ch = s.charAt(i);
            if (ch < '0' || ch > '9') {
                throw new IOException("DER time with a non-digit");
            }
            v = v * 10 + (ch - '0');
        }
        return v;
    }

    /** The DER encoding of a value with the tag and the content. */
    public static byte[] encode(int tag, byte[] content) {
        int len = content.length;
        int n = len < 0x80 ? 0 : len < 0x100 ? 1 : len < 0x10000 ? 2 : 3;
        byte[] out = new byte[2 + n + len];
        out[0] = (byte) tag;
        if (n == 0) {
            out[1] = (byte) len;
        } else {
            out[1] = (byte) (0x80 | n);
            for (int i = 0; i < n; i++) {
                out[2 + i] = (byte) (len >>> (8 * (n - 1 - i)));
            }
        }
        System.arraycopy(content, 0, out, 2 + n, len);
        return out;
    }

    /** The DER encoding of the dotted object identifier. */
    public static byte[] encodeOid(String dotted) {
        String[] parts = dotted.split("\\.");
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        long[] values = new long[parts.length - 1];
        values[0] = Long.parseLong(parts[0]) * 40 + Long.parseLong(parts[1]);
        for (int i = 2; i < parts.length; i++) {
            values[i - 1] = Long.parseLong(parts[i]);
        }
        for (long v : values) {
            int groups = 1;
            while ((v >>> (7 * groups)) != 0) {
                groups++;
            }
            for (int g = groups - 1; g >= 0; g--) {
                out.write((int) ((v >>> (7 * g)) & 0x7f) | (g > 0 ? 0x80 : 0));
            }
        }
        return encode(OID, out.toByteArray());
    }

    /** The concatenation of the encodings. */
    public static byte[] concat(byte[]... parts) {
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        for (byte[] p : parts) {
            out.write(p, 0, p.length);
        }
        return out.toByteArray();
    }
}
