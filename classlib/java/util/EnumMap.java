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
        vals[i] = null;
        size--;
        return unmask(old);
    }

    @Override
    public void clear() {
        Arrays.fill(vals, null);
        size = 0;
    }

    @Override
    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            @Override
            public int size() {
                return size;
            }

            @Override
            public void clear() {
                EnumMap.this.clear();
            }

            @Override
            public Iterator<Map.Entry<K, V>> iterator() {
                return new Iterator<Map.Entry<K, V>>() {
                    private int next = advance(0);
                    private int last = -1;

                    private int advance(int from) {
                        while (from < vals.length && vals[from] == null) {
                            from++;
                        }
                        return from;
                    }

                    @Override
                    public boolean hasNext() {
                        return next < vals.length;
                    }

                    @Override
                    public Map.Entry<K, V> next() {
                        if (next >= vals.length) {
                            throw new NoSuchElementException();
                        }
                        last = next;
                        next = advance(next + 1);
                        return new Slot(last);
                    }

                    @Override
                    public void remove() {
                        if (last < 0) {
                            throw new IllegalStateException();
                        }
                        if (vals[last] != null) {
                            vals[last] = null;
                            size--;
                        }
                        last = -1;
                    }
                };
            }
        };
    }

    // An entry that reads and writes its slot of the map.
    private final class Slot implements Map.Entry<K, V> {
        private final int index;

        Slot(int index) {
            this.index = index;
        }

        @Override
        @SuppressWarnings("unchecked")
        public K getKey() {
            return (K) keys[index];
        }

        @Override
        public V getValue() {
            return unmask(vals[index]);
        }

        @Override
        public V setValue(V value) {
            if (vals[index] == null) {
                throw new IllegalStateException("Entry was removed");
            }
            V old = unmask(vals[index]);
            vals[index] = mask(value);
            return old;
        }

        @Override
        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return keys[index] == e.getKey() && Objects.equals(getValue(), e.getValue());
        }

        @Override
        public int hashCode() {
            return keys[index].hashCode() ^ Objects.hashCode(getValue());
        }

        @Override
        public String toString() {
            return keys[index] + "=" + getValue();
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
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new AssertionError(e);
        }
    }
}
