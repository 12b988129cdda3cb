package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.Reader;

/** A bundle of strings read in the properties format. */
public class PropertyResourceBundle extends ResourceBundle {
    private final Map<String, Object> lookup;

    public PropertyResourceBundle(InputStream stream) throws IOException {
        Properties properties = new Properties();
        properties.load(stream);
        lookup = copy(properties);
    }

    public PropertyResourceBundle(Reader reader) throws IOException {
        Properties properties = new Properties();
        properties.load(reader);
        lookup = copy(properties);
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> copy(Properties properties) {
        return new HashMap<String, Object>((Map<String, Object>) (Map<?, ?>) properties);
    }

    @Override
    public Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return lookup.get(key);
    }

    @Override
    public Enumeration<String> getKeys() {
        return new KeyEnumeration(lookup.keySet(), parent != null ? parent.getKeys() : null);
    }

    @Override
    protected Set<String> handleKeySet() {
        return lookup.keySet();
    }
}
