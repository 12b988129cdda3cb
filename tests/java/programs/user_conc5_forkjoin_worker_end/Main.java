import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A Runnable given to ForkJoinPool.execute that throws ends the worker that ran it: the worker's
// onTermination and then its thread's uncaught-exception handler (the pool's, else the default one)
// see the very exception, and the pool goes on with a new worker. Java 8's behaviour, pinned here:
// later releases hand the exception to the handler and keep the worker.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static final List<String> events = Collections.synchronizedList(new ArrayList<String>());

    static final class Worker extends ForkJoinWorkerThread {
        Worker(ForkJoinPool pool) { super(pool); }
        @Override protected void onTermination(Throwable exception) {
            if (exception != null) events.add("onTermination " + exception);
        }
    }

    static void executeFailureEndsWorker(boolean poolHandler) throws Exception {
        events.clear();
        CountDownLatch handled = new CountDownLatch(1);
        AtomicReference<Thread> handledBy = new AtomicReference<>();
        AtomicReference<Throwable> handledEx = new AtomicReference<>();
        Thread.UncaughtExceptionHandler h = (t, e) -> {
            events.add((poolHandler ? "pool handler " : "default handler ") + e);
            handledBy.set(t);
            handledEx.set(e);
            handled.countDown();
        };
        Thread.UncaughtExceptionHandler oldDefault = Thread.getDefaultUncaughtExceptionHandler();
        if (!poolHandler) Thread.setDefaultUncaughtExceptionHandler(h);
        ForkJoinPool pool = new ForkJoinPool(1, Worker::new, poolHandler ? h : null, false);
        try {
            AtomicReference<Thread> ranOn = new AtomicReference<>();
            IllegalStateException boom = new IllegalStateException("boom");
            pool.execute(() -> {
                ranOn.set(Thread.currentThread());
                events.add("task runs");
                throw boom;
            });
            p("handled " + handled.await(20, TimeUnit.SECONDS));
            Thread worker = ranOn.get();
            worker.join(20000);
            p("events " + events);
            p("same thread " + (handledBy.get() == worker) + ", same exception " + (handledEx.get() == boom));
            p("worker alive " + worker.isAlive() + ", is worker " + (worker instanceof Worker));
            // the pool goes on: a new worker runs the next task
            Thread next = pool.submit(() -> Thread.currentThread()).get(20, TimeUnit.SECONDS);
            p("next task on another thread " + (next != worker) + ", worker of pool " + (((ForkJoinWorkerThread) next).getPool() == pool));
            p("pool handler " + (pool.getUncaughtExceptionHandler() != null));
        } finally {
            pool.shutdown();
            p("terminated " + pool.awaitTermination(20, TimeUnit.SECONDS));
            Thread.setDefaultUncaughtExceptionHandler(oldDefault);
        }
    }

    public static void main(String[] args) throws Exception {
        p("-- execute failure, pool handler");
        executeFailureEndsWorker(true);
        p("-- execute failure, default handler");
        executeFailureEndsWorker(false);
    }
}
