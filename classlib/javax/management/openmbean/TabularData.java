package javax.management.openmbean;

import java.util.Collection;
import java.util.Set;

/** A value of a tabular type: composite rows, each found by the values of its index items. */
public interface TabularData {
    TabularType getTabularType();

    Object[] calculateIndex(CompositeData value);

    int size();

    boolean isEmpty();

    boolean containsKey(Object[] key);

    boolean containsValue(CompositeData value);

    CompositeData get(Object[] key);

    void put(CompositeData value);

    CompositeData remove(Object[] key);

    void putAll(CompositeData[] values);

    void clear();

    Set<?> keySet();

    Collection<?> values();

    boolean equals(Object obj);

    int hashCode();

    String toString();
}
