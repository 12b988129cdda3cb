package java.util;

/**
 * A navigable map seen in reverse order: a live view of another navigable map whose comparator is
 * reversed, so that its first key is the other's last, its lower keys the other's higher keys, and
 * its head maps the other's tail maps. Iteration walks the other map from its last entry down by
 * lowerEntry; removal goes through to the other map.
 */
final class DescendingMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, java.io.Serializable {
    private static final long serialVersionUID = 912710982364879623L;

    private final NavigableMap<K, V> m;
    private transient Comparator<? super K> reversed;
    private transient Set<Map.Entry<K, V>> entries;
    private transient NavigableSet<K> keys;

    DescendingMap(NavigableMap<K, V> m) {
        this.m = m;
    }

    /** The map this one reverses. */
    NavigableMap<K, V> base() {
        return m;
    }

    public Comparator<? super K> comparator() {
        if (reversed == null) {
            Comparator<? super K> c = m.comparator();
            reversed = c == null ? Collections.<K>reverseOrder() : Collections.reverseOrder(c);
        }
        return reversed;
    }

    public int size() {
        return m.size();
    }

    public boolean isEmpty() {
        return m.isEmpty();
    }

    public boolean containsKey(Object key) {
        return m.containsKey(key);
    }

    public boolean containsValue(Object value) {
        return m.containsValue(value);
    }

    public V get(Object key) {
        return m.get(key);
    }

    public V put(K key, V value) {
        return m.put(key, value);
    }

    public V remove(Object key) {
        return m.remove(key);
    }

    public void clear() {
        m.clear();
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return m.higherEntry(key);
    }

    public K lowerKey(K key) {
        return m.higherKey(key);
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return m.ceilingEntry(key);
    }

    public K floorKey(K key) {
        return m.ceilingKey(key);
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return m.floorEntry(key);
    }

    public K ceilingKey(K key) {
        return m.floorKey(key);
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return m.lowerEntry(key);
    }

    public K higherKey(K key) {
        return m.lowerKey(key);
    }

    public Map.Entry<K, V> firstEntry() {
        return m.lastEntry();
    }

    public Map.Entry<K, V> lastEntry() {
        return m.firstEntry();
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return m.pollLastEntry();
    }

    public Map.Entry<K, V> pollLastEntry() {
        return m.pollFirstEntry();
    }

    public K firstKey() {
        return m.lastKey();
    }

    public K lastKey() {
        return m.firstKey();
    }

    public NavigableMap<K, V> descendingMap() {
        return m;
    }

    public NavigableSet<K> navigableKeySet() {
        if (keys == null) {
            keys = new TreeMap.KeySet<K>(this);
        }
        return keys;
    }

    public Set<K> keySet() {
        return navigableKeySet();
    }

    public NavigableSet<K> descendingKeySet() {
        return m.navigableKeySet();
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return new DescendingMap<K, V>(m.subMap(toKey, toInclusive, fromKey, fromInclusive));
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return new DescendingMap<K, V>(m.tailMap(toKey, inclusive));
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return new DescendingMap<K, V>(m.headMap(fromKey, inclusive));
    }

    public SortedMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public SortedMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public SortedMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    /**
     * Walks the other map from its last entry down, handing out the tree's own entries, so that an
     * entry's setValue writes through; a change to the map other than by remove ends the walk with a
     * ConcurrentModificationException. The other map is a tree map or a range view of one.
     */
    final class Walk implements Iterator<Map.Entry<K, V>> {
        private final TreeMap<K, V> tree = m instanceof TreeMap ? (TreeMap<K, V>) m : ((TreeMap.View<K, V>) m).m;
        private TreeMap.Entry<K, V> next = m == tree ? tree.lastNode() : ((TreeMap.View<K, V>) m).highest();
        private TreeMap.Entry<K, V> last;
        private int expectedModCount = tree.modCount;

        public boolean hasNext() {
            return next != null;
        }

        public Map.Entry<K, V> next() {
            TreeMap.Entry<K, V> e = next;
            if (e == null) {
                throw new NoSuchElementException();
            }
            if (tree.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            last = e;
            next = m == tree ? tree.floorNode(e.key, false) : ((TreeMap.View<K, V>) m).floor(e.key, false);
            return e;
        }

        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            if (tree.modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            m.remove(last.key);
            expectedModCount = tree.modCount;
            last = null;
        }
    }

    Iterator<K> keyIterator() {
        final Walk w = new Walk();
        return new Iterator<K>() {
            public boolean hasNext() {
                return w.hasNext();
            }

            public K next() {
                return w.next().getKey();
            }

            public void remove() {
                w.remove();
            }
        };
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entries == null) {
            entries = new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Walk();
                }

                public int size() {
                    return m.size();
                }

                public boolean contains(Object o) {
                    return m.entrySet().contains(o);
                }

                public boolean remove(Object o) {
                    return m.entrySet().remove(o);
                }

                public void clear() {
                    m.clear();
                }
            };
        }
        return entries;
    }
}
