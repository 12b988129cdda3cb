package java.util.concurrent.atomic;

/**
 * A boolean value updated atomically, kept as an int (word 3) that the VM reads. Every update holds
 * the object's lock.
 */
public class AtomicBoolean implements java.io.Serializable {
    private static final long serialVersionUID = 4654671469794556979L;

    private volatile int value;

    public AtomicBoolean(boolean initialValue) {
        value = initialValue ? 1 : 0;
    }

    public AtomicBoolean() {
    }

    public final boolean get() {
        return value != 0;
    }

    public final synchronized boolean compareAndSet(boolean expect, boolean update) {
        if ((value != 0) != expect) {
            return false;
        }
        value = update ? 1 : 0;
        return true;
    }

    public boolean weakCompareAndSet(boolean expect, boolean update) {
        return compareAndSet(expect, update);
    }

    public final synchronized void set(boolean newValue) {
        value = newValue ? 1 : 0;
    }

    public final void lazySet(boolean newValue) {
        set(newValue);
    }

    public final synchronized boolean getAndSet(boolean newValue) {
        boolean old = value != 0;
        value = newValue ? 1 : 0;
        return old;
    }

    public String toString() {
        return Boolean.toString(get());
    }
}
