package sun.nio.ch;

/** A buffer over native memory: where it starts, and the buffer whose memory it shares. */
public interface DirectBuffer {
    long address();

    Object attachment();
}
