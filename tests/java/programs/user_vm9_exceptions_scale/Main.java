import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// Exceptions at scale, as a busy server meets them: many thousands thrown and caught across deep
// stacks (some with causes and suppressed exceptions, some without stack traces; all thrown
// explicitly, as the JDK's compiled code may share the implicit ones), recursion into
// StackOverflowError and recovery several times in a row, all on several threads at once; the
// counts and the traces' shapes must come out the same on every thread.
public class Main {
    static final class Failure extends RuntimeException {
        final int depth;
        Failure(int depth, Throwable cause) {
            super("depth " + depth, cause);
            this.depth = depth;
        }
    }

    static final class Quiet extends Exception {
        Quiet(String m) { super(m, null, false, false); }
    }

    static final class Resource implements AutoCloseable {
        final int id;
        Resource(int id) { this.id = id; }
        public void close() throws Exception {
            if (id % 3 == 0) throw new IllegalStateException("close " + id);
        }
    }

    static int dive(int depth, int round) throws Quiet {
        if (depth == 0) {
            switch (round % 4) {
                case 0: throw new Failure(round, null);
                case 1: throw new Quiet("quiet " + round);
                case 2: return Integer.parseInt("x" + round);   // NumberFormatException
                default: return "abc".substring(round % 3 + 4).length();  // StringIndexOutOfBoundsException
            }
        }
        return dive(depth - 1, round) + 1;
    }

    static int recurse(int n) {
        return n == Integer.MIN_VALUE ? 0 : recurse(n + 1) + 1;
    }

    static String work(int thread, int rounds) {
        int failures = 0, quiet = 0, format = 0, bounds = 0, traceFrames = 0, suppressed = 0;
        for (int r = 0; r < rounds; r++) {
            try {
                try (Resource a = new Resource(r); Resource b = new Resource(r + 1)) {
                    dive(50, r);
                }
            } catch (Failure f) {
                failures++;
                suppressed += f.getSuppressed().length;
                if (r % 997 == 0) traceFrames += f.getStackTrace().length >= 50 ? 1 : 0;
            } catch (Quiet q) {
                quiet++;
                suppressed += q.getSuppressed().length;
                if (q.getStackTrace().length != 0) throw new AssertionError("quiet exception has a trace");
            } catch (NumberFormatException e) {
                format++;
                suppressed += e.getSuppressed().length;
            } catch (StringIndexOutOfBoundsException e) {
                bounds++;
                suppressed += e.getSuppressed().length;
            } catch (IllegalStateException e) {
                throw new AssertionError("close failure without a failure of the body", e);
            } catch (Exception e) {
                throw new AssertionError(e);
            }
        }
        int overflows = 0;
        for (int i = 0; i < 3; i++) {
            try {
                recurse(0);
            } catch (StackOverflowError e) {
                overflows++;
            }
        }
        // the stack is usable again: a chain of causes built after the overflows
        Throwable chain = null;
        for (int i = 0; i < 20; i++) chain = new Failure(i, chain);
        int causes = 0;
        for (Throwable t = chain; t != null; t = t.getCause()) causes++;
        return "failures=" + failures + " quiet=" + quiet + " format=" + format + " bounds=" + bounds + " suppressed="
                + suppressed + " deepTraces=" + traceFrames + " overflows=" + overflows + " causes=" + causes;
    }

    public static void main(String[] args) throws Exception {
        final int rounds = 25000;
        System.out.println("main: " + work(0, rounds));
        int threads = 4;
        ExecutorService pool = Executors.newFixedThreadPool(threads, new ThreadFactory() {
            public Thread newThread(Runnable r) {
                return new Thread(null, r, "worker", 1 << 20);
            }
        });
        List<Future<String>> results = new ArrayList<Future<String>>();
        for (int t = 0; t < threads; t++) {
            final int id = t + 1;
            results.add(pool.submit(new Callable<String>() {
                public String call() { return work(id, rounds); }
            }));
        }
        Set<String> distinct = new TreeSet<String>();
        for (Future<String> f : results) distinct.add(f.get());
        pool.shutdown();
        System.out.println("threads agree: " + (distinct.size() == 1) + " " + distinct);
    }
}
