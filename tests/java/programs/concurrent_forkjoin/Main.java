import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CountedCompleter;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ForkJoinPool;
import java.util.concurrent.ForkJoinTask;
import java.util.concurrent.RecursiveAction;
import java.util.concurrent.RecursiveTask;
import java.util.concurrent.RejectedExecutionException;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Fork-join pools: recursive tasks, completers, exceptions, cancellation, helping joins and pool state. */
public class Main {
    static String rootCause(Throwable t) {
        Throwable r = t;
        while (r.getCause() != null) {
            r = r.getCause();
        }
        return t.getClass().getSimpleName() + " caused by " + r.getClass().getSimpleName() + "(" + r.getMessage() + ")";
    }

    static final class Fib extends RecursiveTask<Integer> {
        final int n;

        Fib(int n) {
            this.n = n;
        }

        protected Integer compute() {
            if (n <= 4) {
                return n <= 1 ? n : new Fib(n - 1).compute() + new Fib(n - 2).compute();
            }
            Fib f1 = new Fib(n - 1);
            f1.fork();
            Fib f2 = new Fib(n - 2);
            return f2.compute() + f1.join();
        }
    }

    static int fibSeq(int n) {
        return n <= 1 ? n : fibSeq(n - 1) + fibSeq(n - 2);
    }

    /** Merge sort: halves sorted by invokeAll, then merged. */
    static final class Sort extends RecursiveAction {
        final int[] a;
        final int[] tmp;
        final int lo;
        final int hi;

        Sort(int[] a, int[] tmp, int lo, int hi) {
            this.a = a;
            this.tmp = tmp;
            this.lo = lo;
            this.hi = hi;
        }

        protected void compute() {
            if (hi - lo <= 64) {
                Arrays.sort(a, lo, hi);
                return;
            }
            int mid = (lo + hi) >>> 1;
            invokeAll(new Sort(a, tmp, lo, mid), new Sort(a, tmp, mid, hi));
            int i = lo;
            int j = mid;
            for (int k = lo; k < hi; k++) {
                tmp[k] = (j >= hi || (i < mid && a[i] <= a[j])) ? a[i++] : a[j++];
            }
            System.arraycopy(tmp, lo, a, lo, hi - lo);
        }
    }

    /** Sum of squares over a range: leaves forked with pending counts, results combined in onCompletion. */
    static final class Squares extends CountedCompleter<Long> {
        final int lo;
        final int hi;
        final int failAt;
        Squares left;
        Squares right;
        long result;

        Squares(Squares parent, int lo, int hi, int failAt) {
            super(parent);
            this.lo = lo;
            this.hi = hi;
            this.failAt = failAt;
        }

        public void compute() {
            if (hi - lo > 50) {
                int mid = (lo + hi) >>> 1;
                left = new Squares(this, lo, mid, failAt);
                right = new Squares(this, mid, hi, failAt);
                setPendingCount(1);
                right.fork();
                left.compute();
                return;
            }
            for (int i = lo; i < hi; i++) {
                if (i == failAt) {
                    throw new ArithmeticException("square " + i);
                }
                result += (long) i * i;
            }
            tryComplete();
        }

        public void onCompletion(CountedCompleter<?> caller) {
            if (left != null) {
                result = left.result + right.result;
            }
        }

        public Long getRawResult() {
            return result;
        }
    }

    /** Counts leaves; the root completes by propagateCompletion without onCompletion calls. */
    static final class Leaves extends CountedCompleter<Void> {
        final int depth;
        final AtomicInteger leaves;
        final AtomicInteger completions;

        Leaves(CountedCompleter<?> parent, int depth, AtomicInteger leaves, AtomicInteger completions) {
            super(parent);
            this.depth = depth;
            this.leaves = leaves;
            this.completions = completions;
        }

        public void compute() {
            if (depth > 0) {
                addToPendingCount(3);
                for (int i = 0; i < 3; i++) {
                    new Leaves(this, depth - 1, leaves, completions).fork();
                }
            } else {
                leaves.incrementAndGet();
            }
            propagateCompletion();
        }

        public void onCompletion(CountedCompleter<?> caller) {
            completions.incrementAndGet();
        }
    }

    static final class Leaf extends RecursiveTask<Long> {
        final int base;

        Leaf(int base) {
            this.base = base;
        }

        protected Long compute() {
            long s = 0;
            for (int i = 0; i < 10; i++) {
                s += base + i;
            }
            return s;
        }
    }

    /** invokeAll over a collection of groups, each of which invokes its own leaves. */
    static final class Group extends RecursiveTask<Long> {
        final int index;

        Group(int index) {
            this.index = index;
        }

        protected Long compute() {
            List<Leaf> leaves = new ArrayList<Leaf>();
            for (int i = 0; i < 5; i++) {
                leaves.add(new Leaf(index * 100 + i));
            }
            long s = 0;
            for (Leaf l : invokeAll(leaves)) {
                s += l.join();
            }
            return s;
        }
    }

    static final class Groups extends RecursiveTask<Long> {
        final int count;

        Groups(int count) {
            this.count = count;
        }

        protected Long compute() {
            List<Group> groups = new ArrayList<Group>();
            for (int i = 0; i < count; i++) {
                groups.add(new Group(i));
            }
            invokeAll(groups);
            long s = 0;
            for (Group g : groups) {
                s += g.getRawResult();
            }
            return s;
        }
    }

    static final class Thrower extends RecursiveTask<Integer> {
        final RuntimeException toThrow;

        Thrower(RuntimeException toThrow) {
            this.toThrow = toThrow;
        }

        protected Integer compute() {
            if (toThrow != null) {
                throw toThrow;
            }
            return 1;
        }
    }

    /** An exception class a joiner cannot copy (no no-argument or cause constructor). */
    static final class Unique extends RuntimeException {
        Unique(String message) {
            super(message);
        }
    }

    static <T extends Throwable> void sneaky(Throwable t) throws T {
        @SuppressWarnings("unchecked")
        T cast = (T) t;
        throw cast;
    }

    static void computations() {
        ForkJoinPool pool = new ForkJoinPool(4);
        System.out.println("fib(24) pool " + pool.invoke(new Fib(24)) + " common " + ForkJoinPool.commonPool().invoke(new Fib(20))
                           + " direct " + new Fib(18).invoke() + " expected " + fibSeq(24) + " " + fibSeq(20) + " " + fibSeq(18));
        Random rnd = new Random(42);
        int[] data = new int[50000];
        for (int i = 0; i < data.length; i++) {
            data[i] = rnd.nextInt();
        }
        int[] copy = data.clone();
        Arrays.sort(copy);
        pool.invoke(new Sort(data, new int[data.length], 0, data.length));
        System.out.println("merge sort of 50000 equals Arrays.sort " + Arrays.equals(data, copy));

        long expected = 0;
        for (int i = 0; i < 20000; i++) {
            expected += (long) i * i;
        }
        Squares sq = new Squares(null, 0, 20000, -1);
        System.out.println("completer squares " + pool.invoke(sq) + " expected " + expected + " done " + sq.isDone()
                           + " normally " + sq.isCompletedNormally());
        AtomicInteger leaves = new AtomicInteger();
        AtomicInteger completions = new AtomicInteger();
        Leaves lv = new Leaves(null, 6, leaves, completions);
        ForkJoinPool.commonPool().invoke(lv);
        System.out.println("propagateCompletion leaves " + leaves.get() + " onCompletion calls " + completions.get()
                           + " root done " + lv.isDone());

        long groupsExpected = 0;
        for (int g = 0; g < 3000; g++) {
            for (int i = 0; i < 5; i++) {
                for (int k = 0; k < 10; k++) {
                    groupsExpected += g * 100 + i + k;
                }
            }
        }
        System.out.println("nested invokeAll of 3000 groups of 5: " + pool.invoke(new Groups(3000)) + " expected "
                           + groupsExpected);
        pool.shutdown();
    }

    static void exceptions() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(2);
        Unique unique = new Unique("only one");
        Thrower t = new Thrower(unique);
        try {
            pool.invoke(t);
        } catch (Unique e) {
            System.out.println("join rethrows the same uncopyable exception " + (e == unique) + ", getException same "
                               + (t.getException() == unique));
        }
        try {
            pool.invoke(new Thrower(new IllegalStateException("bad state")));
        } catch (IllegalStateException e) {
            System.out.println("join: " + rootCause(e));
        }
        try {
            pool.submit(new Thrower(new IllegalArgumentException("bad arg"))).get();
        } catch (ExecutionException e) {
            System.out.println("get: " + rootCause(e));
        }
        RecursiveTask<Integer> checked = new RecursiveTask<Integer>() {
            protected Integer compute() {
                Main.<RuntimeException>sneaky(new java.io.IOException("undeclared"));
                return 0;
            }
        };
        try {
            pool.invoke(checked);
        } catch (Exception e) {
            System.out.println("undeclared checked exception: " + rootCause(e) + " is IOException "
                               + (e instanceof java.io.IOException));
        }
        Thrower quiet = new Thrower(new UnsupportedOperationException("quietly"));
        pool.execute(quiet);
        quiet.quietlyJoin();
        System.out.println("quietlyJoin returns: done " + quiet.isDone() + " abnormally " + quiet.isCompletedAbnormally()
                           + " cancelled " + quiet.isCancelled() + " exception " + rootCause(quiet.getException()));

        Squares failing = new Squares(null, 0, 20000, 12345);
        try {
            pool.invoke(failing);
        } catch (ArithmeticException e) {
            System.out.println("completer leaf failure reaches the root: " + rootCause(e) + " root abnormal "
                               + failing.isCompletedAbnormally());
        }
        try {
            ForkJoinTask.invokeAll(new Fib(10), new Thrower(new IllegalStateException("second of two")));
        } catch (IllegalStateException e) {
            System.out.println("invokeAll pair: " + rootCause(e));
        }
        try {
            ForkJoinTask.invokeAll(new Fib(5), new Fib(6), null);
        } catch (NullPointerException e) {
            System.out.println("invokeAll with a null task throws NullPointerException");
        }
        ForkJoinTask<Integer> completed = new Fib(3);
        completed.completeExceptionally(new Exception("checked given"));
        try {
            completed.join();
        } catch (RuntimeException e) {
            System.out.println("completeExceptionally with a checked exception: " + rootCause(e));
        }
        pool.shutdown();
    }

    /** Runs in the only worker of a pool of one: nothing can steal what it forks. */
    static final class LocalQueue extends RecursiveTask<String> {
        final boolean async;

        LocalQueue(boolean async) {
            this.async = async;
        }

        protected String compute() {
            final AtomicInteger ran = new AtomicInteger();
            List<RecursiveAction> forked = new ArrayList<RecursiveAction>();
            for (int i = 0; i < 3; i++) {
                RecursiveAction a = new RecursiveAction() {
                    protected void compute() {
                        ran.incrementAndGet();
                    }
                };
                forked.add(a);
                a.fork();
            }
            StringBuilder sb = new StringBuilder();
            sb.append("queued ").append(getQueuedTaskCount());
            sb.append(", next local is fork #").append(forked.indexOf(peekNextLocalTask()));
            sb.append(", in pool ").append(inForkJoinPool());
            RecursiveAction last = forked.get(2);
            if (!async) {
                sb.append(", tryUnfork newest ").append(last.tryUnfork());
                sb.append(", tryUnfork oldest ").append(forked.get(0).tryUnfork());
                last.invoke();
            }
            RecursiveAction middle = forked.get(1);
            sb.append(", cancel queued ").append(middle.cancel(true));
            try {
                middle.join();
            } catch (CancellationException e) {
                sb.append(", join throws CancellationException");
            }
            forked.get(0).join();
            if (async) {
                last.join();
            }
            sb.append(", ran ").append(ran.get()).append(", cancelled ran ").append(middle.isCompletedNormally());
            RecursiveTask<Integer> timed = new RecursiveTask<Integer>() {
                protected Integer compute() {
                    return 42;
                }
            };
            timed.fork();
            try {
                sb.append(", timed get of its own fork ").append(timed.get(30, TimeUnit.SECONDS));
            } catch (Exception e) {
                sb.append(", timed get of its own fork fails ").append(e.getClass().getSimpleName());
            }
            return sb.toString();
        }
    }

    /** Runs task in a worker of pool for certain: the caller waits on a latch (a join may run the task itself). */
    static <T> T inWorker(ForkJoinPool pool, final ForkJoinTask<T> task) throws InterruptedException {
        final CountDownLatch done = new CountDownLatch(1);
        pool.execute(new Runnable() {
            public void run() {
                task.quietlyInvoke();
                done.countDown();
            }
        });
        done.await(60, TimeUnit.SECONDS);
        return task.join();
    }

    static void localQueues() throws InterruptedException {
        ForkJoinPool lifo = new ForkJoinPool(1);
        System.out.println("LIFO pool: " + inWorker(lifo, new LocalQueue(false)));
        ForkJoinPool fifo = new ForkJoinPool(1, ForkJoinPool.defaultForkJoinWorkerThreadFactory, null, true);
        System.out.println("async pool " + fifo.getAsyncMode() + ": " + inWorker(fifo, new LocalQueue(true)));
        lifo.shutdown();
        fifo.shutdown();
    }

    static void blocking() throws Exception {
        // A pool of one whose only worker blocks through managedBlock: a spare worker runs the task
        // that releases it.
        final ForkJoinPool pool = new ForkJoinPool(1);
        final CountDownLatch latch = new CountDownLatch(1);
        ForkJoinTask<String> waiter = pool.submit(new java.util.concurrent.Callable<String>() {
            public String call() throws Exception {
                pool.submit(new Runnable() {
                    public void run() {
                        latch.countDown();
                    }
                });
                ForkJoinPool.managedBlock(new ForkJoinPool.ManagedBlocker() {
                    public boolean block() throws InterruptedException {
                        latch.await();
                        return true;
                    }

                    public boolean isReleasable() {
                        return latch.getCount() == 0;
                    }
                });
                return "released";
            }
        });
        System.out.println("managedBlock in a pool of one: " + waiter.get(60, TimeUnit.SECONDS));

        // Tasks joining each other across a pool of two: every join waits on a task another runs.
        final ForkJoinPool two = new ForkJoinPool(2);
        final AtomicInteger count = new AtomicInteger();
        List<ForkJoinTask<?>> tasks = new ArrayList<ForkJoinTask<?>>();
        for (int i = 0; i < 200; i++) {
            tasks.add(two.submit(new Runnable() {
                public void run() {
                    new Fib(8).fork().join();
                    count.incrementAndGet();
                }
            }));
        }
        boolean quiet = two.awaitQuiescence(60, TimeUnit.SECONDS);
        boolean allDone = true;
        for (ForkJoinTask<?> t : tasks) {
            allDone &= t.isDone();
        }
        System.out.println("awaitQuiescence " + quiet + " tasks run " + count.get() + " all done " + allDone
                           + " quiescent " + two.isQuiescent() + " queued " + two.getQueuedTaskCount() + " submissions "
                           + two.getQueuedSubmissionCount() + " " + two.hasQueuedSubmissions());
        String state = two.toString();
        System.out.println("toString " + state.substring(state.indexOf('['), state.indexOf(", size")));
        two.shutdown();
        try {
            two.submit(new Fib(3));
        } catch (RejectedExecutionException e) {
            System.out.println("submit after shutdown throws RejectedExecutionException");
        }
        System.out.println("awaitTermination " + two.awaitTermination(60, TimeUnit.SECONDS) + " shutdown "
                           + two.isShutdown() + " terminated " + two.isTerminated() + " terminating "
                           + two.isTerminating());
        state = two.toString();
        System.out.println("toString " + state.substring(state.indexOf('['), state.indexOf(", size")));

        // shutdown lets queued tasks finish
        ForkJoinPool three = new ForkJoinPool(3);
        final AtomicInteger finished = new AtomicInteger();
        for (int i = 0; i < 100; i++) {
            three.execute(new Runnable() {
                public void run() {
                    new Fib(10).invoke();
                    finished.incrementAndGet();
                }
            });
        }
        three.shutdown();
        System.out.println("after shutdown all queued tasks ran " + three.awaitTermination(60, TimeUnit.SECONDS) + " "
                           + finished.get());
    }

    static void commonPool() {
        ForkJoinPool common = ForkJoinPool.commonPool();
        System.out.println("common parallelism " + ForkJoinPool.getCommonPoolParallelism() + " " + common.getParallelism()
                           + " same pool " + (common == ForkJoinPool.commonPool()));
        common.shutdown();
        common.shutdownNow();
        System.out.println("common pool ignores shutdown: " + common.isShutdown() + " " + common.isTerminated()
                           + " still runs " + common.invoke(new Fib(12)));
        // Run by a worker for certain: the caller only waits on a latch (a join may run the task itself)
        final String[] where = new String[1];
        final CountDownLatch done = new CountDownLatch(1);
        common.execute(new Runnable() {
            public void run() {
                ForkJoinTask<Boolean> sub = new RecursiveTask<Boolean>() {
                    protected Boolean compute() {
                        return getPool() == ForkJoinPool.commonPool();
                    }
                };
                where[0] = "forked from a worker runs in its pool " + sub.fork().join() + ", worker in pool "
                    + ForkJoinTask.inForkJoinPool();
                done.countDown();
            }
        });
        try {
            done.await(60, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            where[0] = "interrupted";
        }
        System.out.println(where[0] + ", main in pool " + ForkJoinTask.inForkJoinPool() + " pool of main "
                           + ForkJoinTask.getPool());
    }

    public static void main(String[] args) throws Exception {
        computations();
        exceptions();
        localQueues();
        blocking();
        commonPool();
    }
}
