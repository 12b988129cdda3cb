package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.Channel;
import java.nio.channels.ClosedByInterruptException;
import java.nio.channels.InterruptibleChannel;

import sun.nio.ch.BlockedThreads;
import sun.nio.ch.Interruptible;

/**
 * The open state and the one-time close of an interruptible channel. Between begin and end an
 * interrupt of the thread closes the channel, and end then throws ClosedByInterruptException.
 */
public abstract class AbstractInterruptibleChannel implements Channel, InterruptibleChannel {
    private final Object closeLock = new Object();
    private volatile boolean open = true;
    private volatile Thread interrupted;
    private Interruptible interruptor;

    protected AbstractInterruptibleChannel() {
    }

    public final void close() throws IOException {
        synchronized (closeLock) {
            if (!open) {
                return;
            }
            open = false;
            implCloseChannel();
        }
    }

    protected abstract void implCloseChannel() throws IOException;

    public final boolean isOpen() {
        return open;
    }

    /** Marks the start of an I/O operation that may block. */
    protected final void begin() {
        if (interruptor == null) {
            interruptor = new Interruptible() {
                public void interrupt(Thread target) {
                    synchronized (closeLock) {
                        if (!open) return;
                        open = false;
                        interrupted = target;
                        try {
                            implCloseChannel();
                        } catch (IOException ignored) {
                        }
                    }
                }
            };
        }
        BlockedThreads.blockedOn(interruptor);
        Thread me = Thread.currentThread();
        if (me.isInterrupted()) interruptor.interrupt(me);
    }

    /**
     * Marks the end of an I/O operation: ClosedByInterruptException when an interrupt of this
     * thread closed the channel, AsynchronousCloseException when the channel was closed while the
     * operation ran and it did not complete.
     */
    protected final void end(boolean completed) throws AsynchronousCloseException {
        BlockedThreads.blockedOn(null);
        if (interrupted != null && interrupted == Thread.currentThread()) {
            interrupted = null;
            throw new ClosedByInterruptException();
        }
        if (!completed && !open) {
            throw new AsynchronousCloseException();
        }
    }
}
