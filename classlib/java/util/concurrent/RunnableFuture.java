package java.util.concurrent;

/** A future whose run method computes its result. */
public interface RunnableFuture<V> extends Runnable, Future<V> {
    void run();
}
