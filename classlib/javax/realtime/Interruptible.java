package javax.realtime;

/** Code that an asynchronous interrupt may end (see AsynchronouslyInterruptedException.doInterruptible). */
public interface Interruptible {
    void interruptAction(AsynchronouslyInterruptedException exception);

    void run(AsynchronouslyInterruptedException exception) throws AsynchronouslyInterruptedException;
}
