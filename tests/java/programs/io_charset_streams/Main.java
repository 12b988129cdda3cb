import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.Reader;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;

/** Readers and writers over a Charset, a CharsetDecoder or CharsetEncoder, and the String charset methods. */
public class Main {
    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(String.format("%02x", x & 0xff));
        }
        return sb.toString();
    }

    static String codes(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(i == 0 ? "" : " ").append(Integer.toHexString(s.charAt(i)));
        }
        return sb.toString();
    }

    static String readAll(Reader r) throws IOException {
        StringBuilder sb = new StringBuilder();
        char[] buf = new char[3];                   // small reads cross the decoder's sequences
        for (int n; (n = r.read(buf, 0, buf.length)) > 0; ) {
            sb.append(buf, 0, n);
        }
        r.close();
        return sb.toString();
    }

    static byte[] write(Writer w, ByteArrayOutputStream bytes, String text) throws IOException {
        for (int i = 0; i < text.length(); i++) {
            w.write(text.charAt(i));                // one char at a time: surrogate pairs split
        }
        w.close();
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws IOException {
        String text = "A\u00e9\u20ac\ud83d\ude00z";
        Charset[] charsets = {StandardCharsets.UTF_8, StandardCharsets.ISO_8859_1, StandardCharsets.US_ASCII,
                              StandardCharsets.UTF_16, StandardCharsets.UTF_16BE, StandardCharsets.UTF_16LE};
        for (Charset cs : charsets) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            OutputStreamWriter w = new OutputStreamWriter(bytes, cs);
            byte[] written = write(w, bytes, text);
            System.out.println(cs + " writer: " + hex(written) + " same as getBytes: "
                               + hex(written).equals(hex(text.getBytes(cs))));
            String back = readAll(new InputStreamReader(new ByteArrayInputStream(written), cs));
            System.out.println(cs + " reader: " + codes(back) + " same as new String: "
                               + back.equals(new String(written, cs)));
            ByteArrayOutputStream viaEncoder = new ByteArrayOutputStream();
            byte[] encoded = write(new OutputStreamWriter(viaEncoder, cs.newEncoder()
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)), viaEncoder, text);
            System.out.println(cs + " encoder writer: " + hex(encoded));
        }

        byte[] bad = {'o', 'k', (byte) 0xc3, 'x', (byte) 0xe2, (byte) 0x82};
        System.out.println("replaced: " + codes(readAll(new InputStreamReader(new ByteArrayInputStream(bad),
                                                                            StandardCharsets.UTF_8))));
        CharsetDecoder strict = StandardCharsets.UTF_8.newDecoder();
        try {
            readAll(new InputStreamReader(new ByteArrayInputStream(bad), strict));
        } catch (CharacterCodingException e) {
            System.out.println("strict decoder: " + e.getClass().getName());
        }
        CharsetEncoder strictAscii = StandardCharsets.US_ASCII.newEncoder();
        try {
            ByteArrayOutputStream sink = new ByteArrayOutputStream();
            write(new OutputStreamWriter(sink, strictAscii), sink, "caf\u00e9");
        } catch (CharacterCodingException e) {
            System.out.println("strict encoder: " + e.getClass().getName());
        }

        Object[] named = {"UTF-8", "utf8", "ISO-8859-1", "latin1", "US-ASCII", "UTF-16LE", "UTF-16BE", "UTF-16", "UTF-32LE", "no-such-charset", "bad name!"};
        for (Object n : named) {
            try {
                InputStreamReader r = new InputStreamReader(new ByteArrayInputStream(new byte[0]), (String) n);
                System.out.println(n + ": " + r.getEncoding());
                r.close();
                System.out.println(n + " closed: " + r.getEncoding());
            } catch (UnsupportedEncodingException e) {
                System.out.println(n + ": UnsupportedEncodingException " + e.getMessage());
            }
        }
        System.out.println("writer encoding: " + new OutputStreamWriter(new ByteArrayOutputStream(), StandardCharsets.UTF_8).getEncoding()
                           + " " + new OutputStreamWriter(new ByteArrayOutputStream(), StandardCharsets.UTF_8.newEncoder()).getEncoding());
        try {
            new InputStreamReader(new ByteArrayInputStream(new byte[0]), (Charset) null);
        } catch (NullPointerException e) {
            System.out.println("null charset: " + e.getMessage());
        }
        try {
            new OutputStreamWriter(new ByteArrayOutputStream(), (CharsetEncoder) null);
        } catch (NullPointerException e) {
            System.out.println("null encoder: " + e.getMessage());
        }

        byte[] latin = "\u00e9t\u00e9 \u20ac".getBytes(StandardCharsets.ISO_8859_1);
        System.out.println("latin bytes: " + hex(latin) + " back: " + codes(new String(latin, 0, 3, StandardCharsets.ISO_8859_1)));
        System.out.println("by name: " + hex("\u00e9".getBytes("UTF-16BE")) + " " + codes(new String(new byte[] {0, 0x41}, "UTF-16BE")));
    }
}
