package javax.realtime;

/** When a schedulable object is released: cost, deadline and the handlers of overrun and miss. */
public abstract class ReleaseParameters implements Cloneable {
    RelativeTime cost;
    RelativeTime deadline;
    AsyncEventHandler overrunHandler;
    AsyncEventHandler missHandler;

    protected ReleaseParameters() {
        this(null, null, null, null);
    }

    protected ReleaseParameters(RelativeTime cost, RelativeTime deadline, AsyncEventHandler overrunHandler,
            AsyncEventHandler missHandler) {
        this.cost = cost != null ? new RelativeTime(cost) : new RelativeTime(0, 0);
        if (this.cost.milli < 0 || this.cost.nano < 0) {
            throw new IllegalArgumentException("negative cost");
        }
        if (deadline != null && (deadline.milli < 0 || deadline.nano < 0 || (deadline.milli == 0 && deadline.nano == 0))) {
            throw new IllegalArgumentException("deadline not positive");
        }
        this.deadline = deadline != null ? new RelativeTime(deadline) : null;
        this.overrunHandler = overrunHandler;
        this.missHandler = missHandler;
    }

    public Object clone() {
        try {
            ReleaseParameters r = (ReleaseParameters) super.clone();
            r.cost = new RelativeTime(cost);
            r.deadline = deadline != null ? new RelativeTime(deadline) : null;
            return r;
        } catch (CloneNotSupportedException e) {
            throw new InternalError("clone");
        }
    }

    public RelativeTime getCost() {
        return cost;
    }

    public AsyncEventHandler getCostOverrunHandler() {
        return overrunHandler;
    }

    public RelativeTime getDeadline() {
        return deadline;
    }

    public AsyncEventHandler getDeadlineMissHandler() {
        return missHandler;
    }

    public void setCost(RelativeTime cost) {
        this.cost = cost != null ? new RelativeTime(cost) : new RelativeTime(0, 0);
    }

    public void setCostOverrunHandler(AsyncEventHandler handler) {
        overrunHandler = handler;
    }

    public void setDeadline(RelativeTime deadline) {
        this.deadline = deadline != null ? new RelativeTime(deadline) : null;
    }

    public void setDeadlineMissHandler(AsyncEventHandler handler) {
        missHandler = handler;
    }

    /** The priority scheduler does no feasibility analysis: every setting is accepted. */
    public boolean setIfFeasible(RelativeTime cost, RelativeTime deadline) {
        setCost(cost);
        setDeadline(deadline);
        return true;
    }
}
