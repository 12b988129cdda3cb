package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * UTF-16 and UTF-32 in their three forms: the plain name detects the byte order from a leading
 * byte-order mark (big-endian without one) and, for UTF-16, writes a big-endian mark first; the
 * BE and LE names fix the order and take a mark for U+FEFF.
 */
final class UnicodeWide extends Charset {
    static final int DETECT = 0;
    static final int BIG = 1;
    static final int LITTLE = 2;

    /** 2 for UTF-16, 4 for UTF-32. */
    private final int unit;
    private final int order;

    UnicodeWide(String name, String[] aliases, int unit, int order) {
        super(name, aliases);
        this.unit = unit;
        this.order = order;
    }

    public boolean contains(Charset cs) {
        return true;
    }

    public CharsetDecoder newDecoder() {
        return new Decoder(this);
    }

    public CharsetEncoder newEncoder() {
        return new Encoder(this);
    }

    /** The unit at in's position in the given order, advancing it. */
    private int read(ByteBuffer in, int byteOrder) {
        int v = 0;
        for (int k = 0; k < unit; k++) {
            int b = in.get() & 0xFF;
            v = byteOrder == BIG ? (v << 8) | b : v | (b << (8 * k));
        }
        return v;
    }

    private void write(ByteBuffer out, int v, int byteOrder) {
        for (int k = 0; k < unit; k++) {
            int shift = byteOrder == BIG ? 8 * (unit - 1 - k) : 8 * k;
            out.put((byte) (v >>> shift));
        }
    }

    private final class Decoder extends CodePointDecoder {
        private int current = order;

        Decoder(Charset cs) {
            super(cs, 1.0f / unit, 1.0f);
        }

        protected void implReset() {
            current = order;
        }

        protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
            if (current == DETECT) {
                if (in.remaining() < unit) {
                    return CoderResult.UNDERFLOW;
                }
                int p = in.position();
                int mark = read(in, BIG);
                if (mark == 0xFEFF) {
                    current = BIG;
                } else if (mark == (unit == 2 ? 0xFFFE : 0xFFFE0000)) {
                    current = LITTLE;
                } else {
                    current = BIG;
                    in.position(p);
                }
            }
            return super.decodeLoop(in, out);
        }

        int next(ByteBuffer in) {
            if (in.remaining() < unit) {
                return NEED_MORE;
            }
            int v = read(in, current);
            if (unit == 4) {
                return v >= 0 && v <= Character.MAX_CODE_POINT ? v : -4;
            }
            if (v == 0xFFFE) {
                return -2;
            }
            if (Character.isLowSurrogate((char) v)) {
                return -2;
            }
            if (!Character.isHighSurrogate((char) v)) {
                return v;
            }
            if (in.remaining() < 2) {
                return NEED_MORE;
            }
            int w = read(in, current);
            return Character.isLowSurrogate((char) w) ? Character.toCodePoint((char) v, (char) w) : -4;
        }
    }

    private final class Encoder extends CodePointEncoder {
        private boolean markPending = unit == 2 && order == DETECT;

        Encoder(Charset cs) {
            super(cs, unit, unit == 2 && order == DETECT ? 4.0f : unit, replacementOf(unit, order));
        }

        protected void implReset() {
            markPending = unit == 2 && order == DETECT;
        }

        protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
            if (markPending && in.hasRemaining()) {
                if (out.remaining() < 2) {
                    return CoderResult.OVERFLOW;
                }
                write(out, 0xFEFF, BIG);
                markPending = false;
            }
            return super.encodeLoop(in, out);
        }

        int size(int cp) {
            return unit == 2 ? 2 * Character.charCount(cp) : 4;
        }

        void put(int cp, ByteBuffer out) {
            int byteOrder = order == LITTLE ? LITTLE : BIG;
            if (unit == 4 || cp < Character.MIN_SUPPLEMENTARY_CODE_POINT) {
                write(out, cp, byteOrder);
            } else {
                write(out, Character.highSurrogate(cp), byteOrder);
                write(out, Character.lowSurrogate(cp), byteOrder);
            }
        }
    }

    /** U+FFFD in the encoder's unit and byte order. */
    private static byte[] replacementOf(int unit, int order) {
        byte[] r = new byte[unit];
        for (int k = 0; k < unit; k++) {
            int shift = order == LITTLE ? 8 * k : 8 * (unit - 1 - k);
            r[k] = (byte) (0xFFFD >>> shift);
        }
        return r;
    }
}
