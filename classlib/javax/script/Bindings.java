package javax.script;

import java.util.Map;

/** Named values a script sees; names are non-empty strings. */
public interface Bindings extends Map<String, Object> {
    Object put(String name, Object value);

    void putAll(Map<? extends String, ? extends Object> toMerge);

    boolean containsKey(Object key);

    Object get(Object key);

    Object remove(Object key);
}
