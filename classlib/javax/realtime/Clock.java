package javax.realtime;

/**
 * A clock of the real-time classes. clockId_ (word 3) is the VM's id of the clock, -1 when it is
 * invalid.
 */
public abstract class Clock {
    int clockId_ = -1;

    private static RealtimeClock realtimeClock;

    protected Clock() {
    }

    /** The real-time clock: monotonic, reading wall-clock time that never jumps back. */
    public static synchronized Clock getRealtimeClock() {
        if (realtimeClock == null) {
            realtimeClock = new RealtimeClock();
        }
        return realtimeClock;
    }

    public abstract RelativeTime getResolution();

    public abstract AbsoluteTime getTime();

    public abstract AbsoluteTime getTime(AbsoluteTime dest);

    public abstract void setResolution(RelativeTime resolution);

    public abstract RelativeTime getEpochOffset();
}
