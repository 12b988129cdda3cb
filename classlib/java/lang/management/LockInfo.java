package java.lang.management;

/** A lock: an object's monitor or an ownable synchronizer, by class name and identity hash code. */
public class LockInfo {
    private final String className;
    private final int identityHashCode;

    public LockInfo(String className, int identityHashCode) {
        if (className == null) {
            throw new NullPointerException("Parameter className cannot be null");
        }
        this.className = className;
        this.identityHashCode = identityHashCode;
    }

    public String getClassName() {
        return className;
    }

    public int getIdentityHashCode() {
        return identityHashCode;
    }

    public String toString() {
        return className + '@' + Integer.toHexString(identityHashCode);
    }
}
