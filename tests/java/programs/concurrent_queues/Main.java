import java.util.ArrayList;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.BlockingDeque;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ConcurrentLinkedDeque;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.DelayQueue;
import java.util.concurrent.Delayed;
import java.util.concurrent.LinkedBlockingDeque;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.LinkedTransferQueue;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.SynchronousQueue;
import java.util.concurrent.TimeUnit;

/** Blocking and concurrent queues: hand-over checksums, blocking, interrupts, time-outs, views. */
public class Main {
    /**
     * Numbers moved through each queue by two producers and two consumers: a million, or the count
     * given as the first argument. The Debug build's test passes a smaller count (its args file): its
     * interpreter takes about 50 microseconds a hand-over on a loaded machine (the sanitizer build
     * more), some minutes for a million items through each of the eight queues. The optimised
     * build's test java_concurrent_queues_million passes the full million.
     */
    static int ITEMS = 1000000;

    /** Two producers and two consumers move ITEMS numbers through q; prints the checksum. */
    static void checksum(final String name, final BlockingQueue<Integer> q) throws Exception {
        final long[] sums = new long[2];
        final int[] counts = new int[2];
        Thread[] threads = new Thread[4];
        for (int p = 0; p < 2; p++) {
            final int base = p * (ITEMS / 2);
            threads[p] = new Thread() {
                public void run() {
                    try {
                        for (int i = 0; i < ITEMS / 2; i++) {
                            q.put(Integer.valueOf(base + i));
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
        }
        for (int c = 0; c < 2; c++) {
            final int slot = c;
            threads[2 + c] = new Thread() {
                public void run() {
                    try {
                        for (int i = 0; i < ITEMS / 2; i++) {
                            sums[slot] += q.take().intValue();
                            counts[slot]++;
                        }
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
        }
        for (Thread t : threads) {
            t.start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println(name + " checksum " + (sums[0] + sums[1]) + " items " + (counts[0] + counts[1])
                           + " left " + q.size());
    }

    /** A take blocked on an empty queue ends with InterruptedException when interrupted. */
    static void interruptTake(String name, final BlockingQueue<String> q) throws Exception {
        final String[] outcome = new String[1];
        Thread t = new Thread() {
            public void run() {
                try {
                    outcome[0] = "took " + q.take();
                } catch (InterruptedException e) {
                    outcome[0] = "interrupted, flag " + Thread.currentThread().isInterrupted();
                }
            }
        };
        t.start();
        while (t.getState() != Thread.State.WAITING) {
            Thread.sleep(1);
        }
        t.interrupt();
        t.join();
        System.out.println(name + " take: " + outcome[0]);
    }

    /** Starts t and waits until it is blocked in the queue. */
    static void startBlocked(Thread t) throws InterruptedException {
        t.start();
        while (t.getState() != Thread.State.WAITING) {
            Thread.sleep(1);
        }
    }

    /**
     * The order a queue serves blocked threads in: producers block one after another in put on a
     * full queue (prefilled with one element when it holds any), then consumers block one after
     * another in take on the empty queue; prints the order of the elements taken and what each
     * consumer received. A fair queue serves them in arrival order, an unfair synchronous queue
     * (a stack) the most recent first.
     */
    static void fifo(String name, final BlockingQueue<String> q) throws Exception {
        boolean holds = q.remainingCapacity() > 0;
        if (holds) {
            q.put("first");
        }
        Thread[] producers = new Thread[4];
        for (int i = 0; i < producers.length; i++) {
            final String item = "p" + i;
            producers[i] = new Thread() {
                public void run() {
                    try {
                        q.put(item);
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            startBlocked(producers[i]);
        }
        StringBuilder taken = new StringBuilder();
        for (int i = 0; i < producers.length + (holds ? 1 : 0); i++) {
            taken.append(' ').append(q.take());
        }
        for (Thread t : producers) {
            t.join();
        }
        final String[] received = new String[4];
        Thread[] consumers = new Thread[received.length];
        for (int i = 0; i < consumers.length; i++) {
            final int slot = i;
            consumers[i] = new Thread() {
                public void run() {
                    try {
                        received[slot] = q.take();
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            startBlocked(consumers[i]);
        }
        for (int i = 0; i < consumers.length; i++) {
            q.put("c" + i);
        }
        for (Thread t : consumers) {
            t.join();
        }
        System.out.println(name + " fifo: taken" + taken + ", received " + Arrays.toString(received));
    }

    static String error(Runnable r) {
        try {
            r.run();
            return "no exception";
        } catch (RuntimeException e) {
            return e.getClass().getName() + (e.getMessage() == null ? "" : ": " + e.getMessage());
        }
    }

    static final class Delay implements Delayed {
        final long at;
        final String name;

        Delay(String name, long delayMillis) {
            this.name = name;
            this.at = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMillis);
        }

        public long getDelay(TimeUnit unit) {
            return unit.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS);
        }

        public int compareTo(Delayed o) {
            return Long.compare(at, ((Delay) o).at);
        }

        public String toString() {
            return name;
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length > 0) {
            ITEMS = Integer.parseInt(args[0]);
        }
        checksum("ArrayBlockingQueue", new ArrayBlockingQueue<Integer>(64));
        checksum("ArrayBlockingQueue(fair)", new ArrayBlockingQueue<Integer>(64, true));
        checksum("LinkedBlockingQueue", new LinkedBlockingQueue<Integer>(64));
        checksum("LinkedBlockingDeque", new LinkedBlockingDeque<Integer>(64));
        checksum("PriorityBlockingQueue", new PriorityBlockingQueue<Integer>());
        checksum("LinkedTransferQueue", new LinkedTransferQueue<Integer>());
        checksum("SynchronousQueue", new SynchronousQueue<Integer>());
        checksum("SynchronousQueue(fair)", new SynchronousQueue<Integer>(true));

        fifo("ArrayBlockingQueue(fair)", new ArrayBlockingQueue<String>(1, true));
        fifo("SynchronousQueue(fair)", new SynchronousQueue<String>(true));
        fifo("SynchronousQueue(unfair)", new SynchronousQueue<String>(false));

        interruptTake("ArrayBlockingQueue", new ArrayBlockingQueue<String>(1));
        interruptTake("LinkedBlockingQueue", new LinkedBlockingQueue<String>());
        interruptTake("SynchronousQueue", new SynchronousQueue<String>());
        interruptTake("LinkedTransferQueue", new LinkedTransferQueue<String>());
        interruptTake("DelayQueue", new BlockingQueueOfDelay());

        // Time-outs that expire: the outcome, not the duration.
        ArrayBlockingQueue<String> full = new ArrayBlockingQueue<String>(1);
        full.add("a");
        System.out.println("timed offer on full: " + full.offer("b", 20, TimeUnit.MILLISECONDS)
                           + ", timed poll on empty: " + new LinkedBlockingQueue<String>().poll(20, TimeUnit.MILLISECONDS)
                           + ", synchronous offer: " + new SynchronousQueue<String>().offer("x", 20, TimeUnit.MILLISECONDS)
                           + ", tryTransfer: " + new LinkedTransferQueue<String>().tryTransfer("x", 20, TimeUnit.MILLISECONDS));
        System.out.println("add on full: " + error(new Runnable() {
            public void run() {
                new ArrayBlockingQueue<String>(1, false, Arrays.asList("a")).add("b");
            }
        }) + "; addFirst on full deque: " + error(new Runnable() {
            public void run() {
                LinkedBlockingDeque<String> d = new LinkedBlockingDeque<String>(1);
                d.add("a");
                d.addFirst("b");
            }
        }) + "; null: " + error(new Runnable() {
            public void run() {
                new LinkedBlockingQueue<String>().offer(null);
            }
        }) + "; capacity 0: " + error(new Runnable() {
            public void run() {
                new ArrayBlockingQueue<String>(0);
            }
        }));

        // Circular array: wrap-around, removal inside, iteration and drainTo.
        ArrayBlockingQueue<Integer> abq = new ArrayBlockingQueue<Integer>(5);
        for (int i = 0; i < 5; i++) {
            abq.add(i);
        }
        abq.poll();
        abq.poll();
        abq.add(5);
        abq.add(6);
        abq.remove(Integer.valueOf(4));
        List<Integer> drained = new ArrayList<Integer>();
        System.out.println("abq " + abq + " remaining " + abq.remainingCapacity() + " contains 5 " + abq.contains(5)
                           + " drained " + abq.drainTo(drained, 2) + " " + drained + " rest " + abq);

        // Linked queues: the iterator keeps going while the queue changes and never fails.
        LinkedBlockingQueue<Integer> lbq = new LinkedBlockingQueue<Integer>(Arrays.asList(1, 2, 3, 4));
        Iterator<Integer> it = lbq.iterator();
        StringBuilder seen = new StringBuilder();
        seen.append(it.next());
        lbq.poll();
        lbq.remove(3);
        lbq.add(5);
        while (it.hasNext()) {
            seen.append(' ').append(it.next());
        }
        System.out.println("lbq weakly consistent iteration " + seen + " queue " + lbq);

        LinkedBlockingDeque<String> deque = new LinkedBlockingDeque<String>();
        deque.push("b");
        deque.push("a");
        deque.offerLast("c");
        deque.offerLast("b");
        StringBuilder down = new StringBuilder();
        for (Iterator<String> d = deque.descendingIterator(); d.hasNext();) {
            down.append(d.next());
        }
        System.out.println("deque " + deque + " descending " + down + " removeLastOccurrence(b) "
                           + deque.removeLastOccurrence("b") + " " + deque + " pollLast " + deque.pollLast()
                           + " takeFirst " + deque.takeFirst());

        PriorityBlockingQueue<String> pbq = new PriorityBlockingQueue<String>(Arrays.asList("pear", "apple", "fig", "kiwi", "date"));
        StringBuilder order = new StringBuilder();
        while (!pbq.isEmpty()) {
            order.append(pbq.take()).append(' ');
        }
        System.out.println("priority order " + order.toString().trim());

        DelayQueue<Delay> dq = new DelayQueue<Delay>();
        dq.add(new Delay("late", 60));
        dq.add(new Delay("early", 20));
        dq.add(new Delay("now", 0));
        System.out.println("delay queue poll " + dq.poll() + ", then poll " + dq.poll() + ", size " + dq.size()
                           + ", take " + dq.take() + ", take " + dq.take() + ", empty " + dq.isEmpty());

        final LinkedTransferQueue<String> ltq = new LinkedTransferQueue<String>();
        Thread consumer = new Thread() {
            public void run() {
                try {
                    Thread.sleep(20);
                    ltq.take();
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }
        };
        consumer.start();
        ltq.transfer("handed");
        consumer.join();
        System.out.println("transfer returned after take, queue empty " + ltq.isEmpty() + ", tryTransfer without consumer "
                           + ltq.tryTransfer("x") + ", waiting consumers " + ltq.getWaitingConsumerCount());

        ConcurrentLinkedQueue<Integer> clq = new ConcurrentLinkedQueue<Integer>();
        for (int i = 0; i < 5; i++) {
            clq.offer(i);
        }
        Iterator<Integer> ci = clq.iterator();
        ci.next();
        ci.remove();
        clq.remove(3);
        System.out.println("clq " + clq + " peek " + clq.peek() + " poll " + clq.poll() + " size " + clq.size());
        ConcurrentLinkedDeque<Integer> cld = new ConcurrentLinkedDeque<Integer>(Arrays.asList(1, 2, 3));
        cld.addFirst(0);
        cld.addLast(4);
        System.out.println("cld " + cld + " pollLast " + cld.pollLast() + " peekFirst " + cld.peekFirst()
                           + " pop " + cld.pop() + " " + cld + " empty getFirst: " + error(new Runnable() {
                               public void run() {
                                   new ConcurrentLinkedDeque<String>().getFirst();
                               }
                           }));
        System.out.println("synchronous queue size " + new SynchronousQueue<String>().size() + " peek "
                           + new SynchronousQueue<String>().peek() + " iterator " + new SynchronousQueue<String>().iterator().hasNext());
    }

    /** A delay queue of Delay, seen as a queue of strings for the interrupt case. */
    @SuppressWarnings({"unchecked", "rawtypes"})
    static final class BlockingQueueOfDelay extends java.util.AbstractQueue<String> implements BlockingQueue<String> {
        final DelayQueue<Delay> q = new DelayQueue<Delay>();

        public String take() throws InterruptedException {
            return q.take().name;
        }

        public boolean offer(String s) {
            return q.offer(new Delay(s, 0));
        }

        public String poll() {
            Delay d = q.poll();
            return d == null ? null : d.name;
        }

        public String peek() {
            Delay d = q.peek();
            return d == null ? null : d.name;
        }

        public int size() {
            return q.size();
        }

        public Iterator<String> iterator() {
            throw new UnsupportedOperationException();
        }

        public void put(String s) {
            offer(s);
        }

        public boolean offer(String s, long t, TimeUnit u) {
            return offer(s);
        }

        public String poll(long t, TimeUnit u) throws InterruptedException {
            Delay d = q.poll(t, u);
            return d == null ? null : d.name;
        }

        public int remainingCapacity() {
            return Integer.MAX_VALUE;
        }

        public int drainTo(java.util.Collection c) {
            return 0;
        }

        public int drainTo(java.util.Collection c, int n) {
            return 0;
        }
    }
}
