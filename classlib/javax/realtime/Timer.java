package javax.realtime;

import com.vantri.kelvra.lang.LowLevelRTSJ;

/**
 * An event that fires by itself at a time on a clock. A started timer waits in a thread of its own
 * at the highest real-time priority and fires its handlers when the time comes; a disabled timer
 * lets the time pass without firing.
 */
public abstract class Timer extends AsyncEvent {
    private final Clock clock;
    private final Object lock = new Object();
    private HighResolutionTime time;
    /** The next fire time in nanoseconds of the clock while the timer runs. */
    private long fireNanos;
    private boolean running;
    private boolean enabled = true;
    private boolean destroyed;
    private RealtimeThread thread;
    private final AbsoluteTime now;

    protected Timer(HighResolutionTime time, Clock clock, AsyncEventHandler handler) {
        if (time != null && time instanceof RelativeTime && (time.milli < 0 || time.nano < 0)) {
            throw new IllegalArgumentException("negative time");
        }
        this.clock = clock != null ? clock : Clock.getRealtimeClock();
        this.time = time != null ? (HighResolutionTime) time.clone() : new RelativeTime(0, 0);
        this.now = new AbsoluteTime(0, 0, this.clock);
        addHandler(handler);
    }

    /** The interval after the first firing; 0 for a timer that fires once. */
    abstract long intervalNanos();

    private long clockNanos() {
        clock.getTime(now);
        return now.toNanos();
    }

    public Clock getClock() {
        return clock;
    }

    /** The time of the next firing (of the first one when the timer does not run). */
    public AbsoluteTime getFireTime() {
        synchronized (lock) {
            checkDestroyed();
            long n = running ? fireNanos : firstFire(clockNanos());
            return new AbsoluteTime(n / HighResolutionTime.NANOS_PER_MILLI,
                    (int) (n % HighResolutionTime.NANOS_PER_MILLI), clock);
        }
    }

    private long firstFire(long nowNanos) {
        return time instanceof AbsoluteTime ? time.toNanos() : nowNanos + time.toNanos();
    }

    public boolean isRunning() {
        synchronized (lock) {
            checkDestroyed();
            return running && enabled;
        }
    }

    public void start() {
        start(false);
    }

    /** Starts the timer; with disabled true it starts disabled. */
    public void start(boolean disabled) {
        synchronized (lock) {
            checkDestroyed();
            if (running) {
                throw new IllegalStateException("timer already started");
            }
            fireNanos = firstFire(clockNanos());
            enabled = !disabled;
            running = true;
            if (thread == null) {
                thread = newThread();
                thread.start();
            }
            lock.notifyAll();
        }
    }

    /** Stops the timer; true when it was running. */
    public boolean stop() {
        synchronized (lock) {
            checkDestroyed();
            boolean was = running;
            running = false;
            lock.notifyAll();
            return was;
        }
    }

    public void enable() {
        synchronized (lock) {
            checkDestroyed();
            enabled = true;
        }
    }

    public void disable() {
        synchronized (lock) {
            checkDestroyed();
            enabled = false;
        }
    }

    public void destroy() {
        synchronized (lock) {
            checkDestroyed();
            destroyed = true;
            running = false;
            lock.notifyAll();
        }
    }

    /** Sets the time of the first firing; a running timer takes it at once. */
    public void reschedule(HighResolutionTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        synchronized (lock) {
            checkDestroyed();
            this.time = (HighResolutionTime) time.clone();
            if (running) {
                fireNanos = firstFire(clockNanos());
                lock.notifyAll();
            }
        }
    }

    /** A timer fires by itself only. */
    public void fire() {
        throw new UnsupportedOperationException("Timer.fire");
    }

    private void checkDestroyed() {
        if (destroyed) {
            throw new IllegalStateException("timer destroyed");
        }
    }

    private RealtimeThread newThread() {
        final Timer timer = this;
        RealtimeThread t = new RealtimeThread(new PriorityParameters(PriorityScheduler.instance().getMaxPriority()),
                null, null, null, null, new Runnable() {
                    public void run() {
                        timer.serve();
                    }
                });
        t.setDaemon(true);
        return t;
    }

    /** The timer thread: waits for the fire time and fires while the timer runs. */
    final void serve() {
        while (true) {
            boolean fire = false;
            synchronized (lock) {
                if (destroyed) {
                    thread = null;
                    return;
                }
                if (!running) {
                    waitOn(0, false);
                    continue;
                }
                long target = fireNanos;
                if (clockNanos() < target) {
                    waitOn(target, true);
                    continue;
                }
                fire = enabled;
                long interval = intervalNanos();
                if (interval > 0) {
                    fireNanos = target + interval;
                } else {
                    running = false;
                }
            }
            if (fire) {
                releaseHandlers();
            }
        }
    }

    private void waitOn(long targetNanos, boolean timed) {
        try {
            if (timed) {
                LowLevelRTSJ.wait0(lock, clock, targetNanos / HighResolutionTime.NANOS_PER_MILLI,
                        (int) (targetNanos % HighResolutionTime.NANOS_PER_MILLI), true);
            } else {
                lock.wait();
            }
        } catch (InterruptedException e) {
            // the timer thread serves on
        }
    }
}
