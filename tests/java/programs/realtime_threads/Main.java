import java.util.ArrayList;
import java.util.List;
import javax.realtime.AbsoluteTime;
import javax.realtime.AsyncEventHandler;
import javax.realtime.AsynchronouslyInterruptedException;
import javax.realtime.Clock;
import javax.realtime.Interruptible;
import javax.realtime.MonitorControl;
import javax.realtime.OneShotTimer;
import javax.realtime.PeriodicParameters;
import javax.realtime.PeriodicTimer;
import com.vantri.kelvra.lang.ThreadPool;
import javax.realtime.PriorityCeilingEmulation;
import javax.realtime.PriorityInheritance;
import javax.realtime.PriorityParameters;
import javax.realtime.PriorityScheduler;
import javax.realtime.RealtimeThread;
import javax.realtime.RelativeTime;

/**
 * VM-specific: the real-time clock and times, the priority scheduler, periodic real-time threads
 * (releases and missed deadlines with and without a miss handler), release in priority order,
 * an asynchronous interrupt ending interruptible code, timers firing event handlers, and priority
 * inheritance and ceiling emulation seen in the order in which threads run.
 */
public class Main {
    static final List<String> order = new ArrayList<String>();
    static volatile int state;

    static void print(String s) {
        System.out.println(s);
    }

    static synchronized void record(String s) {
        order.add(s);
    }

    static synchronized String takeOrder() {
        String s = order.toString();
        order.clear();
        return s;
    }

    public static void main(String[] args) throws Exception {
        clockAndTimes();
        scheduler();
        periodic();
        coordinated();
        interrupt();
        interruptAtLoopHead();
        timers();
    }

    static void clockAndTimes() {
        Clock c = Clock.getRealtimeClock();
        AbsoluteTime t1 = c.getTime();
        AbsoluteTime t2 = c.getTime();
        long wall = System.currentTimeMillis();
        RelativeTime res = c.getResolution();
        print("clock: same instance " + (c == Clock.getRealtimeClock()) + ", not going back " + (t2.compareTo(t1) >= 0)
                + ", near wall-clock time " + (Math.abs(wall - t2.getMilliseconds()) < 1000)
                + ", resolution positive " + (res.getMilliseconds() > 0 || res.getNanoseconds() > 0));
        try {
            c.setResolution(new RelativeTime(1, 0));
        } catch (UnsupportedOperationException e) {
            print("setResolution: " + e.getMessage());
        }
        print("normal form: " + new RelativeTime(1, 1500000) + " " + new RelativeTime(-1, 500000) + " "
                + new RelativeTime(2, -3000001) + " " + new RelativeTime(0, -2500000));
        RelativeTime a = new RelativeTime(5, 999999);
        print("add " + a.add(new RelativeTime(0, 2)) + ", subtract " + a.subtract(new RelativeTime(10, 0))
                + ", compare " + a.compareTo(new RelativeTime(6, 0)) + " " + a.compareTo(new RelativeTime(5, 999999)));
        AbsoluteTime at = new AbsoluteTime(1000, 0);
        print("absolute " + at.add(new RelativeTime(0, 1)) + ", difference " + at.subtract(new AbsoluteTime(999, 999999)));
        try {
            new AbsoluteTime(Long.MAX_VALUE, 0).add(1, 0);
            print("overflow: none");
        } catch (ArithmeticException e) {
            print("overflow: ArithmeticException");
        }
    }

    static void scheduler() {
        PriorityScheduler s = PriorityScheduler.instance();
        print("scheduler: " + s.getPolicyName() + ", priorities " + s.getMinPriority() + ".." + s.getMaxPriority()
                + ", norm " + s.getNormPriority() + ", plain thread max " + PriorityScheduler.getMaxPriority(Thread.currentThread()));
        RealtimeThread t = new RealtimeThread(new PriorityParameters(25));
        print("real-time thread priority: " + t.getPriority());
        try {
            new RealtimeThread(new PriorityParameters(s.getMaxPriority() + 1));
            print("priority above the maximum: accepted");
        } catch (IllegalArgumentException e) {
            print("priority above the maximum: IllegalArgumentException");
        }
        try {
            RealtimeThread.currentRealtimeThread();
            print("currentRealtimeThread in main: a thread");
        } catch (ClassCastException e) {
            print("currentRealtimeThread in main: ClassCastException");
        }
    }

    static void periodic() throws Exception {
        final int[] counts = new int[3];
        RealtimeThread t = new RealtimeThread(new PriorityParameters(30),
                new PeriodicParameters(null, new RelativeTime(100, 0))) {
            public void run() {
                for (int i = 0; i < 5; i++) {
                    if (waitForNextPeriod()) {
                        counts[0]++;
                    } else {
                        counts[1]++;
                    }
                }
                // A release that runs 250 ms: the deadlines of it and of the next one pass, each
                // counted by a waitForNextPeriod that answers false at once.
                busy(250);
                while (!waitForNextPeriod()) {
                    counts[2]++;
                }
            }
        };
        t.start();
        t.join();
        print("periodic: on time " + counts[0] + ", missed " + counts[1] + ", missed after an overlong release " + counts[2]);

        final int[] handled = new int[2];
        final RealtimeThread[] self = new RealtimeThread[1];
        AsyncEventHandler missHandler = new AsyncEventHandler() {
            public void handleAsyncEvent() {
                handled[0]++;
                self[0].schedulePeriodic();
            }
        };
        self[0] = new RealtimeThread(new PriorityParameters(30),
                new PeriodicParameters(null, new RelativeTime(50, 0), null, new RelativeTime(30, 0), null, missHandler)) {
            public void run() {
                waitForNextPeriod();
                busy(80);
                handled[1] = waitForNextPeriod() ? 1 : 0;
            }
        };
        self[0].start();
        self[0].join();
        print("deadline miss handler: ran " + handled[0] + ", waitForNextPeriod after rescheduling " + (handled[1] == 1));
        try {
            new RealtimeThread() {
                public void run() {
                    waitForNextPeriod();
                }
            }.run();
        } catch (ClassCastException e) {
            print("waitForNextPeriod outside a real-time thread: ClassCastException");
        }
    }

    static void busy(long millis) {
        long end = System.nanoTime() + millis * 1000000L;
        while (System.nanoTime() < end) {
            // spin
        }
    }

    /** Sleeps the coordinator until state reaches the value. */
    static void awaitState(int value) throws InterruptedException {
        while (state < value) {
            Thread.sleep(2);
        }
    }

    static RealtimeThread thread(int priority, Runnable body) {
        return new RealtimeThread(new PriorityParameters(priority), null, null, null, null, body);
    }

    static void coordinated() throws Exception {
        RealtimeThread coordinator = thread(38, new Runnable() {
            public void run() {
                try {
                    releaseOrder();
                    inheritance();
                    ceiling();
                } catch (InterruptedException e) {
                    print("interrupted");
                }
            }
        });
        coordinator.start();
        coordinator.join();
    }

    /** Three threads sleep until the same time; the coordinator keeps the CPU past it, then lets go. */
    static void releaseOrder() throws InterruptedException {
        final AbsoluteTime release = Clock.getRealtimeClock().getTime().add(new RelativeTime(60, 0));
        RealtimeThread[] ts = new RealtimeThread[3];
        int[] priorities = {15, 35, 25};
        for (int i = 0; i < 3; i++) {
            final String name = "p" + priorities[i];
            ts[i] = thread(priorities[i], new Runnable() {
                public void run() {
                    try {
                        RealtimeThread.sleep(release);
                    } catch (InterruptedException e) {
                        return;
                    }
                    record(name);
                }
            });
            ts[i].start();
        }
        Thread.sleep(10);
        busy(120);   // past the release time: all three are ready, the CPU is still taken
        for (RealtimeThread t : ts) {
            t.join();
        }
        print("release order: " + takeOrder());
    }

    /** L holds a lock H waits for while M is ready: L runs first at H's priority. */
    static void inheritance() throws InterruptedException {
        final Object lock = new Object();
        print("default monitor control: " + (MonitorControl.getMonitorControl(lock) instanceof PriorityInheritance));
        state = 0;
        final int[] seen = new int[3];
        RealtimeThread low = thread(15, new Runnable() {
            public void run() {
                Thread me = Thread.currentThread();
                synchronized (lock) {
                    seen[0] = ThreadPool.getActivePriority(me);
                    state = 1;
                    while (state < 2) {
                        // hold the lock
                    }
                    seen[1] = ThreadPool.getActivePriority(me);
                    record("L");
                }
                seen[2] = ThreadPool.getActivePriority(me);
            }
        });
        RealtimeThread high = thread(30, new Runnable() {
            public void run() {
                synchronized (lock) {
                    record("H");
                }
            }
        });
        RealtimeThread middle = thread(20, new Runnable() {
            public void run() {
                record("M");
            }
        });
        low.start();
        awaitState(1);
        high.start();
        Thread.sleep(5);   // H runs and blocks on the lock
        middle.start();
        state = 2;
        low.join();
        high.join();
        middle.join();
        print("priority inheritance order: " + takeOrder());
        print("priority inheritance, owner's active priority: holding alone " + seen[0] + ", while H waits "
                + seen[1] + ", after leaving " + seen[2] + "; its own priority stays " + low.getPriority());
    }

    /** L takes a lock with ceiling 30: M at 20, ready meanwhile, runs only after L left it. */
    static void ceiling() throws InterruptedException {
        final Object lock = new Object();
        MonitorControl.setMonitorControl(lock, PriorityCeilingEmulation.instance(30));
        MonitorControl mc = MonitorControl.getMonitorControl(lock);
        print("monitor control: ceiling " + ((PriorityCeilingEmulation) mc).getCeiling()
                + ", same instance " + (mc == PriorityCeilingEmulation.instance(30)));
        state = 0;
        final int[] seen = new int[3];
        RealtimeThread low = thread(15, new Runnable() {
            public void run() {
                Thread me = Thread.currentThread();
                seen[0] = ThreadPool.getActivePriority(me);
                synchronized (lock) {
                    seen[1] = ThreadPool.getActivePriority(me);
                    state = 1;
                    while (state < 2) {
                        // hold the lock
                    }
                    record("L");
                }
                seen[2] = ThreadPool.getActivePriority(me);
                record("L left");
            }
        });
        RealtimeThread middle = thread(20, new Runnable() {
            public void run() {
                record("M");
            }
        });
        low.start();
        awaitState(1);
        middle.start();
        state = 2;
        low.join();
        middle.join();
        print("priority ceiling order: " + takeOrder());
        print("priority ceiling, owner's active priority: before " + seen[0] + ", holding " + seen[1]
                + ", after leaving " + seen[2]);
        final Object held = new Object();
        synchronized (held) {
            try {
                MonitorControl.setMonitorControl(held, PriorityCeilingEmulation.instance(20));
                print("ceiling of a held monitor: set");
            } catch (IllegalStateException e) {
                print("ceiling of a held monitor: IllegalStateException");
            }
        }
    }

    static void interrupt() throws Exception {
        final AsynchronouslyInterruptedException aie = new AsynchronouslyInterruptedException();
        print("fire with nothing running: " + aie.fire());
        final String[] result = new String[3];
        final long[] spins = new long[1];
        RealtimeThread worker = thread(20, new Runnable() {
            public void run() {
                boolean ran = aie.doInterruptible(new Interruptible() {
                    public void run(AsynchronouslyInterruptedException e) throws AsynchronouslyInterruptedException {
                        state = 10;
                        while (true) {
                            spins[0]++;
                        }
                    }

                    public void interruptAction(AsynchronouslyInterruptedException e) {
                        result[0] = "interruptAction ran, same exception " + (e == aie);
                    }
                });
                result[1] = "doInterruptible returned " + ran;
                result[2] = "pending afterwards " + aie.isPending();
            }
        });
        final boolean[] fired = new boolean[1];
        RealtimeThread firer = thread(30, new Runnable() {
            public void run() {
                try {
                    while (state != 10) {
                        Thread.sleep(5);   // the worker, of lower priority, runs meanwhile
                    }
                    Thread.sleep(20);
                } catch (InterruptedException e) {
                    return;
                }
                fired[0] = aie.fire();
            }
        });
        state = 0;
        firer.start();   // first: once the worker spins, this thread gets no CPU
        worker.start();
        worker.join();
        firer.join();
        print("fire while running: " + fired[0] + "; " + result[0] + "; " + result[1] + "; " + result[2]
                + "; spun " + (spins[0] > 0));
    }

    // The interruption reaches a spinning loop at its back-branch, inside a try block whose handler
    // follows the loop: the handler's entry delivers the interruption again, which must leave the
    // method instead of finding the same handler for ever.
    static void interruptAtLoopHead() throws Exception {
        final AsynchronouslyInterruptedException aie = new AsynchronouslyInterruptedException();
        final String[] result = new String[2];
        final long[] spins = new long[1];
        RealtimeThread worker = thread(20, new Runnable() {
            public void run() {
                boolean ran = aie.doInterruptible(new Interruptible() {
                    public void run(AsynchronouslyInterruptedException e) throws AsynchronouslyInterruptedException {
                        try {
                            state = 10;
                            while (true) {
                                spins[0]++;
                            }
                        } catch (Exception inMethod) {
                            result[0] = "handler ran";
                        }
                    }

                    public void interruptAction(AsynchronouslyInterruptedException e) {
                    }
                });
                result[1] = "doInterruptible returned " + ran;
            }
        });
        RealtimeThread firer = thread(30, new Runnable() {
            public void run() {
                try {
                    while (state != 10) {
                        Thread.sleep(5);
                    }
                    Thread.sleep(20);
                } catch (InterruptedException e) {
                    return;
                }
                aie.fire();
            }
        });
        state = 0;
        firer.start();
        worker.start();
        worker.join();
        firer.join();
        print("fire at a loop head: handler ran " + (result[0] != null) + "; " + result[1]);
    }

    static void timers() throws Exception {
        final Object done = new Object();
        final int[] fires = new int[2];
        AsyncEventHandler once = new AsyncEventHandler() {
            public void handleAsyncEvent() {
                synchronized (done) {
                    fires[0]++;
                    done.notifyAll();
                }
            }
        };
        OneShotTimer timer = new OneShotTimer(new RelativeTime(30, 0), once);
        timer.start();
        synchronized (done) {
            long end = System.currentTimeMillis() + 10000;
            while (fires[0] == 0 && System.currentTimeMillis() < end) {
                done.wait(100);
            }
        }
        Thread.sleep(50);
        print("one-shot timer: fired " + fires[0] + ", running " + timer.isRunning());
        try {
            timer.fire();
        } catch (UnsupportedOperationException e) {
            print("Timer.fire: UnsupportedOperationException");
        }
        final PeriodicTimer[] periodic = new PeriodicTimer[1];
        AsyncEventHandler counter = new AsyncEventHandler() {
            public void handleAsyncEvent() {
                synchronized (done) {
                    fires[1]++;
                    if (fires[1] == 3) {
                        periodic[0].stop();
                        done.notifyAll();
                    }
                }
            }
        };
        periodic[0] = new PeriodicTimer(new RelativeTime(10, 0), new RelativeTime(20, 0), counter);
        periodic[0].start();
        synchronized (done) {
            long end = System.currentTimeMillis() + 10000;
            while (fires[1] < 3 && System.currentTimeMillis() < end) {
                done.wait(100);
            }
        }
        Thread.sleep(100);
        print("periodic timer: fired 3 times then stopped " + (fires[1] >= 3) + ", running " + periodic[0].isRunning());
        periodic[0].destroy();
        timer.destroy();
    }
}
