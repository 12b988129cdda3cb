package java.util.stream;

import java.util.Objects;
import java.util.Spliterator;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.RecursiveTask;
import java.util.function.Supplier;

/**
 * The common part of the four kinds of stream. A stream is a chain of stages: the first holds the
 * source (a spliterator, or a supplier of one), each further stage an operation that wraps the sink
 * of the stage after it. A terminal operation wraps its own sink through every stage and pushes the
 * source's elements into the result: in bulk, or one at a time while no sink asks to stop when a
 * stage or the terminal operation can end early (limit, findFirst, anyMatch, ...). Stateful stages
 * (sorted, distinct) keep their state in the sink, so every evaluation starts fresh.
 *
 * A parallel stream whose terminal operation can split its sink (Sink.Splitting) is evaluated on
 * the common fork-join pool: the source's spliterator is split (trySplit) into parts, every part
 * runs through its own copy of the stages into its own terminal sink, and the parts' sinks are
 * combined in encounter order. A stateful stage (sorted, distinct, limit, skip) needs the elements
 * before it whole and in order: the stages before it are evaluated in parallel into a buffer, and
 * the stateful stage and those after it run over the buffer in the caller's thread, so the results
 * of ordered operations are those of the sequential evaluation (a stateful stage right after the
 * source takes the source's elements directly, a skip there leaving out whole leading parts of a
 * SUBSIZED source unvisited: see evaluateFromSource). A limit over a source of unknown
 * size is evaluated sequentially (the stages before it may be endless). Over a sized source, a
 * stateful stage that may stop early (a limit, or any under findFirst, anyMatch, ...) with no
 * stateful stage before it takes the source in growing prefixes, each evaluated in parallel, until
 * it wants no more (see evaluateInPrefixes); so does a terminal operation that ends early over a
 * pipeline with no stateful stage, whatever the source's size.
 */
abstract class AbstractPipeline<E_OUT, S extends BaseStream<E_OUT, S>> implements BaseStream<E_OUT, S> {
    static final String MSG_CONSUMED = "stream has already been operated upon or closed";
    static final String MSG_SOURCE_CONSUMED = "source already consumed or closed";

    /** The characteristics a stage reports of its elements (the rest of a spliterator's are dropped). */
    static final int STREAM_FLAGS = Spliterator.DISTINCT | Spliterator.SORTED | Spliterator.ORDERED
            | Spliterator.SIZED;
    /** What an operation that maps each element to another loses. */
    static final int MAPPED = Spliterator.DISTINCT | Spliterator.SORTED;
    /** What an operation that drops or adds elements loses. */
    static final int RESIZED = Spliterator.SIZED;

    final AbstractPipeline<?, ?> source;
    final AbstractPipeline<?, ?> previous;
    final int depth;
    final int flags;
    /** What this stage adds to and takes from its upstream's flags. */
    private final int setFlags;
    private final int clearFlags;
    private boolean linkedOrConsumed;

    // Only meaningful on the source stage.
    private Spliterator<?> sourceSpliterator;
    private Supplier<? extends Spliterator<?>> sourceSupplier;
    private int sourceCharacteristics;
    private boolean parallel;
    private boolean shortCircuit;
    private Runnable closeAction;

    AbstractPipeline(Spliterator<?> spliterator, boolean parallel) {
        this(sortedByNaturalOrder(spliterator), parallel);
        this.sourceSpliterator = spliterator;
    }

    AbstractPipeline(Supplier<? extends Spliterator<?>> supplier, int characteristics, boolean parallel) {
        this(characteristics, parallel);
        this.sourceSupplier = Objects.requireNonNull(supplier);
    }

    private AbstractPipeline(int characteristics, boolean parallel) {
        this.source = this;
        this.previous = null;
        this.depth = 0;
        this.flags = characteristics & STREAM_FLAGS;
        this.setFlags = 0;
        this.clearFlags = 0;
        this.sourceCharacteristics = characteristics;
        this.parallel = parallel;
    }

    /**
     * A spliterator's characteristics, without SORTED when it sorts by a comparator of its own: a
     * stream knows its elements sorted only in natural order.
     */
    private static int sortedByNaturalOrder(Spliterator<?> spliterator) {
        int characteristics = spliterator.characteristics();
        if ((characteristics & Spliterator.SORTED) != 0 && spliterator.getComparator() != null) {
            characteristics &= ~Spliterator.SORTED;
        }
        return characteristics;
    }

    /** Whether the elements reaching this stage are known to have the characteristic (a stage's, not a source's). */
    final boolean upstreamHas(int characteristic) {
        return (previous.flags & characteristic) != 0;
    }

    /** A stage after upstream whose elements gain setFlags and lose clearFlags. */
    AbstractPipeline(AbstractPipeline<?, ?> upstream, int setFlags, int clearFlags, boolean shortCircuit) {
        if (upstream.linkedOrConsumed) {
            throw new IllegalStateException(MSG_CONSUMED);
        }
        upstream.linkedOrConsumed = true;
        this.source = upstream.source;
        this.previous = upstream;
        this.depth = upstream.depth + 1;
        this.flags = (upstream.flags & ~clearFlags) | setFlags;
        this.setFlags = setFlags;
        this.clearFlags = clearFlags;
        if (shortCircuit) {
            source.shortCircuit = true;
        }
    }

    /** The sink that carries out this stage's operation and pushes its results into downstream. */
    Sink opWrapSink(Sink downstream) {
        throw new IllegalStateException("a source stage has no operation");
    }

    /** Whether this stage needs all elements before it to pass one on (sorted, distinct, limit, skip). */
    boolean isStateful() {
        return false;
    }

    /** The elements a skip or limit stage drops first and passes at most (-1: all); null for any other stage. */
    long[] sliceBounds() {
        return null;
    }

    /** Pushes one element of this stage's shape, boxed, into the sink. */
    abstract void pushBoxed(Object element, Sink sink);

    /** Pushes every remaining element of a spliterator of this stage's shape into the sink. */
    abstract void pushAll(Spliterator<?> spliterator, Sink sink);

    /** Pushes the next element of a spliterator of this stage's shape into the sink; false at the end. */
    abstract boolean pushOne(Spliterator<?> spliterator, Sink sink);

    final boolean isOrdered() {
        return (flags & Spliterator.ORDERED) != 0;
    }

    /** Marks this stage as used by a terminal operation and takes the source's spliterator. */
    final Spliterator<?> consume() {
        if (linkedOrConsumed) {
            throw new IllegalStateException(MSG_CONSUMED);
        }
        linkedOrConsumed = true;
        AbstractPipeline<?, ?> s = source;
        Spliterator<?> sp = s.sourceSpliterator;
        if (sp != null) {
            s.sourceSpliterator = null;
        } else if (s.sourceSupplier != null) {
            sp = s.sourceSupplier.get();
            s.sourceSupplier = null;
        } else {
            throw new IllegalStateException(MSG_SOURCE_CONSUMED);
        }
        return sp;
    }

    /** The sink chain from this stage's operation down to the terminal sink. */
    final Sink wrap(Sink terminal) {
        return wrapAbove(terminal, 0);
    }

    /** The sink chain of the stages deeper than depth, from this stage down to the terminal sink. */
    final Sink wrapAbove(Sink terminal, int depth) {
        Sink sink = terminal;
        for (AbstractPipeline<?, ?> p = this; p.depth > depth; p = p.previous) {
            sink = p.opWrapSink(sink);
        }
        return sink;
    }

    /** The number of elements this stage gives from the spliterator, or -1 when it is not known. */
    final long exactSize(Spliterator<?> spliterator) {
        return (flags & Spliterator.SIZED) != 0 ? spliterator.getExactSizeIfKnown() : -1;
    }

    /** Pushes the elements of spliterator through the chain ending in sink (begin, elements, end). */
    final void run(Spliterator<?> spliterator, Sink sink, boolean terminalShortCircuits) {
        sink.begin(exactSize(spliterator));
        if (terminalShortCircuits || source.shortCircuit) {
            AbstractPipeline<?, ?> s = source;
            while (!sink.cancellationRequested() && s.pushOne(spliterator, sink)) {
            }
        } else {
            source.pushAll(spliterator, sink);
        }
        sink.end();
    }

    /** Runs a terminal operation whose sink is terminal and returns that sink. */
    final <K extends Sink> K evaluate(K terminal, boolean terminalShortCircuits) {
        Spliterator<?> sp = consume();
        if (source.parallel && terminal instanceof Sink.Splitting) {
            @SuppressWarnings("unchecked")
            K result = (K) evaluateParallel(sp, (Sink.Splitting) terminal, terminalShortCircuits);
            return result;
        }
        run(sp, wrap(terminal), terminalShortCircuits);
        return terminal;
    }

    /**
     * Runs toArray's evaluation into terminal and returns it. Sequentially over results whose number
     * the source reports, the terminal is fixed to that number (Sink.Filling.fixSize), so a source
     * that reports a wrong size fails as in Java 8.
     */
    final <K extends Sink.Filling> K evaluateToArray(K terminal) {
        if (source.parallel) {
            return evaluate(terminal, false);
        }
        Spliterator<?> sp = consume();
        terminal.fixSize(exactSize(sp));
        run(sp, wrap(terminal), false);
        return terminal;
    }

    /** Evaluates the stages up to this one over spliterator into terminal on the common pool; answers the combined sink. */
    final Sink.Splitting evaluateParallel(Spliterator<?> spliterator, Sink.Splitting terminal, boolean terminalShortCircuits) {
        AbstractPipeline<?, ?> barrier = this;
        while (barrier.depth > 0 && !barrier.isStateful()) {
            barrier = barrier.previous;
        }
        if (barrier.depth == 0) {
            if (terminalShortCircuits) {
                return evaluateInPrefixes(spliterator, terminal, true, this);
            }
            return evaluateInParts(spliterator, terminal, false);
        }
        AbstractPipeline<?, ?> before = barrier.previous;
        if (before.depth == 0) {
            return evaluateFromSource(spliterator, terminal, terminalShortCircuits);
        }
        if (source.shortCircuit && spliterator.getExactSizeIfKnown() < 0) {
            run(spliterator, wrap(terminal), terminalShortCircuits);
            return terminal;
        }
        if (terminalShortCircuits || source.shortCircuit) {
            AbstractPipeline<?, ?> p = before;
            while (p.depth > 0 && !p.isStateful()) {
                p = p.previous;
            }
            if (p.depth == 0) {
                return evaluateInPrefixes(spliterator, terminal, terminalShortCircuits, before);
            }
        }
        Sink.Boxed buffer = (Sink.Boxed) before.evaluateParallel(spliterator, new Sink.Boxed(), false);
        Sink sink = wrapAbove(terminal, before.depth);
        sink.begin(buffer.count);
        Object[] items = buffer.items;
        boolean stopEarly = terminalShortCircuits || source.shortCircuit;
        for (int i = 0, n = buffer.count; i < n && !(stopEarly && sink.cancellationRequested()); i++) {
            before.pushBoxed(items[i], sink);
        }
        sink.end();
        return terminal;
    }

    /** Evaluates the stages up to this one over spliterator on the common pool, in parts of fresh copies of prototype. */
    private Sink.Splitting evaluateInParts(Spliterator<?> spliterator, Sink.Splitting prototype, boolean shortCircuits) {
        long est = spliterator.estimateSize();
        long threshold = Math.max(est / (ForkJoinPool.getCommonPoolParallelism() << 2), 1L);
        return new EvaluationTask(this, spliterator, prototype, threshold, shortCircuits).invoke();
    }

    /**
     * The evaluation of a stateful stage right after the source: no stage runs before it, so the
     * source's elements go into it in the caller's thread as they are (a parallel copy of them would
     * gain nothing). A skip there drops the leading parts of a source that splits into parts of
     * known sizes (SUBSIZED) without visiting their elements.
     */
    private Sink.Splitting evaluateFromSource(Spliterator<?> spliterator, Sink.Splitting terminal,
                                              boolean terminalShortCircuits) {
        Sink sink = wrapAbove(terminal, 0);
        sink.begin(exactSize(spliterator));
        java.util.ArrayDeque<Spliterator<?>> parts = new java.util.ArrayDeque<Spliterator<?>>();
        parts.push(spliterator);
        if (sink instanceof ReferencePipeline.SliceSink
                && (spliterator.characteristics() & Spliterator.SUBSIZED) != 0) {
            ReferencePipeline.SliceSink slice = (ReferencePipeline.SliceSink) sink;
            long toDrop = slice.leftToSkip();
            // the parts still to push, the first in encounter order on top
            while (toDrop > 0 && !parts.isEmpty()) {
                Spliterator<?> part = parts.pop();
                long size = part.getExactSizeIfKnown();
                if (size >= 0 && size <= toDrop) {
                    toDrop -= size;
                    continue;
                }
                Spliterator<?> prefix = part.trySplit();
                parts.push(part);
                if (prefix == null) {
                    break;
                }
                parts.push(prefix);
            }
            slice.skipped(slice.leftToSkip() - toDrop);
        }
        boolean stopEarly = terminalShortCircuits || source.shortCircuit;
        while (!parts.isEmpty() && !(stopEarly && sink.cancellationRequested())) {
            Spliterator<?> part = parts.pop();
            if (stopEarly) {
                while (!sink.cancellationRequested() && source.pushOne(part, sink)) {
                }
            } else {
                source.pushAll(part, sink);
            }
        }
        sink.end();
        return terminal;
    }

    /**
     * The evaluation of a stateful stage that may want only some of its input (a limit, or any under
     * a terminal operation that ends early) when no stage before it is stateful: the stages before
     * it run in parallel over successive prefixes of the source, each about twice as long as the one
     * before, and the stateful stage and those after it take each prefix's results in order in the
     * caller's thread, until they ask for no more. Only as much of the source as they need, within a
     * factor of two, is evaluated, so an endless source ends too.
     *
     * With before being this stage (no stateful stage at all, under a terminal operation that ends
     * early: findFirst, anyMatch, ...), each prefix runs in parallel parts straight into fresh
     * terminal sinks, which are combined into terminal in encounter order; the first prefix after
     * which terminal asks for no more is the last evaluated, so findFirst gives the first element.
     */
    private Sink.Splitting evaluateInPrefixes(Spliterator<?> spliterator, Sink.Splitting terminal,
                                              boolean terminalShortCircuits, AbstractPipeline<?, ?> before) {
        boolean direct = before == this;
        Sink sink = direct ? terminal : wrapAbove(terminal, before.depth);
        if (!direct) {
            sink.begin(-1);
        }
        boolean stopEarly = terminalShortCircuits || source.shortCircuit;
        // the parts of the source not evaluated yet, the first in encounter order on top
        java.util.ArrayDeque<Spliterator<?>> parts = new java.util.ArrayDeque<Spliterator<?>>();
        parts.push(spliterator);
        long length = 1024;
        while (!parts.isEmpty() && !(stopEarly && sink.cancellationRequested())) {
            Spliterator<?> part = parts.pop();
            Spliterator<?> prefix;
            if (part.estimateSize() > length && (prefix = part.trySplit()) != null) {
                parts.push(part);
                parts.push(prefix);
                continue;
            }
            if (direct) {
                terminal.combine(evaluateInParts(part, terminal, terminalShortCircuits));
            } else {
                Sink.Boxed buffer = (Sink.Boxed) before.evaluateParallel(part, new Sink.Boxed(), false);
                Object[] items = buffer.items;
                for (int i = 0, n = buffer.count; i < n && !(stopEarly && sink.cancellationRequested()); i++) {
                    before.pushBoxed(items[i], sink);
                }
            }
            if (length < (1L << 40)) {
                length <<= 1;
            }
        }
        if (!direct) {
            sink.end();
        }
        return terminal;
    }

    /**
     * One part of a parallel evaluation: splits its spliterator while the part is larger than the
     * threshold, forks the first half, evaluates the second and combines them in order.
     */
    static final class EvaluationTask extends RecursiveTask<Sink.Splitting> {
        private static final long serialVersionUID = 1L;
        private final AbstractPipeline<?, ?> stage;
        private final Spliterator<?> spliterator;
        private final Sink.Splitting prototype;
        private final long threshold;
        private final boolean shortCircuits;

        EvaluationTask(AbstractPipeline<?, ?> stage, Spliterator<?> spliterator, Sink.Splitting prototype,
                       long threshold, boolean shortCircuits) {
            this.stage = stage;
            this.spliterator = spliterator;
            this.prototype = prototype;
            this.threshold = threshold;
            this.shortCircuits = shortCircuits;
        }

        protected Sink.Splitting compute() {
            Spliterator<?> first;
            if (prototype.cancellationRequested()) {
                return prototype.fresh();
            }
            if (spliterator.estimateSize() > threshold && (first = spliterator.trySplit()) != null) {
                EvaluationTask left = new EvaluationTask(stage, first, prototype, threshold, shortCircuits);
                EvaluationTask right = new EvaluationTask(stage, spliterator, prototype, threshold, shortCircuits);
                left.fork();
                Sink.Splitting r = right.compute();
                Sink.Splitting l = left.join();
                l.combine(r);
                return l;
            }
            Sink.Splitting sink = prototype.fresh();
            if (!sink.cancellationRequested()) {
                stage.run(spliterator, stage.wrap(sink), shortCircuits);
            }
            return sink;
        }
    }

    /** Pushes this (inner) stream's elements into an outer pipeline's sink and closes the stream. */
    final void forwardTo(Sink outer) {
        try {
            Spliterator<?> sp = consume();
            Sink sink = wrap(new Sink.Forwarding(outer));
            AbstractPipeline<?, ?> s = source;
            sink.begin(exactSize(sp));
            while (!sink.cancellationRequested() && s.pushOne(sp, sink)) {
            }
            sink.end();
        } finally {
            close();
        }
    }

    /** The characteristics of the spliterator of this stage's elements. */
    final int wrappedCharacteristics() {
        int c = flags;
        if ((c & Spliterator.SIZED) != 0) {
            c = (c & ~Spliterator.SIZED) | (source.sourceCharacteristics & (Spliterator.SIZED | Spliterator.SUBSIZED));
        }
        return c;
    }

    /**
     * The base of the spliterator over a stream with stages: the elements of the spliterator under
     * it (the source's, or the results of a stage evaluated ahead) are pushed through the stages into
     * a buffer as far as needed to hand out the next element.
     *
     * Over a parallel stream a skip or limit stage reports what its elements are known to be:
     * - when the size of its input is known (and not 0) and the source splits into parts of known
     *   sizes (SUBSIZED), its elements are counted as they pass (SIZED, the source's SUBSIZED, the
     *   size left of the slice as the estimate);
     * - otherwise, when its input is ordered, the stages up to it are evaluated (in parallel) when the
     *   spliterator is first used, and the stages after it run over their results (SIZED, and
     *   SUBSIZED only when there are none, the results left as the estimate);
     * - otherwise (unordered) it keeps no size.
     * A sort, and a distinct over ordered elements not known distinct, are evaluated ahead likewise
     * (SIZED and SUBSIZED: their results are one array, or one ordered set).
     *
     * Over a parallel stream it splits until it hands out its first element: the spliterator under it
     * splits, and the part split off is another of these over the same stages. A counted slice keeps,
     * in the indexes of its input, where it starts and ends and where the part of its input under
     * this spliterator starts and ends; a split goes on splitting while the part split off lies
     * wholly before the slice (it is dropped) or the rest wholly after it (that is dropped), so every
     * part handed out covers some of the slice. The characteristics are those of the stages, with the
     * sizes (SIZED, SUBSIZED) of the spliterator under it. A distinct over unordered elements passes an
     * element in whichever part meets it first. It does not split under a skip or limit over unordered
     * elements that is not counted (each part would need what the others pass), nor over the results
     * of a slice or a sort of sorted elements evaluated ahead.
     */
    abstract static class Wrapping {
        private final AbstractPipeline<?, ?> pipeline;
        private Spliterator<?> spliterator;
        private Sink sink;
        private boolean finished;
        private boolean prepared;
        private boolean splittable;
        private int characteristics;
        /** The slices whose sizes are counted as their elements pass, the first stage's first. */
        private CountedSlice[] slices = new CountedSlice[0];
        /** The distinct stages over unordered elements, each with the elements it has passed in any part. */
        private SharedDistinct[] distincts = new SharedDistinct[0];
        /** The stage evaluated ahead (null when none), its results and how many. */
        private AbstractPipeline<?, ?> evaluated;
        private Object[] results;
        private int resultCount;
        /** Pushes a result evaluated ahead into the stages after the stage that made it. */
        private java.util.function.Consumer<Object> resultPusher;
        // How the results evaluated ahead are handed out and split:
        /** One array: split in halves, the results left as the estimate. */
        private static final int FLAT = 0;
        /** The parts of a parallel evaluation: no split, all results as the estimate until the last is handed out. */
        private static final int PARTS = 1;
        /** An ordered set: split in batches, all results not split off as the estimate. */
        private static final int SET = 2;

        /**
         * A skip or limit whose input has a known size, in the indexes of its input: where the slice
         * starts (origin) and ends (end, unbounded by the input's size), where the part of the input
         * under this spliterator starts (index) and the index after its end (fence).
         */
        private static final class CountedSlice {
            final AbstractPipeline<?, ?> stage;
            final long origin;
            final long end;
            long index;
            long fence;
            /** The sink of the stage once elements pass, with the number received. */
            ReferencePipeline.SliceSink sink;

            CountedSlice(AbstractPipeline<?, ?> stage, long origin, long end, long index, long fence) {
                this.stage = stage;
                this.origin = origin;
                this.end = end;
                this.index = index;
                this.fence = fence;
            }

            long estimate() {
                long at = index + (sink == null ? 0 : sink.received());
                return origin < fence ? Math.max(fence - Math.max(origin, at), 0) : 0;
            }

            Sink wrap(Sink downstream) {
                sink = new ReferencePipeline.SliceSink(downstream, Math.max(origin - index, 0),
                        Math.max(fence - Math.max(origin, index), 0));
                return sink;
            }
        }

        /**
         * A distinct over unordered elements: the parts share the elements it has passed, so an element
         * passes in whichever part meets it first.
         */
        private static final class SharedDistinct {
            private static final Object NULL = new Object();
            final AbstractPipeline<?, ?> stage;
            private final java.util.concurrent.ConcurrentHashMap<Object, Boolean> seen =
                    new java.util.concurrent.ConcurrentHashMap<Object, Boolean>();

            SharedDistinct(AbstractPipeline<?, ?> stage) {
                this.stage = stage;
            }

            boolean first(Object element) {
                return seen.putIfAbsent(element == null ? NULL : element, Boolean.TRUE) == null;
            }

            Sink wrap(Sink downstream) {
                return new Sink.Chained(downstream) {
                    void begin(long size) {
                        downstream.begin(-1);
                    }

                    public void accept(Object t) {
                        if (first(t)) {
                            downstream.accept(t);
                        }
                    }

                    public void accept(int value) {
                        if (first(value)) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(long value) {
                        if (first(value)) {
                            downstream.accept(value);
                        }
                    }

                    public void accept(double value) {
                        if (first(value)) {
                            downstream.accept(value);
                        }
                    }
                };
            }
        }

        Wrapping(AbstractPipeline<?, ?> pipeline) {
            this.pipeline = pipeline;
            this.spliterator = pipeline.consume();
        }

        /** A part split off whole: the same stages, what the split makes of the rest filled in by it. */
        Wrapping(Wrapping whole) {
            this.pipeline = whole.pipeline;
            this.prepared = true;
            this.splittable = true;
            this.characteristics = whole.characteristics;
            this.evaluated = whole.evaluated;
            this.slices = new CountedSlice[whole.slices.length];
            this.distincts = whole.distincts;
        }

        /** The buffer the stages' results go into. */
        abstract Sink buffer();

        abstract boolean bufferEmpty();

        /** A new, empty part of this spliterator (see Wrapping(Wrapping)). */
        abstract Wrapping newPart();

        /** Works out the characteristics and, over a parallel stream, evaluates ahead what must be. */
        private void prepare() {
            if (prepared) {
                return;
            }
            prepared = true;
            if (!pipeline.source.parallel) {
                characteristics = pipeline.wrappedCharacteristics();
                return;
            }
            splittable = true;
            AbstractPipeline<?, ?>[] stages = new AbstractPipeline<?, ?>[pipeline.depth + 1];
            for (AbstractPipeline<?, ?> p = pipeline; p != null; p = p.previous) {
                stages[p.depth] = p;
            }
            int c = stages[0].flags;
            boolean subsized = (pipeline.source.sourceCharacteristics & Spliterator.SUBSIZED) != 0;
            // the size of the elements reaching the stage, -1 when unknown
            long size = (c & Spliterator.SIZED) != 0 ? spliterator.getExactSizeIfKnown() : -1;
            for (int d = 1; d < stages.length; d++) {
                AbstractPipeline<?, ?> p = stages[d];
                long[] bounds = p.sliceBounds();
                boolean sort = bounds == null && p.isStateful() && (p.setFlags & Spliterator.ORDERED) != 0;
                boolean distinct = bounds == null && p.isStateful() && !sort;
                if (distinct && (p.setFlags & c & Spliterator.DISTINCT) != 0) {
                    // its input is known distinct: it passes everything on, and the size with it
                    continue;
                }
                if (distinct && (c & Spliterator.ORDERED) != 0) {
                    c = (c & ~p.clearFlags) | p.setFlags | Spliterator.SIZED;
                    size = evaluateAhead(p, SET);
                    subsized = true;
                } else if (bounds == null && !sort) {
                    c = (c & ~p.clearFlags) | p.setFlags;
                    if ((c & Spliterator.SIZED) == 0) {
                        size = -1;
                    }
                    if (distinct) {
                        distincts = java.util.Arrays.copyOf(distincts, distincts.length + 1);
                        distincts[distincts.length - 1] = new SharedDistinct(p);
                    }
                } else if (sort) {
                    // sorted into one array, unless its input is known sorted already
                    boolean flat = (p.setFlags & c & Spliterator.SORTED) == 0;
                    c = (c & ~p.clearFlags) | p.setFlags | Spliterator.SIZED;
                    size = evaluateAhead(p, flat ? FLAT : PARTS);
                    subsized = flat || size == 0;
                } else if (size > 0 && subsized) {
                    long end = bounds[1] < 0 ? Long.MAX_VALUE : bounds[0] + bounds[1];
                    if (end < 0) {
                        end = Long.MAX_VALUE;
                    }
                    CountedSlice slice = new CountedSlice(p, bounds[0], end, 0, Math.min(size, end));
                    slices = java.util.Arrays.copyOf(slices, slices.length + 1);
                    slices[slices.length - 1] = slice;
                    size = slice.estimate();
                } else if ((c & Spliterator.ORDERED) != 0) {
                    c |= Spliterator.SIZED;
                    size = evaluateAhead(p, PARTS);
                    subsized = size == 0;
                } else {
                    c &= ~Spliterator.SIZED;
                    size = -1;
                    splittable = false;
                }
            }
            if ((c & Spliterator.SIZED) != 0 && !subsized) {
                c &= ~Spliterator.SUBSIZED;
            } else if ((c & Spliterator.SIZED) != 0) {
                c |= Spliterator.SUBSIZED;
            }
            characteristics = c;
        }

        /**
         * Evaluates the stages up to stage (in parallel from the source, or over the results evaluated
         * before) and keeps its results for the stages after it; answers how many there are.
         */
        private long evaluateAhead(AbstractPipeline<?, ?> stage, int shape) {
            Sink.Boxed boxed;
            if (evaluated == null) {
                boxed = (Sink.Boxed) stage.evaluateParallel(spliterator, new Sink.Boxed(), false);
            } else {
                boxed = new Sink.Boxed();
                Sink chain = stage.wrapAbove(boxed, evaluated.depth);
                chain.begin(resultCount);
                for (int i = 0; i < resultCount && !chain.cancellationRequested(); i++) {
                    evaluated.pushBoxed(results[i], chain);
                }
                chain.end();
            }
            evaluated = stage;
            slices = new CountedSlice[0];
            distincts = new SharedDistinct[0];
            results = boxed.items;
            resultCount = boxed.count;
            if (shape == FLAT) {
                spliterator = java.util.Spliterators.spliterator(results, 0, resultCount,
                        Spliterator.ORDERED | Spliterator.IMMUTABLE);
            } else if (shape == SET) {
                spliterator = java.util.Spliterators.spliterator(
                        java.util.Arrays.asList(results).subList(0, resultCount),
                        Spliterator.DISTINCT | Spliterator.ORDERED);
            } else {
                spliterator = new PartsSpliterator(results, resultCount);
            }
            return resultCount;
        }

        /** The results of an evaluation in parallel parts: see PARTS. */
        private static final class PartsSpliterator implements Spliterator<Object> {
            private final Object[] items;
            private final int count;
            private int next;
            private boolean done;

            PartsSpliterator(Object[] items, int count) {
                this.items = items;
                this.count = count;
            }

            public boolean tryAdvance(java.util.function.Consumer<? super Object> action) {
                Objects.requireNonNull(action);
                if (next < count) {
                    Object element = items[next];
                    items[next++] = null;
                    action.accept(element);
                    return true;
                }
                done = true;
                return false;
            }

            public Spliterator<Object> trySplit() {
                return null;
            }

            public long estimateSize() {
                return done ? 0 : count;
            }

            public int characteristics() {
                return Spliterator.ORDERED | Spliterator.SIZED | (count == 0 ? Spliterator.SUBSIZED : 0);
            }
        }

        /** Fills the buffer with at least one element; false when the stream has no more. */
        final boolean fill() {
            prepare();
            if (sink == null) {
                Sink s = buffer();
                int base = evaluated == null ? 0 : evaluated.depth;
                for (AbstractPipeline<?, ?> p = pipeline; p.depth > base; p = p.previous) {
                    s = wrapStage(p, s);
                }
                sink = s;
                sink.begin(evaluated == null ? pipeline.exactSize(spliterator) : resultCount);
                if (evaluated != null) {
                    final Sink chain = s;
                    final AbstractPipeline<?, ?> stage = evaluated;
                    resultPusher = new java.util.function.Consumer<Object>() {
                        public void accept(Object element) {
                            stage.pushBoxed(element, chain);
                        }
                    };
                }
            }
            AbstractPipeline<?, ?> s = pipeline.source;
            while (bufferEmpty()) {
                if (finished) {
                    return false;
                }
                boolean more;
                if (sink.cancellationRequested()) {
                    more = false;
                } else if (evaluated == null) {
                    more = s.pushOne(spliterator, sink);
                } else {
                    @SuppressWarnings("unchecked")
                    Spliterator<Object> under = (Spliterator<Object>) spliterator;
                    more = under.tryAdvance(resultPusher);
                }
                if (!more) {
                    finished = true;
                    sink.end();
                }
            }
            return true;
        }

        /** The sink of stage over downstream: its own, or the one of its counted slice or shared distinct. */
        private Sink wrapStage(AbstractPipeline<?, ?> stage, Sink downstream) {
            for (CountedSlice slice : slices) {
                if (slice.stage == stage) {
                    return slice.wrap(downstream);
                }
            }
            for (SharedDistinct distinct : distincts) {
                if (distinct.stage == stage) {
                    return distinct.wrap(downstream);
                }
            }
            return stage.opWrapSink(downstream);
        }

        /** Splits off the first part of the elements as another spliterator; null when it does not split. */
        final Wrapping trySplitWrapping() {
            prepare();
            if (!splittable || sink != null || finished) {
                return null;
            }
            Wrapping part = newPart();
            return splitInto(slices.length - 1, part) ? part : null;
        }

        /**
         * Splits what lies under the counted slice at level (the spliterator under all of them when
         * level is -1): the first part goes into part's spliterator and slices up to level, this one
         * keeps the rest; false when it does not split.
         */
        private boolean splitInto(int level, Wrapping part) {
            if (level < 0) {
                Spliterator<?> first = spliterator.trySplit();
                part.spliterator = first;
                return first != null;
            }
            CountedSlice slice = slices[level];
            if (slice.origin >= slice.fence || slice.index >= slice.fence) {
                return false;
            }
            while (splitInto(level - 1, part)) {
                long firstEnd = slice.index + part.estimateBelow(level);
                long firstFence = Math.min(firstEnd, slice.end);
                if (slice.origin >= firstFence) {
                    // the first part lies before the slice
                    slice.index = firstFence;
                } else if (firstFence >= slice.end) {
                    // the rest lies after the slice: this one takes the first part's place
                    spliterator = part.spliterator;
                    System.arraycopy(part.slices, 0, slices, 0, level);
                    slice.fence = firstFence;
                } else {
                    part.slices[level] = new CountedSlice(slice.stage, slice.origin, slice.end, slice.index, firstFence);
                    slice.index = firstFence;
                    return true;
                }
            }
            return false;
        }

        /** The estimate of the elements reaching the counted slice at level. */
        private long estimateBelow(int level) {
            return level == 0 ? spliterator.estimateSize() : slices[level - 1].estimate();
        }

        public final long estimateSize() {
            prepare();
            return slices.length > 0 ? slices[slices.length - 1].estimate() : spliterator.estimateSize();
        }

        public final int characteristics() {
            prepare();
            int c = characteristics;
            if ((c & Spliterator.SIZED) != 0) {
                int sizes = Spliterator.SIZED | Spliterator.SUBSIZED;
                c = (c & ~sizes) | (spliterator.characteristics() & sizes);
            }
            return c;
        }

        /** The natural order, the only one a stream's elements are reported sorted in. */
        public final java.util.Comparator<Object> getComparator() {
            if ((characteristics() & Spliterator.SORTED) == 0) {
                throw new IllegalStateException();
            }
            return null;
        }
    }

    public final boolean isParallel() {
        return source.parallel;
    }

    @SuppressWarnings("unchecked")
    public final S sequential() {
        source.parallel = false;
        return (S) this;
    }

    @SuppressWarnings("unchecked")
    public final S parallel() {
        source.parallel = true;
        return (S) this;
    }

    @SuppressWarnings("unchecked")
    public final S onClose(Runnable closeHandler) {
        Objects.requireNonNull(closeHandler);
        Runnable existing = source.closeAction;
        source.closeAction = existing == null ? closeHandler : composeClose(existing, closeHandler);
        return (S) this;
    }

    public final void close() {
        linkedOrConsumed = true;
        AbstractPipeline<?, ?> s = source;
        s.sourceSpliterator = null;
        s.sourceSupplier = null;
        Runnable action = s.closeAction;
        if (action != null) {
            s.closeAction = null;
            action.run();
        }
    }

    /** Runs a, then b even when a throws; b's exception is added to a's as suppressed. */
    static Runnable composeClose(final Runnable a, final Runnable b) {
        return new Runnable() {
            public void run() {
                try {
                    a.run();
                } catch (Throwable first) {
                    try {
                        b.run();
                    } catch (Throwable second) {
                        if (second != first) {
                            first.addSuppressed(second);
                        }
                    }
                    throw first;
                }
                b.run();
            }
        };
    }

    /** Closes both streams, as composeClose runs two handlers. */
    static Runnable closeBoth(final BaseStream<?, ?> a, final BaseStream<?, ?> b) {
        return composeClose(new Runnable() {
            public void run() {
                a.close();
            }
        }, new Runnable() {
            public void run() {
                b.close();
            }
        });
    }
}
