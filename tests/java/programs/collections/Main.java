import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.Deque;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.ListIterator;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.Random;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;

/** Collections: lists, maps, sets, sorting and the helpers of Arrays, Collections and Objects. */
public class Main {
    static final class Person implements Comparable<Person> {
        final String name;
        final int age;

        Person(String name, int age) {
            this.name = name;
            this.age = age;
        }

        public int compareTo(Person o) {
            return name.compareTo(o.name);
        }

        public boolean equals(Object o) {
            return o instanceof Person && ((Person) o).name.equals(name) && ((Person) o).age == age;
        }

        public int hashCode() {
            return Objects.hash(name, age);
        }

        public String toString() {
            return name + ":" + age;
        }
    }

    static final class ByAge implements Comparator<Person> {
        public int compare(Person a, Person b) {
            return Integer.compare(a.age, b.age);
        }
    }

    static String attempt(Runnable r) {
        try {
            r.run();
            return "ok";
        } catch (RuntimeException e) {
            return e.getClass().getSimpleName();
        }
    }

    public static void main(String[] args) {
        final List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            list.add(i * 7 % 11);
        }
        list.add(0, -1);
        list.remove(Integer.valueOf(3));
        list.remove(5);
        list.set(1, 100);
        System.out.println("ArrayList: " + list + " size " + list.size() + " indexOf(4) " + list.indexOf(4) + " lastIndexOf(4) " + list.lastIndexOf(4) + " contains(10) " + list.contains(10));
        System.out.println("ArrayList subList: " + list.subList(2, 6) + " equals " + list.subList(0, 3).equals(Arrays.asList(-1, 100, 7)) + " hashCode " + list.hashCode());
        Iterator<Integer> it = list.iterator();
        while (it.hasNext()) {
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        System.out.println("ArrayList after iterator remove: " + list);
        System.out.println("ArrayList errors: " + attempt(new Runnable() {
            public void run() {
                list.get(list.size());
            }
        }) + " " + attempt(new Runnable() {
            public void run() {
                for (Integer i : list) {
                    list.add(i);
                }
            }
        }) + " " + attempt(new Runnable() {
            public void run() {
                new ArrayList<String>().iterator().next();
            }
        }));

        LinkedList<String> linked = new LinkedList<String>(Arrays.asList("b", "c"));
        linked.addFirst("a");
        linked.addLast("d");
        linked.add(2, "x");
        String removed = linked.removeFirst() + linked.removeLast() + linked.remove(1);
        ListIterator<String> li = linked.listIterator();
        while (li.hasNext()) {
            String s = li.next();
            li.set(s.toUpperCase());
            if (s.equals("b")) {
                li.add("b2");
            }
        }
        System.out.println("LinkedList: " + linked + " removed " + removed + " peek " + linked.peekFirst() + "/" + linked.peekLast() + " size " + linked.size());
        Deque<Integer> deque = new ArrayDeque<Integer>();
        for (int i = 0; i < 10; i++) {
            if (i % 2 == 0) {
                deque.offerFirst(i);
            } else {
                deque.offerLast(i);
            }
        }
        System.out.println("ArrayDeque: " + deque + " pollFirst " + deque.pollFirst() + " pollLast " + deque.pollLast() + " pop " + deque.pop() + " " + deque);

        Map<String, Integer> counts = new HashMap<String, Integer>();
        String text = "the quick brown fox jumps over the lazy dog the end fox";
        for (String w : text.split(" ")) {
            Integer c = counts.get(w);
            counts.put(w, c == null ? 1 : c + 1);
        }
        System.out.println("HashMap: " + counts + " size " + counts.size() + " the=" + counts.get("the") + " missing=" + counts.get("cat") + " containsValue(2) " + counts.containsValue(2));
        Map<Object, String> objects = new HashMap<Object, String>();
        for (int i = 0; i < 100; i++) {
            objects.put(i * 16, "v" + i);       // many keys in one bucket before the table grows
        }
        objects.put(null, "null key");
        objects.remove(32);
        int sum = 0;
        for (Map.Entry<Object, String> e : objects.entrySet()) {
            sum += e.getKey() == null ? 0 : (Integer) e.getKey();
        }
        System.out.println("HashMap many: size " + objects.size() + " key sum " + sum + " null " + objects.get(null) + " 1584 " + objects.get(1584) + " contains 32 " + objects.containsKey(32) + " 48 " + objects.containsKey(48));
        Map<String, Integer> sortedCounts = new TreeMap<String, Integer>(counts);
        System.out.println("TreeMap: " + sortedCounts + " first " + ((TreeMap<String, Integer>) sortedCounts).firstKey() + " last " + ((TreeMap<String, Integer>) sortedCounts).lastKey());
        TreeMap<Integer, String> tm = new TreeMap<Integer, String>(Collections.<Integer>reverseOrder());
        for (int i = 0; i < 10; i++) {
            tm.put(i * 3 % 10, "n" + i);
        }
        tm.remove(4);
        System.out.println("TreeMap reversed: " + tm + " values " + tm.values() + " ceiling(5) " + tm.ceilingKey(5) + " floor(5) " + tm.floorKey(5) + " headMap(6) " + tm.headMap(6));
        Map<String, Integer> linkedMap = new LinkedHashMap<String, Integer>();
        linkedMap.put("zeta", 1);
        linkedMap.put("alpha", 2);
        linkedMap.put("mid", 3);
        linkedMap.put("zeta", 4);
        System.out.println("LinkedHashMap: " + linkedMap + " keys " + linkedMap.keySet());
        System.out.println("Map defaults: " + counts.getOrDefault("cat", 0) + " " + counts.putIfAbsent("cat", 9) + " " + counts.get("cat"));

        Set<String> set = new HashSet<String>(Arrays.asList(text.split(" ")));
        System.out.println("HashSet: " + set + " size " + set.size() + " contains fox " + set.contains("fox") + " add fox " + set.add("fox") + " remove dog " + set.remove("dog"));
        TreeSet<String> ts = new TreeSet<String>(set);
        System.out.println("TreeSet: " + ts + " first " + ts.first() + " last " + ts.last() + " higher(lazy) " + ts.higher("lazy"));
        set.retainAll(Arrays.asList("the", "end", "zzz"));
        System.out.println("retainAll: " + set + " containsAll " + set.containsAll(Arrays.asList("the", "end")));

        Person[] people = { new Person("carol", 35), new Person("alice", 30), new Person("bob", 25), new Person("dave", 30), new Person("eve", 25) };
        Person[] byName = people.clone();
        Arrays.sort(byName);
        System.out.println("Arrays.sort natural: " + Arrays.toString(byName));
        Person[] byAge = people.clone();
        Arrays.sort(byAge, new ByAge());
        System.out.println("Arrays.sort comparator (stable): " + Arrays.toString(byAge));
        List<Person> plist = new ArrayList<Person>(Arrays.asList(people));
        Collections.sort(plist);
        System.out.println("Collections.sort: " + plist);
        Collections.sort(plist, Collections.reverseOrder(new ByAge()));
        System.out.println("Collections.sort reverseOrder: " + plist);
        Collections.reverse(plist);
        System.out.println("Collections.reverse: " + plist + " max " + Collections.max(plist) + " min by age " + Collections.min(plist, new ByAge()));
        System.out.println("Person equals hash: " + people[0].equals(new Person("carol", 35)) + " " + (people[0].hashCode() == new Person("carol", 35).hashCode()) + " " + people[0].hashCode());

        int[] ints = new int[50];
        Random r = new Random(42);
        for (int i = 0; i < ints.length; i++) {
            ints[i] = r.nextInt(1000) - 500;
        }
        int[] sorted = ints.clone();
        Arrays.sort(sorted);
        System.out.println("Random(42) ints: " + Arrays.toString(Arrays.copyOf(ints, 8)) + " sorted head " + Arrays.toString(Arrays.copyOfRange(sorted, 0, 5)) + " binarySearch " + Arrays.binarySearch(sorted, sorted[17]));
        System.out.println("Random values: " + r.nextLong() + " " + r.nextBoolean() + " " + r.nextDouble() + " " + r.nextInt() + " " + r.nextFloat());
        double[] ds = { 3.5, -0.0, Double.NaN, 0.0, -1e300, Double.NEGATIVE_INFINITY, 2.0, Double.POSITIVE_INFINITY };
        Arrays.sort(ds);
        System.out.println("Arrays.sort doubles: " + Arrays.toString(ds));
        char[] cs = "sorting characters".toCharArray();
        Arrays.sort(cs);
        System.out.println("Arrays.sort chars: " + new String(cs).trim());
        long[] ls = { 5L, Long.MIN_VALUE, -1L, Long.MAX_VALUE, 0L };
        Arrays.sort(ls, 1, 4);
        System.out.println("Arrays.sort long range: " + Arrays.toString(ls));
        Integer[] big = new Integer[500];
        for (int i = 0; i < big.length; i++) {
            big[i] = (i * 7919) % 503;
        }
        Arrays.sort(big, Collections.reverseOrder());
        System.out.println("Arrays.sort 500 boxed reversed: " + big[0] + " " + big[1] + " " + big[250] + " " + big[499]);
        int[] filled = new int[6];
        Arrays.fill(filled, 7);
        Arrays.fill(filled, 1, 3, -2);
        System.out.println("Arrays.fill equals hashCode: " + Arrays.toString(filled) + " " + Arrays.equals(filled, new int[] { 7, -2, -2, 7, 7, 7 }) + " " + Arrays.hashCode(filled) + " " + Arrays.deepToString(new Object[] { new int[][] { { 1 }, { 2, 3 } }, "s", null }));
        List<String> fixed = Arrays.asList("x", "y", "z");
        System.out.println("Arrays.asList: " + fixed + " set " + fixed.set(0, "w") + " " + fixed + " add " + attempt(new Runnable() {
            public void run() {
                Arrays.asList(1, 2).add(3);
            }
        }));

        final List<String> unmodifiable = Collections.unmodifiableList(new ArrayList<String>(fixed));
        System.out.println("unmodifiable: " + unmodifiable + " " + attempt(new Runnable() {
            public void run() {
                unmodifiable.add("no");
            }
        }) + " empty " + Collections.emptyList() + Collections.emptyMap() + Collections.emptySet() + " singleton " + Collections.singletonList(5) + " nCopies " + Collections.nCopies(3, "ab"));
        List<Integer> shuffled = new ArrayList<Integer>();
        for (int i = 0; i < 10; i++) {
            shuffled.add(i);
        }
        Collections.shuffle(shuffled, new Random(7));
        System.out.println("Collections.shuffle(Random(7)): " + shuffled + " frequency " + Collections.frequency(Arrays.asList(1, 2, 1, 1), 1));
        Collections.swap(shuffled, 0, 9);
        System.out.println("Collections.swap: " + shuffled + " unmodifiableMap " + Collections.unmodifiableMap(new TreeMap<String, Integer>(counts)).size());

        System.out.println("Objects: " + Objects.equals(null, null) + " " + Objects.equals("a", null) + " " + Objects.hashCode(null) + " " + Objects.hash(1, "a", null) + " " + Objects.toString(null, "dflt") + " " + Objects.isNull(null) + " " + attempt(new Runnable() {
            public void run() {
                Objects.requireNonNull(null, "must not be null");
            }
        }));
        Collection<Integer> coll = new ArrayList<Integer>(Arrays.asList(5, 1, 4));
        Object[] asArray = coll.toArray();
        Integer[] typed = coll.toArray(new Integer[0]);
        System.out.println("toArray: " + asArray.length + " " + typed.getClass().getSimpleName() + " " + Arrays.toString(typed));
        try {
            new LinkedList<String>().getFirst();
            System.out.println("empty getFirst: no exception");
        } catch (NoSuchElementException e) {
            System.out.println("empty getFirst: NoSuchElementException");
        }
    }
}
