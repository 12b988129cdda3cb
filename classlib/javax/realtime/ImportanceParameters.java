package javax.realtime;

/** A priority with an importance, which the priority scheduler does not use. */
public class ImportanceParameters extends PriorityParameters {
    private int importance;

    public ImportanceParameters(int priority, int importance) {
        super(priority);
        this.importance = importance;
    }

    public int getImportance() {
        return importance;
    }

    public void setImportance(int importance) {
        this.importance = importance;
    }

    public String toString() {
        return "ImportanceParameters: Priority = " + getPriority() + ", Importance = " + importance;
    }
}
