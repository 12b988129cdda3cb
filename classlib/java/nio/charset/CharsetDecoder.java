package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/** Turns bytes of a charset into characters. */
public abstract class CharsetDecoder extends CharsetCoder<ByteBuffer, CharBuffer> {
    private String replacement;

    protected CharsetDecoder(Charset cs, float averageCharsPerByte, float maxCharsPerByte) {
        this(cs, averageCharsPerByte, maxCharsPerByte, "\uFFFD");
    }

    CharsetDecoder(Charset cs, float averageCharsPerByte, float maxCharsPerByte, String replacement) {
        super(cs, averageCharsPerByte, maxCharsPerByte, "averageCharsPerByte", "maxCharsPerByte");
        replaceWith(replacement);
    }

    public final String replacement() {
        return replacement;
    }

    public final CharsetDecoder replaceWith(String newReplacement) {
        if (newReplacement == null) {
            throw new IllegalArgumentException("Null replacement");
        }
        int len = newReplacement.length();
        if (len == 0) {
            throw new IllegalArgumentException("Empty replacement");
        }
        if (len > maxCharsPerByte()) {
            throw new IllegalArgumentException("Replacement too long");
        }
        replacement = newReplacement;
        implReplaceWith(newReplacement);
        return this;
    }

    protected void implReplaceWith(String newReplacement) {
    }

    public final CharsetDecoder onMalformedInput(CodingErrorAction newAction) {
        setMalformedAction(newAction);
        implOnMalformedInput(newAction);
        return this;
    }

    protected void implOnMalformedInput(CodingErrorAction newAction) {
    }

    public final CharsetDecoder onUnmappableCharacter(CodingErrorAction newAction) {
        setUnmappableAction(newAction);
        implOnUnmappableCharacter(newAction);
        return this;
    }

    protected void implOnUnmappableCharacter(CodingErrorAction newAction) {
    }

    public final float averageCharsPerByte() {
        return average();
    }

    public final float maxCharsPerByte() {
        return maximum();
    }

    public final CoderResult decode(ByteBuffer in, CharBuffer out, boolean endOfInput) {
        return code(in, out, endOfInput);
    }

    public final CoderResult flush(CharBuffer out) {
        return flushTo(out);
    }

    protected CoderResult implFlush(CharBuffer out) {
        return CoderResult.UNDERFLOW;
    }

    public final CharsetDecoder reset() {
        resetState();
        return this;
    }

    protected void implReset() {
    }

    protected abstract CoderResult decodeLoop(ByteBuffer in, CharBuffer out);

    public final CharBuffer decode(ByteBuffer in) throws CharacterCodingException {
        return codeAll(in);
    }

    public boolean isAutoDetecting() {
        return false;
    }

    public boolean isCharsetDetected() {
        throw new UnsupportedOperationException();
    }

    public Charset detectedCharset() {
        throw new UnsupportedOperationException();
    }

    final CoderResult loop(ByteBuffer in, CharBuffer out) {
        return decodeLoop(in, out);
    }

    final int replacementLength() {
        return replacement.length();
    }

    final void putReplacement(CharBuffer out) {
        out.put(replacement);
    }

    final CoderResult flushHook(CharBuffer out) {
        return implFlush(out);
    }

    final void resetHook() {
        implReset();
    }

    final CharBuffer allocateOutput(int n) {
        return CharBuffer.allocate(n);
    }

    final CharBuffer grow(CharBuffer out, int n) {
        CharBuffer o = CharBuffer.allocate(n);
        out.flip();
        o.put(out);
        return o;
    }
}
