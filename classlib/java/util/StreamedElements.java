package java.util;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;

/**
 * Element counts and elements of the collections' object-stream forms. A count comes from the
 * stream, so storage is reserved only as far as the elements behind it arrive: a damaged count
 * ends in an exception at the end of the data, not in a huge allocation.
 */
final class StreamedElements {
    /** The most slots reserved ahead of the elements a stream announces. */
    static final int PRESIZE_LIMIT = 1 << 12;

    private StreamedElements() {
    }

    /** A count read from the stream; negative counts are refused with the text "Illegal size: n". */
    static int readCount(ObjectInputStream s) throws IOException {
        return checkCount(s.readInt());
    }

    static int checkCount(int count) throws InvalidObjectException {
        if (count < 0) {
            throw new InvalidObjectException("Illegal size: " + count);
        }
        return count;
    }

    /** Reads count objects into an array of at least minLength slots (more when count needs them). */
    static Object[] readArray(ObjectInputStream s, int count, int minLength) throws IOException, ClassNotFoundException {
        Object[] a = new Object[Math.max(minLength, Math.min(count, PRESIZE_LIMIT))];
        for (int i = 0; i < count; i++) {
            if (i == a.length) {
                a = Arrays.copyOf(a, (int) Math.min((long) count, 2L * a.length));
            }
            a[i] = s.readObject();
        }
        return a;
    }
}
