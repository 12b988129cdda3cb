package java.io;

import com.vantri.kelvra.lang.CharCodec;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;

/**
 * Encodes characters into the bytes of an output stream (UTF-8 unless another encoding is named).
 * UTF-8, ISO-8859-1 and US-ASCII are encoded by CharCodec; other charsets, and an encoder given by
 * the caller, by a CharsetEncoder.
 */
public class OutputStreamWriter extends Writer {
    private static final int BUFFER_SIZE = 8192;

    private final OutputStream out;
    private final int kind;                 // the CharCodec kind, or 0 when encoder encodes
    private final CharsetEncoder encoder;
    private final String encoding;          // what getEncoding reports
    private final byte[] bytes = new byte[BUFFER_SIZE];
    private int count;
    private char pendingHigh;       // a high surrogate waiting for its low half, or 0
    private boolean closed;

    public OutputStreamWriter(OutputStream out) {
        this(out, Charset.defaultCharset());
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        this(out, InputStreamReader.charsetOf(charsetName));
    }

    public OutputStreamWriter(OutputStream out, Charset cs) {
        super(out);
        if (cs == null) {
            throw new NullPointerException("charset");
        }
        this.out = out;
        this.kind = CharCodec.kindOf(cs);
        this.encoder = kind != 0 ? null : cs.newEncoder().onMalformedInput(CodingErrorAction.REPLACE)
                                                        .onUnmappableCharacter(CodingErrorAction.REPLACE);
        this.encoding = InputStreamReader.historicalName(cs);
    }

    public OutputStreamWriter(OutputStream out, CharsetEncoder enc) {
        super(out);
        if (enc == null) {
            throw new NullPointerException("charset encoder");
        }
        this.out = out;
        this.kind = 0;
        this.encoder = enc;
        this.encoding = InputStreamReader.historicalName(enc.charset());
    }

    public String getEncoding() {
        return closed ? null : encoding;
    }

    /**
     * Encodes chars with the encoder into the buffer, writing it out whenever it fills; a high
     * surrogate left at the end waits in pendingHigh. At the end of input also flushes the encoder.
     */
    private void encode(CharBuffer chars, boolean endOfInput) throws IOException {
        while (true) {
            ByteBuffer bb = ByteBuffer.wrap(bytes, count, bytes.length - count);
            CoderResult result = encoder.encode(chars, bb, endOfInput);
            count = bb.position();
            if (result.isError()) {
                result.throwException();
            }
            if (!result.isOverflow()) {
                break;
            }
            flushBuffer();
        }
        if (chars.remaining() == 1) {
            pendingHigh = chars.get();
        }
        while (endOfInput) {
            ByteBuffer bb = ByteBuffer.wrap(bytes, count, bytes.length - count);
            CoderResult result = encoder.flush(bb);
            count = bb.position();
            if (!result.isOverflow()) {
                break;
            }
            flushBuffer();
        }
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    private void put(int cp) throws IOException {
        if (count > BUFFER_SIZE - 4) {
            flushBuffer();
        }
        count = CharCodec.encode(kind, cp, bytes, count);
    }

    public void write(int c) throws IOException {
        char[] one = new char[1];
        one[0] = (char) c;
        write(one, 0, 1);
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (kind == 0) {
                CharBuffer chars = CharBuffer.wrap(cbuf, off, len);
                if (pendingHigh != 0 && len > 0) {
                    chars = CharBuffer.allocate(len + 1).put(pendingHigh).put(chars);
                    chars.flip();
                    pendingHigh = 0;
                }
                encode(chars, false);
                return;
            }
            for (int i = off; i < off + len; i++) {
                char c = cbuf[i];
                if (pendingHigh != 0) {
                    char high = pendingHigh;
                    pendingHigh = 0;
                    if (Character.isLowSurrogate(c)) {
                        put(Character.toCodePoint(high, c));
                        continue;
                    }
                    put(high);
                }
                if (Character.isHighSurrogate(c)) {
                    pendingHigh = c;
                } else {
                    put(c);
                }
            }
        }
    }

    public void write(String str, int off, int len) throws IOException {
        if (len < 0) {
            throw new IndexOutOfBoundsException();
        }
        char[] cbuf = new char[len];
        str.getChars(off, off + len, cbuf, 0);
        write(cbuf, 0, len);
    }

    /** Writes the encoded bytes to the stream without flushing the stream itself. */
    void flushBuffer() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (count > 0) {
                out.write(bytes, 0, count);
                count = 0;
            }
        }
    }

    public void flush() throws IOException {
        synchronized (lock) {
            flushBuffer();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            try {
                if (kind == 0) {
                    CharBuffer rest = pendingHigh != 0 ? CharBuffer.wrap(new char[] {pendingHigh}) : CharBuffer.allocate(0);
                    pendingHigh = 0;
                    encode(rest, true);
                } else if (pendingHigh != 0) {
                    char high = pendingHigh;
                    pendingHigh = 0;
                    put(high);
                }
                flushBuffer();
            } finally {
                closed = true;
                out.close();
            }
        }
    }
}
