package javax.management.openmbean;

import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Tabular data kept as a map, in the order rows were put, from each row's index (a list of its
 * index items' values) to the row.
 */
public class TabularDataSupport implements TabularData, Map<Object, Object>, Cloneable, java.io.Serializable {
    static final long serialVersionUID = 5720150593236309827L;

    private Map<Object, CompositeData> dataMap;
    private final TabularType tabularType;

    public TabularDataSupport(TabularType tabularType) {
        this(tabularType, 16, 0.75f);
    }

    public TabularDataSupport(TabularType tabularType, int initialCapacity, float loadFactor) {
        if (tabularType == null) {
            throw new IllegalArgumentException("Argument tabularType cannot be null.");
        }
        this.tabularType = tabularType;
        this.dataMap = new LinkedHashMap<Object, CompositeData>(initialCapacity, loadFactor);
    }

    public TabularType getTabularType() {
        return tabularType;
    }

    public Object[] calculateIndex(CompositeData value) {
        checkRow(value);
        return index(value).toArray();
    }

    private List<?> index(CompositeData value) {
        List<String> names = tabularType.getIndexNames();
        return Collections.unmodifiableList(Arrays.asList(value.getAll(names.toArray(new String[names.size()]))));
    }

    private void checkRow(CompositeData value) {
        if (value == null) {
            throw new NullPointerException("Argument value cannot be null.");
        }
        if (!tabularType.getRowType().isValue(value)) {
            throw new InvalidOpenTypeException("Argument value's composite type [" + value.getCompositeType()
                + "] is not assignable to this TabularData instance's row type [" + tabularType.getRowType() + "].");
        }
    }

    private List<?> key(Object[] key) {
        if (key == null || key.length == 0) {
            throw new NullPointerException("Argument key cannot be null or empty.");
        }
        List<String> names = tabularType.getIndexNames();
        if (key.length != names.size()) {
            throw new InvalidKeyException("Argument key's length=" + key.length
                + " is different from the number of item values, which is " + names.size()
                + ", specified in the indexing rule of this TabularData instance.");
        }
        for (int i = 0; i < key.length; i++) {
            OpenType<?> type = tabularType.getRowType().getType(names.get(i));
            if (key[i] != null && !type.isValue(key[i])) {
                throw new InvalidKeyException("Argument element key[" + i + "] is not a value for the open type expected for this element of the index, whose name is \""
                    + names.get(i) + "\" and whose open type is " + type);
            }
        }
        return Collections.unmodifiableList(Arrays.asList(key.clone()));
    }

    public boolean containsKey(Object[] key) {
        return key != null && dataMap.containsKey(Arrays.asList(key));
    }

    public boolean containsValue(CompositeData value) {
        return dataMap.containsValue(value);
    }

    public CompositeData get(Object[] key) {
        return dataMap.get(key(key));
    }

    public void put(CompositeData value) {
        checkRow(value);
        List<?> index = index(value);
        if (dataMap.containsKey(index)) {
            throw new KeyAlreadyExistsException("Argument value's index, calculated according to this TabularData instance's tabularType, already refers to a value in this table.");
        }
        dataMap.put(index, value);
    }

    public CompositeData remove(Object[] key) {
        return dataMap.remove(key(key));
    }

    public void putAll(CompositeData[] values) {
        if (values == null || values.length == 0) {
            return;
        }
        java.util.Set<List<?>> indexes = new java.util.HashSet<List<?>>();
        for (CompositeData value : values) {
            checkRow(value);
            List<?> index = index(value);
            if (!indexes.add(index) || dataMap.containsKey(index)) {
                throw new KeyAlreadyExistsException("Argument elements values[i] and values[j] have the same indexes, calculated according to this TabularData instance's tabularType.");
            }
        }
        for (CompositeData value : values) {
            dataMap.put(index(value), value);
        }
    }

    public void clear() {
        dataMap.clear();
    }

    public int size() {
        return dataMap.size();
    }

    public boolean isEmpty() {
        return dataMap.isEmpty();
    }

    // ---- the map view: keys are index lists (or arrays when asked), values are rows

    public boolean containsKey(Object key) {
        return key instanceof Object[] ? containsKey((Object[]) key) : dataMap.containsKey(key);
    }

    public boolean containsValue(Object value) {
        return dataMap.containsValue(value);
    }

    public Object get(Object key) {
        return key instanceof Object[] ? get((Object[]) key) : get((Object[]) ((List<?>) key).toArray());
    }

    public Object put(Object key, Object value) {
        put((CompositeData) value);
        return value;
    }

    public Object remove(Object key) {
        return key instanceof Object[] ? remove((Object[]) key) : remove((Object[]) ((List<?>) key).toArray());
    }

    public void putAll(Map<?, ?> t) {
        if (t == null || t.isEmpty()) {
            return;
        }
        putAll(t.values().toArray(new CompositeData[t.size()]));
    }

    @SuppressWarnings("unchecked")
    public Set<Object> keySet() {
        return (Set<Object>) (Set<?>) dataMap.keySet();
    }

    @SuppressWarnings("unchecked")
    public Collection<Object> values() {
        return (Collection<Object>) (Collection<?>) dataMap.values();
    }

    @SuppressWarnings("unchecked")
    public Set<Map.Entry<Object, Object>> entrySet() {
        return (Set<Map.Entry<Object, Object>>) (Set<?>) dataMap.entrySet();
    }

    public Object clone() {
        try {
            TabularDataSupport copy = (TabularDataSupport) super.clone();
            copy.dataMap = new LinkedHashMap<Object, CompositeData>(dataMap);
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof TabularData)) {
            return false;
        }
        TabularData other = (TabularData) obj;
        if (!tabularType.equals(other.getTabularType()) || size() != other.size()) {
            return false;
        }
        for (CompositeData row : dataMap.values()) {
            if (!other.containsValue(row)) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int hash = tabularType.hashCode();
        for (CompositeData row : dataMap.values()) {
            hash += row.hashCode();
        }
        return hash;
    }

    public String toString() {
        return getClass().getName() + "(tabularType=" + tabularType + ",contents=" + dataMap + ")";
    }
}
