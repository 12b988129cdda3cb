import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.InvalidPropertiesFormatException;
import java.util.Properties;
import java.util.TreeMap;

// Properties as XML documents: the documents storeToXML writes in each encoding, what loadFromXML
// reads back (references, CDATA, comments, encodings and byte order marks), and the documents it
// refuses (malformed XML, the wrong document type, elements the properties grammar does not allow,
// external and internal DTDs).
public class Main {
    static final String DOCTYPE = "<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">";

    /** The text with control and non-ASCII characters shown as escapes. */
    static String show(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c == '\n') {
                b.append("\\n\n");
            } else if (c < 0x20 || c > 0x7e) {
                b.append(String.format("\\u%04x", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }

    static String sorted(Properties p) {
        return show(new TreeMap<Object, Object>(p).toString());
    }

    static Properties props(String... kv) {
        Properties p = new Properties();
        for (int i = 0; i < kv.length; i += 2) {
            p.setProperty(kv[i], kv[i + 1]);
        }
        return p;
    }

    /** One document per case, each with one entry so that the order of entries cannot differ. */
    static void store() throws Exception {
        Object[][] cases = {
            {props("plain", "value"), "a comment", "UTF-8"},
            {props("k<&>\"'", "v<&>\"' tab\tnew\nline"), "c<&>\"'\nsecond line", "UTF-8"},
            {props("empty", ""), "", "ISO-8859-1"},
            {props("", "empty key"), null, "UTF-8"},
            {props("caf\u00e9", "\u00e9\u00ff\u0100\u4e2d"), "\u00e9 \u4e2d", "UTF-8"},
            {props("caf\u00e9", "\u00e9\u00ff\u0100\u4e2d"), "\u00e9 \u4e2d", "ISO-8859-1"},
            {props("caf\u00e9", "\u00e9\u00ff\u0100\u4e2d"), "\u00e9 \u4e2d", "UTF-16"},
            {props("ascii", "\u00e9\u4e2d"), null, "US-ASCII"},
            {props("lower-case name", "x"), "c", "utf-8"},
        };
        for (Object[] c : cases) {
            Properties p = (Properties) c[0];
            String encoding = (String) c[2];
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            p.storeToXML(out, (String) c[1], encoding);
            byte[] bytes = out.toByteArray();
            System.out.println("== " + encoding + ", " + bytes.length + " bytes, first " + (bytes[0] & 0xff) + " "
                    + (bytes[1] & 0xff));
            System.out.print(show(new String(bytes, encoding)));
            Properties back = new Properties();
            back.loadFromXML(new ByteArrayInputStream(bytes));
            System.out.println("read back equal " + back.equals(p));
        }

        // Several entries: read back whatever order they were written in; defaults are not written.
        Properties defaults = props("from.defaults", "d");
        Properties p = new Properties(defaults);
        for (int i = 0; i < 30; i++) {
            p.setProperty("key" + i, i % 3 == 0 ? "" : "value " + i + " <\u00e9>");
        }
        for (String encoding : new String[] {"UTF-8", "UTF-16", "ISO-8859-1"}) {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            p.storeToXML(out, null, encoding);
            Properties back = new Properties();
            back.loadFromXML(new ByteArrayInputStream(out.toByteArray()));
            System.out.println(encoding + " " + back.size() + " entries, equal " + back.equals(p) + ", defaults written "
                    + back.containsKey("from.defaults"));
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        props("a", "b").storeToXML(out, "two-argument form");
        System.out.print(out.toString("UTF-8"));

        Object[][] errors = {
            {props("a", "b"), "no-such-encoding"},
            {props("a", "b"), null},
            {null, "UTF-8"},
        };
        for (Object[] e : errors) {
            try {
                Properties q = e[0] == null ? props("a", "b") : (Properties) e[0];
                q.storeToXML(e[0] == null ? null : new ByteArrayOutputStream(), null, (String) e[1]);
                System.out.println("stored");
            } catch (Exception ex) {
                System.out.println("store " + e[1] + ": " + ex.getClass().getName());
            }
        }
        Properties mixed = new Properties();
        mixed.put("number", Integer.valueOf(1));
        try {
            mixed.storeToXML(new ByteArrayOutputStream(), null);
            System.out.println("stored a non-string");
        } catch (ClassCastException ex) {
            System.out.println("non-string value: ClassCastException");
        }
    }

    static byte[] bytes(String text, String encoding) throws Exception {
        return text.getBytes(encoding);
    }

    static byte[] withPrefix(int[] prefix, byte[] rest) {
        byte[] all = new byte[prefix.length + rest.length];
        for (int i = 0; i < prefix.length; i++) {
            all[i] = (byte) prefix[i];
        }
        System.arraycopy(rest, 0, all, prefix.length, rest.length);
        return all;
    }

    static void load(String what, byte[] doc) {
        final boolean[] closed = {false};
        ByteArrayInputStream in = new ByteArrayInputStream(doc) {
            public void close() throws IOException {
                closed[0] = true;
                super.close();
            }
        };
        Properties p = new Properties();
        p.setProperty("before", "kept");
        String result;
        try {
            p.loadFromXML(in);
            result = "ok " + sorted(p);
        } catch (InvalidPropertiesFormatException e) {
            result = "InvalidPropertiesFormatException, cause given " + (e.getCause() != null);
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        // Streams are closed after a document is read; the reference leaves some open after an error.
        System.out.println(what + ": " + result + (closed[0] || !result.startsWith("ok") ? "" : " (stream left open)"));
    }

    static void loadGood() throws Exception {
        String d = DOCTYPE;
        String[] docs = {
            "<?xml version=\"1.0\"?>" + d + "<properties><comment>c</comment><entry key=\"a\">1</entry></properties>",
            "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n" + d + "\n<properties>\n<entry key='a'>1</entry>\n</properties>\n",
            "<?xml version = \"1.0\" ?>\n\n" + d + "\n\n<properties/>\n\n",
            d + "<properties><entry key='a'>&#65;&#x42;&#x4e2d;&lt;&gt;&amp;&quot;&apos;</entry></properties>",
            d + "<properties><entry key='a'><![CDATA[<x>&amp;]]>tail</entry><entry key='b'>a]]>b</entry></properties>",
            d + "<properties><!-- c --><?pi x?><entry key='a'>v<!--x-->w<?pi?>x</entry></properties>",
            d + "<properties><entry key='a'>x\r\ny\rz\n</entry><entry key='b'>a\n  b  </entry><entry key='c'>  </entry></properties>",
            d + "<properties><entry key='a&#9;b&#10;c'>1</entry><entry key=' a  b \t c\nd'>2</entry></properties>",
            d + "<properties><entry key=\"a'b\">1</entry><entry key='a\"b'>2</entry><entry key='&lt;&amp;&gt;'>3</entry></properties>",
            d + "<properties><entry key='a'></entry><entry key='b'/><entry key='c' /></properties>",
            d + "<properties ><entry\nkey\n=\n'a'\n>1</entry\n></properties\n>",
            d + "<properties><entry key='a'>1</entry><entry key='a'>2</entry><entry key='before'>replaced</entry></properties>",
            d + "<properties version=\"1.0\"><comment/><entry key='x' other='ignored'>y</entry></properties>",
            d + "<properties><entry key='a'>1</entry><comment>after the entries</comment></properties>",
            "<!-- first --><?pi?>" + d + "<!-- c --><?pi?><properties/><?pi?><!-- last -->",
            "<!DOCTYPE properties SYSTEM 'http://java.sun.com/dtd/properties.dtd'><properties/>",
            "<!DOCTYPE  properties  PUBLIC  \"any\"  \"http://java.sun.com/dtd/properties.dtd\"  ><properties/>",
            d + "<properties><entry key='a'>\u00e9\u4e2d</entry></properties>",
        };
        for (int i = 0; i < docs.length; i++) {
            load("good " + i, bytes(docs[i], "UTF-8"));
        }
        String doc = d + "<properties><entry key='k'>\u00e9\u4e2d</entry></properties>";
        load("UTF-8 with a byte order mark", withPrefix(new int[] {0xef, 0xbb, 0xbf}, bytes(doc, "UTF-8")));
        load("UTF-16 big-endian with a mark", bytes("<?xml version='1.0' encoding='UTF-16'?>" + doc, "UTF-16"));
        load("UTF-16 little-endian with a mark", withPrefix(new int[] {0xff, 0xfe},
                bytes("<?xml version='1.0' encoding='UTF-16'?>" + doc, "UTF-16LE")));
        load("UTF-16 big-endian without a mark", bytes("<?xml version='1.0' encoding='UTF-16'?>" + doc, "UTF-16BE"));
        load("UTF-16 little-endian without a mark", bytes("<?xml version='1.0' encoding='UTF-16'?>" + doc, "UTF-16LE"));
        load("ISO-8859-1 declared", bytes("<?xml version='1.0' encoding='ISO-8859-1'?>"
                + d + "<properties><entry key='k'>\u00e9\u00ff</entry></properties>", "ISO-8859-1"));
        load("unsupported encoding declared", bytes("<?xml version='1.0' encoding='no-such-thing'?>" + doc, "UTF-8"));
    }

    static void loadBad() throws Exception {
        String d = DOCTYPE;
        String[] docs = {
            "<properties><entry key='a'>1</entry></properties>",
            "<!DOCTYPE properties SYSTEM \"http://example.com/other.dtd\"><properties/>",
            "<!DOCTYPE properties SYSTEM \"file:///etc/passwd\"><properties/>",
            "<!DOCTYPE props SYSTEM \"http://java.sun.com/dtd/properties.dtd\"><properties/>",
            "<!DOCTYPE properties><properties/>",
            "<!DOCTYPE properties [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><properties><entry key='a'>&x;</entry></properties>",
            "<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\" [<!ENTITY x \"y\">]><properties/>",
            "<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\"[]><properties/>",
            "<!doctype properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\"><properties/>",
            d + "<props><entry key='a'>1</entry></props>",
            d + "<Properties/>",
            d + "<properties><comment>c</comment><comment>d</comment></properties>",
            d + "<properties><entry>1</entry></properties>",
            d + "<properties><entry key='a'>1<b/></entry></properties>",
            d + "<properties><foo/></properties>",
            d + "<properties><properties/></properties>",
            d + "<properties><comment>a<b/></comment></properties>",
            d + "<properties><entry key='a'>1</entry>",
            d + "<properties><entry key='a'>1</properties>",
            d + "<properties><entry key='a'>1</Entry></properties>",
            d + "<properties><entry key='a'>1</entry></properties><x/>",
            d + "<properties><entry key='a'>1</entry></properties>junk",
            d + "<properties><entry key=a>1</entry></properties>",
            d + "<properties><entry key='a<'>1</entry></properties>",
            d + "<properties><entry key='a' b>1</entry></properties>",
            d + "<properties><entry key='a' b=\"c'>1</entry></properties>",
            d + "<properties><entry key='a'>a < b</entry></properties>",
            d + "<properties><entry key='a'>a & b</entry></properties>",
            d + "<properties><entry key='a'>&#65</entry></properties>",
            d + "<properties><entry key='a'>&#xZZ;</entry></properties>",
            d + "<properties><entry key='a'>&#;</entry></properties>",
            d + "<properties><entry key='a'>&#-1;</entry></properties>",
            d + "<properties><entry key='a'>&#1114112;</entry></properties>",
            d + "<properties><entry key='a'>&amp</entry></properties>",
            d + "<properties><!-- a -- b --></properties>",
            d + "<properties><entry key='a'>1</entry><!---></properties>",
            d + "<properties><entry key='a'>1</entry><!-- x --->",
            d + "<properties><?xml version='1.0'?></properties>",
            d + "<properties><? x?></properties>",
            d + "<properties><entry key='a'>x<!-- y</entry></properties>",
            d + "<properties><entry key='a'><![CDATA[x</entry></properties>",
            d + "<properties><entry key='a'>1</entry></properties><?pi",
            d + "< properties/>",
            d + "<properties/ >",
            d + "<properties></ properties>",
            d + "<1properties/>",
            " <?xml version=\"1.0\"?>" + d + "<properties/>",
            "<?xml version=\"1.1\"?>" + d + "<properties/>",
            "<?xml encoding=\"UTF-8\"?>" + d + "<properties/>",
            "<?XML version=\"1.0\"?>" + d + "<properties/>",
            "<?xml version='1.0' standalone='maybe'?>" + d + "<properties/>",
            "<?xml version='1.0' standalone='yes' encoding='UTF-8'?>" + d + "<properties/>",
            "<?xml version='1.0' other='x'?>" + d + "<properties/>",
            "<properties/>" + d,
            "",
            "   ",
            "<?xml version=\"1.0\"?>",
            d,
        };
        for (int i = 0; i < docs.length; i++) {
            load("bad " + i, bytes(docs[i], "UTF-8"));
        }
        try {
            new Properties().loadFromXML(null);
        } catch (NullPointerException e) {
            System.out.println("null stream: NullPointerException");
        }
    }

    public static void main(String[] args) throws Exception {
        store();
        loadGood();
        loadBad();
    }
}
