import java.io.BufferedReader;
import java.io.ByteArrayInputStream;
import java.io.CharArrayReader;
import java.io.FilterReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.LineNumberReader;
import java.io.PipedReader;
import java.io.PipedWriter;
import java.io.PushbackReader;
import java.io.Reader;
import java.io.StringReader;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.StandardCharsets;
import java.util.concurrent.Callable;

// Reader.read(CharBuffer) on every kind of reader and into every kind of char buffer: how much each
// call reads, where the buffer's position ends, what lands there, the end of input and a read-only
// target.
public class Main {
    static final String TEXT = "Grüße, κόσμε\nline two\n";

    interface Maker {
        Reader make() throws IOException;
    }

    static Reader piped() throws IOException {
        PipedWriter writer = new PipedWriter();
        PipedReader reader = new PipedReader(writer, 64);
        writer.write(TEXT);
        writer.close();
        return reader;
    }

    static void show(String label, Callable<Object> action) {
        try {
            System.out.println(label + ": " + action.call());
        } catch (Exception ex) {
            System.out.println(label + ": " + ex.getClass().getName());
        }
    }

    // Reads the whole reader into the target in steps, flipping out what each step delivered.
    static String drain(Reader reader, CharBuffer target) throws IOException {
        StringBuilder out = new StringBuilder();
        StringBuilder counts = new StringBuilder();
        int n;
        while ((n = reader.read(target)) != -1) {
            counts.append(n).append(',');
            target.flip();
            out.append(target);
            target.clear();
        }
        return counts + " -> " + out.toString().replace("\n", "|") + " pos " + target.position();
    }

    public static void main(String[] args) throws Exception {
        String[] names = {"String", "CharArray", "Buffered", "InputStream", "Pushback", "LineNumber", "Filter",
            "Piped", "plain"};
        Maker[] makers = {
            () -> new StringReader(TEXT),
            () -> new CharArrayReader(TEXT.toCharArray()),
            () -> new BufferedReader(new StringReader(TEXT), 5),
            () -> new InputStreamReader(new ByteArrayInputStream(TEXT.getBytes(StandardCharsets.UTF_8)), "UTF-8"),
            () -> new PushbackReader(new StringReader(TEXT), 4),
            () -> new LineNumberReader(new StringReader(TEXT)),
            () -> new FilterReader(new StringReader(TEXT)) { },
            Main::piped,
            () -> new Reader() {
                private int at;

                public int read(char[] cbuf, int off, int len) {
                    if (at == TEXT.length()) {
                        return -1;
                    }
                    int n = Math.min(Math.min(len, 3), TEXT.length() - at);
                    TEXT.getChars(at, at + n, cbuf, off);
                    at += n;
                    return n;
                }

                public void close() {
                }
            },
        };
        for (int i = 0; i < makers.length; i++) {
            Maker maker = makers[i];
            String name = names[i];
            // A heap buffer larger than the text, a small one, and a view over bytes (not array-backed).
            show(name + " large", () -> drain(maker.make(), CharBuffer.allocate(100)).replaceAll("^[0-9,]+ ", "* "));
            show(name + " small", () -> {
                String s = drain(maker.make(), CharBuffer.allocate(7));
                return s.substring(s.indexOf("->"));
            });
            show(name + " view", () -> {
                String s = drain(maker.make(), ByteBuffer.allocateDirect(22).asCharBuffer());
                return s.substring(s.indexOf("->"));
            });
            // A slice of a wrapped array: the characters go after the buffer's position, inside the slice.
            show(name + " slice", () -> {
                char[] backing = "..........................".toCharArray();
                CharBuffer slice = CharBuffer.wrap(backing, 4, 10).slice();
                slice.position(2);
                int n = maker.make().read(slice);
                return n + " pos " + slice.position() + " " + new String(backing);
            });
            show(name + " nothing left", () -> {
                CharBuffer full = CharBuffer.allocate(4);
                full.position(4);
                return maker.make().read(full) + " pos " + full.position();
            });
            show(name + " read-only", () -> maker.make().read(CharBuffer.wrap("abc")));
            show(name + " after end", () -> {
                Reader r = maker.make();
                CharBuffer b = CharBuffer.allocate(100);
                while (r.read(b) > 0) {
                    b.clear();
                }
                b.clear();
                return r.read(b) + " pos " + b.position();
            });
        }
        show("null target", () -> new StringReader(TEXT).read((CharBuffer) null));
        show("closed", () -> {
            Reader r = new StringReader(TEXT);
            r.close();
            return r.read(CharBuffer.allocate(3));
        });
    }
}
