package java.util.concurrent.atomic;

import java.util.function.BinaryOperator;
import java.util.function.UnaryOperator;
import sun.misc.Unsafe;

/** An array of object references whose elements are updated atomically. */
public class AtomicReferenceArray<E> implements java.io.Serializable {
    private static final long serialVersionUID = -6209656149925076980L;

    private static final Unsafe U = Unsafe.getUnsafe();
    private static final int BASE = U.arrayBaseOffset(Object[].class);
    private static final int SHIFT = 31 - Integer.numberOfLeadingZeros(U.arrayIndexScale(Object[].class));

    private final Object[] array;

    public AtomicReferenceArray(int length) {
        array = new Object[length];
    }

    public AtomicReferenceArray(E[] array) {
        Object[] copy = new Object[array.length];
        System.arraycopy(array, 0, copy, 0, array.length);
        this.array = copy;
    }

    private long offset(int i) {
        if (i < 0 || i >= array.length) {
            throw new IndexOutOfBoundsException("index " + i);
        }
        return ((long) i << SHIFT) + BASE;
    }

    public final int length() {
        return array.length;
    }

    @SuppressWarnings("unchecked")
    public final E get(int i) {
        return (E) U.getObjectVolatile(array, offset(i));
    }

    public final void set(int i, E newValue) {
        U.putObjectVolatile(array, offset(i), newValue);
    }

    public final void lazySet(int i, E newValue) {
        U.putOrderedObject(array, offset(i), newValue);
    }

    @SuppressWarnings("unchecked")
    public final E getAndSet(int i, E newValue) {
        return (E) U.getAndSetObject(array, offset(i), newValue);
    }

    public final boolean compareAndSet(int i, E expect, E update) {
        return U.compareAndSwapObject(array, offset(i), expect, update);
    }

    public final boolean weakCompareAndSet(int i, E expect, E update) {
        return compareAndSet(i, expect, update);
    }

    public final E getAndUpdate(int i, UnaryOperator<E> updateFunction) {
        long at = offset(i);
        E prev;
        do {
            prev = getAt(at);
        } while (!U.compareAndSwapObject(array, at, prev, updateFunction.apply(prev)));
        return prev;
    }

    public final E updateAndGet(int i, UnaryOperator<E> updateFunction) {
        long at = offset(i);
        E prev;
        E next;
        do {
            prev = getAt(at);
            next = updateFunction.apply(prev);
        } while (!U.compareAndSwapObject(array, at, prev, next));
        return next;
    }

    public final E getAndAccumulate(int i, E x, BinaryOperator<E> accumulatorFunction) {
        long at = offset(i);
        E prev;
        do {
            prev = getAt(at);
        } while (!U.compareAndSwapObject(array, at, prev, accumulatorFunction.apply(prev, x)));
        return prev;
    }

    public final E accumulateAndGet(int i, E x, BinaryOperator<E> accumulatorFunction) {
        long at = offset(i);
        E prev;
        E next;
        do {
            prev = getAt(at);
            next = accumulatorFunction.apply(prev, x);
        } while (!U.compareAndSwapObject(array, at, prev, next));
        return next;
    }

    @SuppressWarnings("unchecked")
    private E getAt(long at) {
        return (E) U.getObjectVolatile(array, at);
    }

    public String toString() {
        int last = array.length - 1;
        if (last == -1) {
            return "[]";
        }
        StringBuilder b = new StringBuilder();
        b.append('[');
        for (int i = 0;; i++) {
            b.append(get(i));
            if (i == last) {
                return b.append(']').toString();
            }
            b.append(',').append(' ');
        }
    }
}
