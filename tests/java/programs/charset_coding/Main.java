import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.*;

// Charsets: text round trips in each charset, malformed and unmappable input under each error
// action, decoding fed in pieces, overflow of a small output, names and aliases, the coder states.
public class Main {
    static final String[] NAMES = {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "UTF-32", "UTF-32BE", "UTF-32LE",
                                   "ISO-8859-1", "US-ASCII"};

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(String.format("%02x", x & 0xff));
        }
        return sb.toString();
    }

    static byte[] bytes(String hex) {
        byte[] b = new byte[hex.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    static String units(CharSequence s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(i == 0 ? "" : " ").append(Integer.toHexString(s.charAt(i)));
        }
        return sb.toString();
    }

    static String decode(Charset cs, byte[] b, CodingErrorAction action) {
        try {
            CharBuffer out = cs.newDecoder().onMalformedInput(action).onUnmappableCharacter(action)
                    .decode(ByteBuffer.wrap(b));
            return "[" + units(out) + "]";
        } catch (CharacterCodingException e) {
            return e.getClass().getSimpleName() + " " + e.getMessage();
        }
    }

    static String encode(Charset cs, String s, CodingErrorAction action) {
        try {
            ByteBuffer out = cs.newEncoder().onMalformedInput(action).onUnmappableCharacter(action)
                    .encode(CharBuffer.wrap(s));
            byte[] b = new byte[out.remaining()];
            out.get(b);
            return hex(b);
        } catch (CharacterCodingException e) {
            return e.getClass().getSimpleName() + " " + e.getMessage();
        }
    }

    public static void main(String[] args) throws Exception {
        String text = "A\u00e9\u20ac\ud83d\ude00";
        for (String name : NAMES) {
            Charset cs = Charset.forName(name);
            byte[] b = text.getBytes(cs);
            System.out.println("round trip " + name + ": " + hex(b) + " -> " + units(new String(b, cs))
                    + " named " + hex(text.getBytes(name)) .equals(hex(b)) + " " + new String(b, name).equals(new String(b, cs)));
        }

        String[][] malformed = {
            {"UTF-8", "41c080"}, {"UTF-8", "e08080"}, {"UTF-8", "eda080"}, {"UTF-8", "f4908080"},
            {"UTF-8", "f09f98"}, {"UTF-8", "80ff41"}, {"UTF-8", "e228a1"}, {"UTF-8", "f09f2841"},
            {"UTF-8", "e282"}, {"UTF-16", "d8000041"}, {"UTF-16", "dc000041"}, {"UTF-16", "004100"},
            {"UTF-16", "feff00410042"}, {"UTF-16", "fffe41004200"}, {"UTF-16BE", "feff0041"},
            {"UTF-16LE", "fffe4100"}, {"UTF-16BE", "d83dde00"}, {"UTF-32", "0000feff00000041"},
            {"UTF-32", "fffe000041000000"}, {"UTF-32BE", "00110000"}, {"UTF-32LE", "41000000ffffffff"},
            {"US-ASCII", "41c180"}, {"ISO-8859-1", "41c180"},
        };
        CodingErrorAction[] actions = {CodingErrorAction.REPORT, CodingErrorAction.REPLACE, CodingErrorAction.IGNORE};
        for (String[] m : malformed) {
            Charset cs = Charset.forName(m[0]);
            StringBuilder sb = new StringBuilder("decode " + m[0] + " " + m[1] + ":");
            for (CodingErrorAction a : actions) {
                sb.append(' ').append(a).append(' ').append(decode(cs, bytes(m[1]), a)).append(';');
            }
            sb.append(" String ").append(units(new String(bytes(m[1]), cs)));
            System.out.println(sb);
        }

        String[][] unencodable = {
            {"UTF-8", "a\ud800b"}, {"UTF-8", "a\udc00"}, {"UTF-8", "a\ud800"}, {"UTF-16", "\ud800a"},
            {"UTF-16LE", "x\udc00"}, {"UTF-32", "\ud83d\ude00\ud800"}, {"ISO-8859-1", "a\u20acb"},
            {"ISO-8859-1", "\ud83d\ude00"}, {"US-ASCII", "\u00e9"}, {"US-ASCII", "\ud800"},
        };
        for (String[] u : unencodable) {
            Charset cs = Charset.forName(u[0]);
            StringBuilder sb = new StringBuilder("encode " + u[0] + " " + units(u[1]) + ":");
            for (CodingErrorAction a : actions) {
                sb.append(' ').append(a).append(' ').append(encode(cs, u[1], a)).append(';');
            }
            sb.append(" getBytes ").append(hex(u[1].getBytes(cs))).append(" canEncode ")
              .append(cs.newEncoder().canEncode(u[1]));
            System.out.println(sb);
        }

        System.out.println("replacement: " + hex(StandardCharsets.ISO_8859_1.newEncoder().replaceWith(new byte[] {'#'})
                .onUnmappableCharacter(CodingErrorAction.REPLACE).encode(CharBuffer.wrap("1\u20ac2")).array())
                + " " + units(StandardCharsets.UTF_8.newDecoder().replaceWith("?")
                .onMalformedInput(CodingErrorAction.REPLACE).decode(ByteBuffer.wrap(bytes("41ff"))))
                + " " + hex(StandardCharsets.UTF_16LE.newEncoder().replacement())
                + " " + hex(StandardCharsets.UTF_16.newEncoder().replacement())
                + " " + units(StandardCharsets.UTF_8.newDecoder().replacement()));

        // Decoding fed one byte at a time: sequences split across calls wait for their rest.
        {
            byte[] in = "x\u20ac\ud83d\ude00".getBytes(StandardCharsets.UTF_8);
            CharsetDecoder d = StandardCharsets.UTF_8.newDecoder();
            CharBuffer out = CharBuffer.allocate(8);
            ByteBuffer window = ByteBuffer.allocate(8);
            StringBuilder sb = new StringBuilder();
            for (int i = 0; i < in.length; i++) {
                window.put(in[i]);
                window.flip();
                CoderResult r = d.decode(window, out, i == in.length - 1);
                sb.append(r).append(window.remaining()).append(out.position()).append(' ');
                window.compact();
            }
            sb.append(d.flush(out)).append(' ');
            out.flip();
            System.out.println("pieces: " + sb + units(out));
        }
        // A UTF-16 stream with a mark decoded in pieces keeps the detected order.
        {
            CharsetDecoder d = StandardCharsets.UTF_16.newDecoder();
            CharBuffer out = CharBuffer.allocate(4);
            CoderResult r1 = d.decode(ByteBuffer.wrap(bytes("fffe41")), out, false);
            CoderResult r2 = d.decode(ByteBuffer.wrap(bytes("004200")), out, true);
            out.flip();
            System.out.println("utf-16 pieces: " + r1 + " " + r2 + " " + units(out));
        }
        // Overflow: output too small for the next code point.
        {
            CharsetEncoder e = StandardCharsets.UTF_8.newEncoder();
            CharBuffer in = CharBuffer.wrap("ab\u20ac\ud83d\ude00");
            ByteBuffer out = ByteBuffer.allocate(4);
            CoderResult r1 = e.encode(in, out, true);
            int p1 = in.position();
            out = ByteBuffer.allocate(4);
            CoderResult r2 = e.encode(in, out, true);
            int p2 = in.position();
            out = ByteBuffer.allocate(4);
            CoderResult r3 = e.encode(in, out, true);
            System.out.println("overflow: " + r1 + p1 + " " + r2 + p2 + " " + r3 + in.position() + " " + e.flush(out));
        }
        // The coder's states.
        {
            CharsetEncoder e = StandardCharsets.US_ASCII.newEncoder();
            StringBuilder sb = new StringBuilder();
            e.encode(CharBuffer.wrap("a"), ByteBuffer.allocate(4), true);
            e.flush(ByteBuffer.allocate(4));
            try {
                e.encode(CharBuffer.wrap("a"), ByteBuffer.allocate(4), false);
            } catch (IllegalStateException x) {
                sb.append(x.getMessage());
            }
            e.reset();
            sb.append(" after reset ").append(e.encode(CharBuffer.wrap("a"), ByteBuffer.allocate(4), false));
            try {
                e.flush(ByteBuffer.allocate(4));
            } catch (IllegalStateException x) {
                sb.append(" ").append(x.getMessage());
            }
            System.out.println("states: " + sb);
        }

        String[] lookups = {"utf8", "UNICODE", "latin1", "ANSI_X3.4-1968", "x-utf-16le", "Utf_32LE", "EBCDIC-XYZ",
                            "", "-bad", "bad name", "a+b:c_d.e"};
        for (String n : lookups) {
            String r;
            try {
                r = Charset.forName(n).name() + " " + Charset.isSupported(n);
            } catch (IllegalArgumentException e) {
                r = e.getClass().getSimpleName() + " " + e.getMessage();
            }
            System.out.println("lookup '" + n + "': " + r);
        }
        try {
            Charset.forName(null);
        } catch (IllegalArgumentException e) {
            System.out.println("lookup null: " + e.getMessage());
        }
        StringBuilder props = new StringBuilder();
        for (String name : NAMES) {
            Charset cs = Charset.forName(name);
            CharsetEncoder e = cs.newEncoder();
            CharsetDecoder d = cs.newDecoder();
            props.append(name).append(' ').append(e.averageBytesPerChar()).append('/').append(e.maxBytesPerChar())
                 .append(' ').append(d.averageCharsPerByte()).append('/').append(d.maxCharsPerByte())
                 .append(' ').append(Charset.availableCharsets().containsKey(name.toLowerCase()))
                 .append(' ').append(cs.aliases().size() > 0).append(cs.isRegistered()).append(cs.canEncode())
                 .append(cs.equals(Charset.forName(name.toLowerCase()))).append("; ");
        }
        System.out.println("properties: " + props);
        System.out.println("contains: " + StandardCharsets.UTF_8.contains(StandardCharsets.ISO_8859_1) + " "
                + StandardCharsets.ISO_8859_1.contains(StandardCharsets.US_ASCII) + " "
                + StandardCharsets.US_ASCII.contains(StandardCharsets.ISO_8859_1) + " "
                + StandardCharsets.UTF_16.contains(StandardCharsets.UTF_8) + " "
                + StandardCharsets.UTF_8.aliases().contains("UTF8") + " " + StandardCharsets.UTF_16LE
                + " " + StandardCharsets.UTF_8.compareTo(StandardCharsets.US_ASCII));
        System.out.println("charset encode/decode: " + units(StandardCharsets.US_ASCII.decode(ByteBuffer.wrap(bytes("41ff"))))
                + " " + hex(StandardCharsets.US_ASCII.encode("a\u00e9").array()).substring(0, 4)
                + " " + CoderResult.malformedForLength(3) + " " + CoderResult.unmappableForLength(2).length()
                + " " + CoderResult.OVERFLOW + " " + CoderResult.malformedForLength(2).isUnmappable());
    }
}
