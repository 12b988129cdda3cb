import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.*;

// Phasers as a user meets them: texts, onAdvance ending the phaser, deregistering to zero
// parties, the 65535-party limit's texts, timed and interrupted waits, forceTermination, tiered
// phasers whose children register with and leave the root, and many parties advancing together
// (the party that trips the last phase is handed the next phase number before it sees the end).
public class Main {
    static String strip(Object o) {
        String s = o.toString();
        int at = s.indexOf('@');
        int br = s.indexOf('[');
        return s.substring(0, at + 1) + "X" + s.substring(br);
    }

    public static void main(String[] args) throws Exception {
        Phaser p = new Phaser(2);
        System.out.println(strip(p));
        p.arrive();
        System.out.println(strip(p) + " unarrived=" + p.getUnarrivedParties());
        p.arrive();
        System.out.println(strip(p) + " phase=" + p.getPhase());

        // onAdvance ending the phaser after 3 phases
        final List<String> log = Collections.synchronizedList(new ArrayList<String>());
        Phaser stop3 = new Phaser() {
            protected boolean onAdvance(int phase, int parties) {
                log.add("advance " + phase + " parties " + parties);
                return phase >= 2 || parties == 0;
            }
        };
        stop3.register();
        int ph = 0;
        for (int i = 0; i < 4; i++) {
            ph = stop3.arrive();
            System.out.println("arrive returned " + ph + " terminated=" + stop3.isTerminated() + " phase=" + stop3.getPhase());
        }
        System.out.println(log);
        System.out.println(strip(stop3));
        System.out.println("register after termination: " + stop3.register());
        System.out.println("awaitAdvance on terminated: " + stop3.awaitAdvance(0));

        // arriveAndDeregister to zero parties terminates by default
        Phaser dz = new Phaser(2);
        System.out.println("dereg " + dz.arriveAndDeregister() + " " + strip(dz));
        System.out.println("dereg " + dz.arriveAndDeregister() + " " + strip(dz) + " term=" + dz.isTerminated());
        try {
            new Phaser(1).arrive();
            Phaser z = new Phaser();
            z.arrive();
        } catch (IllegalStateException e) {
            System.out.println("arrive unregistered: " + strip(e));
        }
        try {
            Phaser z = new Phaser();
            z.arriveAndDeregister();
        } catch (IllegalStateException e) {
            System.out.println("dereg unregistered: " + strip(e));
        }
        try {
            new Phaser(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative: " + e);
        }
        try {
            new Phaser(65536);
        } catch (IllegalArgumentException e) {
            System.out.println("too many: " + e);
        }
        try {
            Phaser big = new Phaser(65535);
            big.bulkRegister(1);
        } catch (IllegalStateException e) {
            System.out.println("bulk beyond: " + strip(e));
        }
        try {
            Phaser big = new Phaser(65535);
            big.register();
        } catch (IllegalStateException e) {
            System.out.println("register beyond: " + strip(e));
        }
        try {
            new Phaser(3).bulkRegister(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("bulk negative: " + e);
        }
        Phaser b0 = new Phaser(3);
        System.out.println("bulk 0 -> " + b0.bulkRegister(0) + " " + strip(b0));

        // awaitAdvanceInterruptibly timeouts
        Phaser t = new Phaser(2);
        int cur = t.arrive();
        try {
            t.awaitAdvanceInterruptibly(cur, 50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timeout: " + e + " phase still " + t.getPhase());
        }
        System.out.println("await other phase: " + t.awaitAdvanceInterruptibly(cur + 5, 1, TimeUnit.SECONDS));
        Thread.currentThread().interrupt();
        try {
            t.awaitAdvanceInterruptibly(cur);
        } catch (InterruptedException e) {
            System.out.println("interrupted: " + e + " flag=" + Thread.currentThread().isInterrupted());
        }
        // interrupted with timeout
        final Phaser ti = new Phaser(2);
        final int tcur = ti.arrive();
        final CountDownLatch started = new CountDownLatch(1);
        final String[] res = new String[1];
        Thread w = new Thread() {
            public void run() {
                started.countDown();
                try {
                    ti.awaitAdvanceInterruptibly(tcur, 100, TimeUnit.SECONDS);
                    res[0] = "advanced";
                } catch (InterruptedException e) {
                    res[0] = "interrupted " + isInterrupted();
                } catch (TimeoutException e) {
                    res[0] = "timeout";
                }
            }
        };
        w.start();
        started.await();
        w.interrupt();
        w.join();
        System.out.println("waiter: " + res[0]);

        // forceTermination releases waiters
        final Phaser ft = new Phaser(3);
        final CountDownLatch waiting = new CountDownLatch(2);
        final AtomicInteger results = new AtomicInteger();
        Thread[] ws = new Thread[2];
        for (int i = 0; i < 2; i++) {
            ws[i] = new Thread() {
                public void run() {
                    int ph0 = ft.arrive();
                    waiting.countDown();
                    int r = ft.awaitAdvance(ph0);
                    results.addAndGet(r < 0 ? 1 : 100);
                }
            };
            ws[i].start();
        }
        waiting.await();
        ft.forceTermination();
        for (Thread x : ws) x.join();
        System.out.println("forced: results=" + results + " terminated=" + ft.isTerminated() + " phase<0=" + (ft.getPhase() < 0));
        System.out.println("after force " + strip(ft) + " arrive=" + (ft.arrive() < 0));

        // tiered phasers
        Phaser root = new Phaser() {
            protected boolean onAdvance(int phase, int parties) {
                System.out.println("root advance phase=" + phase + " parties=" + parties);
                return phase >= 2;
            }
        };
        Phaser c1 = new Phaser(root, 3);
        Phaser c2 = new Phaser(root, 2);
        System.out.println("root " + strip(root) + " c1 " + strip(c1) + " parent=" + (c1.getParent() == root) + " root=" + (c2.getRoot() == root));
        final Phaser[] kids = { c1, c2 };
        final int[] counts = { 3, 2 };
        final AtomicInteger done = new AtomicInteger();
        List<Thread> all = new ArrayList<Thread>();
        for (int k = 0; k < 2; k++) {
            for (int j = 0; j < counts[k]; j++) {
                final Phaser me = kids[k];
                Thread th = new Thread() {
                    public void run() {
                        while (!me.isTerminated()) {
                            me.arriveAndAwaitAdvance();
                            done.incrementAndGet();
                        }
                    }
                };
                all.add(th);
                th.start();
            }
        }
        for (Thread th : all) th.join();
        System.out.println("tiered done=" + done + " root term=" + root.isTerminated() + " c1 term=" + c1.isTerminated()
                + " c2 term=" + c2.isTerminated());
        System.out.println(strip(c1).replaceAll("phase = -?\\d+", "phase = P"));

        // child deregistering all parties deregisters from parent
        Phaser r2 = new Phaser(1);
        Phaser ch = new Phaser(r2, 2);
        System.out.println("r2 parties with child: " + r2.getRegisteredParties());
        ch.arriveAndDeregister();
        ch.arriveAndDeregister();
        System.out.println("r2 parties after child empties: " + r2.getRegisteredParties() + " " + strip(r2) + " term=" + r2.isTerminated());
        Phaser emptyChild = new Phaser(r2);
        System.out.println("empty child no reg: " + r2.getRegisteredParties());
        emptyChild.register();
        System.out.println("after child register: " + r2.getRegisteredParties() + " child " + strip(emptyChild));

        // arriveAndAwaitAdvance loop with many threads, onAdvance counting
        final AtomicInteger adv = new AtomicInteger();
        final Phaser many = new Phaser(1) {
            protected boolean onAdvance(int phase, int parties) {
                adv.incrementAndGet();
                return phase == 9;
            }
        };
        final AtomicLong sum = new AtomicLong();
        final AtomicInteger sawTen = new AtomicInteger();
        List<Thread> mt = new ArrayList<Thread>();
        for (int i = 0; i < 6; i++) {
            many.register();
            final int id = i;
            Thread th = new Thread() {
                public void run() {
                    while (true) {
                        int phase = many.arriveAndAwaitAdvance();
                        if (phase < 0) break;
                        if (phase == 10) sawTen.incrementAndGet(); else sum.addAndGet(id * phase);
                    }
                }
            };
            mt.add(th);
            th.start();
        }
        many.arriveAndDeregister();
        for (Thread th : mt) th.join();
        System.out.println("many: advances=" + adv + " sum=" + sum + " saw 10=" + sawTen);
    }
}
