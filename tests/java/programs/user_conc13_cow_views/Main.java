import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.ConcurrentModificationException;
import java.util.Iterator;
import java.util.List;
import java.util.ListIterator;
import java.util.Map;
import java.util.NavigableSet;
import java.util.Spliterator;
import java.util.concurrent.ConcurrentNavigableMap;
import java.util.concurrent.ConcurrentSkipListMap;
import java.util.concurrent.ConcurrentSkipListSet;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.CountDownLatch;

/**
 * Views of the concurrent collections as a user works through them: ranges of a
 * CopyOnWriteArrayList (every change a list accepts, snapshots, the failures once the list changed
 * under the view) and navigable views of a ConcurrentSkipListMap, also while other threads change
 * the map.
 */
public class Main {
    static CopyOnWriteArrayList<Integer> list(Integer... values) {
        return new CopyOnWriteArrayList<>(Arrays.asList(values));
    }

    public static void main(String[] args) throws Exception {
        cowRanges();
        cowSnapshots();
        skipListViews();
        skipListUnderChange();
    }

    static void cowRanges() {
        // each change of a range as: operation, the list before, the range, and what it leaves
        Object[][] cases = {
            {"remove(Object) present", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 2, 5);
                List<Integer> r = l.subList(2, 5);
                return r.remove((Integer) 2) + " " + r + " " + l; }},
            {"remove(Object) outside the range", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 2, 5);
                List<Integer> r = l.subList(2, 4);
                return r.remove((Integer) 1) + " " + r + " " + l; }},
            {"remove(Object) null", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, null, 3, null);
                List<Integer> r = l.subList(1, 4);
                return r.remove(null) + " " + r + " " + l; }},
            {"removeIf", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 4, 5, 6, 7, 8);
                List<Integer> r = l.subList(2, 7);
                return r.removeIf(v -> v % 2 == 0) + " " + r + " size " + r.size() + " " + l; }},
            {"removeIf matching nothing", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3);
                List<Integer> r = l.subList(0, 2);
                return r.removeIf(v -> v > 2) + " " + r + " " + l; }},
            {"removeAll", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 1, 2, 3);
                List<Integer> r = l.subList(1, 5);
                return r.removeAll(Arrays.asList(1, 3)) + " " + r + " " + l; }},
            {"retainAll", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 1, 2, 3);
                List<Integer> r = l.subList(1, 5);
                return r.retainAll(Arrays.asList(1, 3)) + " " + r + " " + l; }},
            {"removeAll(null)", (Attempt.Step) () -> list(1).subList(0, 1).removeAll(null)},
            {"removeIf(null)", (Attempt.Step) () -> list(1).subList(0, 1).removeIf(null)},
            {"replaceAll", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 4);
                List<Integer> r = l.subList(1, 3);
                r.replaceAll(v -> v * 10);
                return r + " " + l; }},
            {"sort", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(9, 5, 3, 4, 1, 0);
                List<Integer> r = l.subList(1, 5);
                r.sort(Comparator.reverseOrder());
                String first = r + " " + l;
                r.sort(null);
                return first + " natural " + r + " " + l; }},
            {"forEach", (Attempt.Step) () -> {
                StringBuilder sb = new StringBuilder();
                list(1, 2, 3, 4).subList(1, 3).forEach(sb::append);
                return sb; }},
            {"range of a range", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(0, 1, 2, 3, 4, 5, 6);
                List<Integer> r = l.subList(1, 6);
                List<Integer> rr = r.subList(1, 3);
                rr.set(0, 20);
                rr.add(99);
                return rr + " " + l; }},
            {"outer range after its inner range changed", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(0, 1, 2, 3);
                List<Integer> r = l.subList(0, 3);
                r.subList(0, 1).clear();
                return r.size(); }},
            {"range of a range out of bounds", (Attempt.Step) () -> list(0, 1, 2).subList(0, 2).subList(1, 3)},
            {"reversed range of a range", (Attempt.Step) () -> list(0, 1, 2).subList(0, 2).subList(2, 1)},
            {"clear and add", (Attempt.Step) () -> {
                CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 4, 5);
                List<Integer> r = l.subList(1, 4);
                r.clear();
                r.add(7);
                r.add(0, 6);
                return r + " " + l; }},
            {"spliterator", (Attempt.Step) () -> {
                List<Integer> r = list(1, 2, 3, 4).subList(1, 3);
                Spliterator<Integer> s = r.spliterator();
                long size = s.estimateSize();
                StringBuilder sb = new StringBuilder();
                s.forEachRemaining(sb::append);
                return sb + " size " + size + " immutable "
                    + s.hasCharacteristics(Spliterator.IMMUTABLE) + " ordered " + s.hasCharacteristics(Spliterator.ORDERED)
                    + " sized " + s.hasCharacteristics(Spliterator.SIZED); }},
            {"stream", (Attempt.Step) () -> list(5, 6, 7, 8).subList(1, 4).stream().mapToInt(Integer::intValue).sum()},
            {"equals and hashCode", (Attempt.Step) () -> {
                List<Integer> r = list(1, 2, 3).subList(0, 2);
                return r.equals(Arrays.asList(1, 2)) + " " + (r.hashCode() == Arrays.asList(1, 2).hashCode())
                    + " " + r.indexOf(2) + " " + r.lastIndexOf(3) + " " + r.contains(1); }},
        };
        for (Object[] c : cases) {
            Attempt.attempt("range " + c[0], (Attempt.Step) c[1]);
        }

        // iterators of a range read a snapshot and cannot change the list
        CopyOnWriteArrayList<Integer> l = list(1, 2, 3, 4, 5);
        List<Integer> r = l.subList(1, 4);
        ListIterator<Integer> it = r.listIterator(1);
        System.out.println("range listIterator(1): next index " + it.nextIndex() + " previous " + it.previous()
            + " next " + it.next() + " " + it.next() + " hasNext " + it.next() + " " + it.hasNext()
            + " index " + it.nextIndex());
        Attempt.attempt("range iterator remove", () -> { Iterator<Integer> i = r.iterator(); i.next(); i.remove(); return r; });
        Attempt.attempt("range listIterator set", () -> { ListIterator<Integer> i = r.listIterator(); i.next(); i.set(0); return r; });
        Attempt.attempt("range listIterator add", () -> { r.listIterator().add(0); return r; });
        Attempt.attempt("range listIterator(4)", () -> r.listIterator(4));
        Attempt.attempt("range listIterator(-1)", () -> r.listIterator(-1));
        ListIterator<Integer> snap = r.listIterator();
        r.set(0, 200);
        System.out.println("iterator made before a change: " + snap.next() + ", range now " + r);

        // once the list changes other than through the range, the range fails
        l.add(6);
        Attempt.attempt("range size after the list changed", () -> r.size());
        Attempt.attempt("range get after the list changed", () -> r.get(0));
        Attempt.attempt("range iterator after the list changed", () -> r.iterator());
        Attempt.attempt("range forEach after the list changed", () -> { r.forEach(v -> { }); return "ok"; });
        Attempt.attempt("range removeIf after the list changed", () -> r.removeIf(v -> true));
        Attempt.attempt("range sort after the list changed", () -> { r.sort(null); return "ok"; });
        Attempt.attempt("range spliterator after the list changed", () -> r.spliterator());
        Attempt.attempt("range remove(Object) after the list changed", () -> r.remove((Integer) 3));
        System.out.println("list: " + l);
    }

    static void cowSnapshots() throws InterruptedException {
        CopyOnWriteArrayList<Integer> l = new CopyOnWriteArrayList<>();
        for (int i = 0; i < 100; i++) {
            l.add(i);
        }
        // readers walk ranges while a writer keeps shrinking the even numbers out of the list
        CountDownLatch go = new CountDownLatch(1);
        int[] bad = new int[1];
        Thread writer = new Thread(() -> {
            try {
                go.await();
            } catch (InterruptedException e) {
                return;
            }
            for (int i = 0; i < 100; i += 2) {
                l.remove((Integer) i);
            }
        });
        writer.start();
        go.countDown();
        int walks = 0;
        while (writer.isAlive() || walks == 0) {
            List<Integer> snapshot = new ArrayList<>();
            for (Integer v : l) {
                snapshot.add(v);
            }
            for (int i = 1; i < snapshot.size(); i++) {
                if (snapshot.get(i) <= snapshot.get(i - 1)) {
                    bad[0]++;
                }
            }
            walks++;
        }
        writer.join();
        List<Integer> odd = l.subList(0, 10);
        System.out.println("snapshots out of order: " + bad[0] + ", left " + l.size() + ", first ten " + odd
            + " sum " + odd.stream().mapToInt(Integer::intValue).sum());
    }

    static void skipListViews() {
        ConcurrentSkipListMap<Integer, String> m = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 20; i += 2) {
            m.put(i, "v" + i);
        }
        ConcurrentNavigableMap<Integer, String> sub = m.subMap(4, true, 12, false);
        ConcurrentNavigableMap<Integer, String> down = sub.descendingMap();
        System.out.println("range " + sub + " descending " + down + " first " + down.firstKey() + " last " + down.lastKey());
        System.out.println("descending head/tail/sub " + down.headMap(8) + " " + down.tailMap(8) + " " + down.subMap(10, 5));
        System.out.println("descending ceiling/floor/higher/lower " + down.ceilingKey(7) + " " + down.floorKey(7) + " "
            + down.higherKey(10) + " " + down.lowerKey(4) + " " + down.ceilingEntry(100) + " " + down.floorEntry(-1));
        Attempt.attempt("put above the range", () -> sub.put(12, "x"));
        Attempt.attempt("put below the range", () -> sub.put(3, "x"));
        Attempt.attempt("descending subMap outside", () -> down.subMap(20, 0));
        Attempt.attempt("subMap reversed", () -> sub.subMap(10, 6));
        Attempt.attempt("headMap beyond the range", () -> sub.headMap(14));
        Attempt.attempt("put(null, v)", () -> sub.put(null, "x"));
        Attempt.attempt("remove(k, null)", () -> m.remove(1, null));
        sub.put(5, "v5");
        m.put(100, "v100");
        System.out.println("after puts: " + m.keySet() + " range keys " + sub.keySet() + " descending "
            + sub.navigableKeySet().descendingSet());
        Iterator<Integer> it = sub.keySet().iterator();
        it.next();
        it.remove();
        System.out.println("iterator removed the first: " + sub + " pollFirst " + sub.pollFirstEntry() + " pollLast "
            + sub.pollLastEntry() + " left " + sub + " map " + m);
        Attempt.attempt("firstKey of an empty range", () -> m.subMap(1000, 2000).firstKey());
        Map.Entry<Integer, String> e = m.firstEntry();
        Attempt.attempt("setValue on a snapshot entry", () -> e.setValue("z"));
        System.out.println("view classes: " + m.keySet().getClass().getName() + " " + m.values().getClass().getName()
            + " " + m.entrySet().getClass().getName() + " " + sub.values().getClass().getName() + " "
            + down.entrySet().getClass().getName());
        System.out.println("comparators: " + m.comparator() + " " + m.descendingMap().comparator().compare(1, 2) + " "
            + down.descendingMap().comparator());

        ConcurrentSkipListSet<String> s = new ConcurrentSkipListSet<>(Comparator.reverseOrder());
        for (String v : "d a c b e".split(" ")) {
            s.add(v);
        }
        System.out.println("set " + s + " head " + s.headSet("c") + " tail " + s.tailSet("c", false) + " sub "
            + s.subSet("d", "a") + " descending " + s.descendingSet());
        System.out.println("set navigation " + s.ceiling("bb") + " " + s.floor("bb") + " " + s.higher("a") + " "
            + s.lower("e") + " " + s.pollFirst() + " " + s.pollLast() + " " + s);
        NavigableSet<String> head = s.headSet("b", true);
        Attempt.attempt("add outside a head set", () -> head.add("a"));
        System.out.println("add inside " + head.add("bz") + " " + s + " clone " + s.clone());
    }

    static void skipListUnderChange() throws InterruptedException {
        ConcurrentSkipListMap<Integer, Integer> m = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 2000; i++) {
            m.put(i, i);
        }
        // each thread owns the keys of one residue: the end state does not depend on the order
        Thread[] writers = new Thread[4];
        for (int k = 0; k < writers.length; k++) {
            final int residue = k;
            writers[k] = new Thread(() -> {
                for (int i = residue; i < 2000; i += 4) {
                    if (i % 3 == 0) {
                        m.remove(i);
                    } else {
                        m.merge(i, 1, Integer::sum);
                    }
                    m.put(2000 + i, -i);
                }
            });
        }
        for (Thread w : writers) {
            w.start();
        }
        int outOfRange = 0;
        int disorder = 0;
        while (true) {
            boolean alive = false;
            for (Thread w : writers) {
                alive |= w.isAlive();
            }
            ConcurrentNavigableMap<Integer, Integer> window = m.subMap(500, true, 2500, false);
            int prev = Integer.MIN_VALUE;
            for (Map.Entry<Integer, Integer> e : window.descendingMap().entrySet()) {
                int key = e.getKey();
                if (key < 500 || key >= 2500) {
                    outOfRange++;
                }
                if (prev != Integer.MIN_VALUE && key >= prev) {
                    disorder++;
                }
                prev = key;
            }
            if (!alive) {
                break;
            }
        }
        for (Thread w : writers) {
            w.join();
        }
        long sum = 0;
        for (int v : m.values()) {
            sum += v;
        }
        System.out.println("views under change: out of range " + outOfRange + ", out of order " + disorder
            + ", size " + m.size() + ", sum " + sum + ", first " + m.firstKey() + ", last " + m.lastEntry()
            + ", window " + m.subMap(1995, 2003));
    }
}
