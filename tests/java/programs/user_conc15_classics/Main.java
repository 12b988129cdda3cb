import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.locks.ReentrantLock;

/**
 * Three textbook programs under contention: a bounded buffer on wait/notifyAll between several
 * producers and consumers, dining philosophers with ordered and with tried forks, and a bank whose
 * transfers wait (wait/notifyAll) for funds to arrive. Each checks its totals at the end.
 */
public class Main {
    static final long JOIN_MILLIS = TimeUnit.MINUTES.toMillis(5);

    static void joinAll(List<Thread> ts) throws InterruptedException {
        for (Thread t : ts) {
            t.join(JOIN_MILLIS);
            if (t.isAlive()) {
                throw new AssertionError(t.getName() + " did not finish (state " + t.getState() + ")");
            }
        }
    }

    /** A ring buffer guarded by its own monitor. */
    static final class BoundedBuffer {
        private final long[] items;
        private int head;
        private int count;
        int maxSeen;
        int producerWaits;
        int consumerWaits;

        BoundedBuffer(int capacity) {
            items = new long[capacity];
        }

        synchronized void put(long x) throws InterruptedException {
            while (count == items.length) {
                producerWaits++;
                wait();
            }
            items[(head + count) % items.length] = x;
            count++;
            maxSeen = Math.max(maxSeen, count);
            notifyAll();
        }

        synchronized long take() throws InterruptedException {
            while (count == 0) {
                consumerWaits++;
                wait();
            }
            long x = items[head];
            head = (head + 1) % items.length;
            count--;
            notifyAll();
            return x;
        }
    }

    static void producerConsumer() throws Exception {
        System.out.println("== producer/consumer");
        final int producers = 4;
        final int consumers = 3;
        final int perProducer = 2500;
        BoundedBuffer buf = new BoundedBuffer(8);
        AtomicLong sum = new AtomicLong();
        AtomicLong count = new AtomicLong();
        long[] perConsumer = new long[consumers];
        List<Thread> ts = new ArrayList<>();
        for (int p = 0; p < producers; p++) {
            final long base = (long) p * perProducer;
            ts.add(new Thread(() -> {
                try {
                    for (int i = 1; i <= perProducer; i++) {
                        buf.put(base + i);
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }, "producer-" + p));
        }
        for (int c = 0; c < consumers; c++) {
            final int k = c;
            ts.add(new Thread(() -> {
                try {
                    for (;;) {
                        long x = buf.take();
                        if (x < 0) {
                            return;   // poison: one per consumer
                        }
                        sum.addAndGet(x);
                        count.incrementAndGet();
                        perConsumer[k]++;
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }, "consumer-" + c));
        }
        for (Thread t : ts) {
            t.start();
        }
        joinAll(ts.subList(0, producers));
        for (int c = 0; c < consumers; c++) {
            buf.put(-1);
        }
        joinAll(ts.subList(producers, ts.size()));
        long n = (long) producers * perProducer;
        System.out.println("consumed " + count.get() + " of " + n + ", sum matches=" + (sum.get() == n * (n + 1) / 2)
                + ", buffer never above capacity=" + (buf.maxSeen <= 8) + ", consumers' shares add up="
                + (perConsumer[0] + perConsumer[1] + perConsumer[2] == n));
    }

    static void philosophers(boolean tried) throws Exception {
        final int n = 5;
        final int meals = 200;
        ReentrantLock[] forks = new ReentrantLock[n];
        for (int i = 0; i < n; i++) {
            forks[i] = new ReentrantLock(i % 2 == 0);
        }
        int[] eaten = new int[n];
        int[] forkUses = new int[n];
        int[] backOffs = new int[n];
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < n; i++) {
            final int me = i;
            ts.add(new Thread(() -> {
                ReentrantLock left = forks[me];
                ReentrantLock right = forks[(me + 1) % n];
                for (int m = 0; m < meals; m++) {
                    if (tried) {
                        // take the left fork, try the right one; put the left back when it is taken
                        for (;;) {
                            left.lock();
                            if (right.tryLock()) {
                                break;
                            }
                            left.unlock();
                            backOffs[me]++;
                            Thread.yield();
                        }
                    } else {
                        // the lower-numbered fork first: no cycle of waits
                        ReentrantLock first = me < (me + 1) % n ? left : right;
                        ReentrantLock second = first == left ? right : left;
                        first.lock();
                        second.lock();
                    }
                    try {
                        if (!left.isHeldByCurrentThread() || !right.isHeldByCurrentThread()) {
                            throw new AssertionError("philosopher " + me + " eats without both forks");
                        }
                        eaten[me]++;
                        forkUses[me]++;
                        forkUses[(me + 1) % n]++;
                    } finally {
                        right.unlock();
                        left.unlock();
                    }
                    if (m % 16 == 0) {
                        Thread.yield();
                    }
                }
            }, "philosopher-" + i));
        }
        for (Thread t : ts) {
            t.start();
        }
        joinAll(ts);
        int total = 0;
        int uses = 0;
        boolean allFree = true;
        for (int i = 0; i < n; i++) {
            total += eaten[i];
            uses += forkUses[i];
            allFree &= !forks[i].isLocked() && !forks[i].hasQueuedThreads();
        }
        System.out.println((tried ? "tried forks" : "ordered forks") + ": meals " + total + " of " + n * meals
                + ", fork uses " + uses + ", each ate " + eaten[0] + "," + eaten[1] + "," + eaten[2] + "," + eaten[3] + ","
                + eaten[4] + ", forks free=" + allFree);
    }

    static final class Account {
        final int id;
        long balance;

        Account(int id, long balance) {
            this.id = id;
            this.balance = balance;
        }
    }

    /**
     * The bank's monitor guards all balances: a withdrawal waits until the account can pay, every
     * deposit wakes the waiting. Deposited and withdrawn money are counted under the same monitor.
     */
    static final class Bank {
        final Account[] accounts;
        final long initialTotal;
        long deposited;
        long withdrawn;
        long waits;

        Bank(int n, long initial) {
            accounts = new Account[n];
            for (int i = 0; i < n; i++) {
                accounts[i] = new Account(i, initial);
            }
            initialTotal = n * initial;
        }

        synchronized void deposit(int to, long amount) {
            accounts[to].balance += amount;
            deposited += amount;
            notifyAll();
        }

        synchronized void withdraw(int from, long amount) throws InterruptedException {
            while (accounts[from].balance < amount) {
                waits++;
                wait();
            }
            accounts[from].balance -= amount;
            withdrawn += amount;
        }

        /** Moves money only when the source holds it; answers whether it did. */
        synchronized boolean transfer(int from, int to, long amount) {
            if (accounts[from].balance < amount) {
                return false;
            }
            accounts[from].balance -= amount;
            accounts[to].balance += amount;
            notifyAll();
            return true;
        }

        /** Whether the balances add up to what came in and went out. */
        synchronized boolean consistent() {
            long t = 0;
            for (Account a : accounts) {
                t += a.balance;
            }
            return t == initialTotal + deposited - withdrawn;
        }
    }

    /** Per-account monitors taken in id order; a deterministic pattern of transfers per thread. */
    static void transferLocked(Account a, Account b, long amount) {
        Account first = a.id < b.id ? a : b;
        Account second = first == a ? b : a;
        synchronized (first) {
            synchronized (second) {
                if (a.balance >= amount) {
                    a.balance -= amount;
                    b.balance += amount;
                }
            }
        }
    }

    static void bank() throws Exception {
        System.out.println("== bank");
        final int n = 10;
        final long initial = 100;
        final int payees = 5;       // accounts 0..4: spent from, paid into
        final int rounds = 300;
        Bank bank = new Bank(n, initial);
        List<Thread> ts = new ArrayList<>();
        for (int k = 0; k < payees; k++) {
            final int acct = k;
            // the spender takes more than the account holds: it waits for the payroll's deposits
            ts.add(new Thread(() -> {
                try {
                    for (int r = 0; r < rounds; r++) {
                        bank.withdraw(acct, 50 * (1 + (r + acct) % 7));
                    }
                } catch (InterruptedException e) {
                    throw new RuntimeException(e);
                }
            }, "spender-" + k));
            // the payroll pays the same amounts, in the other order
            ts.add(new Thread(() -> {
                for (int r = rounds - 1; r >= 0; r--) {
                    bank.deposit(acct, 50 * (1 + (r + acct) % 7));
                    if (r % 32 == 0) {
                        Thread.yield();
                    }
                }
            }, "payroll-" + k));
        }
        // accounts 5..9 move money among themselves meanwhile
        for (int k = 0; k < 2; k++) {
            final int shift = k + 1;
            ts.add(new Thread(() -> {
                for (int r = 0; r < 2000; r++) {
                    int from = payees + r % (n - payees);
                    int to = payees + (r + shift) % (n - payees);
                    bank.transfer(from, to, 1 + r % 60);
                }
            }, "shuffler-" + k));
        }
        boolean[] auditsOk = {true};
        Thread auditor = new Thread(() -> {
            for (int i = 0; i < 300; i++) {
                auditsOk[0] &= bank.consistent();
                Thread.yield();
            }
        }, "auditor");
        for (Thread t : ts) {
            t.start();
        }
        auditor.start();
        joinAll(ts);
        auditor.join(JOIN_MILLIS);
        boolean payeesBack = true;
        long total = 0;
        for (Account a : bank.accounts) {
            total += a.balance;
            if (a.id < payees) {
                payeesBack &= a.balance == initial;
            }
        }
        System.out.println("deposited=" + bank.deposited + " withdrawn=" + bank.withdrawn + " total=" + total
                + " audits consistent=" + auditsOk[0] + " payees back to " + initial + "=" + payeesBack);

        // per-account monitors: random-looking but fixed transfers, money neither made nor lost
        Account[] acc = new Account[16];
        for (int i = 0; i < acc.length; i++) {
            acc[i] = new Account(i, 500);
        }
        ts.clear();
        for (int t = 0; t < 8; t++) {
            final int seed = t;
            ts.add(new Thread(() -> {
                long x = seed * 2654435761L + 1;
                for (int i = 0; i < 5000; i++) {
                    x = x * 6364136223846793005L + 1442695040888963407L;
                    int a = (int) ((x >>> 33) % acc.length);
                    int b = (int) ((x >>> 17) % acc.length);
                    if (a != b) {
                        transferLocked(acc[a], acc[b], (x >>> 50) % 200);
                    }
                }
            }));
        }
        for (Thread t : ts) {
            t.start();
        }
        joinAll(ts);
        long sum = 0;
        boolean negative = false;
        for (Account a : acc) {
            sum += a.balance;
            negative |= a.balance < 0;
        }
        System.out.println("ordered monitors: total " + sum + " of " + 16 * 500 + ", any negative=" + negative);
    }

    public static void main(String[] args) throws Exception {
        producerConsumer();
        System.out.println("== philosophers");
        philosophers(false);
        philosophers(true);
        bank();
    }
}
