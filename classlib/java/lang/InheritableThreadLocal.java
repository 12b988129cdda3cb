package java.lang;

/**
 * A thread-local variable whose value a new thread takes over from the thread that created it,
 * through childValue, when the new Thread object is made.
 */
public class InheritableThreadLocal<T> extends ThreadLocal<T> {
    public InheritableThreadLocal() {
    }

    protected T childValue(T parentValue) {
        return parentValue;
    }

    @SuppressWarnings("unchecked")
    Object childValueOf(Object parentValue) {
        return childValue((T) parentValue);
    }

    Table tableOf(Thread t) {
        return (Table) t.inheritableThreadLocals;
    }

    void setTable(Thread t, Table table) {
        t.inheritableThreadLocals = table;
    }
}
