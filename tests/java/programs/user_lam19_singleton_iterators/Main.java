import java.util.*;
import java.util.function.*;
import java.util.stream.*;

/**
 * The iterators and spliterators of the singleton and empty collections: the classes a program
 * sees, what remove, set and add do before and after the element, how the spliterator counts
 * down, and streams over them.
 */
public class Main {
    static void name(String what, Object o) {
        System.out.println(what + ": " + o.getClass().getName());
    }

    static void attempt(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + ": ok");
        } catch (RuntimeException e) {
            System.out.println(what + ": " + e);
        }
    }

    public static void main(String[] args) {
        name("singleton.iterator", Collections.singleton(1).iterator());
        name("singletonList.iterator", Collections.singletonList(1).iterator());
        name("singletonMap.entrySet.iterator", Collections.singletonMap(1, 2).entrySet().iterator());
        name("singletonMap.keySet.iterator", Collections.singletonMap(1, 2).keySet().iterator());
        name("singleton.spliterator", Collections.singleton(1).spliterator());
        name("singletonList.spliterator", Collections.singletonList(1).spliterator());
        name("enumeration", Collections.enumeration(Arrays.asList(1)));
        name("emptyIterator", Collections.emptyIterator());
        name("emptyList.iterator", Collections.emptyList().iterator());
        name("emptySet.iterator", Collections.emptySet().iterator());
        name("emptyList.listIterator", Collections.emptyList().listIterator());
        name("emptyListIterator", Collections.emptyListIterator());
        name("emptyEnumeration", Collections.emptyEnumeration());
        System.out.println("one empty iterator " + (Collections.emptyList().iterator() == Collections.emptySet().iterator())
                + " " + (Collections.emptyListIterator() == Collections.emptyList().listIterator()));

        Iterator<Integer> it = Collections.singleton(5).iterator();
        attempt("singleton remove before next", it::remove);
        System.out.println("next " + it.next() + " then hasNext " + it.hasNext());
        attempt("singleton remove after next", it::remove);
        attempt("singleton next past the end", it::next);
        Iterator<String> listIt = Collections.singletonList("s").iterator();
        List<String> got = new ArrayList<>();
        listIt.forEachRemaining(got::add);
        listIt.forEachRemaining(got::add);
        System.out.println("forEachRemaining " + got + " " + listIt.hasNext());
        attempt("forEachRemaining(null)", () -> Collections.singleton(1).iterator().forEachRemaining(null));
        attempt("entry iterator remove", () -> {
            Iterator<Map.Entry<String, Integer>> e = Collections.singletonMap("k", 1).entrySet().iterator();
            System.out.println("entry " + e.next());
            e.remove();
        });

        for (Object element : new Object[] {"x", null}) {
            Spliterator<Object> s = Collections.singleton(element).spliterator();
            System.out.println("spliterator of " + element + ": characteristics " + s.characteristics()
                    + " size " + s.estimateSize() + " exact " + s.getExactSizeIfKnown() + " split " + s.trySplit());
            List<Object> taken = new ArrayList<>();
            System.out.println("  advance " + s.tryAdvance(taken::add) + " " + s.tryAdvance(taken::add)
                    + " " + taken + " size " + s.estimateSize());
        }
        Spliterator<Integer> whole = Collections.singletonList(9).spliterator();
        List<Integer> all = new ArrayList<>();
        whole.forEachRemaining(all::add);
        whole.forEachRemaining(all::add);
        System.out.println("spliterator forEachRemaining " + all + " size " + whole.estimateSize());
        attempt("spliterator tryAdvance(null)", () -> Collections.singleton(1).spliterator().tryAdvance(null));

        ListIterator<Object> li = Collections.emptyListIterator();
        System.out.println("empty list iterator " + li.hasNext() + " " + li.hasPrevious() + " " + li.nextIndex() + " "
                + li.previousIndex());
        attempt("empty next", li::next);
        attempt("empty previous", li::previous);
        attempt("empty set", () -> li.set(1));
        attempt("empty add", () -> li.add(1));
        attempt("empty remove", li::remove);
        attempt("emptyList.listIterator(1)", () -> Collections.emptyList().listIterator(1));
        attempt("empty forEachRemaining(null)", () -> Collections.emptyIterator().forEachRemaining(null));
        Collections.emptyIterator().forEachRemaining(x -> System.out.println("never " + x));

        System.out.println("streams " + Collections.singleton("a").stream().map(String::toUpperCase).collect(Collectors.toList())
                + " " + Collections.singletonList(3).stream().flatMap(x -> Stream.of(x, x)).count()
                + " " + Collections.singleton(4).parallelStream().findAny()
                + " " + Collections.emptyList().stream().findFirst()
                + " " + Collections.singletonMap("k", "v").entrySet().stream().map(Map.Entry::getValue).findFirst().get());
    }
}
