package java.lang;

/**
 * The root of the class hierarchy. An object has no instance fields of its own: its three header
 * words (collector word, class, monitor) belong to the VM.
 */
public class Object {

    public Object() {
    }

    public final native Class<?> getClass();

    public int hashCode() {
        return System.identityHashCode(this);
    }

    public boolean equals(Object obj) {
        return this == obj;
    }

    protected native Object clone() throws CloneNotSupportedException;

    public String toString() {
        return getClass().getName() + "@" + Integer.toHexString(hashCode());
    }

    public final native void notify();

    public final native void notifyAll();

    public final void wait(long timeout) throws InterruptedException {
        wait(timeout, 0);
    }

    /** Waits at most timeout milliseconds plus nanos nanoseconds; 0 and 0 wait without limit. */
    public final native void wait(long timeout, int nanos) throws InterruptedException;

    public final void wait() throws InterruptedException {
        wait(0L, 0);
    }

    protected void finalize() throws Throwable {
    }
}
