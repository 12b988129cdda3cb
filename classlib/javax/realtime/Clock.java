package javax.realtime;

/**
 * A clock of the real-time classes. clockId_ (word 3) is the VM's id of the clock, -1 when it is
 * invalid. The time types of the clocks are not part of the library yet.
 */
public abstract class Clock {
    int clockId_ = -1;

    protected Clock() {
    }

    public static Clock getRealtimeClock() {
        throw new UnsupportedOperationException("Clock.getRealtimeClock");
    }
}
