import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.lang.invoke.MethodType;
import java.util.*;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.stream.Collectors;

/**
 * A shop's catalogue kept as arrays and handed around through Arrays.asList views. The list view's
 * toArray() is a copy of the backing array with its runtime type (a String[] for a String[]), as
 * Java 8 documents it; the JDK 9 and later libraries answer an Object[] instead, so this program
 * compares with its own expected output. The copies the collections make of such a view (new
 * ArrayList, PriorityQueue, Vector, ...) must still take elements of any type they are declared for.
 */
public class Main {
    static class Item implements Comparable<Item> {
        final String name;
        final int price;

        Item(String name, int price) {
            this.name = name;
            this.price = price;
        }

        public int compareTo(Item o) {
            return Integer.compare(price, o.price);
        }

        public String toString() {
            return name + "@" + price;
        }
    }

    static final class Book extends Item {
        Book(String name, int price) {
            super(name, price);
        }
    }

    static final class Game extends Item {
        Game(String name, int price) {
            super(name, price);
        }
    }

    interface Action {
        Object run() throws Throwable;
    }

    static void attempt(String label, Action action) {
        try {
            System.out.println(label + ": " + action.run());
        } catch (Throwable t) {
            System.out.println(label + ": " + t.getClass().getName());
        }
    }

    static String type(Object[] a) {
        return a.getClass().getSimpleName() + Arrays.toString(a);
    }

    public static void main(String[] args) throws Throwable {
        String[] tags = {"new", "sale", "gift"};
        Book[] books = {new Book("atlas", 30), new Book("primer", 12), new Book("novel", 18)};
        List<String> tagView = Arrays.asList(tags);
        List<Book> bookView = Arrays.asList(books);

        // the runtime type of the copies the views hand out
        Object[] tagCopy = tagView.toArray();
        System.out.println("tags " + type(tagCopy));
        System.out.println("books " + type(bookView.toArray()));
        System.out.println("boxed " + type(Arrays.asList(3, 1, 2).toArray()));
        System.out.println("objects " + type(Arrays.asList(new Object[] {"x", 1}).toArray()));
        System.out.println("typed " + type(tagView.toArray(new Object[0])));
        System.out.println("typed sized " + type(tagView.toArray(new CharSequence[3])));
        attempt("typed wrong", () -> type(tagView.toArray(new Integer[0])));

        // a copy, not the backing array: writes to it leave the view alone
        tagCopy[0] = "old";
        System.out.println("view after copy write " + tagView + " same=" + (tagCopy == (Object[]) tags));
        attempt("store Integer in String copy", () -> {
            tagCopy[1] = 7;
            return Arrays.toString(tagCopy);
        });

        // collections built from a view hold any element of their declared type
        List<Object> mixed = new ArrayList<Object>(tagView);
        mixed.add(42);
        System.out.println("ArrayList copy " + mixed);
        List<Object> appended = new ArrayList<Object>(Collections.singletonList((Object) 1.5));
        appended.addAll(tagView);
        appended.add(0, 'c');
        appended.addAll(1, tagView);
        System.out.println("ArrayList addAll " + appended);
        Vector<Object> vector = new Vector<Object>(tagView);
        vector.add(3);
        System.out.println("Vector copy " + vector);
        CopyOnWriteArrayList<Object> cow = new CopyOnWriteArrayList<Object>(tagView);
        cow.add(4L);
        cow.addAllAbsent(Arrays.asList("sale", "clearance"));
        System.out.println("CopyOnWrite copy " + cow);
        LinkedList<Object> linked = new LinkedList<Object>(tagView);
        linked.addFirst(0);
        System.out.println("LinkedList copy " + linked);

        // a queue of items seeded from an array of books takes games too
        PriorityQueue<Item> queue = new PriorityQueue<Item>(bookView);
        queue.add(new Game("chess", 15));
        for (int i = 0; i < 12; i++) {
            queue.add(new Game("dice" + i, 40 + i));
        }
        StringBuilder order = new StringBuilder();
        while (!queue.isEmpty()) {
            Item next = queue.poll();
            if (next.price < 40 || next.price == 51) {
                order.append(next).append(' ');
            }
        }
        System.out.println("queue order " + order.toString().trim());
        ArrayDeque<Item> deque = new ArrayDeque<Item>(bookView);
        deque.push(new Game("cards", 5));
        System.out.println("deque " + deque);

        // sorting and bulk writes through the view go to the backing array
        bookView.sort(Comparator.naturalOrder());
        System.out.println("sorted books " + Arrays.toString(books));
        tagView.replaceAll(String::toUpperCase);
        System.out.println("upper tags " + Arrays.toString(tags));
        attempt("view add", () -> tagView.add("more"));
        attempt("view remove", () -> tagView.remove(0));

        // a handle called with a list view of its arguments
        MethodHandle concat = MethodHandles.lookup().findVirtual(String.class, "concat",
                MethodType.methodType(String.class, String.class));
        System.out.println("handle " + concat.invokeWithArguments(Arrays.asList("gift", "wrap")));
        MethodHandle format = MethodHandles.lookup().findStatic(String.class, "valueOf",
                MethodType.methodType(String.class, Object.class));
        System.out.println("handle object " + format.invokeWithArguments(tagView.subList(0, 1)));
        MethodHandle max = MethodHandles.lookup().findStatic(Math.class, "max",
                MethodType.methodType(int.class, int.class, int.class));
        System.out.println("handle ints " + max.invokeWithArguments(Arrays.asList(4, 9)));
        System.out.println("handle array " + max.invokeWithArguments(new Integer[] {11, 3}));

        // streams over the views and their copies
        System.out.println("stream " + Arrays.stream(tagView.toArray()).map(Object::toString)
                .collect(Collectors.joining("|")));
        System.out.println("cheap " + bookView.stream().filter(b -> b.price < 20).map(b -> b.name)
                .collect(Collectors.toList()));
    }
}
