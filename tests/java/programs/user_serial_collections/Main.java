import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.EnumMap;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Hashtable;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.PriorityQueue;
import java.util.TreeMap;
import java.util.TreeSet;

// The collections a program keeps its state in, each written to an object stream and read back:
// the copy must hold what the original held.
public class Main {
    enum Colour { RED, GREEN, BLUE }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (ObjectOutputStream out = new ObjectOutputStream(bytes)) {
            out.writeObject(o);
        }
        try (ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()))) {
            return in.readObject();
        }
    }

    public static void main(String[] args) throws Exception {
        HashMap<String, Integer> hashMap = new HashMap<>();
        LinkedHashMap<String, Integer> linkedMap = new LinkedHashMap<>();
        TreeMap<String, Integer> treeMap = new TreeMap<>();
        Hashtable<String, Integer> table = new Hashtable<>();
        for (String s : new String[] {"pear", "apple", "fig", "kiwi"}) {
            hashMap.put(s, s.length());
            linkedMap.put(s, s.length());
            treeMap.put(s, s.length());
            table.put(s, s.length());
        }
        EnumMap<Colour, String> enumMap = new EnumMap<>(Colour.class);
        enumMap.put(Colour.BLUE, "sky");
        enumMap.put(Colour.RED, "rose");
        Object[] cases = {
            hashMap, linkedMap, treeMap, table, enumMap,
            new HashSet<>(Arrays.asList(3, 1, 2)), new TreeSet<>(Arrays.asList("b", "a", "c")),
            new ArrayList<>(Arrays.asList(1, 2, 3)), new LinkedList<>(Arrays.asList("x", "y")),
            new ArrayDeque<>(Arrays.asList(7, 8, 9)), new PriorityQueue<>(Arrays.asList(5, 1, 4)),
            new Date(1234567890123L),
            new java.util.concurrent.CopyOnWriteArrayList<>(Arrays.asList("c", "o", "w")),
            new java.util.concurrent.CopyOnWriteArraySet<>(Arrays.asList(4, 5, 6)),
        };
        for (Object c : cases) {
            Object copy = roundTrip(c);
            String shown = copy instanceof PriorityQueue ? new TreeSet<Object>((PriorityQueue<?>) copy).toString()
                    : copy instanceof Date ? String.valueOf(((Date) copy).getTime()) : copy.toString();
            if (copy instanceof java.util.concurrent.CopyOnWriteArrayList) {
                // the copy is a working list: it takes changes under its own lock
                @SuppressWarnings("unchecked")
                java.util.List<Object> list = (java.util.List<Object>) copy;
                list.add("!");
                shown += " then " + list + " original " + c;
            }
            System.out.println(c.getClass().getSimpleName() + ": " + shown + " equal " + (c instanceof ArrayDeque || c instanceof PriorityQueue ? "-" : String.valueOf(copy.equals(c))));
        }
    }
}
