package javax.realtime;

import java.util.Date;

/** A point in time on a clock: milliseconds and nanoseconds since the clock's epoch. */
public class AbsoluteTime extends HighResolutionTime {
    public AbsoluteTime() {
        this(0, 0, null);
    }

    public AbsoluteTime(Clock clock) {
        this(0, 0, clock);
    }

    public AbsoluteTime(long millis, int nanos) {
        this(millis, nanos, null);
    }

    public AbsoluteTime(long millis, int nanos, Clock clock) {
        super(millis, nanos, clock);
    }

    public AbsoluteTime(AbsoluteTime time) {
        this(checked(time).milli, time.nano, time.clock);
    }

    public AbsoluteTime(AbsoluteTime time, Clock clock) {
        this(checked(time).milli, time.nano, clock);
    }

    public AbsoluteTime(Date date) {
        this(checkedDate(date).getTime(), 0, null);
    }

    public AbsoluteTime(Date date, Clock clock) {
        this(checkedDate(date).getTime(), 0, clock);
    }

    static AbsoluteTime checked(AbsoluteTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        return time;
    }

    static Date checkedDate(Date date) {
        if (date == null) {
            throw new IllegalArgumentException("date is null");
        }
        return date;
    }

    public AbsoluteTime absolute(Clock clock) {
        return absolute(clock, null);
    }

    public AbsoluteTime absolute(Clock clock, AbsoluteTime dest) {
        AbsoluteTime r = dest != null ? dest : new AbsoluteTime(this.clock);
        r.milli = milli;
        r.nano = nano;
        r.clock = this.clock;
        return r;
    }

    public RelativeTime relative(Clock clock) {
        return relative(clock, null);
    }

    /** This time minus now on the clock (this time's clock when null). */
    public RelativeTime relative(Clock clock, RelativeTime dest) {
        Clock c = clock != null ? clock : this.clock;
        return subtract(c.getTime(), dest);
    }

    public AbsoluteTime add(long millis, int nanos) {
        return add(millis, nanos, null);
    }

    public AbsoluteTime add(long millis, int nanos, AbsoluteTime dest) {
        return sumInto(millis, nanos, dest != null ? dest : new AbsoluteTime(clock));
    }

    public AbsoluteTime add(RelativeTime time) {
        return add(time, null);
    }

    public AbsoluteTime add(RelativeTime time, AbsoluteTime dest) {
        checkSameClock(time);
        return add(time.milli, time.nano, dest);
    }

    public RelativeTime subtract(AbsoluteTime time) {
        return subtract(time, null);
    }

    public RelativeTime subtract(AbsoluteTime time, RelativeTime dest) {
        checkSameClock(time);
        RelativeTime r = dest != null ? dest : new RelativeTime(clock);
        long m = milli - time.milli;
        if (((milli ^ time.milli) & (milli ^ m)) < 0) {
            throw new ArithmeticException("time overflow");
        }
        r.clock = clock;
        r.setChecked(m, (long) nano - time.nano);
        return r;
    }

    public AbsoluteTime subtract(RelativeTime time) {
        return subtract(time, null);
    }

    public AbsoluteTime subtract(RelativeTime time, AbsoluteTime dest) {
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

    public Date getDate() {
        return new Date(milli);
    }

    public void set(Date date) {
        milli = checkedDate(date).getTime();
        nano = 0;
    }

    public String toString() {
        return "(" + milli + " ms, " + nano + " ns)";
    }
}
