import java.util.Iterator;
import java.util.Map;
import java.util.WeakHashMap;

// Weak hash maps with strongly held keys: Java's iteration order through growth (the null key's
// place depends on an identity hash and is not shown), null keys and values, removal through the map and its iterators.
public class Main {
    public static void main(String[] args) {
        String[] keys = new String[40];
        WeakHashMap<Object, Integer> m = new WeakHashMap<Object, Integer>();
        for (int i = 0; i < keys.length; i++) {
            keys[i] = "key" + (i * 7 % 40);
            m.put(keys[i], i);
            if (i == 5 || i == 11 || i == 39) {
                System.out.println(m.size() + " " + m);
            }
        }
        m.put(null, -1);
        m.put("key3", null);
        System.out.println(m.get(null) + " " + m.containsKey(null) + " " + m.get("key3") + " " + m.containsKey("key3") + " "
                           + m.containsValue(null) + " " + m.containsValue(39) + " " + m.remove("key7") + " " + m.remove("nope") + " "
                           + m.remove(null));
        Iterator<Map.Entry<Object, Integer>> it = m.entrySet().iterator();
        int removed = 0;
        while (it.hasNext()) {
            Map.Entry<Object, Integer> e = it.next();
            if (e.getValue() != null && e.getValue() % 3 == 0) {
                it.remove();
                removed++;
            } else if (e.getValue() != null) {
                e.setValue(e.getValue() * 100);
            }
        }
        System.out.println(removed + " " + m.size() + " " + m.keySet() + " " + m.values());
        WeakHashMap<Integer, String> ints = new WeakHashMap<Integer, String>(4);
        Integer[] held = new Integer[20];
        for (int i = 0; i < held.length; i++) {
            held[i] = 1000 + i * 37;
            ints.put(held[i], "v" + i);
        }
        System.out.println(ints + " " + new WeakHashMap<Integer, String>(ints).equals(ints));
        ints.clear();
        System.out.println(ints.isEmpty() + " " + ints);
        try {
            new WeakHashMap<String, String>(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
