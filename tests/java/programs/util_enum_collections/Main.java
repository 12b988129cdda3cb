import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.EnumMap;
import java.util.EnumSet;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Map;
import java.util.Set;

// Enum sets and maps: construction, set algebra, iteration order and removal, null values, type
// checks, and sets of more than 64 constants.
public class Main {
    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    enum Op {
        ADD { int apply(int a, int b) { return a + b; } },
        SUB { int apply(int a, int b) { return a - b; } };

        abstract int apply(int a, int b);
    }

    enum Big {
        B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, B11, B12, B13, B14, B15, B16, B17, B18, B19,
        B20, B21, B22, B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33, B34, B35, B36, B37, B38, B39,
        B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59,
        B60, B61, B62, B63, B64, B65, B66, B67, B68, B69
    }

    static void sets() {
        EnumSet<Day> weekend = EnumSet.of(Day.SUN, Day.SAT);
        EnumSet<Day> work = EnumSet.complementOf(weekend);
        System.out.println(weekend + " " + work + " " + EnumSet.range(Day.TUE, Day.THU) + " " + EnumSet.noneOf(Day.class)
                           + " " + EnumSet.allOf(Day.class).size());
        EnumSet<Day> mixed = EnumSet.of(Day.FRI, Day.MON, Day.WED, Day.MON, Day.SUN);
        System.out.println(mixed + " " + mixed.contains(Day.WED) + " " + mixed.contains(Day.TUE) + " " + mixed.contains("WED")
                           + " " + mixed.contains(null) + " " + mixed.remove(Day.MON) + " " + mixed.remove(Day.MON) + " " + mixed);
        mixed.retainAll(work);
        System.out.println(mixed + " " + mixed.equals(new HashSet<Day>(Arrays.asList(Day.WED, Day.FRI)))
                           + " " + (mixed.hashCode() == new HashSet<Day>(mixed).hashCode()));
        EnumSet<Day> copy = EnumSet.copyOf((Collection<Day>) new ArrayList<Day>(Arrays.asList(Day.THU, Day.TUE)));
        EnumSet<Day> clone = copy.clone();
        clone.add(Day.SAT);
        System.out.println(copy + " " + clone + " " + EnumSet.copyOf(clone).containsAll(copy));
        for (Iterator<Day> it = clone.iterator(); it.hasNext();) {
            if (it.next() != Day.TUE) {
                it.remove();
            }
        }
        System.out.println(clone + " " + clone.size());
        EnumSet<Op> ops = EnumSet.allOf(Op.class);
        System.out.println(ops + " " + ops.contains(Op.SUB) + " " + Op.ADD.apply(2, 3) + " " + EnumSet.of(Op.SUB));
        EnumSet<Big> big = EnumSet.range(Big.B60, Big.B69);
        big.add(Big.B03);
        EnumSet<Big> rest = EnumSet.complementOf(big);
        System.out.println(big + " " + big.size() + " " + rest.size() + " " + rest.contains(Big.B64) + " " + rest.contains(Big.B59));
        try {
            EnumSet.range(Day.FRI, Day.MON);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            EnumSet.copyOf(new ArrayList<Day>());
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            weekend.add(null);
        } catch (NullPointerException e) {
            System.out.println("add(null): NullPointerException");
        }
        try {
            @SuppressWarnings({"unchecked", "rawtypes"})
            Set<Object> raw = (Set) weekend;
            raw.add(Op.ADD);
        } catch (ClassCastException e) {
            System.out.println("wrong type: ClassCastException");
        }
    }

    static void maps() {
        EnumMap<Day, String> m = new EnumMap<Day, String>(Day.class);
        m.put(Day.FRI, "fri");
        m.put(Day.MON, "mon");
        m.put(Day.WED, null);
        System.out.println(m + " " + m.size() + " " + m.containsKey(Day.WED) + " " + m.get(Day.WED) + " " + m.containsKey(Day.TUE)
                           + " " + m.containsValue(null) + " " + m.containsValue("fri") + " " + m.get("MON") + " " + m.keySet()
                           + " " + m.values());
        System.out.println(m.put(Day.MON, "MON") + " " + m.remove(Day.WED) + " " + m.remove(Day.WED) + " " + m);
        for (Map.Entry<Day, String> e : m.entrySet()) {
            e.setValue(e.getValue() + "!");
        }
        Map<Day, String> h = new HashMap<Day, String>(m);
        System.out.println(m + " " + m.equals(h) + " " + h.equals(m) + " " + (m.hashCode() == h.hashCode()));
        EnumMap<Day, String> c = m.clone();
        c.keySet().remove(Day.FRI);
        EnumMap<Day, String> fromMap = new EnumMap<Day, String>(h);
        fromMap.put(Day.SUN, "sun");
        System.out.println(c + " " + m + " " + fromMap + " " + new EnumMap<Day, String>(c));
        Iterator<Map.Entry<Day, String>> it = fromMap.entrySet().iterator();
        it.next();
        it.remove();
        System.out.println(fromMap + " " + fromMap.size());
        try {
            new EnumMap<Day, String>(new HashMap<Day, String>());
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            m.put(null, "x");
        } catch (NullPointerException e) {
            System.out.println("put(null): NullPointerException");
        }
        EnumMap<Op, Integer> ops = new EnumMap<Op, Integer>(Op.class);
        for (Op op : Op.values()) {
            ops.put(op, op.apply(7, 4));
        }
        System.out.println(ops);
    }

    public static void main(String[] args) {
        sets();
        maps();
    }
}
