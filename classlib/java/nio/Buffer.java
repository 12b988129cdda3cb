package java.nio;

/**
 * A linear buffer of elements with capacity, limit, position and mark. The VM reads capacity
 * (word 3) and address (words 4-5: the memory address of a direct buffer's storage, or of a
 * direct view's first element).
 */
public abstract class Buffer {
    long address;
    private int capacity;
    private int mark = -1;
    private int position;
    private int limit;

    Buffer(int mark, int pos, int lim, int cap) {
        if (cap < 0) {
            throw new IllegalArgumentException("Negative capacity: " + cap);
        }
        this.capacity = cap;
        limit(lim);
        position(pos);
        if (mark >= 0) {
            if (mark > pos) {
                throw new IllegalArgumentException("mark > position: (" + mark + " > " + pos + ")");
            }
            this.mark = mark;
        }
    }

    public final int capacity() {
        return capacity;
    }

    public final int position() {
        return position;
    }

    public Buffer position(int newPosition) {
        if (newPosition > limit || newPosition < 0) {
            throw new IllegalArgumentException();
        }
        position = newPosition;
        if (mark > position) {
            mark = -1;
        }
        return this;
    }

    public final int limit() {
        return limit;
    }

    public Buffer limit(int newLimit) {
        if (newLimit > capacity || newLimit < 0) {
            throw new IllegalArgumentException();
        }
        limit = newLimit;
        if (position > limit) {
            position = limit;
        }
        if (mark > limit) {
            mark = -1;
        }
        return this;
    }

    public Buffer mark() {
        mark = position;
        return this;
    }

    public Buffer reset() {
        if (mark < 0) {
            throw new InvalidMarkException();
        }
        position = mark;
        return this;
    }

    public Buffer clear() {
        position = 0;
        limit = capacity;
        mark = -1;
        return this;
    }

    public Buffer flip() {
        limit = position;
        position = 0;
        mark = -1;
        return this;
    }

    public Buffer rewind() {
        position = 0;
        mark = -1;
        return this;
    }

    public final int remaining() {
        return limit - position;
    }

    public final boolean hasRemaining() {
        return position < limit;
    }

    public abstract boolean isReadOnly();

    public abstract boolean hasArray();

    public abstract Object array();

    public abstract int arrayOffset();

    public abstract boolean isDirect();

    final int markValue() {
        return mark;
    }

    final void discardMark() {
        mark = -1;
    }

    /** The index of the next relative get of n elements' worth, advancing the position. */
    final int nextGetIndex(int n) {
        if (limit - position < n) {
            throw new BufferUnderflowException();
        }
        int p = position;
        position = p + n;
        return p;
    }

    final int nextGetIndex() {
        return nextGetIndex(1);
    }

    /** The index of the next relative put of n elements' worth, advancing the position. */
    final int nextPutIndex(int n) {
        if (limit - position < n) {
            throw new BufferOverflowException();
        }
        int p = position;
        position = p + n;
        return p;
    }

    final int nextPutIndex() {
        return nextPutIndex(1);
    }

    /** i itself when n elements' worth starting at i lie below the limit. */
    final int checkIndex(int i, int n) {
        if (i < 0 || n > limit - i) {
            throw new IndexOutOfBoundsException();
        }
        return i;
    }

    final int checkIndex(int i) {
        return checkIndex(i, 1);
    }

    static void checkBounds(int off, int len, int size) {
        if ((off | len | (off + len) | (size - (off + len))) < 0) {
            throw new IndexOutOfBoundsException();
        }
    }
}
