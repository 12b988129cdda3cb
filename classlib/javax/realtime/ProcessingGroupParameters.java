package javax.realtime;

/** Parameters shared by a group of schedulable objects; the priority scheduler does not enforce them. */
public class ProcessingGroupParameters implements Cloneable {
    private HighResolutionTime start;
    private RelativeTime period;
    private RelativeTime cost;
    private RelativeTime deadline;
    private AsyncEventHandler overrunHandler;
    private AsyncEventHandler missHandler;

    public ProcessingGroupParameters(HighResolutionTime start, RelativeTime period, RelativeTime cost,
            RelativeTime deadline, AsyncEventHandler overrunHandler, AsyncEventHandler missHandler) {
        if (period == null || period.milli < 0 || period.nano < 0 || (period.milli == 0 && period.nano == 0)) {
            throw new IllegalArgumentException("period not positive");
        }
        this.start = start;
        this.period = period;
        this.cost = cost;
        this.deadline = deadline != null ? deadline : period;
        this.overrunHandler = overrunHandler;
        this.missHandler = missHandler;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError("clone");
        }
    }

    public HighResolutionTime getStart() {
        return start;
    }

    public RelativeTime getPeriod() {
        return period;
    }

    public RelativeTime getCost() {
        return cost;
    }

    public RelativeTime getDeadline() {
        return deadline;
    }

    public AsyncEventHandler getCostOverrunHandler() {
        return overrunHandler;
    }

    public AsyncEventHandler getDeadlineMissHandler() {
        return missHandler;
    }

    public void setStart(HighResolutionTime start) {
        this.start = start;
    }

    public void setPeriod(RelativeTime period) {
        this.period = period;
    }

    public void setCost(RelativeTime cost) {
        this.cost = cost;
    }

    public void setDeadline(RelativeTime deadline) {
        this.deadline = deadline;
    }

    public void setCostOverrunHandler(AsyncEventHandler handler) {
        overrunHandler = handler;
    }

    public void setDeadlineMissHandler(AsyncEventHandler handler) {
        missHandler = handler;
    }
}
