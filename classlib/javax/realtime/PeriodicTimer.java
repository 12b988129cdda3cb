package javax.realtime;

/** A timer that fires at its start time and then every interval (once when the interval is 0). */
public class PeriodicTimer extends Timer {
    private RelativeTime interval;

    public PeriodicTimer(HighResolutionTime start, RelativeTime interval, AsyncEventHandler handler) {
        this(start, interval, null, handler);
    }

    public PeriodicTimer(HighResolutionTime start, RelativeTime interval, Clock clock, AsyncEventHandler handler) {
        super(start, clock, handler);
        setInterval(interval);
    }

    public RelativeTime getInterval() {
        return new RelativeTime(interval);
    }

    public void setInterval(RelativeTime interval) {
        if (interval == null) {
            interval = new RelativeTime(0, 0);
        }
        if (interval.milli < 0 || interval.nano < 0) {
            throw new IllegalArgumentException("negative interval");
        }
        this.interval = new RelativeTime(interval);
    }

    long intervalNanos() {
        return interval.toNanos();
    }

    public ReleaseParameters createReleaseParameters() {
        long n = interval.toNanos();
        if (n == 0) {
            return super.createReleaseParameters();
        }
        return new PeriodicParameters(getFireTime(), interval);
    }
}
