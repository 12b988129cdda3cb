import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.PrintStream;
import java.io.UnsupportedEncodingException;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.TreeSet;

/** The Windows Latin and Latin-9 charsets next to the Latin-1 and ASCII ones. */
public class Main {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xff));
        }
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        String[] names = {"windows-1252", "ISO-8859-15", "Cp1252", "cp1252", "IBM-923", "LATIN9", "L9"};
        for (String n : names) {
            Charset c = Charset.forName(n);
            System.out.println(n + " -> " + c.name() + " " + c.aliases().contains(n) + " " + Charset.isSupported(n));
        }
        Charset[] all = {StandardCharsets.US_ASCII, StandardCharsets.ISO_8859_1, Charset.forName("windows-1252"),
                         Charset.forName("ISO-8859-15"), StandardCharsets.UTF_8};
        for (Charset a : all) {
            StringBuilder row = new StringBuilder(a.name() + " contains:");
            for (Charset b : all) {
                row.append(' ').append(a.contains(b) ? 1 : 0);
            }
            System.out.println(row + " aliases " + new TreeSet<String>(a.aliases()));
        }
        System.out.println("available " + Charset.availableCharsets().containsKey("windows-1252") + " "
                + Charset.availableCharsets().containsKey("ISO-8859-15"));

        // Every byte, decoded with replacement, and back.
        byte[] bytes = new byte[256];
        for (int i = 0; i < 256; i++) {
            bytes[i] = (byte) i;
        }
        for (String n : new String[] {"windows-1252", "ISO-8859-15"}) {
            String s = new String(bytes, n);
            StringBuilder upper = new StringBuilder();
            for (int i = 0x80; i < 0x100; i++) {
                upper.append(Integer.toHexString(s.charAt(i))).append(i % 16 == 15 ? "\n" : " ");
            }
            System.out.print(n + " upper half:\n" + upper);
            System.out.println("lower half same " + s.substring(0, 0x80).equals(new String(bytes, 0, 0x80, "US-ASCII")));
            System.out.println("round trip " + hex(s.getBytes(n)).equals(hex(bytes)));
            System.out.println("encode " + hex("a€ŠšŽžŒœŸ¤¦¨´¸¼½¾ÿĀ\u2122\ud83d\ude00".getBytes(Charset.forName(n))));
        }

        // The decoder reports a byte that stands for no character as unmappable; the encoder reports
        // a character it lacks as unmappable and a lone surrogate as malformed.
        CharsetDecoder d = Charset.forName("windows-1252").newDecoder();
        for (byte b : new byte[] {(byte) 0x81, (byte) 0x8d, (byte) 0x80}) {
            try {
                System.out.println("decode " + hex(new byte[] {b}) + " = "
                        + Integer.toHexString(d.decode(ByteBuffer.wrap(new byte[] {'x', b})).get(1)));
            } catch (CharacterCodingException e) {
                System.out.println("decode " + hex(new byte[] {b}) + ": " + e);
            }
        }
        d.onUnmappableCharacter(CodingErrorAction.REPLACE).replaceWith("#");
        System.out.println("replaced " + d.decode(ByteBuffer.wrap(new byte[] {'a', (byte) 0x90, 'b'})));
        CharsetEncoder e = Charset.forName("ISO-8859-15").newEncoder();
        System.out.println("canEncode " + e.canEncode('€') + e.canEncode('¤') + e.canEncode("Œuvre") + " "
                + e.maxBytesPerChar() + " " + hex(e.replacement()));
        for (String s : new String[] {"ok€", "x¤", "\ud800z"}) {
            try {
                System.out.println("encode " + s.length() + ": " + hex(e.encode(CharBuffer.wrap(s)).array()));
            } catch (CharacterCodingException ex) {
                System.out.println("encode " + s.length() + ": " + ex);
            }
        }

        // Readers, writers and print streams by name.
        InputStreamReader r = new InputStreamReader(new ByteArrayInputStream(new byte[] {(byte) 0x93, 'h', 'i', (byte) 0x94}),
                                                    "Cp1252");
        char[] buf = new char[8];
        int n = r.read(buf);
        System.out.println("reader " + r.getEncoding() + " " + new String(buf, 0, n).codePoints().boxed().map(Integer::toHexString)
                .collect(java.util.stream.Collectors.joining(",")));
        System.out.println("reader " + new InputStreamReader(new ByteArrayInputStream(bytes), "latin-9").getEncoding());
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        OutputStreamWriter w = new OutputStreamWriter(out, "windows-1252");
        w.write("–€…");
        w.close();
        System.out.println("writer " + w.getEncoding() + " " + hex(out.toByteArray()));
        for (String csn : new String[] {"Cp1252", "UTF-16BE", "ISO-8859-15", "no-such-charset"}) {
            ByteArrayOutputStream o = new ByteArrayOutputStream();
            try {
                PrintStream p = new PrintStream(o, false, csn);
                p.print("€1");
                p.flush();
                System.out.println("print " + csn + " " + hex(o.toByteArray()));
            } catch (UnsupportedEncodingException ex) {
                System.out.println("print " + csn + ": " + ex);
            }
        }
        File f = File.createTempFile("charset", ".txt");
        f.delete();
        try {
            new PrintStream(f.getPath(), "no-such-charset");
        } catch (UnsupportedEncodingException ex) {
            System.out.println("print to file: " + ex + ", file made: " + f.exists());
        }
        f.delete();
    }
}
