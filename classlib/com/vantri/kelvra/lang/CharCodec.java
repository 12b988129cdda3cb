package com.vantri.kelvra.lang;

import java.io.UnsupportedEncodingException;

/**
 * The character encodings of strings, readers and writers: UTF-8, ISO-8859-1 and US-ASCII. Decoding
 * works on a window of bytes and stops before an incomplete sequence at its end unless the input
 * has ended; malformed input becomes U+FFFD, unmappable characters '?'.
 */
public final class CharCodec {
    public static final int UTF8 = 1;
    public static final int LATIN1 = 2;
    public static final int ASCII = 3;

    private CharCodec() {
    }

    /** The encoding of the name, or UnsupportedEncodingException. */
    public static int kindOf(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        if (name.equalsIgnoreCase("UTF-8") || name.equalsIgnoreCase("UTF8")) {
            return UTF8;
        }
        if (name.equalsIgnoreCase("ISO-8859-1") || name.equalsIgnoreCase("ISO8859_1")
                || name.equalsIgnoreCase("latin1")) {
            return LATIN1;
        }
        if (name.equalsIgnoreCase("US-ASCII") || name.equalsIgnoreCase("ASCII")) {
            return ASCII;
        }
        throw new UnsupportedEncodingException(name);
    }

    /** The codec kind of a charset, 0 when this codec does not handle it. */
    public static int kindOf(java.nio.charset.Charset cs) {
        String name = cs.name();
        return name.equals("UTF-8") ? UTF8 : name.equals("ISO-8859-1") ? LATIN1 : name.equals("US-ASCII") ? ASCII : 0;
    }

    /** The historical name that getEncoding reports. */
    public static String historicalName(int kind) {
        switch (kind) {
            case LATIN1:
                return "ISO8859_1";
            case ASCII:
                return "ASCII";
            default:
                return "UTF8";
        }
    }

    /**
     * Decodes bytes b[off, off + len) into out from outOff (room for len characters). Returns the
     * number of characters; consumed[0] receives the number of bytes used, which is less than len
     * only when the window ends inside a UTF-8 sequence and eof is false.
     */
    public static int decode(int kind, byte[] b, int off, int len, boolean eof, char[] out, int outOff, int[] consumed) {
        int n = outOff;
        if (kind != UTF8) {
            for (int i = 0; i < len; i++) {
                int c = b[off + i] & 0xFF;
                out[n++] = kind == ASCII && c >= 0x80 ? '\uFFFD' : (char) c;
            }
            consumed[0] = len;
            return n - outOff;
        }
        int end = off + len;
        int i = off;
        while (i < end) {
            int c = b[i] & 0xFF;
            if (c < 0x80) {
                out[n++] = (char) c;
                i++;
                continue;
            }
            int need;
            int cp;
            int min;
            if (c >= 0xC2 && c <= 0xDF) {
                need = 1;
                cp = c & 0x1F;
                min = 0x80;
            } else if (c >= 0xE0 && c <= 0xEF) {
                need = 2;
                cp = c & 0x0F;
                min = 0x800;
            } else if (c >= 0xF0 && c <= 0xF4) {
                need = 3;
                cp = c & 0x07;
                min = 0x10000;
            } else {
                out[n++] = '\uFFFD';
                i++;
                continue;
            }
            int j = i + 1;
            boolean ok = true;
            for (int k = 0; k < need; k++, j++) {
                if (j >= end) {
                    if (!eof) {
                        consumed[0] = i - off;
                        return n - outOff;
                    }
                    ok = false;
                    break;
                }
                // the second byte's range rules out overlong forms and code points above U+10FFFF
                // at once, so that only the lead byte is replaced, as the charset's decoder does
                int lo = k > 0 ? 0x80 : c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
                int hi = k == 0 && c == 0xF4 ? 0x8F : 0xBF;
                int v = b[j] & 0xFF;
                if (v < lo || v > hi) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (b[j] & 0x3F);
            }
            if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                out[n++] = '\uFFFD';
                i = ok ? j : Math.max(j, i + 1);
                continue;
            }
            if (cp >= 0x10000) {
                out[n++] = (char) ((cp >>> 10) + (0xD800 - (0x10000 >>> 10)));
                out[n++] = (char) ((cp & 0x3FF) + 0xDC00);
            } else {
                out[n++] = (char) cp;
            }
            i = j;
        }
        consumed[0] = len;
        return n - outOff;
    }

    /** Bytes of one code point (or an unpaired surrogate, '?') into out at p; returns the new p. */
    public static int encode(int kind, int cp, byte[] out, int p) {
        if (kind != UTF8) {
            int max = kind == LATIN1 ? 0xFF : 0x7F;
            out[p++] = cp <= max ? (byte) cp : (byte) '?';
            return p;
        }
        if (cp < 0x80) {
            out[p++] = (byte) cp;
        } else if (cp < 0x800) {
            out[p++] = (byte) (0xC0 | (cp >> 6));
            out[p++] = (byte) (0x80 | (cp & 0x3F));
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            out[p++] = (byte) '?';
        } else if (cp < 0x10000) {
            out[p++] = (byte) (0xE0 | (cp >> 12));
            out[p++] = (byte) (0x80 | ((cp >> 6) & 0x3F));
            out[p++] = (byte) (0x80 | (cp & 0x3F));
        } else {
            out[p++] = (byte) (0xF0 | (cp >> 18));
            out[p++] = (byte) (0x80 | ((cp >> 12) & 0x3F));
            out[p++] = (byte) (0x80 | ((cp >> 6) & 0x3F));
            out[p++] = (byte) (0x80 | (cp & 0x3F));
        }
        return p;
    }

    /** The bytes of the characters of s; a surrogate pair is one code point, an unpaired one '?'. */
    public static byte[] encode(int kind, CharSequence s) {
        int len = s.length();
        byte[] buf = new byte[kind == UTF8 ? 3 * len : len];
        int p = 0;
        for (int i = 0; i < len; i++) {
            char c = s.charAt(i);
            int cp = c;
            if (Character.isHighSurrogate(c) && i + 1 < len && Character.isLowSurrogate(s.charAt(i + 1))) {
                cp = Character.toCodePoint(c, s.charAt(++i));
            }
            p = encode(kind, cp, buf, p);
        }
        if (p == buf.length) {
            return buf;
        }
        byte[] out = new byte[p];
        System.arraycopy(buf, 0, out, 0, p);
        return out;
    }
}
