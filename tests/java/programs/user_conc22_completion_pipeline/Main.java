import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// An order service chains lookups with CompletableFutures: failures travel down the chain wrapped
// in CompletionException, recovery stages see the wrapped or the bare cause depending on where the
// failure began, and join, get and getNow report it each in their own way.
public class Main {
    static String describe(Throwable t) {
        StringBuilder sb = new StringBuilder();
        for (Throwable c = t; c != null; c = c.getCause()) {
            if (sb.length() > 0) sb.append(" <- ");
            sb.append(c.getClass().getSimpleName()).append("(").append(c.getMessage()).append(")");
        }
        return sb.toString();
    }

    static void outcome(String what, CompletableFuture<?> f) {
        // join and get first, so the flags are read once the future has its outcome
        String join;
        try {
            join = "join=" + f.join();
        } catch (Throwable t) {
            join = "join threw " + describe(t);
        }
        String get;
        try {
            get = "get=" + f.get();
        } catch (Throwable t) {
            get = "get threw " + describe(t);
        }
        System.out.println(what + ": done=" + f.isDone() + " exc=" + f.isCompletedExceptionally()
            + " cancelled=" + f.isCancelled() + " " + join + " " + get);
    }

    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3);
        try {
            run(pool);
        } finally {
            pool.shutdown();
            pool.awaitTermination(10, TimeUnit.SECONDS);
        }
    }

    static void run(ExecutorService pool) throws Exception {
        // A failure raised in a supplier reaches dependents wrapped once.
        CompletableFuture<Integer> price = CompletableFuture.supplyAsync(() -> {
            throw new IllegalStateException("no price");
        }, pool);
        List<String> seen = Collections.synchronizedList(new ArrayList<>());
        CompletableFuture<Integer> doubled = price.thenApply(p -> p * 2);
        CompletableFuture<Integer> recovered = doubled.exceptionally(t -> {
            seen.add("exceptionally saw " + describe(t));
            return -1;
        });
        CompletableFuture<String> handled = price.handle((v, t) -> "handle saw " + v + " / " + describe(t));
        outcome("price", price);
        outcome("doubled", doubled);
        outcome("recovered", recovered);
        outcome("handled", handled);
        System.out.println(seen);

        // A failure put in by completeExceptionally is not wrapped at its source, only in dependents.
        CompletableFuture<String> manual = new CompletableFuture<>();
        CompletableFuture<String> after = manual.thenApply(String::trim);
        CompletableFuture<String> composed = manual.thenCompose(s -> CompletableFuture.completedFuture(s + "!"));
        manual.completeExceptionally(new ArithmeticException("bad input"));
        outcome("manual", manual);
        outcome("after", after);
        outcome("composed", composed);
        try {
            manual.getNow("absent");
        } catch (CompletionException e) {
            System.out.println("getNow threw " + describe(e));
        }
        System.out.println("getNow incomplete " + new CompletableFuture<String>().getNow("absent"));

        // A CompletionException passed in is kept as it is.
        CompletableFuture<String> wrapped = new CompletableFuture<>();
        wrapped.completeExceptionally(new CompletionException("outer", new java.io.IOException("disk")));
        outcome("wrapped", wrapped);
        outcome("wrapped dependent", wrapped.thenApply(s -> s));

        // thenCompose whose function returns a failed stage; and whose function throws.
        CompletableFuture<Integer> one = CompletableFuture.completedFuture(1);
        CompletableFuture<Integer> failedInner = one.thenCompose(v -> {
            CompletableFuture<Integer> f = new CompletableFuture<>();
            f.completeExceptionally(new UnsupportedOperationException("inner"));
            return f;
        });
        outcome("compose failed inner", failedInner);
        CompletableFuture<Integer> throwingFn = one.thenCompose(v -> {
            throw new IllegalArgumentException("fn");
        });
        outcome("compose throwing fn", throwingFn);

        // whenComplete keeps the source's outcome, unless its action throws on a normal result.
        CompletableFuture<String> ok = CompletableFuture.completedFuture("ok");
        outcome("whenComplete passes", ok.whenComplete((v, t) -> {}));
        outcome("whenComplete throws on success", ok.whenComplete((v, t) -> {
            throw new IllegalStateException("action");
        }));
        outcome("whenComplete throws on failure", manual.whenComplete((v, t) -> {
            throw new IllegalStateException("action");
        }));
        outcome("handle throws", ok.handle((v, t) -> {
            throw new IllegalStateException("handler");
        }));
        outcome("exceptionally throws", manual.exceptionally(t -> {
            throw new IllegalStateException("recovery");
        }));

        // Cancellation: the source and its dependents.
        CompletableFuture<String> slow = new CompletableFuture<>();
        CompletableFuture<Integer> len = slow.thenApply(String::length);
        System.out.println("cancel " + slow.cancel(true) + " again " + slow.cancel(true) + " complete after " + slow.complete("x"));
        outcome("cancelled", slow);
        outcome("dependent of cancelled", len);

        // Combining: both, either, all and any.
        CompletableFuture<Integer> a = CompletableFuture.supplyAsync(() -> 20, pool);
        CompletableFuture<Integer> b = CompletableFuture.supplyAsync(() -> 22, pool);
        outcome("combine", a.thenCombine(b, Integer::sum));
        outcome("combine with failed", a.thenCombine(manual, (x, y) -> x + y));
        outcome("both accept", a.thenAcceptBoth(b, (x, y) -> {}));
        outcome("all of", CompletableFuture.allOf(a, b, price));
        outcome("all of none", CompletableFuture.allOf());
        outcome("any of failed only", CompletableFuture.anyOf(price));
        outcome("any of completed", CompletableFuture.anyOf(CompletableFuture.completedFuture("first")));
        System.out.println("any of none done " + CompletableFuture.anyOf().isDone());

        // Timed get of an incomplete future, and a get interrupted.
        try {
            new CompletableFuture<String>().get(10, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timed get: " + describe(e));
        }
        Thread.currentThread().interrupt();
        try {
            new CompletableFuture<String>().get();
        } catch (InterruptedException e) {
            System.out.println("interrupted get: " + describe(e) + " flag " + Thread.currentThread().isInterrupted());
        }

        // obtrude replaces any outcome; dependents made before keep theirs.
        CompletableFuture<String> o = CompletableFuture.completedFuture("first");
        CompletableFuture<String> dep = o.thenApply(s -> s + "+");
        o.obtrudeException(new IllegalStateException("rewritten"));
        outcome("obtruded", o);
        outcome("dependent before obtrude", dep);
        o.obtrudeValue("again");
        outcome("obtruded value", o);

        // Dependents waiting on a future are counted until it completes.
        CompletableFuture<String> root = new CompletableFuture<>();
        root.thenApply(s -> s);
        root.thenAccept(s -> {});
        root.thenRun(() -> {});
        System.out.println("dependents " + root.getNumberOfDependents());
        root.complete("done");
        System.out.println("dependents after " + root.getNumberOfDependents());

        // Null arguments.
        String[] nulls = new String[3];
        try { CompletableFuture.completedFuture(1).thenApply(null); } catch (NullPointerException e) { nulls[0] = "thenApply"; }
        try { new CompletableFuture<String>().completeExceptionally(null); } catch (NullPointerException e) { nulls[1] = "completeExceptionally"; }
        try { CompletableFuture.allOf((CompletableFuture<?>) null); } catch (NullPointerException e) { nulls[2] = "allOf"; }
        System.out.println("null rejected by " + Arrays.toString(nulls));

        // A chain of 200 stages run on the pool adds up in order.
        CompletableFuture<Integer> chain = CompletableFuture.completedFuture(0);
        for (int i = 1; i <= 200; i++) {
            final int k = i;
            chain = chain.thenApplyAsync(v -> v + k, pool);
        }
        System.out.println("chain " + chain.join());
    }
}
