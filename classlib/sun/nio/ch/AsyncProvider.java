package sun.nio.ch;

import java.io.IOException;
import java.nio.channels.AsynchronousChannelGroup;
import java.nio.channels.AsynchronousServerSocketChannel;
import java.nio.channels.AsynchronousSocketChannel;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ThreadFactory;

/** The built-in provider of asynchronous groups and socket channels. */
public final class AsyncProvider extends AsynchronousChannelProvider {
    public AsynchronousChannelGroup openAsynchronousChannelGroup(int nThreads, ThreadFactory threadFactory) {
        if (nThreads <= 0) throw new IllegalArgumentException("'nThreads' must be > 0");
        return new AsyncGroup(this, Executors.newFixedThreadPool(nThreads, threadFactory), false);
    }

    public AsynchronousChannelGroup openAsynchronousChannelGroup(ExecutorService executor, int initialSize) {
        if (executor == null) throw new NullPointerException();
        return new AsyncGroup(this, executor, false);
    }

    public AsynchronousServerSocketChannel openAsynchronousServerSocketChannel(AsynchronousChannelGroup group)
            throws IOException {
        return new AsyncServerSocket(this, AsyncGroup.of(group));
    }

    public AsynchronousSocketChannel openAsynchronousSocketChannel(AsynchronousChannelGroup group)
            throws IOException {
        return new AsyncSocket(this, AsyncGroup.of(group), null);
    }
}
