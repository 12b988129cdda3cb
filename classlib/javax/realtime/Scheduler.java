package javax.realtime;

/** A scheduler of schedulable objects; the default is the priority scheduler. */
public abstract class Scheduler {
    private static Scheduler defaultScheduler;

    protected Scheduler() {
    }

    public static synchronized Scheduler getDefaultScheduler() {
        if (defaultScheduler == null) {
            defaultScheduler = PriorityScheduler.instance();
        }
        return defaultScheduler;
    }

    public static synchronized void setDefaultScheduler(Scheduler scheduler) {
        defaultScheduler = scheduler;
    }

    public abstract String getPolicyName();

    public abstract boolean isFeasible();

    protected abstract boolean addToFeasibility(Schedulable schedulable);

    protected abstract boolean removeFromFeasibility(Schedulable schedulable);

    public abstract void fireSchedulable(Schedulable schedulable);
}
