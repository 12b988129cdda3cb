import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.ConcurrentModificationException;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Spliterator;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.Vector;
import java.util.function.Consumer;
import java.util.function.Supplier;

/**
 * The spliterators of ArrayList, Vector, HashSet/HashMap keys and TreeSet/TreeMap keys (their
 * characteristics before and after a split, what the parts cover, fail-fast traversal) and the bulk
 * operations of ArrayList and Vector with their ConcurrentModificationException checks.
 */
public class Main {
    static final String[] NAMES = { "DISTINCT", "SORTED", "ORDERED", "SIZED", "NONNULL", "IMMUTABLE",
                                    "CONCURRENT", "SUBSIZED" };
    static final int[] FLAGS = { Spliterator.DISTINCT, Spliterator.SORTED, Spliterator.ORDERED, Spliterator.SIZED,
                                 Spliterator.NONNULL, Spliterator.IMMUTABLE, Spliterator.CONCURRENT,
                                 Spliterator.SUBSIZED };

    static String flags(Spliterator<?> s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < NAMES.length; i++) {
            if (s.hasCharacteristics(FLAGS[i])) {
                sb.append(sb.length() == 0 ? "" : "|").append(NAMES[i]);
            }
        }
        return sb.toString();
    }

    static List<Integer> numbers(int n) {
        List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < n; i++) {
            list.add((i * 37) % 101);
        }
        return list;
    }

    static <T> List<T> drain(Spliterator<T> s) {
        final List<T> out = new ArrayList<T>();
        s.forEachRemaining(new Consumer<T>() {
            public void accept(T t) {
                out.add(t);
            }
        });
        return out;
    }

    /** One collection's spliterator: flags, size, a split's flags and sizes, and what the parts cover. */
    static void splitCase(String name, Collection<Integer> c, boolean ordered) {
        Spliterator<Integer> whole = c.spliterator();
        String before = flags(whole) + " size " + whole.estimateSize() + " exact " + whole.getExactSizeIfKnown();
        Spliterator<Integer> prefix = whole.trySplit();
        String after;
        List<Integer> covered = new ArrayList<Integer>();
        if (prefix == null) {
            after = "no split";
        } else {
            after = "prefix " + flags(prefix) + " exact " + prefix.getExactSizeIfKnown() + ", rest " + flags(whole)
                    + " exact " + whole.getExactSizeIfKnown() + ", estimates add up "
                    + (prefix.estimateSize() + whole.estimateSize() <= c.size() + 1);
            covered.addAll(drain(prefix));
        }
        covered.addAll(drain(whole));
        List<Integer> expected = new ArrayList<Integer>(c);
        if (!ordered) {
            Collections.sort(covered);
            Collections.sort(expected);
        }
        System.out.println(name + ": " + before + "; " + after + "; covers all " + covered.equals(expected));
    }

    static void characteristics() {
        List<Integer> values = numbers(40);
        splitCase("ArrayList", new ArrayList<Integer>(values), true);
        splitCase("Vector", new Vector<Integer>(values), true);
        splitCase("empty ArrayList", new ArrayList<Integer>(), true);
        splitCase("HashSet", new HashSet<Integer>(values), false);
        HashMap<Integer, String> map = new HashMap<Integer, String>();
        for (Integer v : values) {
            map.put(v, "v" + v);
        }
        splitCase("HashMap keys", map.keySet(), false);
        splitCase("LinkedHashSet", new LinkedHashSet<Integer>(values), true);
        splitCase("TreeSet", new TreeSet<Integer>(values), true);
        TreeMap<Integer, String> tree = new TreeMap<Integer, String>(map);
        splitCase("TreeMap keys", tree.keySet(), true);
        splitCase("TreeSet range", new TreeSet<Integer>(values).subSet(10, 60), true);
        splitCase("TreeMap head keys", tree.headMap(50).keySet(), true);
        TreeSet<Integer> reversed = new TreeSet<Integer>(Collections.<Integer>reverseOrder());
        reversed.addAll(values);
        System.out.println("TreeSet comparator: " + (reversed.spliterator().getComparator() != null) + " "
                           + new TreeSet<Integer>(values).spliterator().getComparator() + "; in order "
                           + drain(reversed.spliterator()).equals(new ArrayList<Integer>(reversed)));
        // Splitting on and on ends with parts that cover every element once.
        Spliterator<Integer> s = new TreeSet<Integer>(values).spliterator();
        List<Spliterator<Integer>> parts = new ArrayList<Spliterator<Integer>>();
        parts.add(s);
        for (int round = 0; round < 6; round++) {
            List<Spliterator<Integer>> next = new ArrayList<Spliterator<Integer>>();
            for (Spliterator<Integer> p : parts) {
                Spliterator<Integer> q = p.trySplit();
                if (q != null) {
                    next.add(q);
                }
                next.add(p);
            }
            parts = next;
        }
        List<Integer> all = new ArrayList<Integer>();
        for (Spliterator<Integer> p : parts) {
            all.addAll(drain(p));
        }
        System.out.println("TreeSet split six times: " + (parts.size() > 8) + " in order "
                           + all.equals(new ArrayList<Integer>(new TreeSet<Integer>(values))));
    }

    interface Op {
        Object run(List<Integer> list);
    }

    static void bulk(String name, Op op) {
        for (int k = 0; k < 2; k++) {
            List<Integer> list = k == 0 ? new ArrayList<Integer>(numbers(8)) : new Vector<Integer>(numbers(8));
            String result;
            try {
                result = String.valueOf(op.run(list));
            } catch (ConcurrentModificationException e) {
                result = "ConcurrentModificationException";
            } catch (NullPointerException e) {
                result = "NullPointerException";
            }
            System.out.println((k == 0 ? "ArrayList " : "Vector ") + name + ": " + result + " " + list);
        }
    }

    static void bulkOperations() {
        bulk("removeIf even", new Op() {
            public Object run(List<Integer> list) {
                return list.removeIf(x -> x % 2 == 0);
            }
        });
        bulk("removeIf none", new Op() {
            public Object run(List<Integer> list) {
                return list.removeIf(x -> x > 1000);
            }
        });
        bulk("removeIf adding", new Op() {
            public Object run(List<Integer> list) {
                return list.removeIf(x -> list.size() < 9 && list.add(x));
            }
        });
        bulk("replaceAll", new Op() {
            public Object run(List<Integer> list) {
                list.replaceAll(x -> x * 2);
                return "done";
            }
        });
        bulk("replaceAll removing", new Op() {
            public Object run(List<Integer> list) {
                list.replaceAll(x -> {
                    list.remove(0);
                    return x;
                });
                return "done";
            }
        });
        bulk("forEach", new Op() {
            public Object run(List<Integer> list) {
                StringBuilder sb = new StringBuilder();
                list.forEach(x -> sb.append(x).append(';'));
                return sb;
            }
        });
        bulk("forEach adding", new Op() {
            public Object run(List<Integer> list) {
                list.forEach(x -> list.add(1));
                return "done";
            }
        });
        bulk("sort natural", new Op() {
            public Object run(List<Integer> list) {
                list.sort(null);
                return "done";
            }
        });
        bulk("sort reversed", new Op() {
            public Object run(List<Integer> list) {
                list.sort(Collections.reverseOrder());
                return "done";
            }
        });
        bulk("sort adding", new Op() {
            public Object run(List<Integer> list) {
                list.sort((a, b) -> {
                    if (list.size() < 10) {
                        list.add(0);
                    }
                    return a - b;
                });
                return "done";
            }
        });
        bulk("forEach null", new Op() {
            public Object run(List<Integer> list) {
                list.forEach(null);
                return "done";
            }
        });
        bulk("iterator after sort", new Op() {
            public Object run(List<Integer> list) {
                java.util.Iterator<Integer> it = list.iterator();
                list.sort(null);
                return it.next();
            }
        });
        bulk("spliterator tryAdvance adding", new Op() {
            public Object run(List<Integer> list) {
                return list.spliterator().tryAdvance(x -> list.add(x));
            }
        });
        bulk("spliterator forEachRemaining removing", new Op() {
            public Object run(List<Integer> list) {
                list.spliterator().forEachRemaining(x -> {
                    if (x == 0) {
                        list.remove(x);
                    }
                });
                return "done";
            }
        });
        bulk("spliterator bound late", new Op() {
            public Object run(List<Integer> list) {
                Spliterator<Integer> s = list.spliterator();
                list.add(99);
                return drain(s).size();
            }
        });
        bulk("spliterator bound early", new Op() {
            public Object run(List<Integer> list) {
                Spliterator<Integer> s = list.spliterator();
                long size = s.estimateSize();
                list.add(99);
                return size + " " + drain(s).size();
            }
        });
        Supplier<HashSet<Integer>> sets = () -> new HashSet<Integer>(numbers(8));
        HashSet<Integer> set = sets.get();
        String thrown;
        try {
            set.spliterator().forEachRemaining(x -> set.add(x + 1000));
            thrown = "none";
        } catch (ConcurrentModificationException e) {
            thrown = "ConcurrentModificationException";
        }
        System.out.println("HashSet spliterator adding: " + thrown);
        TreeSet<Integer> tree = new TreeSet<Integer>(numbers(8));
        try {
            tree.spliterator().tryAdvance(x -> tree.add(x + 1000));
            thrown = "none";
        } catch (ConcurrentModificationException e) {
            thrown = "ConcurrentModificationException";
        }
        System.out.println("TreeSet spliterator adding: " + thrown);
    }

    public static void main(String[] args) {
        characteristics();
        bulkOperations();
        System.out.println("streams over them: " + new ArrayList<Integer>(numbers(10)).stream().mapToInt(x -> x).sum()
                           + " " + new TreeSet<Integer>(numbers(10)).stream().findFirst().get() + " "
                           + new HashSet<Integer>(numbers(10)).stream().count() + " "
                           + new Vector<Integer>(numbers(10)).stream().skip(3).findFirst().get()
                           + " " + Arrays.asList(1, 2, 3).spliterator().estimateSize());
    }
}
