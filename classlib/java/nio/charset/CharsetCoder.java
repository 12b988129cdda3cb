package java.nio.charset;

import java.nio.Buffer;

/**
 * What encoders and decoders share: the error actions, the replacement, the state machine of
 * coding, flushing and resetting, and the loop that applies the actions to the errors the
 * charset's own loop reports. I is the input buffer type, O the output's.
 */
abstract class CharsetCoder<I extends Buffer, O extends Buffer> {
    private static final int ST_RESET = 0;
    private static final int ST_CODING = 1;
    private static final int ST_END = 2;
    private static final int ST_FLUSHED = 3;
    private static final String[] STATE_NAMES = {"RESET", "CODING", "CODING_END", "FLUSHED"};

    private final Charset charset;
    private final float average;
    private final float maximum;
    private CodingErrorAction malformedAction = CodingErrorAction.REPORT;
    private CodingErrorAction unmappableAction = CodingErrorAction.REPORT;
    private int state = ST_RESET;

    CharsetCoder(Charset cs, float average, float maximum, String averageName, String maximumName) {
        if (average <= 0.0f) {
            throw new IllegalArgumentException("Non-positive " + averageName);
        }
        if (maximum <= 0.0f) {
            throw new IllegalArgumentException("Non-positive " + maximumName);
        }
        if (average > maximum) {
            throw new IllegalArgumentException(averageName + " exceeds " + maximumName);
        }
        this.charset = cs;
        this.average = average;
        this.maximum = maximum;
    }

    public final Charset charset() {
        return charset;
    }

    final float average() {
        return average;
    }

    final float maximum() {
        return maximum;
    }

    public CodingErrorAction malformedInputAction() {
        return malformedAction;
    }

    public CodingErrorAction unmappableCharacterAction() {
        return unmappableAction;
    }

    final void setMalformedAction(CodingErrorAction action) {
        if (action == null) {
            throw new IllegalArgumentException("Null action");
        }
        malformedAction = action;
    }

    final void setUnmappableAction(CodingErrorAction action) {
        if (action == null) {
            throw new IllegalArgumentException("Null action");
        }
        unmappableAction = action;
    }

    /** The charset's loop: as much of in into out as fits, stopping at the first error. */
    abstract CoderResult loop(I in, O out);

    abstract int replacementLength();

    abstract void putReplacement(O out);

    abstract CoderResult flushHook(O out);

    abstract void resetHook();

    abstract O allocateOutput(int n);

    /** A copy of out's content (flipped) in a buffer of n elements. */
    abstract O grow(O out, int n);

    final CoderResult code(I in, O out, boolean endOfInput) {
        int newState = endOfInput ? ST_END : ST_CODING;
        if (state != ST_RESET && state != ST_CODING && !(endOfInput && state == ST_END)) {
            throwIllegalState(newState);
        }
        state = newState;
        for (;;) {
            CoderResult cr;
            try {
                cr = loop(in, out);
            } catch (java.nio.BufferUnderflowException | java.nio.BufferOverflowException e) {
                throw new CoderMalfunctionError(e);
            }
            if (cr.isOverflow()) {
                return cr;
            }
            if (cr.isUnderflow()) {
                if (!endOfInput || !in.hasRemaining()) {
                    return cr;
                }
                cr = CoderResult.malformedForLength(in.remaining());
            }
            CodingErrorAction action = cr.isMalformed() ? malformedAction : unmappableAction;
            if (action == CodingErrorAction.REPORT) {
                return cr;
            }
            if (action == CodingErrorAction.REPLACE) {
                if (out.remaining() < replacementLength()) {
                    return CoderResult.OVERFLOW;
                }
                putReplacement(out);
            }
            in.position(in.position() + cr.length());
        }
    }

    final CoderResult flushTo(O out) {
        if (state == ST_END) {
            CoderResult cr = flushHook(out);
            if (cr.isUnderflow()) {
                state = ST_FLUSHED;
            }
            return cr;
        }
        if (state != ST_FLUSHED) {
            throwIllegalState(ST_FLUSHED);
        }
        return CoderResult.UNDERFLOW;
    }

    final void resetState() {
        resetHook();
        state = ST_RESET;
    }

    /** All of in coded into a new buffer, flipped; the first reported error is thrown. */
    final O codeAll(I in) throws CharacterCodingException {
        int n = (int) (in.remaining() * average);
        O out = allocateOutput(n);
        if (n == 0 && in.remaining() == 0) {
            return out;
        }
        resetState();
        for (;;) {
            CoderResult cr = in.hasRemaining() ? code(in, out, true) : CoderResult.UNDERFLOW;
            if (cr.isUnderflow()) {
                cr = flushTo(out);
            }
            if (cr.isUnderflow()) {
                break;
            }
            if (cr.isOverflow()) {
                n = 2 * n + 1;
                out = grow(out, n);
                continue;
            }
            cr.throwException();
        }
        out.flip();
        return out;
    }

    private void throwIllegalState(int newState) {
        throw new IllegalStateException("Current state = " + STATE_NAMES[state] + ", new state = "
                + STATE_NAMES[newState]);
    }
}
