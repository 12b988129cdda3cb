package java.util;

/**
 * The enum set of an enum type of at most 64 constants, and (as JumboEnumSet) of more: a bit per
 * constant (by ordinal) in an array of words; iteration follows the constants' declaration order.
 */
class RegularEnumSet<E extends Enum<E>> extends EnumSet<E> {
    private static final long serialVersionUID = 3411599620347842686L;

    private long[] words;
    private int size;

    RegularEnumSet(Class<E> elementType, Enum<?>[] universe) {
        super(elementType, universe);
        words = new long[(universe.length + 63) >>> 6];
    }

    @Override
    void addRange(int from, int to) {
        for (int i = from; i <= to; i++) {
            words[i >>> 6] |= 1L << i;
        }
        recount();
    }

    @Override
    void complement() {
        for (int i = 0; i < words.length; i++) {
            words[i] = ~words[i];
        }
        int extra = universe.length & 63;
        if (words.length > 0 && extra != 0) {
            words[words.length - 1] &= (1L << extra) - 1;
        }
        recount();
    }

    private void recount() {
        int n = 0;
        for (long w : words) {
            n += Long.bitCount(w);
        }
        size = n;
    }

    private int ordinalOf(Object o) {
        if (o == null) {
            return -1;
        }
        Class<?> c = o.getClass();
        if (c != elementType && c.getSuperclass() != elementType) {
            return -1;
        }
        return ((Enum<?>) o).ordinal();
    }

    private void check(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        Class<?> c = e.getClass();
        if (c != elementType && c.getSuperclass() != elementType) {
            throw new ClassCastException(c + " != " + elementType);
        }
    }

    private boolean has(int ordinal) {
        return (words[ordinal >>> 6] & (1L << ordinal)) != 0;
    }

    @Override
    public int size() {
        return size;
    }

    @Override
    public boolean isEmpty() {
        return size == 0;
    }

    @Override
    public boolean contains(Object o) {
        int i = ordinalOf(o);
        return i >= 0 && has(i);
    }

    @Override
    public boolean add(E e) {
        check(e);
        int i = e.ordinal();
        if (has(i)) {
            return false;
        }
        words[i >>> 6] |= 1L << i;
        size++;
        return true;
    }

    @Override
    public boolean remove(Object o) {
        int i = ordinalOf(o);
        if (i < 0 || !has(i)) {
            return false;
        }
        words[i >>> 6] &= ~(1L << i);
        size--;
        return true;
    }

    @Override
    public void clear() {
        Arrays.fill(words, 0L);
        size = 0;
    }

    @Override
    public boolean equals(Object o) {
        if (o instanceof RegularEnumSet) {
            RegularEnumSet<?> other = (RegularEnumSet<?>) o;
            if (other.elementType != elementType) {
                return size == 0 && other.size == 0;
            }
            return Arrays.equals(words, other.words);
        }
        return super.equals(o);
    }

    @Override
    public Iterator<E> iterator() {
        return new EnumSetIterator();
    }

    /** The iterator of the set, in ordinal order. */
    class EnumSetIterator implements Iterator<E> {
        private int next = advance(0);
        private int last = -1;

        private int advance(int from) {
            while (from < universe.length && !has(from)) {
                from++;
            }
            return from;
        }

        @Override
        public boolean hasNext() {
            return next < universe.length;
        }

        @Override
        @SuppressWarnings("unchecked")
        public E next() {
            if (next >= universe.length) {
                throw new NoSuchElementException();
            }
            last = next;
            next = advance(next + 1);
            return (E) universe[last];
        }

        @Override
        public void remove() {
            if (last < 0) {
                throw new IllegalStateException();
            }
            if (has(last)) {
                words[last >>> 6] &= ~(1L << last);
                size--;
            }
            last = -1;
        }
    }

    @Override
    public RegularEnumSet<E> clone() {
        RegularEnumSet<E> copy = (RegularEnumSet<E>) super.clone();
        copy.words = words.clone();
        return copy;
    }
}
