package java.util;

/** A bundle whose contents a subclass gives as key and value pairs. */
public abstract class ListResourceBundle extends ResourceBundle {
    private volatile Map<String, Object> lookup;

    public ListResourceBundle() {
    }

    @Override
    public final Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return lookup().get(key);
    }

    @Override
    public Enumeration<String> getKeys() {
        return new KeyEnumeration(lookup().keySet(), parent != null ? parent.getKeys() : null);
    }

    @Override
    protected Set<String> handleKeySet() {
        return lookup().keySet();
    }

    protected abstract Object[][] getContents();

    private synchronized Map<String, Object> lookup() {
        Map<String, Object> m = lookup;
        if (m == null) {
            Object[][] contents = getContents();
            m = new HashMap<String, Object>(contents.length);
            for (Object[] pair : contents) {
                String key = (String) pair[0];
                Object value = pair[1];
                if (key == null || value == null) {
                    throw new NullPointerException();
                }
                m.put(key, value);
            }
            lookup = m;
        }
        return m;
    }
}
