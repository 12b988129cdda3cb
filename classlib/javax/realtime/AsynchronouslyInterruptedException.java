package javax.realtime;

/**
 * The asynchronous interrupt of the real-time classes. An instance pending for a thread is kept by
 * the VM as that thread's pending interrupt (MemoryArea.setPendingAIE); the VM throws it in that
 * thread inside methods that declare it (such as Interruptible.run) and recognises the class by
 * name while it links them.
 */
public class AsynchronouslyInterruptedException extends InterruptedException {
    private static final long serialVersionUID = 1L;

    private static AsynchronouslyInterruptedException generic;

    /** The thread running doInterruptible of this interrupt, null when none does. */
    private Thread target;
    private boolean enabled = true;
    /** A fire that came while the interrupt was disabled; delivered by enable(). */
    private boolean firePending;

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

    /**
     * Runs logic.run(this) so that fire() ends it; when it ends that way, logic.interruptAction(this)
     * runs. False (nothing run) when this interrupt is already running doInterruptible.
     */
    public boolean doInterruptible(Interruptible logic) {
        if (logic == null) {
            throw new IllegalArgumentException("logic is null");
        }
        Thread self = Thread.currentThread();
        synchronized (this) {
            if (target != null) {
                return false;
            }
            target = self;
            firePending = false;
        }
        boolean interrupted = false;
        try {
            logic.run(this);
        } catch (AsynchronouslyInterruptedException e) {
            // Another interrupt stays pending for an enclosing doInterruptible.
            interrupted = e == this;
        } finally {
            synchronized (this) {
                target = null;
            }
            if (MemoryArea.getPendingAIE(self) == this) {
                MemoryArea.setPendingAIE(self, null);
            }
        }
        if (interrupted) {
            logic.interruptAction(this);
        }
        return true;
    }

    /**
     * Makes this interrupt pending for the thread running its doInterruptible. False when no thread
     * runs it or the interrupt is disabled (the fire is then kept until enable()).
     */
    public synchronized boolean fire() {
        if (target == null) {
            return false;
        }
        if (!enabled) {
            firePending = true;
            return false;
        }
        MemoryArea.setPendingAIE(target, this);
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

    public synchronized boolean disable() {
        enabled = false;
        return true;
    }

    public boolean enable() {
        boolean deliver;
        synchronized (this) {
            enabled = true;
            deliver = firePending;
            firePending = false;
        }
        if (deliver) {
            fire();
        }
        return true;
    }

    public synchronized boolean isEnabled() {
        return enabled;
    }

    /** Whether this interrupt is pending for the current thread; clears it when asked. */
    public boolean happened(boolean propagate) {
        boolean pending = isPending();
        if (pending && !propagate) {
            clear();
        }
        return pending;
    }

    public static void propagate() {
        com.vantri.kelvra.lang.LowLevelRTSJ.throwPendingAsynchronouslyInterruptedException();
    }
}
