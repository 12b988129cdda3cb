import java.util.Arrays;
import java.util.Collections;
import java.util.EmptyStackException;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Optional;
import java.util.PriorityQueue;
import java.util.Stack;
import java.util.Vector;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.function.Function;
import java.util.function.Supplier;

/** Priority queues, Vector and Stack, Optional, TimeUnit conversions and a count-down latch. */
public class Main {
    public static void main(String[] args) throws Exception {
        PriorityQueue<Integer> pq = new PriorityQueue<Integer>();
        int[] input = { 42, 7, 19, 3, 88, 3, 56, 1, 23, 64, 11, 5 };
        for (int v : input) {
            pq.offer(v);
        }
        System.out.println("heap order: " + pq + " peek " + pq.peek() + " size " + pq.size());
        pq.remove(19);
        Iterator<Integer> it = pq.iterator();
        while (it.hasNext()) {
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        StringBuilder polled = new StringBuilder();
        while (!pq.isEmpty()) {
            polled.append(pq.poll()).append(' ');
        }
        System.out.println("after removals, polled in order: " + polled + "then " + pq.poll());
        PriorityQueue<String> maxFirst = new PriorityQueue<String>(4, Collections.<String>reverseOrder());
        maxFirst.addAll(Arrays.asList("pear", "apple", "fig", "kiwi", "banana"));
        System.out.println("comparator heap: " + maxFirst + " poll " + maxFirst.poll() + " " + maxFirst.poll());
        PriorityQueue<Integer> heapified = new PriorityQueue<Integer>(Arrays.asList(9, 8, 7, 6, 5, 4, 3, 2, 1));
        System.out.println("heapified: " + heapified + " contains 5 " + heapified.contains(5));
        try {
            pq.offer(null);
        } catch (NullPointerException e) {
            System.out.println("offer(null): NullPointerException");
        }

        Vector<String> v = new Vector<String>(3, 2);
        for (String s : "a b c d e".split(" ")) {
            v.addElement(s);
        }
        v.insertElementAt("z", 1);
        v.removeElement("c");
        StringBuilder en = new StringBuilder();
        for (Enumeration<String> e = v.elements(); e.hasMoreElements();) {
            en.append(e.nextElement());
        }
        System.out.println("Vector: " + v + " capacity " + v.capacity() + " first " + v.firstElement() + " last " + v.lastElement() + " elements " + en);
        // Index errors name what Java 8 names: the index, or the index and the size.
        Runnable[] misuses = {() -> v.elementAt(9), () -> v.setElementAt("q", 5), () -> v.removeElementAt(7),
                              () -> v.insertElementAt("q", 8), () -> v.get(6), () -> v.set(5, "q"), () -> v.remove(9)};
        for (Runnable misuse : misuses) {
            try {
                misuse.run();
            } catch (ArrayIndexOutOfBoundsException e) {
                System.out.println("Vector misuse: " + e.getMessage());
            }
        }
        Stack<Integer> stack = new Stack<Integer>();
        for (int i = 1; i <= 5; i++) {
            stack.push(i * i);
        }
        System.out.println("Stack: " + stack + " pop " + stack.pop() + " peek " + stack.peek() + " search(4) " + stack.search(4) + " search(99) " + stack.search(99) + " empty " + stack.empty());
        stack.clear();
        try {
            stack.pop();
        } catch (EmptyStackException e) {
            System.out.println("pop of empty stack: EmptyStackException");
        }

        Optional<String> some = Optional.of("value");
        Optional<String> none = Optional.empty();
        Function<String, Integer> len = new Function<String, Integer>() {
            public Integer apply(String s) {
                return s.length();
            }
        };
        System.out.println("Optional: " + some + " " + none + " " + some.map(len) + " " + none.map(len) + " " + none.orElse("dflt") + " " + some.isPresent() + " " + Optional.ofNullable(null).isPresent() + " " + some.equals(Optional.of("value")) + " " + none.orElseGet(new Supplier<String>() {
            public String get() {
                return "supplied";
            }
        }));
        try {
            none.get();
        } catch (NoSuchElementException e) {
            System.out.println("empty get: " + e.getMessage());
        }

        System.out.println("TimeUnit: " + TimeUnit.SECONDS.toMillis(3) + " " + TimeUnit.MILLISECONDS.toSeconds(4999) + " " + TimeUnit.HOURS.toMinutes(2) + " " + TimeUnit.DAYS.toNanos(Long.MAX_VALUE / 1000) + " " + TimeUnit.NANOSECONDS.convert(5, TimeUnit.MICROSECONDS) + " " + TimeUnit.MINUTES.convert(7200, TimeUnit.SECONDS) + " " + TimeUnit.MICROSECONDS + " " + TimeUnit.values().length);

        final CountDownLatch start = new CountDownLatch(1);
        final CountDownLatch done = new CountDownLatch(3);
        final int[] total = new int[1];
        for (int t = 0; t < 3; t++) {
            final int id = t;
            new Thread() {
                public void run() {
                    try {
                        start.await();
                    } catch (InterruptedException e) {
                        return;
                    }
                    synchronized (total) {
                        total[0] += id + 1;
                    }
                    done.countDown();
                }
            }.start();
        }
        System.out.println("latch before: " + done.getCount());
        start.countDown();
        done.await();
        System.out.println("latch after: " + done.getCount() + " total " + total[0] + " timed await " + done.await(1, TimeUnit.MILLISECONDS));
    }
}
