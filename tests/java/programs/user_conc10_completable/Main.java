import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// An order service composes asynchronous lookups with CompletableFuture: chains that complete on
// other threads, failures that travel down a chain (and how join, get and getNow wrap them),
// combinators over several futures, and the forced overwrites of obtrude.
public class Main {
    static final ExecutorService io = Executors.newFixedThreadPool(3, r -> { Thread t = new Thread(r, "io"); t.setDaemon(true); return t; });

    static String outcome(CompletableFuture<?> f) {
        StringBuilder sb = new StringBuilder();
        try { f.handle((v, t) -> null).get(); } catch (Exception e) { sb.append("wait failed "); }
        sb.append("done=").append(f.isDone()).append(" exc=").append(f.isCompletedExceptionally()).append(" cancelled=").append(f.isCancelled());
        try { sb.append(" join=").append(f.join()); }
        catch (CompletionException e) { sb.append(" join CompletionException(").append(e.getMessage()).append(", cause ").append(e.getCause()).append(")"); }
        catch (CancellationException e) { sb.append(" join ").append(e.getClass().getName()); }
        try { sb.append(" get=").append(f.get()); }
        catch (ExecutionException e) { sb.append(" get ExecutionException(").append(e.getMessage()).append(", cause ").append(e.getCause()).append(")"); }
        catch (CancellationException e) { sb.append(" get ").append(e.getClass().getName()); }
        catch (InterruptedException e) { sb.append(" interrupted"); }
        try { sb.append(" getNow=").append(f.getNow(null)); }
        catch (CompletionException e) { sb.append(" getNow CompletionException(cause ").append(e.getCause()).append(")"); }
        catch (CancellationException e) { sb.append(" getNow cancelled"); }
        return sb.toString();
    }

    static void chains() throws Exception {
        CompletableFuture<Integer> price = CompletableFuture.supplyAsync(() -> 40, io);
        CompletableFuture<Integer> tax = CompletableFuture.supplyAsync(() -> 2, io);
        CompletableFuture<String> total = price.thenCombine(tax, Integer::sum)
                .thenCompose(t -> CompletableFuture.supplyAsync(() -> "total " + t, io))
                .thenApply(String::toUpperCase);
        System.out.println("combine/compose: " + outcome(total));

        CompletableFuture<String> failed = CompletableFuture.supplyAsync(() -> { throw new IllegalStateException("no stock"); }, io);
        CompletableFuture<String> mapped = failed.thenApply(s -> s + "!");
        System.out.println("failed source: " + outcome(failed));
        System.out.println("dependent: " + outcome(mapped));
        System.out.println("exceptionally: " + outcome(mapped.exceptionally(t -> "recovered from " + t.getClass().getSimpleName() + "/" + t.getCause())));
        System.out.println("handle: " + outcome(failed.handle((v, t) -> "v=" + v + " t=" + t)));
        List<String> seen = new ArrayList<>();
        CompletableFuture<String> wc = failed.whenComplete((v, t) -> seen.add("saw " + t));
        System.out.println("whenComplete: " + outcome(wc) + " " + seen);
        CompletableFuture<String> wcThrows = CompletableFuture.completedFuture("ok").whenComplete((v, t) -> { throw new ArithmeticException("in action"); });
        System.out.println("whenComplete throwing on success: " + outcome(wcThrows));
        CompletableFuture<String> wcBoth = failed.whenComplete((v, t) -> { throw new ArithmeticException("second failure"); });
        System.out.println("whenComplete throwing on failure: " + outcome(wcBoth));

        // A failure already wrapped in a CompletionException is not wrapped again.
        CompletableFuture<String> pre = new CompletableFuture<>();
        pre.completeExceptionally(new CompletionException("wrapper", new java.io.IOException("disk")));
        System.out.println("pre-wrapped: " + outcome(pre));
        System.out.println("pre-wrapped dependent: " + outcome(pre.thenApply(s -> s)));
        CompletableFuture<String> thrownInStage = CompletableFuture.completedFuture("x").thenApply(s -> { throw new CompletionException(new java.io.IOException("io in stage")); });
        System.out.println("stage throws CompletionException: " + outcome(thrownInStage));
        CompletableFuture<String> errorStage = CompletableFuture.completedFuture("x").thenApply(s -> { throw new AssertionError("assert"); });
        System.out.println("stage throws error: " + outcome(errorStage));

        // Completing on another thread wakes the waiters.
        CompletableFuture<String> later = new CompletableFuture<>();
        CompletableFuture<Integer> len = later.thenApplyAsync(String::length, io);
        Thread completer = new Thread(() -> { try { Thread.sleep(20); } catch (InterruptedException e) { } later.complete("eleven char"); });
        completer.start();
        System.out.println("completed elsewhere: " + len.get(10, TimeUnit.SECONDS) + " second complete=" + later.complete("other"));
        completer.join();

        CompletableFuture<String> never = new CompletableFuture<>();
        System.out.println("getNow default=" + never.getNow("absent") + " deps=" + never.getNumberOfDependents());
        never.thenRun(() -> { });
        never.thenAccept(s -> { });
        System.out.println("deps after two=" + never.getNumberOfDependents());
        try { never.get(20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("timeout " + e.getMessage()); }
        System.out.println("cancel=" + never.cancel(true) + " " + outcome(never));
        try { never.join(); } catch (CancellationException e) { System.out.println("cancel cause=" + e.getCause()); }
    }

    static void combinators() throws Exception {
        CompletableFuture<String> a = new CompletableFuture<>(), b = new CompletableFuture<>(), c = new CompletableFuture<>();
        CompletableFuture<Void> all = CompletableFuture.allOf(a, b, c);
        CompletableFuture<Object> any = CompletableFuture.anyOf(a, b, c);
        b.complete("b first");
        System.out.println("anyOf=" + any.get() + " allOf done=" + all.isDone());
        a.completeExceptionally(new IllegalArgumentException("a bad"));
        System.out.println("allOf after failure done=" + all.isDone());
        c.complete("c");
        System.out.println("allOf: " + outcome(all));
        System.out.println("allOf empty: " + outcome(CompletableFuture.allOf()) + " anyOf empty done=" + CompletableFuture.anyOf().isDone());
        CompletableFuture<String> x = new CompletableFuture<>();
        CompletableFuture<Object> anyFail = CompletableFuture.anyOf(x, new CompletableFuture<String>());
        x.completeExceptionally(new ArithmeticException("x bad"));
        System.out.println("anyOf failing first: " + outcome(anyFail));
        try { CompletableFuture.allOf(a, null); } catch (NullPointerException e) { System.out.println("allOf null NPE"); }

        List<CompletableFuture<Integer>> parts = new ArrayList<>();
        for (int i = 1; i <= 20; i++) { final int n = i; parts.add(CompletableFuture.supplyAsync(() -> n * n, io)); }
        CompletableFuture<Integer> sum = CompletableFuture.allOf(parts.toArray(new CompletableFuture<?>[0]))
                .thenApply(v -> parts.stream().mapToInt(CompletableFuture::join).sum());
        System.out.println("sum of squares=" + sum.get());

        CompletableFuture<String> either = a.applyToEither(b, s -> "either " + s);
        System.out.println("applyToEither with a failed first: " + outcome(either));
        CompletableFuture<Void> both = b.runAfterBoth(c, () -> { });
        System.out.println("runAfterBoth: " + outcome(both));
        StringBuilder acc = new StringBuilder();
        b.thenAcceptBoth(c, (p, q) -> acc.append(p).append('+').append(q)).join();
        System.out.println("thenAcceptBoth " + acc);
    }

    static void obtrude() {
        CompletableFuture<String> f = CompletableFuture.completedFuture("first");
        f.obtrudeValue("forced");
        System.out.println("obtrudeValue: " + outcome(f));
        f.obtrudeException(new IllegalStateException("forced failure"));
        System.out.println("obtrudeException: " + outcome(f));
        f.obtrudeValue(null);
        System.out.println("obtrudeValue null: " + outcome(f));
        try { f.obtrudeException(null); } catch (NullPointerException e) { System.out.println("obtrudeException null NPE"); }
        try { f.completeExceptionally(null); } catch (NullPointerException e) { System.out.println("completeExceptionally null NPE"); }
        System.out.println("toString tail=" + f.toString().substring(f.toString().indexOf('[')));
        CompletableFuture<String> pending = new CompletableFuture<>();
        pending.thenApply(s -> s);
        String ts = pending.toString();
        System.out.println("pending toString tail=" + ts.substring(ts.indexOf('[')));
    }

    static void asyncThreads() throws Exception {
        Thread self = Thread.currentThread();
        CompletableFuture<Boolean> where = CompletableFuture.supplyAsync(() -> Thread.currentThread() != self);
        System.out.println("default async on another thread=" + where.get());
        CompletableFuture<String> onIo = CompletableFuture.supplyAsync(() -> Thread.currentThread().getName(), io);
        System.out.println("given executor thread=" + onIo.get());
        CompletableFuture<Void> runAsync = CompletableFuture.runAsync(() -> { throw new UnsupportedOperationException("run failed"); }, io);
        System.out.println("runAsync failed: " + outcome(runAsync));
        Executor rejecting = r -> { throw new RejectedExecutionException("full"); };
        try {
            CompletableFuture.supplyAsync(() -> "x", rejecting);
            System.out.println("no rejection");
        } catch (RejectedExecutionException e) {
            System.out.println("supplyAsync rejected: " + e.getMessage());
        }
        CompletableFuture<String> src = new CompletableFuture<>();
        CompletableFuture<String> dep = src.thenApplyAsync(s -> s, rejecting);
        src.complete("v");
        System.out.println("dependent on rejecting executor: " + outcome(dep));
    }

    public static void main(String[] args) throws Exception {
        chains();
        combinators();
        obtrude();
        asyncThreads();
    }
}
