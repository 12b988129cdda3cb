package javax.realtime;

/** The parameters a scheduler uses to order schedulable objects. */
public abstract class SchedulingParameters implements Cloneable {
    protected SchedulingParameters() {
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError("clone");
        }
    }
}
