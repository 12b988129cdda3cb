import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

/** java.util.concurrent used the less common ways: navigation, transfer and delay queues, managed blockers, async chains, views. */
public class Main {
    static void skipLists() {
        ConcurrentSkipListMap<String, Integer> m = new ConcurrentSkipListMap<>();
        for (String s : "delta alpha echo charlie bravo foxtrot golf hotel".split(" ")) {
            m.put(s, s.length());
        }
        System.out.println("map " + m);
        System.out.println("first " + m.firstEntry() + " last " + m.lastEntry() + " ceiling(c) " + m.ceilingKey("c")
                + " floor(c) " + m.floorKey("c") + " higher(echo) " + m.higherEntry("echo") + " lower(alpha) " + m.lowerKey("alpha"));
        ConcurrentNavigableMap<String, Integer> head = m.headMap("echo");
        ConcurrentNavigableMap<String, Integer> tail = m.tailMap("echo", false);
        ConcurrentNavigableMap<String, Integer> sub = m.subMap("bravo", true, "golf", false);
        System.out.println("head " + head + " tail " + tail + " sub " + sub);
        System.out.println("descending " + m.descendingMap() + " keys " + m.descendingKeySet());
        System.out.println("sub descending " + sub.descendingMap().firstKey() + " sub navigable " + sub.navigableKeySet().ceiling("d"));
        sub.put("cobra", 5);
        try {
            sub.put("zulu", 4);
        } catch (IllegalArgumentException e) {
            System.out.println("out of range put: " + e.getClass().getSimpleName());
        }
        System.out.println("after sub put " + m.keySet());
        System.out.println("putIfAbsent " + m.putIfAbsent("alpha", 99) + " replace " + m.replace("alpha", 5, 50)
                + " remove(k,v) " + m.remove("golf", 1) + " merge " + m.merge("india", 1, Integer::sum) + " " + m.merge("india", 1, Integer::sum));
        System.out.println("compute " + m.compute("echo", (k, v) -> v == null ? 0 : v * 10) + " computeIfAbsent "
                + m.computeIfAbsent("juliet", String::length) + " computeIfPresent " + m.computeIfPresent("zz", (k, v) -> 1));
        System.out.println("pollFirst " + m.pollFirstEntry() + " pollLast " + m.pollLastEntry() + " size " + m.size());
        ConcurrentSkipListMap<Integer, String> rev = new ConcurrentSkipListMap<>(Comparator.reverseOrder());
        for (int i = 1; i <= 9; i += 2) {
            rev.put(i, "v" + i);
        }
        System.out.println("reverse " + rev + " ceiling(4) " + rev.ceilingKey(4) + " headMap(5) " + rev.headMap(5) + " comparator null " + (rev.comparator() == null));

        ConcurrentSkipListSet<Integer> set = new ConcurrentSkipListSet<>(Arrays.asList(50, 10, 40, 20, 30));
        System.out.println("set " + set + " ceiling 25 " + set.ceiling(25) + " floor 25 " + set.floor(25)
                + " higher 50 " + set.higher(50) + " lower 10 " + set.lower(10));
        NavigableSet<Integer> subset = set.subSet(15, true, 40, true);
        System.out.println("subSet " + subset + " headSet " + set.headSet(30) + " tailSet " + set.tailSet(30) + " descending " + set.descendingSet());
        System.out.println("pollFirst " + set.pollFirst() + " pollLast " + set.pollLast() + " left " + set);
        Iterator<Integer> it = set.iterator();
        while (it.hasNext()) {
            if (it.next() == 30) {
                it.remove();
            }
        }
        System.out.println("after iterator remove " + set + " contains 30 " + set.contains(30));
        try {
            set.add(null);
        } catch (NullPointerException e) {
            System.out.println("null element: NullPointerException");
        }
    }

    static void transferQueue() throws Exception {
        LinkedTransferQueue<String> q = new LinkedTransferQueue<>();
        System.out.println("tryTransfer with no taker " + q.tryTransfer("x") + " size " + q.size() + " hasWaitingConsumer " + q.hasWaitingConsumer());
        CountDownLatch ready = new CountDownLatch(1);
        List<String> taken = Collections.synchronizedList(new ArrayList<>());
        Thread consumer = new Thread(() -> {
            try {
                ready.countDown();
                for (int i = 0; i < 3; i++) {
                    taken.add(q.take());
                }
            } catch (InterruptedException e) {
                taken.add("interrupted");
            }
        });
        consumer.start();
        ready.await();
        q.transfer("one");
        q.transfer("two");
        q.put("three");
        consumer.join();
        System.out.println("consumer took " + taken + " queue now " + q);
        q.offer("a");
        q.add("b");
        System.out.println("tryTransfer timed " + q.tryTransfer("c", 5, TimeUnit.MILLISECONDS) + " queue " + q + " remaining " + q.remainingCapacity()
                + " waiting consumers " + q.getWaitingConsumerCount());
        List<String> drained = new ArrayList<>();
        System.out.println("drainTo " + q.drainTo(drained, 1) + " " + drained + " poll " + q.poll() + " poll empty " + q.poll(1, TimeUnit.MILLISECONDS));
    }

    static final class Job implements Delayed {
        final String name;
        final long at;

        Job(String name, long delayMillis, long base) {
            this.name = name;
            this.at = base + TimeUnit.MILLISECONDS.toNanos(delayMillis);
        }

        public long getDelay(TimeUnit unit) {
            return unit.convert(at - System.nanoTime(), TimeUnit.NANOSECONDS);
        }

        public int compareTo(Delayed o) {
            return Long.compare(at, ((Job) o).at);
        }

        public String toString() {
            return name;
        }
    }

    static void delayQueue() throws Exception {
        DelayQueue<Job> q = new DelayQueue<>();
        long base = System.nanoTime();
        q.put(new Job("later", 60, base));
        q.put(new Job("soon", 20, base));
        q.put(new Job("past", -1000, base));
        q.put(new Job("mid", 40, base));
        System.out.println("size " + q.size() + " peek " + q.peek() + " poll " + q.poll());
        List<String> order = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Job j = q.take();
            order.add(j.name + (j.getDelay(TimeUnit.NANOSECONDS) <= 0 ? " due" : " early"));
        }
        System.out.println("take order " + order + " then poll " + q.poll() + " timed poll " + q.poll(5, TimeUnit.MILLISECONDS));
        q.add(new Job("x", 100000, System.nanoTime()));
        List<Job> out = new ArrayList<>();
        System.out.println("drain of undue " + q.drainTo(out) + " remaining " + q.size() + " toArray " + Arrays.toString(q.toArray()) + " cap " + q.remainingCapacity());
    }

    static void managedBlockers() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(2);
        CountDownLatch all = new CountDownLatch(6);
        AtomicInteger blocked = new AtomicInteger();
        List<ForkJoinTask<?>> tasks = new ArrayList<>();
        for (int i = 0; i < 6; i++) {
            tasks.add(pool.submit(() -> {
                all.countDown();
                try {
                    ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
                        public boolean block() throws InterruptedException {
                            blocked.incrementAndGet();
                            return all.await(30, TimeUnit.SECONDS);
                        }

                        public boolean isReleasable() {
                            return all.getCount() == 0;
                        }
                    });
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
            }));
        }
        for (ForkJoinTask<?> t : tasks) {
            t.get(60, TimeUnit.SECONDS);
        }
        System.out.println("six blocking tasks on a pool of two all finished, latch " + all.getCount() + " blocked at most 6 " + (blocked.get() <= 6));
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(30, TimeUnit.SECONDS));
        ForkJoinPool common = ForkJoinPool.commonPool();
        int sum = common.submit(() -> java.util.stream.IntStream.rangeClosed(1, 1000).parallel().sum()).get();
        System.out.println("common pool sum " + sum + " parallelism positive " + (common.getParallelism() > 0)
                + " shutdown ignored " + !common.isShutdown());
        class Fib extends RecursiveTask<Long> {
            final int n;

            Fib(int n) {
                this.n = n;
            }

            protected Long compute() {
                if (n < 2) {
                    return (long) n;
                }
                Fib a = new Fib(n - 1);
                a.fork();
                return new Fib(n - 2).compute() + a.join();
            }
        }
        System.out.println("fib 20 " + common.invoke(new Fib(20)));
    }

    static void asyncChains() throws Exception {
        ExecutorService ex = Executors.newFixedThreadPool(3, r -> {
            Thread t = new Thread(r, "worker");
            t.setDaemon(true);
            return t;
        });
        CompletableFuture<Integer> a = CompletableFuture.supplyAsync(() -> 6, ex);
        CompletableFuture<Integer> b = CompletableFuture.supplyAsync(() -> 7, ex);
        CompletableFuture<String> product = a.thenCombineAsync(b, (x, y) -> x * y, ex).thenApplyAsync(p -> "product " + p, ex);
        System.out.println(product.get() + " ran on " + CompletableFuture.supplyAsync(() -> Thread.currentThread().getName(), ex).get());
        CompletableFuture<String> failed = CompletableFuture.supplyAsync(() -> {
            throw new IllegalStateException("bad input");
        }, ex);
        CompletableFuture<String> recovered = failed.thenApply(s -> s + "!").exceptionally(t -> "recovered from " + t.getClass().getSimpleName() + " / " + t.getCause().getMessage());
        System.out.println(recovered.join());
        CompletableFuture<String> handled = failed.handleAsync((v, t) -> t == null ? v : "handled " + t.getCause().getClass().getSimpleName(), ex);
        System.out.println(handled.get() + " failed isCompletedExceptionally " + failed.isCompletedExceptionally());
        try {
            failed.join();
        } catch (CompletionException e) {
            System.out.println("join: " + e.getMessage());
        }
        try {
            failed.get();
        } catch (ExecutionException e) {
            System.out.println("get: " + e.getMessage());
        }
        CompletableFuture<Void> all = CompletableFuture.allOf(a, b, product);
        all.get();
        List<CompletableFuture<Integer>> list = new ArrayList<>();
        for (int i = 1; i <= 5; i++) {
            final int k = i;
            list.add(CompletableFuture.supplyAsync(() -> k * k, ex));
        }
        int total = CompletableFuture.allOf(list.toArray(new CompletableFuture[0])).thenApply(v -> list.stream().mapToInt(CompletableFuture::join).sum()).get();
        System.out.println("allOf sum of squares " + total);
        CompletableFuture<Object> any = CompletableFuture.anyOf(CompletableFuture.completedFuture("first"), new CompletableFuture<String>());
        System.out.println("anyOf " + any.get());
        CompletableFuture<String> composed = CompletableFuture.supplyAsync(() -> "user42", ex)
                .thenComposeAsync(id -> CompletableFuture.supplyAsync(() -> id.toUpperCase() + " profile", ex), ex);
        System.out.println("compose " + composed.get());
        StringBuffer seen = new StringBuffer();
        CompletableFuture<Void> accept = composed.thenAcceptBothAsync(product, (x, y) -> seen.append(x).append(" & ").append(y), ex)
                .thenRunAsync(() -> seen.append(" done"), ex);
        accept.get();
        System.out.println("acceptBoth " + seen);
        CompletableFuture<String> manual = new CompletableFuture<>();
        CompletableFuture<Integer> len = manual.thenApplyAsync(String::length, ex);
        System.out.println("manual done before " + manual.isDone() + " complete " + manual.complete("hello") + " again " + manual.complete("x") + " len " + len.get());
        CompletableFuture<String> ce = new CompletableFuture<>();
        ce.completeExceptionally(new java.io.IOException("io"));
        System.out.println("whenComplete " + ce.whenComplete((v, t) -> seen.setLength(0)).handle((v, t) -> t.getClass().getSimpleName() + ":" + t.getCause()).get());
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        System.out.println("cancel " + cancelled.cancel(true) + " isCancelled " + cancelled.isCancelled() + " exceptionally " + cancelled.isCompletedExceptionally()
                + " getNow " + new CompletableFuture<String>().getNow("absent") + " obtrude " + obtrude());
        CompletableFuture<String> either = new CompletableFuture<String>().applyToEither(CompletableFuture.completedFuture("right"), s -> "either " + s);
        System.out.println(either.get() + " dependents " + new CompletableFuture<String>().getNumberOfDependents());
        ex.shutdown();
    }

    static String obtrude() {
        CompletableFuture<String> f = CompletableFuture.completedFuture("a");
        f.obtrudeValue("b");
        return f.join();
    }

    static void views() {
        List<Integer> base = new ArrayList<>(Arrays.asList(5, 3, 9, 1));
        List<Integer> sync = Collections.synchronizedList(base);
        synchronized (sync) {
            sync.sort(null);
        }
        List<Integer> ro = Collections.unmodifiableList(sync);
        base.add(7);
        System.out.println("sync " + sync + " ro sees " + ro + " sublist " + ro.subList(1, 3));
        String[] attempts = new String[6];
        Runnable[] ops = {() -> ro.add(1), () -> ro.set(0, 1), () -> ro.listIterator().remove(), () -> ro.sort(null),
                () -> ro.replaceAll(x -> x), () -> ro.removeIf(x -> true)};
        for (int i = 0; i < ops.length; i++) {
            try {
                ops[i].run();
                attempts[i] = "allowed";
            } catch (UnsupportedOperationException e) {
                attempts[i] = "UOE";
            } catch (IllegalStateException e) {
                attempts[i] = "ISE";
            }
        }
        System.out.println("unmodifiable list ops " + Arrays.toString(attempts));
        Map<String, List<Integer>> m = new TreeMap<>();
        m.put("a", new ArrayList<>(Arrays.asList(1)));
        Map<String, List<Integer>> um = Collections.unmodifiableMap(m);
        um.get("a").add(2);
        try {
            um.entrySet().iterator().next().setValue(null);
        } catch (UnsupportedOperationException e) {
            System.out.println("entry setValue UOE, inner list still mutable " + um);
        }
        try {
            um.computeIfAbsent("b", k -> new ArrayList<>());
        } catch (UnsupportedOperationException e) {
            System.out.println("computeIfAbsent UOE");
        }
        System.out.println("getOrDefault " + um.getOrDefault("z", Collections.emptyList()) + " forEach:");
        um.forEach((k, v) -> System.out.println("  " + k + "=" + v));
        NavigableMap<Integer, String> nm = new TreeMap<>();
        for (int i = 0; i < 5; i++) {
            nm.put(i * 10, "n" + i);
        }
        SortedMap<Integer, String> syncSorted = Collections.synchronizedSortedMap(nm);
        NavigableMap<Integer, String> unNav = Collections.unmodifiableNavigableMap(nm);
        System.out.println("sync sorted head " + syncSorted.headMap(20) + " unmodifiable navigable desc " + unNav.descendingMap()
                + " ceilingEntry " + unNav.ceilingEntry(15));
        try {
            unNav.pollFirstEntry();
        } catch (UnsupportedOperationException e) {
            System.out.println("pollFirstEntry UOE, size still " + nm.size());
        }
        Set<String> ss = Collections.synchronizedSet(new LinkedHashSet<>(Arrays.asList("x", "y")));
        Collection<String> uc = Collections.unmodifiableCollection(ss);
        System.out.println("set " + ss + " coll " + uc + " equals " + uc.equals(ss) + " set equals " + Collections.unmodifiableSet(ss).equals(ss)
                + " list equals " + ro.equals(base) + " hash same " + (ro.hashCode() == base.hashCode()));
        System.out.println("checked " + checked() + " empty " + Collections.emptyNavigableMap() + Collections.emptySortedSet()
                + " singleton " + Collections.singletonMap("k", "v") + " nCopies " + Collections.nCopies(3, "ab"));
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    static String checked() {
        List<String> c = Collections.checkedList(new ArrayList<>(), String.class);
        try {
            ((List) c).add(1);
        } catch (ClassCastException e) {
            return e.getMessage();
        }
        return "added";
    }

    public static void main(String[] args) throws Exception {
        skipLists();
        transferQueue();
        delayQueue();
        managedBlockers();
        asyncChains();
        views();
    }
}
