import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

// Hashtables iterate in Java's bucket order through growth, removal and copying; properties load,
// store (all but the date line) and list as Java does.
public class Main {
    static String keys(Enumeration<?> e) {
        StringBuilder b = new StringBuilder("[");
        while (e.hasMoreElements()) {
            b.append(b.length() > 1 ? ", " : "").append(e.nextElement());
        }
        return b.append(']').toString();
    }

    static void hashtables() {
        Hashtable<String, Integer> t = new Hashtable<String, Integer>();
        for (int i = 0; i < 40; i++) {
            t.put("k" + (i * 7 % 40), i);
            if (i == 7 || i == 8 || i == 16 || i == 39) {
                System.out.println(t.size() + " " + t);
            }
        }
        System.out.println("keys " + keys(t.keys()));
        System.out.println("elements " + keys(t.elements()));
        System.out.println("views " + t.keySet() + " " + t.values());
        Hashtable<Integer, String> ints = new Hashtable<Integer, String>(3, 0.5f);
        for (int i = -5; i < 30; i += 3) {
            ints.put(i * 13, "v" + i);
        }
        System.out.println("ints " + ints);
        Iterator<Map.Entry<String, Integer>> it = t.entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<String, Integer> e = it.next();
            if (e.getValue() % 3 == 0) {
                it.remove();
            } else if (e.getValue() % 3 == 1) {
                e.setValue(-e.getValue());
            }
        }
        System.out.println("edited " + t.size() + " " + t);
        Hashtable<String, Integer> copy = new Hashtable<String, Integer>(t);
        @SuppressWarnings("unchecked")
        Hashtable<String, Integer> clone = (Hashtable<String, Integer>) t.clone();
        clone.put("extra", 1);
        System.out.println("copy " + copy + " equal " + copy.equals(t) + " " + (copy.hashCode() == t.hashCode()) + " clone " + clone.size() + " " + t.size()
                + " " + t.containsKey("k3") + " " + t.contains(-1) + " " + t.get("nope"));
        Map<String, Integer> sorted = new TreeMap<String, Integer>(t);
        System.out.println("from map " + new Hashtable<String, Integer>(sorted));
        System.out.println("map methods " + t.putIfAbsent("k1", 5) + " " + t.putIfAbsent("z", 5) + " " + t.merge("z", 10, Integer::sum) + " "
                + t.computeIfAbsent("y", String::length) + " " + t.compute("y", (k, v) -> v == null ? 0 : v + 100) + " " + t.replace("y", 7) + " "
                + t.remove("y", 8) + " " + t.remove("y", 7) + " " + t.getOrDefault("y", -9) + " " + t);
        String[] nulls = {"put null key", "put null value", "get null", "contains null", "setValue null"};
        for (String c : nulls) {
            try {
                switch (c) {
                    case "put null key": t.put(null, 1); break;
                    case "put null value": t.put("a", null); break;
                    case "get null": t.get(null); break;
                    case "contains null": t.contains(null); break;
                    default: t.entrySet().iterator().next().setValue(null);
                }
                System.out.println(c + ": accepted");
            } catch (NullPointerException e) {
                System.out.println(c + ": NullPointerException");
            }
        }
        try {
            new Hashtable<String, String>(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new Hashtable<String, String>(5, 0f);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        Iterator<String> ki = t.keySet().iterator();
        ki.next();
        t.put("fresh", 1);
        try {
            ki.next();
            System.out.println("no CME");
        } catch (java.util.ConcurrentModificationException e) {
            System.out.println("CME");
        }
        Hashtable<Object, Object> self = new Hashtable<Object, Object>();
        self.put("me", self);
        System.out.println("self " + self);
        t.clear();
        System.out.println("cleared " + t + " " + t.isEmpty() + " " + keys(t.keys()));
    }

    static List<String> bodyLines(String stored) {
        List<String> lines = new ArrayList<String>();
        for (String l : stored.split("\n", -1)) {
            lines.add(l);
        }
        // the comment lines and the date line come first; the entries follow in the table's order
        int date = 0;
        while (date < lines.size() && !lines.get(date).matches("#[A-Z][a-z][a-z] [A-Z][a-z][a-z] .*")) {
            date++;
        }
        List<String> head = new ArrayList<String>(lines.subList(0, date));
        List<String> body = new ArrayList<String>(lines.subList(Math.min(date + 1, lines.size()), lines.size()));
        Collections.sort(body);
        head.add("<date " + (date < lines.size()) + ">");
        head.addAll(body);
        return head;
    }

    static void properties() throws Exception {
        String text = "# comment\n! another\n  key1 = value one  \nkey2:value2\nkey3 value3\n"
                + "multi = first \\\n    second \\\n\tthird\n"
                + "esc\\ key\\=x = tab\\there\\nnew\\u0041\\u00e9\\\\\n"
                + "empty\n"
                + "cr = a\rcrlf = b\r\n"
                + "odd\\\\\n"
                + "   \n"
                + "trailing = \\\n"
                + "\\#notcomment = yes\n"
                + "key2 = overridden";
        Properties p = new Properties();
        p.load(new StringReader(text));
        System.out.println("loaded " + new TreeMap<Object, Object>(p));
        Properties q = new Properties();
        q.load(new ByteArrayInputStream("u=\u00e9\\u0101\nx\\:y=1".getBytes("ISO-8859-1")));
        System.out.println("bytes " + new TreeMap<Object, Object>(q));
        try {
            new Properties().load(new StringReader("bad = \\u12G4"));
        } catch (IllegalArgumentException e) {
            System.out.println("malformed: " + e.getMessage());
        }
        Properties s = new Properties();
        s.setProperty(" lead", " value with  spaces ");
        s.setProperty("k=:#!", "v=:#!\\");
        s.setProperty("ctl", "\t\n\r\f\u0001");
        s.setProperty("uni", "\u00e9\u4e2d\u007f");
        s.setProperty("empty", "");
        StringWriter w = new StringWriter();
        s.store(w, "first line\nsecond\r\n#kept\r!bang\u4e2d\u00e9\n");
        for (String l : bodyLines(w.toString())) {
            System.out.println("writer| " + l);
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        s.store(bytes, null);
        for (String l : bodyLines(new String(bytes.toByteArray(), "ISO-8859-1"))) {
            System.out.println("stream| " + l);
        }
        Properties back = new Properties();
        back.load(new ByteArrayInputStream(bytes.toByteArray()));
        Properties back2 = new Properties();
        back2.load(new StringReader(w.toString()));
        System.out.println("round trip " + back.equals(s) + " " + back2.equals(s));
        Properties defaults = new Properties();
        defaults.setProperty("a", "default a");
        defaults.setProperty("b", "default b");
        Properties withDefaults = new Properties(defaults);
        withDefaults.setProperty("b", "own b");
        withDefaults.setProperty("long", "0123456789012345678901234567890123456789X");
        withDefaults.setProperty("forty", "0123456789012345678901234567890123456789");
        withDefaults.put("number", 42);
        System.out.println("get " + withDefaults.getProperty("a") + " " + withDefaults.getProperty("b") + " " + withDefaults.getProperty("c", "fallback")
                + " " + withDefaults.getProperty("number") + " " + new java.util.TreeSet<String>(withDefaults.stringPropertyNames()));
        List<String> names = new ArrayList<String>();
        for (Enumeration<?> e = withDefaults.propertyNames(); e.hasMoreElements();) {
            names.add((String) e.nextElement());
        }
        Collections.sort(names);
        System.out.println("propertyNames " + names);
        withDefaults.remove("number");
        ByteArrayOutputStream listed = new ByteArrayOutputStream();
        withDefaults.list(new PrintStream(listed, true));
        List<String> lines = new ArrayList<String>();
        for (String l : new String(listed.toByteArray(), "ISO-8859-1").split("\n")) {
            lines.add(l);
        }
        System.out.println("list " + lines.get(0));
        lines.remove(0);
        Collections.sort(lines);
        System.out.println("list " + lines);
        StringWriter pw = new StringWriter();
        Properties one = new Properties();
        one.setProperty("only", "x");
        one.list(new PrintWriter(pw, true));
        System.out.print("list writer " + pw);
        try {
            Properties bad = new Properties();
            bad.put("k", 1);
            bad.store(new StringWriter(), null);
        } catch (ClassCastException e) {
            System.out.println("store of a number: ClassCastException");
        }
    }

    public static void main(String[] args) throws Exception {
        hashtables();
        properties();
    }
}
