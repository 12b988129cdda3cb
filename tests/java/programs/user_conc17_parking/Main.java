import java.util.concurrent.*;
import java.util.concurrent.atomic.*;
import java.util.concurrent.locks.*;
import java.util.*;

// LockSupport: a permit given before park, permits that do not add up, timed parks, getBlocker of
// a parked thread, interrupts; threads alternating by park/unpark, a thread spinning on a volatile
// flag that another thread sets, and threads taking turns with Thread.yield.
public class Main {
    static volatile boolean flag;
    static volatile int turn;

    public static void main(String[] args) throws Exception {
        // unpark before park: the permit makes park return at once, and permits do not add up
        Thread me = Thread.currentThread();
        LockSupport.unpark(me);
        LockSupport.unpark(me);
        long t0 = System.nanoTime();
        LockSupport.park();
        System.out.println("park with permit returned");
        long s = System.nanoTime();
        LockSupport.parkNanos(30000000L);
        long waited = System.nanoTime() - s;
        System.out.println("second park waits (permits do not add up): " + (waited >= 25000000L));
        LockSupport.unpark(null);
        System.out.println("unpark(null) is ignored");
        s = System.nanoTime();
        LockSupport.parkNanos(0);
        LockSupport.parkNanos(-5);
        LockSupport.parkUntil(System.currentTimeMillis() - 1000);
        System.out.println("non-positive parks return quickly: " + (System.nanoTime() - s < 5000000000L));
        s = System.currentTimeMillis();
        LockSupport.parkUntil(s + 40);
        System.out.println("parkUntil waited to deadline: " + (System.currentTimeMillis() >= s + 35));
        // an interrupted thread does not block in park, and the flag stays set
        me.interrupt();
        LockSupport.park();
        System.out.println("park with interrupt returned, flag " + Thread.interrupted());

        // getBlocker while parked
        final Object blocker = new Object() { public String toString() { return "MyBlocker"; } };
        final AtomicBoolean go = new AtomicBoolean();
        Thread parker = new Thread("parker") {
            public void run() {
                while (!go.get()) LockSupport.park(blocker);
                System.out.println("parker blocker after return: " + LockSupport.getBlocker(this));
            }
        };
        parker.start();
        Object b;
        while ((b = LockSupport.getBlocker(parker)) == null) Thread.sleep(1);
        System.out.println("blocker while parked: " + b + " state " + waitForState(parker, Thread.State.WAITING));
        go.set(true);
        LockSupport.unpark(parker);
        parker.join();
        try {
            LockSupport.getBlocker(null);
        } catch (NullPointerException e) {
            System.out.println("getBlocker(null): " + e);
        }
        // timed park shows TIMED_WAITING and the blocker
        final AtomicBoolean go2 = new AtomicBoolean();
        Thread timed = new Thread() {
            public void run() {
                while (!go2.get()) LockSupport.parkNanos(blocker, 10000000000L);
            }
        };
        timed.start();
        System.out.println("timed park state " + waitForState(timed, Thread.State.TIMED_WAITING));
        while (LockSupport.getBlocker(timed) == null) Thread.sleep(1);
        System.out.println("timed blocker " + LockSupport.getBlocker(timed));
        go2.set(true);
        LockSupport.unpark(timed);
        timed.join();
        // interrupt wakes a parked thread
        final CountDownLatch parked = new CountDownLatch(1);
        final boolean[] sawInterrupt = new boolean[1];
        Thread ip = new Thread() {
            public void run() {
                parked.countDown();
                while (!isInterrupted()) LockSupport.park();
                sawInterrupt[0] = isInterrupted();
            }
        };
        ip.start();
        parked.await();
        ip.interrupt();
        ip.join();
        System.out.println("interrupt wakes park: " + sawInterrupt[0]);

        // ping-pong with park/unpark, strict alternation
        final Thread[] pair = new Thread[2];
        final StringBuffer trace = new StringBuffer();
        for (int i = 0; i < 2; i++) {
            final int id = i;
            pair[i] = new Thread() {
                public void run() {
                    for (int k = 0; k < 5; k++) {
                        while (turn != id) LockSupport.park(this);
                        trace.append(id == 0 ? "ping " : "pong ");
                        turn = 1 - id;
                        LockSupport.unpark(pair[1 - id]);
                    }
                }
            };
        }
        pair[0].start();
        pair[1].start();
        pair[0].join();
        pair[1].join();
        System.out.println(trace.toString().trim());

        // busy waiting on a volatile flag, same priority, with and without yield
        final AtomicLong spins = new AtomicLong();
        Thread spinner = new Thread() {
            public void run() {
                long n = 0;
                while (!flag) n++;
                spins.set(n);
            }
        };
        spinner.start();
        Thread setter = new Thread() {
            public void run() { flag = true; }
        };
        setter.start();
        spinner.join();
        setter.join();
        System.out.println("spinner saw the flag");
        flag = false;
        final int THREADS = 4;
        final AtomicInteger ticket = new AtomicInteger();
        final int[] counter = new int[1];
        Thread[] yielders = new Thread[THREADS];
        for (int i = 0; i < THREADS; i++) {
            final int id = i;
            yielders[i] = new Thread() {
                public void run() {
                    for (int k = 0; k < 200; k++) {
                        while (ticket.get() % THREADS != id) Thread.yield();
                        counter[0]++;
                        ticket.incrementAndGet();
                    }
                }
            };
            yielders[i].start();
        }
        for (Thread y : yielders) y.join();
        System.out.println("yield turn-taking counter " + counter[0] + " ticket " + ticket);
    }

    static Thread.State waitForState(Thread t, Thread.State want) throws InterruptedException {
        for (int i = 0; i < 60000 && t.getState() != want; i++) Thread.sleep(1);
        return t.getState();
    }
}
