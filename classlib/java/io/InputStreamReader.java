package java.io;

import com.vantri.kelvra.lang.CharCodec;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;

/**
 * Decodes the bytes of an input stream into characters (UTF-8 unless another encoding is named).
 * UTF-8, ISO-8859-1 and US-ASCII are decoded by CharCodec; other charsets, and a decoder given
 * by the caller, by a CharsetDecoder.
 */
public class InputStreamReader extends Reader {
    private static final int BUFFER_SIZE = 8192;

    private final InputStream in;
    private final int kind;                 // the CharCodec kind, or 0 when decoder decodes
    private final CharsetDecoder decoder;
    private final String encoding;          // what getEncoding reports
    private boolean flushed;                // the decoder has been flushed at the end of input
    private final byte[] bytes = new byte[BUFFER_SIZE];
    private int byteCount;          // undecoded bytes at the start of bytes
    private final char[] chars = new char[BUFFER_SIZE];
    private int charPos;
    private int charLimit;
    private final int[] consumed = new int[1];
    private boolean eof;
    private boolean closed;

    public InputStreamReader(InputStream in) {
        this(in, Charset.defaultCharset());
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        this(in, charsetOf(charsetName));
    }

    public InputStreamReader(InputStream in, Charset cs) {
        super(in);
        if (cs == null) {
            throw new NullPointerException("charset");
        }
        this.in = in;
        this.kind = CharCodec.kindOf(cs);
        this.decoder = kind != 0 ? null : cs.newDecoder().onMalformedInput(CodingErrorAction.REPLACE)
                                                        .onUnmappableCharacter(CodingErrorAction.REPLACE);
        this.encoding = historicalName(cs);
    }

    public InputStreamReader(InputStream in, CharsetDecoder dec) {
        super(in);
        if (dec == null) {
            throw new NullPointerException("charset decoder");
        }
        this.in = in;
        this.kind = 0;
        this.decoder = dec;
        this.encoding = historicalName(dec.charset());
    }

    /** The name getEncoding gives for a charset: its historical name where it has one. */
    static String historicalName(Charset cs) {
        int known = CharCodec.kindOf(cs);
        if (known != 0) {
            return CharCodec.historicalName(known);
        }
        String name = cs.name();
        switch (name) {
            case "UTF-16BE": return "UnicodeBigUnmarked";
            case "UTF-16LE": return "UnicodeLittleUnmarked";
            case "windows-1252": return "Cp1252";
            case "ISO-8859-15": return "ISO8859_15";
            default: return name;
        }
    }

    /** The charset of a name, UnsupportedEncodingException for a name no charset has. */
    static Charset charsetOf(String charsetName) throws UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        try {
            switch (CharCodec.kindOf(charsetName)) {
                case CharCodec.UTF8: return java.nio.charset.StandardCharsets.UTF_8;
                case CharCodec.LATIN1: return java.nio.charset.StandardCharsets.ISO_8859_1;
                default: return java.nio.charset.StandardCharsets.US_ASCII;
            }
        } catch (UnsupportedEncodingException e) {
            // not one of CharCodec's names: ask the charsets
        }
        try {
            return Charset.forName(charsetName);
        } catch (IllegalArgumentException e) {     // an illegal or unsupported name
            throw new UnsupportedEncodingException(charsetName);
        }
    }

    public String getEncoding() {
        return closed ? null : encoding;
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    /** Decodes more characters; false at the end of the input. Blocks for at most one read that yields characters. */
    private boolean fill() throws IOException {
        while (true) {
            if (kind == 0) {
                int n = decodeSome();
                if (n > 0) {
                    charPos = 0;
                    charLimit = n;
                    return true;
                }
                if (flushed) {
                    return false;
                }
            } else if (byteCount > 0 || eof) {
                int n = CharCodec.decode(kind, bytes, 0, byteCount, eof, chars, 0, consumed);
                int used = consumed[0];
                System.arraycopy(bytes, used, bytes, 0, byteCount - used);
                byteCount -= used;
                if (n > 0) {
                    charPos = 0;
                    charLimit = n;
                    return true;
                }
                if (eof) {
                    return false;
                }
            }
            if (eof) {
                continue;                       // the decoder still has characters to give
            }
            int r = in.read(bytes, byteCount, bytes.length - byteCount);
            if (r < 0) {
                eof = true;
                if (byteCount == 0 && kind != 0) {
                    return false;
                }
            } else {
                byteCount += r;
            }
        }
    }

    /**
     * Decodes the buffered bytes with the decoder into chars; at the end of the input also
     * flushes it. Returns the number of characters; malformed input the decoder reports throws.
     */
    private int decodeSome() throws IOException {
        ByteBuffer bb = ByteBuffer.wrap(bytes, 0, byteCount);
        CharBuffer cb = CharBuffer.wrap(chars);
        CoderResult result = decoder.decode(bb, cb, eof);
        if (result.isError()) {
            result.throwException();
        }
        if (eof && result.isUnderflow()) {
            result = decoder.flush(cb);
            if (result.isUnderflow()) {
                flushed = true;
            }
        }
        int used = bb.position();
        System.arraycopy(bytes, used, bytes, 0, byteCount - used);
        byteCount -= used;
        if (cb.position() == 0 && !eof && byteCount == bytes.length) {
            throw new IOException("the decoder takes no input");
        }
        return cb.position();
    }

    public int read() throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (charPos >= charLimit && !fill()) {
                return -1;
            }
            return chars[charPos++];
        }
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) {
                return 0;
            }
            if (charPos >= charLimit && !fill()) {
                return -1;
            }
            int n = Math.min(len, charLimit - charPos);
            System.arraycopy(chars, charPos, cbuf, off, n);
            charPos += n;
            return n;
        }
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return charPos < charLimit || in.available() > 0;
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
            in.close();
        }
    }
}
