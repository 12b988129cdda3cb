package sun.nio.cs;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;

/**
 * A decoder that works one code point at a time: the charset reads the bytes of one and says
 * whether they are complete and legal; a supplementary code point becomes a surrogate pair here.
 */
abstract class CodePointDecoder extends CharsetDecoder {
    /** What next returns when the available bytes end inside a sequence. */
    static final int NEED_MORE = Integer.MIN_VALUE;
    /** What next returns for one byte that is legal but stands for no character. */
    static final int UNMAPPABLE = Integer.MIN_VALUE + 1;

    CodePointDecoder(Charset cs, float average, float max) {
        super(cs, average, max);
    }

    /**
     * Reads one code point from in: the code point, NEED_MORE, UNMAPPABLE, or minus the length of a
     * malformed sequence; in's position is restored by the caller on anything but a code point.
     */
    abstract int next(ByteBuffer in);

    protected CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
        while (in.hasRemaining()) {
            int p = in.position();
            int cp = next(in);
            if (cp < 0) {
                in.position(p);
                if (cp == NEED_MORE) {
                    return CoderResult.UNDERFLOW;
                }
                return cp == UNMAPPABLE ? CoderResult.unmappableForLength(1) : CoderResult.malformedForLength(-cp);
            }
            if (out.remaining() < Character.charCount(cp)) {
                in.position(p);
                return CoderResult.OVERFLOW;
            }
            if (cp < Character.MIN_SUPPLEMENTARY_CODE_POINT) {
                out.put((char) cp);
            } else {
                out.put(Character.highSurrogate(cp));
                out.put(Character.lowSurrogate(cp));
            }
        }
        return CoderResult.UNDERFLOW;
    }
}
