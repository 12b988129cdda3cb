package java.util;

/** A table of string properties with an optional table of defaults. */
public class Properties extends Hashtable<Object, Object> {
    private static final long serialVersionUID = 4112578634029874840L;

    protected Properties defaults;

    public Properties() {
        this(null);
    }

    public Properties(Properties defaults) {
        this.defaults = defaults;
    }

    public synchronized Object setProperty(String key, String value) {
        return put(key, value);
    }

    public String getProperty(String key) {
        Object v = super.get(key);
        String s = (v instanceof String) ? (String) v : null;
        return (s == null && defaults != null) ? defaults.getProperty(key) : s;
    }

    public String getProperty(String key, String defaultValue) {
        String v = getProperty(key);
        return v == null ? defaultValue : v;
    }

    public Enumeration<?> propertyNames() {
        return keys();
    }
}
