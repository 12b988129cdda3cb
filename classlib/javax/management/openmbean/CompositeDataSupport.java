package javax.management.openmbean;

import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.Map;
import java.util.SortedMap;
import java.util.TreeMap;

/** Composite data kept as a map from item names to values, checked against the composite type. */
public class CompositeDataSupport implements CompositeData, java.io.Serializable {
    static final long serialVersionUID = 8003518976613702244L;

    private final SortedMap<String, Object> contents;
    private final CompositeType compositeType;

    public CompositeDataSupport(CompositeType compositeType, String[] itemNames, Object[] itemValues)
            throws OpenDataException {
        this(compositeType, map(itemNames, itemValues));
    }

    private static SortedMap<String, Object> map(String[] itemNames, Object[] itemValues) {
        if (itemNames == null || itemValues == null) {
            throw new IllegalArgumentException("Null itemNames or itemValues");
        }
        if (itemNames.length == 0 || itemValues.length == 0) {
            throw new IllegalArgumentException("Empty itemNames or itemValues");
        }
        if (itemNames.length != itemValues.length) {
            throw new IllegalArgumentException("Different lengths: itemNames[" + itemNames.length + "], itemValues["
                + itemValues.length + "]");
        }
        SortedMap<String, Object> map = new TreeMap<String, Object>();
        for (int i = 0; i < itemNames.length; i++) {
            String name = itemNames[i];
            if (name == null || name.equals("")) {
                throw new IllegalArgumentException("Null or empty item name");
            }
            if (map.containsKey(name)) {
                throw new IllegalArgumentException("Duplicate item name " + name);
            }
            map.put(name, itemValues[i]);
        }
        return map;
    }

    public CompositeDataSupport(CompositeType compositeType, Map<String, ?> items) throws OpenDataException {
        if (compositeType == null) {
            throw new IllegalArgumentException("Argument compositeType cannot be null.");
        }
        if (items == null || items.isEmpty()) {
            throw new IllegalArgumentException("Argument items cannot be null or empty.");
        }
        SortedMap<String, Object> sorted = new TreeMap<String, Object>();
        for (Map.Entry<String, ?> item : items.entrySet()) {
            if (item.getKey() == null || item.getKey().equals("")) {
                throw new IllegalArgumentException("Null or empty item name");
            }
            sorted.put(item.getKey(), item.getValue());
        }
        if (!sorted.keySet().equals(compositeType.keySet())) {
            throw new OpenDataException("Item names do not match CompositeType: names in items but not in CompositeType: "
                + minus(sorted.keySet(), compositeType.keySet()) + "; names in CompositeType but not in items: "
                + minus(compositeType.keySet(), sorted.keySet()));
        }
        for (Map.Entry<String, Object> item : sorted.entrySet()) {
            Object value = item.getValue();
            OpenType<?> type = compositeType.getType(item.getKey());
            if (value != null && !type.isValue(value)) {
                throw new OpenDataException("Argument value of wrong type for item " + item.getKey() + ": value " + value
                    + ", type " + type);
            }
        }
        this.compositeType = compositeType;
        this.contents = sorted;
    }

    private static java.util.Set<String> minus(java.util.Set<String> a, java.util.Set<String> b) {
        java.util.Set<String> rest = new java.util.TreeSet<String>(a);
        rest.removeAll(b);
        return rest;
    }

    public CompositeType getCompositeType() {
        return compositeType;
    }

    public Object get(String key) {
        if (key == null || key.trim().equals("")) {
            throw new IllegalArgumentException("Argument key cannot be a null or empty String.");
        }
        if (!contents.containsKey(key.trim())) {
            throw new InvalidKeyException("Argument key=\"" + key.trim()
                + "\" is not an existing item name for this CompositeData instance.");
        }
        return contents.get(key.trim());
    }

    public Object[] getAll(String[] keys) {
        if (keys == null) {
            return new Object[0];
        }
        Object[] values = new Object[keys.length];
        for (int i = 0; i < keys.length; i++) {
            values[i] = get(keys[i]);
        }
        return values;
    }

    public boolean containsKey(String key) {
        return key != null && !key.trim().equals("") && contents.containsKey(key);
    }

    public boolean containsValue(Object value) {
        return contents.containsValue(value);
    }

    public Collection<?> values() {
        return Collections.unmodifiableCollection(contents.values());
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (!(obj instanceof CompositeData)) {
            return false;
        }
        CompositeData other = (CompositeData) obj;
        if (!compositeType.equals(other.getCompositeType()) || contents.size() != other.values().size()) {
            return false;
        }
        for (Map.Entry<String, Object> item : contents.entrySet()) {
            if (!Arrays.deepEquals(new Object[] {item.getValue()}, new Object[] {other.get(item.getKey())})) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int hash = compositeType.hashCode();
        for (Object value : contents.values()) {
            if (value instanceof Object[]) {
                hash += Arrays.deepHashCode((Object[]) value);
            } else if (value != null && value.getClass().isArray()) {
                hash += Arrays.deepHashCode(new Object[] {value}) - 31;
            } else if (value != null) {
                hash += value.hashCode();
            }
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder(getClass().getName()).append("(compositeType=").append(compositeType)
            .append(",contents={");
        boolean first = true;
        for (Map.Entry<String, Object> item : contents.entrySet()) {
            text.append(first ? "" : ", ").append(item.getKey()).append('=');
            Object value = item.getValue();
            if (value != null && value.getClass().isArray()) {
                String all = Arrays.deepToString(new Object[] {value});
                text.append(all, 1, all.length() - 1);
            } else {
                text.append(value);
            }
            first = false;
        }
        return text.append("})").toString();
    }
}
