package sun.nio.ch;

/** The statuses the channel natives return in place of a count. */
final class IOStatus {
    static final int EOF = -1;
    static final int UNAVAILABLE = -2;
    static final int INTERRUPTED = -3;
    static final int THROWN = -5;

    private IOStatus() {
    }

    /** A read's result: the count, 0 for a would-block status, EOF as itself. */
    static int normalize(int n) {
        return n == UNAVAILABLE || n == INTERRUPTED ? 0 : n;
    }
}
