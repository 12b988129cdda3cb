package java.util;

/**
 * A map whose keys are the constants of one enum type, with a value slot per constant (by
 * ordinal); iteration follows the constants' declaration order. A present null value is kept as
 * NULL, an absent one as null.
 */
public class EnumMap<K extends Enum<K>, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 458661240069192865L;

    private static final Object NULL = new Object();

    private final Class<K> keyType;
    private transient Enum<?>[] keys;
    private transient Object[] vals;
    private transient int size;
    private transient Set<Map.Entry<K, V>> entrySet;

    public EnumMap(Class<K> keyType) {
        this.keyType = keyType;
        keys = EnumSet.universeOf(keyType);
        vals = new Object[keys.length];
    }

    public EnumMap(EnumMap<K, ? extends V> m) {
        keyType = m.keyType;
        keys = m.keys;
        vals = m.vals.clone();
        size = m.size;
    }

    @SuppressWarnings("unchecked")
    public EnumMap(Map<K, ? extends V> m) {
        if (m instanceof EnumMap) {
            EnumMap<K, ? extends V> em = (EnumMap<K, ? extends V>) m;
            keyType = em.keyType;
            keys = em.keys;
            vals = em.vals.clone();
            size = em.size;
            return;
        }
        if (m.isEmpty()) {
            throw new IllegalArgumentException("Specified map is empty");
        }
        keyType = m.keySet().iterator().next().getDeclaringClass();
        keys = EnumSet.universeOf(keyType);
        vals = new Object[keys.length];
        putAll(m);
    }

    private static Object mask(Object value) {
        return value == null ? NULL : value;
    }

    @SuppressWarnings("unchecked")
    private static <V> V unmask(Object value) {
        return value == NULL ? null : (V) value;
    }

    private int index(Object key) {
        if (key == null) {
            return -1;
        }
        Class<?> c = key.getClass();
        if (c != keyType && c.getSuperclass() != keyType) {
            return -1;
        }
        return ((Enum<?>) key).ordinal();
    }

    @Override
    public int size() {
        return size;
    }

    @Override
    public boolean containsValue(Object value) {
        Object masked = mask(value);
        for (Object v : vals) {
            if (v != null && masked.equals(v)) {
                return true;
            }
        }
        return false;
    }

    @Override
    public boolean containsKey(Object key) {
        int i = index(key);
        return i >= 0 && vals[i] != null;
    }

    @Override
    public V get(Object key) {
        int i = index(key);
        return i >= 0 ? EnumMap.<V>unmask(vals[i]) : null;
    }

    @Override
    public V put(K key, V value) {
        if (key == null) {
            throw new NullPointerException();
        }
        int i = index(key);
        if (i < 0) {
            throw new ClassCastException(key.getClass() + " != " + keyType);
        }
        Object old = vals[i];
        vals[i] = mask(value);
        if (old == null) {
            size++;
        }
        return unmask(old);
    }

    @Override
    public V remove(Object key) {
        int i = index(key);
        if (i < 0 || vals[i] == null) {
            return null;
        }
        Object old = vals[i];
        clearSlot(i);
        return unmask(old);
    }

    @Override
    public void clear() {
        Arrays.fill(vals, null);
        size = 0;
    }

    @Override
    public Set<K> keySet() {
        Set<K> ks = keySet;
        if (ks == null) {
            ks = keySet = new KeySet();
        }
        return ks;
    }

    @Override
    public Collection<V> values() {
        Collection<V> vs = values;
        if (vs == null) {
            vs = values = new Values();
        }
        return vs;
    }

    @Override
    public Set<Map.Entry<K, V>> entrySet() {
        Set<Map.Entry<K, V>> es = entrySet;
        if (es == null) {
            es = entrySet = new EntrySet();
        }
        return es;
    }

    /** Whether the mapping of o (a Map.Entry) is in this map. */
    private boolean containsMapping(Object o) {
        if (!(o instanceof Map.Entry)) {
            return false;
        }
        Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
        int i = index(e.getKey());
        return i >= 0 && vals[i] != null && mask(e.getValue()).equals(vals[i]);
    }

    /** Empties slot i, which holds a value. */
    private void clearSlot(int i) {
        vals[i] = null;
        size--;
    }

    // The views, their iterators and entries carry Java 8's class names (EnumMap$KeySet, ...,
    // EnumMap$EntryIterator$Entry): a program sees them from getClass.

    private final class KeySet extends AbstractSet<K> {
        @Override
        public Iterator<K> iterator() {
            return new KeyIterator();
        }

        @Override
        public int size() {
            return size;
        }

        @Override
        public boolean contains(Object o) {
            return containsKey(o);
        }

        @Override
        public boolean remove(Object o) {
            int i = index(o);
            if (i < 0 || vals[i] == null) {
                return false;
            }
            clearSlot(i);
            return true;
        }

        @Override
        public void clear() {
            EnumMap.this.clear();
        }
    }

    private final class Values extends AbstractCollection<V> {
        @Override
        public Iterator<V> iterator() {
            return new ValueIterator();
        }

        @Override
        public int size() {
            return size;
        }

        @Override
        public boolean contains(Object o) {
            return containsValue(o);
        }

        @Override
        public boolean remove(Object o) {
            Object masked = mask(o);
            for (int i = 0; i < vals.length; i++) {
                if (vals[i] != null && masked.equals(vals[i])) {
                    clearSlot(i);
                    return true;
                }
            }
            return false;
        }

        @Override
        public void clear() {
            EnumMap.this.clear();
        }
    }

    private final class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        @Override
        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator();
        }

        @Override
        public int size() {
            return size;
        }

        @Override
        public boolean contains(Object o) {
            return containsMapping(o);
        }

        @Override
        public boolean remove(Object o) {
            if (!containsMapping(o)) {
                return false;
            }
            clearSlot(index(((Map.Entry<?, ?>) o).getKey()));
            return true;
        }

        @Override
        public void clear() {
            EnumMap.this.clear();
        }
    }

    /** Walks the present slots in ordinal order; next hands out what slot i gives (element). */
    private abstract class EnumMapIterator<T> implements Iterator<T> {
        private int next;
        private int last = -1;

        private int advance(int from) {
            while (from < vals.length && vals[from] == null) {
                from++;
            }
            return from;
        }

        abstract T element(int i);

        @Override
        public boolean hasNext() {
            next = advance(next);
            return next < vals.length;
        }

        @Override
        public T next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            last = next;
            next = advance(next + 1);
            return element(last);
        }

        @Override
        public void remove() {
            if (last < 0) {
                throw new IllegalStateException();
            }
            if (vals[last] != null) {
                clearSlot(last);
            }
            last = -1;
        }
    }

    private final class KeyIterator extends EnumMapIterator<K> {
        @Override
        @SuppressWarnings("unchecked")
        K element(int i) {
            return (K) keys[i];
        }
    }

    private final class ValueIterator extends EnumMapIterator<V> {
        @Override
        V element(int i) {
            return unmask(vals[i]);
        }
    }

    private final class EntryIterator extends EnumMapIterator<Map.Entry<K, V>> {
        private Entry lastEntry;

        @Override
        Map.Entry<K, V> element(int i) {
            return lastEntry = new Entry(i);
        }

        @Override
        public void remove() {
            super.remove();
            lastEntry.index = -1;
            lastEntry = null;
        }

        /**
         * An entry that reads and writes its slot of the map, while the slot holds a mapping or not;
         * once removed through the iterator it is no longer usable.
         */
        private final class Entry implements Map.Entry<K, V> {
            private int index;

            Entry(int index) {
                this.index = index;
            }

            private int slot() {
                if (index < 0) {
                    throw new IllegalStateException("Entry was removed");
                }
                return index;
            }

            @Override
            @SuppressWarnings("unchecked")
            public K getKey() {
                return (K) keys[slot()];
            }

            @Override
            public V getValue() {
                return unmask(vals[slot()]);
            }

            @Override
            public V setValue(V value) {
                int i = slot();
                V old = unmask(vals[i]);
                vals[i] = mask(value);
                return old;
            }

            @Override
            public boolean equals(Object o) {
                if (index < 0) {
                    return o == this;       // a removed entry is only equal to itself
                }
                if (!(o instanceof Map.Entry)) {
                    return false;
                }
                Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                return keys[index] == e.getKey() && Objects.equals(getValue(), e.getValue());
            }

            @Override
            public int hashCode() {
                if (index < 0) {
                    return super.hashCode();
                }
                return keys[index].hashCode() ^ Objects.hashCode(getValue());
            }

            @Override
            public String toString() {
                if (index < 0) {
                    return super.toString();
                }
                return keys[index] + "=" + getValue();
            }
        }
    }

    // ---- serialized form: the keyType field, the size, then each key and value in ordinal order ----

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        for (int i = 0; i < vals.length; i++) {
            if (vals[i] != null) {
                s.writeObject(keys[i]);
                s.writeObject(unmask(vals[i]));
            }
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (keyType == null || !keyType.isEnum()) {
            throw new java.io.InvalidObjectException("not an enum key type: " + keyType);
        }
        keys = EnumSet.universeOf(keyType);
        vals = new Object[keys.length];
        size = 0;
        int count = s.readInt();
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            put(key, (V) s.readObject());
        }
    }

    @Override
    @SuppressWarnings("unchecked")
    public EnumMap<K, V> clone() {
        try {
            EnumMap<K, V> copy = (EnumMap<K, V>) super.clone();
            copy.vals = vals.clone();
            copy.entrySet = null;
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new AssertionError(e);
        }
    }
}
