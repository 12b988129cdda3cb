import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.*;

// A simulation advances in phases with a tiered Phaser, swaps buffers between a producer and a
// consumer with an Exchanger, lines workers up at a CyclicBarrier (and breaks it in each way a
// barrier breaks), and hands out permits from a fair Semaphore in arrival order.
public class Main {
    static void waitForQueued(Semaphore s, int n) throws InterruptedException {
        while (s.getQueueLength() < n) Thread.sleep(2);
    }

    static void phasers() throws Exception {
        Phaser root = new Phaser() {
            protected boolean onAdvance(int phase, int parties) {
                System.out.println("  root advance phase=" + phase + " parties=" + parties);
                return phase >= 2 || parties == 0;
            }
        };
        Phaser left = new Phaser(root, 2), right = new Phaser(root, 3);
        System.out.println("root parties=" + root.getRegisteredParties() + " left parent=" + (left.getParent() == root)
                + " root of right=" + (right.getRoot() == root));
        List<Thread> ts = new ArrayList<>();
        AtomicInteger work = new AtomicInteger();
        for (int i = 0; i < 5; i++) {
            Phaser mine = i < 2 ? left : right;
            Thread t = new Thread(() -> {
                while (!mine.isTerminated()) {
                    work.incrementAndGet();
                    mine.arriveAndAwaitAdvance();
                }
            });
            ts.add(t);
            t.start();
        }
        for (Thread t : ts) t.join();
        System.out.println("work=" + work.get() + " terminated root=" + root.isTerminated() + " left=" + left.isTerminated()
                + " phase<0=" + (left.getPhase() < 0));

        Phaser p = new Phaser(2);
        int ph = p.arrive();
        System.out.println("arrive returned " + ph + " arrived=" + p.getArrivedParties() + " unarrived=" + p.getUnarrivedParties());
        try {
            p.awaitAdvanceInterruptibly(ph, 30, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("awaitAdvance timed out, phase still " + p.getPhase());
        }
        System.out.println("awaitAdvance other phase returns at once=" + p.awaitAdvance(ph + 5));
        Thread.currentThread().interrupt();
        try { p.awaitAdvanceInterruptibly(ph); } catch (InterruptedException e) { System.out.println("interruptible wait interrupted"); }
        Thread late = new Thread(() -> { try { Thread.sleep(20); } catch (InterruptedException e) { } p.arriveAndDeregister(); });
        late.start();
        System.out.println("awaitAdvance woke with phase=" + p.awaitAdvance(ph) + " parties=" + p.getRegisteredParties());
        late.join();
        System.out.println("register=" + p.register() + " bulk=" + p.bulkRegister(3) + " parties=" + p.getRegisteredParties());
        String ts0 = p.toString();
        System.out.println("toString tail=" + ts0.substring(ts0.indexOf('[')));
        Phaser empty = new Phaser();
        try { empty.arrive(); } catch (IllegalStateException e) { System.out.println("arrive unregistered: " + e.getClass().getSimpleName()); }
        try { new Phaser(-1); } catch (IllegalArgumentException e) { System.out.println("negative parties: " + e.getMessage()); }
        try { empty.bulkRegister(-1); } catch (IllegalArgumentException e) { System.out.println("negative bulk: " + e.getClass().getSimpleName()); }
        p.forceTermination();
        System.out.println("after forceTermination arrive=" + p.arrive() + " awaitAdvance=" + p.awaitAdvance(0) + " register=" + p.register());
    }

    static void exchangers() throws Exception {
        Exchanger<List<Integer>> ex = new Exchanger<>();
        int rounds = 50;
        AtomicLong consumed = new AtomicLong();
        Thread consumer = new Thread(() -> {
            List<Integer> buf = new ArrayList<>();
            try {
                for (int r = 0; r < rounds; r++) {
                    buf = ex.exchange(buf);
                    for (int v : buf) consumed.addAndGet(v);
                    buf.clear();
                }
            } catch (InterruptedException e) { }
        });
        consumer.start();
        List<Integer> fill = new ArrayList<>();
        long produced = 0;
        for (int r = 0; r < rounds; r++) {
            for (int i = 0; i < 10; i++) { fill.add(r * 10 + i); produced += r * 10 + i; }
            fill = ex.exchange(fill);
            if (!fill.isEmpty()) throw new AssertionError("returned buffer not empty");
        }
        consumer.join();
        System.out.println("exchanged produced=" + produced + " consumed=" + consumed.get());
        try { ex.exchange(null, 20, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { System.out.println("exchange timed out"); }
        Exchanger<String> ex2 = new Exchanger<>();
        String[] partnerGot = new String[1];
        Thread t = new Thread(() -> { try { partnerGot[0] = ex2.exchange(null); } catch (InterruptedException e) { } });
        t.start();
        String mainGot = ex2.exchange("from main");
        t.join();
        System.out.println("null exchanged for " + mainGot + ", partner got " + partnerGot[0]);
        Thread waiter = new Thread(() -> {
            try { new Exchanger<String>().exchange("x"); }
            catch (InterruptedException e) { System.out.println("  exchange interrupted, flag=" + Thread.currentThread().isInterrupted()); }
        });
        waiter.start();
        while (waiter.getState() != Thread.State.WAITING) Thread.sleep(2);
        waiter.interrupt();
        waiter.join();
    }

    static void barriers() throws Exception {
        AtomicInteger actions = new AtomicInteger();
        CyclicBarrier b = new CyclicBarrier(3, actions::incrementAndGet);
        List<Integer> arrivalIndexes = Collections.synchronizedList(new ArrayList<>());
        List<Thread> ts = new ArrayList<>();
        for (int i = 0; i < 3; i++) {
            Thread t = new Thread(() -> {
                try { for (int r = 0; r < 4; r++) arrivalIndexes.add(b.await()); } catch (Exception e) { System.out.println("unexpected " + e); }
            });
            ts.add(t); t.start();
        }
        for (Thread t : ts) t.join();
        List<Integer> idx = new ArrayList<>(arrivalIndexes); Collections.sort(idx);
        System.out.println("barrier actions=" + actions.get() + " indexes=" + idx + " broken=" + b.isBroken());

        // A timeout breaks the barrier for everyone waiting, and later arrivals fail at once.
        CyclicBarrier t2 = new CyclicBarrier(3);
        List<String> outcomes = Collections.synchronizedList(new ArrayList<>());
        Thread other = new Thread(() -> {
            try { t2.await(); } catch (Exception e) { outcomes.add("waiter: " + e.getClass().getSimpleName()); }
        });
        other.start();
        while (t2.getNumberWaiting() < 1) Thread.sleep(2);
        try { t2.await(30, TimeUnit.MILLISECONDS); } catch (TimeoutException e) { outcomes.add("timed: TimeoutException"); }
        other.join();
        try { t2.await(); } catch (BrokenBarrierException e) { outcomes.add("late: BrokenBarrierException"); }
        Collections.sort(outcomes);
        System.out.println("timeout breaks: " + outcomes + " broken=" + t2.isBroken() + " waiting=" + t2.getNumberWaiting());
        t2.reset();
        System.out.println("after reset broken=" + t2.isBroken());

        // An interrupt breaks it; the interrupted thread sees InterruptedException.
        CyclicBarrier t3 = new CyclicBarrier(2);
        List<String> o3 = Collections.synchronizedList(new ArrayList<>());
        Thread victim = new Thread(() -> { try { t3.await(); } catch (Exception e) { o3.add("victim " + e.getClass().getSimpleName()); } });
        victim.start();
        while (t3.getNumberWaiting() < 1) Thread.sleep(2);
        victim.interrupt();
        victim.join();
        try { t3.await(); } catch (BrokenBarrierException e) { o3.add("next " + e.getClass().getSimpleName()); }
        System.out.println("interrupt breaks: " + o3);

        // A failing barrier action breaks it: the tripping thread gets the action's exception.
        CyclicBarrier t4 = new CyclicBarrier(2, () -> { throw new IllegalStateException("action failed"); });
        List<String> o4 = Collections.synchronizedList(new ArrayList<>());
        Thread first = new Thread(() -> { try { t4.await(); } catch (Exception e) { o4.add("first " + e.getClass().getSimpleName()); } });
        first.start();
        while (t4.getNumberWaiting() < 1) Thread.sleep(2);
        try { t4.await(); } catch (IllegalStateException e) { o4.add("tripper " + e.getMessage()); }
        first.join();
        Collections.sort(o4);
        System.out.println("action failure: " + o4 + " broken=" + t4.isBroken());

        // Reset while a thread waits: the waiter sees BrokenBarrierException, the barrier is usable.
        CyclicBarrier t5 = new CyclicBarrier(2);
        List<String> o5 = Collections.synchronizedList(new ArrayList<>());
        Thread w5 = new Thread(() -> { try { t5.await(); } catch (Exception e) { o5.add("waiter " + e.getClass().getSimpleName()); } });
        w5.start();
        while (t5.getNumberWaiting() < 1) Thread.sleep(2);
        t5.reset();
        w5.join();
        System.out.println("reset with waiter: " + o5 + " broken=" + t5.isBroken() + " parties=" + t5.getParties());
        try { new CyclicBarrier(0); } catch (IllegalArgumentException e) { System.out.println("zero parties " + e.getClass().getSimpleName()); }
        Thread.currentThread().interrupt();
        CyclicBarrier t6 = new CyclicBarrier(2);
        try { t6.await(); } catch (InterruptedException e) { System.out.println("interrupted before await, broken=" + t6.isBroken()); }
    }

    static void semaphores() throws Exception {
        // Each thread keeps what it acquires; main hands out permits and waits for each grant.
        Semaphore fair = new Semaphore(0, true);
        List<String> order = Collections.synchronizedList(new ArrayList<>());
        List<Thread> ts = new ArrayList<>();
        int[] wants = { 3, 1, 2, 1 };
        for (int i = 0; i < wants.length; i++) {
            final int n = i;
            Thread t = new Thread(() -> {
                try { fair.acquire(wants[n]); order.add("t" + n + "x" + wants[n]); }
                catch (InterruptedException e) { }
            });
            t.start();
            waitForQueued(fair, i + 1);
            ts.add(t);
        }
        System.out.println("fair queued=" + fair.getQueueLength() + " hasQueued=" + fair.hasQueuedThreads() + " isFair=" + fair.isFair());
        // One permit is not enough for the head (wants 3): a fair semaphore lets nobody overtake it,
        // but tryAcquire barges even on a fair semaphore.
        fair.release(1);
        Thread.sleep(30);
        System.out.println("after 1 permit order=" + order + " tryAcquire=" + fair.tryAcquire());
        int[][] steps = { { 3, 1 }, { 1, 2 }, { 1, 2 }, { 1, 3 }, { 1, 4 } };
        for (int[] step : steps) {
            fair.release(step[0]);
            if (step[1] == 2 && order.size() == 2) Thread.sleep(30);
            while (order.size() < step[1]) Thread.sleep(2);
            System.out.println("released " + step[0] + " granted=" + order + " queued=" + fair.getQueueLength());
        }
        for (Thread t : ts) t.join();
        System.out.println("permits=" + fair.availablePermits());

        Semaphore s = new Semaphore(2);
        System.out.println("drain=" + s.drainPermits() + " then " + s.availablePermits());
        s.release(5);
        System.out.println("tryAcquire(6)=" + s.tryAcquire(6) + " tryAcquire(5, timeout)=" + s.tryAcquire(5, 10, TimeUnit.MILLISECONDS));
        Semaphore neg = new Semaphore(-2);
        System.out.println("negative start=" + neg.availablePermits() + " tryAcquire=" + neg.tryAcquire());
        neg.release(3);
        System.out.println("after release 3=" + neg.availablePermits() + " tryAcquire=" + neg.tryAcquire());
        try { s.acquire(-1); } catch (IllegalArgumentException e) { System.out.println("acquire(-1) " + e.getClass().getSimpleName()); }
        try { s.release(-1); } catch (IllegalArgumentException e) { System.out.println("release(-1) " + e.getClass().getSimpleName()); }
        s.release();
        Thread.currentThread().interrupt();
        s.acquireUninterruptibly();
        System.out.println("uninterruptible keeps flag=" + Thread.interrupted() + " permits=" + s.availablePermits());
        Thread.currentThread().interrupt();
        try { s.acquire(); } catch (InterruptedException e) { System.out.println("acquire with flag set throws, permits=" + s.availablePermits()); }
        String st = new Semaphore(4).toString();
        System.out.println("toString tail=" + st.substring(st.indexOf('[')));
    }

    public static void main(String[] args) throws Exception {
        phasers();
        exchangers();
        barriers();
        semaphores();
    }
}
