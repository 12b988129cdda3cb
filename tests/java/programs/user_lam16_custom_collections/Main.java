import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * Collections an application writes itself on the abstract bases: the default stream, spliterator,
 * removeIf, sort, replaceAll and map methods they inherit.
 */
public class Main {
    /** A fixed-capacity ring buffer list. */
    static final class Ring<E> extends AbstractList<E> implements RandomAccess {
        private final Object[] items;
        private int start, size;
        final List<String> log = new ArrayList<>();
        Ring(int capacity) { items = new Object[capacity]; }
        @SuppressWarnings("unchecked")
        @Override public E get(int i) {
            if (i < 0 || i >= size) throw new IndexOutOfBoundsException("ring index " + i);
            return (E) items[(start + i) % items.length];
        }
        @Override public E set(int i, E e) {
            E old = get(i);
            items[(start + i) % items.length] = e;
            log.add("set" + i);
            return old;
        }
        @Override public void add(int i, E e) {
            if (i != size) throw new UnsupportedOperationException("append only");
            if (size == items.length) { start = (start + 1) % items.length; size--; }
            items[(start + size++) % items.length] = e;
            modCount++;
        }
        @Override public E remove(int i) {
            E old = get(i);
            for (int k = i; k < size - 1; k++) items[(start + k) % items.length] = items[(start + k + 1) % items.length];
            size--;
            modCount++;
            log.add("remove" + i);
            return old;
        }
        @Override public int size() { return size; }
    }

    /** A bag counted in a map, exposing its elements one copy per count. */
    static final class Bag<E> extends AbstractCollection<E> {
        final Map<E, Integer> counts = new TreeMap<>();
        @Override public boolean add(E e) { counts.merge(e, 1, Integer::sum); return true; }
        @Override public int size() { return counts.values().stream().mapToInt(Integer::intValue).sum(); }
        @Override public Iterator<E> iterator() {
            Iterator<Map.Entry<E, Integer>> entries = counts.entrySet().iterator();
            return new Iterator<E>() {
                Map.Entry<E, Integer> cur;
                int left;
                public boolean hasNext() { return left > 0 || entries.hasNext(); }
                public E next() {
                    if (left == 0) { cur = entries.next(); left = cur.getValue(); }
                    left--;
                    return cur.getKey();
                }
                public void remove() {
                    if (cur.getValue() == 1) entries.remove();
                    else cur.setValue(cur.getValue() - 1);
                }
            };
        }
    }

    /** A map over two parallel arrays, writable only through put and its entry set's iterator. */
    static final class ArrayMap<K, V> extends AbstractMap<K, V> {
        final List<K> keys = new ArrayList<>();
        final List<V> values = new ArrayList<>();
        @Override public V put(K k, V v) {
            int i = keys.indexOf(k);
            if (i >= 0) return values.set(i, v);
            keys.add(k);
            values.add(v);
            return null;
        }
        @Override public Set<Entry<K, V>> entrySet() {
            return new AbstractSet<Entry<K, V>>() {
                public int size() { return keys.size(); }
                public Iterator<Entry<K, V>> iterator() {
                    return new Iterator<Entry<K, V>>() {
                        int i;
                        public boolean hasNext() { return i < keys.size(); }
                        public Entry<K, V> next() {
                            int at = i++;
                            return new SimpleEntry<K, V>(keys.get(at), values.get(at)) {
                                @Override public V setValue(V v) { values.set(at, v); return super.setValue(v); }
                            };
                        }
                        public void remove() { keys.remove(--i); values.remove(i); }
                    };
                }
            };
        }
    }

    public static void main(String[] args) {
        Ring<Integer> ring = new Ring<>(8);
        IntStream.range(0, 13).forEach(ring::add);
        System.out.println("ring " + ring + " sum " + ring.stream().mapToInt(i -> i).sum() + " parallel " + ring.parallelStream().map(i -> i * 2).collect(Collectors.toList()));
        Spliterator<Integer> sp = ring.spliterator();
        // Java 8's List.spliterator() walks the list's iterator and splits off array batches; later
        // versions index a random-access list directly, hence the expected.out
        Spliterator<Integer> batch = sp.trySplit();
        System.out.println("characteristics " + sp.characteristics() + " size " + sp.estimateSize() + " split " + batch.getClass().getName()
                + " " + batch.estimateSize() + " left " + sp.estimateSize());
        LinkedList<Integer> linked = new LinkedList<>(ring);
        Spliterator<Integer> linkedSp = linked.spliterator();
        System.out.println("linked " + linkedSp.getClass().getName() + " " + linkedSp.characteristics() + " " + linkedSp.trySplit().estimateSize()
                + " " + linked.parallelStream().mapToInt(i -> i).sum());
        ring.replaceAll(i -> i * 10);
        ring.sort(Comparator.reverseOrder());
        System.out.println("sorted " + ring + " log " + ring.log);
        ring.log.clear();
        System.out.println("removeIf " + ring.removeIf(i -> i % 20 == 0) + " " + ring + " log " + ring.log);
        Iterator<Integer> it = ring.iterator();
        it.next();
        ring.add(99);
        try {
            it.next();
        } catch (ConcurrentModificationException e) {
            System.out.println("fail-fast " + e.getClass().getSimpleName());
        }
        try {
            ring.stream().forEach(i -> { if (i == 99) ring.add(100); });
            System.out.println("no exception, now " + ring);
        } catch (ConcurrentModificationException e) {
            System.out.println("stream fail-fast " + e.getClass().getSimpleName() + " " + ring);
        }
        System.out.println("sublist " + ring.subList(1, 3).stream().collect(Collectors.toList()) + " indexOf " + ring.indexOf(100)
                + " equals " + ring.equals(new ArrayList<>(ring)) + " hash " + (ring.hashCode() == new ArrayList<>(ring).hashCode()));
        try {
            ring.get(50);
        } catch (IndexOutOfBoundsException e) {
            System.out.println(e.getMessage());
        }

        Bag<String> bag = new Bag<>();
        Stream.of("pear", "fig", "pear", "kiwi", "fig", "pear").forEach(bag::add);
        System.out.println("bag " + bag + " " + bag.size() + " distinct " + bag.stream().distinct().count()
                + " parallel " + bag.parallelStream().collect(Collectors.groupingBy(s -> s, TreeMap::new, Collectors.counting())));
        System.out.println("bag spliterator " + bag.spliterator().characteristics() + " " + bag.spliterator().estimateSize());
        bag.removeIf(s -> s.equals("pear"));
        System.out.println("bag after removeIf " + bag + " " + bag.counts);
        Object[] arr = bag.toArray();
        String[] typed = bag.toArray(new String[0]);
        System.out.println(Arrays.toString(arr) + " " + typed.getClass().getSimpleName() + typed.length + " " + bag.contains("kiwi") + " " + bag.containsAll(Arrays.asList("fig", "kiwi")));

        ArrayMap<String, Integer> am = new ArrayMap<>();
        am.put("one", 1);
        am.put("two", 2);
        am.put("three", 3);
        System.out.println("map " + am + " get " + am.get("two") + " default " + am.getOrDefault("four", 4));
        System.out.println("putIfAbsent " + am.putIfAbsent("one", 11) + " " + am.putIfAbsent("four", 4)
                + " computeIfAbsent " + am.computeIfAbsent("five", String::length) + " " + am.computeIfAbsent("one", k -> 100)
                + " computeIfPresent " + am.computeIfPresent("two", (k, v) -> v * 10)
                + " compute " + am.compute("six", (k, v) -> v == null ? 6 : v + 1)
                + " merge " + am.merge("three", 30, Integer::sum));
        am.replaceAll((k, v) -> v + k.length());
        System.out.println("after replaceAll " + am);
        System.out.println("replace " + am.replace("four", 44) + " " + am.replace("four", 44, 440) + " " + am.replace("nine", 9) + " " + am);
        System.out.println("remove(k,v) " + am.remove("five", 0) + " " + am.remove("five", 8) + " computeIfPresent to null " + am.computeIfPresent("six", (k, v) -> null)
                + " merge to null " + am.merge("two", 1, (a, b) -> null) + " " + am);
        StringBuilder seen = new StringBuilder();
        am.forEach((k, v) -> seen.append(k.charAt(0)).append(v));
        System.out.println("forEach " + seen + " stream " + am.entrySet().stream().sorted(Map.Entry.comparingByValue()).map(Map.Entry::getKey).collect(Collectors.toList()));
        try {
            am.replaceAll((k, v) -> { throw new IllegalStateException("from " + k); });
        } catch (IllegalStateException e) {
            System.out.println(e.getMessage());
        }
    }
}
