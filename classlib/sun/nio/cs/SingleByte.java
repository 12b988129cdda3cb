package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;

/**
 * A charset of one byte per character whose bytes below 0x80 are ASCII. Above, either the bytes
 * are the code points up to the highest one (US-ASCII 0x7F, ISO-8859-1 0xFF), or a table of the
 * 128 upper bytes gives them, UNMAPPED marking a byte that stands for no character.
 */
final class SingleByte extends Charset {
    static final char UNMAPPED = '\uFFFD';

    private final int highest;
    private final char[] upper;
    private char[] sortedChars;   // upper's characters in order, with their bytes, built by the first encoder
    private byte[] sortedBytes;

    SingleByte(String name, String[] aliases, int highest) {
        super(name, aliases);
        this.highest = highest;
        this.upper = null;
    }

    SingleByte(String name, String[] aliases, char[] upper) {
        super(name, aliases);
        this.highest = 0xFF;
        this.upper = upper;
    }

    public boolean contains(Charset cs) {
        if (cs == this) {
            return true;
        }
        if (!(cs instanceof SingleByte)) {
            return false;
        }
        SingleByte other = (SingleByte) cs;
        return other.upper == null && (other.highest <= 0x7F || (upper == null && other.highest <= highest));
    }

    public CharsetDecoder newDecoder() {
        return new CodePointDecoder(this, 1.0f, 1.0f) {
            int next(ByteBuffer in) {
                int b = in.get() & 0xFF;
                if (b < 0x80 || upper == null) {
                    return b <= highest ? b : -1;
                }
                char c = upper[b - 0x80];
                return c != UNMAPPED ? c : UNMAPPABLE;
            }
        };
    }

    public CharsetEncoder newEncoder() {
        if (upper != null) {
            buildReverse();
        }
        return new CodePointEncoder(this, 1.0f, 1.0f, new byte[] {(byte) '?'}) {
            int size(int cp) {
                return byteOf(cp) >= 0 ? 1 : -1;
            }

            void put(int cp, ByteBuffer out) {
                out.put((byte) byteOf(cp));
            }
        };
    }

    /** The byte of code point cp, or -1 when the charset has none. */
    private int byteOf(int cp) {
        if (cp < 0x80 || upper == null) {
            return cp <= highest ? cp : -1;
        }
        int lo = 0;
        int hi = sortedChars.length - 1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            if (sortedChars[mid] < cp) {
                lo = mid + 1;
            } else if (sortedChars[mid] > cp) {
                hi = mid - 1;
            } else {
                return sortedBytes[mid] & 0xFF;
            }
        }
        return -1;
    }

    private synchronized void buildReverse() {
        if (sortedChars != null) {
            return;
        }
        int n = 0;
        for (char c : upper) {
            if (c != UNMAPPED) {
                n++;
            }
        }
        char[] chars = new char[n];
        byte[] bytes = new byte[n];
        n = 0;
        for (int i = 0; i < upper.length; i++) {
            char c = upper[i];
            if (c == UNMAPPED) {
                continue;
            }
            // Insertion keeps the pairs ordered by character; the table has 128 entries at most.
            int at = n++;
            while (at > 0 && chars[at - 1] > c) {
                chars[at] = chars[at - 1];
                bytes[at] = bytes[at - 1];
                at--;
            }
            chars[at] = c;
            bytes[at] = (byte) (0x80 + i);
        }
        sortedBytes = bytes;
        sortedChars = chars;
    }

    /** The 128 upper bytes of a table that is ISO-8859-1 but for the given byte and character pairs. */
    static char[] latin1Except(int... pairs) {
        char[] t = new char[128];
        for (int i = 0; i < 128; i++) {
            t[i] = (char) (0x80 + i);
        }
        for (int i = 0; i < pairs.length; i += 2) {
            t[pairs[i] - 0x80] = (char) pairs[i + 1];
        }
        return t;
    }
}
