package javax.realtime;

/** Periodic release: a start time (absolute, or relative to the start) and a period. */
public class PeriodicParameters extends ReleaseParameters {
    private HighResolutionTime start;
    private RelativeTime period;

    public PeriodicParameters(RelativeTime period) {
        this(null, period, null, null, null, null);
    }

    public PeriodicParameters(HighResolutionTime start, RelativeTime period) {
        this(start, period, null, null, null, null);
    }

    public PeriodicParameters(HighResolutionTime start, RelativeTime period, RelativeTime cost,
            RelativeTime deadline, AsyncEventHandler overrunHandler, AsyncEventHandler missHandler) {
        super(cost, deadline != null ? deadline : period, overrunHandler, missHandler);
        if (period == null || period.milli < 0 || period.nano < 0 || (period.milli == 0 && period.nano == 0)) {
            throw new IllegalArgumentException("period not positive");
        }
        this.period = new RelativeTime(period);
        this.start = start != null ? (HighResolutionTime) start.clone() : new RelativeTime(0, 0);
    }

    public RelativeTime getPeriod() {
        return period;
    }

    public HighResolutionTime getStart() {
        return start;
    }

    public void setPeriod(RelativeTime period) {
        if (period == null || period.milli < 0 || period.nano < 0 || (period.milli == 0 && period.nano == 0)) {
            throw new IllegalArgumentException("period not positive");
        }
        this.period = new RelativeTime(period);
    }

    public void setStart(HighResolutionTime start) {
        this.start = start != null ? (HighResolutionTime) start.clone() : new RelativeTime(0, 0);
    }

    public boolean setIfFeasible(RelativeTime period, RelativeTime cost, RelativeTime deadline) {
        setPeriod(period);
        return setIfFeasible(cost, deadline);
    }
}
