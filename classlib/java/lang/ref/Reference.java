package java.lang.ref;

/**
 * The base class of reference objects. The VM reads and writes the first four instance fields:
 * referent (3), queue (4), next (5) and discovered (6), and links the references it finds
 * pending through discovered. A reference handler thread takes them from the VM (pending) and
 * enqueues them.
 */
public abstract class Reference<T> {
    private T referent;
    volatile ReferenceQueue<? super T> queue;
    volatile Reference<?> next;
    private transient Reference<T> discovered;

    /** Registers this new reference with the collector. */
    private native void activate();

    /**
     * The next reference the collector found pending, or null; with wait set, blocks until one is
     * or until the collector has put references on their queues (then null).
     */
    static native Reference<?> pending(boolean wait);

    public native T get();

    Reference(T referent) {
        this(referent, null);
    }

    Reference(T referent, ReferenceQueue<? super T> queue) {
        this.referent = referent;
        this.queue = (queue == null) ? ReferenceQueue.NULL : queue;
        activate();
    }

    public void clear() {
        referent = null;
    }

    public boolean isEnqueued() {
        return queue == ReferenceQueue.ENQUEUED;
    }

    public boolean enqueue() {
        return queue.enqueue(this);
    }

    /** Hands one pending reference to its cleaner or queue. */
    static void handle(Reference<?> r) {
        if (r instanceof sun.misc.Cleaner) {
            ((sun.misc.Cleaner) r).clean();
            return;
        }
        ReferenceQueue<? super Object> q = castQueue(r.queue);
        if (q != ReferenceQueue.NULL) {
            q.enqueue(castReference(r));
        }
    }

    @SuppressWarnings("unchecked")
    private static ReferenceQueue<? super Object> castQueue(ReferenceQueue<?> q) {
        return (ReferenceQueue<? super Object>) q;
    }

    @SuppressWarnings("unchecked")
    private static Reference<Object> castReference(Reference<?> r) {
        return (Reference<Object>) r;
    }

    private static final class ReferenceHandler extends Thread {
        ReferenceHandler() {
            super(Finalizer.systemGroup(), "Reference Handler");
        }

        public void run() {
            while (true) {
                Reference<?> r = pending(true);
                if (r != null) {
                    handle(r);
                } else {
                    ReferenceQueue.wakeWaiters();
                }
            }
        }
    }

    private static boolean handlerStarted;

    /** Starts the reference handler and finalizer threads once; called by the system class at start-up. */
    public static synchronized void startHandler() {
        if (handlerStarted) {
            return;
        }
        handlerStarted = true;
        Thread handler = new ReferenceHandler();
        handler.setDaemon(true);
        handler.setPriority(Thread.MAX_PRIORITY);
        handler.start();
        Finalizer.startFinalizerThread();
    }
}
