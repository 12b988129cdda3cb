package javax.realtime;

/**
 * A time of the real-time classes: milliseconds and nanoseconds (word layout read by the VM by
 * name: milli, nano), kept normalised so that both parts have the same sign and the nanoseconds
 * stay within one millisecond.
 */
public abstract class HighResolutionTime implements Comparable, Cloneable {
    static final long NANOS_PER_MILLI = 1000000L;

    long milli;
    int nano;
    Clock clock;

    HighResolutionTime(long millis, int nanos, Clock clock) {
        this.clock = clock != null ? clock : Clock.getRealtimeClock();
        setNormalized(millis, nanos);
    }

    /** Stores millis + nanos in normal form; false (nothing changed) when it does not fit a long. */
    final boolean setNormalized(long millis, long nanos) {
        long carry = nanos / NANOS_PER_MILLI;
        long rest = nanos % NANOS_PER_MILLI;
        long m = millis + carry;
        if (((millis ^ m) & (carry ^ m)) < 0) {
            return false;
        }
        if (m > 0 && rest < 0) {
            if (m == Long.MIN_VALUE) {
                return false;
            }
            m--;
            rest += NANOS_PER_MILLI;
        } else if (m < 0 && rest > 0) {
            m++;
            rest -= NANOS_PER_MILLI;
        }
        milli = m;
        nano = (int) rest;
        return true;
    }

    final void setChecked(long millis, long nanos) {
        if (!setNormalized(millis, nanos)) {
            throw new ArithmeticException("time overflow");
        }
    }

    /** Sets {@code result} to this time plus millis and nanos, on this time's clock. */
    final <T extends HighResolutionTime> T sumInto(long millis, int nanos, T result) {
        long m = milli + millis;
        if (((milli ^ m) & (millis ^ m)) < 0) {
            throw new ArithmeticException("time overflow");
        }
        result.clock = clock;
        result.setChecked(m, (long) nano + nanos);
        return result;
    }

    public abstract AbsoluteTime absolute(Clock clock);

    public abstract AbsoluteTime absolute(Clock clock, AbsoluteTime dest);

    public abstract RelativeTime relative(Clock clock);

    public abstract RelativeTime relative(Clock clock, RelativeTime dest);

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError("clone");
        }
    }

    public int compareTo(HighResolutionTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        if (time.getClass() != getClass()) {
            throw new ClassCastException(time.getClass().getName());
        }
        if (time.clock != clock) {
            throw new IllegalArgumentException("times of different clocks");
        }
        if (milli != time.milli) {
            return milli < time.milli ? -1 : 1;
        }
        return nano < time.nano ? -1 : nano == time.nano ? 0 : 1;
    }

    public int compareTo(Object object) {
        return compareTo((HighResolutionTime) object);
    }

    public boolean equals(HighResolutionTime time) {
        return time != null && time.getClass() == getClass() && time.milli == milli && time.nano == nano
                && time.clock == clock;
    }

    public boolean equals(Object object) {
        return object instanceof HighResolutionTime && equals((HighResolutionTime) object);
    }

    public int hashCode() {
        return (int) (milli ^ (milli >>> 32)) * 31 + nano;
    }

    public Clock getClock() {
        return clock;
    }

    public final long getMilliseconds() {
        return milli;
    }

    public final int getNanoseconds() {
        return nano;
    }

    public void set(HighResolutionTime time) {
        if (time == null) {
            throw new IllegalArgumentException("time is null");
        }
        if (time.getClass() != getClass()) {
            throw new ClassCastException(time.getClass().getName());
        }
        milli = time.milli;
        nano = time.nano;
        clock = time.clock;
    }

    public void set(long millis) {
        milli = millis;
        nano = 0;
    }

    public void set(long millis, int nanos) {
        if (!setNormalized(millis, nanos)) {
            throw new IllegalArgumentException("time does not fit in normal form");
        }
    }

    /** Total nanoseconds, saturated at the range of a long. */
    final long toNanos() {
        long limit = Long.MAX_VALUE / NANOS_PER_MILLI;
        if (milli > limit) {
            return Long.MAX_VALUE;
        }
        if (milli < -limit) {
            return Long.MIN_VALUE;
        }
        return milli * NANOS_PER_MILLI + nano;
    }

    /**
     * Waits on the object (whose monitor the caller holds) for at most the relative time or until
     * the absolute time; a time of zero waits until notified.
     */
    public static void waitForObject(Object target, HighResolutionTime time) throws InterruptedException {
        if (target == null) {
            throw new NullPointerException("target is null");
        }
        if (time == null) {
            target.wait();
            return;
        }
        boolean absolute = time instanceof AbsoluteTime;
        if (!absolute && (time.milli < 0 || time.nano < 0)) {
            throw new IllegalArgumentException("negative relative time");
        }
        if (!absolute && time.milli == 0 && time.nano == 0) {
            target.wait();
            return;
        }
        com.vantri.kelvra.lang.LowLevelRTSJ.wait0(target, time.clock, time.milli, time.nano, absolute);
    }
}
