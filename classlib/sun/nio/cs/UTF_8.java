package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;

/** UTF-8: one to four bytes per code point, shortest form only, no surrogate code points. */
final class UTF_8 extends Charset {
    UTF_8() {
        super("UTF-8", new String[] {"UTF8", "unicode-1-1-utf-8"});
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

    private static boolean continuation(int b) {
        return (b & 0xC0) == 0x80;
    }

    private static final class Decoder extends CodePointDecoder {
        Decoder(Charset cs) {
            super(cs, 1.0f, 1.0f);
        }

        int next(ByteBuffer in) {
            int b1 = in.get() & 0xFF;
            if (b1 < 0x80) {
                return b1;
            }
            int n = in.remaining();
            if (b1 >= 0xC2 && b1 <= 0xDF) {
                if (n < 1) {
                    return NEED_MORE;
                }
                int b2 = in.get() & 0xFF;
                return continuation(b2) ? ((b1 & 0x1F) << 6) | (b2 & 0x3F) : -1;
            }
            if (b1 >= 0xE0 && b1 <= 0xEF) {
                if (n < 1) {
                    return NEED_MORE;
                }
                int b2 = in.get() & 0xFF;
                if (!continuation(b2) || (b1 == 0xE0 && b2 < 0xA0)) {
                    return -1;
                }
                if (n < 2) {
                    return NEED_MORE;
                }
                int b3 = in.get() & 0xFF;
                if (!continuation(b3)) {
                    return -2;
                }
                int cp = ((b1 & 0x0F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F);
                return Character.isSurrogate((char) cp) ? -3 : cp;
            }
            if (b1 >= 0xF0 && b1 <= 0xF4) {
                if (n < 1) {
                    return NEED_MORE;
                }
                int b2 = in.get() & 0xFF;
                if (!continuation(b2) || (b1 == 0xF0 && b2 < 0x90) || (b1 == 0xF4 && b2 >= 0x90)) {
                    return -1;
                }
                if (n < 2) {
                    return NEED_MORE;
                }
                int b3 = in.get() & 0xFF;
                if (!continuation(b3)) {
                    return -2;
                }
                if (n < 3) {
                    return NEED_MORE;
                }
                int b4 = in.get() & 0xFF;
                if (!continuation(b4)) {
                    return -3;
                }
                return ((b1 & 0x07) << 18) | ((b2 & 0x3F) << 12) | ((b3 & 0x3F) << 6) | (b4 & 0x3F);
            }
            return -1;
        }
    }

    private static final class Encoder extends CodePointEncoder {
        Encoder(Charset cs) {
            super(cs, 1.1f, 3.0f, new byte[] {(byte) '?'});
        }

        public boolean isLegalReplacement(byte[] repl) {
            return (repl.length == 1 && repl[0] >= 0) || super.isLegalReplacement(repl);
        }

        int size(int cp) {
            return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        }

        void put(int cp, ByteBuffer out) {
            if (cp < 0x80) {
                out.put((byte) cp);
            } else if (cp < 0x800) {
                out.put((byte) (0xC0 | (cp >> 6)));
                out.put((byte) (0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                out.put((byte) (0xE0 | (cp >> 12)));
                out.put((byte) (0x80 | ((cp >> 6) & 0x3F)));
                out.put((byte) (0x80 | (cp & 0x3F)));
            } else {
                out.put((byte) (0xF0 | (cp >> 18)));
                out.put((byte) (0x80 | ((cp >> 12) & 0x3F)));
                out.put((byte) (0x80 | ((cp >> 6) & 0x3F)));
                out.put((byte) (0x80 | (cp & 0x3F)));
            }
        }
    }
}
