import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// A request pipeline on CompletableFuture: lookups on a pool, combination, fallbacks, timeouts by
// hand, and how a failure looks at every stage (join, get, getNow, handle, whenComplete) and in
// which thread a dependent runs when its source is already done.
public class Main {
    static void p(Object o) { System.out.println(o); }

    static String show(Throwable t) {
        StringBuilder sb = new StringBuilder(t.getClass().getSimpleName());
        // (the text of a NullPointerException the VM makes is its own)
        if (t.getMessage() != null && t.getCause() == null && !(t instanceof NullPointerException)) sb.append("(").append(t.getMessage()).append(")");
        if (t.getCause() != null) sb.append(" <- ").append(show(t.getCause()));
        return sb.toString();
    }

    static String outcome(CompletableFuture<?> f) {
        StringBuilder sb = new StringBuilder();
        try { sb.append("join=").append(f.join()); } catch (Throwable t) { sb.append("join!").append(show(t)); }
        try { sb.append(" get=").append(f.get()); } catch (Throwable t) { sb.append(" get!").append(show(t)); }
        try { sb.append(" now=").append(f.getNow(null)); } catch (Throwable t) { sb.append(" now!").append(show(t)); }
        sb.append(" ex=").append(f.isCompletedExceptionally()).append(" can=").append(f.isCancelled());
        return sb.toString();
    }

    static final ExecutorService io = Executors.newFixedThreadPool(3, r -> {
        Thread t = new Thread(r, "io");
        t.setDaemon(true);
        return t;
    });

    static CompletableFuture<String> lookup(String key) {
        return CompletableFuture.supplyAsync(() -> {
            if (key.startsWith("bad")) throw new IllegalArgumentException("no " + key);
            return key.toUpperCase();
        }, io);
    }

    static void failureShapes() {
        p("-- failure shapes");
        CompletableFuture<String> direct = new CompletableFuture<>();
        direct.completeExceptionally(new IllegalStateException("direct"));
        p("direct       " + outcome(direct));
        p("dependent    " + outcome(direct.thenApply(s -> s + "!")));
        p("thrown       " + outcome(lookup("ok").thenApply(s -> { if (true) throw new ArithmeticException("in apply"); return s; })));
        p("async source " + outcome(lookup("bad1")));
        p("composed     " + outcome(lookup("a").thenCompose(s -> lookup("bad2"))));
        p("compose null " + outcome(lookup("a").thenCompose(s -> null)));
        CompletableFuture<String> wrapped = new CompletableFuture<>();
        wrapped.completeExceptionally(new CompletionException(new java.io.IOException("io")));
        p("pre-wrapped  " + outcome(wrapped));
        p("its dependent " + outcome(wrapped.thenApply(s -> s)));
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        p("cancel " + cancelled.cancel(true) + " again " + cancelled.cancel(false) + " complete " + cancelled.complete("x"));
        p("cancelled    " + outcome(cancelled));
        p("after cancel " + outcome(cancelled.thenApply(s -> s)));
    }

    static void handlers() {
        p("-- handlers");
        List<String> seen = new ArrayList<>();
        CompletableFuture<String> bad = lookup("bad3");
        CompletableFuture<String> h = bad.handle((v, e) -> { seen.add("handle got " + show(e)); return "fallback"; });
        p("handle " + outcome(h));
        CompletableFuture<String> w = bad.whenComplete((v, e) -> seen.add("when got " + show(e)));
        p("whenComplete " + outcome(w));
        CompletableFuture<String> wThrows = lookup("fine").whenComplete((v, e) -> { throw new IllegalStateException("in when"); });
        p("whenComplete throws " + outcome(wThrows));
        CompletableFuture<String> both = bad.whenComplete((v, e) -> { throw new IllegalStateException("also"); });
        p("both fail keeps source: " + show(both.handle((v, e) -> e).join()));
        CompletableFuture<String> ex = bad.exceptionally(e -> "recovered from " + show(e));
        p("exceptionally " + outcome(ex));
        p("exceptionally on success " + lookup("s").exceptionally(e -> "never").join());
        CompletableFuture<String> exThrows = bad.exceptionally(e -> { throw new UnsupportedOperationException("no recovery"); });
        p("exceptionally throws " + outcome(exThrows));
        for (String s : seen) p(s);
    }

    static void combinations() throws Exception {
        p("-- combinations");
        CompletableFuture<String> a = lookup("alpha"), b = lookup("beta");
        p("combine " + a.thenCombine(b, (x, y) -> x + "+" + y).join());
        p("acceptBoth " + outcome(a.thenAcceptBoth(lookup("bad4"), (x, y) -> { })));
        p("runAfterBoth " + outcome(a.runAfterBoth(b, () -> { })));
        CompletableFuture<String> never = new CompletableFuture<>();
        p("either " + a.applyToEither(never, s -> "first " + s).join());
        p("either failed " + outcome(never.applyToEither(lookup("bad5"), s -> s)));
        CompletableFuture<Void> all = CompletableFuture.allOf(a, lookup("bad6"), b);
        p("allOf " + outcome(all));
        p("allOf empty " + outcome(CompletableFuture.allOf()));
        p("anyOf done " + CompletableFuture.anyOf(never, a).join());
        CompletableFuture<Object> anyEmpty = CompletableFuture.anyOf();
        p("anyOf empty done " + anyEmpty.isDone() + " " + anyEmpty.getNow("absent"));
        List<CompletableFuture<String>> many = new ArrayList<>();
        for (int i = 0; i < 20; i++) many.add(lookup("k" + i));
        CompletableFuture<List<String>> gathered = CompletableFuture.allOf(many.toArray(new CompletableFuture<?>[0]))
            .thenApply(v -> { List<String> r = new ArrayList<>(); for (CompletableFuture<String> f : many) r.add(f.join()); return r; });
        p("gathered " + gathered.get(20, TimeUnit.SECONDS));
    }

    static void threadsAndDependents() throws Exception {
        p("-- threads and dependents");
        CompletableFuture<String> done = CompletableFuture.completedFuture("v");
        AtomicReference<String> where = new AtomicReference<>();
        done.thenRun(() -> where.set(Thread.currentThread().getName()));
        p("dependent of done source runs in " + where.get());
        CompletableFuture<String> src = new CompletableFuture<>();
        CompletableFuture<String> d1 = src.thenApply(s -> s + "1");
        CompletableFuture<String> d2 = src.thenApplyAsync(s -> s + "2 on " + Thread.currentThread().getName(), io);
        src.thenAccept(s -> { });
        p("dependents " + src.getNumberOfDependents() + " " + src.toString().replaceAll("@[0-9a-f]+", "@X"));
        src.complete("x");
        p("d1 " + d1.join() + ", d2 " + d2.get(20, TimeUnit.SECONDS) + ", dependents now " + src.getNumberOfDependents());
        p("toString " + done.toString().replaceAll("@[0-9a-f]+", "@X") + " " + new CompletableFuture<String>().toString().replaceAll("@[0-9a-f]+", "@X"));
        CompletableFuture<String> o = CompletableFuture.completedFuture("first");
        o.obtrudeValue("second");
        p("obtrudeValue " + o.join());
        o.obtrudeException(new IllegalStateException("forced"));
        p("obtrudeException " + outcome(o));
        o.obtrudeValue(null);
        p("obtrude back " + outcome(o));
        try { o.obtrudeException(null); } catch (NullPointerException e) { p("obtrudeException(null) NPE"); }
        CompletableFuture<String> slow = new CompletableFuture<>();
        try { slow.get(20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { p("timeout " + e.getMessage()); }
        Thread.currentThread().interrupt();
        try { slow.get(); } catch (InterruptedException e) { p("interrupted get, flag now " + Thread.currentThread().isInterrupted()); }
        Thread.currentThread().interrupt();
        slow.complete("late");
        p("join ignores interrupt " + slow.join() + ", flag kept " + Thread.interrupted());
        p("complete twice " + slow.complete("again") + " completeExceptionally " + slow.completeExceptionally(new Exception()));
    }

    public static void main(String[] args) throws Exception {
        failureShapes();
        handlers();
        combinations();
        threadsAndDependents();
        io.shutdown();
        p("io down " + io.awaitTermination(20, TimeUnit.SECONDS));
    }
}
