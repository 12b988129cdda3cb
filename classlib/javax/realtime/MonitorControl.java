package javax.realtime;

/**
 * The policy of an object's monitor: priority inheritance (the default) or priority ceiling
 * emulation. The VM keeps a monitor's ceiling in the object's header; a ceiling can only be set
 * while nobody owns or waits for the monitor.
 */
public abstract class MonitorControl {
    private static MonitorControl defaultPolicy;

    protected MonitorControl() {
    }

    public static synchronized MonitorControl getMonitorControl() {
        if (defaultPolicy == null) {
            defaultPolicy = PriorityInheritance.instance();
        }
        return defaultPolicy;
    }

    public static MonitorControl getMonitorControl(Object monitor) {
        if (monitor == null) {
            throw new IllegalArgumentException("monitor is null");
        }
        int ceiling = MemoryArea.getMonitorControl(monitor);
        return ceiling == 0 ? (MonitorControl) PriorityInheritance.instance() : PriorityCeilingEmulation.instance(ceiling);
    }

    /** Sets the policy of the monitors of objects allocated from now on; answers the old one. */
    public static synchronized MonitorControl setMonitorControl(MonitorControl policy) {
        if (policy == null) {
            throw new IllegalArgumentException("policy is null");
        }
        MonitorControl old = getMonitorControl();
        MemoryArea.setDefaultMonitorCeilingPri(ceilingOf(policy));
        defaultPolicy = policy;
        return old;
    }

    /** Sets the policy of one object's monitor; answers the old one. */
    public static MonitorControl setMonitorControl(Object monitor, MonitorControl policy) {
        if (monitor == null) {
            throw new IllegalArgumentException("monitor is null");
        }
        if (policy == null) {
            throw new IllegalArgumentException("policy is null");
        }
        MonitorControl old = getMonitorControl(monitor);
        if (!MemoryArea.setMonitorControl(monitor, ceilingOf(policy))) {
            throw new IllegalStateException("the monitor is in use");
        }
        return old;
    }

    private static int ceilingOf(MonitorControl policy) {
        if (policy instanceof PriorityCeilingEmulation) {
            return ((PriorityCeilingEmulation) policy).getCeiling();
        }
        if (policy instanceof PriorityInheritance) {
            return 0;
        }
        throw new IllegalArgumentException("unsupported monitor policy");
    }
}
