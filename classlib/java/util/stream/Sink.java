package java.util.stream;

import java.util.Objects;
import java.util.function.Consumer;
import java.util.function.DoubleConsumer;
import java.util.function.IntConsumer;
import java.util.function.LongConsumer;

/**
 * One stage of an evaluation: elements are pushed into it, it passes what it makes of them to the
 * next sink. begin tells the sink that elements come (with their number when it is known, -1
 * otherwise), end that all have come; a sink that needs no more elements (a limit reached, a match
 * found) says so in cancellationRequested, and the source stops pushing. A sink receives elements of
 * one shape. Being also a primitive consumer, a sink of objects may still be handed a primitive: a
 * primitive iterator or spliterator that is a source of boxed elements (an Iterable over an
 * IntStream's iterator, StreamSupport.stream of a Spliterator.OfInt) sees an IntConsumer and feeds
 * it unboxed values; the primitive accept methods box such a value for accept(Object).
 */
abstract class Sink implements Consumer<Object>, IntConsumer, LongConsumer, DoubleConsumer {
    void begin(long size) {
    }

    void end() {
    }

    boolean cancellationRequested() {
        return false;
    }

    public void accept(Object t) {
        throw new IllegalStateException("called wrong accept method");
    }

    public void accept(int value) {
        accept((Object) Integer.valueOf(value));
    }

    public void accept(long value) {
        accept((Object) Long.valueOf(value));
    }

    public void accept(double value) {
        accept((Object) Double.valueOf(value));
    }

    /**
     * A terminal sink a parallel evaluation can split: fresh makes an empty sink of the same
     * operation for another part of the elements, and combine adds to this sink the results of
     * right, the part that follows this one's in encounter order.
     */
    abstract static class Splitting extends Sink {
        abstract Splitting fresh();

        abstract void combine(Splitting right);
    }

    /** Set once by any part of a parallel evaluation to stop every part (a match or an element found). */
    static final class StopFlag {
        volatile boolean stopped;
    }

    /**
     * Keeps elements in an array of their shape (Boxed; a primitive stream's ArraySink), sized by
     * begin when it knows the number and grown otherwise. Fixed to a number (fixSize: toArray over
     * results whose number the source reports) it takes exactly that many: a begin of another known
     * number, an element more or fewer at the end fail with IllegalStateException, as a source that
     * reports a wrong size fails toArray in Java 8. Bounded (a sort's buffer), the number a begin
     * gives is the most it takes: an element more fails with ArrayIndexOutOfBoundsException.
     */
    abstract static class Filling extends Splitting {
        static final int MAX_ARRAY = Integer.MAX_VALUE - 8;

        int count;
        /** The number of elements fixSize fixed, -1 when none is. */
        private int fixed = -1;
        private boolean bounded;
        /** Whether the array's length is the most it takes (bounded, and begin gave the number). */
        private boolean full;

        /** Replaces the array by an empty one of the length. */
        abstract void allocate(int length);

        abstract int capacity();

        /** Replaces the array by a longer one holding the same elements. */
        abstract void grow();

        /** Fixes the number of elements to size when it is known (not negative). */
        final void fixSize(long size) {
            if (size >= 0 && size < MAX_ARRAY) {
                fixed = (int) size;
                allocate(fixed);
            }
        }

        /** Makes the number a begin gives the most this sink takes. */
        final void bound() {
            bounded = true;
        }

        void begin(long size) {
            if (fixed >= 0) {
                if (size >= 0 && size != fixed) {
                    throw new IllegalStateException("Begin size " + size + " is not equal to fixed size " + fixed);
                }
                return;
            }
            if (size >= 0 && size < MAX_ARRAY) {
                allocate((int) size);
                full = bounded;
            }
        }

        /** Makes room for one element more (growing the array unless fixed or bounded). */
        final void makeRoom() {
            if (count == capacity()) {
                if (fixed >= 0) {
                    throw new IllegalStateException("Accept exceeded fixed size of " + fixed);
                }
                if (!full) {
                    grow();
                }
            }
        }

        void end() {
            if (count < fixed) {
                throw new IllegalStateException("End size " + count + " is less than fixed size " + fixed);
            }
        }
    }

    /** Keeps the elements of any shape, boxed, in encounter order. */
    static final class Boxed extends Filling {
        Object[] items = new Object[16];

        void allocate(int length) {
            items = new Object[length];
        }

        int capacity() {
            return items.length;
        }

        void grow() {
            items = java.util.Arrays.copyOf(items, count * 2 + 1);
        }

        Splitting fresh() {
            return new Boxed();
        }

        void combine(Splitting right) {
            Boxed r = (Boxed) right;
            if (count + r.count > items.length) {
                items = java.util.Arrays.copyOf(items, count + r.count);
            }
            System.arraycopy(r.items, 0, items, count, r.count);
            count += r.count;
        }

        public void accept(Object t) {
            makeRoom();
            items[count++] = t;
        }
    }

    /** A sink of an intermediate stage: begin, end and cancellation pass through to the next sink. */
    abstract static class Chained extends Sink {
        final Sink downstream;

        Chained(Sink downstream) {
            this.downstream = Objects.requireNonNull(downstream);
        }

        void begin(long size) {
            downstream.begin(size);
        }

        void end() {
            downstream.end();
        }

        boolean cancellationRequested() {
            return downstream.cancellationRequested();
        }
    }

    /**
     * Feeds the elements of an inner stream (flatMap) into the outer pipeline's next sink, begin and
     * end staying with the outer one. The inner stream is pushed whole, as Java 8's flatMap does: a
     * short-circuiting operation further down (findFirst, limit, anyMatch) stops the outer elements,
     * not the inner ones, so the inner stages (a peek) see every element of the inner stream. Only
     * the inner stream's own stages (its limit) end it early.
     */
    static final class Forwarding extends Sink {
        private final Sink downstream;

        Forwarding(Sink downstream) {
            this.downstream = downstream;
        }

        public void accept(Object t) {
            downstream.accept(t);
        }

        public void accept(int value) {
            downstream.accept(value);
        }

        public void accept(long value) {
            downstream.accept(value);
        }

        public void accept(double value) {
            downstream.accept(value);
        }
    }
}
