package java.lang;

/**
 * The root of the class hierarchy. An object has no instance fields of its own: its three header
 * words (collector word, class, monitor) belong to the VM.
 */
public class Object {

    public Object() {
    }

    public final native Class<?> getClass();

    public native int hashCode();

    public boolean equals(Object obj) {
        return this == obj;
    }

    protected native Object clone() throws CloneNotSupportedException;

    public String toString() {
        return getClass().getName() + "@" + Integer.toHexString(hashCode());
    }

    public final native void notify();

    public final native void notifyAll();

    /** Waits at most timeout milliseconds; 0 waits without limit. */
    public final native void wait(long timeout) throws InterruptedException;

    /**
     * Waits at most timeout milliseconds plus nanos nanoseconds, in whole milliseconds: half a
     * millisecond or more counts as one more, and so does any nanosecond count with a zero timeout.
     */
    public final void wait(long timeout, int nanos) throws InterruptedException {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        if (nanos >= 500000 || (nanos != 0 && timeout == 0)) {
            timeout++;
        }
        wait(timeout);
    }

    public final void wait() throws InterruptedException {
        wait(0);
    }

    protected void finalize() throws Throwable {
    }
}
