import java.util.*;

// A list that reaches its elements only through a list iterator must be walked through that iterator:
// the inherited listIterator() goes through listIterator(int), so LinkedList is not walked by index.
public class Main {
    static final List<String> log = new ArrayList<>();

    // An array-backed sequential list that records which iterators it hands out.
    static final class Recorded<E> extends AbstractSequentialList<E> {
        private final List<E> items;
        Recorded(List<E> items) { this.items = items; }
        public int size() { return items.size(); }
        public ListIterator<E> listIterator(int index) {
            log.add("listIterator(" + index + ")");
            return items.listIterator(index);
        }
    }

    // A random-access list that records listIterator(int) and get(int).
    static final class Indexed extends AbstractList<Integer> {
        int gets;
        public int size() { return 5; }
        public Integer get(int i) { gets++; return i * 10; }
        public ListIterator<Integer> listIterator(int index) {
            log.add("Indexed.listIterator(" + index + ")");
            return super.listIterator(index);
        }
    }

    static final class CountingLinked<E> extends LinkedList<E> {
        long gets;
        public E get(int index) { gets++; return super.get(index); }
    }

    static void show(String what, Object result) {
        System.out.println(what + " -> " + result + " " + log);
        log.clear();
    }

    public static void main(String[] args) {
        Recorded<String> r = new Recorded<>(new ArrayList<>(Arrays.asList("a", "b", "c", "b")));
        show("iterator", r.iterator().next());
        show("listIterator", r.listIterator().next());
        show("indexOf", r.indexOf("b"));
        show("lastIndexOf", r.lastIndexOf("b"));
        show("contains", r.contains("c"));
        show("toString", r.toString());
        show("get", r.get(2));
        show("set", r.set(0, "z") + " " + r);
        show("add", r.add("d") + " " + r);
        show("remove", r.remove(1) + " " + r);
        show("equals", r.equals(Arrays.asList("z", "c", "b", "d")));
        show("hashCode", r.hashCode() == Arrays.asList("z", "c", "b", "d").hashCode());
        show("subList", r.subList(1, 3));

        Indexed ix = new Indexed();
        show("Indexed.listIterator", ix.listIterator().next());
        show("Indexed.iterator", ix.iterator().next());
        show("Indexed.indexOf", ix.indexOf(30));
        show("Indexed.lastIndexOf", ix.lastIndexOf(30));
        System.out.println("Indexed gets " + ix.gets);

        // Walking a long linked list never reads it by index.
        CountingLinked<Integer> linked = new CountingLinked<>();
        for (int i = 0; i < 200000; i++) linked.add(i);
        long sum = 0;
        for (int v : linked) sum += v;
        ListIterator<Integer> li = linked.listIterator();
        while (li.hasNext()) sum += li.next();
        sum += linked.indexOf(199999) + linked.lastIndexOf(0);
        System.out.println("linked sum " + sum + " gets " + linked.gets);
        System.out.println(linked.iterator().getClass().getName() + " " + linked.listIterator().getClass().getName());

        // Ranges walk the list's iterator too, and changes through a range's iterator keep its size.
        List<Integer> range = linked.subList(1000, 199000);
        long rangeSum = 0;
        for (int v : range) rangeSum += v;
        List<Integer> inner = range.subList(10, 20);
        System.out.println("range sum " + rangeSum + " inner " + inner + " gets " + linked.gets);
        ListIterator<Integer> ri = inner.listIterator(2);
        System.out.println(ri.previousIndex() + " " + ri.nextIndex() + " " + ri.previous() + " " + ri.next());
        ri.remove();
        ri.add(-1);
        ri.add(-2);
        ri.next();
        ri.set(-3);
        System.out.println("inner " + inner + " size " + inner.size() + " range size " + range.size()
                + " linked size " + linked.size());
        while (ri.hasNext()) ri.next();
        try {
            ri.next();
        } catch (NoSuchElementException e) {
            System.out.println("end of range: NoSuchElementException");
        }
        ListIterator<Integer> back = inner.listIterator(inner.size());
        int steps = 0;
        while (back.hasPrevious()) { back.previous(); steps++; }
        System.out.println("back steps " + steps + " at " + back.previousIndex());
        linked.add(7);
        try {
            inner.iterator();
        } catch (ConcurrentModificationException e) {
            System.out.println("range after list change: ConcurrentModificationException");
        }
    }
}
