package javax.realtime;

/** A time interval of milliseconds and nanoseconds, kept in normal form. */
public class RelativeTime extends HighResolutionTime {
    public RelativeTime() {
        this(0, 0, null);
    }

    public RelativeTime(Clock clock) {
        this(0, 0, clock);
    }

    public RelativeTime(long millis, int nanos) {
        this(millis, nanos, null);
    }

    public RelativeTime(long millis, int nanos, Clock clock) {
        super(millis, nanos, clock);
    }

    public RelativeTime(RelativeTime time) {
        this(checked(time).milli, time.nano, time.clock);
    }

    public RelativeTime(RelativeTime time, Clock clock) {
        this(checked(time).milli, time.nano, clock);
    }

    static RelativeTime checked(RelativeTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        return time;
    }

    public AbsoluteTime absolute(Clock clock) {
        return absolute(clock, null);
    }

    /** Now on the clock (this time's clock when null) plus this interval. */
    public AbsoluteTime absolute(Clock clock, AbsoluteTime dest) {
        Clock c = clock != null ? clock : this.clock;
        AbsoluteTime now = c.getTime();
        return now.add(this, dest);
    }

    public RelativeTime relative(Clock clock) {
        return relative(clock, null);
    }

    public RelativeTime relative(Clock clock, RelativeTime dest) {
        RelativeTime r = dest != null ? dest : new RelativeTime(clock != null ? clock : this.clock);
        r.milli = milli;
        r.nano = nano;
        r.clock = clock != null ? clock : this.clock;
        return r;
    }

    public RelativeTime add(long millis, int nanos) {
        return add(millis, nanos, null);
    }

    public RelativeTime add(long millis, int nanos, RelativeTime dest) {
        return sumInto(millis, nanos, dest != null ? dest : new RelativeTime(clock));
    }

    public RelativeTime add(RelativeTime time) {
        return add(time, null);
    }

    public RelativeTime add(RelativeTime time, RelativeTime dest) {
        checkSameClock(time);
        return add(time.milli, time.nano, dest);
    }

    public RelativeTime subtract(RelativeTime time) {
        return subtract(time, null);
    }

    public RelativeTime subtract(RelativeTime time, RelativeTime dest) {
        checkSameClock(time);
        if (time.milli == Long.MIN_VALUE) {
            throw new ArithmeticException("time overflow");
        }
        return add(-time.milli, -time.nano, dest);
    }

    void checkSameClock(HighResolutionTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        if (time.clock != clock) {
            throw new IllegalArgumentException("times of different clocks");
        }
    }

    public String toString() {
        return "(" + milli + " ms, " + nano + " ns)";
    }
}
