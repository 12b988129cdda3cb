package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;

/** Encoders and decoders of the Base64 schemes: basic and URL-safe (RFC 4648) and MIME (RFC 2045). */
public class Base64 {
    private Base64() {
    }

    private static final byte[] BASIC = alphabet('+', '/');
    private static final byte[] URL = alphabet('-', '_');
    private static final int MIME_LINE = 76;
    private static final byte[] CRLF = {'\r', '\n'};

    private static byte[] alphabet(char c62, char c63) {
        byte[] a = new byte[64];
        for (int i = 0; i < 26; i++) {
            a[i] = (byte) ('A' + i);
            a[26 + i] = (byte) ('a' + i);
        }
        for (int i = 0; i < 10; i++) {
            a[52 + i] = (byte) ('0' + i);
        }
        a[62] = (byte) c62;
        a[63] = (byte) c63;
        return a;
    }

    /** The value of each byte in an alphabet, -1 for a byte outside it. */
    private static int[] values(byte[] alphabet) {
        int[] v = new int[256];
        Arrays.fill(v, -1);
        for (int i = 0; i < 64; i++) {
            v[alphabet[i]] = i;
        }
        return v;
    }

    private static final Encoder BASIC_ENCODER = new Encoder(BASIC, null, -1, true);
    private static final Encoder URL_ENCODER = new Encoder(URL, null, -1, true);
    private static final Encoder MIME_ENCODER = new Encoder(BASIC, CRLF, MIME_LINE, true);
    private static final Decoder BASIC_DECODER = new Decoder(values(BASIC), false);
    private static final Decoder URL_DECODER = new Decoder(values(URL), false);
    private static final Decoder MIME_DECODER = new Decoder(values(BASIC), true);

    public static Encoder getEncoder() {
        return BASIC_ENCODER;
    }

    public static Encoder getUrlEncoder() {
        return URL_ENCODER;
    }

    public static Encoder getMimeEncoder() {
        return MIME_ENCODER;
    }

    public static Encoder getMimeEncoder(int lineLength, byte[] lineSeparator) {
        Objects.requireNonNull(lineSeparator);
        int[] v = values(BASIC);
        for (byte b : lineSeparator) {
            if (v[b & 0xff] >= 0 || b == '=') {
                throw new IllegalArgumentException("Illegal base64 line separator character 0x"
                        + Integer.toString(b, 16));
            }
        }
        int length = lineLength & ~3;
        if (length <= 0) {
            return BASIC_ENCODER;
        }
        return new Encoder(BASIC, lineSeparator.clone(), length, true);
    }

    public static Decoder getDecoder() {
        return BASIC_DECODER;
    }

    public static Decoder getUrlDecoder() {
        return URL_DECODER;
    }

    public static Decoder getMimeDecoder() {
        return MIME_DECODER;
    }

    public static class Encoder {
        private final byte[] alphabet;
        private final byte[] separator;   // null: one line
        private final int lineLength;     // a multiple of 4 when there is a separator
        private final boolean pad;

        private Encoder(byte[] alphabet, byte[] separator, int lineLength, boolean pad) {
            this.alphabet = alphabet;
            this.separator = separator;
            this.lineLength = lineLength;
            this.pad = pad;
        }

        /** The length of the encoding of n bytes (an int: longer results are refused). */
        private int encodedLength(int n) {
            long chars = pad ? 4L * ((n + 2L) / 3) : (4L * n + 2) / 3;
            if (separator != null && chars > 0) {
                chars += (chars - 1) / lineLength * separator.length;
            }
            if (chars > Integer.MAX_VALUE - 8) {
                throw new OutOfMemoryError("Encoded size is too large");
            }
            return (int) chars;
        }

        /** Encodes src[from, to) into dst at dp; returns the end in dst. */
        private int encode(byte[] src, int from, int to, byte[] dst, int dp) {
            int column = 0;
            int i = from;
            while (i < to) {
                if (separator != null && column == lineLength) {
                    System.arraycopy(separator, 0, dst, dp, separator.length);
                    dp += separator.length;
                    column = 0;
                }
                int n = Math.min(3, to - i);
                int bits = (src[i] & 0xff) << 16;
                if (n > 1) {
                    bits |= (src[i + 1] & 0xff) << 8;
                }
                if (n > 2) {
                    bits |= src[i + 2] & 0xff;
                }
                dst[dp++] = alphabet[bits >>> 18];
                dst[dp++] = alphabet[(bits >>> 12) & 63];
                if (n > 1) {
                    dst[dp++] = alphabet[(bits >>> 6) & 63];
                } else if (pad) {
                    dst[dp++] = '=';
                }
                if (n > 2) {
                    dst[dp++] = alphabet[bits & 63];
                } else if (pad) {
                    dst[dp++] = '=';
                }
                column += 4;
                i += n;
            }
            return dp;
        }

        public byte[] encode(byte[] src) {
            byte[] dst = new byte[encodedLength(src.length)];
            encode(src, 0, src.length, dst, 0);
            return dst;
        }

        public int encode(byte[] src, byte[] dst) {
            if (dst.length < encodedLength(src.length)) {
                throw new IllegalArgumentException("Output byte array is too small for encoding all input bytes");
            }
            return encode(src, 0, src.length, dst, 0);
        }

        public String encodeToString(byte[] src) {
            return new String(encode(src), java.nio.charset.StandardCharsets.ISO_8859_1);
        }

        public ByteBuffer encode(ByteBuffer buffer) {
            byte[] src = new byte[buffer.remaining()];
            buffer.get(src);
            return ByteBuffer.wrap(encode(src));
        }

        public Encoder withoutPadding() {
            if (!pad) {
                return this;
            }
            return new Encoder(alphabet, separator, lineLength, false);
        }

        public OutputStream wrap(OutputStream os) {
            Objects.requireNonNull(os);
            return new EncoderStream(os, this);
        }
    }

    /** Encodes what is written in groups of three bytes; close writes the last group. */
    private static final class EncoderStream extends OutputStream {
        private final OutputStream out;
        private final Encoder encoder;
        private final byte[] pending = new byte[3];
        private int pendingCount;
        private int column;
        private boolean closed;

        EncoderStream(OutputStream out, Encoder encoder) {
            this.out = out;
            this.encoder = encoder;
        }

        public void write(int b) throws IOException {
            write(new byte[] {(byte) b}, 0, 1);
        }

        private void emit(byte[] group, int n) throws IOException {
            if (encoder.separator != null && column == encoder.lineLength) {
                out.write(encoder.separator);
                column = 0;
            }
            byte[] dst = new byte[4];
            int len = encoder.encode(group, 0, n, dst, 0);
            out.write(dst, 0, len);
            column += 4;
        }

        public void write(byte[] b, int off, int len) throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            if (off < 0 || len < 0 || len > b.length - off) {
                throw new ArrayIndexOutOfBoundsException();
            }
            for (int i = 0; i < len; i++) {
                pending[pendingCount++] = b[off + i];
                if (pendingCount == 3) {
                    emit(pending, 3);
                    pendingCount = 0;
                }
            }
        }

        public void close() throws IOException {
            if (closed) {
                return;
            }
            closed = true;
            if (pendingCount > 0) {
                emit(pending, pendingCount);
                pendingCount = 0;
            }
            out.close();
        }
    }

    public static class Decoder {
        private final int[] values;
        private final boolean mime;   // skips bytes outside the alphabet

        private Decoder(int[] values, boolean mime) {
            this.values = values;
            this.mime = mime;
        }

        /** Decodes src[from, to); returns the decoded bytes. Throws IllegalArgumentException. */
        private byte[] decode(byte[] src, int from, int to) {
            int length = to - from;
            if (length == 0) {
                return new byte[0];
            }
            if (length < 2 && !mime) {
                throw new IllegalArgumentException("Input byte[] should at least have 2 bytes for base64 bytes");
            }
            byte[] dst = new byte[(int) (3L * ((length + 3L) / 4))];
            int dp = 0;
            int bits = 0;
            int count = 0;   // sextets of the current unit
            int sp = from;
            boolean padded = false;
            while (sp < to) {
                int b = src[sp++] & 0xff;
                int v = values[b];
                if (v < 0) {
                    if (b == '=') {
                        // "xx==" and "xxx=" end the data; so does "x=" (reported below as too short)
                        if (count == 0 || (count == 2 && (sp == to || src[sp++] != '='))) {
                            throw new IllegalArgumentException("Input byte array has wrong 4-byte ending unit");
                        }
                        padded = true;
                        break;
                    }
                    if (mime) {
                        continue;
                    }
                    throw new IllegalArgumentException("Illegal base64 character " + Integer.toString(src[sp - 1], 16));
                }
                bits = (bits << 6) | v;
                if (++count == 4) {
                    dst[dp++] = (byte) (bits >> 16);
                    dst[dp++] = (byte) (bits >> 8);
                    dst[dp++] = (byte) bits;
                    bits = 0;
                    count = 0;
                }
            }
            if (count == 1) {
                throw new IllegalArgumentException("Last unit does not have enough valid bits");
            }
            if (count == 2) {
                dst[dp++] = (byte) (bits >> 4);
            } else if (count == 3) {
                dst[dp++] = (byte) (bits >> 10);
                dst[dp++] = (byte) (bits >> 2);
            }
            if (padded || count == 0) {
                // only bytes outside the alphabet may follow the data, and only in MIME
                while (sp < to) {
                    if (mime && values[src[sp++] & 0xff] < 0) {
                        continue;
                    }
                    throw new IllegalArgumentException("Input byte array has incorrect ending byte at " + sp);
                }
            }
            return dp == dst.length ? dst : Arrays.copyOf(dst, dp);
        }

        public byte[] decode(byte[] src) {
            return decode(src, 0, src.length);
        }

        public byte[] decode(String src) {
            return decode(src.getBytes(java.nio.charset.StandardCharsets.ISO_8859_1));
        }

        public int decode(byte[] src, byte[] dst) {
            byte[] decoded = decode(src);
            if (dst.length < decoded.length) {
                throw new IllegalArgumentException("Output byte array is too small for decoding all input bytes");
            }
            System.arraycopy(decoded, 0, dst, 0, decoded.length);
            return decoded.length;
        }

        public ByteBuffer decode(ByteBuffer buffer) {
            int start = buffer.position();
            byte[] src = new byte[buffer.remaining()];
            buffer.get(src);
            try {
                return ByteBuffer.wrap(decode(src));
            } catch (IllegalArgumentException e) {
                buffer.position(start);
                throw e;
            }
        }

        public InputStream wrap(InputStream is) {
            Objects.requireNonNull(is);
            return new DecoderStream(is, this);
        }
    }

    /** Decodes what it reads, one unit of four characters at a time. */
    private static final class DecoderStream extends InputStream {
        private final InputStream in;
        private final Decoder decoder;
        private final byte[] out = new byte[3];
        private int outPos;
        private int outCount;
        private boolean eof;
        private boolean closed;

        DecoderStream(InputStream in, Decoder decoder) {
            this.in = in;
            this.decoder = decoder;
        }

        /** Reads the next unit; false at the end of the data. */
        private boolean fill() throws IOException {
            byte[] unit = new byte[4];
            int n = 0;
            while (n < 4) {
                int b = in.read();
                if (b < 0) {
                    break;
                }
                if (decoder.values[b] < 0 && b != '=') {
                    if (decoder.mime) {
                        continue;
                    }
                    throw new IOException("Illegal base64 character 0x" + Integer.toString(b, 16));
                }
                unit[n++] = (byte) b;
                if (b == '=') {
                    if (n <= 2) {
                        throw new IOException("Illegal base64 ending sequence:" + n);
                    }
                    if (n == 3) {
                        int next = in.read();
                        if (next != '=') {
                            throw new IOException("Illegal base64 ending sequence:" + n);
                        }
                        unit[n++] = (byte) next;
                    }
                    eof = true;
                    break;
                }
            }
            if (n == 0) {
                eof = true;
                return false;
            }
            if (n == 1) {
                throw new IOException("Base64 stream has one un-decoded dangling byte.");
            }
            if (n < 4) {
                eof = true;
            }
            try {
                byte[] decoded = decoder.decode(unit, 0, n);
                System.arraycopy(decoded, 0, out, 0, decoded.length);
                outPos = 0;
                outCount = decoded.length;
            } catch (IllegalArgumentException e) {
                throw new IOException(e.getMessage());
            }
            return outCount > 0;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            int n = read(one, 0, 1);
            return n < 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            if (off < 0 || len < 0 || len > b.length - off) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) {
                return 0;
            }
            int done = 0;
            while (done < len) {
                if (outPos == outCount) {
                    if (eof || !fill()) {
                        break;
                    }
                }
                b[off + done++] = out[outPos++];
            }
            return done == 0 ? -1 : done;
        }

        public int available() throws IOException {
            if (closed) {
                throw new IOException("Stream is closed");
            }
            return in.available();
        }

        public void close() throws IOException {
            if (!closed) {
                closed = true;
                in.close();
            }
        }
    }
}
