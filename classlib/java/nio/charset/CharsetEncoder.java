package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;

/** Turns characters into bytes of a charset. */
public abstract class CharsetEncoder extends CharsetCoder<CharBuffer, ByteBuffer> {
    private byte[] replacement;

    protected CharsetEncoder(Charset cs, float averageBytesPerChar, float maxBytesPerChar, byte[] replacement) {
        super(cs, averageBytesPerChar, maxBytesPerChar, "averageBytesPerChar", "maxBytesPerChar");
        replaceWith(replacement);
    }

    protected CharsetEncoder(Charset cs, float averageBytesPerChar, float maxBytesPerChar) {
        this(cs, averageBytesPerChar, maxBytesPerChar, new byte[] {(byte) '?'});
    }

    public final byte[] replacement() {
        return replacement.clone();
    }

    public final CharsetEncoder replaceWith(byte[] newReplacement) {
        if (newReplacement == null) {
            throw new IllegalArgumentException("Null replacement");
        }
        int len = newReplacement.length;
        if (len == 0) {
            throw new IllegalArgumentException("Empty replacement");
        }
        if (len > maxBytesPerChar()) {
            throw new IllegalArgumentException("Replacement too long");
        }
        if (!isLegalReplacement(newReplacement)) {
            throw new IllegalArgumentException("Illegal replacement");
        }
        replacement = newReplacement.clone();
        implReplaceWith(replacement);
        return this;
    }

    protected void implReplaceWith(byte[] newReplacement) {
    }

    /** Whether repl decodes without error in this charset. */
    public boolean isLegalReplacement(byte[] repl) {
        CharsetDecoder dec = charset().newDecoder();
        dec.onMalformedInput(CodingErrorAction.REPORT);
        dec.onUnmappableCharacter(CodingErrorAction.REPORT);
        ByteBuffer bb = ByteBuffer.wrap(repl);
        CharBuffer cb = CharBuffer.allocate((int) (bb.remaining() * dec.maxCharsPerByte()));
        return !dec.decode(bb, cb, true).isError();
    }

    public final CharsetEncoder onMalformedInput(CodingErrorAction newAction) {
        setMalformedAction(newAction);
        implOnMalformedInput(newAction);
        return this;
    }

    protected void implOnMalformedInput(CodingErrorAction newAction) {
    }

    public final CharsetEncoder onUnmappableCharacter(CodingErrorAction newAction) {
        setUnmappableAction(newAction);
        implOnUnmappableCharacter(newAction);
        return this;
    }

    protected void implOnUnmappableCharacter(CodingErrorAction newAction) {
    }

    public final float averageBytesPerChar() {
        return average();
    }

    public final float maxBytesPerChar() {
        return maximum();
    }

    public final CoderResult encode(CharBuffer in, ByteBuffer out, boolean endOfInput) {
        return code(in, out, endOfInput);
    }

    public final CoderResult flush(ByteBuffer out) {
        return flushTo(out);
    }

    protected CoderResult implFlush(ByteBuffer out) {
        return CoderResult.UNDERFLOW;
    }

    public final CharsetEncoder reset() {
        resetState();
        return this;
    }

    protected void implReset() {
    }

    protected abstract CoderResult encodeLoop(CharBuffer in, ByteBuffer out);

    public final ByteBuffer encode(CharBuffer in) throws CharacterCodingException {
        return codeAll(in);
    }

    public boolean canEncode(char c) {
        CharBuffer cb = CharBuffer.allocate(1);
        cb.put(c);
        cb.flip();
        return canEncodeAll(cb);
    }

    public boolean canEncode(CharSequence cs) {
        return canEncodeAll(CharBuffer.wrap(cs));
    }

    /** Encodes cb with errors reported, on a fresh coder so that this one's state is untouched. */
    private boolean canEncodeAll(CharBuffer cb) {
        CharsetEncoder probe = charset().newEncoder();
        probe.onMalformedInput(CodingErrorAction.REPORT);
        probe.onUnmappableCharacter(CodingErrorAction.REPORT);
        try {
            probe.encode(cb);
            return true;
        } catch (CharacterCodingException e) {
            return false;
        }
    }

    final CoderResult loop(CharBuffer in, ByteBuffer out) {
        return encodeLoop(in, out);
    }

    final int replacementLength() {
        return replacement.length;
    }

    final void putReplacement(ByteBuffer out) {
        out.put(replacement);
    }

    final CoderResult flushHook(ByteBuffer out) {
        return implFlush(out);
    }

    final void resetHook() {
        implReset();
    }

    final ByteBuffer allocateOutput(int n) {
        return ByteBuffer.allocate(n);
    }

    final ByteBuffer grow(ByteBuffer out, int n) {
        ByteBuffer o = ByteBuffer.allocate(n);
        out.flip();
        o.put(out);
        return o;
    }
}
