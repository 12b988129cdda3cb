import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

public class Main {
    static void p(Object o) { System.out.println(o); }

    static String state(CompletableFuture<?> f) {
        String s = f.toString();
        // the exception after "Completed exceptionally" is a later addition to the text
        return s.substring(s.indexOf('[')).replaceAll("^\\[Completed exceptionally: .*\\]$", "[Completed exceptionally]");
    }

    static String ex(Throwable t) {
        if (t == null) return "null";
        return t.getClass().getName() + ": " + t.getMessage() + (t.getCause() == null ? "" : " <- " + ex(t.getCause()));
    }

    @SuppressWarnings("unchecked") static void tryGet(String label, CompletableFuture<?> f0) {
        CompletableFuture<Object> f = (CompletableFuture<Object>) f0;
        try { p(label + " get=" + f.get()); } catch (Throwable t) { p(label + " get threw " + ex(t)); }
        try { p(label + " join=" + f.join()); } catch (Throwable t) { p(label + " join threw " + ex(t)); }
        try { p(label + " getNow=" + f.getNow("dflt")); } catch (Throwable t) { p(label + " getNow threw " + ex(t)); }
        try { p(label + " get(t)=" + f.get(1, TimeUnit.SECONDS)); } catch (Throwable t) { p(label + " get(t) threw " + ex(t)); }
        p(label + " done=" + f.isDone() + " cancelled=" + f.isCancelled() + " exc=" + f.isCompletedExceptionally()
          + " deps=" + f.getNumberOfDependents() + " " + state(f));
    }

    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(3);
        // chain
        CompletableFuture<Integer> a = CompletableFuture.supplyAsync(() -> 6, pool);
        CompletableFuture<Integer> b = CompletableFuture.supplyAsync(() -> 7, pool);
        CompletableFuture<Integer> prod = a.thenCombine(b, (x, y) -> x * y);
        CompletableFuture<String> comp = prod.thenCompose(v -> CompletableFuture.supplyAsync(() -> "v" + v, pool));
        p("compose " + comp.get());
        CompletableFuture<Void> acc = prod.thenAcceptBoth(b, (x, y) -> p("both " + x + "," + y));
        acc.join();
        p("runAfterBoth " + prod.runAfterBoth(a, () -> p("ran after both")).join());

        // allOf / anyOf
        List<CompletableFuture<Integer>> fs = new ArrayList<>();
        for (int i = 0; i < 5; i++) { final int k = i; fs.add(CompletableFuture.supplyAsync(() -> k * k, pool)); }
        CompletableFuture<Void> all = CompletableFuture.allOf(fs.toArray(new CompletableFuture[0]));
        p("allOf " + all.get());
        int sum = 0; for (CompletableFuture<Integer> f : fs) sum += f.join();
        p("sum " + sum);
        CompletableFuture<Object> any = CompletableFuture.anyOf(CompletableFuture.completedFuture("first"), new CompletableFuture<String>());
        p("anyOf " + any.get());
        p("anyOf empty done=" + CompletableFuture.anyOf().isDone() + " allOf empty=" + CompletableFuture.allOf().isDone() + " " + CompletableFuture.allOf().join());
        CompletableFuture<String> bad = new CompletableFuture<>();
        bad.completeExceptionally(new IllegalStateException("boom"));
        CompletableFuture<Void> allBad = CompletableFuture.allOf(CompletableFuture.completedFuture(1), bad);
        tryGet("allBad", allBad);
        CompletableFuture<Object> anyBad = CompletableFuture.anyOf(bad, new CompletableFuture<>());
        tryGet("anyBad", anyBad);

        // either
        CompletableFuture<String> never = new CompletableFuture<>();
        p("applyToEither " + never.applyToEither(CompletableFuture.completedFuture("x"), s -> s + "!").join());
        p("acceptEither " + never.acceptEither(CompletableFuture.completedFuture("y"), s -> p("accepted " + s)).join());
        p("runAfterEither " + CompletableFuture.completedFuture(1).runAfterEither(never, () -> p("ran either")).join());
        tryGet("eitherBad", bad.applyToEither(never, s -> s));

        // exception propagation
        CompletableFuture<Integer> thrower = CompletableFuture.supplyAsync(() -> { throw new ArithmeticException("div"); }, pool);
        tryGet("thrower", thrower);
        CompletableFuture<Integer> dep = thrower.thenApply(x -> x + 1);
        tryGet("dep", dep);
        p("exceptionally " + dep.exceptionally(t -> { p("exc saw " + ex(t)); return -1; }).join());
        p("handle " + dep.handle((v, t) -> "v=" + v + " t=" + ex(t)).join());
        CompletableFuture<Integer> wc = dep.whenComplete((v, t) -> p("whenComplete v=" + v + " t=" + ex(t)));
        tryGet("wc", wc);
        CompletableFuture<Integer> wcThrow = CompletableFuture.completedFuture(5).whenComplete((v, t) -> { throw new IllegalArgumentException("in action"); });
        tryGet("wcThrow", wcThrow);
        CompletableFuture<Integer> wcBoth = thrower.whenComplete((v, t) -> { throw new IllegalArgumentException("second"); });
        tryGet("wcBoth", wcBoth);
        CompletableFuture<Integer> handleThrow = thrower.handle((v, t) -> { throw new UnsupportedOperationException("h"); });
        tryGet("handleThrow", handleThrow);
        CompletableFuture<Integer> composeNull = CompletableFuture.completedFuture(1).thenCompose(x -> (CompletionStage<Integer>) null);
        try { composeNull.join(); } catch (CompletionException e) { p("composeNull " + e.getCause().getClass().getName()); }
        CompletableFuture<Integer> ce = new CompletableFuture<>();
        ce.completeExceptionally(new CompletionException("wrapped", new RuntimeException("inner")));
        tryGet("ceWrapped", ce);
        tryGet("ceWrappedDep", ce.thenApply(x -> x));
        CompletableFuture<Integer> checked = new CompletableFuture<>();
        checked.completeExceptionally(new java.io.IOException("io"));
        tryGet("checked", checked);
        tryGet("checkedDep", checked.thenApply(x -> x));
        CompletableFuture<Integer> err = new CompletableFuture<>();
        err.completeExceptionally(new Error("err"));
        tryGet("error", err);

        // cancel
        CompletableFuture<String> c = new CompletableFuture<>();
        CompletableFuture<String> cdep = c.thenApply(s -> s + "?");
        p("cancel " + c.cancel(true) + " again " + c.cancel(false) + " complete " + c.complete("late"));
        tryGet("cancelled", c);
        tryGet("cancelledDep", cdep);
        // obtrude
        CompletableFuture<String> o = CompletableFuture.completedFuture("orig");
        o.obtrudeValue("new");
        p("obtrudeValue " + o.join() + " " + state(o));
        o.obtrudeException(new IllegalStateException("ob"));
        tryGet("obtruded", o);
        o.obtrudeValue(null);
        p("obtrude null " + o.join() + " " + state(o));
        try { o.obtrudeException(null); } catch (NullPointerException e) { p("obtrudeException(null) NPE"); }
        try { new CompletableFuture<String>().completeExceptionally(null); } catch (NullPointerException e) { p("completeExceptionally(null) NPE"); }

        // states
        CompletableFuture<String> inc = new CompletableFuture<>();
        p("incomplete " + state(inc) + " getNow " + inc.getNow("absent"));
        inc.thenApply(x -> x); inc.thenAccept(x -> {}); inc.thenRun(() -> {});
        p("deps " + inc.getNumberOfDependents() + " " + state(inc));
        try { inc.get(10, TimeUnit.MILLISECONDS); } catch (TimeoutException te) { p("timeout " + te.getMessage()); }
        p("complete " + inc.complete("x") + " " + inc.complete("y") + " " + inc.completeExceptionally(new RuntimeException()) + " " + state(inc));
        p("null result " + state(CompletableFuture.completedFuture(null)));

        // async variants & ordering with a single thread executor
        ExecutorService single = Executors.newSingleThreadExecutor();
        List<String> log = Collections.synchronizedList(new ArrayList<>());
        CompletableFuture<Void> chain = CompletableFuture.runAsync(() -> log.add("a"), single)
            .thenRunAsync(() -> log.add("b"), single)
            .thenApplyAsync(v -> { log.add("c"); return 3; }, single)
            .thenAcceptAsync(v -> log.add("d" + v), single);
        chain.get();
        p("async log " + log);
        // interrupted get
        CompletableFuture<String> hang = new CompletableFuture<>();
        Thread.currentThread().interrupt();
        try { hang.get(); } catch (InterruptedException ie) { p("interrupted get " + ie.getMessage() + " flag=" + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        try { p("join despite interrupt " + CompletableFuture.supplyAsync(() -> "ok", pool).join()); } finally { p("flag after join " + Thread.interrupted()); }
        // completes from another thread, waiters wake
        CompletableFuture<Integer> gate = new CompletableFuture<>();
        CountDownLatch started = new CountDownLatch(3);
        List<Future<Integer>> waiters = new ArrayList<>();
        for (int i = 0; i < 3; i++) { final int k = i; waiters.add(pool.submit(() -> { started.countDown(); return gate.get() + k; })); }
        started.await();
        gate.complete(100);
        for (Future<Integer> w : waiters) p("waiter " + w.get());
        pool.shutdown(); single.shutdown();
        p("terminated " + pool.awaitTermination(5, TimeUnit.SECONDS) + " " + single.awaitTermination(5, TimeUnit.SECONDS));
        // a dependent completed by other means before its source: its action never runs
        List<String> ran = new ArrayList<>();
        List<Runnable> held = new ArrayList<>();
        Executor holding = held::add;
        CompletableFuture<Integer> srcA = new CompletableFuture<>();
        CompletableFuture<Integer> manualDep = srcA.thenApply(x -> { ran.add("apply"); return x; });
        CompletableFuture<Void> manualBoth = srcA.thenAcceptBoth(CompletableFuture.completedFuture(2), (x, y) -> ran.add("both"));
        CompletableFuture<Integer> manualAsync = srcA.thenApplyAsync(x -> { ran.add("async apply"); return x; }, holding);
        manualDep.complete(99); manualBoth.complete(null); manualAsync.complete(98);
        srcA.complete(1);
        p("pre-completed dependents " + manualDep.join() + " " + manualBoth.join() + " " + manualAsync.join() + " ran " + ran + " handed to executor " + held.size());
        CompletableFuture<Integer> srcB = new CompletableFuture<>();
        CompletableFuture<Integer> queuedDep = srcB.thenApplyAsync(x -> { ran.add("queued apply"); return x; }, holding);
        CompletableFuture<String> queuedSupply = CompletableFuture.supplyAsync(() -> { ran.add("supplier"); return "s"; }, holding);
        srcB.complete(3);
        queuedDep.complete(-3); queuedSupply.complete("given");
        for (Runnable r : held) r.run();
        p("completed while queued " + queuedDep.join() + " " + queuedSupply.join() + " ran " + ran + " tasks " + held.size());
        // toCompletableFuture / minimal
        p("same " + (inc.toCompletableFuture() == inc));
        CompletionStage<String> st = inc;
        p("stage " + st.thenApply(s -> s + "1").toCompletableFuture().join());
    }
}
