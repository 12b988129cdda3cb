package sun.nio.ch;

import java.nio.channels.CompletionHandler;
import java.util.concurrent.CancellationException;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;

/**
 * One asynchronous operation: the Future its initiator holds, or the completion handler that the
 * operation's executor runs when it ends. The first of complete, fail and cancel wins.
 */
final class AsyncOp<V> implements Future<V> {
    private static final int PENDING = 0, DONE = 1, FAILED = 2, CANCELLED = 3;

    /** What cancelling a pending operation does to its channel (the flag: may it interrupt). */
    interface Canceller {
        void cancelled(boolean mayInterruptIfRunning);
    }

    private final AsyncGroup group;
    private final CompletionHandler<V, Object> handler;
    private final Object attachment;
    private Canceller canceller;
    private int state = PENDING;
    private V result;
    private Throwable failure;

    @SuppressWarnings("unchecked")
    AsyncOp(AsyncGroup group, CompletionHandler<V, ?> handler, Object attachment) {
        this.group = group;
        this.handler = (CompletionHandler<V, Object>) handler;
        this.attachment = attachment;
    }

    synchronized void onCancel(Canceller c) {
        canceller = c;
    }

    boolean complete(final V value) {
        synchronized (this) {
            if (state != PENDING) return false;
            state = DONE;
            result = value;
            notifyAll();
        }
        if (handler != null) {
            group.dispatch(new Runnable() {
                public void run() {
                    handler.completed(value, attachment);
                }
            });
        }
        return true;
    }

    boolean fail(final Throwable exc) {
        synchronized (this) {
            if (state != PENDING) return false;
            state = FAILED;
            failure = exc;
            notifyAll();
        }
        if (handler != null) {
            group.dispatch(new Runnable() {
                public void run() {
                    handler.failed(exc, attachment);
                }
            });
        }
        return true;
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        Canceller c;
        synchronized (this) {
            if (state != PENDING) return false;
            state = CANCELLED;
            notifyAll();
            c = canceller;
        }
        if (c != null) c.cancelled(mayInterruptIfRunning);
        return true;
    }

    public synchronized boolean isCancelled() {
        return state == CANCELLED;
    }

    public synchronized boolean isDone() {
        return state != PENDING;
    }

    private V outcome() throws ExecutionException {
        if (state == CANCELLED) throw new CancellationException();
        if (state == FAILED) throw new ExecutionException(failure);
        return result;
    }

    public synchronized V get() throws InterruptedException, ExecutionException {
        while (state == PENDING) wait();
        return outcome();
    }

    public synchronized V get(long timeout, TimeUnit unit)
            throws InterruptedException, ExecutionException, TimeoutException {
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        while (state == PENDING) {
            long left = deadline - System.nanoTime();
            if (left <= 0) throw new TimeoutException();
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
        return outcome();
    }
}
