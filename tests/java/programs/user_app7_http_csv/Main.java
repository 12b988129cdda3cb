import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PushbackInputStream;
import java.io.SequenceInputStream;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.MalformedInputException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.Vector;

/**
 * An HTTP-style message parser over byte streams (a request split over several chunks joined by
 * SequenceInputStream, header lines read through a PushbackInputStream, a chunked body, a body in
 * ISO-8859-1 and UTF-8 through ByteArrayOutputStream.toString(charset)), then a CSV/TSV import and
 * export tool: quoted fields with separators, quotes and line breaks, files in UTF-8, ISO-8859-1
 * and UTF-16 through Files.newBufferedReader/Writer, and what malformed input gives (the exception
 * texts, REPLACE and IGNORE, a decoder's CoderResult).
 */
public class Main {
    static String readLine(PushbackInputStream in) throws IOException {
        ByteArrayOutputStream line = new ByteArrayOutputStream();
        int c;
        while ((c = in.read()) != -1) {
            if (c == '\r') {
                int next = in.read();
                if (next != '\n' && next != -1) {
                    in.unread(next);
                }
                break;
            }
            if (c == '\n') {
                break;
            }
            line.write(c);
        }
        if (c == -1 && line.size() == 0) {
            return null;
        }
        return line.toString("ISO-8859-1");
    }

    static byte[] readFully(InputStream in, int n) throws IOException {
        byte[] b = new byte[n];
        int off = 0;
        while (off < n) {
            int r = in.read(b, off, n - off);
            if (r < 0) {
                throw new IOException("body ends after " + off + " of " + n + " bytes");
            }
            off += r;
        }
        return b;
    }

    static void parse(String name, InputStream raw) throws IOException {
        PushbackInputStream in = new PushbackInputStream(raw, 2);
        System.out.println("== " + name);
        while (true) {
            int first = in.read();
            if (first == -1) {
                System.out.println("end of stream");
                return;
            }
            in.unread(first);
            String start = readLine(in);
            if (start.isEmpty()) {
                continue;
            }
            String[] parts = start.split(" ", 3);
            System.out.println("start " + Arrays.toString(parts));
            Map<String, String> headers = new TreeMap<String, String>(String.CASE_INSENSITIVE_ORDER);
            String line;
            while ((line = readLine(in)) != null && !line.isEmpty()) {
                int colon = line.indexOf(':');
                if (colon < 0) {
                    System.out.println("  bad header line: " + line);
                    continue;
                }
                String key = line.substring(0, colon).trim();
                String value = line.substring(colon + 1).trim();
                String old = headers.get(key);
                headers.put(key, old == null ? value : old + ", " + value);
            }
            System.out.println("  headers " + headers);
            String type = headers.get("content-type");
            String charset = "ISO-8859-1";
            if (type != null && type.toLowerCase().contains("charset=")) {
                charset = type.substring(type.toLowerCase().indexOf("charset=") + 8).trim();
            }
            ByteArrayOutputStream body = new ByteArrayOutputStream();
            if ("chunked".equalsIgnoreCase(headers.get("Transfer-Encoding"))) {
                while (true) {
                    String size = readLine(in);
                    int n = Integer.parseInt(size.split(";")[0].trim(), 16);
                    if (n == 0) {
                        readLine(in);
                        break;
                    }
                    body.write(readFully(in, n));
                    readLine(in);
                }
            } else if (headers.containsKey("Content-Length")) {
                try {
                    body.write(readFully(in, Integer.parseInt(headers.get("Content-Length"))));
                } catch (IOException e) {
                    System.out.println("  " + e.getMessage());
                }
            }
            System.out.println("  body " + body.size() + " bytes as " + charset + ": [" + body.toString(charset) + "]");
            System.out.println("  as UTF-8: [" + escape(new String(body.toByteArray(), StandardCharsets.UTF_8)) + "]");
        }
    }

    static String escape(String s) {
        StringBuilder sb = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c < 0x20 || c > 0x7e) {
                sb.append(String.format("\\u%04x", (int) c));
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    static InputStream chunks(String... parts) {
        Vector<InputStream> v = new Vector<InputStream>();
        for (String p : parts) {
            v.add(new ByteArrayInputStream(p.getBytes(StandardCharsets.ISO_8859_1)));
        }
        return new SequenceInputStream(v.elements());
    }

    // ---- CSV ----
    static List<List<String>> parseCsv(BufferedReader r, char sep) throws IOException {
        List<List<String>> rows = new ArrayList<List<String>>();
        List<String> row = new ArrayList<String>();
        StringBuilder field = new StringBuilder();
        boolean quoted = false;
        boolean any = false;
        int c;
        while ((c = r.read()) != -1) {
            any = true;
            char ch = (char) c;
            if (quoted) {
                if (ch == '"') {
                    r.mark(1);
                    int next = r.read();
                    if (next == '"') {
                        field.append('"');
                    } else {
                        quoted = false;
                        if (next != -1) {
                            r.reset();
                        }
                    }
                } else {
                    field.append(ch);
                }
            } else if (ch == '"') {
                quoted = true;
            } else if (ch == sep) {
                row.add(field.toString());
                field.setLength(0);
            } else if (ch == '\n' || ch == '\r') {
                if (ch == '\r') {
                    r.mark(1);
                    if (r.read() != '\n') {
                        r.reset();
                    }
                }
                row.add(field.toString());
                field.setLength(0);
                rows.add(row);
                row = new ArrayList<String>();
                any = false;
            } else {
                field.append(ch);
            }
        }
        if (any) {
            row.add(field.toString());
            rows.add(row);
        }
        return rows;
    }

    static String quote(String f, char sep) {
        if (f.indexOf(sep) >= 0 || f.indexOf('"') >= 0 || f.indexOf('\n') >= 0 || f.indexOf('\r') >= 0) {
            return '"' + f.replace("\"", "\"\"") + '"';
        }
        return f;
    }

    static void writeCsv(BufferedWriter w, List<List<String>> rows, char sep) throws IOException {
        for (List<String> row : rows) {
            for (int i = 0; i < row.size(); i++) {
                if (i > 0) {
                    w.write(sep);
                }
                w.write(quote(row.get(i), sep));
            }
            w.newLine();
        }
    }

    static String hex(byte[] b, int max) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < b.length && i < max; i++) {
            sb.append(String.format("%02x", b[i] & 0xff));
        }
        return sb.append(b.length > max ? "..." : "").toString();
    }

    public static void main(String[] args) throws Exception {
        parse("request in chunks", chunks("GET /items?id=7 HT", "TP/1.1\r\nHost: example\r\nAccept: a\r", "\nAccept:  b \r\n\r\n",
                "POST /upload HTTP/1.1\r\nContent-Length: 11\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n",
                "gr\u00c3\u00bc\u00c3\u009f ", "dich", "\n\nPUT /x HTTP/1.0\nTransfer-Encoding: chunked\nbroken line\n\n",
                "4\r\nWiki\r\n5;ext=1\r\npedia\r\nE\r\n in\r\n\r\nchunks.\r\n0\r\n\r\n",
                "HEAD / HTTP/1.1\rContent-Length: 40\r\rshort"));
        ByteArrayOutputStream latin = new ByteArrayOutputStream();
        latin.write("caf\u00e9 \u00a3 \u00ff".getBytes("ISO-8859-1"));
        System.out.println("latin " + latin.toString("ISO-8859-1") + " utf8 " + escape(latin.toString("UTF-8")) + " size "
                + latin.size());
        try {
            latin.toString("no-such-charset");
        } catch (java.io.UnsupportedEncodingException e) {
            System.out.println("UnsupportedEncodingException: " + e.getMessage());
        }
        PushbackInputStream pb = new PushbackInputStream(new ByteArrayInputStream(new byte[] {1, 2, 3}), 1);
        pb.unread(9);
        try {
            pb.unread(8);
        } catch (IOException e) {
            System.out.println("unread twice: " + e.getMessage());
        }
        System.out.println("available " + pb.available() + " read " + pb.read() + " " + pb.read() + " skip " + pb.skip(5)
                + " read " + pb.read());

        Path dir = Files.createTempDirectory("apps7csv");
        List<List<String>> table = new ArrayList<List<String>>();
        table.add(Arrays.asList("id", "name", "note", "price"));
        table.add(Arrays.asList("1", "M\u00fcller, Hans", "said \"hi\"", "12.50"));
        table.add(Arrays.asList("2", "\u00c5sa", "line1\nline2", ""));
        table.add(Arrays.asList("3", "\u20ac sign", "tab\there", "-0.99"));
        table.add(Collections.singletonList(""));
        Charset[] charsets = {StandardCharsets.UTF_8, StandardCharsets.ISO_8859_1, StandardCharsets.UTF_16,
                              StandardCharsets.UTF_16LE};
        for (Charset cs : charsets) {
            for (char sep : new char[] {',', '\t'}) {
                Path f = dir.resolve("t-" + cs.name() + (sep == ',' ? ".csv" : ".tsv"));
                try (BufferedWriter w = Files.newBufferedWriter(f, cs)) {
                    writeCsv(w, table, sep);
                } catch (CharacterCodingException e) {
                    System.out.println(cs + " write: " + e.getClass().getSimpleName() + " " + e.getMessage());
                    continue;
                }
                byte[] bytes = Files.readAllBytes(f);
                List<List<String>> back;
                try (BufferedReader r = Files.newBufferedReader(f, cs)) {
                    back = parseCsv(r, sep);
                }
                System.out.println(cs + (sep == ',' ? " csv " : " tsv ") + bytes.length + " bytes " + hex(bytes, 24)
                        + " round trip " + back.equals(table) + " rows " + back.size());
            }
        }
        Path latinFile = dir.resolve("latin.csv");
        Files.write(latinFile, "a;b\nM\u00fcller;\u00e9t\u00e9\n".getBytes(StandardCharsets.ISO_8859_1));
        try (BufferedReader r = Files.newBufferedReader(latinFile, StandardCharsets.UTF_8)) {
            System.out.println("read latin as UTF-8: " + parseCsv(r, ';'));
        } catch (MalformedInputException e) {
            System.out.println("read latin as UTF-8: " + e.getClass().getName() + ": " + e.getMessage() + " length "
                    + e.getInputLength());
        }
        List<String> lines = new ArrayList<String>();
        try {
            lines = Files.readAllLines(latinFile);
        } catch (MalformedInputException e) {
            System.out.println("readAllLines: " + e.getMessage());
        }
        System.out.println("lines " + lines);
        System.out.println("new String REPLACE: " + escape(new String(Files.readAllBytes(latinFile), StandardCharsets.UTF_8)));

        byte[][] inputs = {
            {'o', 'k', (byte) 0xc3},
            {(byte) 0xe2, (byte) 0x82, 'x', 'y'},
            {(byte) 0xff, 'a', (byte) 0xc0, (byte) 0x80, 'b'},
            {(byte) 0xed, (byte) 0xa0, (byte) 0x80, 'c'},
            {(byte) 0xf0, (byte) 0x9f, (byte) 0x98, (byte) 0x80, (byte) 0xf4, (byte) 0x90, (byte) 0x80, (byte) 0x80},
        };
        for (byte[] in : inputs) {
            StringBuilder sb = new StringBuilder(hex(in, 16) + ":");
            for (CodingErrorAction action : new CodingErrorAction[] {CodingErrorAction.REPORT, CodingErrorAction.REPLACE,
                                                                   CodingErrorAction.IGNORE}) {
                CharsetDecoder dec = StandardCharsets.UTF_8.newDecoder().onMalformedInput(action)
                        .onUnmappableCharacter(action).replaceWith("?");
                sb.append(' ').append(action).append('=');
                try {
                    sb.append(escape(dec.decode(ByteBuffer.wrap(in)).toString()));
                } catch (CharacterCodingException e) {
                    sb.append(e.getClass().getSimpleName()).append('(')
                            .append(e.getMessage()).append(')');
                }
            }
            CharsetDecoder dec = StandardCharsets.UTF_8.newDecoder();
            ByteBuffer bb = ByteBuffer.wrap(in);
            CharBuffer cb = CharBuffer.allocate(16);
            CoderResult cr = dec.decode(bb, cb, false);
            sb.append(" | step ").append(cr).append(" at ").append(bb.position());
            cr = dec.decode(bb, cb, true);
            sb.append(", end ").append(cr).append(" at ").append(bb.position());
            System.out.println(sb);
        }
        CharsetEncoder enc = StandardCharsets.ISO_8859_1.newEncoder();
        try {
            enc.encode(CharBuffer.wrap("ok \u20ac"));
        } catch (CharacterCodingException e) {
            System.out.println("encode: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        enc = StandardCharsets.ISO_8859_1.newEncoder();
        System.out.println("canEncode " + enc.canEncode('\u00ff') + " " + enc.canEncode("\u0100") + " getBytes "
                + hex("a\u20acb\ud800c".getBytes(StandardCharsets.ISO_8859_1), 16) + " utf8 "
                + hex("a\u20acb\ud800c".getBytes(StandardCharsets.UTF_8), 16) + " ascii "
                + hex("\u00e9t\u00e9".getBytes(StandardCharsets.US_ASCII), 16));
        enc = StandardCharsets.US_ASCII.newEncoder().onUnmappableCharacter(CodingErrorAction.REPLACE);
        ByteBuffer replaced = enc.encode(CharBuffer.wrap("na\u00efve"));
        byte[] replacedBytes = new byte[replaced.remaining()];
        replaced.get(replacedBytes);
        System.out.println("ascii replace " + hex(replacedBytes, 16) + " malformed "
                + StandardCharsets.UTF_8.newEncoder().canEncode("\ud800"));
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(dir)) {
            for (Path p : entries) {
                Files.delete(p);
            }
        }
        Files.delete(dir);
    }
}
