package javax.management.openmbean;

import java.util.Collection;

/** A value of a composite type: one value per item. */
public interface CompositeData {
    CompositeType getCompositeType();

    Object get(String key);

    Object[] getAll(String[] keys);

    boolean containsKey(String key);

    boolean containsValue(Object value);

    Collection<?> values();

    boolean equals(Object obj);

    int hashCode();

    String toString();
}
