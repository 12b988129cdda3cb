package java.lang;

/** A named group of threads; the default handler of uncaught exceptions. */
public class ThreadGroup implements Thread.UncaughtExceptionHandler {
    private final ThreadGroup parent;
    private final String name;
    private int maxPriority;
    private boolean daemon;

    private static ThreadGroup systemGroup;
    private static ThreadGroup mainGroup;

    /** The "main" group, child of the "system" group, made on first use. */
    static synchronized ThreadGroup mainGroup() {
        if (mainGroup == null) {
            systemGroup = new ThreadGroup();
            mainGroup = new ThreadGroup(systemGroup, "main");
        }
        return mainGroup;
    }

    private ThreadGroup() {
        parent = null;
        name = "system";
        maxPriority = Thread.MAX_PRIORITY;
    }

    public ThreadGroup(String name) {
        this(Thread.currentThread().getThreadGroup(), name);
    }

    public ThreadGroup(ThreadGroup parent, String name) {
        if (parent == null) {
            throw new NullPointerException();
        }
        this.parent = parent;
        this.name = name;
        this.maxPriority = parent.maxPriority;
        this.daemon = parent.daemon;
    }

    public final String getName() {
        return name;
    }

    public final ThreadGroup getParent() {
        return parent;
    }

    public final int getMaxPriority() {
        return maxPriority;
    }

    public final void setMaxPriority(int pri) {
        if (pri < Thread.MIN_PRIORITY || pri > Thread.MAX_PRIORITY) {
            return;
        }
        maxPriority = parent != null ? Math.min(pri, parent.maxPriority) : pri;
    }

    public final boolean isDaemon() {
        return daemon;
    }

    public final void setDaemon(boolean daemon) {
        this.daemon = daemon;
    }

    /** The live threads of this group and its subgroups. */
    public int activeCount() {
        Thread[] live = Thread.liveThreads();
        int n = 0;
        for (int i = 0; i < live.length; i++) {
            if (parentOf(live[i].getThreadGroup())) {
                n++;
            }
        }
        return n;
    }

    public int enumerate(Thread[] list) {
        return enumerate(list, true);
    }

    /** Copies the live threads of this group (and, with recurse, of its subgroups) into the list. */
    public int enumerate(Thread[] list, boolean recurse) {
        Thread[] live = Thread.liveThreads();
        int n = 0;
        for (int i = 0; i < live.length && n < list.length; i++) {
            ThreadGroup g = live[i].getThreadGroup();
            if (recurse ? parentOf(g) : g == this) {
                list[n++] = live[i];
            }
        }
        return n;
    }

    /** Interrupts every live thread of this group and its subgroups. */
    public final void interrupt() {
        Thread[] live = Thread.liveThreads();
        for (int i = 0; i < live.length; i++) {
            if (parentOf(live[i].getThreadGroup())) {
                live[i].interrupt();
            }
        }
    }

    public final boolean parentOf(ThreadGroup g) {
        for (; g != null; g = g.parent) {
            if (g == this) {
                return true;
            }
        }
        return false;
    }

    public void uncaughtException(Thread t, Throwable e) {
        if (parent != null) {
            parent.uncaughtException(t, e);
            return;
        }
        Thread.UncaughtExceptionHandler ueh = Thread.getDefaultUncaughtExceptionHandler();
        if (ueh != null) {
            ueh.uncaughtException(t, e);
        } else if (!(e instanceof ThreadDeath)) {
            System.err.print("Exception in thread \"" + t.getName() + "\" ");
            e.printStackTrace(System.err);
        }
    }

    public String toString() {
        return getClass().getName() + "[name=" + getName() + ",maxpri=" + maxPriority + "]";
    }
}
