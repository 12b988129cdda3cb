import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.LineNumberInputStream;
import java.io.StringBufferInputStream;
import java.util.Arrays;

// The byte-per-character string conversions, the string and line-counting input streams kept
// from Java 1.0, and the do-nothing compiler hook.
@SuppressWarnings("deprecation")
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (Exception e) {
            // The index errors' texts of the reference differ from Java 8's: only their class is shown.
            String m = e instanceof IndexOutOfBoundsException && !e.getClass().equals(IndexOutOfBoundsException.class)
                || e instanceof NullPointerException ? "" : ": " + e.getMessage();
            System.out.println(name + " !! " + e.getClass().getName() + m);
        }
    }

    static String chars(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            b.append(Integer.toHexString(s.charAt(i))).append(' ');
        }
        return b.toString().trim();
    }

    static void strings() {
        byte[] bytes = {0x41, (byte) 0xe9, 0x00, (byte) 0xff, 0x7f};
        // {hibyte, offset, count}
        int[][] rows = {{0, 0, 5}, {1, 1, 3}, {0x1ff, 0, 2}, {-1, 2, 3}, {0x20, 5, 0}, {0, -1, 2}, {0, 0, -1}, {0, 3, 3},
                        {0, 6, 0}};
        for (int[] r : rows) {
            show("hibyte " + Arrays.toString(r), () -> chars(new String(bytes, r[0], r[1], r[2])));
        }
        show("hibyte whole", () -> chars(new String(bytes, 0x30)));
        show("hibyte null", () -> new String(null, 0, 0, 0));

        String s = "A\u00e9\u0141\uffff\u1234z";
        // {srcBegin, srcEnd, dstBegin}
        int[][] copies = {{0, 6, 0}, {1, 3, 2}, {2, 2, 0}, {-1, 2, 0}, {0, 7, 0}, {3, 2, 0}, {0, 6, 1}};
        for (int[] c : copies) {
            show("getBytes " + Arrays.toString(c), () -> {
                byte[] dst = new byte[7];
                Arrays.fill(dst, (byte) '.');
                s.getBytes(c[0], c[1], dst, c[2]);
                return Arrays.toString(dst);
            });
        }
        show("getBytes null", () -> {
            s.getBytes(0, 1, null, 0);
            return "no error";
        });
    }

    static String drain(InputStream in, int chunk) throws IOException {
        StringBuilder b = new StringBuilder();
        byte[] buf = new byte[chunk];
        int n;
        while ((n = in.read(buf, 0, chunk)) > 0) {
            b.append(Arrays.toString(Arrays.copyOf(buf, n)));
        }
        return b.append(" end ").append(n).toString();
    }

    static void stringStream() throws IOException {
        StringBufferInputStream in = new StringBufferInputStream("ab\u0141\u00ffc");
        System.out.println("sbis read " + in.read() + " available " + in.available() + " skip " + in.skip(1)
                           + " skip -3 " + in.skip(-3) + " read " + in.read() + " markSupported " + in.markSupported());
        System.out.println("sbis rest " + drain(in, 2) + " read " + in.read() + " skip " + in.skip(5) + " available " + in.available());
        in.reset();
        System.out.println("sbis reset " + drain(in, 10));
        show("sbis zero", () -> new StringBufferInputStream("x").read(new byte[1], 1, 0));
        show("sbis bounds", () -> new StringBufferInputStream("x").read(new byte[1], 1, 1));
        show("sbis negative", () -> new StringBufferInputStream("x").read(new byte[1], 0, -1));
        show("sbis null", () -> new StringBufferInputStream("x").read(null, 0, 1));
        show("sbis skip past", () -> new StringBufferInputStream("xyz").skip(100));
    }

    static void lineStream() throws IOException {
        String[] inputs = {"a\nb\rc\r\nd", "\r\r\n\n\r", "no newline", "", "x\r", "\r\n\r\n"};
        for (String text : inputs) {
            LineNumberInputStream in = new LineNumberInputStream(new ByteArrayInputStream(text.getBytes("ISO-8859-1")));
            StringBuilder b = new StringBuilder();
            int c;
            while ((c = in.read()) != -1) {
                b.append(c == '\n' ? "\\n" : String.valueOf((char) c)).append(in.getLineNumber()).append(' ');
            }
            System.out.println("lines '" + text.replace("\r", "\\r").replace("\n", "\\n") + "' " + b + "total " + in.getLineNumber());
        }
        LineNumberInputStream in = new LineNumberInputStream(new ByteArrayInputStream("one\r\ntwo\rthree\nfour".getBytes("US-ASCII")));
        System.out.println("available " + in.available());
        System.out.println("read block " + in.read(new byte[4], 0, 4) + " line " + in.getLineNumber() + " available " + in.available());
        in.mark(100);
        System.out.println("skip " + in.skip(6) + " line " + in.getLineNumber());
        in.reset();
        System.out.println("after reset line " + in.getLineNumber() + " rest " + drain(in, 5) + " line " + in.getLineNumber());
        in.setLineNumber(40);
        System.out.println("set " + in.getLineNumber() + " skip 0 " + in.skip(0) + " read " + in.read(new byte[3], 0, 3));
        show("lnis zero", () -> new LineNumberInputStream(new ByteArrayInputStream(new byte[1])).read(new byte[2], 0, 0));
        show("lnis bounds", () -> new LineNumberInputStream(new ByteArrayInputStream(new byte[1])).read(new byte[2], 1, 2));
        show("lnis null", () -> new LineNumberInputStream(new ByteArrayInputStream(new byte[1])).read(null, 0, 1));
        // A '\r' at the end of what is available reads one byte ahead, which available() then counts.
        LineNumberInputStream ahead = new LineNumberInputStream(new ByteArrayInputStream("\rabcd".getBytes("US-ASCII")));
        System.out.println("ahead " + ahead.read() + " available " + ahead.available() + " read " + (char) ahead.read());
    }

    public static void main(String[] args) throws IOException {
        strings();
        stringStream();
        lineStream();
        System.out.println("compiler " + Compiler.compileClass(Main.class) + " " + Compiler.compileClasses("Main") + " "
                           + Compiler.command("x"));
        Compiler.enable();
        Compiler.disable();
    }
}
