package java.util.prefs;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Preferences kept in the file system: a node is a directory below its tree's root directory
 * (${java.util.prefs.userRoot or user.home}/.java/.userPrefs for the user,
 * ${java.util.prefs.systemRoot or /etc/.java}/.systemPrefs for the system when that directory
 * exists, else ${java.home}/.systemPrefs), its preferences the
 * map file prefs.xml in it. A directory is named after its node when the name has only printable
 * ASCII other than '/', '.' and '_'; otherwise it is '_' and the name's UTF-16 bytes in a base 64
 * alphabet of characters that are safe in file names, so no name reaches outside its parent.
 *
 * Changes are kept in memory and written by flush and sync, every java.util.prefs.syncInterval
 * seconds (30 by default) and when the VM exits. Writing merges: the node's file is read again,
 * the changes made here since the last write are applied over it, and the result replaces the
 * file through a temporary file and a rename, so a reader never sees half a file.
 */
class FilePreferences extends AbstractPreferences {
    private static final String MAP_FILE = "prefs.xml";
    private static final String TEMP_FILE = "prefs.tmp";
    private static final String BAD_FILE = "IncorrectFormatPrefs.xml";
    private static final String ALT_BASE64 = "!\"#$%&'(),-.:;<>@[]^`_{|}~abcdefghijklmnopqrstuvwxyz0123456789+?";

    private static FilePreferences userRoot;
    private static FilePreferences systemRoot;
    private static boolean syncStarted;

    private final boolean user;
    private final File dir;
    private TreeMap<String, String> cache;               // null until read
    private final List<String[]> changes = new ArrayList<String[]>();   // {key, value or null}
    private boolean unwritten;                           // made here, its directory not yet

    static synchronized Preferences userTree() {
        if (userRoot == null) {
            String base = System.getProperty("java.util.prefs.userRoot", System.getProperty("user.home"));
            userRoot = new FilePreferences(true, new File(new File(base, ".java"), ".userPrefs"));
            startSync();
        }
        return userRoot;
    }

    static synchronized Preferences systemTree() {
        if (systemRoot == null) {
            String base = System.getProperty("java.util.prefs.systemRoot", "/etc/.java");
            File dir = new File(base, ".systemPrefs");
            if (!dir.isDirectory()) {
                dir = new File(System.getProperty("java.home"), ".systemPrefs");
            }
            systemRoot = new FilePreferences(false, dir);
            startSync();
        }
        return systemRoot;
    }

    private FilePreferences(boolean user, File dir) {
        super(null, "");
        this.user = user;
        this.dir = dir;
    }

    private FilePreferences(FilePreferences parent, String name) {
        super(parent, name);
        this.user = parent.user;
        this.dir = new File(parent.dir, dirName(name));
        this.newNode = !dir.exists();
        this.unwritten = newNode;
    }

    public boolean isUserNode() {
        return user;
    }

    // ---- writing in the background ----

    private static void startSync() {
        if (syncStarted) {
            return;
        }
        syncStarted = true;
        long seconds = Math.max(1, Long.getLong("java.util.prefs.syncInterval", 30L));
        java.util.Timer timer = new java.util.Timer("Preferences sync", true);
        timer.schedule(new java.util.TimerTask() {
            public void run() {
                syncRoots();
            }
        }, seconds * 1000, seconds * 1000);
        Runtime.getRuntime().addShutdownHook(new Thread("Preferences sync at exit") {
            public void run() {
                syncRoots();
            }
        });
    }

    private static void syncRoots() {
        FilePreferences[] roots;
        synchronized (FilePreferences.class) {
            roots = new FilePreferences[] {userRoot, systemRoot};
        }
        for (FilePreferences root : roots) {
            if (root != null) {
                try {
                    root.flush();
                } catch (BackingStoreException e) {
                    // tried again at the next interval
                }
            }
        }
    }

    // ---- node names and directory names ----

    private static boolean plain(String name) {
        for (int i = 0; i < name.length(); i++) {
            char c = name.charAt(i);
            if (c < 0x20 || c > 0x7e || c == '/' || c == '.' || c == '_') {
                return false;
            }
        }
        return true;
    }

    static String dirName(String name) {
        if (plain(name)) {
            return name;
        }
        byte[] bytes = new byte[name.length() * 2];
        for (int i = 0; i < name.length(); i++) {
            bytes[2 * i] = (byte) (name.charAt(i) >> 8);
            bytes[2 * i + 1] = (byte) name.charAt(i);
        }
        StringBuilder out = new StringBuilder("_");
        for (int i = 0; i < bytes.length; i += 3) {
            int n = Math.min(3, bytes.length - i);
            int group = 0;
            for (int j = 0; j < 3; j++) {
                group = group << 8 | (j < n ? bytes[i + j] & 0xff : 0);
            }
            for (int j = 0; j < 4; j++) {
                out.append(j <= n ? ALT_BASE64.charAt(group >> (18 - 6 * j) & 0x3f) : '=');
            }
        }
        return out.toString();
    }

    /** The node name of a directory name; null for a name dirName cannot have made. */
    static String nodeName(String dirName) {
        if (!dirName.startsWith("_")) {
            return plain(dirName) ? dirName : null;
        }
        String code = dirName.substring(1);
        if (code.length() % 4 != 0) {
            return null;
        }
        byte[] bytes = new byte[code.length() / 4 * 3];
        int length = 0;
        for (int i = 0; i < code.length(); i += 4) {
            int group = 0;
            int digits = 0;
            for (int j = 0; j < 4; j++) {
                char c = code.charAt(i + j);
                int v = c == '=' ? 0 : ALT_BASE64.indexOf(c);
                if (v < 0 || (c == '=' && i + 4 != code.length())) {
                    return null;
                }
                if (c != '=') {
                    digits++;
                }
                group = group << 6 | v;
            }
            for (int j = 0; j < digits - 1; j++) {
                bytes[length++] = (byte) (group >> (16 - 8 * j));
            }
        }
        if (length % 2 != 0) {
            return null;
        }
        StringBuilder name = new StringBuilder();
        for (int i = 0; i < length; i += 2) {
            name.append((char) ((bytes[i] & 0xff) << 8 | (bytes[i + 1] & 0xff)));
        }
        return name.toString();
    }

    // ---- the store ----

    public void put(String key, String value) {
        if (key != null && key.indexOf('\u0000') >= 0) {
            throw new IllegalArgumentException("Key contains code point U+0000");
        }
        if (value != null && value.indexOf('\u0000') >= 0) {
            throw new IllegalArgumentException("Value contains code point U+0000");
        }
        super.put(key, value);
    }

    private TreeMap<String, String> cache() {
        if (cache == null) {
            cache = readFile();
        }
        return cache;
    }

    // The node's file as a map; a file that is not a map file is renamed out of the way.
    private TreeMap<String, String> readFile() {
        File file = new File(dir, MAP_FILE);
        if (!file.exists()) {
            return new TreeMap<String, String>();
        }
        try (InputStream in = new FileInputStream(file)) {
            return PreferencesXml.readMap(in);
        } catch (InvalidPreferencesFormatException e) {
            file.renameTo(new File(dir, BAD_FILE));
            return new TreeMap<String, String>();
        } catch (IOException e) {
            return new TreeMap<String, String>();
        }
    }

    protected void putSpi(String key, String value) {
        cache().put(key, value);
        changes.add(new String[] {key, value});
    }

    protected String getSpi(String key) {
        return cache().get(key);
    }

    protected void removeSpi(String key) {
        if (cache().remove(key) != null) {
            changes.add(new String[] {key, null});
        }
    }

    protected String[] keysSpi() {
        return cache().keySet().toArray(new String[0]);
    }

    protected String[] childrenNamesSpi() {
        List<String> names = new ArrayList<String>();
        File[] files = dir.listFiles();
        if (files != null) {
            for (File f : files) {
                String name = f.isDirectory() ? nodeName(f.getName()) : null;
                if (name != null) {
                    names.add(name);
                }
            }
        }
        return names.toArray(new String[names.size()]);
    }

    protected AbstractPreferences childSpi(String name) {
        return new FilePreferences(this, name);
    }

    protected void removeNodeSpi() throws BackingStoreException {
        File file = new File(dir, MAP_FILE);
        if (file.exists() && !file.delete()) {
            throw new BackingStoreException("Couldn't delete file: " + file);
        }
        new File(dir, TEMP_FILE).delete();
        new File(dir, BAD_FILE).delete();
        if (dir.exists() && !dir.delete()) {
            throw new BackingStoreException("Couldn't delete dir: " + dir);
        }
        cache = new TreeMap<String, String>();
        changes.clear();
    }

    protected void syncSpi() throws BackingStoreException {
        write(true);
    }

    protected void flushSpi() throws BackingStoreException {
        if (!isRemoved()) {
            write(false);
        }
    }

    // Applies this VM's changes over the file's current content and writes the result when
    // anything changed; a sync also takes the file's content into the cache when nothing did.
    private void write(boolean reread) throws BackingStoreException {
        if ((unwritten || !changes.isEmpty()) && !dir.exists() && !dir.mkdirs()) {
            throw new BackingStoreException("Couldn't create directory " + dir);
        }
        unwritten = false;
        if (changes.isEmpty()) {
            if (reread) {
                cache = readFile();
            }
            return;
        }
        TreeMap<String, String> merged = readFile();
        for (String[] change : changes) {
            if (change[1] == null) {
                merged.remove(change[0]);
            } else {
                merged.put(change[0], change[1]);
            }
        }
        File temp = new File(dir, TEMP_FILE);
        try (OutputStream out = new FileOutputStream(temp)) {
            PreferencesXml.writeMap(out, merged);
        } catch (IOException e) {
            temp.delete();
            throw new BackingStoreException(e);
        }
        if (!temp.renameTo(new File(dir, MAP_FILE))) {
            temp.delete();
            throw new BackingStoreException("Can't rename " + temp + " to " + MAP_FILE);
        }
        cache = merged;
        changes.clear();
    }
}
