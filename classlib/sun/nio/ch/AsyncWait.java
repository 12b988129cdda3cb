package sun.nio.ch;

import java.io.IOException;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.InterruptedByTimeoutException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.Selector;
import java.util.concurrent.TimeUnit;

/**
 * An operation of a non-blocking channel carried out on a waiter thread: tried at once, then again
 * each time a selector of its own reports the channel ready, until it gives a result, fails, the
 * channel closes (AsynchronousCloseException) or its time is up (InterruptedByTimeoutException).
 */
abstract class AsyncWait<V> implements Runnable {
    private final SelectableChannel channel;
    private final int interest;
    private final long timeoutNanos;
    final AsyncOp<V> op;
    private volatile Selector selector;

    AsyncWait(SelectableChannel channel, int interest, long timeout, TimeUnit unit, AsyncOp<V> op) {
        this.channel = channel;
        this.interest = interest;
        this.timeoutNanos = timeout > 0 ? unit.toNanos(timeout) : 0;
        this.op = op;
    }

    /** The operation's result, or null while the channel is not ready for it. */
    abstract V attempt() throws IOException;

    /** Whether the channel was closed. */
    abstract boolean closed();

    /** Ends the operation's pending state on its channel (before the result is handed on). */
    abstract void finished(boolean timedOut);

    /** Makes a waiting attempt look at the channel again (after a close). */
    final void wakeup() {
        Selector s = selector;
        if (s != null) s.wakeup();
    }

    final void start() {
        AsyncGroup.await(this);
    }

    public final void run() {
        long deadline = timeoutNanos > 0 ? System.nanoTime() + timeoutNanos : 0;
        Selector sel = null;
        Throwable failure = null;
        V result = null;
        boolean timedOut = false;
        try {
            while (!op.isDone()) {
                if (closed()) throw new AsynchronousCloseException();
                result = attempt();
                if (result != null) break;
                if (sel == null) {
                    sel = Selector.open();
                    channel.register(sel, interest);
                    selector = sel;
                    continue;
                }
                long waitMillis = 0;
                if (deadline != 0) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0) {
                        timedOut = true;
                        throw new InterruptedByTimeoutException();
                    }
                    waitMillis = Math.max(1, TimeUnit.NANOSECONDS.toMillis(left));
                }
                sel.select(waitMillis);
                sel.selectedKeys().clear();
            }
        } catch (Throwable t) {
            failure = t instanceof IOException && !timedOut && closed() ? new AsynchronousCloseException() : t;
        } finally {
            selector = null;
            if (sel != null) {
                try {
                    sel.close();
                } catch (IOException e) {
                    // nothing is waiting on it any more
                }
            }
        }
        finished(timedOut);
        if (failure != null) {
            op.fail(failure);
        } else if (result != null) {
            op.complete(result);
        }
    }
}
