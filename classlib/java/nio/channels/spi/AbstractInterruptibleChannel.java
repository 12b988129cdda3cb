package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.Channel;
import java.nio.channels.InterruptibleChannel;

/** The open state and the one-time close of an interruptible channel. */
public abstract class AbstractInterruptibleChannel implements Channel, InterruptibleChannel {
    private final Object closeLock = new Object();
    private volatile boolean open = true;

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
    }

    /**
     * Marks the end of an I/O operation; AsynchronousCloseException when the channel was closed
     * while the operation ran and it did not complete.
     */
    protected final void end(boolean completed) throws AsynchronousCloseException {
        if (!completed && !open) {
            throw new AsynchronousCloseException();
        }
    }
}
