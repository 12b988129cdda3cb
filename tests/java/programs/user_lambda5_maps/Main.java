import java.util.*;
import java.util.function.*;
import java.util.stream.*;

// An inventory service's collections code: default methods of maps driven by lambdas on every map
// kind (hash, linked, access-ordered, tree with comparator, identity, enum, weak, concurrent skip
// list), modification from inside callbacks, entry comparators, joiners, bit sets and copies as
// stream sources.
public class Main {
    enum Unit { KG, LITRE, PIECE }

    static <M extends Map<String, Integer>> String exercise(M m) {
        StringBuilder sb = new StringBuilder(m.getClass().getSimpleName()).append(':');
        m.put("b", 2); m.put("a", 1); m.put("c", 3);
        sb.append(m.merge("a", 10, Integer::sum)).append(',');
        sb.append(m.merge("z", 26, Integer::sum)).append(',');
        sb.append(m.merge("b", 0, (x, y) -> null)).append(',');
        sb.append(m.compute("c", (k, v) -> v == null ? -1 : v * 100)).append(',');
        sb.append(m.compute("q", (k, v) -> null)).append(',');
        sb.append(m.computeIfPresent("z", (k, v) -> v + 1)).append(',');
        sb.append(m.computeIfPresent("nope", (k, v) -> 0)).append(',');
        sb.append(m.computeIfAbsent("d", String::length)).append(',');
        sb.append(m.computeIfAbsent("a", k -> 999)).append(',');
        sb.append(m.putIfAbsent("e", 5)).append(',').append(m.putIfAbsent("e", 6)).append(',');
        sb.append(m.replace("e", 50)).append(',').append(m.replace("e", 7, 8)).append(',').append(m.replace("e", 50, 51)).append(',');
        sb.append(m.remove("d", 2)).append(',').append(m.remove("d", 1)).append(',');
        m.replaceAll((k, v) -> v + k.length());
        sb.append(m.getOrDefault("missing", -7)).append(' ');
        sb.append(new TreeMap<>(m));
        return sb.toString();
    }

    public static void main(String[] args) {
        System.out.println(exercise(new HashMap<>()));
        System.out.println(exercise(new LinkedHashMap<>()));
        System.out.println(exercise(new LinkedHashMap<>(8, 0.75f, true)));
        System.out.println(exercise(new TreeMap<>(Comparator.reverseOrder())));
        System.out.println(exercise(new Hashtable<>()));
        System.out.println(exercise(new java.util.concurrent.ConcurrentHashMap<>()));
        System.out.println(exercise(new java.util.concurrent.ConcurrentSkipListMap<>()));
        System.out.println(exercise(new WeakHashMap<>()));
        System.out.println(exercise(new IdentityHashMap<>()));

        LinkedHashMap<String, Integer> access = new LinkedHashMap<>(8, 0.75f, true);
        access.put("x", 1); access.put("y", 2); access.put("z", 3);
        access.get("x");
        System.out.println(access.keySet() + " " + access.entrySet().stream().map(Map.Entry::getKey).collect(Collectors.joining()));
        Attempt.attempt("get while forEach on access order", () -> { access.forEach((k, v) -> access.get("y")); return access; });
        Attempt.attempt("put while forEach", () -> { Map<String, Integer> m = new HashMap<>(); m.put("a", 1); m.put("b", 2); m.forEach((k, v) -> m.put(k + k, v)); return m.size(); });
        Attempt.attempt("replaceAll null on tree", () -> { TreeMap<String, Integer> t = new TreeMap<>(); t.put("a", 1); t.replaceAll((k, v) -> null); return t; });
        Attempt.attempt("merge null value", () -> new HashMap<String, Integer>().merge("a", null, Integer::sum));
        Attempt.attempt("merge null function", () -> new HashMap<String, Integer>().merge("a", 1, null));
        Attempt.quiet("computeIfAbsent null key tree", () -> new TreeMap<String, Integer>().computeIfAbsent(null, k -> 1));
        Attempt.attempt("computeIfAbsent null key hash", () -> { Map<String, Integer> h = new HashMap<>(); h.computeIfAbsent(null, k -> 4); return h; });
        Attempt.attempt("putIfAbsent null on chm", () -> new java.util.concurrent.ConcurrentHashMap<String, Integer>().putIfAbsent("a", null));
        Attempt.attempt("hashtable null value", () -> new Hashtable<String, Integer>().merge("a", 1, (x, y) -> null));
        Attempt.attempt("unmodifiable merge", () -> Collections.unmodifiableMap(new HashMap<String, Integer>()).merge("k", 1, Integer::sum));
        Attempt.attempt("unmodifiable computeIfAbsent existing", () -> Collections.unmodifiableMap(Collections.singletonMap("k", 1)).computeIfAbsent("k", k -> 2));
        Attempt.attempt("singletonMap replaceAll", () -> { Map<String, Integer> s = Collections.singletonMap("k", 1); s.replaceAll((k, v) -> v); return s; });
        Attempt.attempt("emptyMap computeIfPresent", () -> Collections.<String, Integer>emptyMap().computeIfPresent("k", (k, v) -> v));
        Attempt.attempt("synchronizedMap compute", () -> { Map<String, Integer> sm = Collections.synchronizedMap(new TreeMap<>()); sm.compute("a", (k, v) -> 1); sm.merge("a", 5, Math::max); return sm; });

        EnumMap<Unit, Double> stock = new EnumMap<>(Unit.class);
        stock.merge(Unit.PIECE, 3.0, Double::sum);
        stock.merge(Unit.KG, 1.5, Double::sum);
        stock.merge(Unit.PIECE, 2.0, Double::sum);
        stock.computeIfAbsent(Unit.LITRE, u -> u.ordinal() * 1.25);
        System.out.println(stock + " " + stock.entrySet().stream().max(Map.Entry.comparingByValue()).get().getKey());
        Map<String, Integer> prices = new HashMap<>();
        prices.put("tea", 3); prices.put("cake", 5); prices.put("coffee", 3); prices.put("bun", 2);
        System.out.println(prices.entrySet().stream().sorted(Map.Entry.<String, Integer>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey())).map(Object::toString).collect(Collectors.joining(" ")));
        System.out.println(prices.entrySet().stream().sorted(Map.Entry.comparingByValue(Comparator.reverseOrder())).map(Map.Entry::getValue).collect(Collectors.toList()) + " " + prices.entrySet().stream().min(Map.Entry.comparingByKey(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()))).get());
        Map.Entry<String, Integer> e1 = new AbstractMap.SimpleEntry<>("k", 1);
        Map.Entry<String, Integer> e2 = new AbstractMap.SimpleImmutableEntry<>("k", 1);
        System.out.println(e1.equals(e2) + " " + (e1.hashCode() == e2.hashCode()) + " " + e1 + " " + Map.Entry.<String, Integer>comparingByKey().compare(e1, new AbstractMap.SimpleEntry<>("j", 0)));
        Attempt.attempt("immutable entry setValue", () -> e2.setValue(3));
        Attempt.attempt("entry from TreeMap setValue", () -> { TreeMap<String, Integer> t = new TreeMap<>(prices); t.firstEntry().setValue(1); return t; });
        Attempt.attempt("entry from stream setValue", () -> { Map<String, Integer> h = new TreeMap<>(prices); h.entrySet().stream().filter(en -> en.getKey().startsWith("c")).forEach(en -> en.setValue(en.getValue() * 10)); return h; });
        Attempt.quiet("comparingByKey null key", () -> Stream.of(new AbstractMap.SimpleEntry<String, Integer>(null, 1), new AbstractMap.SimpleEntry<>("a", 2)).sorted(Map.Entry.comparingByKey()).collect(Collectors.toList()));

        StringJoiner sj = new StringJoiner(", ", "{", "}");
        sj.setEmptyValue("EMPTY");
        System.out.println(sj + " " + sj.length());
        StringJoiner other = new StringJoiner("-", "[", "]");
        other.add("p").add("q");
        sj.merge(other).add("r");
        StringJoiner empty = new StringJoiner("/");
        System.out.println(sj + " " + sj.length() + " " + new StringJoiner("+").merge(empty).setEmptyValue("none") + " " + Stream.<String>empty().collect(Collectors.joining(",", "<", ">")) + " " + String.join("|", new ArrayDeque<>(Arrays.asList("x", "y"))));
        BitSet bits = new BitSet();
        IntStream.of(1, 3, 64, 65, 200).forEach(bits::set);
        System.out.println(bits.stream().boxed().collect(Collectors.toList()) + " " + bits.stream().sum() + " " + BitSet.valueOf(new long[]{0b1011}).stream().mapToObj(Integer::toString).collect(Collectors.joining(",")) + " " + new BitSet().stream().count());
        System.out.println(Collections.nCopies(3, "ab").stream().collect(Collectors.joining()) + " " + Collections.nCopies(4, 2).stream().mapToInt(i -> i).sum() + " " + Collections.nCopies(0, "x").stream().findAny().isPresent() + " " + String.join("", Collections.nCopies(3, "-")));
        System.out.println(new StringBuilder("hello").chars().map(Character::toUpperCase).collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append) + " " + java.nio.CharBuffer.wrap("buffer").chars().filter(c -> c != 'f').count() + " " + "tab\tsep".codePoints().map(c -> c == '\t' ? ' ' : c).collect(StringBuilder::new, StringBuilder::appendCodePoint, StringBuilder::append));
        List<String> inventory = new ArrayList<>(Arrays.asList("bolt", "nut", "washer", "screw", "nail"));
        ListIterator<String> li = inventory.listIterator();
        while (li.hasNext()) { String s = li.next(); if (s.startsWith("n")) li.set(s.toUpperCase()); else if (s.length() > 5) li.remove(); }
        System.out.println(inventory);
        Iterator<String> it = inventory.iterator();
        it.next();
        it.remove();
        Attempt.attempt("double remove", () -> { it.remove(); return "removed twice"; });
        Attempt.attempt("forEachRemaining then remove", () -> { Iterator<String> i2 = inventory.iterator(); List<String> seen = new ArrayList<>(); i2.forEachRemaining(seen::add); i2.remove(); return seen + " " + inventory; });
        Attempt.attempt("removeIf throws midway", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3, 4)); try { l.removeIf(x -> { if (x == 3) throw new IllegalStateException("at 3"); return x == 1; }); } catch (IllegalStateException ex) { return ex.getMessage() + " " + l; } return l; });
        Attempt.attempt("sort comparator throws", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(3, 1, 2)); try { l.sort((a, b) -> { if (a == 2 || b == 2) throw new ArithmeticException("two"); return a - b; }); } catch (ArithmeticException ex) { return ex.getMessage() + " " + l.size(); } return l; });
        Attempt.attempt("subList stream after change", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3, 4)); List<Integer> sub = l.subList(1, 3); l.add(5); return sub.stream().count(); });
        Attempt.attempt("arraylist forEach remove", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.forEach(x -> { if (x == 3) l.remove(0); }); return l; });
        Attempt.attempt("stream forEach add at last", () -> { List<Integer> l = new ArrayList<>(Arrays.asList(1, 2, 3)); l.stream().forEach(x -> { if (x == 3) l.add(4); }); return l; });
        Attempt.attempt("vector stream", () -> new Vector<>(Arrays.asList(3, 1, 2)).stream().sorted().map(String::valueOf).collect(Collectors.joining()));
        Attempt.attempt("priority queue stream", () -> { PriorityQueue<Integer> pq = new PriorityQueue<>(Comparator.reverseOrder()); pq.addAll(Arrays.asList(5, 1, 9, 3)); return pq.stream().sorted().collect(Collectors.toList()) + " " + pq.peek() + " " + pq.removeIf(x -> x > 4) + " " + pq.poll(); });
        Attempt.attempt("treeset descending stream", () -> new TreeSet<>(Arrays.asList("b", "c", "a")).descendingSet().stream().collect(Collectors.joining()) + " " + new TreeSet<>(Arrays.asList(5, 1, 9)).headSet(6).stream().mapToInt(Integer::intValue).sum());
    }
}
