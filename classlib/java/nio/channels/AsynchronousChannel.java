package java.nio.channels;

import java.io.IOException;

/** A channel whose operations run asynchronously; closing it fails the pending ones. */
public interface AsynchronousChannel extends Channel {
    @Override
    void close() throws IOException;
}
