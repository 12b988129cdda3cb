import com.google.common.base.Optional;
import com.google.common.base.Preconditions;
import com.google.common.base.Stopwatch;
import com.google.common.base.Ticker;
import com.google.common.cache.CacheBuilder;
import com.google.common.cache.CacheLoader;
import com.google.common.cache.LoadingCache;
import com.google.common.cache.RemovalListener;
import com.google.common.collect.BiMap;
import com.google.common.collect.ContiguousSet;
import com.google.common.collect.DiscreteDomain;
import com.google.common.collect.HashBasedTable;
import com.google.common.collect.HashBiMap;
import com.google.common.collect.HashMultiset;
import com.google.common.collect.ImmutableMap;
import com.google.common.collect.ImmutableSet;
import com.google.common.collect.Iterables;
import com.google.common.collect.Maps;
import com.google.common.collect.Multiset;
import com.google.common.collect.Ordering;
import com.google.common.collect.Range;
import com.google.common.collect.RangeSet;
import com.google.common.collect.Sets;
import com.google.common.collect.Table;
import com.google.common.collect.TreeMultimap;
import com.google.common.collect.TreeRangeSet;
import com.google.common.eventbus.DeadEvent;
import com.google.common.eventbus.EventBus;
import com.google.common.eventbus.Subscribe;
import com.google.common.hash.BloomFilter;
import com.google.common.hash.Funnels;
import com.google.common.hash.HashCode;
import com.google.common.hash.Hashing;
import com.google.common.io.BaseEncoding;
import com.google.common.math.IntMath;
import com.google.common.math.LongMath;
import com.google.common.net.InternetDomainName;
import com.google.common.primitives.Longs;
import com.google.common.primitives.UnsignedInteger;
import com.google.common.util.concurrent.FutureCallback;
import com.google.common.util.concurrent.Futures;
import com.google.common.util.concurrent.ListenableFuture;
import com.google.common.util.concurrent.ListeningExecutorService;
import com.google.common.util.concurrent.MoreExecutors;
import com.google.common.util.concurrent.SettableFuture;
import java.math.RoundingMode;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;

// Guava's services as an application uses them: a loading cache with expiry on a fake clock and a
// removal listener, an event bus with subscribers, hashing and Bloom filters, listenable futures
// on a thread pool, preconditions, tables, range sets, multisets and the math helpers.
public class Main {
    static final class FakeTicker extends Ticker {
        final AtomicLong nanos = new AtomicLong();
        @Override public long read() { return nanos.get(); }
        void advance(long amount, TimeUnit unit) { nanos.addAndGet(unit.toNanos(amount)); }
    }

    static final class OrderPlaced {
        final String id;
        final int amount;
        OrderPlaced(String id, int amount) { this.id = id; this.amount = amount; }
    }

    static final class Audit {
        final List<String> seen = new ArrayList<>();
        @Subscribe public void onOrder(OrderPlaced e) { seen.add("order " + e.id + "=" + e.amount); }
        @Subscribe public void onText(String s) { seen.add("text " + s); }
        @Subscribe public void onAnything(Object o) { seen.add("object " + o.getClass().getSimpleName()); }
        @Subscribe public void onDead(DeadEvent d) { seen.add("dead " + d.getEvent()); }
    }

    public static void main(String[] args) throws Exception {
        cache();
        events();
        hashing();
        futures();
        preconditions();
        collections();
        numbers();
    }

    static void cache() throws ExecutionException {
        FakeTicker ticker = new FakeTicker();
        List<String> removed = new ArrayList<>();
        RemovalListener<String, Integer> listener = n -> removed.add(n.getKey() + ":" + n.getCause());
        int[] loads = {0};
        LoadingCache<String, Integer> cache = CacheBuilder.newBuilder().maximumSize(3).expireAfterWrite(10, TimeUnit.SECONDS)
            .ticker(ticker).removalListener(listener).recordStats().build(new CacheLoader<String, Integer>() {
                @Override public Integer load(String key) {
                    loads[0]++;
                    if (key.isEmpty()) throw new IllegalArgumentException("empty key");
                    return key.length();
                }
            });
        System.out.println(cache.get("alpha") + " " + cache.get("alpha") + " " + cache.getUnchecked("be") + " loads=" + loads[0]);
        ticker.advance(11, TimeUnit.SECONDS);
        System.out.println(cache.getIfPresent("alpha") + " size=" + cache.size() + " " + cache.get("alpha") + " loads=" + loads[0]);
        cache.getUnchecked("c");
        cache.getUnchecked("dd");
        cache.getUnchecked("eee");
        cache.invalidate("dd");
        cache.put("f", 99);
        System.out.println("removed " + removed + " keys " + new java.util.TreeSet<>(cache.asMap().keySet()));
        try {
            cache.get("");
        } catch (Exception e) {
            System.out.println(e.getClass().getSimpleName() + " cause " + e.getCause());
        }
        System.out.println(cache.stats().hitCount() + " hits " + cache.stats().missCount() + " misses " + cache.stats().loadExceptionCount()
                           + " failed");
    }

    static void events() {
        EventBus bus = new EventBus("orders");
        Audit audit = new Audit();
        bus.register(audit);
        bus.post(new OrderPlaced("A1", 30));
        bus.post("hello");
        bus.post(42);
        bus.unregister(audit);
        Audit late = new Audit();
        bus.register(new Object() {
            @Subscribe public void dead(DeadEvent d) { late.seen.add("dead " + d.getEvent()); }
        });
        bus.post(7L);
        java.util.Collections.sort(audit.seen);
        System.out.println(audit.seen + " " + late.seen + " " + bus.identifier());
    }

    static void hashing() {
        byte[] data = "The quick brown fox".getBytes(StandardCharsets.UTF_8);
        System.out.println(Hashing.sha256().hashBytes(data) + " " + Hashing.md5().hashString("abc", StandardCharsets.UTF_8));
        System.out.println(Hashing.murmur3_32_fixed().hashString("hello", StandardCharsets.UTF_8) + " "
                           + Hashing.murmur3_128().hashLong(123456789L) + " " + Hashing.crc32().hashInt(7) + " "
                           + Hashing.adler32().hashBytes(data) + " " + Hashing.sipHash24().hashUnencodedChars("sip"));
        System.out.println(Hashing.consistentHash(HashCode.fromLong(987654321L), 10) + " "
                           + Hashing.sha1().newHasher().putInt(1).putString("x", StandardCharsets.UTF_8).putBoolean(true).hash() + " "
                           + Hashing.farmHashFingerprint64().hashString("msg", StandardCharsets.UTF_8) + " "
                           + Hashing.sha512().hashBytes(data).toString().substring(0, 32));
        BloomFilter<Integer> bloom = BloomFilter.create(Funnels.integerFunnel(), 1000, 0.01);
        for (int i = 0; i < 500; i += 2) bloom.put(i);
        int falsePositives = 0;
        for (int i = 1; i < 500; i += 2) if (bloom.mightContain(i)) falsePositives++;
        System.out.println(bloom.mightContain(10) + " " + falsePositives + " " + BaseEncoding.base64().encode(data) + " "
                           + BaseEncoding.base16().lowerCase().encode(new byte[] {1, -1, 16}) + " "
                           + new String(BaseEncoding.base32().decode("MZXW6YQ="), StandardCharsets.US_ASCII));
    }

    static void futures() throws Exception {
        ListeningExecutorService pool = MoreExecutors.listeningDecorator(Executors.newFixedThreadPool(3));
        List<ListenableFuture<Integer>> parts = new ArrayList<>();
        for (int i = 1; i <= 4; i++) {
            final int n = i;
            parts.add(pool.submit(() -> n * n));
        }
        ListenableFuture<List<Integer>> all = Futures.allAsList(parts);
        ListenableFuture<Integer> sum = Futures.transform(all, l -> l.stream().mapToInt(Integer::intValue).sum(), MoreExecutors.directExecutor());
        System.out.println("sum " + sum.get(10, TimeUnit.SECONDS));
        ListenableFuture<Integer> failing = pool.submit(() -> { throw new IllegalStateException("boom"); });
        ListenableFuture<Integer> recovered = Futures.catching(failing, IllegalStateException.class, e -> -1, MoreExecutors.directExecutor());
        System.out.println("recovered " + recovered.get());
        SettableFuture<String> settable = SettableFuture.create();
        List<String> callbacks = new ArrayList<>();
        Futures.addCallback(settable, new FutureCallback<String>() {
            @Override public void onSuccess(String r) { callbacks.add("ok " + r); }
            @Override public void onFailure(Throwable t) { callbacks.add("fail " + t); }
        }, MoreExecutors.directExecutor());
        settable.set("done");
        ListenableFuture<String> chained = Futures.transformAsync(settable, s -> pool.submit(() -> s.toUpperCase()), MoreExecutors.directExecutor());
        System.out.println(callbacks + " " + chained.get() + " " + settable.isDone() + " " + Futures.immediateFuture(5).get());
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("ExecutionException " + e.getCause());
        }
        ListenableFuture<Integer> timed = Futures.withTimeout(SettableFuture.<Integer>create(), 50, TimeUnit.MILLISECONDS,
                                                              Executors.newSingleThreadScheduledExecutor(r -> {
                                                                  Thread t = new Thread(r);
                                                                  t.setDaemon(true);
                                                                  return t;
                                                              }));
        try {
            timed.get();
        } catch (ExecutionException e) {
            System.out.println("timed out: " + e.getCause().getClass().getSimpleName());
        }
        pool.shutdown();
        System.out.println(MoreExecutors.shutdownAndAwaitTermination(pool, 5, TimeUnit.SECONDS));
    }

    static void preconditions() {
        String[] results = new String[4];
        try { Preconditions.checkArgument(false, "bad %s of %s", 3, "x"); } catch (IllegalArgumentException e) { results[0] = e.getMessage(); }
        try { Preconditions.checkNotNull(null, "name"); } catch (NullPointerException e) { results[1] = e.getMessage(); }
        try { Preconditions.checkElementIndex(5, 3, "slot"); } catch (IndexOutOfBoundsException e) { results[2] = e.getMessage(); }
        try { Preconditions.checkState(false, "state %s", "closed", "extra"); } catch (IllegalStateException e) { results[3] = e.getMessage(); }
        System.out.println(String.join(" | ", results));
        Optional<String> some = Optional.of("v");
        System.out.println(some.or("d") + " " + Optional.absent().or("d") + " " + Optional.fromNullable(null).isPresent() + " "
                           + some.transform(String::toUpperCase) + " " + Optional.absent() + " " + some.toJavaUtil());
        Stopwatch sw = Stopwatch.createUnstarted();
        System.out.println(sw.isRunning() + " " + sw.elapsed(TimeUnit.NANOSECONDS));
    }

    static void collections() {
        Table<String, Integer, String> table = HashBasedTable.create();
        table.put("r1", 1, "a");
        table.put("r1", 2, "b");
        table.put("r2", 1, "c");
        System.out.println(table.row("r1") + " " + table.column(1) + " " + table.size() + " " + table.contains("r2", 1));
        RangeSet<Integer> ranges = TreeRangeSet.create();
        ranges.add(Range.closed(1, 10));
        ranges.add(Range.closedOpen(11, 15));
        ranges.remove(Range.open(5, 8));
        System.out.println(ranges + " " + ranges.contains(6) + " " + ranges.rangeContaining(12) + " " + Range.atLeast(3).span(Range.lessThan(-1)));
        System.out.println(ContiguousSet.create(Range.closed(3, 7), DiscreteDomain.integers()) + " "
                           + Range.closed(1, 5).intersection(Range.open(3, 9)));
        Multiset<String> words = HashMultiset.create();
        for (String w : "a b a c b a".split(" ")) words.add(w);
        System.out.println(words.count("a") + " " + new java.util.TreeSet<>(words.elementSet()) + " "
                           + com.google.common.collect.Multisets.copyHighestCountFirst(words));
        BiMap<String, Integer> bi = HashBiMap.create();
        bi.put("one", 1);
        bi.put("two", 2);
        System.out.println(bi.inverse().get(2) + " " + bi.forcePut("uno", 1) + " " + new java.util.TreeMap<>(bi));
        try {
            bi.put("dos", 2);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        TreeMultimap<String, Integer> tm = TreeMultimap.create();
        tm.putAll("k", java.util.Arrays.asList(5, 1, 3));
        tm.put("a", 9);
        System.out.println(tm + " " + tm.asMap().firstKey() + " " + Ordering.natural().reverse().sortedCopy(tm.values()));
        System.out.println(Sets.union(ImmutableSet.of(1, 2), ImmutableSet.of(2, 3)) + " " + Sets.powerSet(ImmutableSet.of("x", "y")) + " "
                           + Sets.cartesianProduct(ImmutableSet.of(1, 2), ImmutableSet.of("p")) + " "
                           + Maps.difference(ImmutableMap.of("a", 1, "b", 2), ImmutableMap.of("b", 3, "c", 4)));
        System.out.println(Iterables.getLast(ImmutableSet.of(4, 5, 6)) + " " + Iterables.cycle(1, 2).iterator().next() + " "
                           + Iterables.partition(ImmutableSet.of(1, 2, 3), 2) + " " + ImmutableMap.of("z", 1).entrySet());
        try {
            ImmutableMap.of("a", 1, "a", 2);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }

    static void numbers() {
        System.out.println(IntMath.divide(7, 2, RoundingMode.CEILING) + " " + IntMath.gcd(84, 36) + " " + IntMath.isPrime(97) + " "
                           + IntMath.log2(1000, RoundingMode.FLOOR) + " " + IntMath.sqrt(50, RoundingMode.HALF_UP) + " "
                           + LongMath.binomial(40, 20) + " " + LongMath.checkedAdd(1L, 2L) + " " + IntMath.pow(3, 5));
        try {
            IntMath.checkedMultiply(Integer.MAX_VALUE, 2);
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        System.out.println(UnsignedInteger.fromIntBits(-1) + " " + Longs.tryParse("12x") + " " + Longs.tryParse("-77") + " "
                           + InternetDomainName.from("mail.example.co.uk").topPrivateDomain() + " "
                           + com.google.common.primitives.UnsignedLongs.toString(-1L, 16));
    }
}
