package javax.realtime;

/** A timer that fires once, at its time. */
public class OneShotTimer extends Timer {
    public OneShotTimer(HighResolutionTime time, AsyncEventHandler handler) {
        super(time, null, handler);
    }

    public OneShotTimer(HighResolutionTime time, Clock clock, AsyncEventHandler handler) {
        super(time, clock, handler);
    }

    long intervalNanos() {
        return 0;
    }
}
