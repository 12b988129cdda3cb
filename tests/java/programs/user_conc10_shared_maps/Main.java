import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An inventory service shares its tables between request threads: counters kept with compute and
// merge under contention, a lazily built cache whose loader runs once per key, bulk queries with
// a parallelism threshold, a sorted price index read while writers change it, and listener lists
// whose iterators keep their snapshot.
public class Main {
    static void contention() throws Exception {
        ConcurrentHashMap<String, Integer> counts = new ConcurrentHashMap<>();
        ConcurrentHashMap<Integer, LongAdder> adders = new ConcurrentHashMap<>();
        ConcurrentHashMap<Integer, String> built = new ConcurrentHashMap<>();
        AtomicInteger loads = new AtomicInteger();
        List<Thread> ts = new ArrayList<>();
        for (int t = 0; t < 4; t++) {
            Thread th = new Thread(() -> {
                for (int i = 0; i < 3000; i++) {
                    String k = "k" + (i % 50);
                    counts.merge(k, 1, Integer::sum);
                    counts.compute("total", (kk, v) -> v == null ? 1 : v + 1);
                    adders.computeIfAbsent(i % 20, x -> new LongAdder()).increment();
                    built.computeIfAbsent(i % 100, x -> { loads.incrementAndGet(); return "item" + x; });
                    counts.computeIfPresent("k0", (kk, v) -> v);
                }
            });
            ts.add(th); th.start();
        }
        for (Thread th : ts) th.join();
        long adderTotal = 0; for (LongAdder a : adders.values()) adderTotal += a.sum();
        System.out.println("total=" + counts.get("total") + " k7=" + counts.get("k7") + " keys=" + counts.size()
                + " adders=" + adderTotal + " built=" + built.size() + " loads=" + loads.get());
        // Removal through compute and merge returning null.
        counts.compute("total", (k, v) -> null);
        counts.merge("k1", 0, (a, b) -> null);
        System.out.println("after removals contains total=" + counts.containsKey("total") + " k1=" + counts.containsKey("k1") + " size=" + counts.size());
        try { counts.put(null, 1); } catch (NullPointerException e) { System.out.println("null key NPE"); }
        try { counts.merge("k2", null, Integer::sum); } catch (NullPointerException e) { System.out.println("merge null value NPE"); }
        System.out.println("computeIfAbsent returning null=" + counts.computeIfAbsent("none", k -> null) + " present=" + counts.containsKey("none"));
        System.out.println("getOrDefault=" + counts.getOrDefault("none", -1) + " putIfAbsent existing=" + counts.putIfAbsent("k3", 9)
                + " replace(k,old,new)=" + counts.replace("k3", 240, 241) + " remove(k,v) wrong=" + counts.remove("k3", 1));
    }

    static void bulk() {
        ConcurrentHashMap<String, Integer> stock = new ConcurrentHashMap<>();
        for (int i = 0; i < 1000; i++) stock.put("sku" + i, i % 97);
        for (long threshold : new long[] { Long.MAX_VALUE, 1, 100 }) {
            LongAdder visits = new LongAdder();
            stock.forEach(threshold, (k, v) -> visits.increment());
            long sum = stock.reduceValuesToLong(threshold, Integer::longValue, 0L, Long::sum);
            Integer max = stock.reduceValues(threshold, Math::max);
            String longestKey = stock.reduceKeys(threshold, (a, b) -> a.length() != b.length() ? (a.length() > b.length() ? a : b) : (a.compareTo(b) > 0 ? a : b));
            String found = stock.search(threshold, (k, v) -> v == 96 && k.equals("sku96") ? k : null);
            String none = stock.search(threshold, (k, v) -> v > 1000 ? k : null);
            Integer entries = stock.reduceEntries(threshold, e -> e.getValue() == 0 ? 1 : null, Integer::sum);
            int keySum = stock.reduceKeysToInt(threshold, String::length, 0, Integer::sum);
            double dsum = stock.reduceToDouble(threshold, (k, v) -> v / 2.0, 0.0, Double::sum);
            LongAdder filtered = new LongAdder();
            stock.forEachValue(threshold, v -> v > 90 ? v : null, v -> filtered.add(v));
            System.out.println("threshold " + (threshold == Long.MAX_VALUE ? "MAX" : threshold) + ": visits=" + visits.sum() + " sum=" + sum + " max=" + max
                    + " longestKey=" + longestKey + " found=" + found + " none=" + none + " zeros=" + entries + " keyChars=" + keySum
                    + " half=" + dsum + " over90=" + filtered.sum());
        }
        System.out.println("reduce on empty=" + new ConcurrentHashMap<String, Integer>().reduceValues(1, Math::max)
                + " mappingCount=" + stock.mappingCount());
        ConcurrentHashMap.KeySetView<String, Boolean> set = ConcurrentHashMap.newKeySet();
        set.add("a"); set.add("a"); set.add("b");
        ConcurrentHashMap.KeySetView<String, Integer> withDefault = stock.keySet(-7);
        withDefault.add("added-through-view");
        System.out.println("keySet size=" + set.size() + " view default value=" + stock.get("added-through-view") + " mapped=" + withDefault.getMappedValue());
        try { stock.keySet().add("x"); } catch (UnsupportedOperationException e) { System.out.println("plain keySet add UOE"); }
        // Iterators are weakly consistent: removing while iterating never throws.
        int seen = 0;
        for (Iterator<String> it = stock.keySet().iterator(); it.hasNext(); ) {
            String k = it.next();
            if (k.startsWith("sku1")) stock.remove(k);
            seen++;
        }
        System.out.println("iterated=" + seen + " remaining=" + stock.size());
    }

    static void skipList() throws Exception {
        ConcurrentSkipListMap<Integer, String> prices = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 100; i += 2) prices.put(i, "p" + i);
        AtomicBoolean stop = new AtomicBoolean();
        AtomicBoolean unordered = new AtomicBoolean();
        Thread writer = new Thread(() -> {
            for (int r = 0; r < 200; r++) {
                for (int i = 1; i < 100; i += 2) prices.put(i, "odd" + i);
                for (int i = 1; i < 100; i += 2) prices.remove(i);
            }
            stop.set(true);
        });
        Thread reader = new Thread(() -> {
            while (!stop.get()) {
                Integer prev = null;
                for (Integer k : prices.keySet()) {
                    if (prev != null && prev >= k) unordered.set(true);
                    prev = k;
                }
                Integer lo = prices.ceilingKey(50);
                if (lo == null || lo < 50 || lo > 51) unordered.set(true);
                Map.Entry<Integer, String> fl = prices.floorEntry(49);
                if (fl == null || fl.getKey() < 48) unordered.set(true);
            }
        });
        writer.start(); reader.start();
        writer.join(); reader.join();
        System.out.println("skip list under writes: ordered=" + !unordered.get() + " size=" + prices.size());
        System.out.println("first=" + prices.firstKey() + " last=" + prices.lastEntry() + " lower(0)=" + prices.lowerKey(0)
                + " higher(97)=" + prices.higherKey(97) + " floor(51)=" + prices.floorKey(51) + " ceiling(99)=" + prices.ceilingEntry(99));
        ConcurrentNavigableMap<Integer, String> sub = prices.subMap(10, true, 20, false);
        System.out.println("sub=" + sub.keySet() + " desc head=" + prices.descendingMap().headMap(90).firstKey()
                + " tail(95)=" + prices.tailMap(95) + " head(4,incl)=" + prices.headMap(4, true));
        sub.put(15, "fifteen");
        try { sub.put(25, "out"); } catch (IllegalArgumentException e) { System.out.println("sub put out of range: " + e.getMessage()); }
        System.out.println("through view=" + prices.get(15) + " pollFirst=" + prices.pollFirstEntry() + " pollLast=" + prices.pollLastEntry()
                + " size=" + prices.size());
        System.out.println("descendingKeySet first 3=" + new ArrayList<>(prices.descendingKeySet()).subList(0, 3)
                + " navigableKeySet ceiling(33)=" + prices.navigableKeySet().ceiling(33));
        Map.Entry<Integer, String> e = prices.firstEntry();
        try { e.setValue("x"); } catch (UnsupportedOperationException ex) { System.out.println("entry setValue UOE"); }
        System.out.println("merge=" + prices.merge(2, "!", String::concat) + " compute=" + prices.compute(200, (k, v) -> v == null ? "new" : v)
                + " putIfAbsent=" + prices.putIfAbsent(2, "no"));
        ConcurrentSkipListSet<String> names = new ConcurrentSkipListSet<>(Comparator.reverseOrder());
        names.addAll(Arrays.asList("delta", "alpha", "charlie", "bravo"));
        System.out.println("set=" + names + " first=" + names.first() + " ceiling(b)=" + names.ceiling("b") + " pollFirst=" + names.pollFirst()
                + " headSet(bravo)=" + names.headSet("bravo") + " desc=" + names.descendingSet());
        try { prices.put(null, "x"); } catch (NullPointerException ex) { System.out.println("null key NPE"); }
        try { prices.firstKey(); new ConcurrentSkipListMap<Integer, Integer>().firstKey(); } catch (NoSuchElementException ex) { System.out.println("firstKey of empty NSEE"); }
        System.out.println("firstEntry of empty=" + new ConcurrentSkipListMap<Integer, Integer>().firstEntry());
    }

    static void copyOnWrite() throws Exception {
        CopyOnWriteArrayList<String> listeners = new CopyOnWriteArrayList<>(Arrays.asList("a", "b", "c"));
        Iterator<String> snap = listeners.iterator();
        listeners.add("d"); listeners.remove("a");
        List<String> walked = new ArrayList<>();
        snap.forEachRemaining(walked::add);
        System.out.println("snapshot=" + walked + " now=" + listeners);
        Iterator<String> it = listeners.iterator();
        it.next();
        try { it.remove(); } catch (UnsupportedOperationException e) { System.out.println("iterator remove UOE"); }
        ListIterator<String> li = listeners.listIterator(1);
        try { li.set("x"); } catch (UnsupportedOperationException e) { System.out.println("listIterator set UOE"); }
        try { li.add("x"); } catch (UnsupportedOperationException e) { System.out.println("listIterator add UOE"); }
        System.out.println("listIterator from 1: " + li.next() + " prevIndex=" + li.previousIndex());
        System.out.println("addIfAbsent b=" + listeners.addIfAbsent("b") + " z=" + listeners.addIfAbsent("z") + " addAllAbsent=" + listeners.addAllAbsent(Arrays.asList("z", "y", "y")) + " " + listeners);
        List<String> sub = listeners.subList(1, 3);
        System.out.println("subList=" + sub);
        listeners.add("late");
        try { sub.size(); System.out.println("subList after change usable"); } catch (ConcurrentModificationException e) { System.out.println("subList after change CME"); }
        System.out.println("indexOf(z, 2)=" + listeners.indexOf("z", 2) + " lastIndexOf(b, 0)=" + listeners.lastIndexOf("b", 0));
        try { listeners.get(99); } catch (IndexOutOfBoundsException e) { System.out.println("get(99) " + e.getClass().getSimpleName()); }
        System.out.println("removeIf=" + listeners.removeIf(s -> s.length() > 1) + " " + listeners);
        listeners.replaceAll(String::toUpperCase);
        listeners.sort(null);
        System.out.println("replaceAll+sort=" + listeners);

        CopyOnWriteArrayList<Integer> shared = new CopyOnWriteArrayList<>();
        List<Thread> ts = new ArrayList<>();
        AtomicBoolean cme = new AtomicBoolean();
        for (int t = 0; t < 3; t++) {
            final int base = t * 1000;
            Thread th = new Thread(() -> { for (int i = 0; i < 300; i++) shared.add(base + i); });
            ts.add(th); th.start();
        }
        Thread iter = new Thread(() -> {
            for (int r = 0; r < 50; r++) {
                try { long s = 0; for (int v : shared) s += v; } catch (ConcurrentModificationException e) { cme.set(true); }
            }
        });
        iter.start();
        for (Thread th : ts) th.join();
        iter.join();
        System.out.println("concurrent adds=" + shared.size() + " cme=" + cme.get());

        CopyOnWriteArraySet<String> set = new CopyOnWriteArraySet<>(Arrays.asList("x", "y", "x"));
        Iterator<String> sit = set.iterator();
        set.add("z"); set.remove("x");
        List<String> sw = new ArrayList<>(); sit.forEachRemaining(sw::add);
        System.out.println("set snapshot=" + sw + " now=" + set + " equals=" + set.equals(new HashSet<>(Arrays.asList("y", "z"))));
    }

    public static void main(String[] args) throws Exception {
        contention();
        bulk();
        skipList();
        copyOnWrite();
    }
}
