import java.io.Serializable;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.BitSet;
import java.util.Collections;
import java.util.Date;
import java.util.EnumMap;
import java.util.EnumSet;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Hashtable;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.Properties;
import java.util.Stack;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.UUID;
import java.util.Vector;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicIntegerArray;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The object-stream forms of the class library's serializable classes, checked against streams the
 * reference runtime wrote (JdkStreams, made by running this program with the argument "emit" on
 * it): each object is written here and must give the same bytes; the reference's stream and this
 * one's are read back and shown. The class descriptor of each object's class chain is printed.
 */
public class Main {
    enum Colour { RED, GREEN, BLUE }

    /** A comparator that travels in streams. */
    static final class ByLength implements java.util.Comparator<String>, Serializable {
        private static final long serialVersionUID = 1L;

        public int compare(String a, String b) {
            return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
        }
    }

    /** An LRU map: reading it must keep every entry the stream holds, whatever its limit says. */
    static final class Lru<K, V> extends LinkedHashMap<K, V> {
        private static final long serialVersionUID = 2L;
        int limit;

        Lru(int limit) {
            super(16, 0.75f, true);
            this.limit = limit;
        }

        protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
            return size() > limit;
        }
    }

    static Object[][] cases() throws Exception {
        HashMap<String, Integer> hashMap = new HashMap<String, Integer>();
        LinkedHashMap<String, Integer> accessOrdered = new LinkedHashMap<String, Integer>(8, 0.5f, true);
        TreeMap<String, Integer> byLength = new TreeMap<String, Integer>(new ByLength());
        Hashtable<String, Integer> table = new Hashtable<String, Integer>();
        for (String s : new String[] {"pear", "apple", "fig", "kiwi", "quince", "banana"}) {
            hashMap.put(s, s.length());
            accessOrdered.put(s, s.length());
            byLength.put(s, s.length());
            table.put(s, s.length());
        }
        accessOrdered.get("pear");
        HashMap<Object, Object> presized = new HashMap<Object, Object>(100);
        presized.put(null, "null key");
        presized.put("k", null);
        HashMap<Integer, Integer> grown = new HashMap<Integer, Integer>();
        for (int i = 0; i < 40; i += 3) {
            grown.put(i * 37, i);
        }
        Lru<String, Integer> lru = new Lru<String, Integer>(3);
        for (String s : new String[] {"a", "b", "c", "d"}) {
            lru.put(s, s.charAt(0) - 'a');
        }
        lru.get("b");
        lru.limit = 1;
        EnumMap<Colour, String> enumMap = new EnumMap<Colour, String>(Colour.class);
        enumMap.put(Colour.BLUE, "sky");
        enumMap.put(Colour.RED, null);
        ArrayDeque<Integer> deque = new ArrayDeque<Integer>();
        for (int i = 0; i < 20; i++) {
            deque.addFirst(i);
        }
        PriorityQueue<String> pq = new PriorityQueue<String>(5, Collections.reverseOrder());
        pq.addAll(Arrays.asList("m", "c", "x", "a", "q", "b"));
        TreeSet<String> reversed = new TreeSet<String>(Collections.reverseOrder());
        reversed.addAll(Arrays.asList("m", "z", "a"));
        BitSet bits = new BitSet();
        bits.set(3);
        bits.set(64, 70);
        Properties props = new Properties();
        props.setProperty("name", "value");
        Stack<String> stack = new Stack<String>();
        stack.push("bottom");
        stack.push("top");
        Vector<Integer> vector = new Vector<Integer>(4, 2);
        vector.add(1);
        vector.add(2);
        ArrayList<Object> list = new ArrayList<Object>(50);
        list.add("one");
        list.add(null);
        list.add(list.size());
        return new Object[][] {
            {"HashMap", hashMap},
            {"HashMap empty", new HashMap<String, String>()},
            {"HashMap presized", presized},
            {"HashMap grown", grown},
            {"LinkedHashMap access order", accessOrdered},
            {"LinkedHashMap subclass", lru},
            {"HashSet", new HashSet<String>(Arrays.asList("x", "yy", "zzz", "w"))},
            {"LinkedHashSet", new LinkedHashSet<String>(Arrays.asList("x", "yy", "zzz", "w"))},
            {"TreeMap comparator", byLength},
            {"TreeMap", new TreeMap<String, Integer>(hashMap)},
            {"TreeSet", new TreeSet<String>(Arrays.asList("b", "a", "c"))},
            {"TreeSet comparator", reversed},
            {"LinkedList", new LinkedList<Object>(Arrays.asList("x", null, 3))},
            {"ArrayDeque", deque},
            {"PriorityQueue", pq},
            {"EnumMap", enumMap},
            {"Date", new Date(1234567890123L)},
            {"ArrayList", list},
            {"Vector", vector},
            {"Stack", stack},
            {"Hashtable", table},
            {"Properties", props},
            {"BitSet", bits},
            {"UUID", new UUID(0x0123456789abcdefL, 0xfedcba9876543210L)},
            {"EnumSet", EnumSet.of(Colour.GREEN, Colour.BLUE)},
            {"Arrays.asList", Arrays.asList("p", "q")},
            {"emptyList", Collections.emptyList()},
            {"emptySet", Collections.emptySet()},
            {"emptyMap", Collections.emptyMap()},
            {"singletonList", Collections.singletonList("one")},
            {"singleton", Collections.singleton("one")},
            {"singletonMap", Collections.singletonMap("k", "v")},
            {"unmodifiableList", Collections.unmodifiableList(new ArrayList<String>(Arrays.asList("u")))},
            {"unmodifiableMap", Collections.unmodifiableMap(new TreeMap<String, String>(Collections.singletonMap("a", "b")))},
            {"synchronizedList", Collections.synchronizedList(new LinkedList<String>(Arrays.asList("s")))},
            {"reverseOrder", Collections.reverseOrder()},
            {"AtomicInteger", new AtomicInteger(5)},
            {"AtomicLong", new AtomicLong(-5)},
            {"AtomicBoolean", new AtomicBoolean(true)},
            {"AtomicReference", new AtomicReference<String>("ref")},
            {"AtomicIntegerArray", new AtomicIntegerArray(new int[] {1, 2})},
            {"BigInteger", new BigInteger("-123456789012345678901234567890")},
            {"BigDecimal", new BigDecimal("3.14159265358979323846")},
            {"StringBuilder", new StringBuilder("builder")},
            {"StringBuffer", new StringBuffer("buffer")},
            {"boxes", new Object[] {(byte) 1, (short) 2, 'c', 4, 5L, 6f, 7d, true}},
            {"TimeUnit", TimeUnit.SECONDS},
            {"java.time", new Object[] {java.time.Duration.ofSeconds(90, 5), java.time.Instant.ofEpochSecond(1000, 7),
                java.time.LocalDate.of(2024, 2, 29), java.time.LocalDateTime.of(2001, 2, 3, 4, 5, 6),
                java.time.ZoneOffset.ofHours(2), java.time.Period.of(1, 2, 3)}},
            {"URI", java.net.URI.create("http://user@host:8080/p?q#f")},
            {"File", new java.io.File("dir/name.txt")},
            {"URL", new java.net.URL("http", "example.com", 8080, "/a/b?c")},
            {"InetAddress", java.net.InetAddress.getByAddress("host", new byte[] {10, 1, 2, 3})},
            {"Random", new java.util.Random(42)},
            {"Currency", java.util.Currency.getInstance("EUR")},
        };
    }

    /**
     * Cases whose stream differs between the reference runtime and Java 8 by design: since Java 9
     * Properties writes a table length and threshold computed from its size, not its own.
     */
    static final List<String> NEWER_FORM = Arrays.asList("Properties");

    /**
     * Collections larger than the storage a stream's count reserves ahead of its elements: the
     * copies' iteration orders (as a hash) must be the reference's.
     */
    static void large() throws Exception {
        HashMap<Integer, Integer> map = new HashMap<Integer, Integer>();
        HashSet<String> set = new HashSet<String>();
        Hashtable<Integer, Integer> table = new Hashtable<Integer, Integer>();
        ArrayList<Integer> list = new ArrayList<Integer>();
        PriorityQueue<Integer> queue = new PriorityQueue<Integer>();
        for (int i = 0; i < 5000; i++) {
            int k = i * 7919 % 100003;
            map.put(k, i);
            set.add("s" + k);
            table.put(k, i);
            list.add(k);
            queue.add(k);
        }
        for (Object c : new Object[] {map, set, table, list, queue}) {
            Object copy = SerialStreams.read(SerialStreams.write(c));
            List<Object> order = new ArrayList<Object>(copy instanceof Map ? ((Map<?, ?>) copy).keySet()
                    : (java.util.Collection<?>) copy);
            System.out.println("large " + c.getClass().getName() + ": " + order.size() + " elements, order hash "
                    + order.hashCode() + (copy instanceof PriorityQueue ? "" : ", equal " + copy.equals(c)));
        }
    }

    static String show(Object o) {
        if (o instanceof Object[]) {
            return Arrays.deepToString((Object[]) o);
        }
        if (o instanceof PriorityQueue || o instanceof PriorityBlockingQueue) {
            List<Object> drained = new ArrayList<Object>();
            java.util.Queue<?> q = (java.util.Queue<?>) o;
            while (!q.isEmpty()) {
                drained.add(q.poll());
            }
            return drained + " by priority";
        }
        if (o instanceof Throwable) {
            Throwable t = (Throwable) o;
            return t + " cause " + t.getCause() + " suppressed " + Arrays.toString(t.getSuppressed()) + " frames "
                    + t.getStackTrace().length;
        }
        if (o instanceof java.util.Random) {
            return "random continuing with " + ((java.util.Random) o).nextLong();
        }
        if (o instanceof EnumSet) {
            return "enum set " + o;
        }
        if (o instanceof Date) {
            return String.valueOf(((Date) o).getTime());
        }
        if (o instanceof AtomicIntegerArray || o instanceof java.util.Comparator) {
            return o.getClass().getName() + (o instanceof AtomicIntegerArray ? " " + o : "");
        }
        return o.getClass().getName() + " " + o;
    }

    public static void main(String[] args) throws Exception {
        Object[][] cases = cases();
        if (SerialStreams.emit(args, cases)) {
            return;
        }
        SerialStreams.compare(args, cases, JdkStreams.HEX, NEWER_FORM, true,
                o -> !(o instanceof Object[]) && !(o instanceof EnumSet), Main::show);   // an enum set's class is the library's own
        large();
    }
}
