import java.util.*;
import java.util.stream.*;

/**
 * The classes of the iterators, views, entries and stream stages the collections hand out, as a
 * program prints them, and what goes with them: which ranges have fast access by index and that
 * iterating a list over an array never reads it through get.
 */
public class Main {
    static void name(String what, Object o) {
        System.out.println(what + ": " + o.getClass().getName());
    }

    /** An array list that counts the reads through get. */
    static final class CountingList<E> extends ArrayList<E> {
        int gets;

        CountingList(Collection<E> c) {
            super(c);
        }

        public E get(int index) {
            gets++;
            return super.get(index);
        }
    }

    static final class CountingVector<E> extends Vector<E> {
        int gets;

        CountingVector(Collection<E> c) {
            super(c);
        }

        public synchronized E get(int index) {
            gets++;
            return super.get(index);
        }
    }

    public static void main(String[] args) {
        ArrayList<Integer> al = new ArrayList<>(Arrays.asList(1, 2, 3, 4, 5));
        name("ArrayList.iterator", al.iterator());
        name("ArrayList.listIterator", al.listIterator());
        name("ArrayList.listIterator(2)", al.listIterator(2));
        name("ArrayList.subList", al.subList(1, 4));
        name("ArrayList.subList.subList", al.subList(1, 4).subList(0, 2));
        name("ArrayList.subList.iterator", al.subList(1, 4).iterator());
        name("ArrayList.subList.listIterator", al.subList(1, 4).listIterator(1));
        name("ArrayList.spliterator", al.spliterator());
        LinkedList<Integer> ll = new LinkedList<>(al);
        name("LinkedList.iterator", ll.iterator());
        name("LinkedList.listIterator", ll.listIterator());
        name("LinkedList.descendingIterator", ll.descendingIterator());
        name("LinkedList.subList", ll.subList(1, 2));
        name("LinkedList.subList.iterator", ll.subList(1, 2).iterator());
        List<Integer> fixed = Arrays.asList(1, 2);
        name("Arrays.asList", fixed);
        name("Arrays.asList.iterator", fixed.iterator());
        name("Arrays.asList.listIterator", fixed.listIterator());
        name("Arrays.asList.subList", fixed.subList(0, 1));
        Vector<Integer> v = new Vector<>(al);
        name("Vector.iterator", v.iterator());
        name("Vector.listIterator", v.listIterator(1));
        name("Vector.spliterator", v.spliterator());
        name("ArrayDeque.iterator", new ArrayDeque<>(al).iterator());
        name("ArrayDeque.descendingIterator", new ArrayDeque<>(al).descendingIterator());

        HashMap<String, Integer> hm = new HashMap<>();
        hm.put("a", 1);
        hm.put("b", 2);
        name("HashMap.keySet", hm.keySet());
        name("HashMap.values", hm.values());
        name("HashMap.entrySet", hm.entrySet());
        name("HashMap.keySet.iterator", hm.keySet().iterator());
        name("HashMap.values.iterator", hm.values().iterator());
        name("HashMap.entrySet.iterator", hm.entrySet().iterator());
        name("HashMap entry", hm.entrySet().iterator().next());
        name("HashSet.iterator", new HashSet<>(hm.keySet()).iterator());
        name("HashMap.keySet.spliterator", hm.keySet().spliterator());
        name("HashMap.keySet.spliterator part", hm.keySet().spliterator().trySplit());
        name("HashMap.values.spliterator", hm.values().spliterator());
        name("HashMap.entrySet.spliterator", hm.entrySet().spliterator());
        name("HashMap.entrySet.spliterator part", hm.entrySet().spliterator().trySplit());
        name("HashSet.spliterator", new HashSet<>(hm.keySet()).spliterator());
        System.out.println("HashMap.values.stream: " + hm.values().stream().sorted().collect(Collectors.toList())
            + " parallel sum " + hm.values().parallelStream().mapToInt(x -> x).sum());
        LinkedHashMap<String, Integer> lhm = new LinkedHashMap<>(hm);
        name("LinkedHashMap.keySet", lhm.keySet());
        name("LinkedHashMap.values", lhm.values());
        name("LinkedHashMap.entrySet", lhm.entrySet());
        name("LinkedHashMap.keySet.iterator", lhm.keySet().iterator());
        name("LinkedHashMap.values.iterator", lhm.values().iterator());
        name("LinkedHashMap.entrySet.iterator", lhm.entrySet().iterator());
        name("LinkedHashMap entry", lhm.entrySet().iterator().next());
        name("LinkedHashSet.iterator", new LinkedHashSet<>(hm.keySet()).iterator());

        TreeMap<String, Integer> tm = new TreeMap<>(hm);
        tm.put("c", 3);
        name("TreeMap.keySet", tm.keySet());
        name("TreeMap.values", tm.values());
        name("TreeMap.entrySet", tm.entrySet());
        name("TreeMap.keySet.iterator", tm.keySet().iterator());
        name("TreeMap.values.iterator", tm.values().iterator());
        name("TreeMap.entrySet.iterator", tm.entrySet().iterator());
        name("TreeMap entry", tm.entrySet().iterator().next());
        name("TreeMap.firstEntry", tm.firstEntry());
        name("TreeSet.iterator", new TreeSet<>(tm.keySet()).iterator());
        // the views and their iterators write through, over the whole map and over a range
        Iterator<Integer> tvi = tm.values().iterator();
        tvi.next();
        tvi.remove();
        Iterator<Map.Entry<String, Integer>> tei = tm.entrySet().iterator();
        tei.next().setValue(20);
        SortedMap<String, Integer> head = tm.headMap("c");
        System.out.println("TreeMap after value and entry changes: " + tm + " head " + head + " " + head.keySet()
            + " " + head.values() + " contains b=20 " + head.entrySet().contains(new AbstractMap.SimpleEntry<>("b", 20))
            + " contains c=3 " + head.entrySet().contains(new AbstractMap.SimpleEntry<>("c", 3)));
        head.entrySet().remove(new AbstractMap.SimpleEntry<>("b", 20));
        tm.put("d", 4);
        Iterator<String> hki = tm.tailMap("a").keySet().iterator();
        hki.next();
        tm.put("e", 5);
        try {
            hki.next();
            System.out.println("TreeMap changed behind a range iterator: no exception");
        } catch (ConcurrentModificationException e) {
            System.out.println("TreeMap changed behind a range iterator: ConcurrentModificationException");
        }
        System.out.println("TreeMap at the end: " + tm + " descending " + tm.descendingMap());

        IdentityHashMap<String, Integer> ihm = new IdentityHashMap<>(hm);
        name("IdentityHashMap.keySet", ihm.keySet());
        name("IdentityHashMap.values", ihm.values());
        name("IdentityHashMap.entrySet", ihm.entrySet());
        name("IdentityHashMap.keySet.iterator", ihm.keySet().iterator());
        name("IdentityHashMap.values.iterator", ihm.values().iterator());
        name("IdentityHashMap.entrySet.iterator", ihm.entrySet().iterator());
        ihm.keySet().removeAll(Collections.singleton("a"));
        ihm.values().remove(2);
        System.out.println("IdentityHashMap after removing through its views: " + ihm);

        name("Collections.emptyIterator", Collections.emptyIterator());
        System.out.println("one empty iterator: " + (Collections.emptyIterator() == Collections.emptyIterator()));
        name("Collections.unmodifiableList(ArrayList)", Collections.unmodifiableList(al));
        name("Collections.unmodifiableList(LinkedList)", Collections.unmodifiableList(ll));
        name("Collections.synchronizedList(ArrayList)", Collections.synchronizedList(al));
        name("Collections.checkedList(ArrayList)", Collections.checkedList(al, Integer.class));

        // the stages of a stream: the source is a Head, each operation a stateless or stateful stage
        name("list.stream", al.stream());
        name("list.parallelStream", al.parallelStream());
        name("Stream.of", Stream.of(1, 2));
        name("Stream.iterate", Stream.iterate(1, i -> i + 1));
        name("Stream.concat", Stream.concat(Stream.of(1), Stream.of(2)));
        name("IntStream.range", IntStream.range(0, 3));
        name("LongStream.of", LongStream.of(1));
        name("DoubleStream.of", DoubleStream.of(1.0));
        name("String.chars", "ab".chars());
        Object[][] stages = {
            {"map", al.stream().map(x -> x)}, {"filter", al.stream().filter(x -> true)},
            {"peek", al.stream().peek(x -> { })}, {"flatMap", al.stream().flatMap(Stream::of)},
            {"sorted", al.stream().sorted()}, {"distinct", al.stream().distinct()},
            {"limit", al.stream().limit(2)}, {"skip", al.stream().skip(1)},
            {"mapToInt", al.stream().mapToInt(x -> x)}, {"IntStream.map", IntStream.of(1).map(x -> x)},
            {"IntStream.sorted", IntStream.of(1).sorted()}, {"IntStream.limit", IntStream.of(1).limit(1)},
            {"IntStream.boxed", IntStream.of(1).boxed()}, {"IntStream.asLongStream", IntStream.of(1).asLongStream()},
            {"LongStream.mapToDouble", LongStream.of(1).mapToDouble(x -> x)},
            {"DoubleStream.mapToObj", DoubleStream.of(1).mapToObj(x -> x)},
        };
        for (Object[] stage : stages) {
            System.out.println(stage[0] + " stage: " + stage[1].getClass().getSuperclass().getName());
        }
        System.out.println("source stage super: " + al.stream().getClass().getSuperclass().getName());

        // ranges of a list with fast access by index have it themselves
        Object[][] ranges = {
            {"ArrayList", al.subList(0, 3)}, {"ArrayList range of a range", al.subList(0, 3).subList(1, 2)},
            {"LinkedList", ll.subList(0, 3)}, {"Arrays.asList", fixed.subList(0, 1)},
            {"Vector", v.subList(0, 2)}, {"unmodifiable ArrayList", Collections.unmodifiableList(al).subList(0, 2)},
        };
        for (Object[] r : ranges) {
            System.out.println(r[0] + " range: RandomAccess " + (r[1] instanceof RandomAccess));
        }

        // a range of a range writes through to the list, and the list's iterators see it
        List<Integer> outer = al.subList(1, 4);
        List<Integer> inner = outer.subList(1, 3);
        inner.set(0, 30);
        inner.add(35);
        inner.remove(Integer.valueOf(4));
        ListIterator<Integer> lit = inner.listIterator(inner.size());
        StringBuilder back = new StringBuilder();
        while (lit.hasPrevious()) {
            back.append(lit.previous()).append(' ');
        }
        System.out.println("after changes through a range of a range: " + al + " outer " + outer + " inner " + inner
            + " backwards " + back.toString().trim());
        try {
            al.subList(0, 2).subList(1, 3);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("range of a range too long: " + e.getMessage());
        }
        List<Integer> stale = al.subList(0, 2);
        al.add(6);
        try {
            stale.iterator();
            System.out.println("stale range: no exception");
        } catch (ConcurrentModificationException e) {
            System.out.println("stale range: ConcurrentModificationException");
        }

        // iterating a list over an array reads the array, never through get
        CountingList<Integer> counted = new CountingList<>(IntStream.range(0, 1000).boxed().collect(Collectors.toList()));
        long sum = 0;
        for (int x : counted) {
            sum += x;
        }
        ListIterator<Integer> li = counted.listIterator(counted.size());
        while (li.hasPrevious()) {
            sum += li.previous();
        }
        for (int x : counted.subList(100, 900)) {
            sum += x;
        }
        sum += counted.stream().mapToInt(x -> x).sum();
        System.out.println("ArrayList sum " + sum + ", reads through get: " + counted.gets);
        CountingVector<Integer> cv = new CountingVector<>(counted);
        sum = 0;
        for (int x : cv) {
            sum += x;
        }
        ListIterator<Integer> vi = cv.listIterator(cv.size());
        while (vi.hasPrevious()) {
            sum += vi.previous();
        }
        System.out.println("Vector sum " + sum + ", reads through get: " + cv.gets);

        // an iterator notices a change made behind it, also one that shrank the array
        Iterator<Integer> it = counted.iterator();
        it.next();
        counted.clear();
        counted.trimToSize();
        try {
            it.next();
            System.out.println("changed behind the iterator: no exception");
        } catch (ConcurrentModificationException e) {
            System.out.println("changed behind the iterator: ConcurrentModificationException");
        }
        Iterator<Integer> vit = v.iterator();
        vit.next();
        vit.remove();
        System.out.println("Vector after iterator remove: " + v + " next " + vit.next());
        ListIterator<Integer> vli = v.listIterator();
        vli.next();
        vli.set(20);
        vli.add(25);
        System.out.println("Vector after set and add: " + v + " next index " + vli.nextIndex());
        try {
            v.listIterator(9);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("Vector listIterator(9): IndexOutOfBoundsException");
        }
        Iterator<Integer> dq = new ArrayDeque<>(Arrays.asList(1, 2, 3)).descendingIterator();
        StringBuilder dsb = new StringBuilder();
        while (dq.hasNext()) {
            dsb.append(dq.next());
        }
        System.out.println("ArrayDeque descending: " + dsb);
        LinkedHashMap<String, Integer> access = new LinkedHashMap<>(16, 0.75f, true);
        access.put("x", 1);
        access.put("y", 2);
        access.put("z", 3);
        access.get("x");
        Iterator<String> ki = access.keySet().iterator();
        ki.next();
        ki.remove();
        System.out.println("LinkedHashMap access order after removing the eldest: " + access + " " + access.values()
            + " " + access.entrySet());
    }
}
