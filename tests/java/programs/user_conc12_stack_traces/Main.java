import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.locks.LockSupport;

// The stack traces of other threads, taken while they sleep, wait, park, block on a monitor or
// run: the top frame is the method the thread is in, and the program's own frames follow with
// their lines.
public class Main {
    static final Object lock = new Object();
    static final Object held = new Object();
    static volatile boolean stop;
    static volatile int sink;

    static void sleeper() {
        try {
            Thread.sleep(600000);
        } catch (InterruptedException e) {
        }
    }

    static void waiter(long millis) {
        synchronized (lock) {
            try {
                lock.wait(millis);
            } catch (InterruptedException e) {
            }
        }
    }

    static void parker() {
        while (!stop) {
            LockSupport.park();
        }
    }

    static void blockedInBlock() {
        synchronized (held) {
            sink++;
        }
    }

    static synchronized void blockedMethod() {
        sink++;
    }

    static void joiner(Thread t) {
        try {
            t.join();
        } catch (InterruptedException e) {
        }
    }

    static void spinner() {
        while (!stop) {
            step();
        }
    }

    static void step() {
        sink++;
    }

    static Thread start(String name, Runnable r) {
        Thread t = new Thread(r, name);
        t.setDaemon(true);
        t.start();
        return t;
    }

    static void await(Thread t, Thread.State s) throws InterruptedException {
        long end = System.currentTimeMillis() + 120000;
        while (t.getState() != s) {
            if (System.currentTimeMillis() > end) {
                throw new AssertionError(t.getName() + " stays " + t.getState());
            }
            Thread.sleep(2);
        }
    }

    // Starts a thread, waits until it is in the given state and shows its trace.
    static Thread observe(String what, Thread.State state, Runnable r) throws InterruptedException {
        Thread t = start(what, r);
        await(t, state);
        show(what, t);
        return t;
    }

    static boolean program(StackTraceElement e) {
        return e.getClassName().equals("Main") || e.getClassName().startsWith("Main$");
    }

    // A frame as Java 8 prints it; the library's own lines are left out.
    static String text(StackTraceElement e) {
        String where = e.isNativeMethod() ? "Native Method"
                       : program(e) ? e.getFileName() + ":" + e.getLineNumber() : "...";
        return e.getClassName() + "." + e.getMethodName() + "(" + where + ")";
    }

    // The top frame, then every frame of the program; the trace of getAllStackTraces must agree.
    static void show(String what, Thread t) {
        StackTraceElement[] trace = t.getStackTrace();
        StackTraceElement[] fromAll = Thread.getAllStackTraces().get(t);
        System.out.println(what + " (" + t.getState() + ", getAllStackTraces "
                           + (fromAll != null && fromAll.length == trace.length ? "agrees" : "differs") + ")");
        for (int i = 0; i < trace.length; i++) {
            if (i == 0 || program(trace[i])) {
                System.out.println("  " + text(trace[i]));
            }
        }
    }

    public static void main(String[] args) throws Exception {
        Thread sleeping = observe("sleep", Thread.State.TIMED_WAITING, new Runnable() {
            public void run() {
                sleeper();
            }
        });

        Thread waiting = observe("wait", Thread.State.WAITING, new Runnable() {
            public void run() {
                waiter(0);
            }
        });

        Thread timed = observe("timed wait", Thread.State.TIMED_WAITING, new Runnable() {
            public void run() {
                waiter(600000);
            }
        });

        Thread parked = observe("park", Thread.State.WAITING, new Runnable() {
            public void run() {
                parker();
            }
        });

        Thread joining = observe("join", Thread.State.WAITING, new Runnable() {
            public void run() {
                joiner(sleeping);
            }
        });

        final CountDownLatch latch = new CountDownLatch(1);
        Thread latched = start("latched", new Runnable() {
            public void run() {
                try {
                    latch.await();
                } catch (InterruptedException e) {
                }
            }
        });
        await(latched, Thread.State.WAITING);
        StackTraceElement[] latchTrace = latched.getStackTrace();
        System.out.println("latch: top " + latchTrace[0].getMethodName() + " native " + latchTrace[0].isNativeMethod());
        for (StackTraceElement e : latchTrace) {
            if (e.getClassName().startsWith("java.util.concurrent.CountDownLatch") || program(e)) {
                System.out.println("  " + text(e));
            }
        }

        synchronized (held) {
            observe("blocked in a synchronized block", Thread.State.BLOCKED, new Runnable() {
                public void run() {
                    blockedInBlock();
                }
            });
        }
        synchronized (Main.class) {
            observe("blocked entering a synchronized method", Thread.State.BLOCKED, new Runnable() {
                public void run() {
                    blockedMethod();
                }
            });
        }

        synchronized (Main.class) {
            observe("blocked entering a synchronized method called through reflection", Thread.State.BLOCKED, new Runnable() {
                public void run() {
                    try {
                        Main.class.getDeclaredMethod("blockedMethod").invoke(null);
                    } catch (ReflectiveOperationException e) {
                        throw new AssertionError(e);
                    }
                }
            });
        }

        // A running thread: wherever it is taken, each trace holds only the program's frames with
        // their lines, above Thread.run.
        Thread running = start("running", new Runnable() {
            public void run() {
                spinner();
            }
        });
        int bad = 0;
        for (int i = 0; i < 300; i++) {
            StackTraceElement[] trace = running.getStackTrace();
            if (trace.length == 0) {
                continue;   // not started yet
            }
            boolean ok = text(trace[trace.length - 1]).equals("java.lang.Thread.run(...)");
            for (int k = 0; k < trace.length - 1; k++) {
                ok &= program(trace[k]) && trace[k].getLineNumber() > 0;
            }
            if (!ok && bad++ < 3) {
                System.out.println("running trace:");
                for (StackTraceElement e : trace) {
                    System.out.println("  " + text(e));
                }
            }
        }
        System.out.println("running: " + (bad == 0 ? "every trace is the program's" : bad + " traces are not"));

        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        StackTraceElement[] mine = all.get(Thread.currentThread());
        System.out.println("own trace in getAllStackTraces:");
        for (int i = 0; i < 3; i++) {
            System.out.println("  " + mine[i].getClassName() + "." + mine[i].getMethodName()
                               + (mine[i].isNativeMethod() ? " (native)" : ""));
        }
        StackTraceElement[] own = Thread.currentThread().getStackTrace();
        System.out.println("own getStackTrace: " + own[0].getClassName() + "." + own[0].getMethodName() + ", " + text(own[1]));

        stop = true;
        LockSupport.unpark(parked);
        latch.countDown();
        sleeping.interrupt();
        waiting.interrupt();
        timed.interrupt();
        for (Thread t : new Thread[] {sleeping, waiting, timed, parked, joining, latched, running}) {
            t.join(120000);
        }
        StackTraceElement[] ended = sleeping.getStackTrace();
        System.out.println("ended thread: " + ended.length + " frames");
    }
}
