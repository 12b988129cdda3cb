package java.lang;

import java.util.NoSuchElementException;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.Supplier;
import java.util.stream.IntStream;
import java.util.stream.StreamSupport;

public interface CharSequence {
    int length();

    char charAt(int index);

    CharSequence subSequence(int start, int end);

    String toString();

    /** The chars of the sequence as int values; the sequence is read when the stream runs. */
    default IntStream chars() {
        final CharSequence text = this;
        return StreamSupport.intStream(new Supplier<Spliterator.OfInt>() {
            public Spliterator.OfInt get() {
                return Spliterators.spliterator(new PrimitiveIterator.OfInt() {
                    private int cur;

                    public boolean hasNext() {
                        return cur < text.length();
                    }

                    public int nextInt() {
                        if (!hasNext()) {
                            throw new NoSuchElementException();
                        }
                        return text.charAt(cur++);
                    }
                }, text.length(), Spliterator.ORDERED);
            }
        }, Spliterator.SUBSIZED | Spliterator.SIZED | Spliterator.ORDERED, false);
    }

    /**
     * The code points of the sequence: a surrogate pair gives one code point, an unpaired surrogate
     * its own value.
     */
    default IntStream codePoints() {
        final CharSequence text = this;
        return StreamSupport.intStream(new Supplier<Spliterator.OfInt>() {
            public Spliterator.OfInt get() {
                return Spliterators.spliteratorUnknownSize(new PrimitiveIterator.OfInt() {
                    private int cur;

                    public boolean hasNext() {
                        return cur < text.length();
                    }

                    public int nextInt() {
                        int length = text.length();
                        if (cur >= length) {
                            throw new NoSuchElementException();
                        }
                        char c1 = text.charAt(cur++);
                        if (Character.isHighSurrogate(c1) && cur < length) {
                            char c2 = text.charAt(cur);
                            if (Character.isLowSurrogate(c2)) {
                                cur++;
                                return Character.toCodePoint(c1, c2);
                            }
                        }
                        return c1;
                    }
                }, Spliterator.ORDERED);
            }
        }, Spliterator.ORDERED, false);
    }
}
