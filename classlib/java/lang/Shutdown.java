package java.lang;

import java.util.ArrayList;

/** The shutdown sequence: the registered hooks run once, then the VM halts. */
final class Shutdown {
    private Shutdown() {
    }

    private static final Object lock = new Object();
    private static ArrayList<Thread> hooks = new ArrayList<Thread>();
    private static boolean shuttingDown;

    /** Records the status as the exit code unless one is recorded already, and ends the VM. */
    static native void halt0(int status);

    /** Runs every pending finalizer. */
    private static native void runAllFinalizers();

    static void add(Thread hook) {
        synchronized (lock) {
            if (shuttingDown) {
                throw new IllegalStateException("Shutdown in progress");
            }
            if (hooks.contains(hook)) {
                throw new IllegalArgumentException("Hook previously registered");
            }
            hooks.add(hook);
        }
    }

    static boolean remove(Thread hook) {
        synchronized (lock) {
            if (shuttingDown) {
                throw new IllegalStateException("Shutdown in progress");
            }
            return hooks.remove(hook);
        }
    }

    /**
     * Held by the thread that runs the shutdown sequence until the VM halts, so a later exit (from
     * a hook's thread or any other) stays blocked on it and cannot cut the hooks short.
     */
    private static final Object sequence = new Object();

    /**
     * Runs the hooks (each on its own thread, all joined), then halts with the status. A hook that
     * cannot be started (the application started it itself) is left out. Once a shutdown has begun,
     * a further exit blocks for good: the VM ends with the status of the first.
     */
    static void exit(int status) {
        synchronized (sequence) {
            runSequence(status);
        }
    }

    private static void runSequence(int status) {
        ArrayList<Thread> toRun = null;
        synchronized (lock) {
            if (!shuttingDown) {
                shuttingDown = true;
                toRun = hooks;
                hooks = new ArrayList<Thread>();
            }
        }
        if (toRun != null) {
            ArrayList<Thread> started = new ArrayList<Thread>(toRun.size());
            for (int i = 0; i < toRun.size(); i++) {
                Thread hook = toRun.get(i);
                try {
                    hook.start();
                    started.add(hook);
                } catch (IllegalThreadStateException e) {
                    // a hook the application started itself after registering it: the others still run
                }
            }
            for (int i = 0; i < started.size(); i++) {
                Thread t = started.get(i);
                while (true) {
                    try {
                        t.join();
                        break;
                    } catch (InterruptedException e) {
                        // keep waiting for the hook
                    }
                }
            }
        }
        halt0(status);
    }

    static void halt(int status) {
        halt0(status);
    }
}
