package javax.realtime;

/**
 * The asynchronous interrupt of the real-time classes. An instance pending for a thread is kept by
 * the VM as that thread's pending interrupt (MemoryArea.setPendingAIE); the VM recognises the class
 * by name while it links the methods that declare it.
 */
public class AsynchronouslyInterruptedException extends InterruptedException {
    private static final long serialVersionUID = 1L;

    private static AsynchronouslyInterruptedException generic;

    public AsynchronouslyInterruptedException() {
        super();
    }

    /** The interrupt that Thread.interrupt stands for in interruptible code. */
    public static synchronized AsynchronouslyInterruptedException getGeneric() {
        if (generic == null) {
            generic = new AsynchronouslyInterruptedException();
        }
        return generic;
    }

    /** Makes this interrupt pending for the thread t. */
    public boolean fire(Thread t) {
        MemoryArea.setPendingAIE(t, this);
        return true;
    }

    /** Clears this interrupt when it is the one pending for the current thread. */
    public boolean clear() {
        Thread t = Thread.currentThread();
        if (MemoryArea.getPendingAIE(t) == this) {
            MemoryArea.setPendingAIE(t, null);
            return true;
        }
        return false;
    }

    public boolean isPending() {
        return MemoryArea.getPendingAIE(Thread.currentThread()) == this;
    }
}
