import java.io.*;
import java.util.*;

/**
 * The orders a Properties shows: a Properties is a Hashtable, so store, storeToXML, list, keys,
 * keySet, entrySet, propertyNames, stringPropertyNames and toString walk its buckets from the
 * last. The names of a table with defaults come from a Hashtable that took the defaults' keys
 * first.
 */
public class Main {
    static final String FILE = String.join("\n",
        "# settings",
        "server.port=8080",
        "server.host = example.org",
        "db.url=jdbc:x://h/db",
        "db.user:admin",
        "db.pool.size 12",
        "cache.enabled=true",
        "cache.ttl=300",
        "log.level=INFO",
        "log.file=/var/log/app.log",
        "feature.a=on",
        "feature.b=off",
        "feature.c=on",
        "Aa=collides with BB",
        "BB=collides with Aa",
        "AaAa=x", "BBBB=y", "AaBB=z", "BBAa=w",
        "long.value=0123456789012345678901234567890123456789012345",
        "server.port=9090",
        "");

    static Properties load(String text, Properties defaults) throws IOException {
        Properties p = defaults == null ? new Properties() : new Properties(defaults);
        p.load(new StringReader(text));
        return p;
    }

    /** What store writes, without the date line. */
    static String stored(Properties p) throws IOException {
        StringWriter w = new StringWriter();
        p.store(w, "order");
        StringBuilder b = new StringBuilder();
        for (String line : w.toString().split("\n")) {
            if (!line.startsWith("#") || line.equals("#order")) {
                b.append(line).append('|');
            }
        }
        return b.toString();
    }

    static void show(String name, Properties p) throws IOException {
        System.out.println(name + " toString: " + p);
        System.out.println(name + " keySet: " + p.keySet());
        System.out.println(name + " entrySet: " + p.entrySet());
        System.out.println(name + " values: " + p.values());
        System.out.println(name + " keys: " + Collections.list(p.keys()));
        System.out.println(name + " elements: " + Collections.list(p.elements()));
        System.out.println(name + " propertyNames: " + Collections.list(p.propertyNames()));
        System.out.println(name + " stringPropertyNames: " + p.stringPropertyNames());
        System.out.println(name + " store: " + stored(p));
        StringWriter listed = new StringWriter();
        p.list(new PrintWriter(listed, true));
        System.out.println(name + " list: " + listed.toString().replace('\n', '|'));
        ByteArrayOutputStream xml = new ByteArrayOutputStream();
        p.storeToXML(xml, null);
        StringBuilder entries = new StringBuilder();
        for (String line : xml.toString("UTF-8").split("\n")) {
            if (line.startsWith("<entry")) {
                entries.append(line).append('|');
            }
        }
        System.out.println(name + " storeToXML: " + entries);
    }

    public static void main(String[] args) throws IOException {
        Properties plain = load(FILE, null);
        show("plain", plain);

        // growing past 8 entries rehashes 11 buckets to 23, past 17 to 47
        Properties grown = new Properties();
        for (int i = 0; i < 40; i++) {
            grown.setProperty("key" + (i * 13 % 40), "v" + i);
        }
        show("grown", grown);
        for (int i = 0; i < 40; i += 3) {
            grown.remove("key" + i);
        }
        show("removed", grown);

        Properties defaults = load("db.user=guest\ncache.ttl=60\nonly.default=1\nAa=default Aa\nz.last=9\n", null);
        Properties layered = load(FILE, defaults);
        System.out.println("layered propertyNames: " + Collections.list(layered.propertyNames()));
        StringWriter listed = new StringWriter();
        layered.list(new PrintWriter(listed, true));
        System.out.println("layered list: " + listed.toString().replace('\n', '|'));
        layered.put("not.a.string.value", Integer.valueOf(7));
        defaults.put("default.not.string", Boolean.TRUE);
        System.out.println("layered propertyNames: " + Collections.list(layered.propertyNames()));
        System.out.println("layered stringPropertyNames: " + layered.stringPropertyNames());

        // the names are the caller's: removing one leaves the table alone, and the other way round
        Set<String> names = layered.stringPropertyNames();
        names.remove("db.url");
        layered.setProperty("after.names", "1");
        System.out.println("names changed: " + names.contains("db.url") + " " + names.contains("after.names")
            + " " + layered.containsKey("db.url") + " " + names.size());

        // a key that is no String stops propertyNames and list, not stringPropertyNames
        Properties odd = new Properties();
        odd.setProperty("fine", "1");
        odd.put(Integer.valueOf(5), "five");
        System.out.println("odd stringPropertyNames: " + odd.stringPropertyNames());
        try {
            Collections.list(odd.propertyNames());
            System.out.println("odd propertyNames: no exception");
        } catch (ClassCastException e) {
            System.out.println("odd propertyNames: ClassCastException");
        }
        StringWriter oddList = new StringWriter();
        try {
            odd.list(new PrintWriter(oddList, true));
            System.out.println("odd list: no exception");
        } catch (ClassCastException e) {
            System.out.println("odd list: ClassCastException after " + oddList.toString().replace('\n', '|'));
        }

        Properties copy = (Properties) plain.clone();
        copy.setProperty("copy.only", "1");
        show("clone", copy);
    }
}
