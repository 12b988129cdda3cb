package sun.nio.ch;

/** What an interrupt of a thread blocked in a channel operation does to the channel. */
public interface Interruptible {
    void interrupt(Thread target);
}
