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
 * one shape; the other accept methods are never called on it.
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
        throw new IllegalStateException("called wrong accept method");
    }

    public void accept(long value) {
        throw new IllegalStateException("called wrong accept method");
    }

    public void accept(double value) {
        throw new IllegalStateException("called wrong accept method");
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
     * Feeds the elements of an inner stream (flatMap) into the outer pipeline's next sink: the inner
     * evaluation stops when that sink needs no more, and begin and end stay with the outer one.
     */
    static final class Forwarding extends Sink {
        private final Sink downstream;

        Forwarding(Sink downstream) {
            this.downstream = downstream;
        }

        boolean cancellationRequested() {
            return downstream.cancellationRequested();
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
