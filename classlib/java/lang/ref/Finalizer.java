package java.lang.ref;

/**
 * Runs finalize methods. The VM registers every new instance of a class with a finalize method
 * (register); once the object is unreachable the collector makes its Finalizer pending, the
 * reference handler enqueues it and the finalizer thread runs finalize.
 */
final class Finalizer extends FinalReference<Object> {
    private static final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
    private static final Object lock = new Object();
    private static Finalizer unfinalized;

    private Finalizer nextFinalizer;
    private Finalizer prevFinalizer;
    private boolean finalized;

    private Finalizer(Object finalizee) {
        super(finalizee, queue);
        synchronized (lock) {
            if (unfinalized != null) {
                nextFinalizer = unfinalized;
                unfinalized.prevFinalizer = this;
            }
            unfinalized = this;
        }
    }

    /** Called by the VM for every new object whose class has a finalize method. */
    static void register(Object finalizee) {
        new Finalizer(finalizee);
    }

    private boolean takeOut() {
        synchronized (lock) {
            if (finalized) {
                return false;
            }
            finalized = true;
            if (unfinalized == this) {
                unfinalized = nextFinalizer;
            }
            if (nextFinalizer != null) {
                nextFinalizer.prevFinalizer = prevFinalizer;
            }
            if (prevFinalizer != null) {
                prevFinalizer.nextFinalizer = nextFinalizer;
            }
            nextFinalizer = null;
            prevFinalizer = null;
            return true;
        }
    }

    private void runFinalizer() {
        if (!takeOut()) {
            return;
        }
        Object finalizee = get();
        clear();
        if (finalizee != null && !(finalizee instanceof Enum)) {
            try {
                invokeFinalize(finalizee);
            } catch (Throwable t) {
                // Exceptions thrown by finalize are ignored.
            }
        }
    }

    /** Calls finalizee.finalize(), which is protected in Object: reached here through reflection. */
    private static void invokeFinalize(Object finalizee) throws Throwable {
        Class<?> c = finalizee.getClass();
        while (c != null) {
            try {
                java.lang.reflect.Method m = c.getDeclaredMethod("finalize");
                m.setAccessible(true);
                try {
                    m.invoke(finalizee);
                } catch (java.lang.reflect.InvocationTargetException e) {
                    throw e.getTargetException();
                }
                return;
            } catch (NoSuchMethodException e) {
                c = c.getSuperclass();
            }
        }
    }

    /** Runs the finalizers that are already queued, on the calling thread. */
    static void runFinalization() {
        Finalizer f;
        while ((f = (Finalizer) queue.poll()) != null) {
            f.runFinalizer();
        }
    }

    /** Runs the finalizers of every registered object, reachable or not (at exit). */
    static void runAllFinalizers() {
        while (true) {
            Finalizer f;
            synchronized (lock) {
                f = unfinalized;
            }
            if (f == null) {
                return;
            }
            f.runFinalizer();
        }
    }

    private static final class FinalizerThread extends Thread {
        FinalizerThread() {
            super(systemGroup(), "Finalizer");
        }

        public void run() {
            while (true) {
                try {
                    Finalizer f = (Finalizer) queue.remove();
                    f.runFinalizer();
                } catch (InterruptedException e) {
                    // keep running
                }
            }
        }
    }

    private static boolean started;

    /** The root thread group, where the VM's own threads live (not counted by the program's group). */
    static ThreadGroup systemGroup() {
        ThreadGroup g = Thread.currentThread().getThreadGroup();
        while (g.getParent() != null) {
            g = g.getParent();
        }
        return g;
    }

    /** Starts the finalizer thread once, at the priority the configuration gives. */
    static synchronized void startFinalizerThread() {
        if (started) {
            return;
        }
        started = true;
        Thread t = new FinalizerThread();
        t.setDaemon(true);
        int priority = Thread.MAX_PRIORITY - 2;
        String configured = System.getProperty("kelvra.finalizer.pri");
        if (configured != null) {
            try {
                priority = Integer.parseInt(configured);
            } catch (NumberFormatException e) {
                // keep the default
            }
        }
        if (priority >= Thread.MIN_PRIORITY && priority <= Thread.MAX_PRIORITY) {
            t.setPriority(priority);
        }
        t.start();
    }
}
