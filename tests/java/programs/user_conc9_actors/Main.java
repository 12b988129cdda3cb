import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.function.*;

// A small actor system: each actor has a mailbox (ConcurrentLinkedQueue) and is scheduled on a
// dispatcher pool at most once at a time; the ask pattern answers with a CompletableFuture; a
// supervisor restarts an actor whose behaviour throws, keeping its mailbox.
public class Main {
    interface Behaviour {
        void receive(ActorRef self, Object msg) throws Exception;
    }

    static final class Ask {
        final Object question;
        final CompletableFuture<Object> answer = new CompletableFuture<>();
        Ask(Object q) { question = q; }
    }

    static final class ActorRef implements Runnable {
        final String name;
        final ConcurrentLinkedQueue<Object> mailbox = new ConcurrentLinkedQueue<>();
        final AtomicBoolean scheduled = new AtomicBoolean();
        final Supplier<Behaviour> factory;
        final ActorSystem system;
        volatile Behaviour behaviour;
        final AtomicInteger restarts = new AtomicInteger();
        final AtomicLong processed = new AtomicLong();

        ActorRef(ActorSystem system, String name, Supplier<Behaviour> factory) {
            this.system = system;
            this.name = name;
            this.factory = factory;
            this.behaviour = factory.get();
        }

        void tell(Object msg) {
            mailbox.add(msg);
            schedule();
        }

        CompletableFuture<Object> ask(Object question) {
            Ask a = new Ask(question);
            tell(a);
            return a.answer;
        }

        void schedule() {
            if (!mailbox.isEmpty() && scheduled.compareAndSet(false, true)) {
                try {
                    system.dispatcher.execute(this);
                } catch (RejectedExecutionException e) {
                    scheduled.set(false);
                    system.deadLetters.increment();
                }
            }
        }

        public void run() {
            int batch = 0;
            Object msg;
            while (batch < 32 && (msg = mailbox.poll()) != null) {
                batch++;
                try {
                    behaviour.receive(this, msg);
                    processed.incrementAndGet();
                } catch (Exception e) {
                    // The restart comes first, so that an asker who sees the failure sees the restart too.
                    system.supervise(this, e);
                    if (msg instanceof Ask) ((Ask) msg).answer.completeExceptionally(e);
                }
            }
            scheduled.set(false);
            schedule();
        }
    }

    static final class ActorSystem {
        final ExecutorService dispatcher;
        final ConcurrentHashMap<String, ActorRef> actors = new ConcurrentHashMap<>();
        final LongAdder deadLetters = new LongAdder();
        final ConcurrentLinkedQueue<String> supervisionLog = new ConcurrentLinkedQueue<>();

        ActorSystem(int threads) {
            AtomicInteger n = new AtomicInteger();
            dispatcher = Executors.newFixedThreadPool(threads, r -> {
                Thread t = new Thread(r, "dispatcher-" + n.incrementAndGet());
                t.setDaemon(true);
                return t;
            });
        }

        ActorRef spawn(String name, Supplier<Behaviour> factory) {
            ActorRef ref = new ActorRef(this, name, factory);
            if (actors.putIfAbsent(name, ref) != null) throw new IllegalStateException("actor exists: " + name);
            return ref;
        }

        void supervise(ActorRef ref, Exception e) {
            ref.restarts.incrementAndGet();
            ref.behaviour = ref.factory.get();
            supervisionLog.add(ref.name + " restarted after " + e);
        }

        boolean shutdown() throws InterruptedException {
            dispatcher.shutdown();
            return dispatcher.awaitTermination(30, TimeUnit.SECONDS);
        }
    }

    // A counter actor: its state is lost at a restart, which the supervisor log shows.
    static final class Counter implements Behaviour {
        long sum;
        int seen;

        public void receive(ActorRef self, Object msg) {
            if (msg instanceof Ask) {
                Ask a = (Ask) msg;
                if ("sum".equals(a.question)) a.answer.complete(sum);
                else if ("seen".equals(a.question)) a.answer.complete(seen);
                else throw new IllegalArgumentException("unknown question " + a.question);
                return;
            }
            int v = (Integer) msg;
            if (v < 0) throw new IllegalStateException("negative amount " + v);
            sum += v;
            seen++;
        }
    }

    // A router forwards to its workers by key; workers reply to the aggregator.
    static final class Word {
        final String word;
        Word(String w) { word = w; }
    }

    public static void main(String[] args) throws Exception {
        ActorSystem system = new ActorSystem(4);

        // 1. Many senders, one counter, then ask for the result once all tells are in.
        ActorRef counter = system.spawn("counter", Counter::new);
        int senders = 8, perSender = 5000;
        CountDownLatch start = new CountDownLatch(1);
        List<Thread> threads = new ArrayList<>();
        for (int s = 0; s < senders; s++) {
            final int base = s;
            Thread t = new Thread(() -> {
                try {
                    start.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int i = 0; i < perSender; i++) counter.tell(base + i % 7);
            }, "sender-" + s);
            threads.add(t);
            t.start();
        }
        start.countDown();
        for (Thread t : threads) t.join();
        long expected = 0;
        for (int s = 0; s < senders; s++) for (int i = 0; i < perSender; i++) expected += s + i % 7;
        System.out.println("sum " + counter.ask("sum").get(30, TimeUnit.SECONDS) + " expected " + expected);
        System.out.println("seen " + counter.ask("seen").get(30, TimeUnit.SECONDS));

        // 2. A failing message restarts the actor; the state starts over, the mailbox is kept.
        counter.tell(-1);
        counter.tell(5);
        System.out.println("after restart sum " + counter.ask("sum").get(30, TimeUnit.SECONDS));
        CompletableFuture<Object> bad = counter.ask("colour");
        try {
            bad.get(30, TimeUnit.SECONDS);
        } catch (ExecutionException e) {
            System.out.println("ask failed: " + e.getMessage());
            System.out.println("cause: " + e.getCause());
        }
        try {
            bad.join();
        } catch (CompletionException e) {
            System.out.println("join failed: " + e.getMessage());
        }
        System.out.println("restarts " + counter.restarts.get() + " exceptionally " + bad.isCompletedExceptionally());
        List<String> log = new ArrayList<>(system.supervisionLog);
        Collections.sort(log);
        for (String line : log) System.out.println("  " + line);

        // 3. Word count: a router splits the words over workers by hash; asks fan in with allOf.
        int workers = 6;
        List<ActorRef> wordWorkers = new ArrayList<>();
        for (int w = 0; w < workers; w++) {
            final Map<String, Integer> counts = new HashMap<>();
            wordWorkers.add(system.spawn("words-" + w, () -> (self, msg) -> {
                if (msg instanceof Word) counts.merge(((Word) msg).word, 1, Integer::sum);
                else ((Ask) msg).answer.complete(new TreeMap<>(counts));
            }));
        }
        ActorRef router = system.spawn("router", () -> (self, msg) -> {
            String line = (String) msg;
            for (String w : line.split("\\s+")) {
                if (w.isEmpty()) continue;
                wordWorkers.get(Math.floorMod(w.hashCode(), workers)).tell(new Word(w));
            }
        });
        String[] vocabulary = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta", "iota", "kappa", "lambda"};
        Map<String, Integer> sequential = new TreeMap<>();
        Random rnd = new Random(42);
        int lines = 4000;
        for (int i = 0; i < lines; i++) {
            StringBuilder sb = new StringBuilder();
            int n = 1 + rnd.nextInt(6);
            for (int k = 0; k < n; k++) {
                String w = vocabulary[rnd.nextInt(vocabulary.length)];
                sequential.merge(w, 1, Integer::sum);
                sb.append(w).append(k % 2 == 0 ? " " : "  ");
            }
            router.tell(sb.toString());
        }
        // The router's lines must all be forwarded before the workers are asked.
        router.tell("");
        while (!router.mailbox.isEmpty() || router.scheduled.get()) Thread.sleep(1);
        List<CompletableFuture<Object>> answers = new ArrayList<>();
        for (ActorRef w : wordWorkers) answers.add(w.ask("counts"));
        CompletableFuture<Map<String, Integer>> merged = CompletableFuture.allOf(answers.toArray(new CompletableFuture[0]))
            .thenApply(v -> {
                Map<String, Integer> all = new TreeMap<>();
                for (CompletableFuture<Object> f : answers) {
                    @SuppressWarnings("unchecked")
                    Map<String, Integer> m = (Map<String, Integer>) f.join();
                    m.forEach((k, c) -> all.merge(k, c, Integer::sum));
                }
                return all;
            });
        Map<String, Integer> counted = merged.get(30, TimeUnit.SECONDS);
        System.out.println("word counts " + counted);
        System.out.println("same as sequential " + counted.equals(sequential));

        // 4. Ping-pong between two actors: 10,000 round trips, the last answers an ask.
        CompletableFuture<Integer> finished = new CompletableFuture<>();
        AtomicReference<ActorRef> pongRef = new AtomicReference<>();
        ActorRef ping = system.spawn("ping", () -> (self, msg) -> {
            int n = (Integer) msg;
            if (n >= 10000) finished.complete(n);
            else pongRef.get().tell(n + 1);
        });
        ActorRef pong = system.spawn("pong", () -> (self, msg) -> ping.tell((Integer) msg + 1));
        pongRef.set(pong);
        ping.tell(0);
        System.out.println("ping-pong reached " + finished.get(60, TimeUnit.SECONDS));

        // 5. Ask with a timeout built from a scheduler: an actor that never answers.
        ScheduledExecutorService timer = Executors.newSingleThreadScheduledExecutor(r -> {
            Thread t = new Thread(r, "ask-timer");
            t.setDaemon(true);
            return t;
        });
        ActorRef silent = system.spawn("silent", () -> (self, msg) -> { });
        CompletableFuture<Object> unanswered = silent.ask("hello?");
        timer.schedule(() -> unanswered.completeExceptionally(new TimeoutException("ask to silent timed out")), 50, TimeUnit.MILLISECONDS);
        Object reply = unanswered.handle((v, e) -> e == null ? v : "recovered from " + e).get(30, TimeUnit.SECONDS);
        System.out.println(reply);
        timer.shutdown();

        List<String> stats = new ArrayList<>();
        system.actors.forEach((name, ref) -> stats.add(name + " processed=" + ref.processed.get() + " restarts=" + ref.restarts.get()));
        Collections.sort(stats);
        for (String s : stats) System.out.println(s);
        System.out.println("terminated " + system.shutdown());
        ActorRef late = system.actors.get("counter");
        late.tell(1);
        System.out.println("dead letters " + system.deadLetters.sum());
    }
}
