package java.nio.channels;

/** A channel that can be closed asynchronously and whose blocked threads then return. */
public interface InterruptibleChannel extends Channel {
    void close() throws java.io.IOException;
}
