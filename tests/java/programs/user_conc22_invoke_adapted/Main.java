import java.util.*;
import java.util.concurrent.*;

// invokeAny and invokeAll of each kind of pool a service gets from Executors or builds itself: what
// comes back when every task fails, when some fail, when the time runs out, and for bad arguments.
// A fork-join pool runs a Callable as a task that turns a checked exception into a
// RuntimeException, and a failure read from another thread than the one that ran the task is a new
// exception of the same class caused by the original: the texts show both.
public class Main {
    interface A { Object run() throws Exception; }
    static String t(A a) { try { return "ok " + a.run(); } catch (Throwable e) { return e + (e.getCause() != null ? " cause " + e.getCause() : ""); } }
    public static void main(String[] args) throws Exception {
        ExecutorService[] ess = {Executors.newFixedThreadPool(2), new ForkJoinPool(2), Executors.newSingleThreadExecutor(), Executors.newWorkStealingPool(2)};
        for (ExecutorService es : ess) {
            List<Callable<String>> failing = Arrays.asList(() -> { throw new java.io.IOException("one"); }, () -> { throw new java.io.IOException("one"); });
            System.out.println("any all failing: " + t(() -> es.invokeAny(failing)));
            System.out.println("any empty: " + t(() -> es.invokeAny(new ArrayList<Callable<String>>())));
            System.out.println("all empty: " + t(() -> es.invokeAll(new ArrayList<Callable<String>>())));
            System.out.println("any null first: " + t(() -> es.invokeAny(Arrays.asList(null, () -> "a"))));
            System.out.println("all null elem: " + t(() -> es.invokeAll(Arrays.asList(() -> "a", null))));
            System.out.println("any null: " + t(() -> es.invokeAny(null)));
            System.out.println("any timed out: " + t(() -> es.invokeAny(Arrays.asList(() -> { Thread.sleep(2000); return "slow"; }), 20, TimeUnit.MILLISECONDS)));
            CountDownLatch never = new CountDownLatch(1);
            List<Future<String>> fs = es.invokeAll(Arrays.asList(() -> "quick", () -> { never.await(); return "blocked"; }), 2000, TimeUnit.MILLISECONDS);
            StringBuilder sb = new StringBuilder("all timed:");
            for (Future<String> f : fs) sb.append(" done=").append(f.isDone()).append(" cancelled=").append(f.isCancelled()).append(" ").append(t(f::get));
            System.out.println(sb);
            List<Future<String>> mixed = es.invokeAll(Arrays.asList(() -> "fine", () -> { throw new IllegalStateException("bad"); }));
            StringBuilder sb2 = new StringBuilder("all mixed:");
            for (Future<String> f : mixed) sb2.append(" ").append(t(f::get));
            System.out.println(sb2);
            System.out.println("one succeeds: " + t(() -> es.invokeAny(Arrays.asList(() -> { throw new IllegalStateException("x"); }, () -> "winner"))));
            es.shutdownNow();
            System.out.println("terminated " + es.awaitTermination(10, TimeUnit.SECONDS));
            System.out.println("after shutdown any: " + t(() -> es.invokeAny(Arrays.asList(() -> "x"))).replaceAll("@[0-9a-f]+.*", "@"));
        }
    }
}
