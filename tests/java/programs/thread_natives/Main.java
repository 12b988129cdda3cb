// Thread natives: start, run and join; names, daemon flags, priorities and states; thread groups;
// producer and consumer over wait/notify; interrupts of sleeping, waiting and running threads;
// holdsLock; the frames of another thread; uncaught exceptions of threads given to handlers.
public class Main {
    static void check(String what, boolean ok) {
        System.out.println(what + ": " + (ok ? "ok" : "FAILED"));
    }

    static class Counter implements Runnable {
        int count;

        public void run() {
            for (int i = 0; i < 1000; i++) {
                synchronized (this) {
                    count++;
                }
            }
        }
    }

    static void startAndJoin() throws Exception {
        final StringBuilder seen = new StringBuilder();
        Thread t = new Thread(new Runnable() {
            public void run() {
                seen.append("ran in ").append(Thread.currentThread().getName());
            }
        }, "worker");
        check("new thread is not alive", !t.isAlive());
        check("new thread state", t.getState() == Thread.State.NEW);
        t.start();
        t.join();
        System.out.println(seen);
        check("joined thread is not alive", !t.isAlive());
        check("joined thread state", t.getState() == Thread.State.TERMINATED);
        boolean refused = false;
        try {
            t.start();
        } catch (IllegalThreadStateException e) {
            refused = true;
        }
        check("second start refused", refused);

        Counter c = new Counter();
        Thread[] threads = new Thread[6];
        for (int i = 0; i < threads.length; i++) {
            threads[i] = new Thread(c);
        }
        for (int i = 0; i < threads.length; i++) {
            threads[i].start();
        }
        for (int i = 0; i < threads.length; i++) {
            threads[i].join();
        }
        System.out.println("count after six threads: " + c.count);
        // More threads at once than the pool starts with: the pool grows.
        Counter e = new Counter();
        Thread[] many = new Thread[40];
        for (int i = 0; i < many.length; i++) {
            many[i] = new Thread(e, "many-" + i);
            many[i].start();
        }
        for (int i = 0; i < many.length; i++) {
            many[i].join();
        }
        System.out.println("count after forty threads at once: " + e.count);
        // More threads one after another than the pool starts with: each reuses an ended one's place.
        Counter d = new Counter();
        for (int i = 0; i < 24; i++) {
            Thread s = new Thread(d, "sequential-" + i);
            s.start();
            s.join();
        }
        System.out.println("count after twenty-four threads in turn: " + d.count);
    }

    static void properties() throws Exception {
        Thread main = Thread.currentThread();
        System.out.println("main name: " + main.getName());
        System.out.println("main priority: " + main.getPriority());
        System.out.println("main daemon: " + main.isDaemon());
        check("main alive", main.isAlive());
        check("main runnable", main.getState() == Thread.State.RUNNABLE);
        Thread t = new Thread("named");
        System.out.println("name: " + t.getName());
        t.setName("renamed");
        System.out.println("renamed: " + t.getName());
        t.setDaemon(true);
        System.out.println("daemon: " + t.isDaemon());
        t.setPriority(Thread.MIN_PRIORITY);
        System.out.println("priority: " + t.getPriority());
        boolean refused = false;
        try {
            t.setPriority(11);
        } catch (IllegalArgumentException e) {
            refused = true;
        }
        check("priority 11 refused", refused);
        final int[] priority = new int[1];
        Thread p = new Thread(new Runnable() {
            public void run() {
                priority[0] = Thread.currentThread().getPriority();
            }
        });
        p.setPriority(7);
        p.start();
        p.join();
        System.out.println("priority seen by the thread: " + priority[0]);
        Thread anonymous = new Thread();
        check("default name", anonymous.getName().startsWith("Thread-"));
    }

    // A bounded buffer of two slots between one producer and one consumer.
    static class Buffer {
        private final int[] items = new int[2];
        private int count, putAt, takeAt;

        synchronized void put(int v) throws InterruptedException {
            while (count == items.length) {
                wait();
            }
            items[putAt] = v;
            putAt = (putAt + 1) % items.length;
            count++;
            notifyAll();
        }

        synchronized int take() throws InterruptedException {
            while (count == 0) {
                wait();
            }
            int v = items[takeAt];
            takeAt = (takeAt + 1) % items.length;
            count--;
            notifyAll();
            return v;
        }
    }

    static void producerConsumer() throws Exception {
        final Buffer buffer = new Buffer();
        final long[] sum = new long[1];
        Thread producer = new Thread(new Runnable() {
            public void run() {
                try {
                    for (int i = 1; i <= 200; i++) {
                        buffer.put(i);
                    }
                    buffer.put(-1);
                } catch (InterruptedException e) {
                    System.out.println("producer interrupted");
                }
            }
        }, "producer");
        Thread consumer = new Thread(new Runnable() {
            public void run() {
                try {
                    int v;
                    while ((v = buffer.take()) != -1) {
                        sum[0] += v;
                    }
                } catch (InterruptedException e) {
                    System.out.println("consumer interrupted");
                }
            }
        }, "consumer");
        consumer.start();
        producer.start();
        producer.join();
        consumer.join();
        System.out.println("sum taken: " + sum[0]);
    }

    static void interrupts() throws Exception {
        // A sleeping thread is woken by interrupt with InterruptedException, its status cleared.
        final String[] result = new String[2];
        final Object started = new Object();
        final boolean[] ready = new boolean[1];
        Thread sleeper = new Thread(new Runnable() {
            public void run() {
                synchronized (started) {
                    ready[0] = true;
                    started.notifyAll();
                }
                try {
                    Thread.sleep(60000);
                    result[0] = "slept to the end";
                } catch (InterruptedException e) {
                    result[0] = "sleep interrupted";
                }
                result[1] = "status after: " + Thread.currentThread().isInterrupted();
            }
        });
        sleeper.start();
        synchronized (started) {
            while (!ready[0]) {
                started.wait();
            }
        }
        while (sleeper.getState() != Thread.State.TIMED_WAITING) {
            Thread.yield();
        }
        System.out.println("sleeper state: " + sleeper.getState());
        sleeper.interrupt();
        sleeper.join();
        System.out.println(result[0] + ", " + result[1]);

        // A waiting thread, the same.
        final Object lock = new Object();
        Thread waiter = new Thread(new Runnable() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                        result[0] = "woken";
                    } catch (InterruptedException e) {
                        result[0] = "wait interrupted";
                    }
                }
            }
        });
        waiter.start();
        while (waiter.getState() != Thread.State.WAITING) {
            Thread.yield();
        }
        System.out.println("waiter state: " + waiter.getState());
        waiter.interrupt();
        waiter.join();
        System.out.println(result[0]);

        // The caller's own status: interrupted() reads and clears it, isInterrupted() only reads.
        Thread me = Thread.currentThread();
        me.interrupt();
        System.out.println("isInterrupted: " + me.isInterrupted() + " " + me.isInterrupted());
        System.out.println("interrupted: " + Thread.interrupted() + " " + Thread.interrupted());
        me.interrupt();
        boolean thrown = false;
        try {
            Thread.sleep(10);
        } catch (InterruptedException e) {
            thrown = true;
        }
        System.out.println("sleep with status set throws: " + thrown + ", status after: " + me.isInterrupted());

        // A running thread sees the interrupt through its status.
        final boolean[] stop = new boolean[1];
        Thread spinner = new Thread(new Runnable() {
            public void run() {
                while (!Thread.currentThread().isInterrupted()) {
                    Thread.yield();
                }
                stop[0] = true;
            }
        });
        spinner.start();
        spinner.interrupt();
        spinner.join();
        System.out.println("spinner saw its interrupt: " + stop[0]);
    }

    static void locksAndStates() throws Exception {
        final Object lock = new Object();
        final boolean[] got = new boolean[1];
        System.out.println("holdsLock outside: " + Thread.holdsLock(lock));
        Thread blocked;
        synchronized (lock) {
            System.out.println("holdsLock inside: " + Thread.holdsLock(lock));
            blocked = new Thread(new Runnable() {
                public void run() {
                    synchronized (lock) {
                        System.out.println("blocked thread got the lock");
                        got[0] = true;
                        lock.notifyAll();
                    }
                }
            });
            blocked.start();
            while (blocked.getState() != Thread.State.BLOCKED) {
                Thread.yield();
            }
            System.out.println("contending thread state: " + blocked.getState());
            while (!got[0]) {
                lock.wait();
            }
            synchronized (lock) {
                System.out.println("holdsLock nested: " + Thread.holdsLock(lock));
            }
        }
        blocked.join();
        boolean npe = false;
        try {
            Thread.holdsLock(null);
        } catch (NullPointerException e) {
            npe = true;
        }
        check("holdsLock(null) throws", npe);
    }

    static void deep(int n, Object lock, boolean[] ready) throws InterruptedException {
        if (n > 0) {
            deep(n - 1, lock, ready);
            return;
        }
        synchronized (lock) {
            ready[0] = true;
            lock.notifyAll();
            lock.wait();
        }
    }

    static void otherThreadsFrames() throws Exception {
        final Object lock = new Object();
        final boolean[] ready = new boolean[1];
        Thread t = new Thread(new Runnable() {
            public void run() {
                try {
                    deep(3, lock, ready);
                } catch (InterruptedException e) {
                    System.out.println("deep thread interrupted");
                }
            }
        });
        t.start();
        synchronized (lock) {
            while (!ready[0]) {
                lock.wait();
            }
            StackTraceElement[] frames = t.getStackTrace();
            int deepFrames = 0;
            for (int i = 0; i < frames.length; i++) {
                if (frames[i].getMethodName().equals("deep") && frames[i].getClassName().equals("Main")) {
                    deepFrames++;
                }
            }
            System.out.println("frames of deep in the other thread: " + deepFrames);
            lock.notifyAll();
        }
        t.join();
        System.out.println("frames of an ended thread: " + t.getStackTrace().length);
    }

    static void uncaughtInThread() throws Exception {
        final String[] handled = new String[1];
        Thread u = new Thread(new Runnable() {
            public void run() {
                throw new UnsupportedOperationException("to the handler");
            }
        }, "handled");
        u.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread th, Throwable e) {
                handled[0] = th.getName() + ": " + e;
            }
        });
        u.start();
        u.join();
        System.out.println("handler saw " + handled[0]);
        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread th, Throwable e) {
                handled[0] = "default handler: " + th.getName() + ": " + e.getMessage();
            }
        });
        Thread v = new Thread(new Runnable() {
            public void run() {
                throw new IllegalStateException("to the default handler");
            }
        }, "defaulted");
        v.start();
        v.join();
        System.out.println(handled[0]);
        Thread.setDefaultUncaughtExceptionHandler(null);
        System.out.println("main goes on after the threads failed");
    }

    static void groups() throws Exception {
        ThreadGroup main = Thread.currentThread().getThreadGroup();
        System.out.println("group: " + main.getName() + ", parent: " + main.getParent().getName());
        System.out.println("active threads of the program: " + Thread.activeCount());
        final Object lock = new Object();
        final int[] interrupted = new int[1];
        ThreadGroup workers = new ThreadGroup("workers");
        Thread[] ts = new Thread[3];
        for (int i = 0; i < ts.length; i++) {
            ts[i] = new Thread(workers, new Runnable() {
                public void run() {
                    synchronized (lock) {
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            interrupted[0]++;
                        }
                    }
                }
            }, "w" + i);
            ts[i].start();
        }
        for (int i = 0; i < ts.length; i++) {
            while (ts[i].getState() != Thread.State.WAITING) {
                Thread.yield();
            }
        }
        System.out.println("active: " + Thread.activeCount() + ", in workers: " + workers.activeCount()
                + ", group of a worker: " + ts[0].getThreadGroup().getName());
        Thread[] list = new Thread[8];
        System.out.println("enumerated workers: " + workers.enumerate(list));
        workers.interrupt();
        for (int i = 0; i < ts.length; i++) {
            ts[i].join();
        }
        System.out.println("interrupted workers: " + interrupted[0] + ", active after: " + workers.activeCount());
        System.out.println("current: " + Thread.currentThread());
        System.out.println("all stack traces include main: "
                + Thread.getAllStackTraces().containsKey(Thread.currentThread()));
    }

    public static void main(String[] args) throws Exception {
        groups();
        startAndJoin();
        properties();
        producerConsumer();
        interrupts();
        locksAndStates();
        otherThreadsFrames();
        uncaughtInThread();
        Thread daemon = new Thread(new Runnable() {
            public void run() {
                while (true) {
                    try {
                        Thread.sleep(1000);
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        });
        daemon.setDaemon(true);
        daemon.start();
        System.out.println("main ends with a daemon thread still sleeping");
    }
}
