package java.util;

import java.util.function.Function;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/**
 * The comparators that Comparator's and Map.Entry's factory methods return. They are serializable
 * whenever what they hold is (a key extractor, a key comparator), as users who keep a comparator in
 * a serialized TreeMap expect.
 */
final class KeyComparators {
    private KeyComparators() {
    }

    /** Compares the keys that a function extracts, by a comparator or (null) by their natural order. */
    static final class ByKey<T, U> implements Comparator<T>, java.io.Serializable {
        private static final long serialVersionUID = 1L;
        private final Function<? super T, ? extends U> key;
        private final Comparator<? super U> keyOrder;

        ByKey(Function<? super T, ? extends U> key, Comparator<? super U> keyOrder) {
            this.key = Objects.requireNonNull(key);
            this.keyOrder = keyOrder;
        }

        @SuppressWarnings("unchecked")
        public int compare(T a, T b) {
            U ka = key.apply(a), kb = key.apply(b);
            return keyOrder != null ? keyOrder.compare(ka, kb) : ((Comparable<? super U>) ka).compareTo(kb);
        }
    }

    /** Compares primitive keys: an int, long or double extractor (exactly one is set). */
    static final class ByPrimitive<T> implements Comparator<T>, java.io.Serializable {
        private static final long serialVersionUID = 1L;
        private final ToIntFunction<? super T> intKey;
        private final ToLongFunction<? super T> longKey;
        private final ToDoubleFunction<? super T> doubleKey;

        ByPrimitive(ToIntFunction<? super T> intKey, ToLongFunction<? super T> longKey, ToDoubleFunction<? super T> doubleKey) {
            this.intKey = intKey;
            this.longKey = longKey;
            this.doubleKey = doubleKey;
        }

        public int compare(T a, T b) {
            if (intKey != null) {
                return Integer.compare(intKey.applyAsInt(a), intKey.applyAsInt(b));
            }
            if (longKey != null) {
                return Long.compare(longKey.applyAsLong(a), longKey.applyAsLong(b));
            }
            return Double.compare(doubleKey.applyAsDouble(a), doubleKey.applyAsDouble(b));
        }
    }

    /** One comparator, then another for the pairs the first finds equal. */
    static final class Then<T> implements Comparator<T>, java.io.Serializable {
        private static final long serialVersionUID = 1L;
        private final Comparator<? super T> first;
        private final Comparator<? super T> second;

        Then(Comparator<? super T> first, Comparator<? super T> second) {
            this.first = first;
            this.second = Objects.requireNonNull(second);
        }

        public int compare(T a, T b) {
            int c = first.compare(a, b);
            return c != 0 ? c : second.compare(a, b);
        }
    }

    /** Compares map entries by key or by value, by a comparator or (null) by natural order. */
    static final class ByEntry<K, V> implements Comparator<Map.Entry<K, V>>, java.io.Serializable {
        private static final long serialVersionUID = 1L;
        private final boolean byValue;
        private final Comparator<Object> order;

        @SuppressWarnings("unchecked")
        ByEntry(boolean byValue, Comparator<?> order) {
            this.byValue = byValue;
            this.order = (Comparator<Object>) order;
        }

        @SuppressWarnings("unchecked")
        public int compare(Map.Entry<K, V> a, Map.Entry<K, V> b) {
            Object x = byValue ? a.getValue() : a.getKey();
            Object y = byValue ? b.getValue() : b.getKey();
            return order != null ? order.compare(x, y) : ((Comparable<Object>) x).compareTo(y);
        }
    }
}
