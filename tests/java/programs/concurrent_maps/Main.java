import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.NavigableMap;
import java.util.NavigableSet;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentMap;
import java.util.concurrent.ConcurrentNavigableMap;
import java.util.concurrent.ConcurrentSkipListMap;
import java.util.concurrent.ConcurrentSkipListSet;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.CopyOnWriteArraySet;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.ToLongBiFunction;
import java.util.function.ToLongFunction;
import java.util.function.LongBinaryOperator;

/** Concurrent maps, sets and copy-on-write lists: contents, orders, views and races. */
public class Main {
    static final BiFunction<Integer, Integer, Integer> SUM = new BiFunction<Integer, Integer, Integer>() {
        public Integer apply(Integer a, Integer b) {
            return a + b;
        }
    };

    /** 16 threads update the same keys; the totals must come out exact. */
    static void racingThreads() throws Exception {
        final ConcurrentHashMap<String, Integer> counts = new ConcurrentHashMap<String, Integer>();
        final ConcurrentHashMap<Integer, Integer> owners = new ConcurrentHashMap<Integer, Integer>();
        Thread[] threads = new Thread[16];
        for (int t = 0; t < threads.length; t++) {
            final int id = t;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 1000; i++) {
                        counts.merge("k" + (i % 50), 1, SUM);
                        counts.compute("total", new BiFunction<String, Integer, Integer>() {
                            public Integer apply(String k, Integer v) {
                                return v == null ? 1 : v + 1;
                            }
                        });
                        owners.putIfAbsent(i, id);
                    }
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        long sum = 0;
        for (int i = 0; i < 50; i++) {
            sum += counts.get("k" + i);
        }
        System.out.println("16 threads: total " + counts.get("total") + ", sum of keys " + sum + ", keys " + counts.size()
                           + ", owned " + owners.size() + ", mappingCount " + owners.mappingCount());
    }

    static void hashMaps() {
        ConcurrentHashMap<String, Integer> m = new ConcurrentHashMap<String, Integer>();
        for (int i = 0; i < 40; i++) {
            m.put("key" + i, i);
        }
        m.remove("key7");
        System.out.println("order " + m);
        System.out.println("keySet " + m.keySet().size() + " values contain 39 " + m.values().contains(39)
                           + " entry contained " + m.entrySet().contains(new java.util.AbstractMap.SimpleEntry<String, Integer>("key3", 3))
                           + " equals HashMap copy " + m.equals(new java.util.HashMap<String, Integer>(m)) + " hashCode same "
                           + (m.hashCode() == new java.util.HashMap<String, Integer>(m).hashCode()));
        ConcurrentHashMap<Integer, String> small = new ConcurrentHashMap<Integer, String>(4);
        for (int i = 20; i >= 0; i -= 2) {
            small.put(i * 7, "v" + i);
        }
        System.out.println("small map grown " + small);
        System.out.println("putIfAbsent " + small.putIfAbsent(0, "x") + " replace " + small.replace(14, "r") + " "
                           + small.replace(28, "no", "y") + " remove(k,v) " + small.remove(42, "v6") + " getOrDefault "
                           + small.getOrDefault(1, "none") + " computeIfAbsent " + small.computeIfAbsent(1, new Function<Integer, String>() {
                               public String apply(Integer k) {
                                   return "made" + k;
                               }
                           }) + " computeIfPresent to null " + small.computeIfPresent(1, new BiFunction<Integer, String, String>() {
                               public String apply(Integer k, String v) {
                                   return null;
                               }
                           }) + " containsKey " + small.containsKey(1));
        String[] errors = new String[3];
        try {
            m.put(null, 1);
        } catch (NullPointerException e) {
            errors[0] = "NullPointerException";
        }
        try {
            m.put("a", null);
        } catch (NullPointerException e) {
            errors[1] = "NullPointerException";
        }
        try {
            m.keySet().add("z");
        } catch (UnsupportedOperationException e) {
            errors[2] = "UnsupportedOperationException";
        }
        System.out.println("errors " + Arrays.toString(errors));

        // Iterating while changing: no exception, removal through the iterator, setValue writing through.
        Iterator<Map.Entry<String, Integer>> it = m.entrySet().iterator();
        int visited = 0;
        while (it.hasNext()) {
            Map.Entry<String, Integer> e = it.next();
            visited++;
            if (e.getValue() % 2 == 0) {
                it.remove();
            } else {
                e.setValue(e.getValue() * 100);
            }
            m.put("extra" + visited, 0);
        }
        System.out.println("iteration while changing visited at least " + (visited >= 39) + ", key9 " + m.get("key9")
                           + ", key8 " + m.get("key8"));

        ConcurrentHashMap<String, Integer> bulk = new ConcurrentHashMap<String, Integer>();
        for (int i = 1; i <= 100; i++) {
            bulk.put("n" + i, i);
        }
        long total = bulk.reduceValuesToLong(1, new ToLongFunction<Integer>() {
            public long applyAsLong(Integer v) {
                return v;
            }
        }, 0L, new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return a + b;
            }
        });
        long weighted = bulk.reduceToLong(Long.MAX_VALUE, new ToLongBiFunction<String, Integer>() {
            public long applyAsLong(String k, Integer v) {
                return k.length() * v;
            }
        }, 0L, new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return a + b;
            }
        });
        String found = bulk.search(1, new BiFunction<String, Integer, String>() {
            public String apply(String k, Integer v) {
                return v == 42 ? k : null;
            }
        });
        Integer max = bulk.reduceValues(1, new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return Math.max(a, b);
            }
        });
        Integer evens = bulk.reduce(1, new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v % 2 == 0 ? 1 : null;
            }
        }, SUM);
        System.out.println("bulk: sum " + total + ", weighted " + weighted + ", search " + found + ", max " + max
                           + ", evens " + evens);

        Set<String> keys = ConcurrentHashMap.newKeySet();
        keys.add("b");
        keys.add("a");
        keys.add("b");
        ConcurrentHashMap.KeySetView<String, Integer> withDefault = new ConcurrentHashMap<String, Integer>().keySet(7);
        withDefault.add("seven");
        System.out.println("newKeySet " + keys + ", keySet(7) added " + withDefault.getMap());
    }

    static void skipLists() {
        ConcurrentSkipListMap<Integer, String> m = new ConcurrentSkipListMap<Integer, String>();
        int[] keys = {50, 10, 90, 30, 70, 20, 80, 40, 60};
        for (int k : keys) {
            m.put(k, "v" + k);
        }
        System.out.println("sorted " + m.keySet() + " first " + m.firstKey() + " last " + m.lastEntry() + " lower(30) "
                           + m.lowerKey(30) + " floor(35) " + m.floorKey(35) + " ceiling(35) " + m.ceilingKey(35)
                           + " higher(90) " + m.higherKey(90));
        ConcurrentNavigableMap<Integer, String> sub = m.subMap(20, true, 70, false);
        System.out.println("subMap[20,70) " + sub + " descending " + m.descendingMap().keySet() + " head(40) "
                           + m.headMap(40).keySet() + " tail(60,false) " + m.tailMap(60, false).keySet());
        NavigableMap<Integer, String> desc = m.descendingMap().subMap(80, true, 30, true);
        System.out.println("descending sub [80..30] " + desc.keySet() + " first " + desc.firstKey() + " higher(50) "
                           + desc.higherKey(50));
        String outOfRange;
        try {
            sub.put(75, "x");
            outOfRange = "accepted";
        } catch (IllegalArgumentException e) {
            outOfRange = "IllegalArgumentException";
        }
        sub.put(25, "v25");
        sub.remove(30);
        System.out.println("sub put out of range " + outOfRange + ", after sub changes " + m.keySet() + ", pollFirst "
                           + m.pollFirstEntry() + ", pollLast " + m.pollLastEntry());

        // The iterator goes on through changes made during the walk.
        StringBuilder walk = new StringBuilder();
        for (Iterator<Integer> it = m.keySet().iterator(); it.hasNext();) {
            int k = it.next();
            walk.append(k).append(' ');
            if (k == 40) {
                m.put(45, "v45");
                m.remove(60);
            }
        }
        System.out.println("walk " + walk.toString().trim());

        // The key sets navigate, narrow, turn round and remove through the map.
        NavigableSet<Integer> ks = m.navigableKeySet();
        NavigableSet<Integer> down = m.descendingKeySet();
        NavigableSet<Integer> range = ks.subSet(20, false, 70, true);
        StringBuilder back = new StringBuilder();
        for (Iterator<Integer> it = range.descendingIterator(); it.hasNext();) {
            back.append(it.next()).append(' ');
        }
        System.out.println("key sets: lower(45) " + ks.lower(45) + " floor(46) " + ks.floor(46) + " ceiling(46) "
                           + ks.ceiling(46) + " higher(80) " + ks.higher(80) + ", descending " + down + " first "
                           + down.first() + " headSet(45) " + down.headSet(45) + ", range (20,70] " + range
                           + " backwards " + back.toString().trim() + " tailSet(40) " + range.tailSet(40)
                           + ", remove 45 " + range.remove(45) + " remove 90 " + range.remove(90) + " pollFirst "
                           + range.pollFirst() + " pollLast " + range.descendingSet().pollFirst() + ", map " + m.keySet());

        ConcurrentSkipListSet<String> set = new ConcurrentSkipListSet<String>(java.util.Collections.<String>reverseOrder());
        set.addAll(Arrays.asList("pear", "apple", "fig", "kiwi", "apple"));
        NavigableSet<String> head = set.headSet("fig", true);
        System.out.println("set " + set + " size " + set.size() + " first " + set.first() + " ceiling(g) "
                           + set.ceiling("g") + " headSet(fig) " + head + " descending " + set.descendingSet()
                           + " pollFirst " + set.pollFirst() + " then " + set);
    }

    static void copyOnWrite() throws Exception {
        CopyOnWriteArrayList<String> list = new CopyOnWriteArrayList<String>(Arrays.asList("a", "b", "c"));
        Iterator<String> snapshot = list.iterator();
        list.add("d");
        list.remove("a");
        list.set(0, "B");
        StringBuilder seen = new StringBuilder();
        while (snapshot.hasNext()) {
            seen.append(snapshot.next());
        }
        String removal;
        try {
            list.iterator().remove();
            removal = "allowed";
        } catch (UnsupportedOperationException e) {
            removal = "UnsupportedOperationException";
        }
        System.out.println("cow snapshot " + seen + " list " + list + " iterator remove " + removal + " addIfAbsent(B) "
                           + list.addIfAbsent("B") + " addAllAbsent " + list.addAllAbsent(Arrays.asList("c", "e", "e"))
                           + " " + list + " indexOf(c) " + list.indexOf("c") + " lastIndexOf(e,2) " + list.lastIndexOf("e", 2));
        List<String> sub = list.subList(1, 3);
        list.add("late");
        String cme;
        try {
            sub.size();
            cme = "no exception";
        } catch (java.util.ConcurrentModificationException e) {
            cme = "ConcurrentModificationException";
        }
        System.out.println("subList after outside change " + cme);

        final CopyOnWriteArrayList<Integer> shared = new CopyOnWriteArrayList<Integer>();
        Thread[] threads = new Thread[8];
        for (int t = 0; t < threads.length; t++) {
            final int base = t * 100;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 100; i++) {
                        shared.add(base + i);
                    }
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        long sum = 0;
        for (int v : shared) {
            sum += v;
        }
        CopyOnWriteArraySet<String> set = new CopyOnWriteArraySet<String>(Arrays.asList("x", "y", "x", "z"));
        set.add("y");
        set.remove("x");
        System.out.println("cow list from 8 threads size " + shared.size() + " sum " + sum + ", cow set " + set
                           + " equals " + set.equals(new java.util.HashSet<String>(Arrays.asList("z", "y"))));
    }

    public static void main(String[] args) throws Exception {
        racingThreads();
        hashMaps();
        skipLists();
        copyOnWrite();
        ConcurrentMap<String, String> cm = new ConcurrentSkipListMap<String, String>();
        cm.put("a", "1");
        System.out.println("concurrent map merge " + cm.merge("a", "2", new BiFunction<String, String, String>() {
            public String apply(String a, String b) {
                return a + b;
            }
        }) + " getOrDefault " + cm.getOrDefault("b", "none"));
    }
}
