package java.security;

/** An object handed out only when its guard allows it. */
public class GuardedObject implements java.io.Serializable {
    private static final long serialVersionUID = -5240450096227834308L;
    private final Object object;
    private final Guard guard;

    public GuardedObject(Object object, Guard guard) {
        this.guard = guard;
        this.object = object;
    }

    /** The object, after the guard (if any) has checked the caller: SecurityException otherwise. */
    public Object getObject() throws SecurityException {
        if (guard != null) {
            guard.checkGuard(object);
        }
        return object;
    }

    private void writeObject(java.io.ObjectOutputStream oos) throws java.io.IOException {
        if (guard != null) {
            guard.checkGuard(object);
        }
        oos.defaultWriteObject();
    }
}
