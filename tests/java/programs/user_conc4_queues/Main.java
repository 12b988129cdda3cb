import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static class Job implements Delayed {
        final String name; final long at;
        Job(String name, long delayMs) { this.name = name; this.at = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(delayMs); }
        public long getDelay(TimeUnit u) { return u.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS); }
        public int compareTo(Delayed o) { return Long.compare(at, ((Job) o).at); }
        public String toString() { return name; }
    }

    public static void main(String[] args) throws Exception {
        // LinkedTransferQueue
        LinkedTransferQueue<String> ltq = new LinkedTransferQueue<>();
        p("tryTransfer no consumer " + ltq.tryTransfer("a") + " size " + ltq.size());
        p("tryTransfer timed " + ltq.tryTransfer("b", 10, TimeUnit.MILLISECONDS) + " size " + ltq.size() + " " + ltq);
        AtomicReference<String> took = new AtomicReference<>();
        Thread consumer = new Thread(() -> { try { took.set(ltq.take()); } catch (InterruptedException e) { } });
        consumer.start();
        while (!ltq.hasWaitingConsumer()) Thread.sleep(1);
        p("waiting consumers " + ltq.getWaitingConsumerCount());
        p("tryTransfer to waiter " + ltq.tryTransfer("c"));
        consumer.join();
        p("consumer took " + took.get());
        AtomicReference<String> late = new AtomicReference<>();
        Thread consumer2 = new Thread(() -> { try { Thread.sleep(10); late.set(ltq.poll(5, TimeUnit.SECONDS)); } catch (InterruptedException e) { } });
        consumer2.start();
        ltq.transfer("d");
        p("transfer returned, queue empty " + ltq.isEmpty());
        consumer2.join();
        p("late consumer took " + late.get());
        ltq.add("e"); ltq.offer("f", 1, TimeUnit.SECONDS); ltq.put("g");
        List<String> drained = new ArrayList<>();
        p("drainTo " + ltq.drainTo(drained, 2) + " " + drained + " left " + ltq + " remaining " + ltq.remainingCapacity());

        // DelayQueue
        DelayQueue<Job> dq = new DelayQueue<>();
        dq.add(new Job("late", 60)); dq.add(new Job("early", 20)); dq.add(new Job("mid", 40));
        p("dq poll now " + dq.poll() + " peek " + dq.peek() + " size " + dq.size());
        List<String> order = new ArrayList<>();
        for (int i = 0; i < 3; i++) order.add(dq.take().toString());
        p("dq order " + order);
        dq.add(new Job("x", 1000)); dq.add(new Job("y", -5));
        List<Job> d2 = new ArrayList<>();
        p("dq drainTo expired only " + dq.drainTo(d2) + " " + d2 + " left " + dq.size() + " poll timed " + dq.poll(10, TimeUnit.MILLISECONDS));
        p("dq remaining " + dq.remainingCapacity() + " toArray " + Arrays.toString(dq.toArray()));
        dq.clear();
        try { dq.add(null); } catch (NullPointerException e) { p("dq null NPE"); }

        // PriorityBlockingQueue
        PriorityBlockingQueue<Integer> pbq = new PriorityBlockingQueue<>(2, Comparator.reverseOrder());
        for (int i : new int[]{5, 1, 9, 3, 7}) pbq.put(i);
        p("pbq peek " + pbq.peek() + " size " + pbq.size() + " comparator " + (pbq.comparator() != null));
        List<Integer> po = new ArrayList<>();
        pbq.drainTo(po);
        p("pbq drained " + po);
        Thread pt = new Thread(() -> { try { Thread.sleep(10); pbq.put(42); } catch (InterruptedException e) { } });
        pt.start();
        p("pbq take blocks " + pbq.take());
        pt.join();
        try { new PriorityBlockingQueue<Object>().add(new Object()); p("pbq single object accepted"); } catch (ClassCastException e) { p("pbq CCE"); }
        try { new PriorityBlockingQueue<Integer>(0); } catch (IllegalArgumentException e) { p("pbq cap0 IAE"); }
        try { pbq.drainTo(pbq); } catch (IllegalArgumentException e) { p("drainTo self IAE"); }

        // SynchronousQueue fair/unfair
        for (boolean fair : new boolean[]{true, false}) {
            SynchronousQueue<Integer> sq = new SynchronousQueue<>(fair);
            p("sq fair=" + fair + " offer " + sq.offer(1) + " poll " + sq.poll() + " size " + sq.size() + " empty " + sq.isEmpty() + " peek " + sq.peek() + " " + sq
              + " contains " + sq.contains(1) + " iter " + sq.iterator().hasNext() + " cap " + sq.remainingCapacity() + " arr " + sq.toArray().length);
            List<Integer> got = Collections.synchronizedList(new ArrayList<>());
            List<Thread> ps = new ArrayList<>();
            for (int i = 0; i < 4; i++) { final int k = i; Thread t = new Thread(() -> { try { sq.put(k); } catch (InterruptedException e) { } }); ps.add(t); t.start(); }
            for (int i = 0; i < 4; i++) got.add(sq.take());
            for (Thread t : ps) t.join();
            Collections.sort(got);
            p("sq got " + got);
            p("sq offer timed " + sq.offer(9, 10, TimeUnit.MILLISECONDS) + " poll timed " + sq.poll(10, TimeUnit.MILLISECONDS));
        }

        // LinkedBlockingDeque
        LinkedBlockingDeque<String> lbd = new LinkedBlockingDeque<>(3);
        lbd.offerFirst("b"); lbd.offerLast("c"); lbd.putFirst("a");
        p("lbd " + lbd + " offer full " + lbd.offer("d") + " offerFirst timed " + lbd.offerFirst("z", 10, TimeUnit.MILLISECONDS));
        try { lbd.addLast("d"); } catch (IllegalStateException e) { p("lbd full " + e.getMessage()); }
        try { lbd.add("d"); } catch (IllegalStateException e) { p("lbd add full " + e.getMessage()); }
        p("lbd desc " + toList(lbd.descendingIterator()) + " pollLast " + lbd.pollLast() + " takeFirst " + lbd.takeFirst() + " " + lbd);
        p("lbd removeLastOcc " + lbd.removeLastOccurrence("b") + " peekFirst " + lbd.peekFirst() + " pollFirst timed " + lbd.pollFirst(10, TimeUnit.MILLISECONDS));
        try { lbd.element(); } catch (NoSuchElementException e) { p("lbd element NSEE " + e.getMessage()); }
        try { lbd.pop(); } catch (NoSuchElementException e) { p("lbd pop NSEE " + e.getMessage()); }
        Thread lt = new Thread(() -> { try { Thread.sleep(10); lbd.putLast("late"); } catch (InterruptedException e) { } });
        lt.start(); p("lbd takeLast " + lbd.takeLast()); lt.join();

        // ConcurrentLinkedDeque
        ConcurrentLinkedDeque<Integer> cld = new ConcurrentLinkedDeque<>();
        for (int i = 0; i < 5; i++) { cld.addFirst(i); cld.addLast(10 + i); }
        p("cld " + cld + " size " + cld.size() + " peekLast " + cld.peekLast() + " pollFirst " + cld.pollFirst());
        Iterator<Integer> it = cld.iterator();
        cld.removeFirstOccurrence(2); cld.removeLastOccurrence(12);
        p("cld weakly consistent iteration " + toList(it).size() + " now " + cld);
        try { cld.getFirst(); cld.clear(); cld.getFirst(); } catch (NoSuchElementException e) { p("cld getFirst NSEE " + e.getMessage()); }
        try { cld.removeLast(); } catch (NoSuchElementException e) { p("cld removeLast NSEE " + e.getMessage()); }
        p("cld empty pop " + cld.pollLast());

        // concurrent writers into deque and concurrent iteration
        ConcurrentLinkedDeque<Integer> shared = new ConcurrentLinkedDeque<>();
        List<Thread> ws = new ArrayList<>();
        for (int w = 0; w < 4; w++) { final int base = w * 1000; Thread t = new Thread(() -> { for (int i = 0; i < 250; i++) { if (i % 2 == 0) shared.addFirst(base + i); else shared.addLast(base + i); } }); ws.add(t); t.start(); }
        int seen = 0; for (int rep = 0; rep < 5; rep++) for (Integer x : shared) seen++;
        for (Thread t : ws) t.join();
        p("shared size " + shared.size() + " sum " + shared.stream().mapToInt(Integer::intValue).sum());

        // ConcurrentSkipListMap / Set views
        ConcurrentSkipListMap<String, Integer> sk = new ConcurrentSkipListMap<>();
        for (String s : "delta alpha echo bravo charlie foxtrot".split(" ")) sk.put(s, s.length());
        p("skm " + sk + " first " + sk.firstEntry() + " ceil(c) " + sk.ceilingKey("c") + " lowerEntry(b) " + sk.lowerEntry("b"));
        ConcurrentNavigableMap<String, Integer> head = sk.headMap("d");
        head.put("adam", 4);
        try { head.put("zulu", 4); } catch (IllegalArgumentException e) { p("head out of range " + e.getMessage()); }
        p("head " + head + " desc " + sk.descendingMap() + " descKeys " + sk.descendingKeySet());
        ConcurrentNavigableMap<String, Integer> sub = sk.subMap("b", true, "e", false);
        p("sub " + sub + " pollFirst " + sub.pollFirstEntry() + " sk " + sk.keySet());
        p("sub desc headMap " + sub.descendingMap().headMap("c"));
        NavigableSet<String> ks = sk.keySet();
        ks.remove("echo");
        p("keySet remove -> map " + sk + " values " + sk.values() + " entry setValue UOE?");
        try { sk.firstEntry().setValue(1); } catch (UnsupportedOperationException e) { p("snapshot entry UOE"); }
        Map.Entry<String, Integer> live = sk.entrySet().iterator().next();
        try { live.setValue(99); p("iter entry setValue " + sk.firstKey() + "=" + sk.get(sk.firstKey())); } catch (UnsupportedOperationException e) { p("iter entry UOE"); }
        p("merge " + sk.merge("delta", 10, Integer::sum) + " compute " + sk.computeIfAbsent("golf", String::length) + " replace " + sk.replace("golf", 4, 40) + " " + sk.tailMap("f"));
        ConcurrentSkipListSet<Integer> css = new ConcurrentSkipListSet<>(Arrays.asList(5, 1, 4, 2, 3));
        p("css " + css + " headSet(3,true) " + css.headSet(3, true) + " desc " + css.descendingSet() + " pollLast " + css.pollLast() + " subSet " + css.subSet(2, 4));
        NavigableSet<Integer> tailView = css.tailSet(3);
        css.add(10);
        p("tail view live " + tailView + " ceiling(6) " + css.ceiling(6) + " higher(10) " + css.higher(10) + " clone " + css.clone());
        try { sk.put(null, 1); } catch (NullPointerException e) { p("skm null key NPE"); }
        try { sk.put("x", null); } catch (NullPointerException e) { p("skm null value NPE"); }

        // CopyOnWriteArraySet / List iteration snapshot
        CopyOnWriteArraySet<String> cows = new CopyOnWriteArraySet<>(Arrays.asList("a", "b", "a", "c"));
        Iterator<String> ci = cows.iterator();
        cows.add("d"); cows.remove("a");
        p("cows " + cows + " snapshot " + toList(ci) + " addAll dup " + cows.addAll(Arrays.asList("b", "e")) + " " + cows);
        try { Iterator<String> ri = cows.iterator(); ri.next(); ri.remove(); } catch (UnsupportedOperationException e) { p("cows iterator remove UOE"); }
        CopyOnWriteArrayList<Integer> cowl = new CopyOnWriteArrayList<>(new Integer[]{1, 2, 3});
        p("addIfAbsent " + cowl.addIfAbsent(2) + " " + cowl.addIfAbsent(4) + " addAllAbsent " + cowl.addAllAbsent(Arrays.asList(4, 5, 5, 6)) + " " + cowl);
        ListIterator<Integer> li = cowl.listIterator(2);
        try { li.set(0); } catch (UnsupportedOperationException e) { p("cowl listIterator set UOE"); }
        List<Integer> subl = cowl.subList(1, 3);
        cowl.add(7);
        try { subl.size(); } catch (ConcurrentModificationException e) { p("cowl subList CME"); }

        // ConcurrentHashMap toString/iterators under change
        ConcurrentHashMap<String, Integer> chm = new ConcurrentHashMap<>();
        for (int i = 0; i < 5; i++) chm.put("k" + i, i);
        int n = 0;
        for (String k : chm.keySet()) { chm.remove(k); chm.put(k + "x", n++); if (n > 20) break; }
        p("chm iteration while modifying terminates, size " + chm.size());
        ConcurrentHashMap.KeySetView<String, Boolean> ks2 = ConcurrentHashMap.newKeySet();
        ks2.add("b"); ks2.add("a");
        p("newKeySet " + new TreeSet<>(ks2) + " mapped " + ks2.getMappedValue());
        ConcurrentHashMap.KeySetView<String, Integer> kv = chm.keySet(0);
        kv.add("fresh"); p("keySet(default) add -> " + chm.get("fresh"));

        // ArrayBlockingQueue fairness & drainTo, remainingCapacity
        ArrayBlockingQueue<Integer> abq = new ArrayBlockingQueue<>(3, true, Arrays.asList(1, 2));
        p("abq " + abq + " rem " + abq.remainingCapacity() + " offer " + abq.offer(3) + " offer " + abq.offer(4));
        try { new ArrayBlockingQueue<>(1, false, Arrays.asList(1, 2)); } catch (IllegalArgumentException e) { p("abq too small IAE " + e.getMessage()); }
        List<Object> sink = new ArrayList<>();
        p("abq drainTo 0 " + abq.drainTo(sink, 0) + " drainTo " + abq.drainTo(sink) + " " + sink);
        LinkedBlockingQueue<Integer> lbq = new LinkedBlockingQueue<>(2);
        p("lbq " + lbq.offer(1) + lbq.offer(2) + lbq.offer(3) + " " + lbq + " rem " + lbq.remainingCapacity());
        try { lbq.add(3); } catch (IllegalStateException e) { p("lbq full " + e.getMessage()); }
    }

    static <T> List<T> toList(Iterator<T> it) { List<T> l = new ArrayList<>(); while (it.hasNext()) l.add(it.next()); return l; }
}
