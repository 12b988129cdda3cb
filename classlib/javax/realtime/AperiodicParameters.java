package javax.realtime;

/** Release at any time, without a bound on the arrivals. */
public class AperiodicParameters extends ReleaseParameters {
    public static final String arrivalTimeQueueOverflowExcept = "EXCEPT";
    public static final String arrivalTimeQueueOverflowIgnore = "IGNORE";
    public static final String arrivalTimeQueueOverflowReplace = "REPLACE";
    public static final String arrivalTimeQueueOverflowSave = "SAVE";

    private String overflowBehavior = arrivalTimeQueueOverflowSave;
    private int initialQueueLength;

    public AperiodicParameters() {
        this(null, null, null, null);
    }

    public AperiodicParameters(RelativeTime cost, RelativeTime deadline, AsyncEventHandler overrunHandler,
            AsyncEventHandler missHandler) {
        super(cost, deadline, overrunHandler, missHandler);
    }

    public String getArrivalTimeQueueOverflowBehavior() {
        return overflowBehavior;
    }

    public void setArrivalTimeQueueOverflowBehavior(String behavior) {
        if (behavior != arrivalTimeQueueOverflowExcept && behavior != arrivalTimeQueueOverflowIgnore
                && behavior != arrivalTimeQueueOverflowReplace && behavior != arrivalTimeQueueOverflowSave) {
            throw new IllegalArgumentException("unknown behavior: " + behavior);
        }
        overflowBehavior = behavior;
    }

    public int getInitialArrivalTimeQueueLength() {
        return initialQueueLength;
    }

    public void setInitialArrivalTimeQueueLength(int length) {
        if (length < 0) {
            throw new IllegalArgumentException("negative length");
        }
        initialQueueLength = length;
    }
}
