package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * An encoder that works one code point at a time: surrogate pairs are joined here, an unpaired
 * surrogate is malformed input of length 1, a high surrogate at the end of the available input
 * waits for more. The charset writes each code point.
 */
abstract class CodePointEncoder extends CharsetEncoder {
    CodePointEncoder(Charset cs, float average, float max, byte[] replacement) {
        super(cs, average, max, replacement);
    }

    /** The number of bytes cp takes, or -1 when the charset cannot represent it. */
    abstract int size(int cp);

    /** Writes cp, for which size gave the room out has. */
    abstract void put(int cp, ByteBuffer out);

    protected CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
        while (in.hasRemaining()) {
            int p = in.position();
            char c = in.get();
            int cp = c;
            if (Character.isHighSurrogate(c)) {
                if (!in.hasRemaining()) {
                    in.position(p);
                    return CoderResult.UNDERFLOW;
                }
                char d = in.get();
                if (!Character.isLowSurrogate(d)) {
                    in.position(p);
                    return CoderResult.malformedForLength(1);
                }
                cp = Character.toCodePoint(c, d);
            } else if (Character.isLowSurrogate(c)) {
                in.position(p);
                return CoderResult.malformedForLength(1);
            }
            int n = size(cp);
            if (n < 0) {
                in.position(p);
                return CoderResult.unmappableForLength(Character.charCount(cp));
            }
            if (out.remaining() < n) {
                in.position(p);
                return CoderResult.OVERFLOW;
            }
            put(cp, out);
        }
        return CoderResult.UNDERFLOW;
    }
}
