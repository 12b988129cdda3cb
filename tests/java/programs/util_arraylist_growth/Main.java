import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// An ArrayList grows by itself: its adds never call the public ensureCapacity, which a subclass may
// override, and the elements survive every growth step.
public class Main {
    static class Counting<E> extends ArrayList<E> {
        int ensureCalls;

        Counting(int capacity) {
            super(capacity);
        }

        @Override
        public void ensureCapacity(int minCapacity) {
            ensureCalls++;
            super.ensureCapacity(minCapacity);
        }
    }

    public static void main(String[] args) {
        Counting<Integer> list = new Counting<Integer>(0);
        for (int i = 0; i < 100; i++) {
            list.add(i);
        }
        list.add(0, -1);
        list.addAll(Arrays.asList(200, 201, 202));
        list.addAll(1, Arrays.asList(300, 301));
        System.out.println("ensureCapacity calls by the list itself: " + list.ensureCalls);
        list.ensureCapacity(1000);
        System.out.println("after an explicit call: " + list.ensureCalls);
        long sum = 0;
        for (int i = 0; i < list.size(); i++) {
            sum += list.get(i) * (i + 1L);
        }
        System.out.println(list.size() + " " + sum + " " + list.subList(0, 6) + " " + list.get(list.size() - 1));
        List<String> words = new ArrayList<String>(1);
        for (String w : "one two three four five six seven".split(" ")) {
            words.add(w);
            words.set(0, words.get(0).toUpperCase());
        }
        System.out.println(words);
        try {
            words.get(words.size());
            System.out.println("no exception");
        } catch (IndexOutOfBoundsException e) {
            System.out.println("get past the end: " + (e instanceof IndexOutOfBoundsException));
        }
        try {
            words.set(-1, "x");
            System.out.println("no exception");
        } catch (IndexOutOfBoundsException e) {
            System.out.println("set before the start: refused");
        }
    }
}
