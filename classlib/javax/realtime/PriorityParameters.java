package javax.realtime;

/** A fixed priority for the priority scheduler. */
public class PriorityParameters extends SchedulingParameters {
    private int priority;

    public PriorityParameters(int priority) {
        this.priority = priority;
    }

    public int getPriority() {
        return priority;
    }

    /** Changes the priority; the schedulable objects that use these parameters take it at once. */
    public void setPriority(int priority) {
        this.priority = priority;
        PriorityScheduler.instance().parametersChanged(this);
    }

    public String toString() {
        return "PriorityParameters: Priority = " + priority;
    }
}
