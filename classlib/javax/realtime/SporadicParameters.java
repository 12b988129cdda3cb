package javax.realtime;

/** Aperiodic release with a minimum interarrival time. */
public class SporadicParameters extends AperiodicParameters {
    public static final String mitViolationExcept = "EXCEPT";
    public static final String mitViolationIgnore = "IGNORE";
    public static final String mitViolationReplace = "REPLACE";
    public static final String mitViolationSave = "SAVE";

    private RelativeTime minInterarrival;
    private String mitViolationBehavior = mitViolationSave;

    public SporadicParameters(RelativeTime minInterarrival) {
        this(minInterarrival, null, null, null, null);
    }

    public SporadicParameters(RelativeTime minInterarrival, RelativeTime cost, RelativeTime deadline,
            AsyncEventHandler overrunHandler, AsyncEventHandler missHandler) {
        super(cost, deadline, overrunHandler, missHandler);
        setMinimumInterarrival(minInterarrival);
    }

    public RelativeTime getMinimumInterarrival() {
        return minInterarrival;
    }

    public void setMinimumInterarrival(RelativeTime minimum) {
        if (minimum == null || minimum.milli < 0 || minimum.nano < 0 || (minimum.milli == 0 && minimum.nano == 0)) {
            throw new IllegalArgumentException("minimum interarrival time not positive");
        }
        minInterarrival = new RelativeTime(minimum);
    }

    public String getMitViolationBehavior() {
        return mitViolationBehavior;
    }

    public void setMitViolationBehavior(String behavior) {
        if (behavior != mitViolationExcept && behavior != mitViolationIgnore && behavior != mitViolationReplace
                && behavior != mitViolationSave) {
            throw new IllegalArgumentException("unknown behavior: " + behavior);
        }
        mitViolationBehavior = behavior;
    }
}
