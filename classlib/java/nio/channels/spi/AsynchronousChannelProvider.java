package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.AsynchronousChannelGroup;
import java.nio.channels.AsynchronousServerSocketChannel;
import java.nio.channels.AsynchronousSocketChannel;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.ThreadFactory;

/** Makes asynchronous channel groups and socket channels; the system-wide one is built in. */
public abstract class AsynchronousChannelProvider {
    protected AsynchronousChannelProvider() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) sm.checkPermission(new RuntimePermission("asynchronousChannelProvider"));
    }

    private static final class Holder {
        static final AsynchronousChannelProvider PROVIDER = new sun.nio.ch.AsyncProvider();
    }

    public static AsynchronousChannelProvider provider() {
        return Holder.PROVIDER;
    }

    public abstract AsynchronousChannelGroup openAsynchronousChannelGroup(int nThreads, ThreadFactory threadFactory)
            throws IOException;

    public abstract AsynchronousChannelGroup openAsynchronousChannelGroup(ExecutorService executor, int initialSize)
            throws IOException;

    public abstract AsynchronousServerSocketChannel openAsynchronousServerSocketChannel(AsynchronousChannelGroup group)
            throws IOException;

    public abstract AsynchronousSocketChannel openAsynchronousSocketChannel(AsynchronousChannelGroup group)
            throws IOException;
}
