import java.util.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;
import java.util.stream.*;

// A tiny reactive-streams library written in the program: Publisher/Subscriber/Subscription with
// back-pressure through request(n), the operators map/filter/take/merge/scan/onErrorResume, error and
// completion signals, cancellation, and a 10,000-event sensor feed run through it.
public class Main {
    interface Subscription { void request(long n); void cancel(); }
    interface Subscriber<T> {
        void onSubscribe(Subscription s);
        void onNext(T item);
        void onError(Throwable t);
        void onComplete();
    }
    @FunctionalInterface
    interface Publisher<T> {
        void subscribe(Subscriber<? super T> s);

        static <T> Publisher<T> fromIterable(Iterable<? extends T> source) {
            return sub -> {
                Iterator<? extends T> it = source.iterator();
                AtomicBoolean cancelled = new AtomicBoolean();
                AtomicLong demand = new AtomicLong();
                AtomicBoolean emitting = new AtomicBoolean();
                sub.onSubscribe(new Subscription() {
                    public void request(long n) {
                        if (n <= 0) { cancelled.set(true); sub.onError(new IllegalArgumentException("request must be positive: " + n)); return; }
                        demand.getAndAccumulate(n, (a, b) -> a + b < 0 ? Long.MAX_VALUE : a + b);
                        if (!emitting.compareAndSet(false, true)) return; // re-entrant request from onNext
                        try {
                            while (!cancelled.get()) {
                                if (!it.hasNext()) { cancelled.set(true); sub.onComplete(); return; }
                                if (demand.get() == 0) return;
                                demand.decrementAndGet();
                                T v;
                                try { v = it.next(); } catch (RuntimeException e) { cancelled.set(true); sub.onError(e); return; }
                                sub.onNext(v);
                            }
                        } finally { emitting.set(false); }
                    }
                    public void cancel() { cancelled.set(true); }
                });
            };
        }
        static <T> Publisher<T> error(Supplier<? extends Throwable> s) {
            return sub -> { sub.onSubscribe(new Subscription() { public void request(long n) { } public void cancel() { } }); sub.onError(s.get()); };
        }

        default <R> Publisher<R> lift(Function<Subscriber<? super R>, Subscriber<? super T>> op) {
            return sub -> subscribe(op.apply(sub));
        }
        default <R> Publisher<R> map(Function<? super T, ? extends R> f) {
            return lift(down -> new Relay<T, R>(down) {
                public void onNext(T item) {
                    R r;
                    try { r = f.apply(item); } catch (RuntimeException e) { upstream.cancel(); fail(e); return; }
                    down.onNext(r);
                }
            });
        }
        default Publisher<T> filter(Predicate<? super T> p) {
            return lift(down -> new Relay<T, T>(down) {
                public void onNext(T item) { if (p.test(item)) down.onNext(item); else upstream.request(1); }
            });
        }
        default Publisher<T> take(long n) {
            return lift(down -> new Relay<T, T>(down) {
                long left = n;
                public void onSubscribe(Subscription s) {
                    super.onSubscribe(s);
                    if (left == 0) { s.cancel(); finish(); }
                }
                public void onNext(T item) {
                    if (left <= 0) return;
                    left--;
                    down.onNext(item);
                    if (left == 0) { upstream.cancel(); finish(); }
                }
            });
        }
        default <A> Publisher<A> scan(A seed, BiFunction<A, ? super T, A> f) {
            return lift(down -> new Relay<T, A>(down) {
                A acc = seed;
                public void onNext(T item) { acc = f.apply(acc, item); down.onNext(acc); }
            });
        }
        default Publisher<T> onErrorResume(Function<? super Throwable, ? extends Publisher<? extends T>> fallback) {
            return sub -> subscribe(new Subscriber<T>() {
                public void onSubscribe(Subscription s) { sub.onSubscribe(s); }
                public void onNext(T item) { sub.onNext(item); }
                public void onError(Throwable t) {
                    fallback.apply(t).subscribe(new Subscriber<T>() {
                        public void onSubscribe(Subscription s) { s.request(Long.MAX_VALUE); }
                        public void onNext(T item) { sub.onNext(item); }
                        public void onError(Throwable t2) { sub.onError(t2); }
                        public void onComplete() { sub.onComplete(); }
                    });
                }
                public void onComplete() { sub.onComplete(); }
            });
        }
        @SafeVarargs
        static <T> Publisher<T> merge(Publisher<? extends T>... sources) {
            // round-robin on demand: one item from each live source in turn
            return sub -> {
                List<Iterator<T>> live = new ArrayList<>();
                for (Publisher<? extends T> p : sources) live.add(Main.<T>toIterator(p));
                sub.onSubscribe(new Subscription() {
                    int next;
                    boolean done;
                    public void request(long n) {
                        for (long i = 0; i < n && !done; ) {
                            if (live.isEmpty()) { done = true; sub.onComplete(); return; }
                            int k = next % live.size();
                            Iterator<T> it = live.get(k);
                            if (it.hasNext()) { next = k + 1; i++; sub.onNext(it.next()); }
                            else live.remove(k);
                        }
                        if (!done && live.stream().noneMatch(Iterator::hasNext)) { done = true; sub.onComplete(); }
                    }
                    public void cancel() { done = true; }
                });
            };
        }
    }

    static abstract class Relay<T, R> implements Subscriber<T> {
        final Subscriber<? super R> down;
        Subscription upstream;
        boolean finished;
        Relay(Subscriber<? super R> down) { this.down = down; }
        public void onSubscribe(Subscription s) { upstream = s; down.onSubscribe(s); }
        public void onError(Throwable t) { fail(t); }
        public void onComplete() { finish(); }
        void fail(Throwable t) { if (!finished) { finished = true; down.onError(t); } }
        void finish() { if (!finished) { finished = true; down.onComplete(); } }
    }

    // Pulls a publisher's items with request(1) each (buffering what arrives), for merge.
    static <T> Iterator<T> toIterator(Publisher<? extends T> p) {
        Deque<T> buffer = new ArrayDeque<>();
        boolean[] done = new boolean[1];
        Subscription[] sub = new Subscription[1];
        p.subscribe(new Subscriber<T>() {
            public void onSubscribe(Subscription s) { sub[0] = s; }
            public void onNext(T item) { buffer.add(item); }
            public void onError(Throwable t) { done[0] = true; }
            public void onComplete() { done[0] = true; }
        });
        return new Iterator<T>() {
            public boolean hasNext() {
                if (buffer.isEmpty() && !done[0]) sub[0].request(1);
                return !buffer.isEmpty();
            }
            public T next() {
                if (!hasNext()) throw new NoSuchElementException();
                return buffer.poll();
            }
        };
    }

    // A recording subscriber that requests in batches.
    static final class Recorder<T> implements Subscriber<T> {
        final List<String> log = new ArrayList<>();
        final List<T> items = new ArrayList<>();
        final long batch;
        Subscription s;
        long outstanding;
        Recorder(long batch) { this.batch = batch; }
        public void onSubscribe(Subscription s) { this.s = s; log.add("subscribed"); outstanding = batch; s.request(batch); }
        public void onNext(T item) {
            items.add(item);
            if (--outstanding == 0) { outstanding = batch; log.add("request " + batch + " after " + items.size()); s.request(batch); }
        }
        public void onError(Throwable t) { log.add("error " + t.getClass().getSimpleName() + ": " + t.getMessage()); }
        public void onComplete() { log.add("complete"); }
        String summary() {
            String shown = items.size() <= 12 ? items.toString() : items.subList(0, 6) + "..." + items.subList(items.size() - 3, items.size());
            List<String> l = log.size() <= 8 ? log : Stream.concat(log.stream().limit(3), Stream.concat(Stream.of("..."), log.stream().skip(log.size() - 3))).collect(Collectors.toList());
            return items.size() + " items " + shown + " log " + l;
        }
    }

    static <T> String run(Publisher<T> p, long batch) {
        Recorder<T> r = new Recorder<>(batch);
        p.subscribe(r);
        return r.summary();
    }

    enum Kind { TEMP, HUMIDITY, PRESSURE }
    static final class Reading {
        final int seq; final Kind kind; final double value;
        Reading(int seq, Kind kind, double value) { this.seq = seq; this.kind = kind; this.value = value; }
        public String toString() { return kind + "#" + seq + "=" + String.format("%.2f", value); }
    }

    public static void main(String[] args) {
        List<Integer> small = IntStream.rangeClosed(1, 10).boxed().collect(Collectors.toList());
        System.out.println("all, batch 3: " + run(Publisher.fromIterable(small), 3));
        System.out.println("map/filter: " + run(Publisher.fromIterable(small).map(i -> i * i).filter(i -> i % 2 == 1), 2));
        System.out.println("take 4: " + run(Publisher.fromIterable(small).take(4), 100));
        System.out.println("take 0: " + run(Publisher.fromIterable(small).take(0), 1));
        System.out.println("scan: " + run(Publisher.fromIterable(small).scan(0, Integer::sum), 5));
        System.out.println("map throws: " + run(Publisher.fromIterable(small).map(i -> 10 / (5 - i)), 4));
        System.out.println("resume: " + run(Publisher.fromIterable(small).map(i -> 10 / (5 - i))
                .onErrorResume(t -> Publisher.fromIterable(Arrays.asList(-1, -2))), 4));
        System.out.println("error source: " + run(Publisher.<String>error(() -> new IllegalStateException("sensor offline")), 1));
        System.out.println("bad request: " + run(Publisher.fromIterable(small), 0));
        System.out.println("merge: " + run(Publisher.merge(Publisher.fromIterable(Arrays.asList("a", "b", "c")),
                Publisher.fromIterable(Arrays.asList("x")), Publisher.fromIterable(Arrays.asList("1", "2", "3", "4"))), 2));
        Iterable<Integer> broken = () -> new Iterator<Integer>() {
            int i;
            public boolean hasNext() { return i < 6; }
            public Integer next() { if (i == 3) throw new IllegalStateException("row " + i + " missing"); return i++; }
        };
        System.out.println("source throws: " + run(Publisher.fromIterable(broken), 10));

        // 10,000 sensor events through a longer chain, in batches of 64
        Random rnd = new Random(7);
        Kind[] kinds = Kind.values();
        List<Reading> feed = IntStream.range(0, 10_000)
                .mapToObj(i -> new Reading(i, kinds[rnd.nextInt(kinds.length)], 20 + rnd.nextGaussian() * 5))
                .collect(Collectors.toList());
        Map<Kind, DoubleSummaryStatistics> stats = new EnumMap<>(Kind.class);
        List<String> alerts = new ArrayList<>();
        AtomicInteger requested = new AtomicInteger();
        Publisher.fromIterable(feed)
                .filter(r -> r.kind != Kind.PRESSURE)
                .map(r -> r.kind == Kind.TEMP ? new Reading(r.seq, r.kind, r.value * 9 / 5 + 32) : r)
                .subscribe(new Subscriber<Reading>() {
                    Subscription s; int inBatch;
                    public void onSubscribe(Subscription s) { this.s = s; requested.addAndGet(64); s.request(64); }
                    public void onNext(Reading r) {
                        stats.computeIfAbsent(r.kind, k -> new DoubleSummaryStatistics()).accept(r.value);
                        if (r.kind == Kind.TEMP && r.value > 95 && alerts.size() < 5) alerts.add(r.toString());
                        if (++inBatch == 64) { inBatch = 0; requested.addAndGet(64); s.request(64); }
                    }
                    public void onError(Throwable t) { System.out.println("feed error " + t); }
                    public void onComplete() { System.out.println("feed complete"); }
                });
        stats.forEach((k, v) -> System.out.printf("%s n=%d avg=%.4f min=%.4f max=%.4f%n", k, v.getCount(), v.getAverage(), v.getMin(), v.getMax()));
        System.out.println("alerts " + alerts + " requested " + requested);
        // the same numbers from a stream pipeline
        Map<Kind, Double> viaStreams = feed.stream().filter(r -> r.kind != Kind.PRESSURE)
                .collect(Collectors.groupingBy(r -> r.kind, () -> new EnumMap<>(Kind.class),
                        Collectors.averagingDouble(r -> r.kind == Kind.TEMP ? r.value * 9 / 5 + 32 : r.value)));
        viaStreams.forEach((k, v) -> System.out.printf("stream %s avg=%.4f%n", k, v));
        System.out.println("first five over 98F by take: " + run(Publisher.fromIterable(feed).filter(r -> r.kind == Kind.TEMP)
                .map(r -> new Reading(r.seq, r.kind, r.value * 9 / 5 + 32)).filter(r -> r.value > 95).take(5).map(Reading::toString), 2));
    }
}
