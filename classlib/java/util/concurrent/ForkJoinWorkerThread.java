package java.util.concurrent;

/** A daemon thread of a ForkJoinPool that runs the pool's tasks; it owns one deque of the pool. */
public class ForkJoinWorkerThread extends Thread {
    final ForkJoinPool pool;
    final ForkJoinPool.WorkQueue workQueue;
    int poolIndex;

    protected ForkJoinWorkerThread(ForkJoinPool pool) {
        super(pool.workerNamePrefix);
        this.pool = pool;
        setDaemon(true);
        this.workQueue = pool.registerWorker(this);
    }

    public ForkJoinPool getPool() {
        return pool;
    }

    public int getPoolIndex() {
        return poolIndex;
    }

    protected void onStart() {
    }

    protected void onTermination(Throwable exception) {
    }

    public void run() {
        Throwable exception = null;
        try {
            onStart();
            pool.runWorker(this);
        } catch (Throwable ex) {
            exception = ex;
        } finally {
            try {
                onTermination(exception);
            } catch (Throwable ex) {
                if (exception == null) {
                    exception = ex;
                }
            } finally {
                pool.deregisterWorker(this);
            }
        }
        if (exception != null) {
            ForkJoinTask.sneakyThrow(exception);
        }
    }
}
