import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.InvalidPropertiesFormatException;
import java.util.Properties;
import java.util.TreeMap;

// XML properties documents where this library keeps to XML and to the data where the reference
// implementation loses characters or reads documents XML does not allow: carriage returns in values
// and tabs or line feeds in keys survive a round trip; undeclared entities, markup inside an entry,
// repeated attributes or document types are refused; a refused document changes nothing; the
// stream is closed after every read.
public class Main {
    static final String DOCTYPE = "<!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">";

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

    static void load(String what, String doc) throws IOException {
        load(what, doc.getBytes("UTF-8"));
    }

    static void load(String what, byte[] doc) throws IOException {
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
            result = "ok";
        } catch (InvalidPropertiesFormatException e) {
            result = "InvalidPropertiesFormatException (" + e.getCause().getMessage() + ")";
        } catch (IOException e) {
            result = e.getClass().getName();
        }
        System.out.println(what + ": " + result + ", table " + show(new TreeMap<Object, Object>(p).toString())
                + (closed[0] ? "" : ", stream left open"));
    }

    public static void main(String[] args) throws Exception {
        Properties p = new Properties();
        p.setProperty("key\twith\ntab and\rline ends", "value\r\nwith\rreturns\n\t");
        p.setProperty("emoji", "\ud83d\ude00 \u0001");
        for (String encoding : new String[] {"UTF-8", "UTF-16", "ISO-8859-1"}) {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            p.storeToXML(out, "line\r\nends", encoding);
            Properties back = new Properties();
            back.loadFromXML(new ByteArrayInputStream(out.toByteArray()));
            System.out.println(encoding + " read back equal " + back.equals(p));
        }
        Properties one = new Properties();
        one.setProperty("a\tb\nc\rd", "e\r\nf\tg");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        one.storeToXML(out, null, "ISO-8859-1");
        System.out.print(show(out.toString("ISO-8859-1")));

        String d = DOCTYPE;
        load("undeclared entity", d + "<properties><entry key='a'>x&unknown;y</entry></properties>");
        load("entry inside an entry", d + "<properties><entry key='a'>1<entry key='b'>2</entry></entry></properties>");
        load("comment element inside an entry", d + "<properties><entry key='a'><comment>c</comment></entry></properties>");
        load("attribute given twice", d + "<properties><entry key='a' key='b'>1</entry></properties>");
        load("two document types", d + d + "<properties/>");
        load("reference to character 0", d + "<properties><entry key='a'>&#0;</entry></properties>");
        load("supplementary character reference", d + "<properties><entry key='a'>&#x1F600;</entry></properties>");
        load("surrogate pair as two references", d + "<properties><entry key='a'>&#xd83d;&#xde00;</entry></properties>");
        load("error after entries", d + "<properties><entry key='a'>1</entry><entry key='before'>2</entry><bad/></properties>");
        load("unsupported encoding", "<?xml version='1.0' encoding='no-such-thing'?>" + d + "<properties/>");
        byte[] latin = ("<?xml version='1.0' encoding='UTF-8'?>" + d
                + "<properties><entry key='a'>\u00e9</entry></properties>").getBytes("ISO-8859-1");
        load("bytes that are not UTF-8", latin);
    }
}
