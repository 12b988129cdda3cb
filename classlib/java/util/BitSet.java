package java.util;

import java.util.stream.IntStream;
import java.util.stream.StreamSupport;

/**
 * A growable vector of bits in 64-bit words. wordsInUse counts the words up to the last one with a
 * bit set; the words beyond it are zero. A set made with an explicit size keeps its word array
 * ("sticky") until an operation has to grow it.
 */
public class BitSet implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 7997698588986878753L;
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("bits", long[].class),
    };

    private transient long[] words;
    private transient int wordsInUse;
    private transient boolean sizeIsSticky;

    public BitSet() {
        words = new long[1];
    }

    public BitSet(int nbits) {
        if (nbits < 0) {
            throw new NegativeArraySizeException("nbits < 0: " + nbits);
        }
        words = new long[wordIndex(nbits - 1) + 1];
        sizeIsSticky = true;
    }

    private BitSet(long[] words) {
        this.words = words;
        this.wordsInUse = words.length;
        recount();
    }

    private static int wordIndex(int bitIndex) {
        return bitIndex >> 6;
    }

    private void recount() {
        int i = wordsInUse - 1;
        while (i >= 0 && words[i] == 0) {
            i--;
        }
        wordsInUse = i + 1;
    }

    private void ensureWords(int required) {
        if (words.length < required) {
            words = Arrays.copyOf(words, Math.max(2 * words.length, required));
            sizeIsSticky = false;
        }
    }

    /** Makes word index wordIndex usable (at most the array's growth; wordsInUse follows). */
    private void expandTo(int wordIndex) {
        int required = wordIndex + 1;
        if (wordsInUse < required) {
            ensureWords(required);
            wordsInUse = required;
        }
    }

    private static void checkIndex(int bitIndex) {
        if (bitIndex < 0) {
            throw new IndexOutOfBoundsException("bitIndex < 0: " + bitIndex);
        }
    }

    private static void checkRange(int fromIndex, int toIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        if (toIndex < 0) {
            throw new IndexOutOfBoundsException("toIndex < 0: " + toIndex);
        }
        if (fromIndex > toIndex) {
            throw new IndexOutOfBoundsException("fromIndex: " + fromIndex + " > toIndex: " + toIndex);
        }
    }

    private void trimToSize() {
        if (wordsInUse != words.length) {
            words = Arrays.copyOf(words, wordsInUse);
        }
    }

    // ---- Conversions ----

    public static BitSet valueOf(long[] longs) {
        int n = longs.length;
        while (n > 0 && longs[n - 1] == 0) {
            n--;
        }
        return new BitSet(Arrays.copyOf(longs, n));
    }

    public static BitSet valueOf(java.nio.LongBuffer lb) {
        java.nio.LongBuffer b = lb.slice();
        int n = b.remaining();
        while (n > 0 && b.get(n - 1) == 0) {
            n--;
        }
        long[] words = new long[n];
        b.get(words);
        return new BitSet(words);
    }

    public static BitSet valueOf(byte[] bytes) {
        return valueOf(java.nio.ByteBuffer.wrap(bytes));
    }

    public static BitSet valueOf(java.nio.ByteBuffer bb) {
        java.nio.ByteBuffer b = bb.slice();
        int n = b.remaining();
        while (n > 0 && b.get(n - 1) == 0) {
            n--;
        }
        long[] words = new long[(n + 7) / 8];
        for (int i = 0; i < n; i++) {
            words[i >> 3] |= (b.get(i) & 0xFFL) << (8 * (i & 7));
        }
        return new BitSet(words);
    }

    public byte[] toByteArray() {
        if (wordsInUse == 0) {
            return new byte[0];
        }
        long last = words[wordsInUse - 1];
        int n = 8 * (wordsInUse - 1) + (64 - Long.numberOfLeadingZeros(last) + 7) / 8;
        byte[] bytes = new byte[n];
        for (int i = 0; i < n; i++) {
            bytes[i] = (byte) (words[i >> 3] >>> (8 * (i & 7)));
        }
        return bytes;
    }

    public long[] toLongArray() {
        return Arrays.copyOf(words, wordsInUse);
    }

    // ---- Single bits and ranges ----

    public void flip(int bitIndex) {
        checkIndex(bitIndex);
        int w = wordIndex(bitIndex);
        expandTo(w);
        words[w] ^= 1L << bitIndex;
        recount();
    }

    public void flip(int fromIndex, int toIndex) {
        applyRange(fromIndex, toIndex, FLIP);
    }

    public void set(int bitIndex) {
        checkIndex(bitIndex);
        int w = wordIndex(bitIndex);
        expandTo(w);
        words[w] |= 1L << bitIndex;
    }

    public void set(int bitIndex, boolean value) {
        if (value) {
            set(bitIndex);
        } else {
            clear(bitIndex);
        }
    }

    public void set(int fromIndex, int toIndex) {
        applyRange(fromIndex, toIndex, SET);
    }

    public void set(int fromIndex, int toIndex, boolean value) {
        if (value) {
            set(fromIndex, toIndex);
        } else {
            clear(fromIndex, toIndex);
        }
    }

    public void clear(int bitIndex) {
        checkIndex(bitIndex);
        int w = wordIndex(bitIndex);
        if (w >= wordsInUse) {
            return;
        }
        words[w] &= ~(1L << bitIndex);
        recount();
    }

    public void clear(int fromIndex, int toIndex) {
        applyRange(fromIndex, toIndex, CLEAR);
    }

    public void clear() {
        while (wordsInUse > 0) {
            words[--wordsInUse] = 0;
        }
    }

    private static final int SET = 0;
    private static final int CLEAR = 1;
    private static final int FLIP = 2;

    /** Sets, clears or flips the bits fromIndex (inclusive) to toIndex (exclusive). */
    private void applyRange(int fromIndex, int toIndex, int op) {
        checkRange(fromIndex, toIndex);
        if (fromIndex == toIndex) {
            return;
        }
        int first = wordIndex(fromIndex);
        int last = wordIndex(toIndex - 1);
        if (op == CLEAR) {
            if (first >= wordsInUse) {
                return;
            }
            if (last >= wordsInUse) {
                toIndex = wordsInUse * 64;
                last = wordsInUse - 1;
            }
        } else {
            expandTo(last);
        }
        for (int w = first; w <= last; w++) {
            long mask = -1L;
            if (w == first) {
                mask &= -1L << fromIndex;
            }
            if (w == last) {
                mask &= -1L >>> -toIndex;
            }
            if (op == SET) {
                words[w] |= mask;
            } else if (op == CLEAR) {
                words[w] &= ~mask;
            } else {
                words[w] ^= mask;
            }
        }
        recount();
    }

    public boolean get(int bitIndex) {
        checkIndex(bitIndex);
        int w = wordIndex(bitIndex);
        return w < wordsInUse && (words[w] & (1L << bitIndex)) != 0;
    }

    public BitSet get(int fromIndex, int toIndex) {
        checkRange(fromIndex, toIndex);
        int len = length();
        if (len <= fromIndex || fromIndex == toIndex) {
            return new BitSet(0);
        }
        if (toIndex > len) {
            toIndex = len;
        }
        int bits = toIndex - fromIndex;
        long[] out = new long[wordIndex(bits - 1) + 1];
        for (int i = 0; i < out.length; i++) {
            int bit = fromIndex + 64 * i;
            out[i] = wordAt(bit);
        }
        int tail = bits & 63;
        if (tail != 0) {
            out[out.length - 1] &= -1L >>> (64 - tail);
        }
        BitSet result = new BitSet(out);
        result.sizeIsSticky = true;
        return result;
    }

    /** The 64 bits starting at bit index bit (bit 0 of the result is bit index bit). */
    private long wordAt(int bit) {
        int w = wordIndex(bit);
        int shift = bit & 63;
        long lo = w < wordsInUse ? words[w] >>> shift : 0;
        if (shift == 0 || w + 1 >= wordsInUse) {
            return lo;
        }
        return lo | (words[w + 1] << (64 - shift));
    }

    // ---- Searches ----

    public int nextSetBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = wordIndex(fromIndex);
        if (w >= wordsInUse) {
            return -1;
        }
        long word = words[w] & (-1L << fromIndex);
        while (true) {
            if (word != 0) {
                return w * 64 + Long.numberOfTrailingZeros(word);
            }
            if (++w == wordsInUse) {
                return -1;
            }
            word = words[w];
        }
    }

    public int nextClearBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = wordIndex(fromIndex);
        if (w >= wordsInUse) {
            return fromIndex;
        }
        long word = ~words[w] & (-1L << fromIndex);
        while (true) {
            if (word != 0) {
                return w * 64 + Long.numberOfTrailingZeros(word);
            }
            if (++w == wordsInUse) {
                return wordsInUse * 64;
            }
            word = ~words[w];
        }
    }

    public int previousSetBit(int fromIndex) {
        if (fromIndex < 0) {
            if (fromIndex == -1) {
                return -1;
            }
            throw new IndexOutOfBoundsException("fromIndex < -1: " + fromIndex);
        }
        int w = wordIndex(fromIndex);
        if (w >= wordsInUse) {
            return length() - 1;
        }
        long word = words[w] & (-1L >>> -(fromIndex + 1));
        while (true) {
            if (word != 0) {
                return (w + 1) * 64 - 1 - Long.numberOfLeadingZeros(word);
            }
            if (w-- == 0) {
                return -1;
            }
            word = words[w];
        }
    }

    public int previousClearBit(int fromIndex) {
        if (fromIndex < 0) {
            if (fromIndex == -1) {
                return -1;
            }
            throw new IndexOutOfBoundsException("fromIndex < -1: " + fromIndex);
        }
        int w = wordIndex(fromIndex);
        if (w >= wordsInUse) {
            return fromIndex;
        }
        long word = ~words[w] & (-1L >>> -(fromIndex + 1));
        while (true) {
            if (word != 0) {
                return (w + 1) * 64 - 1 - Long.numberOfLeadingZeros(word);
            }
            if (w-- == 0) {
                return -1;
            }
            word = ~words[w];
        }
    }

    // ---- Whole sets ----

    public int length() {
        if (wordsInUse == 0) {
            return 0;
        }
        return 64 * wordsInUse - Long.numberOfLeadingZeros(words[wordsInUse - 1]);
    }

    public boolean isEmpty() {
        return wordsInUse == 0;
    }

    public boolean intersects(BitSet set) {
        for (int i = Math.min(wordsInUse, set.wordsInUse) - 1; i >= 0; i--) {
            if ((words[i] & set.words[i]) != 0) {
                return true;
            }
        }
        return false;
    }

    public int cardinality() {
        int n = 0;
        for (int i = 0; i < wordsInUse; i++) {
            n += Long.bitCount(words[i]);
        }
        return n;
    }

    public void and(BitSet set) {
        if (this == set) {
            return;
        }
        while (wordsInUse > set.wordsInUse) {
            words[--wordsInUse] = 0;
        }
        for (int i = 0; i < wordsInUse; i++) {
            words[i] &= set.words[i];
        }
        recount();
    }

    public void or(BitSet set) {
        if (this == set) {
            return;
        }
        combine(set, SET);
    }

    public void xor(BitSet set) {
        combine(set, FLIP);
    }

    /** or (SET) or xor (FLIP) of set into this one. */
    private void combine(BitSet set, int op) {
        int n = set.wordsInUse;
        if (wordsInUse < n) {
            ensureWords(n);
            wordsInUse = n;
        }
        for (int i = 0; i < n; i++) {
            if (op == SET) {
                words[i] |= set.words[i];
            } else {
                words[i] ^= set.words[i];
            }
        }
        recount();
    }

    public void andNot(BitSet set) {
        for (int i = Math.min(wordsInUse, set.wordsInUse) - 1; i >= 0; i--) {
            words[i] &= ~set.words[i];
        }
        recount();
    }

    public int size() {
        return words.length * 64;
    }

    public int hashCode() {
        long h = 1234;
        for (int i = wordsInUse; --i >= 0;) {
            h ^= words[i] * (i + 1);
        }
        return (int) ((h >> 32) ^ h);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof BitSet)) {
            return false;
        }
        if (this == obj) {
            return true;
        }
        BitSet set = (BitSet) obj;
        if (wordsInUse != set.wordsInUse) {
            return false;
        }
        for (int i = 0; i < wordsInUse; i++) {
            if (words[i] != set.words[i]) {
                return false;
            }
        }
        return true;
    }

    public Object clone() {
        if (!sizeIsSticky) {
            trimToSize();
        }
        try {
            BitSet copy = (BitSet) super.clone();
            copy.words = words.clone();
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e);
        }
    }

    public String toString() {
        StringBuilder b = new StringBuilder(6 * cardinality() + 2);
        b.append('{');
        for (int i = nextSetBit(0); i >= 0; i = nextSetBit(i + 1)) {
            if (b.length() > 1) {
                b.append(", ");
            }
            b.append(i);
            if (i == Integer.MAX_VALUE) {
                break;
            }
        }
        return b.append('}').toString();
    }

    /** The indices of the set bits in increasing order. */
    // The spliterator is made when the terminal operation starts (late-binding): the set bits and
    // their count are those of that moment, not of the call to stream().
    public IntStream stream() {
        return StreamSupport.intStream(new java.util.function.Supplier<Spliterator.OfInt>() {
            public Spliterator.OfInt get() {
                return Spliterators.spliterator(setBits(), cardinality(),
                        Spliterator.ORDERED | Spliterator.DISTINCT | Spliterator.SORTED);
            }
        }, Spliterator.SIZED | Spliterator.SUBSIZED | Spliterator.ORDERED | Spliterator.DISTINCT | Spliterator.SORTED,
                false);
    }

    private PrimitiveIterator.OfInt setBits() {
        return new PrimitiveIterator.OfInt() {
            private int next = nextSetBit(0);

            public boolean hasNext() {
                return next >= 0;
            }

            public int nextInt() {
                if (next < 0) {
                    throw new NoSuchElementException();
                }
                int result = next;
                next = result == Integer.MAX_VALUE ? -1 : nextSetBit(result + 1);
                return result;
            }
        };
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        if (!sizeIsSticky) {
            trimToSize();
        }
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("bits", words);
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        words = (long[]) fields.get("bits", null);
        if (words == null) {
            words = new long[0];
        }
        wordsInUse = words.length;
        recount();
        sizeIsSticky = words.length > 0 && words[words.length - 1] == 0;
    }
}
