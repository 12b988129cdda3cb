package java.util;

/**
 * A set of the constants of one enum type, kept as a bit per constant (by ordinal); iteration
 * follows the constants' declaration order.
 */
public abstract class EnumSet<E extends Enum<E>> extends AbstractSet<E> implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1009687484059888093L;

    final Class<E> elementType;
    final Enum<?>[] universe;

    EnumSet(Class<E> elementType, Enum<?>[] universe) {
        this.elementType = elementType;
        this.universe = universe;
    }

    static <E extends Enum<E>> Enum<?>[] universeOf(Class<E> elementType) {
        E[] constants = elementType.getEnumConstants();
        if (constants == null) {
            throw new ClassCastException(elementType + " not an enum");
        }
        return constants;
    }

    public static <E extends Enum<E>> EnumSet<E> noneOf(Class<E> elementType) {
        return new Bits<E>(elementType, universeOf(elementType));
    }

    public static <E extends Enum<E>> EnumSet<E> allOf(Class<E> elementType) {
        Bits<E> result = new Bits<E>(elementType, universeOf(elementType));
        result.addRange(0, result.universe.length - 1);
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(EnumSet<E> s) {
        return s.clone();
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(Collection<E> c) {
        if (c instanceof EnumSet) {
            return ((EnumSet<E>) c).clone();
        }
        if (c.isEmpty()) {
            throw new IllegalArgumentException("Collection is empty");
        }
        Iterator<E> i = c.iterator();
        EnumSet<E> result = of(i.next());
        while (i.hasNext()) {
            result.add(i.next());
        }
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> complementOf(EnumSet<E> s) {
        Bits<E> result = (Bits<E>) s.clone();
        result.complement();
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e) {
        EnumSet<E> result = noneOf(e.getDeclaringClass());
        result.add(e);
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2) {
        EnumSet<E> result = of(e1);
        result.add(e2);
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3) {
        EnumSet<E> result = of(e1, e2);
        result.add(e3);
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4) {
        EnumSet<E> result = of(e1, e2, e3);
        result.add(e4);
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4, E e5) {
        EnumSet<E> result = of(e1, e2, e3, e4);
        result.add(e5);
        return result;
    }

    @SafeVarargs
    public static <E extends Enum<E>> EnumSet<E> of(E first, E... rest) {
        EnumSet<E> result = of(first);
        for (E e : rest) {
            result.add(e);
        }
        return result;
    }

    public static <E extends Enum<E>> EnumSet<E> range(E from, E to) {
        if (from.compareTo(to) > 0) {
            throw new IllegalArgumentException(from + " > " + to);
        }
        Bits<E> result = (Bits<E>) noneOf(from.getDeclaringClass());
        result.addRange(from.ordinal(), to.ordinal());
        return result;
    }

    // ---- serialized form: every enum set travels as a SerializationProxy of its element type and
    // its elements ----

    /** The stream form of an enum set, read back as a new set of the same elements. */
    private static final class SerializationProxy<E extends Enum<E>> implements java.io.Serializable {
        private static final long serialVersionUID = 362491234563181265L;
        private final Class<E> elementType;
        private final Enum<?>[] elements;

        SerializationProxy(EnumSet<E> set) {
            elementType = set.elementType;
            elements = set.toArray(new Enum<?>[0]);
        }

        @SuppressWarnings("unchecked")
        private Object readResolve() throws java.io.ObjectStreamException {
            if (elementType == null || !elementType.isEnum() || elements == null) {
                throw new java.io.InvalidObjectException("not an enum set");
            }
            EnumSet<E> result = EnumSet.noneOf(elementType);
            for (Enum<?> e : elements) {
                result.add((E) elementType.cast(e));
            }
            return result;
        }
    }

    Object writeReplace() {
        return new SerializationProxy<E>(this);
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Proxy required");
    }

    @Override
    @SuppressWarnings("unchecked")
    public EnumSet<E> clone() {
        try {
            return (EnumSet<E>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new AssertionError(e);
        }
    }

    // The set's only form: one bit per constant in an array of words.
    private static final class Bits<E extends Enum<E>> extends EnumSet<E> {
        private static final long serialVersionUID = 2;

        private long[] words;
        private int size;

        Bits(Class<E> elementType, Enum<?>[] universe) {
            super(elementType, universe);
            words = new long[(universe.length + 63) >>> 6];
        }

        void addRange(int from, int to) {
            for (int i = from; i <= to; i++) {
                words[i >>> 6] |= 1L << i;
            }
            recount();
        }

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
            if (o instanceof Bits) {
                Bits<?> other = (Bits<?>) o;
                if (other.elementType != elementType) {
                    return size == 0 && other.size == 0;
                }
                return Arrays.equals(words, other.words);
            }
            return super.equals(o);
        }

        @Override
        public Iterator<E> iterator() {
            return new Iterator<E>() {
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
            };
        }

        @Override
        public Bits<E> clone() {
            Bits<E> copy = (Bits<E>) super.clone();
            copy.words = words.clone();
            return copy;
        }
    }
}
