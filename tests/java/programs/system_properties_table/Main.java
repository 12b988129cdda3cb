import java.io.ByteArrayInputStream;
import java.io.StringReader;
import java.util.Enumeration;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.TreeSet;

/** java.util.Properties: defaults, names, the line-oriented format; the environment as a map. */
public class Main {
    static String sorted(Properties p) {
        TreeMap<String, String> m = new TreeMap<String, String>();
        for (String name : p.stringPropertyNames()) {
            m.put(name, p.getProperty(name));
        }
        return m.toString();
    }

    public static void main(String[] args) throws Exception {
        Properties defaults = new Properties();
        defaults.setProperty("colour", "red");
        defaults.setProperty("size", "10");
        Properties p = new Properties(defaults);
        p.setProperty("size", "12");
        p.put("number", Integer.valueOf(5));
        System.out.println("own value " + p.getProperty("size"));
        System.out.println("default value " + p.getProperty("colour"));
        System.out.println("missing " + p.getProperty("shape") + " " + p.getProperty("shape", "round"));
        System.out.println("non-string value " + p.getProperty("number") + " " + p.get("number"));
        System.out.println("size counts own keys only " + p.size());
        System.out.println("stringPropertyNames " + new TreeSet<String>(p.stringPropertyNames()));
        TreeSet<String> names = new TreeSet<String>();
        for (Enumeration<?> e = p.propertyNames(); e.hasMoreElements();) {
            names.add(String.valueOf(e.nextElement()));
        }
        System.out.println("propertyNames " + names);
        try {
            p.stringPropertyNames().add("x");
            System.out.println("names modifiable");
        } catch (UnsupportedOperationException e) {
            System.out.println("names unmodifiable");
        }

        String text = "# comment\n! also a comment\na=1\nb = 2\n  c:3\nd 4\n\ne\n"
                + "key\\\n   continued=va\\\n  lue\r\nnext=\\u0041\\t|\r\nw\\ x = y\\\\\n"
                + "k=\\q\\=\\:\\ \n:empty key\r\rcr=1\rtrail=end\\";
        Properties loaded = new Properties();
        loaded.load(new ByteArrayInputStream(text.getBytes("ISO-8859-1")));
        System.out.println("load(InputStream) " + sorted(loaded).replace("\t", "<TAB>"));
        Properties read = new Properties();
        read.load(new StringReader(text));
        System.out.println("load(Reader) same " + sorted(read).equals(sorted(loaded)));
        try {
            new Properties().load(new StringReader("bad=\\u12"));
            System.out.println("short unicode escape accepted");
        } catch (IllegalArgumentException e) {
            System.out.println("short unicode escape " + e.getMessage());
        }

        Map<String, String> env = System.getenv();
        System.out.println("getenv() has PATH " + env.containsKey("PATH"));
        System.out.println("getenv() agrees with getenv(name) " + String.valueOf(env.get("PATH")).equals(System.getenv("PATH")));
        try {
            env.put("X", "y");
            System.out.println("environment modifiable");
        } catch (UnsupportedOperationException e) {
            System.out.println("environment unmodifiable");
        }
        Properties system = System.getProperties();
        System.out.println("system properties include line.separator " + system.stringPropertyNames().contains("line.separator"));
    }
}
