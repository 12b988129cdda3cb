package java.util.prefs;

import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Base64;
import java.util.EventObject;
import java.util.HashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.StringTokenizer;
import java.util.TreeSet;

/**
 * The node logic of a preferences tree over a store that implements the *Spi methods: argument
 * checks, the cache of child nodes, paths, removal and the delivery of change events, which a
 * single daemon thread hands to the listeners in the order the changes were made.
 */
public abstract class AbstractPreferences extends Preferences {
    private static final String[] EMPTY = new String[0];

    private final String name;
    private final String absolutePath;
    final AbstractPreferences parent;
    private final AbstractPreferences root;

    protected boolean newNode = false;

    protected final Object lock = new Object();

    private final Map<String, AbstractPreferences> kidCache = new HashMap<String, AbstractPreferences>();
    private boolean removed = false;
    private PreferenceChangeListener[] prefListeners = new PreferenceChangeListener[0];
    private NodeChangeListener[] nodeListeners = new NodeChangeListener[0];

    protected AbstractPreferences(AbstractPreferences parent, String name) {
        if (parent == null) {
            if (!name.equals("")) {
                throw new IllegalArgumentException("Root name '" + name + "' must be \"\"");
            }
            this.absolutePath = "/";
            this.root = this;
        } else {
            if (name.indexOf('/') != -1) {
                throw new IllegalArgumentException("Name '" + name + "' contains '/'");
            }
            if (name.equals("")) {
                throw new IllegalArgumentException("Illegal name: empty string");
            }
            this.root = parent.root;
            this.absolutePath = parent == root ? "/" + name : parent.absolutePath() + "/" + name;
        }
        this.name = name;
        this.parent = parent;
    }

    private void checkRemoved() {
        if (removed) {
            throw new IllegalStateException("Node has been removed.");
        }
    }

    // ---- values ----

    public void put(String key, String value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        if (key.length() > MAX_KEY_LENGTH) {
            throw new IllegalArgumentException("Key too long: " + key);
        }
        if (value.length() > MAX_VALUE_LENGTH) {
            throw new IllegalArgumentException("Value too long: " + value);
        }
        synchronized (lock) {
            checkRemoved();
            putSpi(key, value);
            enqueuePreferenceChange(key, value);
        }
    }

    public String get(String key, String def) {
        if (key == null) {
            throw new NullPointerException("Null key");
        }
        synchronized (lock) {
            checkRemoved();
            String result = null;
            try {
                result = getSpi(key);
            } catch (Exception e) {
                // a store that cannot answer yields the default
            }
            return result == null ? def : result;
        }
    }

    public void remove(String key) {
        if (key == null) {
            throw new NullPointerException("Specified key cannot be null");
        }
        synchronized (lock) {
            checkRemoved();
            removeSpi(key);
            enqueuePreferenceChange(key, null);
        }
    }

    public void clear() throws BackingStoreException {
        synchronized (lock) {
            for (String key : keys()) {
                remove(key);
            }
        }
    }

    // The value of a key read by a parser; the default when there is none or it does not parse.
    private <T> T parsed(String key, T def, java.util.function.Function<String, T> parser) {
        String value = get(key, null);
        if (value == null) {
            return def;
        }
        try {
            return parser.apply(value);
        } catch (NumberFormatException e) {
            return def;
        }
    }

    public void putInt(String key, int value) {
        put(key, Integer.toString(value));
    }

    public int getInt(String key, int def) {
        return parsed(key, def, Integer::valueOf);
    }

    public void putLong(String key, long value) {
        put(key, Long.toString(value));
    }

    public long getLong(String key, long def) {
        return parsed(key, def, Long::valueOf);
    }

    public void putBoolean(String key, boolean value) {
        put(key, String.valueOf(value));
    }

    public boolean getBoolean(String key, boolean def) {
        String value = get(key, null);
        if (value != null) {
            if (value.equalsIgnoreCase("true")) {
                return true;
            }
            if (value.equalsIgnoreCase("false")) {
                return false;
            }
        }
        return def;
    }

    public void putFloat(String key, float value) {
        put(key, Float.toString(value));
    }

    public float getFloat(String key, float def) {
        return parsed(key, def, Float::valueOf);
    }

    public void putDouble(String key, double value) {
        put(key, Double.toString(value));
    }

    public double getDouble(String key, double def) {
        return parsed(key, def, Double::valueOf);
    }

    public void putByteArray(String key, byte[] value) {
        put(key, Base64.getEncoder().encodeToString(value));
    }

    public byte[] getByteArray(String key, byte[] def) {
        String value = get(key, null);
        if (value == null || value.length() % 4 != 0) {
            return def;
        }
        try {
            return Base64.getDecoder().decode(value);
        } catch (IllegalArgumentException e) {
            return def;
        }
    }

    public String[] keys() throws BackingStoreException {
        synchronized (lock) {
            checkRemoved();
            return keysSpi();
        }
    }

    // ---- the tree ----

    public String[] childrenNames() throws BackingStoreException {
        synchronized (lock) {
            checkRemoved();
            TreeSet<String> names = new TreeSet<String>(kidCache.keySet());
            for (String kid : childrenNamesSpi()) {
                names.add(kid);
            }
            return names.toArray(EMPTY);
        }
    }

    protected final AbstractPreferences[] cachedChildren() {
        return kidCache.values().toArray(new AbstractPreferences[kidCache.size()]);
    }

    public Preferences parent() {
        synchronized (lock) {
            checkRemoved();
            return parent;
        }
    }

    public Preferences node(String path) {
        synchronized (lock) {
            checkRemoved();
            if (path.equals("")) {
                return this;
            }
            if (path.equals("/")) {
                return root;
            }
            if (path.charAt(0) != '/') {
                return node(new StringTokenizer(path, "/", true));
            }
        }
        return root.node(new StringTokenizer(path.substring(1), "/", true));
    }

    private Preferences node(StringTokenizer path) {
        String token = path.nextToken();
        if (token.equals("/")) {
            throw new IllegalArgumentException("Consecutive slashes in path");
        }
        AbstractPreferences child;
        synchronized (lock) {
            child = kidCache.get(token);
            if (child == null) {
                if (token.length() > MAX_NAME_LENGTH) {
                    throw new IllegalArgumentException("Node name " + token + " too long");
                }
                child = childSpi(token);
                if (child.newNode) {
                    enqueueNodeChange(child, true);
                }
                kidCache.put(token, child);
            }
        }
        if (!path.hasMoreTokens()) {
            return child;
        }
        path.nextToken();
        if (!path.hasMoreTokens()) {
            throw new IllegalArgumentException("Path ends with slash");
        }
        return child.node(path);
    }

    public boolean nodeExists(String path) throws BackingStoreException {
        synchronized (lock) {
            if (path.equals("")) {
                return !removed;
            }
            checkRemoved();
            if (path.equals("/")) {
                return true;
            }
            if (path.charAt(0) != '/') {
                return nodeExists(new StringTokenizer(path, "/", true));
            }
        }
        return root.nodeExists(new StringTokenizer(path.substring(1), "/", true));
    }

    private boolean nodeExists(StringTokenizer path) throws BackingStoreException {
        String token = path.nextToken();
        if (token.equals("/")) {
            throw new IllegalArgumentException("Consecutive slashes in path");
        }
        AbstractPreferences child;
        synchronized (lock) {
            child = kidCache.get(token);
            if (child == null) {
                child = getChild(token);
            }
        }
        if (child == null) {
            return false;
        }
        if (!path.hasMoreTokens()) {
            return true;
        }
        path.nextToken();
        if (!path.hasMoreTokens()) {
            throw new IllegalArgumentException("Path ends with slash");
        }
        return child.nodeExists(path);
    }

    protected AbstractPreferences getChild(String nodeName) throws BackingStoreException {
        synchronized (lock) {
            for (String kid : childrenNames()) {
                if (kid.equals(nodeName)) {
                    return childSpi(kid);
                }
            }
        }
        return null;
    }

    public void removeNode() throws BackingStoreException {
        if (this == root) {
            throw new UnsupportedOperationException("Can't remove the root!");
        }
        synchronized (parent.lock) {
            removeSubtree();
            parent.kidCache.remove(name);
        }
    }

    // Removes the children first, then this node, each under its own lock.
    private void removeSubtree() throws BackingStoreException {
        synchronized (lock) {
            if (removed) {
                throw new IllegalStateException("Node already removed.");
            }
            for (String kid : childrenNamesSpi()) {
                if (!kidCache.containsKey(kid)) {
                    kidCache.put(kid, childSpi(kid));
                }
            }
            for (AbstractPreferences kid : cachedChildren()) {
                kid.removeSubtree();
                kidCache.remove(kid.name);
            }
            removeNodeSpi();
            removed = true;
            parent.enqueueNodeChange(this, false);
        }
    }

    public String name() {
        return name;
    }

    public String absolutePath() {
        return absolutePath;
    }

    public boolean isUserNode() {
        return root == Preferences.userRoot();
    }

    public String toString() {
        return (isUserNode() ? "User" : "System") + " Preference Node: " + absolutePath();
    }

    protected boolean isRemoved() {
        synchronized (lock) {
            return removed;
        }
    }

    // ---- the store ----

    public void sync() throws BackingStoreException {
        AbstractPreferences[] kids;
        synchronized (lock) {
            if (removed) {
                throw new IllegalStateException("Node has been removed");
            }
            syncSpi();
            kids = cachedChildren();
        }
        for (AbstractPreferences kid : kids) {
            kid.sync();
        }
    }

    public void flush() throws BackingStoreException {
        AbstractPreferences[] kids;
        synchronized (lock) {
            flushSpi();
            if (removed) {
                return;
            }
            kids = cachedChildren();
        }
        for (AbstractPreferences kid : kids) {
            kid.flush();
        }
    }

    protected abstract void putSpi(String key, String value);

    protected abstract String getSpi(String key);

    protected abstract void removeSpi(String key);

    protected abstract void removeNodeSpi() throws BackingStoreException;

    protected abstract String[] keysSpi() throws BackingStoreException;

    protected abstract String[] childrenNamesSpi() throws BackingStoreException;

    protected abstract AbstractPreferences childSpi(String name);

    protected abstract void syncSpi() throws BackingStoreException;

    protected abstract void flushSpi() throws BackingStoreException;

    // ---- export ----

    public void exportNode(OutputStream os) throws IOException, BackingStoreException {
        PreferencesXml.export(os, this, false);
    }

    public void exportSubtree(OutputStream os) throws IOException, BackingStoreException {
        PreferencesXml.export(os, this, true);
    }

    // ---- listeners and events ----

    public void addPreferenceChangeListener(PreferenceChangeListener pcl) {
        if (pcl == null) {
            throw new NullPointerException("Change listener is null.");
        }
        synchronized (lock) {
            checkRemoved();
            prefListeners = with(prefListeners, pcl);
        }
        startDispatcher();
    }

    public void removePreferenceChangeListener(PreferenceChangeListener pcl) {
        synchronized (lock) {
            checkRemoved();
            prefListeners = without(prefListeners, pcl);
        }
    }

    public void addNodeChangeListener(NodeChangeListener ncl) {
        if (ncl == null) {
            throw new NullPointerException("Change listener is null.");
        }
        synchronized (lock) {
            checkRemoved();
            nodeListeners = with(nodeListeners, ncl);
        }
        startDispatcher();
    }

    public void removeNodeChangeListener(NodeChangeListener ncl) {
        synchronized (lock) {
            checkRemoved();
            nodeListeners = without(nodeListeners, ncl);
        }
    }

    // Listener arrays are replaced, never changed, so the dispatcher can use the one it took.
    private static <T> T[] with(T[] listeners, T listener) {
        T[] grown = java.util.Arrays.copyOf(listeners, listeners.length + 1);
        grown[listeners.length] = listener;
        return grown;
    }

    private static <T> T[] without(T[] listeners, T listener) {
        for (int i = 0; i < listeners.length; i++) {
            if (listeners[i] == listener) {
                T[] shrunk = java.util.Arrays.copyOf(listeners, listeners.length - 1);
                System.arraycopy(listeners, i + 1, shrunk, i, shrunk.length - i);
                return shrunk;
            }
        }
        throw new IllegalArgumentException("Listener not registered.");
    }

    // A node event remembers whether it tells of an addition.
    private static final class NodeEvent extends NodeChangeEvent {
        private static final long serialVersionUID = 1L;

        final boolean added;

        NodeEvent(Preferences parent, Preferences child, boolean added) {
            super(parent, child);
            this.added = added;
        }
    }

    private static final List<EventObject> EVENTS = new LinkedList<EventObject>();
    private static Thread dispatcher;

    private void enqueuePreferenceChange(String key, String newValue) {
        if (prefListeners.length != 0) {
            enqueue(new PreferenceChangeEvent(this, key, newValue));
        }
    }

    private void enqueueNodeChange(Preferences child, boolean added) {
        if (nodeListeners.length != 0) {
            enqueue(new NodeEvent(this, child, added));
        }
    }

    private static void enqueue(EventObject event) {
        synchronized (EVENTS) {
            EVENTS.add(event);
            EVENTS.notify();
        }
    }

    private static synchronized void startDispatcher() {
        if (dispatcher == null) {
            dispatcher = new Thread("Event Dispatch Thread") {
                public void run() {
                    dispatchEvents();
                }
            };
            dispatcher.setDaemon(true);
            dispatcher.start();
        }
    }

    private static void dispatchEvents() {
        while (true) {
            EventObject event;
            synchronized (EVENTS) {
                try {
                    while (EVENTS.isEmpty()) {
                        EVENTS.wait();
                    }
                    event = EVENTS.remove(0);
                } catch (InterruptedException e) {
                    return;
                }
            }
            AbstractPreferences source = (AbstractPreferences) event.getSource();
            if (event instanceof PreferenceChangeEvent) {
                PreferenceChangeListener[] listeners;
                synchronized (source.lock) {
                    listeners = source.prefListeners;
                }
                for (PreferenceChangeListener l : listeners) {
                    l.preferenceChange((PreferenceChangeEvent) event);
                }
            } else {
                NodeEvent nodeEvent = (NodeEvent) event;
                NodeChangeListener[] listeners;
                synchronized (source.lock) {
                    listeners = source.nodeListeners;
                }
                for (NodeChangeListener l : listeners) {
                    if (nodeEvent.added) {
                        l.childAdded(nodeEvent);
                    } else {
                        l.childRemoved(nodeEvent);
                    }
                }
            }
        }
    }

    // ---- what export reads ----

    /** The keys with their values in the store's order, taken under the node's lock. */
    String[][] entriesForExport() throws BackingStoreException {
        synchronized (lock) {
            if (removed) {
                throw new IllegalStateException("Node has been removed");
            }
            String[] keys = keysSpi();
            List<String[]> entries = new ArrayList<String[]>();
            for (String key : keys) {
                String value = getSpi(key);
                if (value != null) {
                    entries.add(new String[] {key, value});
                }
            }
            return entries.toArray(new String[entries.size()][]);
        }
    }
}
