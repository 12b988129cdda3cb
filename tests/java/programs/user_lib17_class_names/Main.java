import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Collection;
import java.util.Enumeration;
import java.util.EnumSet;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.WeakHashMap;
import java.util.concurrent.TimeUnit;

// The classes of the collections a program gets, by the names it prints: enum sets of up to 64
// constants and of more, and what copies, complements and serialized copies of them are; the views,
// iterators and enumerations of weak hash maps and hash tables, and that they still work.
public class Main {
    enum Three { A, B, C }

    enum Sixty4 { B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, B11, B12, B13, B14, B15, B16, B17, B18, B19, B20, B21, B22, B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33, B34, B35, B36, B37, B38, B39, B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59, B60, B61, B62, B63 }

    enum Seventy { B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, B11, B12, B13, B14, B15, B16, B17, B18, B19, B20, B21, B22, B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33, B34, B35, B36, B37, B38, B39, B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59, B60, B61, B62, B63, B64, B65, B66, B67, B68, B69 }

    static String describe(Set<?> s) {
        return s.getClass().getName() + " " + s + " size " + s.size();
    }

    @SuppressWarnings("unchecked")
    static <T> T roundTrip(T o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return (T) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    public static void main(String[] args) throws Exception {
        Set<?>[] sets = {
            EnumSet.noneOf(Three.class), EnumSet.allOf(Three.class), EnumSet.of(Three.B),
            EnumSet.allOf(TimeUnit.class), EnumSet.range(Sixty4.B10, Sixty4.B12),
            EnumSet.complementOf(EnumSet.range(Sixty4.B01, Sixty4.B62)),
            EnumSet.noneOf(Seventy.class), EnumSet.of(Seventy.B00, Seventy.B64, Seventy.B69),
            EnumSet.range(Seventy.B62, Seventy.B66),
            EnumSet.complementOf(EnumSet.range(Seventy.B01, Seventy.B68)),
            EnumSet.copyOf(EnumSet.of(Seventy.B63)).clone(),
            roundTrip(EnumSet.of(Three.C, Three.A)), roundTrip(EnumSet.of(Seventy.B65, Seventy.B03)),
        };
        for (Set<?> s : sets) {
            System.out.println(describe(s));
        }
        EnumSet<Seventy> big = EnumSet.allOf(Seventy.class);
        big.removeAll(EnumSet.range(Seventy.B02, Seventy.B67));
        System.out.println(describe(big) + ", equals a copy " + big.equals(EnumSet.copyOf(big))
                + ", iterator " + big.iterator().getClass().getName());
        System.out.println("super of both: " + EnumSet.noneOf(Three.class).getClass().getSuperclass().getName() + ", "
                + java.lang.reflect.Modifier.toString(EnumSet.noneOf(Three.class).getClass().getModifiers()));
        hashViews();
    }

    static String name(Object o) {
        return o.getClass().getName();
    }

    static String walk(Iterator<?> i) {
        StringBuilder b = new StringBuilder(name(i));
        while (i.hasNext()) {
            b.append(' ').append(i.next());
        }
        try {
            i.next();
        } catch (NoSuchElementException e) {
            b.append(" then NoSuchElementException");
        }
        return b.toString();
    }

    static String walk(Enumeration<?> e) {
        StringBuilder b = new StringBuilder(name(e));
        while (e.hasMoreElements()) {
            b.append(' ').append(e.nextElement());
        }
        try {
            e.nextElement();
        } catch (NoSuchElementException x) {
            b.append(" then NoSuchElementException");
        }
        return b.toString();
    }

    static void hashViews() {
        WeakHashMap<String, Integer> weak = new WeakHashMap<String, Integer>();
        Hashtable<String, Integer> table = new Hashtable<String, Integer>();
        Hashtable<String, Integer> empty = new Hashtable<String, Integer>();
        String one = "one";
        weak.put(one, 1);
        table.put(one, 1);
        for (Map<String, Integer> m : new Map[] {weak, table, empty}) {
            Set<String> keys = m.keySet();
            Collection<Integer> values = m.values();
            Set<Map.Entry<String, Integer>> entries = m.entrySet();
            System.out.println(name(m) + " views: " + name(keys) + " " + keys + ", " + name(values) + " " + values + ", "
                    + name(entries) + " " + entries + ", the same again " + (keys == m.keySet()));
            System.out.println("  iterators: " + walk(keys.iterator()) + "; " + walk(values.iterator()) + "; "
                    + walk(entries.iterator()));
            for (Map.Entry<String, Integer> e : entries) {
                System.out.println("  entry " + name(e) + " " + e + ", contained " + entries.contains(e));
            }
        }
        System.out.println("enumerations: " + walk(table.keys()) + "; " + walk(table.elements()) + "; "
                + walk(empty.keys()) + "; " + walk(empty.elements()));
        table.put("two", 2);
        table.put("three", 3);
        Iterator<String> i = table.keySet().iterator();
        i.next();
        i.remove();
        try {
            i.remove();
        } catch (IllegalStateException e) {
            System.out.println("second remove: IllegalStateException");
        }
        try {
            Enumeration<String> e = table.keys();
            e.nextElement();
            ((Iterator<?>) e).remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("removal through keys(): UnsupportedOperationException");
        }
        table.keySet().remove("two");
        table.values().remove(3);
        System.out.println("after removals: " + table + " " + table.size() + ", key iterator "
                + walk(table.keySet().iterator()) + ", hash codes equal " + (table.entrySet().hashCode() == new java.util.HashMap<String, Integer>(table).entrySet().hashCode()));
        table.put("four", 4);
        table.entrySet().iterator().next().setValue(44);
        weak.entrySet().iterator().next().setValue(11);
        System.out.println("set through entries: " + table + " " + weak + ", keys equal a set " + table.keySet().equals(java.util.Collections.singleton("four")));
    }
}
