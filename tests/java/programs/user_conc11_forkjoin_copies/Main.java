import java.io.IOException;
import java.util.*;
import java.util.concurrent.*;

// A failing fork/join computation as a report generator sees it: a failure reaches each joiner
// as the thrown exception itself when the joiner met it in the same thread, else as a new
// exception of its class with the failure as cause. The tree records which thread ran each task,
// so the number of copies at the top is checked against the threads the failure crossed, whatever
// the schedule. A table of exception classes shows how each one is copied (or not) across threads.
public class Main {
    static volatile Throwable thrownAtLeaf;

    static final class Node extends RecursiveTask<Integer> {
        final int lo, hi, failAt;
        volatile Thread runner;
        volatile Node failedChild;
        Node(int lo, int hi, int failAt) { this.lo = lo; this.hi = hi; this.failAt = failAt; }
        protected Integer compute() {
            runner = Thread.currentThread();
            if (hi - lo == 1) {
                if (lo == failAt) {
                    IllegalStateException e = new IllegalStateException("leaf " + lo);
                    thrownAtLeaf = e;
                    throw e;
                }
                return lo;
            }
            int mid = (lo + hi) >>> 1;
            Node left = new Node(lo, mid, failAt), right = new Node(mid, hi, failAt);
            left.fork();
            right.fork();
            int sum;
            try { sum = right.join(); } catch (RuntimeException e) { failedChild = right; throw e; }
            try { sum += left.join(); } catch (RuntimeException e) { failedChild = left; throw e; }
            return sum;
        }
    }

    /** Threads crossed on the way from the failing leaf up to the root, and from the root to the caller. */
    static int crossings(Node root, Thread caller) {
        int n = root.runner != caller ? 1 : 0;
        for (Node at = root; at.failedChild != null; at = at.failedChild) {
            if (at.failedChild.runner != at.runner) n++;
        }
        return n;
    }

    static String checkChain(Throwable top, int expectedCopies) {
        int depth = 0;
        Throwable innermost = top;
        for (Throwable t = top; t != null; t = t.getCause()) {
            if (t.getClass() != IllegalStateException.class) return "copy of another class: " + t;
            if (t.getCause() != null && !t.getMessage().equals(t.getCause().toString())) return "copy message " + t.getMessage();
            innermost = t;
            depth++;
        }
        if (innermost != thrownAtLeaf) return "innermost is not the thrown exception: " + innermost;
        return depth - 1 == expectedCopies ? "ok" : "copies " + (depth - 1) + " expected " + expectedCopies;
    }

    static void treeFailures() throws Exception {
        Set<String> results = new TreeSet<>();
        for (int parallelism = 1; parallelism <= 4; parallelism++) {
            ForkJoinPool pool = new ForkJoinPool(parallelism);
            for (int round = 0; round < 6; round++) {
                Node root = new Node(0, 32, 5 + round * 4);
                try {
                    pool.invoke(root);
                    results.add("no failure");
                } catch (IllegalStateException e) {
                    results.add("invoke " + checkChain(e, crossings(root, Thread.currentThread())));
                }
                Node viaGet = new Node(0, 16, 3 + round);
                try {
                    pool.submit(viaGet).get();
                    results.add("no failure");
                } catch (ExecutionException e) {
                    results.add("get " + checkChain(e.getCause(), crossings(viaGet, Thread.currentThread())));
                }
            }
            pool.shutdown();
            pool.awaitTermination(10, TimeUnit.SECONDS);
        }
        // The caller runs the whole tree itself in a pool of one where nothing is forked away:
        Node alone = new Node(0, 1, 0);
        try { alone.invoke(); } catch (IllegalStateException e) { results.add("alone same object " + (e == thrownAtLeaf)); }
        System.out.println("tree failures: " + results);
    }

    public static class NoArgOnly extends RuntimeException {
        public NoArgOnly() { }
        public NoArgOnly(String m) { super(m); }
    }
    public static class MessageOnly extends RuntimeException {
        public MessageOnly(String m) { super(m); }
    }
    private static class Hidden extends RuntimeException {
        public Hidden(Throwable cause) { super(cause); }
        public Hidden(String m) { super(m); }
    }
    public static class CauseTaken extends RuntimeException {
        public CauseTaken() { super("taken", new Error("first")); }
        public CauseTaken(String m) { super(m); }
    }

    static String chain(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (; t != null; t = t.getCause()) {
            if (sb.length() > 0) sb.append(" <- ");
            sb.append(t);
        }
        return sb.toString();
    }

    /** Runs a task failing with ex in another thread, then reads the failure here and there. */
    static void copyRow(String label, Throwable ex) throws Exception {
        ForkJoinTask<Object> t = ForkJoinTask.adapt(new Callable<Object>() {
            public Object call() throws Exception {
                if (ex instanceof Error) throw (Error) ex;
                throw (Exception) ex;
            }
        });
        Throwable[] inRunner = new Throwable[3];
        Thread runner = new Thread(() -> {
            try { t.invoke(); } catch (Throwable e) { inRunner[0] = e; }
            try { t.join(); } catch (Throwable e) { inRunner[1] = e; }
            inRunner[2] = t.getException();
        }, "runner");
        runner.start();
        runner.join();
        Throwable recorded = inRunner[0];
        System.out.println(label + ": runner sees " + chain(recorded) + " same each time "
            + (inRunner[1] == recorded && inRunner[2] == recorded));
        Throwable joined = null;
        try { t.join(); } catch (Throwable e) { joined = e; }
        Throwable got = null;
        try { t.get(); } catch (ExecutionException e) { got = e.getCause(); }
        Throwable e1 = t.getException(), e2 = t.getException();
        System.out.println("  other thread join " + chain(joined));
        System.out.println("  get cause " + chain(got) + "; getException twice: fresh " + (e1 != e2) + " original " + (e1 == recorded)
            + "; cause is recorded " + (joined == recorded || joined.getCause() == recorded));
    }

    static void copyTable() throws Exception {
        copyRow("state", new IllegalStateException("bad state"));
        copyRow("no-arg only", new NoArgOnly("only message"));
        copyRow("message only", new MessageOnly("kept"));
        copyRow("hidden class", new Hidden("not public"));
        copyRow("cause already set", new CauseTaken("second"));
        copyRow("assertion", new AssertionError("assert 1"));
        copyRow("checked", new IOException("disk"));
    }

    /** completeExceptionally from a plain thread, joined by a worker: the worker sees a copy. */
    static void completedElsewhere() throws Exception {
        ForkJoinPool pool = new ForkJoinPool(1);
        ForkJoinTask<String> target = new RecursiveTask<String>() {
            protected String compute() { return "never"; }
        };
        Thread completer = new Thread(() -> target.completeExceptionally(new UnsupportedOperationException("from plain thread")));
        completer.start();
        completer.join();
        Future<String> f = pool.submit(() -> {
            try { target.join(); return "joined"; } catch (UnsupportedOperationException e) { return "worker: " + chain(e); }
        });
        System.out.println(f.get());
        ForkJoinTask<String> checked = new RecursiveTask<String>() {
            protected String compute() { return "never"; }
        };
        checked.completeExceptionally(new IOException("wrapped"));
        try { checked.join(); } catch (RuntimeException e) { System.out.println("checked in same thread: " + chain(e)); }
        pool.shutdown();
    }

    public static void main(String[] args) throws Exception {
        treeFailures();
        copyTable();
        completedElsewhere();
    }
}
