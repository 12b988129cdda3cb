package sun.nio.ch;

import java.io.Closeable;
import java.io.IOException;
import java.nio.channels.AsynchronousChannelGroup;
import java.nio.channels.IllegalChannelGroupException;
import java.nio.channels.ShutdownChannelGroupException;
import java.nio.channels.spi.AsynchronousChannelProvider;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;

/**
 * A group of asynchronous channels: its executor runs their completion handlers. The waits for
 * readiness run on the shared waiter threads, so that a group with few threads cannot starve its
 * own operations. After shutdown the group ends when its last channel closes.
 */
final class AsyncGroup extends AsynchronousChannelGroup {
    private final ExecutorService executor;
    private final boolean isDefault;
    private final Set<Closeable> channels = new HashSet<Closeable>();
    private boolean shutdown;

    AsyncGroup(AsynchronousChannelProvider provider, ExecutorService executor, boolean isDefault) {
        super(provider);
        this.executor = executor;
        this.isDefault = isDefault;
    }

    /** Daemon threads with the given name prefix. */
    static ThreadFactory daemons(final String prefix) {
        return new ThreadFactory() {
            private int n;

            public synchronized Thread newThread(Runnable r) {
                Thread t = new Thread(r, prefix + (++n));
                t.setDaemon(true);
                return t;
            }
        };
    }

    private static final class Shared {
        static final AsyncGroup DEFAULT = new AsyncGroup(AsynchronousChannelProvider.provider(),
                Executors.newCachedThreadPool(daemons("async-channel-group-")), true);
        static final ExecutorService WAITERS = Executors.newCachedThreadPool(daemons("async-io-waiter-"));
    }

    static AsyncGroup defaultGroup() {
        return Shared.DEFAULT;
    }

    /** The group a channel opened with the given group argument joins (null: the default group). */
    static AsyncGroup of(AsynchronousChannelGroup group) {
        if (group == null) return defaultGroup();
        if (!(group instanceof AsyncGroup)) throw new IllegalChannelGroupException();
        return (AsyncGroup) group;
    }

    /** Runs a blocking wait of an operation on a waiter thread. */
    static void await(Runnable wait) {
        Shared.WAITERS.execute(wait);
    }

    synchronized void join(Closeable channel) {
        if (shutdown) throw new ShutdownChannelGroupException();
        channels.add(channel);
    }

    void leave(Closeable channel) {
        boolean end;
        synchronized (this) {
            channels.remove(channel);
            end = shutdown && channels.isEmpty();
        }
        if (end) executor.shutdown();
    }

    /** Throws ShutdownChannelGroupException once the group has ended. */
    void checkRunning() {
        if (isTerminated()) throw new ShutdownChannelGroupException();
    }

    /** Runs a completion handler on the group's threads (on a thread of its own once they are gone). */
    void dispatch(Runnable task) {
        try {
            executor.execute(task);
        } catch (RejectedExecutionException e) {
            Thread t = new Thread(task, "async-channel-late-handler");
            t.setDaemon(true);
            t.start();
        }
    }

    public boolean isShutdown() {
        synchronized (this) {
            return shutdown;
        }
    }

    public boolean isTerminated() {
        return executor.isTerminated();
    }

    public void shutdown() {
        if (isDefault) throw new UnsupportedOperationException("the default group cannot be shut down");
        boolean end;
        synchronized (this) {
            if (shutdown) return;
            shutdown = true;
            end = channels.isEmpty();
        }
        if (end) executor.shutdown();
    }

    public void shutdownNow() throws IOException {
        if (isDefault) throw new UnsupportedOperationException("the default group cannot be shut down");
        List<Closeable> open;
        synchronized (this) {
            shutdown = true;
            open = new ArrayList<Closeable>(channels);
        }
        for (Closeable c : open) {
            try {
                c.close();
            } catch (IOException e) {
                // the channel is closed regardless
            }
        }
        executor.shutdownNow();
    }

    public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
        return executor.awaitTermination(timeout, unit);
    }
}
