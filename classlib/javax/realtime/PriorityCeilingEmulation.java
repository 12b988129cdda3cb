package javax.realtime;

/** A monitor's owner runs at least at the monitor's ceiling while it holds it. */
public class PriorityCeilingEmulation extends MonitorControl {
    private static final PriorityCeilingEmulation[] instances = new PriorityCeilingEmulation[128];

    private final int ceiling;

    private PriorityCeilingEmulation(int ceiling) {
        this.ceiling = ceiling;
    }

    /** The one instance for the ceiling, a priority of the priority scheduler. */
    public static PriorityCeilingEmulation instance(int ceiling) {
        if (ceiling < Thread.MIN_PRIORITY || ceiling > getMaxCeiling()) {
            throw new IllegalArgumentException("ceiling " + ceiling + " out of range");
        }
        synchronized (instances) {
            if (instances[ceiling] == null) {
                instances[ceiling] = new PriorityCeilingEmulation(ceiling);
            }
            return instances[ceiling];
        }
    }

    public static int getMaxCeiling() {
        return PriorityScheduler.instance().getMaxPriority();
    }

    public int getCeiling() {
        return ceiling;
    }

    /** Deprecated form of getCeiling. */
    public int getDefaultCeiling() {
        return ceiling;
    }
}
