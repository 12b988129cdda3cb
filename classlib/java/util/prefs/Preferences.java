package java.util.prefs;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.Iterator;
import java.util.ServiceLoader;

/**
 * A node of a tree of preferences: the user's tree or the system's. The trees come from the
 * factory the java.util.prefs.PreferencesFactory property names, else from the first factory
 * installed as a service, else from the file-backed one of this library.
 */
public abstract class Preferences {
    public static final int MAX_KEY_LENGTH = 80;
    public static final int MAX_VALUE_LENGTH = 8 * 1024;
    public static final int MAX_NAME_LENGTH = 80;

    private static PreferencesFactory factory;

    protected Preferences() {
    }

    private static synchronized PreferencesFactory factory() {
        if (factory == null) {
            factory = findFactory();
        }
        return factory;
    }

    private static PreferencesFactory findFactory() {
        String name = System.getProperty("java.util.prefs.PreferencesFactory");
        if (name != null) {
            try {
                return (PreferencesFactory) Class.forName(name, false, ClassLoader.getSystemClassLoader()).newInstance();
            } catch (Exception e) {
                throw new InternalError("Can't instantiate Preferences factory " + name, e);
            }
        }
        Iterator<PreferencesFactory> installed =
                ServiceLoader.load(PreferencesFactory.class, ClassLoader.getSystemClassLoader()).iterator();
        if (installed.hasNext()) {
            return installed.next();
        }
        return new FilePreferencesFactory();
    }

    public static Preferences userNodeForPackage(Class<?> c) {
        return userRoot().node(nodeName(c));
    }

    public static Preferences systemNodeForPackage(Class<?> c) {
        return systemRoot().node(nodeName(c));
    }

    private static String nodeName(Class<?> c) {
        if (c.isArray()) {
            throw new IllegalArgumentException("Arrays have no associated preferences node.");
        }
        String className = c.getName();
        int end = className.lastIndexOf('.');
        if (end < 0) {
            return "/<unnamed>";
        }
        return "/" + className.substring(0, end).replace('.', '/');
    }

    public static Preferences userRoot() {
        return factory().userRoot();
    }

    public static Preferences systemRoot() {
        return factory().systemRoot();
    }

    public static void importPreferences(InputStream is) throws IOException, InvalidPreferencesFormatException {
        PreferencesXml.importPreferences(is);
    }

    public abstract void put(String key, String value);

    public abstract String get(String key, String def);

    public abstract void remove(String key);

    public abstract void clear() throws BackingStoreException;

    public abstract void putInt(String key, int value);

    public abstract int getInt(String key, int def);

    public abstract void putLong(String key, long value);

    public abstract long getLong(String key, long def);

    public abstract void putBoolean(String key, boolean value);

    public abstract boolean getBoolean(String key, boolean def);

    public abstract void putFloat(String key, float value);

    public abstract float getFloat(String key, float def);

    public abstract void putDouble(String key, double value);

    public abstract double getDouble(String key, double def);

    public abstract void putByteArray(String key, byte[] value);

    public abstract byte[] getByteArray(String key, byte[] def);

    public abstract String[] keys() throws BackingStoreException;

    public abstract String[] childrenNames() throws BackingStoreException;

    public abstract Preferences parent();

    public abstract Preferences node(String pathName);

    public abstract boolean nodeExists(String pathName) throws BackingStoreException;

    public abstract void removeNode() throws BackingStoreException;

    public abstract String name();

    public abstract String absolutePath();

    public abstract boolean isUserNode();

    public abstract String toString();

    public abstract void flush() throws BackingStoreException;

    public abstract void sync() throws BackingStoreException;

    public abstract void addPreferenceChangeListener(PreferenceChangeListener pcl);

    public abstract void removePreferenceChangeListener(PreferenceChangeListener pcl);

    public abstract void addNodeChangeListener(NodeChangeListener ncl);

    public abstract void removeNodeChangeListener(NodeChangeListener ncl);

    public abstract void exportNode(OutputStream os) throws IOException, BackingStoreException;

    public abstract void exportSubtree(OutputStream os) throws IOException, BackingStoreException;
}
