package javax.realtime;

/** A monitor's owner runs at the highest priority of the threads waiting for it. */
public class PriorityInheritance extends MonitorControl {
    private static PriorityInheritance instance;

    private PriorityInheritance() {
    }

    public static synchronized PriorityInheritance instance() {
        if (instance == null) {
            instance = new PriorityInheritance();
        }
        return instance;
    }
}
