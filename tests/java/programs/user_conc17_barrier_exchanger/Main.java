import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.*;

// Exchangers (timeouts, interrupts, a null exchanged, sixteen threads pairing up round by round)
// and cyclic barriers (timeouts and interrupts breaking them, reset while parties wait, a barrier
// action that throws, arrival indexes over many generations).
public class Main {
    public static void main(String[] args) throws Exception {
        // Exchanger timeouts and pairs
        Exchanger<String> ex = new Exchanger<String>();
        try {
            ex.exchange("alone", 30, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("exchange timeout: " + e);
        }
        Thread.currentThread().interrupt();
        try {
            ex.exchange("x");
        } catch (InterruptedException e) {
            System.out.println("exchange interrupted: " + e + " " + Thread.currentThread().isInterrupted());
        }
        Thread.currentThread().interrupt();
        try {
            ex.exchange("x", 1, TimeUnit.SECONDS);
        } catch (InterruptedException e) {
            System.out.println("timed exchange interrupted: " + e);
        }
        final Exchanger<String> e2 = new Exchanger<String>();
        final CountDownLatch go = new CountDownLatch(1);
        final String[] r = new String[1];
        Thread t = new Thread() {
            public void run() {
                go.countDown();
                try {
                    r[0] = e2.exchange("fromThread");
                } catch (InterruptedException e) {
                    r[0] = "interrupted flag=" + isInterrupted();
                }
            }
        };
        t.start();
        go.await();
        t.interrupt();
        t.join();
        System.out.println("waiting exchanger: " + r[0]);
        System.out.println("null exchange: " + exchangeNull());

        // many pairs: each value appears exactly once on the other side
        final Exchanger<Integer> many = new Exchanger<Integer>();
        final int N = 16, ROUNDS = 100;
        final CyclicBarrier roundEnd = new CyclicBarrier(N);
        final ConcurrentHashMap<Integer, Integer> got = new ConcurrentHashMap<Integer, Integer>();
        final AtomicInteger selfSeen = new AtomicInteger();
        Thread[] ts = new Thread[N];
        for (int i = 0; i < N; i++) {
            final int id = i;
            ts[i] = new Thread() {
                public void run() {
                    try {
                        for (int k = 0; k < ROUNDS; k++) {
                            int mine = id * ROUNDS + k;
                            Integer other = many.exchange(mine);
                            if (other / ROUNDS == id) selfSeen.incrementAndGet();
                            got.put(other, mine);
                            roundEnd.await();
                        }
                    } catch (Exception e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            ts[i].start();
        }
        for (Thread x : ts) x.join();
        boolean symmetric = true;
        for (Map.Entry<Integer, Integer> en : got.entrySet()) {
            if (!en.getKey().equals(got.get(en.getValue()))) symmetric = false;
        }
        System.out.println("pairs: received=" + got.size() + " symmetric=" + symmetric + " self=" + selfSeen);

        // CyclicBarrier basics
        CyclicBarrier cb = new CyclicBarrier(3);
        System.out.println("parties=" + cb.getParties() + " waiting=" + cb.getNumberWaiting() + " broken=" + cb.isBroken());
        try {
            new CyclicBarrier(0);
        } catch (IllegalArgumentException e) {
            System.out.println("zero parties: " + e);
        }
        // timeout breaks the barrier
        try {
            cb.await(20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timeout: " + e + " broken=" + cb.isBroken());
        }
        try {
            cb.await();
        } catch (BrokenBarrierException e) {
            System.out.println("await on broken: " + e);
        }
        cb.reset();
        System.out.println("after reset broken=" + cb.isBroken());

        // reset while others wait -> BrokenBarrierException for them
        final CyclicBarrier rb = new CyclicBarrier(3);
        final List<String> outcome = Collections.synchronizedList(new ArrayList<String>());
        Thread[] wt = new Thread[2];
        for (int i = 0; i < 2; i++) {
            wt[i] = new Thread() {
                public void run() {
                    try {
                        rb.await();
                        outcome.add("passed");
                    } catch (BrokenBarrierException e) {
                        outcome.add("broken " + e.getMessage());
                    } catch (InterruptedException e) {
                        outcome.add("interrupted");
                    }
                }
            };
            wt[i].start();
        }
        while (rb.getNumberWaiting() < 2) Thread.sleep(1);
        System.out.println("waiting before reset=" + rb.getNumberWaiting());
        rb.reset();
        for (Thread x : wt) x.join();
        System.out.println("reset outcome " + outcome + " broken=" + rb.isBroken() + " waiting=" + rb.getNumberWaiting());

        // barrier action throws: the tripping thread gets the exception, others BrokenBarrier
        final CyclicBarrier thrower = new CyclicBarrier(3, new Runnable() {
            public void run() {
                throw new IllegalStateException("action failed");
            }
        });
        final List<String> out2 = Collections.synchronizedList(new ArrayList<String>());
        Thread[] at = new Thread[2];
        for (int i = 0; i < 2; i++) {
            at[i] = new Thread() {
                public void run() {
                    try {
                        thrower.await();
                        out2.add("passed");
                    } catch (BrokenBarrierException e) {
                        out2.add("broken");
                    } catch (InterruptedException e) {
                        out2.add("interrupted");
                    }
                }
            };
            at[i].start();
        }
        while (thrower.getNumberWaiting() < 2) Thread.sleep(1);
        try {
            thrower.await();
        } catch (IllegalStateException e) {
            System.out.println("tripper got: " + e);
        }
        for (Thread x : at) x.join();
        System.out.println("others: " + out2 + " broken=" + thrower.isBroken());

        // interrupting a waiter breaks the barrier
        final CyclicBarrier ib = new CyclicBarrier(2);
        final String[] ir = new String[1];
        Thread iw = new Thread() {
            public void run() {
                try {
                    ib.await();
                    ir[0] = "passed";
                } catch (InterruptedException e) {
                    ir[0] = "interrupted flag=" + isInterrupted();
                } catch (BrokenBarrierException e) {
                    ir[0] = "broken";
                }
            }
        };
        iw.start();
        while (ib.getNumberWaiting() < 1) Thread.sleep(1);
        iw.interrupt();
        iw.join();
        System.out.println("interrupted waiter: " + ir[0] + " broken=" + ib.isBroken());
        try {
            ib.await();
        } catch (BrokenBarrierException e) {
            System.out.println("next await broken: " + e);
        }
        // await of an already interrupted thread
        CyclicBarrier pre = new CyclicBarrier(2);
        Thread.currentThread().interrupt();
        try {
            pre.await();
        } catch (InterruptedException e) {
            System.out.println("pre-interrupted: " + e + " broken=" + pre.isBroken());
        }

        // arrival indexes and generations with a counting action
        final AtomicInteger trips = new AtomicInteger();
        final CyclicBarrier gen = new CyclicBarrier(4, new Runnable() {
            public void run() {
                trips.incrementAndGet();
            }
        });
        final ConcurrentHashMap<Integer, AtomicInteger> idx = new ConcurrentHashMap<Integer, AtomicInteger>();
        Thread[] gt = new Thread[4];
        for (int i = 0; i < 4; i++) {
            gt[i] = new Thread() {
                public void run() {
                    try {
                        for (int k = 0; k < 50; k++) {
                            int a = gen.await();
                            idx.putIfAbsent(a, new AtomicInteger());
                            idx.get(a).incrementAndGet();
                        }
                    } catch (Exception e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            gt[i].start();
        }
        for (Thread x : gt) x.join();
        System.out.println("trips=" + trips + " indexes=" + new TreeMap<Integer, AtomicInteger>(idx));
    }

    static String exchangeNull() throws Exception {
        final Exchanger<Object> e = new Exchanger<Object>();
        final Object[] got = new Object[1];
        Thread t = new Thread() {
            public void run() {
                try {
                    got[0] = e.exchange("a");
                } catch (InterruptedException x) {
                }
            }
        };
        t.start();
        Object mine = e.exchange(null);
        t.join();
        return mine + " / " + got[0];
    }
}
