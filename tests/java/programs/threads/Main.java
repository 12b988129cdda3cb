import java.util.ArrayList;
import java.util.List;

/** Threads: start and join, synchronized counters, wait/notify hand-over, interrupts, thread state. */
public class Main {
    static int counter;
    static final Object lock = new Object();

    static final class Counter {
        private long value;

        synchronized void increment() {
            value++;
        }

        synchronized long get() {
            return value;
        }
    }

    /** A one-slot buffer handed between a producer and a consumer with wait/notifyAll. */
    static final class Slot {
        private Integer item;

        synchronized void put(int v) throws InterruptedException {
            while (item != null) {
                wait();
            }
            item = v;
            notifyAll();
        }

        synchronized int take() throws InterruptedException {
            while (item == null) {
                wait();
            }
            int v = item;
            item = null;
            notifyAll();
            return v;
        }
    }

    public static void main(String[] args) throws Exception {
        final Counter shared = new Counter();
        List<Thread> workers = new ArrayList<Thread>();
        for (int t = 0; t < 4; t++) {
            Thread th = new Thread(new Runnable() {
                public void run() {
                    for (int i = 0; i < 20000; i++) {
                        shared.increment();
                        synchronized (lock) {
                            counter++;
                        }
                    }
                }
            }, "worker-" + t);
            workers.add(th);
        }
        for (Thread th : workers) {
            th.start();
        }
        for (Thread th : workers) {
            th.join();
        }
        System.out.println("synchronized counters: " + shared.get() + " " + counter);
        boolean allDead = true;
        for (Thread th : workers) {
            allDead &= !th.isAlive();
        }
        System.out.println("joined threads are dead: " + allDead + " name " + workers.get(2).getName());

        final Slot slot = new Slot();
        final long[] consumed = new long[2];
        Thread consumer = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < 1000; i++) {
                        int v = slot.take();
                        consumed[0] += v;
                        consumed[1] = v;
                    }
                } catch (InterruptedException e) {
                    consumed[0] = -1;
                }
            }
        };
        consumer.start();
        for (int i = 1; i <= 1000; i++) {
            slot.put(i);
        }
        consumer.join();
        System.out.println("producer/consumer: sum " + consumed[0] + " last " + consumed[1]);

        final Object gate = new Object();
        final boolean[] flags = new boolean[3];
        Thread waiter = new Thread() {
            public void run() {
                synchronized (gate) {
                    flags[0] = true;
                    gate.notifyAll();
                    while (!flags[1]) {
                        try {
                            gate.wait();
                        } catch (InterruptedException e) {
                            flags[2] = true;
                            return;
                        }
                    }
                }
            }
        };
        synchronized (gate) {
            waiter.start();
            while (!flags[0]) {
                gate.wait();
            }
        }
        waiter.interrupt();
        waiter.join();
        System.out.println("interrupt ends wait: " + flags[2] + " alive " + waiter.isAlive());

        Thread sleeper = new Thread() {
            public void run() {
                try {
                    Thread.sleep(100000);
                    flags[1] = false;
                } catch (InterruptedException e) {
                    flags[1] = true;
                }
            }
        };
        sleeper.start();
        sleeper.interrupt();
        sleeper.join();
        System.out.println("interrupt ends sleep: " + flags[1]);
        Thread.currentThread().interrupt();
        System.out.println("interrupted flag: " + Thread.interrupted() + " " + Thread.interrupted());

        try {
            lock.wait();
            System.out.println("wait without monitor: no exception");
        } catch (IllegalMonitorStateException e) {
            System.out.println("wait without monitor: IllegalMonitorStateException");
        }
        synchronized (lock) {
            synchronized (lock) {
                lock.notify();                     // re-entered monitor, nobody waiting
            }
            System.out.println("nested synchronized: " + Thread.holdsLock(lock));
        }
        System.out.println("holdsLock outside: " + Thread.holdsLock(lock));

        final int[] order = new int[10];
        final int[] next = { 0 };
        Thread[] chain = new Thread[10];
        for (int i = 0; i < chain.length; i++) {
            final int id = i;
            final Thread previous = i == 0 ? null : chain[i - 1];
            chain[i] = new Thread() {
                public void run() {
                    try {
                        if (previous != null) {
                            previous.join();
                        }
                    } catch (InterruptedException e) {
                        return;
                    }
                    synchronized (next) {
                        order[next[0]++] = id;
                    }
                }
            };
        }
        for (int i = 0; i < chain.length; i++) {
            chain[i].start();                     // each one joins the one started before it
        }
        chain[chain.length - 1].join();
        StringBuilder sb = new StringBuilder("join chain:");
        for (int v : order) {
            sb.append(' ').append(v);
        }
        System.out.println(sb);

        Thread main = Thread.currentThread();
        System.out.println("main thread: " + main.getName() + " priority " + main.getPriority() + " daemon " + main.isDaemon());
        Thread daemon = new Thread() {
            public void run() {
                synchronized (this) {
                    try {
                        wait();                   // never notified; a daemon does not keep the VM alive
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        };
        daemon.setDaemon(true);
        daemon.start();
        System.out.println("daemon started: " + daemon.isDaemon() + " state of new thread " + new Thread().getState());
    }
}
