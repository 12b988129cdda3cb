import java.util.*;
/**
 * An inventory service looks items up with binary search, prints nested arrays, hands out
 * unmodifiable, checked and fixed-size views whose misuse it logs with the exception's text, and
 * keeps flags of its slots in BitSets. Its golden output holds Java 8's texts (ArrayList's
 * "Index: 5, Size: 2", String's "String index out of range: -1") and the VM's own texts for a bad
 * array index and a call on null.
 */
public class Main {
    static void t(String what, Runnable r) {
        try { r.run(); System.out.println(what + ": ok"); } catch (Exception e) { System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage()); }
    }
    public static void main(String[] a) {
        int[] arr = {1, 3, 3, 3, 7, 9};
        System.out.println(Arrays.binarySearch(arr, 3) + " " + Arrays.binarySearch(arr, 4) + " " + Arrays.binarySearch(arr, 0) + " " + Arrays.binarySearch(arr, 10) + " " + Arrays.binarySearch(arr, 1, 4, 8));
        System.out.println(Arrays.binarySearch(new double[] {-0.0, 0.0, Double.NaN}, 0.0) + " " + Arrays.binarySearch(new double[] {-0.0, 0.0, Double.NaN}, Double.NaN) + " " + Arrays.binarySearch(new String[] {"a", "c"}, "b") + " " + Arrays.binarySearch(new String[] {"C", "b", "a"}, "B", Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER)));
        t("bs range", () -> Arrays.binarySearch(arr, 4, 2, 1));
        t("bs range2", () -> Arrays.binarySearch(arr, -1, 2, 1));
        t("bs range3", () -> Arrays.binarySearch(arr, 0, 7, 1));
        t("fill range", () -> Arrays.fill(arr, 3, 9, 0));
        t("copyOfRange", () -> Arrays.copyOfRange(arr, 4, 2));
        Object[] deep = {1, new int[] {1, 2}, new Object[] {"x", new double[] {1.5}, null}, new String[0][0], null, new boolean[] {true}, new char[] {'a'}};
        Object[] self = {1, null};
        self[1] = self;
        System.out.println(Arrays.deepToString(deep) + " " + Arrays.deepToString(self) + " " + Arrays.deepToString(null) + " " + Arrays.toString((int[]) null));
        System.out.println(Arrays.deepEquals(new Object[] {new int[] {1}}, new Object[] {new int[] {1}}) + " " + Arrays.deepHashCode(new Object[] {new int[] {1}, "a"}) + " " + Arrays.hashCode(new double[] {0.0, -0.0}) + " " + Arrays.equals(new double[] {Double.NaN}, new double[] {Double.NaN}));
        List<Integer> ul = Collections.unmodifiableList(new ArrayList<>(Arrays.asList(3, 1, 2)));
        t("ul.add", () -> ul.add(1));
        t("ul.set", () -> ul.set(0, 1));
        t("ul.sort", () -> ul.sort(null));
        t("ul.removeIf none", () -> ul.removeIf(x -> x > 10));
        t("ul.iterator.remove", () -> { Iterator<Integer> it = ul.iterator(); it.next(); it.remove(); });
        t("ul.listIterator.set", () -> { ListIterator<Integer> it = ul.listIterator(); it.next(); it.set(5); });
        t("ul.replaceAll", () -> ul.replaceAll(x -> x));
        t("ul.clear", () -> ul.clear());
        Map<String, Integer> um = Collections.unmodifiableMap(new HashMap<>(Collections.singletonMap("k", 1)));
        t("um.put", () -> um.put("a", 1));
        t("um.entry.setValue", () -> um.entrySet().iterator().next().setValue(2));
        t("um.merge", () -> um.merge("k", 1, Integer::sum));
        t("um.computeIfAbsent present", () -> um.computeIfAbsent("k", k -> 2));
        t("um.putIfAbsent", () -> um.putIfAbsent("k", 2));
        t("um.getOrDefault", () -> um.getOrDefault("z", 0));
        t("emptyList.add", () -> Collections.emptyList().add(null));
        t("emptyList.get", () -> Collections.emptyList().get(0));
        t("singletonList.set", () -> Collections.singletonList(1).set(0, 2));
        t("singletonList.get(1)", () -> Collections.singletonList(1).get(1));
        t("nCopies.get", () -> Collections.nCopies(2, "x").get(2));
        t("nCopies neg", () -> Collections.nCopies(-1, "x"));
        t("asList.add", () -> Arrays.asList(1, 2).add(3));
        t("asList.remove", () -> Arrays.asList(1, 2).remove(0));
        t("asList.get", () -> Arrays.asList(1, 2).get(5));
        t("arraylist.get", () -> new ArrayList<>(Arrays.asList(1, 2)).get(5));
        t("arraylist.add idx", () -> new ArrayList<>().add(3, 1));
        t("arraylist.remove idx", () -> new ArrayList<>().remove(0));
        t("arraylist.subList", () -> new ArrayList<>(Arrays.asList(1, 2)).subList(1, 5));
        t("arraylist.subList2", () -> new ArrayList<>(Arrays.asList(1, 2)).subList(2, 1));
        t("linkedlist.get", () -> new LinkedList<>(Arrays.asList(1, 2)).get(5));
        t("linkedlist.getFirst", () -> new LinkedList<>().getFirst());
        t("arraydeque.pop", () -> new ArrayDeque<>().pop());
        t("arraydeque.addnull", () -> new ArrayDeque<>().add(null));
        t("treemap.firstKey", () -> new TreeMap<>().firstKey());
        t("treemap.put null", () -> new TreeMap<String, Integer>().put(null, 1));
        t("vector.get", () -> new Vector<>(Arrays.asList(1)).get(3));
        t("vector.elementAt", () -> new Vector<>(Arrays.asList(1)).elementAt(3));
        t("unmodSortedSet.first", () -> Collections.unmodifiableSortedSet(new TreeSet<>()).first());
        t("checkedList", () -> { List raw = Collections.checkedList(new ArrayList<String>(), String.class); raw.add(1); });
        t("checkedMap", () -> { Map raw = Collections.checkedMap(new HashMap<String, Integer>(), String.class, Integer.class); raw.put("a", "b"); });
        t("iterator next", () -> new ArrayList<>().iterator().next());
        t("cme", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); for (Integer i : l) l.remove(i); });
        t("string index", () -> "abc".substring(2, 1));
        t("string index2", () -> "abc".substring(5));
        t("sb", () -> new StringBuilder("abc").insert(5, "x"));
        t("sb del", () -> new StringBuilder("abc").deleteCharAt(5));
        t("sb setLength", () -> new StringBuilder("abc").setLength(-1));
        System.out.println(Collections.binarySearch(Arrays.asList(1, 3, 5), 4) + " " + Collections.binarySearch(new LinkedList<>(Arrays.asList("a", "c", "e")), "e") + " " + Collections.indexOfSubList(Arrays.asList(1, 2, 1, 2), Arrays.asList(1, 2)) + " " + Collections.lastIndexOfSubList(Arrays.asList(1, 2, 1, 2), Arrays.asList(1, 2)));
        List<Integer> r = new ArrayList<>(Arrays.asList(1, 2, 3, 4, 5, 6, 7));
        Collections.rotate(r, -2); System.out.print(r + " ");
        Collections.rotate(r.subList(1, 4), 1); System.out.print(r + " ");
        Collections.shuffle(r, new Random(42)); System.out.print(r + " ");
        Collections.swap(r, 0, 6); System.out.println(r + " " + Collections.frequency(r, 3) + " " + Collections.disjoint(r, Arrays.asList(9)) + " " + Collections.max(r) + Collections.min(r, Collections.reverseOrder()));
        System.out.println(Collections.unmodifiableList(r) + " " + Collections.synchronizedMap(new TreeMap<>(Collections.singletonMap("a", 1))) + " " + Collections.emptyMap() + " " + Collections.singleton(null) + " " + Collections.nCopies(3, "ab") + " " + Collections.unmodifiableMap(new TreeMap<>(Collections.singletonMap("k", "v"))).entrySet());
        BitSet b = new BitSet();
        b.set(1); b.set(5, 9); b.set(64); b.set(130, 132);
        BitSet c = BitSet.valueOf(new long[] {0xF0L, 1L});
        System.out.println(b + " " + b.cardinality() + " " + b.length() + " " + b.size() + " " + b.nextSetBit(10) + " " + b.nextClearBit(5) + " " + b.previousSetBit(63) + " " + b.previousClearBit(8) + " " + b.get(4, 10) + " " + Arrays.toString(b.toLongArray()) + " " + Arrays.toString(b.toByteArray()));
        BitSet d = (BitSet) b.clone(); d.and(c); System.out.print(d + " "); d = (BitSet) b.clone(); d.or(c); System.out.print(d + " "); d = (BitSet) b.clone(); d.xor(c); System.out.print(d + " "); d = (BitSet) b.clone(); d.andNot(c); System.out.println(d + " " + b.intersects(c) + " " + c + " " + b.hashCode() + " " + b.equals(d) + " " + BitSet.valueOf(new byte[] {(byte) 0x81, 0, 2}) + " " + b.stream().sum());
        d.flip(0, 10); d.clear(64); System.out.println(d + " " + d.isEmpty() + " " + new BitSet(100).size() + " " + new BitSet(0).size() + " " + new BitSet().previousSetBit(-1));
        t("bitset neg", () -> new BitSet().set(-1));
        t("bitset range", () -> new BitSet().set(5, 2));
        t("bitset ctor", () -> new BitSet(-1));
        t("bitset prev", () -> new BitSet().previousSetBit(-2));
        t("bitset next", () -> new BitSet().nextSetBit(-1));
    }
}
