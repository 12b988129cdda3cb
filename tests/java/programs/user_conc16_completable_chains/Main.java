import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// An order service chains CompletableFuture stages: which exception each handler sees, how join and
// get report failures, obtrude, allOf/anyOf with failures, either/both combinators, async stages on a
// given executor, cancellation and the futures' texts.
// The output is Java 8's (expected.out): a future completed exceptionally shows as
// "[Completed exceptionally]", without the exception later releases append.
public class Main {
    static String desc(Throwable t) {
        if (t == null) return "null";
        String s = t.getClass().getSimpleName() + "(" + t.getMessage() + ")";
        if (t.getCause() != null && t.getCause() != t) s += " <- " + desc(t.getCause());
        return s;
    }
    static String state(CompletableFuture<?> f) {
        String t = f.toString();
        return t.substring(t.indexOf('[')) + " done=" + f.isDone() + " exc=" + f.isCompletedExceptionally() + " cancelled=" + f.isCancelled();
    }
    static String joinText(CompletableFuture<?> f) {
        try { return "join=" + f.join(); } catch (Throwable t) { return "join threw " + desc(t); }
    }
    static String getText(CompletableFuture<?> f) {
        try { return "get=" + f.get(); } catch (Throwable t) { return "get threw " + desc(t); }
    }
    @SuppressWarnings("unchecked") static String nowText(CompletableFuture<?> f) {
        try { return "getNow=" + ((CompletableFuture<Object>) f).getNow("absent"); } catch (Throwable t) { return "getNow threw " + desc(t); }
    }
    static void show(String label, CompletableFuture<?> f) {
        System.out.println(label + ": " + state(f) + (f.isDone() ? " | " + joinText(f) + " | " + getText(f) : "") + " | " + nowText(f));
    }

    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3, r -> { Thread t = new Thread(r, "orders"); t.setDaemon(true); return t; });

        // What each stage sees of a failure at the source
        CompletableFuture<Integer> src = new CompletableFuture<>();
        List<String> seen = Collections.synchronizedList(new ArrayList<>());
        CompletableFuture<Integer> mapped = src.thenApply(x -> x + 1);
        CompletableFuture<Integer> handled = mapped.handle((v, t) -> { seen.add("handle v=" + v + " t=" + desc(t)); return -1; });
        CompletableFuture<Integer> watched = mapped.whenComplete((v, t) -> seen.add("whenComplete t=" + desc(t)));
        CompletableFuture<Integer> rescued = mapped.exceptionally(t -> { seen.add("exceptionally t=" + desc(t)); return 0; });
        CompletableFuture<Integer> direct = src.exceptionally(t -> { seen.add("direct exceptionally t=" + desc(t)); return 7; });
        System.out.println("dependents before: src=" + src.getNumberOfDependents() + " mapped=" + mapped.getNumberOfDependents());
        show("src pending", src);
        src.completeExceptionally(new IllegalStateException("stock"));
        for (String s : seen) System.out.println("  " + s);
        System.out.println("dependents after: src=" + src.getNumberOfDependents());
        show("src", src);
        show("mapped", mapped);
        show("handled", handled);
        show("watched", watched);
        show("rescued", rescued);
        show("direct", direct);

        // A function that throws: the stage fails with a CompletionException around it
        CompletableFuture<Integer> thrower = CompletableFuture.completedFuture(5).thenApply(x -> { throw new ArithmeticException("price " + x); });
        show("thrower", thrower);
        thrower.whenComplete((v, t) -> System.out.println("  whenComplete on thrower sees " + desc(t)));
        // A function that throws a CompletionException itself: kept as it is
        CompletableFuture<Integer> ce = CompletableFuture.completedFuture(5).thenApply(x -> { throw new CompletionException("own", new java.io.IOException("disk")); });
        show("own completion", ce);
        CompletableFuture<Integer> ceBare = new CompletableFuture<>();
        ceBare.completeExceptionally(new CompletionException(new java.io.IOException("net")));
        show("completion set directly", ceBare);
        // whenComplete whose action throws after a failure keeps the first failure
        CompletableFuture<Integer> both = thrower.whenComplete((v, t) -> { throw new IllegalArgumentException("in action"); });
        show("whenComplete throws after failure", both);
        CompletableFuture<Integer> onlyAction = CompletableFuture.completedFuture(1).whenComplete((v, t) -> { throw new IllegalArgumentException("in action"); });
        show("whenComplete throws after success", onlyAction);
        // handle that throws, exceptionally that throws
        show("handle throws", CompletableFuture.completedFuture(1).handle((v, t) -> { throw new UnsupportedOperationException("h"); }));
        show("exceptionally rethrows", thrower.exceptionally(t -> { throw new IllegalStateException("again"); }));

        // the order dependents run in when a source completes: a tree of stages records each action
        List<String> order = new ArrayList<>();
        CompletableFuture<String> root = new CompletableFuture<>();
        CompletableFuture<String> s1 = root.thenApply(x -> { order.add("s1"); return x; });
        s1.thenRun(() -> order.add("s1.a"));
        CompletableFuture<String> s1b = s1.thenApply(x -> { order.add("s1.b"); return x; });
        s1b.thenRun(() -> order.add("s1.b.x"));
        s1b.whenComplete((v, t) -> order.add("s1.b.y"));
        s1b.thenAccept(v -> order.add("s1.b.z"));
        s1.thenRun(() -> order.add("s1.c"));
        root.thenRun(() -> order.add("r2"));
        CompletableFuture<String> s3 = root.thenApply(x -> { order.add("s3"); return x; });
        s3.thenRun(() -> order.add("s3.a"));
        s3.thenCombine(s1, (a, b) -> { order.add("s3+s1"); return a + b; }).thenRun(() -> order.add("s3+s1.next"));
        s3.thenRun(() -> order.add("s3.b"));
        root.thenRun(() -> order.add("r4"));
        root.complete("go");
        System.out.println("order: " + order);

        CompletableFuture<String> ob = CompletableFuture.completedFuture("first");
        System.out.println("complete on done: " + ob.complete("second") + " " + ob.join());
        ob.obtrudeValue("forced");
        show("obtrudeValue", ob);
        ob.obtrudeException(new IllegalStateException("recalled"));
        show("obtrudeException", ob);
        ob.obtrudeValue(null);
        show("obtrude null", ob);
        try { ob.obtrudeException(null); } catch (NullPointerException e) { System.out.println("obtrudeException(null) NPE"); }
        try { new CompletableFuture<String>().completeExceptionally(null); } catch (NullPointerException e) { System.out.println("completeExceptionally(null) NPE"); }

        // allOf / anyOf with failures
        CompletableFuture<String> okA = CompletableFuture.completedFuture("a");
        CompletableFuture<String> badB = new CompletableFuture<>(); badB.completeExceptionally(new IllegalArgumentException("b"));
        CompletableFuture<String> badC = new CompletableFuture<>(); badC.completeExceptionally(new IllegalStateException("c"));
        show("allOf ok+bad+bad", CompletableFuture.allOf(okA, badB, badC));
        show("allOf empty", CompletableFuture.allOf());
        show("anyOf empty", CompletableFuture.anyOf());
        show("anyOf bad first", CompletableFuture.anyOf(badB, okA));
        show("anyOf ok first", CompletableFuture.anyOf(okA, badB));
        CompletableFuture<String> late = new CompletableFuture<>();
        CompletableFuture<Void> all = CompletableFuture.allOf(okA, late);
        CompletableFuture<Object> any = CompletableFuture.anyOf(late, new CompletableFuture<String>());
        show("allOf pending", all);
        show("anyOf pending", any);
        late.complete("late");
        show("allOf after", all);
        show("anyOf after", any);

        // thenCompose, either, both
        CompletableFuture<Integer> composed = CompletableFuture.completedFuture(3).thenCompose(x -> CompletableFuture.supplyAsync(() -> x * 7, pool));
        composed.get(60, TimeUnit.SECONDS);
        show("compose", composed);
        show("compose to failure", CompletableFuture.completedFuture(3).thenCompose(x -> badB));
        // (only the class of the null pointer failure: its text differs between releases)
        CompletableFuture<Integer> toNull = CompletableFuture.completedFuture(3).thenCompose(x -> null);
        System.out.println("compose returns null: " + toNull.isCompletedExceptionally() + " " + toNull.handle((v, t) -> t.getClass().getSimpleName() + " <- " + t.getCause().getClass().getSimpleName()).join());
        CompletableFuture<Integer> never = new CompletableFuture<>();
        show("applyToEither", never.applyToEither(CompletableFuture.completedFuture(10), x -> x * 2));
        show("acceptEither failure", badB.acceptEither(new CompletableFuture<String>(), x -> System.out.println("no")));
        AtomicInteger ran = new AtomicInteger();
        show("runAfterBoth ok", okA.runAfterBoth(CompletableFuture.completedFuture(1), ran::incrementAndGet));
        show("runAfterBoth bad", okA.runAfterBoth(badC, ran::incrementAndGet));
        show("runAfterEither", never.runAfterEither(okA, ran::incrementAndGet));
        show("thenCombine", CompletableFuture.completedFuture(6).thenCombine(CompletableFuture.completedFuture(7), (a, b) -> a * b));
        show("thenAcceptBoth bad", badB.thenAcceptBoth(okA, (a, b) -> ran.incrementAndGet()));
        System.out.println("actions run: " + ran.get());

        // async on a given executor: runs in a pool thread
        CompletableFuture<String> where = CompletableFuture.supplyAsync(() -> Thread.currentThread().getName(), pool)
            .thenApplyAsync(n -> n + "/" + Thread.currentThread().getName(), pool);
        where.get(60, TimeUnit.SECONDS);
        show("async names", where);
        try { CompletableFuture.supplyAsync(() -> 1, null); } catch (NullPointerException e) { System.out.println("null executor NPE"); }
        CompletableFuture<Void> asyncFail = CompletableFuture.runAsync(() -> { throw new IllegalStateException("async"); }, pool);
        try { asyncFail.get(30, TimeUnit.SECONDS); } catch (ExecutionException e) { System.out.println("timed get: " + desc(e)); }
        show("runAsync fails", asyncFail);

        // cancel
        CompletableFuture<String> job = new CompletableFuture<>();
        CompletableFuture<Integer> after = job.thenApply(String::length);
        System.out.println("cancel: " + job.cancel(true) + " again: " + job.cancel(false) + " complete: " + job.complete("x"));
        show("cancelled", job);
        show("after cancelled", after);
        after.exceptionally(t -> { System.out.println("  dependent sees " + desc(t)); return 0; });
        CompletableFuture<String> timed = new CompletableFuture<>();
        try { timed.get(1, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("timeout: " + desc(e)); }
        Thread.currentThread().interrupt();
        try { timed.get(); } catch (InterruptedException e) { System.out.println("interrupted get: " + desc(e) + " flag=" + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        System.out.println("join ignores interrupt: " + CompletableFuture.completedFuture("v").join() + " flag=" + Thread.interrupted());

        // completed futures and dependents count
        CompletableFuture<String> hub = new CompletableFuture<>();
        for (int i = 0; i < 4; i++) hub.thenApply(s -> s + "!");
        hub.thenAccept(s -> {});
        System.out.println("hub dependents: " + hub.getNumberOfDependents());
        hub.complete("go");
        System.out.println("hub dependents after: " + hub.getNumberOfDependents());
        System.out.println("toDone: " + state(hub.toCompletableFuture()) + " same=" + (hub.toCompletableFuture() == hub));

        // many chained stages completed concurrently
        List<CompletableFuture<Integer>> parts = new ArrayList<>();
        for (int i = 1; i <= 200; i++) { final int n = i; parts.add(CompletableFuture.supplyAsync(() -> n, pool).thenApplyAsync(x -> x * x, pool)); }
        CompletableFuture<Integer> total = CompletableFuture.allOf(parts.toArray(new CompletableFuture[0]))
            .thenApply(v -> parts.stream().mapToInt(CompletableFuture::join).sum());
        System.out.println("sum of squares: " + total.get(60, TimeUnit.SECONDS));
        pool.shutdown();
        System.out.println("terminated: " + pool.awaitTermination(60, TimeUnit.SECONDS));
    }
}
