package com.vantri.kelvra.lang;

/**
 * Runs the body of a kind of thread that needs its own set-up around run() (the real-time
 * threads: initial memory area, heap access). java.lang.Thread hands a thread that the installed
 * runner accepts to it in place of calling run() itself.
 */
public abstract class ThreadRunner {
    private static volatile ThreadRunner installed;

    protected ThreadRunner() {
    }

    /** Installs the runner; only the first installation counts. */
    public static synchronized void install(ThreadRunner runner) {
        if (installed == null) {
            installed = runner;
        }
    }

    /** True when the installed runner ran the thread's body. */
    public static boolean runIfAccepted(Thread t) {
        ThreadRunner r = installed;
        if (r == null || !r.accepts(t)) {
            return false;
        }
        r.runBody(t);
        return true;
    }

    protected abstract boolean accepts(Thread t);

    protected abstract void runBody(Thread t);
}
