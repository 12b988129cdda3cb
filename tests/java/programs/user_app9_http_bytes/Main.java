import java.nio.BufferOverflowException;
import java.nio.BufferUnderflowException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.CharBuffer;
import java.nio.InvalidMarkException;
import java.nio.ReadOnlyBufferException;
import java.nio.charset.*;
import java.util.*;

/**
 * A tiny HTTP request parser fed in chunks through a ByteBuffer that it compacts between reads,
 * decoding header bytes with a CharsetDecoder (malformed bytes reported or replaced), plus a binary
 * frame codec over buffers of both byte orders, slices and duplicates.
 */
public class Main {
    static final Charset UTF8 = StandardCharsets.UTF_8;

    static String show(CharSequence s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) sb.append(String.format("\\u%04x", (int) c)); else sb.append(c);
        }
        return sb.toString();
    }

    /** Parses requests from chunks; returns a description of each request line and its headers. */
    static final class Parser {
        final ByteBuffer buf = ByteBuffer.allocate(64);
        final CharsetDecoder dec;
        final List<String> out = new ArrayList<>();

        Parser(CodingErrorAction onError) {
            dec = UTF8.newDecoder().onMalformedInput(onError).onUnmappableCharacter(onError).replaceWith("?");
        }

        void feed(byte[] chunk) {
            int off = 0;
            while (off < chunk.length) {
                int n = Math.min(buf.remaining(), chunk.length - off);
                buf.put(chunk, off, n);
                off += n;
                buf.flip();
                lines();
                buf.compact();
                if (!buf.hasRemaining()) {
                    out.add("line too long at " + buf.position());
                    buf.clear();
                }
            }
        }

        void lines() {
            int start = buf.position();
            for (int i = start; i < buf.limit(); i++) {
                if (buf.get(i) == '\n') {
                    int end = i > start && buf.get(i - 1) == '\r' ? i - 1 : i;
                    ByteBuffer line = buf.duplicate();
                    line.position(start).limit(end);
                    ByteBuffer view = line.slice();
                    try {
                        dec.reset();
                        CharBuffer cb = dec.decode(view);
                        out.add("line[" + show(cb) + "] cap=" + view.capacity());
                    } catch (CharacterCodingException e) {
                        out.add("bad line: " + e.getClass().getSimpleName() + " " + e.getMessage());
                    }
                    start = i + 1;
                    buf.position(start);
                }
            }
        }
    }

    static void http() {
        String req = "GET /caf\u00e9?q=1 HTTP/1.1\r\nHost: example\r\nX-Name: J\u00fcrgen\r\n\r\n";
        byte[] bytes = req.getBytes(UTF8);
        for (int chunk : new int[] {1, 7, 64, 200}) {
            Parser p = new Parser(CodingErrorAction.REPORT);
            for (int i = 0; i < bytes.length; i += chunk) {
                p.feed(Arrays.copyOfRange(bytes, i, Math.min(bytes.length, i + chunk)));
            }
            System.out.println("chunk " + chunk + ": " + p.out);
        }
        byte[] bad = {'A', ':', ' ', (byte) 0xc3, '(', (byte) 0xff, 'z', (byte) 0xe2, (byte) 0x82, '\n',
            'B', (byte) 0xf0, (byte) 0x9f, (byte) 0x98, (byte) 0x80, (byte) 0xed, (byte) 0xa0, (byte) 0x80, '\n'};
        for (CodingErrorAction a : new CodingErrorAction[] {CodingErrorAction.REPORT, CodingErrorAction.REPLACE,
                CodingErrorAction.IGNORE}) {
            Parser p = new Parser(a);
            p.feed(bad);
            System.out.println(a + ": " + p.out);
        }
        Parser longLine = new Parser(CodingErrorAction.REPORT);
        byte[] big = new byte[150];
        Arrays.fill(big, (byte) 'x');
        longLine.feed(big);
        System.out.println(longLine.out);
    }

    static void decoderSteps() {
        CharsetDecoder dec = UTF8.newDecoder();
        byte[] euro = "\u20ac!".getBytes(UTF8);
        CharBuffer out = CharBuffer.allocate(8);
        ByteBuffer in = ByteBuffer.wrap(euro, 0, 2);
        CoderResult r = dec.decode(in, out, false);
        System.out.println("partial " + r + " pos=" + in.position() + " out=" + out.position());
        ByteBuffer rest = ByteBuffer.allocate(8);
        rest.put(in).put(euro, 2, 2).flip();
        r = dec.decode(rest, out, true);
        System.out.println("rest " + r + " " + dec.flush(out) + " -> " + show((CharBuffer) out.flip()));
        try {
            dec.decode(ByteBuffer.wrap(new byte[] {'a'}), CharBuffer.allocate(4), true);
        } catch (IllegalStateException e) {
            System.out.println("decode after flush: IllegalStateException");
        }
        dec.reset();
        CoderResult m = dec.decode(ByteBuffer.wrap(new byte[] {'o', 'k', (byte) 0x80}), CharBuffer.allocate(4), true);
        System.out.println(m + " " + m.isError() + " " + m.isMalformed() + " " + m.length());
        CoderResult of = dec.reset().decode(ByteBuffer.wrap("abcdef".getBytes(UTF8)), CharBuffer.allocate(3), true);
        System.out.println(of + " " + of.isOverflow() + " " + CoderResult.malformedForLength(3) + " "
            + CoderResult.unmappableForLength(2));
        try {
            CoderResult.UNDERFLOW.length();
        } catch (UnsupportedOperationException e) {
            System.out.println("underflow length: UnsupportedOperationException");
        }
        try {
            m.throwException();
        } catch (CharacterCodingException e) {
            System.out.println("thrown: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        CharsetEncoder enc = StandardCharsets.US_ASCII.newEncoder();
        System.out.println(enc.canEncode('\u00e9') + " " + enc.canEncode("plain") + " " + enc.maxBytesPerChar()
            + " " + UTF8.newEncoder().maxBytesPerChar() + " " + UTF8.newDecoder().averageCharsPerByte());
        try {
            enc.encode(CharBuffer.wrap("na\u00efve"));
        } catch (CharacterCodingException e) {
            System.out.println("ascii encode: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        try {
            UTF8.newEncoder().encode(CharBuffer.wrap("x\ud800y"));
        } catch (CharacterCodingException e) {
            System.out.println("lone surrogate: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        ByteBuffer replaced = StandardCharsets.ISO_8859_1.encode("a\u20acb\ud83d\ude00c");
        System.out.println("latin-1 replaced " + Arrays.toString(Arrays.copyOf(replaced.array(), replaced.limit())));
        ByteBuffer rep = UTF8.encode("x\udc00y");
        System.out.println("utf-8 replaced " + Arrays.toString(Arrays.copyOf(rep.array(), rep.limit())));
        System.out.println(show(UTF8.decode(ByteBuffer.wrap(new byte[] {(byte) 0xe0, (byte) 0x80, 'q', (byte) 0xc0, (byte) 0xaf}))));
        System.out.println(show(new String(new byte[] {(byte) 0xf4, (byte) 0x90, (byte) 0x80, (byte) 0x80, 'e'}, UTF8)));
        try {
            StandardCharsets.US_ASCII.newEncoder().replaceWith(new byte[] {(byte) 0xff});
        } catch (IllegalArgumentException e) {
            System.out.println("bad replacement: " + e.getClass().getSimpleName() + ": " + e.getMessage());
        }
        try {
            Charset.forName("no-such-set");
        } catch (UnsupportedCharsetException e) {
            System.out.println("unsupported: " + e.getCharsetName() + " " + e.getMessage());
        }
        try {
            Charset.forName("bad name!");
        } catch (IllegalCharsetNameException e) {
            System.out.println("illegal: " + e.getCharsetName() + " " + e.getMessage());
        }
        System.out.println(Charset.forName("latin1") + " " + Charset.forName("UTF8").aliases().contains("UTF8") + " "
            + Charset.isSupported("utf-16le") + " " + StandardCharsets.UTF_16.encode("A").remaining());
    }

    static void frames() {
        ByteBuffer frame = ByteBuffer.allocate(24);
        System.out.println(frame.order() + " " + ByteOrder.nativeOrder());
        frame.putShort((short) 0x1234).putInt(0xcafebabe).putLong(-2L).putFloat(1.5f).putChar('Z');
        System.out.println(frame);
        frame.order(ByteOrder.LITTLE_ENDIAN).putShort((short) 0x0102);
        byte[] raw = frame.array();
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < frame.position(); i++) hex.append(String.format("%02x", raw[i]));
        System.out.println(hex);
        frame.flip();
        System.out.println(Integer.toHexString(frame.getShort()) + " " + Integer.toHexString(frame.getInt()));
        frame.order(ByteOrder.BIG_ENDIAN);
        System.out.println(frame.getLong() + " " + frame.getFloat() + " " + frame.getChar() + " "
            + Integer.toHexString(frame.order(ByteOrder.LITTLE_ENDIAN).getShort()));
        try {
            frame.get();
        } catch (BufferUnderflowException e) {
            System.out.println("underflow " + frame);
        }
        ByteBuffer sl = ((ByteBuffer) frame.position(2)).slice();
        System.out.println("slice " + sl + " " + sl.order() + " " + Integer.toHexString(sl.getInt(0)));
        ByteBuffer dup = frame.duplicate();
        System.out.println("dup " + dup + " " + dup.order() + " " + dup.equals(frame) + " " + dup.compareTo(frame));
        dup.put(2, (byte) 0);
        System.out.println("shared " + frame.get(2) + " " + dup.equals(frame));
        ByteBuffer ro = frame.asReadOnlyBuffer();
        try {
            ro.put(0, (byte) 1);
        } catch (ReadOnlyBufferException e) {
            System.out.println("read only " + ro.isReadOnly() + " " + ro.hasArray() + " " + ro);
        }
        ByteBuffer small = ByteBuffer.allocate(3);
        try {
            small.putInt(7);
        } catch (BufferOverflowException e) {
            System.out.println("overflow " + small);
        }
        try {
            small.reset();
        } catch (InvalidMarkException e) {
            System.out.println("no mark");
        }
        small.put((byte) 1).mark();
        small.put((byte) 2).reset();
        System.out.println("reset to " + small.position());
        small.position(0);
        try {
            small.reset();
        } catch (InvalidMarkException e) {
            System.out.println("mark dropped by position");
        }
        ByteBuffer c = ByteBuffer.wrap(new byte[] {1, 2, 3, 4, 5, 6});
        c.position(4).mark();
        c.compact();
        System.out.println("compacted " + c + " " + Arrays.toString(c.array()));
        try {
            c.reset();
        } catch (InvalidMarkException e) {
            System.out.println("compact drops mark");
        }
        java.nio.IntBuffer ints = ByteBuffer.wrap(new byte[] {0, 0, 0, 1, 2, 0, 0, 0}).order(ByteOrder.LITTLE_ENDIAN).asIntBuffer();
        System.out.println(ints + " " + ints.get(0) + " " + ints.get(1) + " " + ints.order());
        ByteBuffer direct = ByteBuffer.allocateDirect(16);
        System.out.println(direct + " " + direct.asReadOnlyBuffer() + " " + direct.asLongBuffer() + " "
            + direct.order(ByteOrder.LITTLE_ENDIAN).asFloatBuffer() + " " + direct.asReadOnlyBuffer().asShortBuffer());
        System.out.println(frame.asReadOnlyBuffer().asDoubleBuffer() + " " + frame.order(ByteOrder.BIG_ENDIAN).asReadOnlyBuffer().asIntBuffer()
            + " " + ints.slice().asReadOnlyBuffer() + " " + java.nio.ShortBuffer.allocate(2).asReadOnlyBuffer());
        java.nio.LongBuffer longs = java.nio.LongBuffer.wrap(new long[] {3, 1, 2});
        System.out.println(longs.compareTo(java.nio.LongBuffer.wrap(new long[] {3, 2})) + " " + longs.hashCode()
            + " " + java.nio.DoubleBuffer.wrap(new double[] {Double.NaN}).equals(java.nio.DoubleBuffer.wrap(new double[] {Double.NaN})));
    }

    static void charBuffers() {
        CharBuffer cb = CharBuffer.wrap("header: value; rest");
        System.out.println(cb + " " + cb.length() + " " + cb.isReadOnly() + " " + cb.hasArray());
        cb.position(8);
        System.out.println("[" + cb + "] " + cb.charAt(0) + " " + cb.subSequence(0, 5) + " " + cb.get(0));
        CharBuffer sub = cb.subSequence(1, 4);
        System.out.println(sub.position() + " " + sub.limit() + " " + sub.capacity() + " [" + sub + "]");
        CharBuffer w = CharBuffer.allocate(10);
        w.append("ab").append('c').append("xdefx", 1, 4);
        System.out.println(w.position() + " " + ((CharBuffer) w.flip()).toString() + " " + w.compareTo(CharBuffer.wrap("abcdeg")));
        try {
            CharBuffer.allocate(2).append("abc");
        } catch (BufferOverflowException e) {
            System.out.println("append overflow");
        }
        try {
            cb.put('x');
        } catch (ReadOnlyBufferException e) {
            System.out.println("wrapped string is read-only");
        }
        CharBuffer arr = CharBuffer.wrap(new char[] {'q', 'r', 's', 't'}, 1, 2);
        System.out.println(arr + " " + arr.arrayOffset() + " " + arr.slice().arrayOffset() + " " + arr.position());
        StringBuilder target = new StringBuilder();
        try {
            int n = new java.io.StringReader("reader text").read((CharBuffer) w.clear());
            w.flip();
            target.append(w);
            System.out.println(n + " [" + target + "]");
        } catch (java.io.IOException e) {
            System.out.println(e);
        }
    }

    public static void main(String[] args) {
        http();
        decoderSteps();
        frames();
        charBuffers();
    }
}
