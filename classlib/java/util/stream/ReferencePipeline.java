package java.util.stream;

import java.util.Arrays;
import java.util.Comparator;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Objects;
import java.util.Optional;
import java.util.PrimitiveIterator;
import java.util.Set;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.ObjDoubleConsumer;
import java.util.function.ObjIntConsumer;
import java.util.function.ObjLongConsumer;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/** The stages of a stream of objects (see AbstractPipeline). */
@SuppressWarnings("unchecked")
abstract class ReferencePipeline<T> extends AbstractPipeline<T, Stream<T>> implements Stream<T> {
    ReferencePipeline(Spliterator<?> spliterator, boolean parallel) {
        super(spliterator, parallel);
    }

    ReferencePipeline(Supplier<? extends Spliterator<?>> supplier, int characteristics, boolean parallel) {
        super(supplier, characteristics, parallel);
    }

    ReferencePipeline(AbstractPipeline<?, ?> upstream, int setFlags, int clearFlags, boolean shortCircuit) {
        super(upstream, setFlags, clearFlags, shortCircuit);
    }

    /** The source stage of a stream. */
    static final class Head<T> extends ReferencePipeline<T> {
        Head(Spliterator<?> spliterator, boolean parallel) {
            super(spliterator, parallel);
        }

        Head(Supplier<? extends Spliterator<?>> supplier, int characteristics, boolean parallel) {
            super(supplier, characteristics, parallel);
        }
    }

    /** A stage that passes each element on as it comes (filter, map, peek, ...). */
    abstract static class StatelessOp<T> extends ReferencePipeline<T> {
        StatelessOp(AbstractPipeline<?, ?> upstream, int setFlags, int clearFlags, boolean shortCircuit) {
            super(upstream, setFlags, clearFlags, shortCircuit);
        }
    }

    /** A stage that needs the elements before it to pass one on (distinct, sorted, limit, skip). */
    abstract static class StatefulOp<T> extends ReferencePipeline<T> {
        StatefulOp(AbstractPipeline<?, ?> upstream, int setFlags, int clearFlags, boolean shortCircuit) {
            super(upstream, setFlags, clearFlags, shortCircuit);
        }

        final boolean isStateful() {
            return true;
        }
    }

    final void pushAll(Spliterator<?> spliterator, Sink sink) {
        ((Spliterator<Object>) spliterator).forEachRemaining(sink);
    }

    final boolean pushOne(Spliterator<?> spliterator, Sink sink) {
        return ((Spliterator<Object>) spliterator).tryAdvance(sink);
    }

    final void pushBoxed(Object element, Sink sink) {
        sink.accept(element);
    }

    // ---- Intermediate operations ----

    public Stream<T> unordered() {
        if (!isOrdered()) {
            return this;
        }
        return new StatelessOp<T>(this, 0, Spliterator.ORDERED, false) {
            Sink opWrapSink(Sink sink) {
                return sink;
            }
        };
    }

    public Stream<T> filter(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        return new StatelessOp<T>(this, 0, RESIZED, false) {
            Sink opWrapSink(Sink sink) {
                return new Sink.Chained(sink) {
                    void begin(long size) {
                        downstream.begin(-1);
                    }

                    public void accept(Object t) {
                        if (predicate.test((T) t)) {
                            downstream.accept(t);
                        }
                    }
                };
            }
        };
    }

    public <R> Stream<R> map(final Function<? super T, ? extends R> mapper) {
        Objects.requireNonNull(mapper);
        return new StatelessOp<R>(this, 0, MAPPED, false) {
            Sink opWrapSink(Sink sink) {
                return new Sink.Chained(sink) {
                    public void accept(Object t) {
                        downstream.accept(mapper.apply((T) t));
                    }
                };
            }
        };
    }

    public IntStream mapToInt(ToIntFunction<? super T> mapper) {
        return IntPipeline.mapFromObjects(this, mapper);
    }

    public LongStream mapToLong(ToLongFunction<? super T> mapper) {
        return LongPipeline.mapFromObjects(this, mapper);
    }

    public DoubleStream mapToDouble(ToDoubleFunction<? super T> mapper) {
        return DoublePipeline.mapFromObjects(this, mapper);
    }

    /** The sink of a flatMap stage: each element's stream is pushed into the next sink, then closed. */
    private static final class FlatMapSink<T> extends Sink.Chained {
        private final Function<? super T, ? extends BaseStream<?, ?>> mapper;

        FlatMapSink(Sink downstream, Function<? super T, ? extends BaseStream<?, ?>> mapper) {
            super(downstream);
            this.mapper = mapper;
        }

        void begin(long size) {
            downstream.begin(-1);
        }

        public void accept(Object t) {
            pushStream(mapper.apply((T) t), downstream);
        }
    }

    /**
     * Pushes all the elements of a mapped stream (flatMap) into a sink, then closes it: as in Java 8,
     * a sink that needs no more (a findFirst that has found) is handed the rest of the inner stream
     * too, and ignores it; only the next outer element is not taken.
     */
    static void pushStream(BaseStream<?, ?> result, Sink downstream) {
        if (result == null) {
            return;
        }
        if (result instanceof AbstractPipeline) {
            ((AbstractPipeline<?, ?>) result).forwardTo(downstream);
            return;
        }
        try {
            Iterator<?> it = result.iterator();
            while (it.hasNext()) {
                if (it instanceof PrimitiveIterator.OfInt) {
                    downstream.accept(((PrimitiveIterator.OfInt) it).nextInt());
                } else if (it instanceof PrimitiveIterator.OfLong) {
                    downstream.accept(((PrimitiveIterator.OfLong) it).nextLong());
                } else if (it instanceof PrimitiveIterator.OfDouble) {
                    downstream.accept(((PrimitiveIterator.OfDouble) it).nextDouble());
                } else {
                    downstream.accept(it.next());
                }
            }
        } finally {
            result.close();
        }
    }

    static <T> Sink flatMapSink(Sink downstream, Function<? super T, ? extends BaseStream<?, ?>> mapper) {
        return new FlatMapSink<T>(downstream, mapper);
    }

    public <R> Stream<R> flatMap(final Function<? super T, ? extends Stream<? extends R>> mapper) {
        Objects.requireNonNull(mapper);
        return new StatelessOp<R>(this, 0, MAPPED | RESIZED, false) {
            Sink opWrapSink(Sink sink) {
                return flatMapSink(sink, mapper);
            }
        };
    }

    public IntStream flatMapToInt(Function<? super T, ? extends IntStream> mapper) {
        return IntPipeline.flatMapFromObjects(this, mapper);
    }

    public LongStream flatMapToLong(Function<? super T, ? extends LongStream> mapper) {
        return LongPipeline.flatMapFromObjects(this, mapper);
    }

    public DoubleStream flatMapToDouble(Function<? super T, ? extends DoubleStream> mapper) {
        return DoublePipeline.flatMapFromObjects(this, mapper);
    }

    public Stream<T> distinct() {
        return new StatefulOp<T>(this, Spliterator.DISTINCT, RESIZED, false) {
            Sink opWrapSink(Sink sink) {
                if (upstreamHas(Spliterator.DISTINCT)) {
                    return sink;
                }
                return new Sink.Chained(sink) {
                    private HashSet<Object> seen;

                    void begin(long size) {
                        seen = new HashSet<Object>();
                        downstream.begin(-1);
                    }

                    void end() {
                        seen = null;
                        downstream.end();
                    }

                    public void accept(Object t) {
                        if (seen.add(t)) {
                            downstream.accept(t);
                        }
                    }
                };
            }
        };
    }

    public Stream<T> sorted() {
        return sortedBy(null, Spliterator.SORTED | Spliterator.ORDERED);
    }

    public Stream<T> sorted(Comparator<? super T> comparator) {
        return sortedBy(Objects.requireNonNull(comparator), Spliterator.ORDERED);
    }

    /** Sorts stably; null sorts by natural order (Comparable, or ClassCastException). */
    private Stream<T> sortedBy(final Comparator<? super T> comparator, int setFlags) {
        return new StatefulOp<T>(this, setFlags, comparator == null ? 0 : Spliterator.SORTED, false) {
            Sink opWrapSink(Sink sink) {
                if (comparator == null && upstreamHas(Spliterator.SORTED)) {
                    return sink;
                }
                return new Sink.Chained(sink) {
                    private Sink.Boxed items;

                    void begin(long size) {
                        items = new Sink.Boxed();
                        items.bound();
                        items.begin(size);
                    }

                    public void accept(Object t) {
                        items.accept(t);
                    }

                    boolean cancellationRequested() {
                        return false;
                    }

                    void end() {
                        Object[] a = items.items;
                        int n = items.count;
                        items = null;
                        Arrays.sort(a, 0, n, (Comparator<Object>) comparator);
                        downstream.begin(n);
                        for (int i = 0; i < n && !downstream.cancellationRequested(); i++) {
                            downstream.accept(a[i]);
                        }
                        downstream.end();
                    }
                };
            }
        };
    }

    public Stream<T> peek(final Consumer<? super T> action) {
        Objects.requireNonNull(action);
        return new StatelessOp<T>(this, 0, 0, false) {
            Sink opWrapSink(Sink sink) {
                return new Sink.Chained(sink) {
                    public void accept(Object t) {
                        action.accept((T) t);
                        downstream.accept(t);
                    }
                };
            }
        };
    }

    public Stream<T> limit(final long maxSize) {
        if (maxSize < 0) {
            throw new IllegalArgumentException(Long.toString(maxSize));
        }
        return new StatefulOp<T>(this, 0, RESIZED, true) {
            long[] sliceBounds() {
                return new long[] {0, maxSize};
            }

            Sink opWrapSink(Sink sink) {
                return new SliceSink(sink, 0, maxSize);
            }
        };
    }

    public Stream<T> skip(final long n) {
        if (n < 0) {
            throw new IllegalArgumentException(Long.toString(n));
        }
        if (n == 0) {
            return this;
        }
        return new StatefulOp<T>(this, 0, RESIZED, false) {
            long[] sliceBounds() {
                return new long[] {n, -1};
            }

            Sink opWrapSink(Sink sink) {
                return new SliceSink(sink, n, -1);
            }
        };
    }

    /** Drops the first skip elements and passes at most limit (all when limit is negative) of the rest. */
    static final class SliceSink extends Sink.Chained {
        private long skip;
        private long remaining;
        private long received;

        SliceSink(Sink downstream, long skip, long limit) {
            super(downstream);
            this.skip = skip;
            this.remaining = limit < 0 ? Long.MAX_VALUE : limit;
        }

        void begin(long size) {
            downstream.begin(size < 0 ? -1 : Math.min(Math.max(size - skip, 0), remaining));
        }

        /** How many elements this sink has yet to drop. */
        long leftToSkip() {
            return skip;
        }

        /** Counts count elements as dropped that were never pushed (parts of the source left out). */
        void skipped(long count) {
            skip -= count;
        }

        /** How many elements have been pushed into this sink. */
        long received() {
            return received;
        }

        private boolean take() {
            received++;
            if (skip > 0) {
                skip--;
                return false;
            }
            if (remaining > 0) {
                remaining--;
                return true;
            }
            return false;
        }

        boolean cancellationRequested() {
            return remaining == 0 || downstream.cancellationRequested();
        }

        public void accept(Object t) {
            if (take()) {
                downstream.accept(t);
            }
        }

        public void accept(int value) {
            if (take()) {
                downstream.accept(value);
            }
        }

        public void accept(long value) {
            if (take()) {
                downstream.accept(value);
            }
        }

        public void accept(double value) {
            if (take()) {
                downstream.accept(value);
            }
        }
    }

    // ---- Terminal operations ----

    /** Runs an action on every element; parts of a parallel evaluation run it each on their own. */
    static final class ForEachSink extends Sink.Splitting {
        private final Consumer<Object> action;

        ForEachSink(Consumer<Object> action) {
            this.action = Objects.requireNonNull(action);
        }

        Splitting fresh() {
            return this;
        }

        void combine(Splitting right) {
        }

        public void accept(Object t) {
            action.accept(t);
        }
    }

    public void forEach(Consumer<? super T> action) {
        evaluate(new ForEachSink((Consumer<Object>) action), false);
    }

    public void forEachOrdered(Consumer<? super T> action) {
        Objects.requireNonNull(action);
        if (!isParallel()) {
            forEach(action);
            return;
        }
        Sink.Boxed sink = evaluate(new Sink.Boxed(), false);
        for (int i = 0; i < sink.count; i++) {
            action.accept((T) sink.items[i]);
        }
    }

    public Object[] toArray() {
        Sink.Boxed sink = evaluateToArray(new Sink.Boxed());
        return sink.count == sink.items.length ? sink.items : Arrays.copyOf(sink.items, sink.count);
    }

    public <A> A[] toArray(IntFunction<A[]> generator) {
        Objects.requireNonNull(generator);
        Sink.Boxed sink = evaluateToArray(new Sink.Boxed());
        A[] result = generator.apply(sink.count);
        if (result.length != sink.count) {
            throw new IllegalStateException("Begin size " + sink.count + " is not equal to fixed size "
                    + result.length);
        }
        Object[] items = sink.items;
        Object[] target = result;
        for (int i = 0; i < sink.count; i++) {
            target[i] = items[i];                // ArrayStoreException for an element of the wrong type
        }
        return result;
    }

    /**
     * Folds the elements with an accumulator, from a first value or from the first element; the
     * parts of a parallel evaluation are folded together with the combiner.
     */
    private static final class ReduceSink<U, T> extends Sink.Splitting {
        final boolean fromFirst;
        final U identity;
        final BiFunction<U, ? super T, U> accumulator;
        final BinaryOperator<U> combiner;
        boolean empty;
        U state;

        ReduceSink(boolean fromFirst, U identity, BiFunction<U, ? super T, U> accumulator, BinaryOperator<U> combiner) {
            this.fromFirst = fromFirst;
            this.identity = identity;
            this.accumulator = Objects.requireNonNull(accumulator);
            this.combiner = Objects.requireNonNull(combiner);
            this.empty = fromFirst;
            this.state = identity;
        }

        Splitting fresh() {
            return new ReduceSink<U, T>(fromFirst, identity, accumulator, combiner);
        }

        void combine(Splitting right) {
            ReduceSink<U, T> r = (ReduceSink<U, T>) right;
            if (r.empty) {
                return;
            }
            if (empty) {
                empty = false;
                state = r.state;
            } else {
                state = combiner.apply(state, r.state);
            }
        }

        public void accept(Object t) {
            if (empty) {
                empty = false;
                state = (U) t;
            } else {
                state = accumulator.apply(state, (T) t);
            }
        }
    }

    public T reduce(T identity, BinaryOperator<T> accumulator) {
        return evaluate(new ReduceSink<T, T>(false, identity, accumulator, accumulator), false).state;
    }

    public Optional<T> reduce(BinaryOperator<T> accumulator) {
        ReduceSink<T, T> sink = evaluate(new ReduceSink<T, T>(true, null, accumulator, accumulator), false);
        return sink.empty ? Optional.<T>empty() : Optional.of(sink.state);
    }

    public <U> U reduce(U identity, BiFunction<U, ? super T, U> accumulator, BinaryOperator<U> combiner) {
        return evaluate(new ReduceSink<U, T>(false, identity, accumulator, combiner), false).state;
    }

    /**
     * Accumulates the elements into a container: each part of a parallel evaluation into its own,
     * merged in order; a concurrent collection (shared) accumulates every part into one container.
     * A part's container is made when its evaluation begins, so a parallel run asks the supplier
     * once per part and never for the prototype the parts are made from; a shared sink makes its
     * one container at once.
     */
    static final class CollectSink<R> extends Sink.Splitting {
        private final Supplier<R> supplier;
        private final Object accumulator;         // a BiConsumer, or the Obj*Consumer of a primitive stream
        /** Whether the accumulator takes objects (a primitive value reaching it is boxed: see Sink). */
        private final boolean boxes;
        private final BinaryOperator<R> merger;
        private final boolean shared;
        private R container;
        private boolean made;                     // whether container was made (a supplier may give null)

        /** A sink of a stream of objects (boxes true) or of primitive values. */
        CollectSink(Supplier<R> supplier, Object accumulator, boolean boxes, BinaryOperator<R> merger, boolean shared) {
            this.supplier = Objects.requireNonNull(supplier);
            this.accumulator = Objects.requireNonNull(accumulator);
            this.boxes = boxes;
            this.merger = merger;
            this.shared = shared;
            if (shared) {
                container();
            }
        }

        /** The container, made by the supplier on first need (a part that never began, an empty run). */
        R container() {
            if (!made) {
                container = supplier.get();
                made = true;
            }
            return container;
        }

        void begin(long size) {
            container();
        }

        Splitting fresh() {
            return shared ? this : new CollectSink<R>(supplier, accumulator, boxes, merger, false);
        }

        void combine(Splitting right) {
            if (right != this) {
                container = merger.apply(container(), ((CollectSink<R>) right).container());
            }
        }

        public void accept(Object t) {
            ((BiConsumer<R, Object>) accumulator).accept(container(), t);
        }

        public void accept(int value) {
            if (boxes) {
                accept((Object) Integer.valueOf(value));
            } else {
                ((ObjIntConsumer<R>) accumulator).accept(container(), value);
            }
        }

        public void accept(long value) {
            if (boxes) {
                accept((Object) Long.valueOf(value));
            } else {
                ((ObjLongConsumer<R>) accumulator).accept(container(), value);
            }
        }

        public void accept(double value) {
            if (boxes) {
                accept((Object) Double.valueOf(value));
            } else {
                ((ObjDoubleConsumer<R>) accumulator).accept(container(), value);
            }
        }
    }

    /** A merger for combiners that fold the second container into the first. */
    static <R> BinaryOperator<R> mergeInto(final BiConsumer<R, R> combiner) {
        Objects.requireNonNull(combiner);
        return (a, b) -> {
            combiner.accept(a, b);
            return a;
        };
    }

    public <R> R collect(Supplier<R> supplier, BiConsumer<R, ? super T> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(accumulator);
        return evaluate(new CollectSink<R>(supplier, accumulator, true, mergeInto(combiner), false),
                        false).container();
    }

    public <R, A> R collect(Collector<? super T, A, R> collector) {
        Set<Collector.Characteristics> ch = collector.characteristics();
        boolean shared = isParallel() && ch.contains(Collector.Characteristics.CONCURRENT)
            && (!isOrdered() || ch.contains(Collector.Characteristics.UNORDERED));
        A container = evaluate(new CollectSink<A>((Supplier<A>) collector.supplier(),
                                                  collector.accumulator(), true,
                                                  (BinaryOperator<A>) collector.combiner(), shared), false).container();
        if (ch.contains(Collector.Characteristics.IDENTITY_FINISH)) {
            return (R) container;
        }
        return collector.finisher().apply(container);
    }

    public Optional<T> min(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.minBy(comparator));
    }

    public Optional<T> max(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.maxBy(comparator));
    }

    /** Counts the elements of any shape. */
    static final class CountSink extends Sink.Splitting {
        long count;

        Splitting fresh() {
            return new CountSink();
        }

        void combine(Splitting right) {
            count += ((CountSink) right).count;
        }

        public void accept(Object t) {
            count++;
        }

        public void accept(int value) {
            count++;
        }

        public void accept(long value) {
            count++;
        }

        public void accept(double value) {
            count++;
        }
    }

    public long count() {
        return evaluate(new CountSink(), false).count;
    }

    /**
     * Stops at the first element whose test gives stopOn; matched tells whether one did. The parts
     * of a parallel evaluation share a flag so that a match stops them all.
     */
    private static final class MatchSink<T> extends Sink.Splitting {
        private final Predicate<? super T> predicate;
        private final boolean stopOn;
        private final Sink.StopFlag stop;
        boolean matched;

        MatchSink(Predicate<? super T> predicate, boolean stopOn, Sink.StopFlag stop) {
            this.predicate = Objects.requireNonNull(predicate);
            this.stopOn = stopOn;
            this.stop = stop;
        }

        Splitting fresh() {
            return new MatchSink<T>(predicate, stopOn, stop);
        }

        void combine(Splitting right) {
            matched |= ((MatchSink<T>) right).matched;
        }

        boolean cancellationRequested() {
            return matched || stop.stopped;
        }

        public void accept(Object t) {
            if (!matched && predicate.test((T) t) == stopOn) {
                matched = true;
                stop.stopped = true;
            }
        }
    }

    public boolean anyMatch(Predicate<? super T> predicate) {
        return evaluate(new MatchSink<T>(predicate, true, new Sink.StopFlag()), true).matched;
    }

    public boolean allMatch(Predicate<? super T> predicate) {
        return !evaluate(new MatchSink<T>(predicate, false, new Sink.StopFlag()), true).matched;
    }

    public boolean noneMatch(Predicate<? super T> predicate) {
        return !evaluate(new MatchSink<T>(predicate, true, new Sink.StopFlag()), true).matched;
    }

    /**
     * Keeps the first element and stops. In a parallel evaluation the first part's element that
     * was found wins; with a stop flag (findAny) the first element found anywhere stops every part.
     */
    private static final class FindSink extends Sink.Splitting {
        private final Sink.StopFlag stop;
        boolean found;
        Object value;

        FindSink(Sink.StopFlag stop) {
            this.stop = stop;
        }

        Splitting fresh() {
            return new FindSink(stop);
        }

        void combine(Splitting right) {
            FindSink r = (FindSink) right;
            if (!found && r.found) {
                found = true;
                value = r.value;
            }
        }

        boolean cancellationRequested() {
            return found || (stop != null && stop.stopped);
        }

        public void accept(Object t) {
            if (!found) {
                found = true;
                value = t;
                if (stop != null) {
                    stop.stopped = true;
                }
            }
        }
    }

    public Optional<T> findFirst() {
        FindSink sink = evaluate(new FindSink(null), true);
        return sink.found ? Optional.of((T) sink.value) : Optional.<T>empty();
    }

    public Optional<T> findAny() {
        FindSink sink = evaluate(new FindSink(new Sink.StopFlag()), true);
        return sink.found ? Optional.of((T) sink.value) : Optional.<T>empty();
    }

    // ---- Iterator and spliterator ----

    public Iterator<T> iterator() {
        return Spliterators.iterator(spliterator());
    }

    public Spliterator<T> spliterator() {
        if (depth == 0) {
            return (Spliterator<T>) consume();
        }
        return new StreamSpliterators.WrappingSpliterator<T>(this);
    }

    /** Holds the elements the stages have made and the spliterator has not handed out yet. */
    static final class Buffer extends Sink {
        Object[] items = new Object[8];
        int head;
        int tail;

        public void accept(Object t) {
            if (tail == items.length) {
                if (head > 0) {
                    System.arraycopy(items, head, items, 0, tail - head);
                    tail -= head;
                    head = 0;
                } else {
                    items = Arrays.copyOf(items, items.length * 2);
                }
            }
            items[tail++] = t;
        }

        Object take() {
            Object t = items[head];
            items[head++] = null;
            if (head == tail) {
                head = 0;
                tail = 0;
            }
            return t;
        }
    }

    // ---- Concatenations (the spliterators are in Streams.ConcatSpliterator) ----

    static long concatSize(long a, long b) {
        long size = a + b;
        return size < 0 ? Long.MAX_VALUE : size;
    }

    static int concatCharacteristics(Spliterator<?> a, Spliterator<?> b) {
        boolean unsized = a.estimateSize() + b.estimateSize() < 0;
        return a.characteristics() & b.characteristics()
                & ~(Spliterator.DISTINCT | Spliterator.SORTED | (unsized ? Spliterator.SIZED | Spliterator.SUBSIZED : 0));
    }
}
