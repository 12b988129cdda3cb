import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;

// A bank moves money between accounts from several teller threads. Each transfer locks both
// accounts in id order with tryLock(timeout), so no deadlock is possible and the total stays the
// same; an auditor takes the read lock of the ledger for consistent snapshots, and a statement
// writer downgrades its write lock to a read lock.
public class Main {
    static final class Account {
        final int id;
        final ReentrantLock lock = new ReentrantLock();
        long balance;
        Account(int id, long balance) { this.id = id; this.balance = balance; }
    }

    static final Account[] accounts = new Account[64];
    static final ReentrantReadWriteLock ledger = new ReentrantReadWriteLock();
    static final List<String> statements = new ArrayList<>();
    static final LongAdder done = new LongAdder();
    static final LongAdder refused = new LongAdder();
    static final LongAdder retries = new LongAdder();

    static boolean transfer(Account from, Account to, long amount) throws InterruptedException {
        Account first = from.id < to.id ? from : to;
        Account second = first == from ? to : from;
        while (true) {
            if (first.lock.tryLock(50, TimeUnit.MILLISECONDS)) {
                try {
                    if (second.lock.tryLock(50, TimeUnit.MILLISECONDS)) {
                        try {
                            if (from.balance < amount) return false;
                            from.balance -= amount;
                            to.balance += amount;
                            return true;
                        } finally {
                            second.lock.unlock();
                        }
                    }
                } finally {
                    first.lock.unlock();
                }
            }
            retries.increment();
        }
    }

    static long total() {
        // The auditor locks every account in id order, then sums.
        for (Account a : accounts) a.lock.lock();
        try {
            long sum = 0;
            for (Account a : accounts) sum += a.balance;
            return sum;
        } finally {
            for (int i = accounts.length - 1; i >= 0; i--) accounts[i].lock.unlock();
        }
    }

    public static void main(String[] args) throws Exception {
        for (int i = 0; i < accounts.length; i++) accounts[i] = new Account(i, 1000 + i * 10);
        long before = total();
        int tellers = 8, perTeller = 6000;
        CyclicBarrier gate = new CyclicBarrier(tellers + 1, () -> System.out.println("tellers open"));
        List<Long> audits = Collections.synchronizedList(new ArrayList<>());
        ExecutorService pool = Executors.newFixedThreadPool(tellers);
        List<Future<Integer>> results = new ArrayList<>();
        for (int t = 0; t < tellers; t++) {
            final long seed = 1000 + t;
            results.add(pool.submit(() -> {
                gate.await();
                Random r = new Random(seed);
                int ok = 0;
                for (int i = 0; i < perTeller; i++) {
                    int a = r.nextInt(accounts.length), b = r.nextInt(accounts.length - 1);
                    if (b >= a) b++;
                    ledger.readLock().lock();
                    try {
                        if (transfer(accounts[a], accounts[b], 1 + r.nextInt(300))) {
                            ok++;
                            done.increment();
                        } else {
                            refused.increment();
                        }
                    } finally {
                        ledger.readLock().unlock();
                    }
                    if (i % 1500 == 0) {
                        // A statement: write lock, then downgrade to read to print under it.
                        ledger.writeLock().lock();
                        long sum;
                        try {
                            sum = 0;
                            for (Account acc : accounts) sum += acc.balance;
                            ledger.readLock().lock();
                        } finally {
                            ledger.writeLock().unlock();
                        }
                        try {
                            audits.add(sum);
                        } finally {
                            ledger.readLock().unlock();
                        }
                    }
                }
                return ok;
            }));
        }
        gate.await();
        int ok = 0;
        for (Future<Integer> f : results) ok += f.get(120, TimeUnit.SECONDS);
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(30, TimeUnit.SECONDS));
        System.out.println("transfers " + (done.sum() + refused.sum()) + " = " + (tellers * perTeller) + ", ok counted twice the same " + (ok == done.sum()));
        System.out.println("total before " + before + " after " + total());
        Set<Long> distinct = new TreeSet<>(audits);
        System.out.println("statements " + audits.size() + " all equal to the total " + distinct);
        System.out.println("no negative balance " + Arrays.stream(accounts).allMatch(a -> a.balance >= 0));
        System.out.println("no lock left held " + Arrays.stream(accounts).noneMatch(a -> a.lock.isLocked()));

        // Two threads transferring in opposite directions all the time: ordered locking never deadlocks.
        Account x = accounts[3], y = accounts[40];
        long xy = x.balance + y.balance;
        Thread left = new Thread(() -> {
            try {
                for (int i = 0; i < 20000; i++) transfer(x, y, 1);
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "left");
        Thread right = new Thread(() -> {
            try {
                for (int i = 0; i < 20000; i++) transfer(y, x, 1);
            } catch (InterruptedException e) {
                throw new AssertionError(e);
            }
        }, "right");
        left.start();
        right.start();
        left.join();
        right.join();
        System.out.println("pair conserved " + (x.balance + y.balance == xy));

        // A teller that cannot get an account held by an auditor gives up after its timeout.
        Account held = accounts[7];
        held.lock.lock();
        AtomicReference<String> outcome = new AtomicReference<>();
        Thread waiter = new Thread(() -> {
            try {
                long t0 = System.nanoTime();
                boolean got = held.lock.tryLock(100, TimeUnit.MILLISECONDS);
                long waited = TimeUnit.NANOSECONDS.toMillis(System.nanoTime() - t0);
                outcome.set("got=" + got + " waited>=90ms " + (waited >= 90));
            } catch (InterruptedException e) {
                outcome.set("interrupted");
            }
        }, "teller-late");
        waiter.start();
        while (!held.lock.hasQueuedThread(waiter)) Thread.yield();
        System.out.println("queued " + held.lock.hasQueuedThreads() + " length " + held.lock.getQueueLength());
        waiter.join();
        System.out.println(outcome.get());
        // An interrupted teller leaves the queue with InterruptedException.
        Thread interrupted = new Thread(() -> {
            try {
                held.lock.lockInterruptibly();
                outcome.set("locked");
            } catch (InterruptedException e) {
                outcome.set("lockInterruptibly: " + e + " flag " + Thread.currentThread().isInterrupted());
            }
        }, "teller-interrupted");
        interrupted.start();
        while (!held.lock.hasQueuedThread(interrupted)) Thread.yield();
        interrupted.interrupt();
        interrupted.join();
        System.out.println(outcome.get());
        System.out.println("queue after " + held.lock.getQueueLength() + " " + held.lock.hasQueuedThreads());
        held.lock.unlock();
    }
}
