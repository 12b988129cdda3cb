package java.nio;

/** A read-only char buffer whose content is a character sequence's, read when asked. */
final class StringCharBuffer extends CharBuffer {
    private final CharSequence str;

    /** Element i of the buffer is character base + i of str. */
    private final int base;

    StringCharBuffer(CharSequence str, int mark, int pos, int lim, int cap, int base) {
        super(mark, pos, lim, cap, null, 0);
        this.str = str;
        this.base = base;
    }

    public CharBuffer slice() {
        int pos = position();
        int rem = Math.max(limit() - pos, 0);
        return new StringCharBuffer(str, -1, 0, rem, rem, base + pos);
    }

    public CharBuffer duplicate() {
        return new StringCharBuffer(str, markValue(), position(), limit(), capacity(), base);
    }

    public CharBuffer asReadOnlyBuffer() {
        return duplicate();
    }

    public char get() {
        return str.charAt(base + nextGetIndex());
    }

    public char get(int index) {
        return str.charAt(base + checkIndex(index));
    }

    public CharBuffer put(char c) {
        throw new ReadOnlyBufferException();
    }

    public CharBuffer put(int index, char c) {
        throw new ReadOnlyBufferException();
    }

    public CharBuffer compact() {
        throw new ReadOnlyBufferException();
    }

    public boolean isReadOnly() {
        return true;
    }

    public boolean isDirect() {
        return false;
    }

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }
}
