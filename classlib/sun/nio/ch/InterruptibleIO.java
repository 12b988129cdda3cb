package sun.nio.ch;

import java.nio.channels.AsynchronousCloseException;

/** A channel's begin and end of a blocking operation, for ChannelFD.io. */
interface InterruptibleIO {
    boolean isOpen();

    boolean isRegistered();

    void beginIO();

    void endIO(boolean completed) throws AsynchronousCloseException;

    /** One operation: a count or an IOStatus. */
    interface Op {
        long run() throws java.io.IOException;
    }
}
