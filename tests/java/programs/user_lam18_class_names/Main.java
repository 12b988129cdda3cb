import java.util.*;
import java.util.stream.*;

/**
 * The classes of the stream sources, stream spliterators, enum map views and checked map entries
 * that a program reaches, as getClass names them, and that each still does its work: builders
 * build, ranges and concatenations split, the enum map's views read and write the map.
 */
public class Main {
    enum Color { RED, GREEN, BLUE, CYAN }

    static void name(String what, Object o) {
        System.out.println(what + ": " + (o == null ? "null" : o.getClass().getName()));
    }

    static <T> List<T> drain(Spliterator<T> s) {
        List<T> out = new ArrayList<>();
        if (s != null) s.forEachRemaining(out::add);
        return out;
    }

    public static void main(String[] args) {
        Stream.Builder<String> sb = Stream.builder();
        name("Stream.builder", sb);
        name("IntStream.builder", IntStream.builder());
        name("LongStream.builder", LongStream.builder());
        name("DoubleStream.builder", DoubleStream.builder());
        System.out.println(sb.add("a").add("b").build().collect(Collectors.toList()));
        try {
            sb.add("c");
        } catch (IllegalStateException e) {
            System.out.println("add after build: IllegalStateException");
        }
        IntStream.Builder ib = IntStream.builder();
        ib.accept(3);
        System.out.println(Arrays.toString(ib.add(4).build().toArray()));

        Spliterator<Integer> one = Stream.of(7).spliterator();
        name("Stream.of(7).spliterator", one);
        System.out.println("single size " + one.estimateSize() + " split " + one.trySplit() + " sized "
                + one.hasCharacteristics(Spliterator.SIZED) + " " + drain(one) + " then " + one.estimateSize());
        System.out.println("Stream.of(null) " + Stream.of((Object) null).collect(Collectors.toList()));

        Spliterator.OfInt range = IntStream.range(0, 10).spliterator();
        name("IntStream.range.spliterator", range);
        Spliterator.OfInt low = range.trySplit();
        name("IntStream.range.spliterator.trySplit", low);
        System.out.println(drain(low) + " " + drain(range));
        name("IntStream.rangeClosed.spliterator", IntStream.rangeClosed(0, 3).spliterator());
        name("LongStream.range.spliterator", LongStream.range(0, 3).spliterator());
        name("LongStream.rangeClosed.spliterator", LongStream.rangeClosed(0, 3).spliterator());

        name("Stream.map.spliterator", Stream.of(1, 2, 3).map(x -> x * 2).spliterator());
        name("Stream.parallel.filter.spliterator", Stream.of(1, 2, 3).parallel().filter(x -> x > 1).spliterator());
        name("IntStream.map.spliterator", IntStream.range(0, 3).map(x -> x).spliterator());
        name("LongStream.map.spliterator", LongStream.range(0, 3).map(x -> x).spliterator());
        name("DoubleStream.map.spliterator", DoubleStream.of(1, 2).map(x -> x).spliterator());
        Spliterator<Integer> wrapped = Stream.of(1, 2, 3, 4, 5, 6).map(x -> x * 10).spliterator();
        Spliterator<Integer> wrappedPart = wrapped.trySplit();
        name("Stream.map.spliterator.trySplit", wrappedPart);
        System.out.println(drain(wrappedPart) + " " + drain(wrapped));

        name("Stream.generate.spliterator", Stream.generate(() -> "x").spliterator());
        name("IntStream.generate.spliterator", IntStream.generate(() -> 1).spliterator());
        name("LongStream.generate.spliterator", LongStream.generate(() -> 1).spliterator());
        name("DoubleStream.generate.spliterator", DoubleStream.generate(() -> 1).spliterator());
        Spliterator<String> gen = Stream.generate(() -> "g").spliterator();
        name("Stream.generate.spliterator.trySplit", gen.trySplit());
        System.out.println(Stream.generate(() -> "g").limit(3).collect(Collectors.joining()));

        Spliterator<Integer> cat = Stream.concat(Stream.of(1, 2), Stream.of(3)).spliterator();
        name("Stream.concat.spliterator", cat);
        name("IntStream.concat.spliterator", IntStream.concat(IntStream.of(1), IntStream.of(2)).spliterator());
        name("LongStream.concat.spliterator", LongStream.concat(LongStream.of(1), LongStream.of(2)).spliterator());
        name("DoubleStream.concat.spliterator", DoubleStream.concat(DoubleStream.of(1), DoubleStream.of(2)).spliterator());
        Spliterator<Integer> catFirst = cat.trySplit();
        System.out.println("concat parts " + drain(catFirst) + " " + drain(cat));

        EnumMap<Color, Integer> em = new EnumMap<>(Color.class);
        em.put(Color.BLUE, 3);
        em.put(Color.RED, 1);
        em.put(Color.CYAN, null);
        name("EnumMap.keySet", em.keySet());
        name("EnumMap.values", em.values());
        name("EnumMap.entrySet", em.entrySet());
        name("EnumMap.keySet.iterator", em.keySet().iterator());
        name("EnumMap.values.iterator", em.values().iterator());
        name("EnumMap.entrySet.iterator", em.entrySet().iterator());
        name("EnumMap.entrySet.iterator.next", em.entrySet().iterator().next());
        System.out.println("same views " + (em.keySet() == em.keySet()) + " " + (em.values() == em.values())
                + " " + (em.entrySet() == em.entrySet()));
        System.out.println(em + " keys " + em.keySet() + " values " + em.values() + " entries " + em.entrySet());
        System.out.println("keySet contains " + em.keySet().contains(Color.CYAN) + " " + em.keySet().contains(Color.GREEN)
                + " " + em.keySet().contains("RED"));
        System.out.println("values contains " + em.values().contains(null) + " " + em.values().contains(3)
                + " " + em.values().contains(2));
        System.out.println("entrySet contains " + em.entrySet().contains(new AbstractMap.SimpleEntry<>(Color.CYAN, null))
                + " " + em.entrySet().contains(new AbstractMap.SimpleEntry<>(Color.BLUE, 4))
                + " " + em.entrySet().contains(new AbstractMap.SimpleEntry<>(Color.GREEN, null))
                + " " + em.entrySet().contains("x"));
        System.out.println("keySet.remove " + em.keySet().remove(Color.CYAN) + " " + em.keySet().remove(Color.CYAN) + " " + em);
        em.put(Color.GREEN, 3);
        System.out.println("values.remove " + em.values().remove(3) + " " + em + " size " + em.size());
        System.out.println("entrySet.remove " + em.entrySet().remove(new AbstractMap.SimpleEntry<>(Color.RED, 2))
                + " " + em.entrySet().remove(new AbstractMap.SimpleEntry<>(Color.RED, 1)) + " " + em);
        em.put(Color.RED, 10);
        em.put(Color.CYAN, 40);
        for (Iterator<Map.Entry<Color, Integer>> it = em.entrySet().iterator(); it.hasNext(); ) {
            Map.Entry<Color, Integer> e = it.next();
            if (e.getKey() == Color.GREEN) {
                it.remove();
            } else {
                e.setValue(e.getValue() + 1);
            }
        }
        System.out.println("after iteration " + em + " size " + em.size());
        Iterator<Color> ki = em.keySet().iterator();
        ki.next();
        em.remove(Color.BLUE);
        em.remove(Color.CYAN);
        System.out.println("hasNext after the rest was removed " + ki.hasNext() + " " + em);
        em.put(Color.BLUE, 4);
        Iterator<Map.Entry<Color, Integer>> ei = em.entrySet().iterator();
        Map.Entry<Color, Integer> red = ei.next();
        Map.Entry<Color, Integer> blue = ei.next();
        ei.remove();
        System.out.println("entry read after the iterator removed another " + red + " " + red.getValue() + " " + em);
        try {
            blue.setValue(5);
        } catch (IllegalStateException e) {
            System.out.println("setValue of an entry removed through the iterator: " + e.getMessage());
        }
        try {
            blue.getKey();
        } catch (IllegalStateException e) {
            System.out.println("getKey of an entry removed through the iterator: " + e.getMessage());
        }
        System.out.println("removed entry equals itself " + blue.equals(blue) + " an equal mapping "
                + blue.equals(new AbstractMap.SimpleEntry<>(Color.BLUE, 4)));
        try {
            ei.remove();
        } catch (IllegalStateException e) {
            System.out.println("second remove: IllegalStateException");
        }
        Iterator<Integer> vi = em.values().iterator();
        try {
            vi.remove();
        } catch (IllegalStateException e) {
            System.out.println("remove before next: IllegalStateException");
        }
        em.put(Color.BLUE, 2);
        EnumMap<Color, Integer> copy = em.clone();
        copy.put(Color.GREEN, 9);
        System.out.println("clone views " + copy.keySet() + " " + copy.entrySet() + " original " + em.entrySet());
        em.values().clear();
        System.out.println("values.clear " + em + " " + em.isEmpty() + " copy " + copy);
        try {
            new EnumMap<Color, Integer>(Color.class).keySet().iterator().next();
        } catch (NoSuchElementException e) {
            System.out.println("next of empty: NoSuchElementException");
        }

        Map<String, Integer> checked = Collections.checkedMap(new TreeMap<>(), String.class, Integer.class);
        checked.put("k", 1);
        name("Collections.checkedMap.entrySet", checked.entrySet());
        name("Collections.checkedMap.entrySet.iterator.next", checked.entrySet().iterator().next());
        NavigableMap<String, Integer> checkedNav = Collections.checkedNavigableMap(new TreeMap<>(), String.class, Integer.class);
        checkedNav.put("n", 2);
        name("Collections.checkedNavigableMap.firstEntry", checkedNav.firstEntry());
        @SuppressWarnings({"unchecked", "rawtypes"})
        Map.Entry<String, Object> raw = (Map.Entry) checked.entrySet().iterator().next();
        try {
            raw.setValue("one");
        } catch (ClassCastException e) {
            System.out.println("checked setValue: ClassCastException");
        }
        Map<String, Integer> backing = new TreeMap<>();
        Map<String, Integer> readOnly = Collections.unmodifiableMap(backing);
        Set<Map.Entry<String, Integer>> liveEntries = readOnly.entrySet();
        name("Collections.unmodifiableMap.entrySet", liveEntries);
        backing.put("x", 1);
        backing.put("y", 2);
        Map.Entry<String, Integer> first = liveEntries.iterator().next();
        name("Collections.unmodifiableMap.entrySet.iterator.next", first);
        backing.put("x", 10);
        System.out.println("live view " + liveEntries + " size " + liveEntries.size() + " entry reads through " + first.getValue()
                + " same set " + (liveEntries == readOnly.entrySet()));
        System.out.println("contains " + liveEntries.contains(new AbstractMap.SimpleEntry<>("y", 2)) + " "
                + liveEntries.contains(new AbstractMap.SimpleEntry<>("y", 3)) + " " + liveEntries.contains("y")
                + " equals " + liveEntries.equals(backing.entrySet()) + " " + backing.entrySet().equals(liveEntries)
                + " hash " + (liveEntries.hashCode() == backing.entrySet().hashCode()));
        List<String> refused = new ArrayList<>();
        java.util.function.Consumer<Map.Entry<String, Integer>> tryWrite = e -> {
            try {
                e.setValue(99);
                refused.add("written " + e.getKey());
            } catch (UnsupportedOperationException x) {
                refused.add("refused " + e.getKey());
            }
        };
        first.getKey();
        tryWrite.accept(first);
        liveEntries.forEach(tryWrite);
        liveEntries.stream().forEach(tryWrite);
        liveEntries.parallelStream().filter(e -> e.getKey().equals("y")).forEach(tryWrite);
        liveEntries.spliterator().tryAdvance(tryWrite);
        liveEntries.iterator().forEachRemaining(tryWrite);
        for (Object o : liveEntries.toArray()) {
            @SuppressWarnings("unchecked")
            Map.Entry<String, Integer> e = (Map.Entry<String, Integer>) o;
            tryWrite.accept(e);
        }
        @SuppressWarnings("unchecked")
        Map.Entry<String, Integer>[] typed = liveEntries.toArray(new Map.Entry[3]);
        System.out.println("toArray(T[]) length " + typed.length + " last " + typed[2]);
        tryWrite.accept(typed[0]);
        System.out.println(refused + " map " + backing);
        try {
            liveEntries.iterator().remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("iterator remove: UnsupportedOperationException");
        }
        try {
            liveEntries.removeIf(e -> true);
        } catch (UnsupportedOperationException e) {
            System.out.println("removeIf: UnsupportedOperationException");
        }
        Spliterator<Map.Entry<String, Integer>> sp = liveEntries.spliterator();
        System.out.println("spliterator sized " + sp.hasCharacteristics(Spliterator.SIZED) + " size " + sp.getExactSizeIfKnown());
        Queue<Integer> lifo = Collections.asLifoQueue(new ArrayDeque<>());
        name("Collections.asLifoQueue", lifo);
        lifo.add(1);
        lifo.offer(2);
        System.out.println("lifo " + lifo + " poll " + lifo.poll());
    }
}
