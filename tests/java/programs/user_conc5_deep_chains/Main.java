import java.util.*;
import java.util.concurrent.*;

// Long chains of stages that complete one another in the completing thread: a root completed
// after twenty thousand dependents were added to it completes every one of them (values,
// composed stages that are complete already, failures passed along), and a chain whose inner
// stages a pool completes before they are composed ends too. A future completed from inside an
// action runs its own dependents before complete returns.
public class Main {
    static final int N = 20000;

    public static void main(String[] args) throws Exception {
        CompletableFuture<Integer> root = new CompletableFuture<>();
        CompletableFuture<Integer> applied = root;
        for (int i = 0; i < N; i++) applied = applied.thenApply(v -> v + 1);
        root.complete(0);
        System.out.println("thenApply chain: " + applied.getNow(-1));

        CompletableFuture<Integer> root2 = new CompletableFuture<>();
        CompletableFuture<Integer> composed = root2;
        for (int i = 0; i < N; i++) composed = composed.thenCompose(v -> CompletableFuture.completedFuture(v + 2));
        root2.complete(1);
        System.out.println("thenCompose chain of complete stages: " + composed.getNow(-1));

        CompletableFuture<Integer> root3 = new CompletableFuture<>();
        CompletableFuture<Integer> failing = root3;
        for (int i = 0; i < N; i++) failing = failing.thenApply(v -> v * 2);
        CompletableFuture<String> handled = failing.handle((v, t) -> "handled " + t.getClass().getSimpleName()
                + " <- " + t.getCause().getMessage());
        root3.completeExceptionally(new IllegalStateException("at the root"));
        System.out.println("failure through the chain: " + failing.isCompletedExceptionally() + ", " + handled.getNow("none"));

        CompletableFuture<Integer> root4 = new CompletableFuture<>();
        CompletableFuture<Void> both = root4.thenCombine(root4, Integer::sum).thenAccept(v -> { });
        CompletableFuture<Integer> either = root4;
        for (int i = 0; i < N; i++) either = either.applyToEither(new CompletableFuture<Integer>(), v -> v + 1);
        root4.complete(7);
        System.out.println("combine done " + both.isDone() + ", either chain " + either.getNow(-1));

        ExecutorService ex = Executors.newFixedThreadPool(3);
        for (int round = 0; round < 5; round++) {
            CompletableFuture<Integer> chain = CompletableFuture.completedFuture(0);
            for (int i = 1; i <= 300; i++) {
                final int n = i;
                chain = chain.thenCompose(v -> CompletableFuture.supplyAsync(() -> v + n, ex));
            }
            System.out.println("pool chain " + round + ": " + chain.get(60, TimeUnit.SECONDS));
        }
        ex.shutdown();

        List<String> log = new ArrayList<>();
        CompletableFuture<Integer> a = new CompletableFuture<>(), b = new CompletableFuture<>();
        b.thenRun(() -> log.add("b's dependent"));
        a.thenRun(() -> { b.complete(1); log.add("after b.complete"); });
        a.complete(0);
        System.out.println("complete inside an action: " + log);
    }
}
