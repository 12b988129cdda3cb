import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// An order book kept in skip-list maps, written by several trader threads and matched afterwards;
// a pipeline of stages joined by an Exchanger and by SynchronousQueues.
public class Main {
    static final class Order {
        final String trader; final long id; final int price; int qty;
        Order(String trader, long id, int price, int qty) { this.trader = trader; this.id = id; this.price = price; this.qty = qty; }
        public String toString() { return trader + "#" + id + "@" + price + "x" + qty; }
    }

    static final ConcurrentSkipListMap<Integer, ConcurrentLinkedQueue<Order>> bids =
        new ConcurrentSkipListMap<>(Collections.reverseOrder());
    static final ConcurrentSkipListMap<Integer, ConcurrentLinkedQueue<Order>> asks = new ConcurrentSkipListMap<>();
    static final AtomicLong ids = new AtomicLong();

    static void place(ConcurrentSkipListMap<Integer, ConcurrentLinkedQueue<Order>> side, Order o) {
        side.computeIfAbsent(o.price, p -> new ConcurrentLinkedQueue<>()).add(o);
    }

    public static void main(String[] args) throws Exception {
        book();
        views();
        sets();
        exchangerPipeline();
        synchronousPipeline();
    }

    static void book() throws Exception {
        final CountDownLatch start = new CountDownLatch(1);
        List<Thread> traders = new ArrayList<>();
        for (int t = 0; t < 4; t++) {
            final int n = t;
            Thread th = new Thread(() -> {
                try { start.await(); } catch (InterruptedException e) { return; }
                for (int i = 0; i < 50; i++) {
                    int price = 100 + ((i * 7 + n * 3) % 21) - 10;
                    Order o = new Order("T" + n, ids.incrementAndGet(), price, 1 + (i % 5));
                    if ((i + n) % 2 == 0) place(bids, o); else place(asks, o);
                    if (i % 10 == 0) Thread.yield();
                }
            }, "trader-" + t);
            traders.add(th);
            th.start();
        }
        start.countDown();
        for (Thread th : traders) th.join();
        int bidQty = 0, askQty = 0, bidOrders = 0, askOrders = 0;
        for (ConcurrentLinkedQueue<Order> q : bids.values()) for (Order o : q) { bidQty += o.qty; bidOrders++; }
        for (ConcurrentLinkedQueue<Order> q : asks.values()) for (Order o : q) { askQty += o.qty; askOrders++; }
        System.out.println("bids: levels=" + bids.size() + " orders=" + bidOrders + " qty=" + bidQty);
        System.out.println("asks: levels=" + asks.size() + " orders=" + askOrders + " qty=" + askQty);
        System.out.println("best bid " + bids.firstKey() + " best ask " + asks.firstKey());
        System.out.println("bid levels " + bids.keySet());
        System.out.println("ask levels " + asks.keySet());
        // match: while best bid >= best ask trade the smaller quantity
        int trades = 0, volume = 0;
        TreeMap<Integer, Integer> tradeVolumeByPrice = new TreeMap<>();
        while (!bids.isEmpty() && !asks.isEmpty() && bids.firstKey() >= asks.firstKey()) {
            Map.Entry<Integer, ConcurrentLinkedQueue<Order>> b = bids.firstEntry();
            Map.Entry<Integer, ConcurrentLinkedQueue<Order>> a = asks.firstEntry();
            // the orders in one level are in arrival order; use the smallest qty sum for determinism
            int bq = 0; for (Order o : b.getValue()) bq += o.qty;
            int aq = 0; for (Order o : a.getValue()) aq += o.qty;
            int q = Math.min(bq, aq);
            trades++; volume += q;
            tradeVolumeByPrice.merge(a.getKey(), q, Integer::sum);
            if (bq == q) bids.pollFirstEntry(); else shrink(bids, b.getKey(), bq - q);
            if (aq == q) asks.pollFirstEntry(); else shrink(asks, a.getKey(), aq - q);
        }
        System.out.println("trades=" + trades + " volume=" + volume + " by price " + tradeVolumeByPrice);
        System.out.println("after match best bid " + bids.firstKey() + " best ask " + asks.firstKey());
    }

    static void shrink(ConcurrentSkipListMap<Integer, ConcurrentLinkedQueue<Order>> side, int price, int left) {
        ConcurrentLinkedQueue<Order> q = new ConcurrentLinkedQueue<>();
        q.add(new Order("rest", 0, price, left));
        side.replace(price, q);
    }

    static void views() {
        ConcurrentSkipListMap<Integer, String> m = new ConcurrentSkipListMap<>();
        for (int i = 0; i < 20; i += 2) m.put(i, "v" + i);
        System.out.println("ceilingKey(5)=" + m.ceilingKey(5) + " floorKey(5)=" + m.floorKey(5)
            + " higherKey(6)=" + m.higherKey(6) + " lowerKey(6)=" + m.lowerKey(6)
            + " ceilingKey(19)=" + m.ceilingKey(19) + " lowerKey(0)=" + m.lowerKey(0));
        ConcurrentNavigableMap<Integer, String> head = m.headMap(8);
        ConcurrentNavigableMap<Integer, String> tail = m.tailMap(12, false);
        ConcurrentNavigableMap<Integer, String> sub = m.subMap(4, true, 14, true);
        System.out.println("head " + head + " tail " + tail + " sub " + sub);
        m.put(5, "v5"); m.put(13, "v13"); m.remove(6);
        System.out.println("after writes head " + head + " tail " + tail + " sub " + sub);
        System.out.println("sub.descendingMap " + sub.descendingMap() + " sub.firstEntry " + sub.firstEntry()
            + " sub.lastKey " + sub.lastKey());
        try { sub.put(20, "x"); } catch (IllegalArgumentException e) { System.out.println("sub.put out of range: " + e.getClass().getName() + " " + e.getMessage()); }
        try { m.put(null, "x"); } catch (NullPointerException e) { System.out.println("null key: NPE"); }
        try { m.put(1, null); } catch (NullPointerException e) { System.out.println("null value: NPE"); }
        Map.Entry<Integer, String> e = m.pollFirstEntry();
        System.out.println("pollFirst " + e + " pollLast " + m.pollLastEntry() + " size " + m.size());
        try { e.setValue("y"); } catch (UnsupportedOperationException ex) { System.out.println("snapshot entry setValue: UOE"); }
        sub.clear();
        System.out.println("after sub.clear " + m + " descendingKeySet " + m.descendingKeySet());
        System.out.println("putIfAbsent " + m.putIfAbsent(2, "z") + " " + m.putIfAbsent(3, "z") + " replace " + m.replace(3, "z", "w") + " " + m);
        System.out.println("empty firstEntry " + new ConcurrentSkipListMap<Integer, String>().firstEntry());
        try { new ConcurrentSkipListMap<Integer, String>().firstKey(); } catch (NoSuchElementException ex) { System.out.println("empty firstKey: NoSuchElementException " + ex.getMessage()); }
    }

    static void sets() throws Exception {
        final ConcurrentSkipListSet<String> seen = new ConcurrentSkipListSet<>();
        final AtomicInteger added = new AtomicInteger();
        ExecutorService pool = Executors.newFixedThreadPool(3);
        List<Future<?>> fs = new ArrayList<>();
        for (int w = 0; w < 3; w++) {
            final int n = w;
            fs.add(pool.submit(() -> {
                for (int i = 0; i < 40; i++) if (seen.add("k" + ((i * (n + 1)) % 37))) added.incrementAndGet();
            }));
        }
        for (Future<?> f : fs) f.get();
        pool.shutdown();
        System.out.println("awaitTermination " + pool.awaitTermination(5, TimeUnit.SECONDS));
        System.out.println("distinct " + seen.size() + " added " + added.get() + " first " + seen.first() + " last " + seen.last());
        System.out.println("head(k2) " + seen.headSet("k2") + " sub(k30,k33) " + seen.subSet("k30", "k33") + " ceiling(k355) " + seen.ceiling("k355"));
        System.out.println("pollFirst " + seen.pollFirst() + " pollLast " + seen.pollLast() + " desc first 3 " + firstN(seen.descendingSet(), 3));
    }

    static <T> List<T> firstN(Iterable<T> it, int n) {
        List<T> out = new ArrayList<>();
        for (T t : it) { if (out.size() == n) break; out.add(t); }
        return out;
    }

    // A producer fills buffers and swaps a full one for an empty one with the consumer.
    static void exchangerPipeline() throws Exception {
        final Exchanger<List<Integer>> ex = new Exchanger<>();
        final List<Integer> consumed = new ArrayList<>();
        Thread producer = new Thread(() -> {
            List<Integer> buf = new ArrayList<>();
            try {
                for (int i = 1; i <= 23; i++) {
                    buf.add(i);
                    if (buf.size() == 5) buf = ex.exchange(buf);
                }
                buf.add(-1);
                ex.exchange(buf);
            } catch (InterruptedException e) { System.out.println("producer interrupted"); }
        }, "producer");
        Thread consumer = new Thread(() -> {
            List<Integer> buf = new ArrayList<>();
            try {
                boolean done = false;
                int rounds = 0;
                while (!done) {
                    buf = ex.exchange(buf);
                    rounds++;
                    for (Integer x : buf) { if (x < 0) done = true; else consumed.add(x); }
                    buf.clear();
                }
                synchronized (consumed) { consumed.add(1000 + rounds); }
            } catch (InterruptedException e) { System.out.println("consumer interrupted"); }
        }, "consumer");
        producer.start(); consumer.start();
        producer.join(); consumer.join();
        System.out.println("exchanged " + consumed);
        try {
            new Exchanger<String>().exchange("alone", 30, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) { System.out.println("exchange timeout: " + e.getClass().getSimpleName() + " " + e.getMessage()); }
        final Exchanger<String> ex2 = new Exchanger<>();
        final CountDownLatch waiting = new CountDownLatch(1);
        Thread t = new Thread(() -> {
            waiting.countDown();
            try { ex2.exchange("x"); System.out.println("exchanged unexpectedly"); }
            catch (InterruptedException e) { System.out.println("blocked exchange interrupted, flag " + Thread.currentThread().isInterrupted()); }
        });
        t.start();
        waiting.await();
        while (t.getState() != Thread.State.WAITING) Thread.sleep(1);
        t.interrupt();
        t.join();
    }

    // Three stages: parse -> square -> sum, each handing items on with SynchronousQueue.
    static void synchronousPipeline() throws Exception {
        final SynchronousQueue<String> q1 = new SynchronousQueue<>();
        final SynchronousQueue<Integer> q2 = new SynchronousQueue<>(true);
        final AtomicLong total = new AtomicLong();
        final List<Integer> order = Collections.synchronizedList(new ArrayList<>());
        Thread parse = new Thread(() -> {
            try {
                for (String s; !(s = q1.take()).equals("EOF"); ) q2.put(Integer.parseInt(s.trim()));
                q2.put(Integer.MIN_VALUE);
            } catch (InterruptedException e) { }
        }, "parse");
        Thread sum = new Thread(() -> {
            try {
                for (int v; (v = q2.take()) != Integer.MIN_VALUE; ) { order.add(v); total.addAndGet((long) v * v); }
            } catch (InterruptedException e) { }
        }, "sum");
        parse.start(); sum.start();
        for (int i = 0; i < 12; i++) q1.put(" " + (i * 3 - 5) + " ");
        SynchronousQueue<String> idle = new SynchronousQueue<>();
        System.out.println("offer without taker " + idle.offer("x") + " size " + idle.size() + " isEmpty " + idle.isEmpty()
            + " peek " + idle.peek() + " remainingCapacity " + idle.remainingCapacity() + " iterator " + idle.iterator().hasNext());
        q1.put("EOF");
        parse.join(); sum.join();
        System.out.println("sync pipeline order " + order + " sum of squares " + total.get());
        System.out.println("poll with timeout " + q2.poll(20, TimeUnit.MILLISECONDS) + " offer timeout " + q2.offer(5, 20, TimeUnit.MILLISECONDS));
    }
}
