import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.CountDownLatch;
import java.util.prefs.AbstractPreferences;
import java.util.prefs.BackingStoreException;
import java.util.prefs.InvalidPreferencesFormatException;
import java.util.prefs.NodeChangeEvent;
import java.util.prefs.NodeChangeListener;
import java.util.prefs.PreferenceChangeEvent;
import java.util.prefs.PreferenceChangeListener;
import java.util.prefs.Preferences;

// Preferences trees: the file-backed default trees under a temporary home (values, paths, limits
// and their errors, the files and directory names written, export and import in XML, events),
// and the node logic of AbstractPreferences over a store in memory.
public class Main {
    interface Step {
        Object run() throws Exception;
    }

    static void show(String name, Step s) {
        try {
            System.out.println(name + " -> " + s.run());
        } catch (Exception e) {
            String message = String.valueOf(e.getMessage());
            System.out.println(name + " !! " + e.getClass().getName() + ": "
                + (message.length() > 60 ? message.substring(0, 60) + "..." : message));
        }
    }

    static String repeat(char c, int n) {
        char[] a = new char[n];
        Arrays.fill(a, c);
        return new String(a);
    }

    // Directories below a root (sorted) with the entries of their prefs.xml as the store wrote them.
    static void listTree(File dir, String indent) throws IOException {
        File[] files = dir.listFiles();
        Arrays.sort(files);
        for (File f : files) {
            if (f.isDirectory()) {
                System.out.println(indent + f.getName() + "/");
                listTree(f, indent + "  ");
            } else if (f.getName().equals("prefs.xml")) {
                for (String line : new String(Files.readAllBytes(f.toPath()), StandardCharsets.UTF_8).split("\n")) {
                    if (line.contains("<entry")) {
                        System.out.println(indent + line.trim());
                    }
                }
            }
        }
    }

    static String export(Preferences p, boolean subtree) throws Exception {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        if (subtree) {
            p.exportSubtree(out);
        } else {
            p.exportNode(out);
        }
        return new String(out.toByteArray(), StandardCharsets.UTF_8);
    }

    static void importText(String name, String xml, java.nio.charset.Charset charset) {
        show("import " + name, () -> {
            Preferences.importPreferences(new ByteArrayInputStream(xml.getBytes(charset)));
            return "ok";
        });
    }

    public static void main(String[] args) throws Exception {
        File home = Files.createTempDirectory("prefs-home").toFile();
        File system = new File(home, "sys");
        new File(system, ".systemPrefs").mkdirs();
        System.setProperty("user.home", home.getPath());
        System.setProperty("java.util.prefs.systemRoot", system.getPath());
        try {
            run(home, system);
        } finally {
            // written now, nothing is left to write at exit
            Preferences.userRoot().flush();
            Preferences.systemRoot().flush();
            deleteTree(home);
        }
    }

    static void deleteTree(File f) {
        File[] kids = f.listFiles();
        if (kids != null) {
            for (File k : kids) {
                deleteTree(k);
            }
        }
        f.delete();
    }

    static void run(File home, File system) throws Exception {
        // A node written by another program before this one reads it
        File external = new File(home, ".java/.userPrefs/ext");
        external.mkdirs();
        Files.write(new File(external, "prefs.xml").toPath(), ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            + "<!DOCTYPE map SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
            + "<!-- written elsewhere -->\n<map MAP_XML_VERSION=\"1.0\">\n"
            + "  <entry key=\"from\" value=\"outside &amp; &#x41;&#66; &lt;&gt;\"/>\n"
            + "  <entry key='multi' value='a\nb&#10;c'/>\n</map>\n").getBytes(StandardCharsets.UTF_8));

        Preferences root = Preferences.userRoot();
        Preferences ext = root.node("ext");
        System.out.println("ext " + ext.get("from", "?") + " | " + ext.get("multi", "?") + " " + Arrays.toString(ext.keys()));

        Preferences app = root.node("app/settings");
        app.put("name", "value");
        app.putInt("int", -42);
        app.putLong("long", Long.MIN_VALUE);
        app.putBoolean("bool", true);
        app.putFloat("float", 0.1f);
        app.putDouble("double", 1e-300);
        app.putByteArray("bytes", new byte[] {0, 1, 2, (byte) 0xff, 127});
        app.put("notnumber", "12x");
        app.put("BOOL", "TrUe");
        app.put("escaped", "<a href=\"x\">&amp;</a>\t'\u00e9\u4e2d\n");
        System.out.println(app.getInt("int", 0) + " " + app.getLong("long", 0) + " " + app.getBoolean("bool", false)
            + " " + app.getFloat("float", 0) + " " + app.getDouble("double", 0) + " "
            + Arrays.toString(app.getByteArray("bytes", null)) + " " + app.getInt("notnumber", 7) + " "
            + app.getBoolean("BOOL", false) + " " + app.getBoolean("name", false) + " "
            + app.getDouble("notnumber", 2.5) + " " + Arrays.toString(app.getByteArray("notnumber", new byte[] {9}))
            + " " + app.get("missing", null));
        System.out.println(Arrays.toString(app.keys()));
        app.remove("notnumber");
        app.remove("never there");
        System.out.println(Arrays.toString(app.keys()) + " " + app.get("notnumber", "gone"));

        // Paths and names
        for (String name : new String[] {"x.y", "p_n", "Zz 9", "\u00e9", "ab", "a~", "A!", "-", "\u4e2d\u6587.", "<unnamed>"}) {
            root.node("enc/" + name).put("k", name);
        }
        Preferences deep = root.node("/a/b/c");
        System.out.println(deep + " " + deep.name() + " " + deep.parent().absolutePath() + " " + deep.isUserNode()
            + " " + root.name().isEmpty() + " " + root.parent() + " " + deep.node("/") + " " + deep.node("") + " "
            + deep.node("../x").absolutePath());
        System.out.println(Arrays.toString(root.childrenNames()) + " " + Arrays.toString(root.node("enc").childrenNames()));
        System.out.println(root.nodeExists("a/b") + " " + root.nodeExists("/a/b/c") + " " + root.nodeExists("a/q")
            + " " + root.nodeExists("") + " " + root.nodeExists("/") + " " + deep.nodeExists("/ext"));
        System.out.println(Preferences.userNodeForPackage(Main.class) + " " + Preferences.userNodeForPackage(String.class)
            + " " + Preferences.systemNodeForPackage(Map.Entry.class) + " " + Preferences.systemRoot());

        show("key too long", () -> { app.put(repeat('k', 81), "v"); return "put"; });
        show("key of 80", () -> { app.put(repeat('k', 80), "v"); app.flush(); app.remove(repeat('k', 80)); return "put"; });
        show("value too long", () -> { app.put("k", repeat('v', 8193)); return "put"; });
        show("value of 8192", () -> {
            app.put("long value", repeat('v', 8192));
            app.flush();
            app.remove("long value");
            return "put";
        });
        show("name too long", () -> root.node(repeat('n', 81)));
        show("name of 80", () -> root.node(repeat('n', 80)).name().length());
        show("null key", () -> { app.put(null, "v"); return "put"; });
        show("null value", () -> { app.put("k", null); return "put"; });
        show("get null key", () -> app.get(null, "d"));
        show("remove null key", () -> { app.remove(null); return "removed"; });
        show("nul in key", () -> { app.put("a\u0000", "v"); return "put"; });
        show("nul in value", () -> { app.put("a", "v\u0000"); return "put"; });
        show("double slash", () -> root.node("a//b"));
        show("trailing slash", () -> root.node("a/b/"));
        show("exists trailing slash", () -> root.nodeExists("a/b/"));
        show("exists double slash", () -> root.nodeExists("a//b"));
        show("remove root", () -> { root.removeNode(); return "removed"; });
        show("array class", () -> Preferences.userNodeForPackage(int[].class));
        show("null listener", () -> { app.addPreferenceChangeListener(null); return "added"; });
        show("null node listener", () -> { app.addNodeChangeListener(null); return "added"; });
        show("unknown listener", () -> { app.removePreferenceChangeListener(evt -> { }); return "removed"; });
        show("unknown node listener", () -> { app.removeNodeChangeListener(new Recorder(null)); return "removed"; });

        // Removal of a subtree
        Preferences doomed = root.node("doomed/child/grandchild");
        doomed.put("k", "v");
        root.flush();
        Preferences doomedTop = root.node("doomed");
        doomedTop.removeNode();
        System.out.println(root.nodeExists("doomed") + " " + doomed.nodeExists("") + " " + doomedTop.nodeExists("")
            + " " + new File(home, ".java/.userPrefs/doomed").exists());
        show("put on removed", () -> { doomed.put("a", "b"); return "put"; });
        show("get on removed", () -> doomed.get("k", "d"));
        show("keys on removed", () -> doomed.keys());
        show("children of removed", () -> doomed.childrenNames());
        show("exists below removed", () -> doomed.nodeExists("x"));
        show("remove removed", () -> { doomedTop.removeNode(); return "removed"; });
        show("sync removed", () -> { doomed.sync(); return "synced"; });
        show("flush removed", () -> { doomed.flush(); return "flushed"; });
        show("export removed", () -> export(doomed, false));
        show("name of removed", () -> doomed.name() + " " + doomed.absolutePath() + " " + doomed);
        Preferences again = root.node("doomed/child");
        System.out.println(again.get("k", "fresh") + " " + Arrays.toString(again.childrenNames()));

        // The files written
        root.flush();
        System.out.println("--- files");
        listTree(new File(home, ".java/.userPrefs"), "");

        // Export
        System.out.println("--- export node");
        System.out.print(export(app, false));
        System.out.println("--- export subtree");
        System.out.print(export(root.node("enc"), true));
        System.out.print(export(root.node("a"), true));

        // Import: into the user and system trees, then errors
        importText("user", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            + "<!DOCTYPE preferences SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
            + "<preferences EXTERNAL_XML_VERSION=\"1.0\"><!-- c -->\n"
            + "  <root type=\"user\">\n    <map/>\n    <node name=\"imported\">\n      <map>\n"
            + "        <entry key=\"k1\" value=\"v1 &quot;q&quot; &#233;\"/>\n        <entry key=\"k2\" value=\"\"/>\n"
            + "      </map>\n      <node name=\"inner\"><map><entry key=\"deep\" value=\"yes\"/></map></node>\n"
            + "    </node>\n  </root>\n</preferences>\n", StandardCharsets.UTF_8);
        Preferences imported = root.node("imported");
        System.out.println(imported.get("k1", "?") + "|" + imported.get("k2", "?") + "|" + imported.node("inner").get("deep", "?"));
        importText("system", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            + "<!DOCTYPE preferences SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">\n"
            + "<preferences><root type=\"system\"><map><entry key=\"top\" value=\"\u00e9\"/></map>"
            + "<node name=\"s\"><map/></node></root></preferences>", StandardCharsets.ISO_8859_1);
        System.out.println(Preferences.systemRoot().get("top", "?") + " " + Preferences.systemRoot().nodeExists("s"));
        String dtd = "<!DOCTYPE preferences SYSTEM \"http://java.sun.com/dtd/preferences.dtd\">";
        String[][] bad = {
            {"no doctype", "<preferences><root type=\"user\"><map/></root></preferences>"},
            {"other root", dtd + "<prefs><root type=\"user\"><map/></root></prefs>"},
            {"newer version", dtd + "<preferences EXTERNAL_XML_VERSION=\"2.0\"><root type=\"user\"><map/></root></preferences>"},
            {"bad type", dtd + "<preferences><root type=\"admin\"><map/></root></preferences>"},
            {"no map", dtd + "<preferences><root type=\"user\"><node name=\"n\"><map/></node></root></preferences>"},
            {"entry without value", dtd + "<preferences><root type=\"user\"><map><entry key=\"k\"/></map></root></preferences>"},
            {"unknown attribute", dtd + "<preferences><root type=\"user\" x=\"1\"><map/></root></preferences>"},
            {"text", dtd + "<preferences><root type=\"user\"><map/>text</root></preferences>"},
            {"unclosed", dtd + "<preferences><root type=\"user\"><map/></root>"},
            {"mismatched", dtd + "<preferences><root type=\"user\"><map/></node></preferences>"},
            {"unknown entity", dtd + "<preferences><root type=\"user\"><map><entry key=\"&nope;\" value=\"\"/></map></root></preferences>"},
            {"two roots", dtd + "<preferences><root type=\"user\"><map/></root><root type=\"user\"><map/></root></preferences>"},
            {"empty", ""},
        };
        for (String[] b : bad) {
            show("import " + b[0], () -> {
                try {
                    Preferences.importPreferences(new ByteArrayInputStream(b[1].getBytes(StandardCharsets.UTF_8)));
                    return "accepted";
                } catch (InvalidPreferencesFormatException e) {
                    return "InvalidPreferencesFormatException";
                }
            });
        }
        System.out.println(root.nodeExists("n"));

        // Events, delivered in order by another thread
        Preferences watched = root.node("watched");
        CountDownLatch done = new CountDownLatch(1);
        Recorder recorder = new Recorder(done);
        watched.addPreferenceChangeListener(recorder);
        watched.addNodeChangeListener(recorder);
        watched.put("a", "1");
        watched.putInt("b", 2);
        watched.remove("a");
        watched.node("kid");
        watched.node("kid");
        watched.node("kid").removeNode();
        watched.node("last");
        done.await();
        watched.removePreferenceChangeListener(recorder);
        watched.removeNodeChangeListener(recorder);
        System.out.println(recorder.events);
        show("listener removed twice", () -> { watched.removeNodeChangeListener(recorder); return "removed"; });

        new Memory().run();
    }

    static class Recorder implements PreferenceChangeListener, NodeChangeListener {
        final List<String> events = new ArrayList<>();
        final CountDownLatch done;

        Recorder(CountDownLatch done) {
            this.done = done;
        }

        public synchronized void preferenceChange(PreferenceChangeEvent e) {
            events.add(e.getNode().name() + ":" + e.getKey() + "=" + e.getNewValue());
        }

        public synchronized void childAdded(NodeChangeEvent e) {
            events.add("+" + e.getParent().name() + "/" + e.getChild().name());
            if (e.getChild().name().equals("last")) {
                done.countDown();
            }
        }

        public synchronized void childRemoved(NodeChangeEvent e) {
            events.add("-" + e.getParent().name() + "/" + e.getChild().name());
        }
    }

    // A store in memory: which Spi calls AbstractPreferences makes, and its checks of names.
    static class Memory extends AbstractPreferences {
        final Map<String, String> values = new HashMap<>();
        final Map<String, Memory> kids = new TreeMap<>();
        static final List<String> calls = new ArrayList<>();

        Memory() {
            super(null, "");
        }

        Memory(Memory parent, String name) {
            super(parent, name);
            newNode = true;
        }

        protected void putSpi(String key, String value) { calls.add("put " + key); values.put(key, value); }
        protected String getSpi(String key) {
            if (key.equals("broken")) {
                throw new IllegalStateException("store fails");
            }
            return values.get(key);
        }
        protected void removeSpi(String key) { calls.add("remove " + key); values.remove(key); }
        protected void removeNodeSpi() { calls.add("removeNode " + absolutePath()); ((Memory) parent()).kids.remove(name()); }
        protected String[] keysSpi() { return values.keySet().toArray(new String[0]); }
        protected String[] childrenNamesSpi() { return kids.keySet().toArray(new String[0]); }
        protected AbstractPreferences childSpi(String name) {
            calls.add("child " + name);
            return kids.computeIfAbsent(name, n -> new Memory(this, n));
        }
        protected void syncSpi() { calls.add("sync " + absolutePath()); }
        protected void flushSpi() { calls.add("flush " + absolutePath()); }

        void run() throws Exception {
            node("b/c").put("k", "v");
            node("a").put("z", "1");
            System.out.println(this + " " + node("b/c") + " " + get("broken", "default") + " " + isUserNode());
            sync();
            flush();
            node("b").removeNode();
            System.out.println(calls);
            System.out.print(export(this, true));
            show("root with a name", () -> new Memory(null, "x"));
            show("name with slash", () -> new Memory(this, "a/b"));
            show("empty name", () -> new Memory(this, ""));
        }
    }
}
