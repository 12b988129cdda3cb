package javax.realtime;

/**
 * The fixed-priority pre-emptive scheduler of the VM. Real-time priorities lie above the ten of
 * java.lang.Thread, from MIN_RT_PRIORITY to the highest priority of the VM's priority map; the one
 * virtual CPU always runs the ready thread of highest priority.
 */
public class PriorityScheduler extends Scheduler {
    /** The first priority above those of java.lang.Thread. */
    static final int MIN_RT_PRIORITY = 11;

    private static PriorityScheduler instance;

    /** Live schedulable objects with priority parameters, so that a change reaches them. */
    private final java.util.ArrayList<Schedulable> members = new java.util.ArrayList<Schedulable>();

    protected PriorityScheduler() {
    }

    public static synchronized PriorityScheduler instance() {
        if (instance == null) {
            instance = new PriorityScheduler();
        }
        return instance;
    }

    /** The highest priority of the VM's priority map. */
    public native int getMaxPriority();

    native boolean checkPriority(int priority);

    /** Gives a thread a Java priority (any of the priority map's), started or not. */
    static native void setPriority0(Thread t, int priority);

    public int getMinPriority() {
        return MIN_RT_PRIORITY;
    }

    public int getNormPriority() {
        return (getMaxPriority() + MIN_RT_PRIORITY) / 2;
    }

    public static int getMaxPriority(Thread t) {
        if (t == null) {
            throw new IllegalArgumentException("thread is null");
        }
        return t instanceof RealtimeThread ? instance().getMaxPriority() : Thread.MAX_PRIORITY;
    }

    public static int getMinPriority(Thread t) {
        if (t == null) {
            throw new IllegalArgumentException("thread is null");
        }
        return t instanceof RealtimeThread ? MIN_RT_PRIORITY : Thread.MIN_PRIORITY;
    }

    public static int getNormPriority(Thread t) {
        if (t == null) {
            throw new IllegalArgumentException("thread is null");
        }
        return t instanceof RealtimeThread ? instance().getNormPriority() : Thread.NORM_PRIORITY;
    }

    public String getPolicyName() {
        return "fixed priority";
    }

    /** No feasibility analysis is done: every set of schedulable objects counts as feasible. */
    public boolean isFeasible() {
        return true;
    }

    protected boolean addToFeasibility(Schedulable schedulable) {
        return true;
    }

    protected boolean removeFromFeasibility(Schedulable schedulable) {
        return true;
    }

    public void fireSchedulable(Schedulable schedulable) {
        if (schedulable instanceof AsyncEventHandler) {
            ((AsyncEventHandler) schedulable).release();
        } else {
            throw new UnsupportedOperationException("PriorityScheduler.fireSchedulable of a thread");
        }
    }

    /** The priority that scheduling parameters ask for; a valid one, or IllegalArgumentException. */
    int priorityOf(SchedulingParameters scheduling) {
        if (scheduling == null) {
            return Thread.currentThread().getPriority();
        }
        if (!(scheduling instanceof PriorityParameters)) {
            throw new IllegalArgumentException("scheduling parameters are not priority parameters");
        }
        int p = ((PriorityParameters) scheduling).getPriority();
        if (p < Thread.MIN_PRIORITY || p > getMaxPriority()) {
            throw new IllegalArgumentException("priority " + p + " out of range");
        }
        checkPriority(p);
        return p;
    }

    void register(Schedulable s) {
        synchronized (members) {
            if (!members.contains(s)) {
                members.add(s);
            }
        }
    }

    void unregister(Schedulable s) {
        synchronized (members) {
            members.remove(s);
        }
    }

    void parametersChanged(PriorityParameters p) {
        Schedulable[] all;
        synchronized (members) {
            all = members.toArray(new Schedulable[members.size()]);
        }
        for (int i = 0; i < all.length; i++) {
            if (all[i].getSchedulingParameters() == p) {
                all[i].setSchedulingParameters(p);
            }
        }
    }
}
