import java.io.*;
import java.net.*;
import java.nio.charset.StandardCharsets;
import java.sql.Timestamp;
import java.util.*;

/** An import pipeline: a producer thread writes records into pipes, a consumer parses and reports them. */
public class Main {
    public static void main(String[] args) throws Exception {
        bytePipe();
        charPipe();
        pipeErrors();
        tokens();
        links();
        stamps();
    }

    static void bytePipe() throws Exception {
        PipedInputStream in = new PipedInputStream(16);
        PipedOutputStream out = new PipedOutputStream(in);
        Thread producer = new Thread(() -> {
            try (DataOutputStream d = new DataOutputStream(out)) {
                for (int i = 0; i < 50; i++) {
                    d.writeInt(i * i);
                    d.writeUTF("rec-" + i + (i % 7 == 0 ? "\u00e9\u4e2d" : ""));
                    d.writeDouble(i / 4.0);
                }
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
        }, "producer");
        producer.start();
        long sum = 0;
        double dsum = 0;
        List<String> odd = new ArrayList<>();
        try (DataInputStream d = new DataInputStream(in)) {
            for (int i = 0; i < 50; i++) {
                sum += d.readInt();
                String s = d.readUTF();
                if (s.length() > 6) odd.add(s);
                dsum += d.readDouble();
            }
            System.out.println("after last read " + d.read());
        }
        producer.join();
        System.out.println("bytes sum " + sum + " dsum " + dsum + " odd " + odd);
    }

    static void charPipe() throws Exception {
        PipedWriter w = new PipedWriter();
        PipedReader r = new PipedReader(w, 8);
        Thread producer = new Thread(() -> {
            try (PrintWriter pw = new PrintWriter(w)) {
                pw.println("# header line");
                pw.printf(Locale.ROOT, "id=%d;name=%s;amount=%.2f%n", 1, "ann", 12.5);
                pw.printf(Locale.ROOT, "id=%d;name=%s;amount=%.2f%n", 2, "bob", -3.25);
                pw.print("id=3;name=cid;amount=1e3\r\n");
                pw.print("id=4;name=dee;amount=oops\r");
                pw.print("id=5;name=eve;amount=7");
            }
        });
        producer.start();
        try (LineNumberReader lr = new LineNumberReader(new BufferedReader(r, 4))) {
            lr.setLineNumber(100);
            String line;
            while ((line = lr.readLine()) != null) {
                if (line.startsWith("#")) {
                    System.out.println(lr.getLineNumber() + " comment");
                    continue;
                }
                Map<String, String> rec = new LinkedHashMap<>();
                for (String kv : line.split(";")) {
                    String[] p = kv.split("=", 2);
                    rec.put(p[0], p[1]);
                }
                try {
                    System.out.println(lr.getLineNumber() + " " + rec + " -> " + Double.parseDouble(rec.get("amount")));
                } catch (NumberFormatException e) {
                    System.out.println(lr.getLineNumber() + " bad amount: " + e.getMessage());
                }
            }
        }
        producer.join();
        SequenceInputStream seq = new SequenceInputStream(Collections.enumeration(Arrays.asList(
                new ByteArrayInputStream("abc".getBytes()), new ByteArrayInputStream(new byte[0]), new ByteArrayInputStream("defg".getBytes()))));
        byte[] buf = new byte[10];
        System.out.println("seq read " + seq.read(buf) + " " + seq.available() + " " + seq.read(buf, 3, 7) + " " + seq.read() + " '" + new String(buf, 0, 7) + "'");
        PushbackInputStream pb = new PushbackInputStream(new ByteArrayInputStream("XYZ".getBytes()), 2);
        int c = pb.read();
        pb.unread(c);
        pb.unread('!');
        System.out.println("pushback " + (char) pb.read() + (char) pb.read() + (char) pb.read() + " avail " + pb.available() + " mark " + pb.markSupported());
        try { pb.unread(new byte[3]); } catch (IOException e) { System.out.println("pushback full: " + e.getMessage()); }
        PushbackReader pr = new PushbackReader(new StringReader("hello"), 3);
        char[] cb = new char[3];
        pr.read(cb);
        pr.unread(cb, 1, 2);
        System.out.println("pushback reader " + (char) pr.read() + (char) pr.read() + (char) pr.read() + " ready " + pr.ready());
    }

    static void pipeErrors() throws Exception {
        PipedInputStream in = new PipedInputStream();
        try { in.read(); } catch (IOException e) { System.out.println("unconnected: " + e.getMessage()); }
        PipedOutputStream out = new PipedOutputStream();
        try { out.write(1); } catch (IOException e) { System.out.println("unconnected write: " + e.getMessage()); }
        out.connect(in);
        try { out.connect(new PipedInputStream()); } catch (IOException e) { System.out.println("connect twice: " + e.getMessage()); }
        try { new PipedInputStream(0); } catch (IllegalArgumentException e) { System.out.println("size 0: " + e.getMessage()); }
        out.write(new byte[] {1, 2, 3});
        System.out.println("available " + in.available());
        out.close();
        System.out.println("drain " + in.read() + in.read() + in.read() + " end " + in.read());
        PipedInputStream in2 = new PipedInputStream();
        PipedOutputStream out2 = new PipedOutputStream(in2);
        Thread writer = new Thread(() -> {
            try {
                out2.write(7);
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
        });
        writer.start();
        writer.join();
        System.out.println("from dead writer " + in2.read());
        try { in2.read(); } catch (IOException e) { System.out.println("dead writer: " + e.getMessage()); }
        in2.close();
        try { out2.write(1); } catch (IOException e) { System.out.println("closed reader: " + e.getMessage()); }
        PipedReader pr = new PipedReader();
        try { pr.read(); } catch (IOException e) { System.out.println("reader unconnected: " + e.getMessage()); }
    }

    static void tokens() throws IOException {
        String src = "total = price * 1.5e2 - 'it''s' /* note */ + \"q\\tx\" // tail\n-7 x2 _y 3.  .5 @\n";
        StreamTokenizer st = new StreamTokenizer(new StringReader(src));
        st.slashSlashComments(true);
        st.slashStarComments(true);
        st.ordinaryChar('/');
        st.wordChars('_', '_');
        st.eolIsSignificant(true);
        StringBuilder sb = new StringBuilder();
        while (st.nextToken() != StreamTokenizer.TT_EOF) {
            switch (st.ttype) {
                case StreamTokenizer.TT_WORD: sb.append("W(").append(st.sval).append(')'); break;
                case StreamTokenizer.TT_NUMBER: sb.append("N(").append(st.nval).append(')'); break;
                case StreamTokenizer.TT_EOL: sb.append("EOL@").append(st.lineno()); break;
                case '\'': case '"': sb.append("Q").append((char) st.ttype).append('(').append(st.sval).append(')'); break;
                default: sb.append("C(").append((char) st.ttype).append(')');
            }
            sb.append(' ');
        }
        System.out.println(sb);
        StreamTokenizer plain = new StreamTokenizer(new StringReader("a-b 12-3 A.B"));
        plain.lowerCaseMode(true);
        plain.parseNumbers();
        plain.nextToken();
        System.out.println("plain " + plain + " / " + (plain.nextToken() == StreamTokenizer.TT_NUMBER ? plain.toString() : "?"));
        plain.pushBack();
        plain.nextToken();
        plain.nextToken();
        plain.nextToken();
        System.out.println("then " + plain);
    }

    static void links() throws Exception {
        String[] raw = {"a b&c=d/é", "100%", "~*'()!", "", "x+y"};
        for (String s : raw) {
            String enc = URLEncoder.encode(s, "UTF-8");
            System.out.println("encode '" + s + "' " + enc + " back '" + URLDecoder.decode(enc, "UTF-8") + "' latin " + URLEncoder.encode(s, "ISO-8859-1"));
        }
        for (String s : new String[] {"%zz", "abc%", "%e9", "a+b%20c"}) {
            try {
                System.out.println("decode " + s + " '" + URLDecoder.decode(s, "UTF-8") + "'");
            } catch (IllegalArgumentException e) {
                String m = e.getMessage();
                System.out.println("decode " + s + ": " + (m.contains(" - ") ? m.substring(0, m.indexOf(" - ")) : m));
            }
        }
        try { URLEncoder.encode("x", "NOPE"); } catch (UnsupportedEncodingException e) { System.out.println("charset: " + e.getMessage()); }
        URI base = URI.create("http://user@example.com:8080/a/b/c/d;p?q#f");
        String[] refs = {"g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "..", "../g", "../..", "../../../g", "./../g/./h/..", "mailto:x@y", ""};
        for (String ref : refs) {
            System.out.println("resolve " + ref + " -> " + base.resolve(ref));
        }
        URI u = new URI("HTTP", "us er", "Example.COM", -1, "/a b/../c/./d", "q=1 2&x=é", "frag ment");
        System.out.println("uri " + u + " ascii " + u.toASCIIString() + " raw path " + u.getRawPath() + " path " + u.getPath() + " norm " + u.normalize()
                + " scheme " + u.getScheme() + " host " + u.getHost() + " auth " + u.getAuthority());
        System.out.println("relativize " + URI.create("http://h/a/b/").relativize(URI.create("http://h/a/b/c/d?x")) + " | " + URI.create("http://h/a/b").relativize(URI.create("http://h/a/bc"))
                + " | opaque " + URI.create("urn:isbn:096139210x").isOpaque() + " " + URI.create("urn:isbn:096139210x").getSchemeSpecificPart()
                + " | cmp " + Integer.signum(URI.create("http://A/x").compareTo(URI.create("http://a/x"))) + " eq " + URI.create("http://A/x").equals(URI.create("http://a/x")));
        for (String bad : new String[] {"http://exa mple.com/", "http://[::1/x", ":nope", "a:b#c#d", "http://h:99999999999/"}) {
            try {
                URI x = new URI(bad);
                System.out.println("parsed " + bad + " host " + x.getHost() + " port " + x.getPort());
                x.parseServerAuthority();
                System.out.println("  server ok");
            } catch (URISyntaxException e) {
                System.out.println("bad " + bad + ": " + e.getMessage() + " | " + e.getReason() + " @" + e.getIndex());
            }
        }
        URL url = new URL(new URL("http://example.com/dir/page.html?x=1"), "../other.html#top");
        System.out.println("url " + url + " file " + url.getFile() + " ref " + url.getRef() + " default port " + url.getDefaultPort() + " port " + url.getPort()
                + " ext " + url.toExternalForm().length() + " uri " + url.toURI());
        try { new URL("nope://x"); } catch (MalformedURLException e) { System.out.println("url: " + e.getMessage()); }
    }

    static void stamps() {
        Timestamp t = Timestamp.valueOf("2026-12-18 12:34:56.789012345");
        System.out.println("ts " + t + " nanos " + t.getNanos() + " " + Timestamp.valueOf("2026-01-02 03:04:05") + " " + Timestamp.valueOf("2026-1-2 3:4:5.1"));
        Timestamp u = new Timestamp(t.getTime());
        System.out.println("from millis " + u + " eq " + t.equals(u) + " cmp " + t.compareTo(u) + " after " + t.after(u) + " ldt " + t.toLocalDateTime());
        t.setNanos(5);
        System.out.println("nanos 5 " + t + " " + java.sql.Date.valueOf("2026-02-03") + " " + java.sql.Time.valueOf("23:59:01") + " " + java.sql.Date.valueOf(java.time.LocalDate.of(1999, 12, 31)));
        for (String bad : new String[] {"2026-12-18", "2026-12-18 12:34:56.1234567891", "x"}) {
            try {
                System.out.println("ts " + Timestamp.valueOf(bad));
            } catch (IllegalArgumentException e) {
                System.out.println("ts bad '" + bad + "': " + e.getMessage());
            }
        }
        try { java.sql.Date.valueOf("2026/01/01"); } catch (IllegalArgumentException e) { System.out.println("date bad: " + e.getMessage()); }
        try { java.sql.Date.valueOf("2026-12-18").getHours(); } catch (IllegalArgumentException e) { System.out.println("hours: " + e.getMessage()); }
        try { t.setNanos(1_000_000_000); } catch (IllegalArgumentException e) { System.out.println("setNanos: " + e.getMessage()); }
    }
}
