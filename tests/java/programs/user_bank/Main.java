import java.util.ArrayList;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

// A bank with several tellers: transfers under synchronized with a lock order, a bounded work queue
// with wait/notifyAll, an executor of audits, and a CompletableFuture chain for a report.
public class Main {
    static final class InsufficientFundsException extends Exception {
        InsufficientFundsException(String account, long wanted, long balance) {
            super(account + ": wanted " + wanted + ", has " + balance);
        }
    }

    static final class Account {
        final int id;
        final String owner;
        private long balance;
        Account(int id, String owner, long balance) { this.id = id; this.owner = owner; this.balance = balance; }
        synchronized long balance() { return balance; }
        synchronized void deposit(long amount) {
            if (amount <= 0) throw new IllegalArgumentException("amount " + amount);
            balance += amount;
        }
        synchronized void withdraw(long amount) throws InsufficientFundsException {
            if (amount > balance) throw new InsufficientFundsException(owner, amount, balance);
            balance -= amount;
        }
    }

    static final class Bank {
        final List<Account> accounts = new ArrayList<>();
        final AtomicInteger transfers = new AtomicInteger();
        final AtomicInteger refused = new AtomicInteger();

        void transfer(Account from, Account to, long amount) {
            Account first = from.id < to.id ? from : to;
            Account second = first == from ? to : from;
            synchronized (first) {
                synchronized (second) {
                    try {
                        from.withdraw(amount);
                        to.deposit(amount);
                        transfers.incrementAndGet();
                    } catch (InsufficientFundsException e) {
                        refused.incrementAndGet();
                    }
                }
            }
        }

        long total() {
            long t = 0;
            for (Account a : accounts) t += a.balance();
            return t;
        }
    }

    // A bounded queue of work on one monitor, the textbook way.
    static final class WorkQueue<T> {
        private final LinkedList<T> items = new LinkedList<>();
        private final int capacity;
        private boolean closed;
        WorkQueue(int capacity) { this.capacity = capacity; }
        synchronized void put(T item) throws InterruptedException {
            while (items.size() == capacity) wait();
            items.addLast(item);
            notifyAll();
        }
        synchronized T take() throws InterruptedException {
            while (items.isEmpty()) {
                if (closed) return null;
                wait();
            }
            T t = items.removeFirst();
            notifyAll();
            return t;
        }
        synchronized void close() { closed = true; notifyAll(); }
    }

    static final class Order {
        final int from, to;
        final long amount;
        Order(int from, int to, long amount) { this.from = from; this.to = to; this.amount = amount; }
    }

    public static void main(String[] args) throws Exception {
        final Bank bank = new Bank();
        String[] owners = {"ada", "bob", "cyd", "dee", "eve", "fay"};
        for (int i = 0; i < owners.length; i++) bank.accounts.add(new Account(i, owners[i], 1000 * (i + 1)));
        final long before = bank.total();
        System.out.println("total before: " + before);

        final WorkQueue<Order> queue = new WorkQueue<>(4);
        final int tellers = 3;
        final CountDownLatch done = new CountDownLatch(tellers);
        final int[] handled = new int[tellers];
        List<Thread> threads = new ArrayList<>();
        for (int t = 0; t < tellers; t++) {
            final int me = t;
            Thread th = new Thread(new Runnable() {
                public void run() {
                    try {
                        Order o;
                        while ((o = queue.take()) != null) {
                            bank.transfer(bank.accounts.get(o.from), bank.accounts.get(o.to), o.amount);
                            handled[me]++;
                            if ((handled[me] & 7) == 0) Thread.yield();
                        }
                    } catch (InterruptedException e) {
                        throw new IllegalStateException(e);
                    } finally {
                        done.countDown();
                    }
                }
            }, "teller-" + t);
            threads.add(th);
            th.start();
        }
        long seed = 12345;
        int orders = 600;
        for (int i = 0; i < orders; i++) {
            seed = seed * 6364136223846793005L + 1442695040888963407L;
            int from = (int) ((seed >>> 33) % owners.length);
            int to = (int) ((seed >>> 40) % owners.length);
            if (to == from) to = (to + 1) % owners.length;
            queue.put(new Order(from, to, (seed >>> 50) % 900 + 1));
        }
        queue.close();
        System.out.println("tellers finished: " + done.await(60, TimeUnit.SECONDS));
        for (Thread th : threads) th.join();
        int sum = 0;
        for (int h : handled) sum += h;
        System.out.println("orders handled: " + sum + " transfers+refused: " + (bank.transfers.get() + bank.refused.get()));
        System.out.println("total after: " + bank.total() + " conserved: " + (bank.total() == before));

        // Audits on an executor: each account's balance checked, results in submission order.
        ExecutorService pool = Executors.newFixedThreadPool(2);
        List<Future<String>> audits = new ArrayList<>();
        for (final Account a : bank.accounts) {
            audits.add(pool.submit(new Callable<String>() {
                public String call() {
                    if (a.balance() < 0) throw new IllegalStateException("negative " + a.owner);
                    return a.owner + (a.balance() >= 0 ? " ok" : " bad");
                }
            }));
        }
        StringBuilder audit = new StringBuilder();
        for (Future<String> f : audits) audit.append(f.get()).append("; ");
        System.out.println("audit: " + audit);
        Future<Object> failing = pool.submit(new Callable<Object>() {
            public Object call() throws Exception { throw new InsufficientFundsException("zed", 5, 0); }
        });
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("audit failure: " + e.getCause().getClass().getSimpleName() + ": " + e.getCause().getMessage());
        }
        pool.shutdown();
        System.out.println("pool ended: " + pool.awaitTermination(30, TimeUnit.SECONDS) + " " + pool.isTerminated());

        // A report as a chain of futures.
        CompletableFuture<Map<String, Long>> balances = CompletableFuture.supplyAsync(() -> {
            Map<String, Long> m = new TreeMap<>();
            for (Account a : bank.accounts) m.put(a.owner, a.balance());
            return m;
        });
        CompletableFuture<Long> total = balances.thenApply(m -> m.values().stream().mapToLong(Long::longValue).sum());
        CompletableFuture<String> report = balances.thenCombine(total, (m, t) -> m.size() + " accounts, total " + t);
        System.out.println("report: " + report.get(30, TimeUnit.SECONDS));
        CompletableFuture<Integer> broken = CompletableFuture.supplyAsync(() -> Integer.parseInt("12x"));
        CompletableFuture<Integer> recovered = broken.exceptionally(ex -> {
            System.out.println("recovering from " + ex.getClass().getName() + " / " + ex.getCause().getClass().getName());
            return -1;
        });
        System.out.println("recovered: " + recovered.join());
        try {
            broken.join();
        } catch (java.util.concurrent.CompletionException e) {
            System.out.println("join: " + e.getCause().getMessage());
        }
        CompletableFuture<String> all = CompletableFuture.allOf(
                CompletableFuture.runAsync(() -> bank.accounts.get(0).deposit(1)),
                CompletableFuture.runAsync(() -> bank.accounts.get(1).deposit(2)))
                .thenApply(v -> "deposits done, total " + bank.total());
        System.out.println(all.get());
        try {
            bank.accounts.get(0).deposit(-5);
        } catch (IllegalArgumentException e) {
            System.out.println("deposit refused: " + e.getMessage());
        }
        try {
            bank.accounts.get(0).withdraw(1_000_000);
        } catch (InsufficientFundsException e) {
            System.out.println("withdraw refused: " + e.getMessage().replaceAll("has [0-9]+", "has less"));
        }
    }
}
