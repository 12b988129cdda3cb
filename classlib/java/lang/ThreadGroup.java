package java.lang;

/** A named group of threads; the default handler of uncaught exceptions. */
public class ThreadGroup implements Thread.UncaughtExceptionHandler {
    private final ThreadGroup parent;
    private final String name;
    private int maxPriority;
    private boolean daemon;
    private boolean destroyed;
    // The subgroups, held until they are destroyed; guarded by this group's lock.
    private ThreadGroup[] groups = new ThreadGroup[0];
    // Threads made in this group and not started yet, and threads started and not ended; guarded
    // by this group's lock. A daemon group destroys itself when both are zero and it has no subgroups.
    private int unstarted;
    private int started;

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
        parent.checkAccess();
        this.parent = parent;
        this.name = name;
        this.maxPriority = parent.maxPriority;
        this.daemon = parent.daemon;
        parent.addGroup(this);
    }

    private synchronized void addGroup(ThreadGroup g) {
        if (destroyed) {
            throw new IllegalThreadStateException();
        }
        ThreadGroup[] grown = java.util.Arrays.copyOf(groups, groups.length + 1);
        grown[groups.length] = g;
        groups = grown;
    }

    // A subgroup was destroyed: a daemon group left without threads and subgroups goes too.
    private void removeGroup(ThreadGroup g) {
        synchronized (this) {
            for (int i = 0; i < groups.length; i++) {
                if (groups[i] == g) {
                    ThreadGroup[] shrunk = new ThreadGroup[groups.length - 1];
                    System.arraycopy(groups, 0, shrunk, 0, i);
                    System.arraycopy(groups, i + 1, shrunk, i, shrunk.length - i);
                    groups = shrunk;
                    break;
                }
            }
            if (!isEmptyDaemon()) {
                return;
            }
        }
        destroy(false);
    }

    private synchronized ThreadGroup[] subgroups() {
        return groups.clone();
    }

    // Guarded by this group's lock.
    private boolean isEmptyDaemon() {
        return daemon && !destroyed && parent != null && unstarted == 0 && started == 0 && groups.length == 0;
    }

    /** A thread is made in this group; a destroyed group refuses it. */
    synchronized void addUnstarted() {
        if (destroyed) {
            throw new IllegalThreadStateException();
        }
        unstarted++;
    }

    /** A thread the VM runs itself joins this group already started. */
    synchronized void addStarted() {
        started++;
    }

    /** A thread of this group starts; a group destroyed since the thread was made refuses it. */
    synchronized void threadStarting() {
        if (destroyed) {
            throw new IllegalThreadStateException();
        }
        unstarted--;
        started++;
    }

    /** The start of a thread of this group failed: it counts as unstarted again. */
    synchronized void threadStartFailed() {
        started--;
        unstarted++;
    }

    /**
     * A started thread of this group ends (its uncaught exception, if any, handled): a daemon
     * group left without threads, unstarted threads and subgroups destroys itself.
     */
    void threadEnded() {
        synchronized (this) {
            started--;
            if (!isEmptyDaemon()) {
                return;
            }
        }
        destroy(false);
    }

    public final void checkAccess() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkAccess(this);
        }
    }

    public synchronized boolean isDestroyed() {
        return destroyed;
    }

    /**
     * Destroys this group and then its subgroups. A group with a live thread of its own is refused;
     * one found below stops the walk with the groups before it (and this one) already destroyed.
     * The system group, which has no parent, is never marked destroyed.
     */
    public final void destroy() {
        checkAccess();
        destroy(true);
    }

    // With checkLive a group with a live thread of its own is refused; without, a daemon group
    // that has counted its last thread out destroys itself unless it got a thread or subgroup again.
    private void destroy(boolean checkLive) {
        ThreadGroup[] subs;
        synchronized (this) {
            if (!checkLive) {
                if (!isEmptyDaemon()) {
                    return;
                }
            } else if (destroyed || liveThreadsOfThisGroup() > 0) {
                throw new IllegalThreadStateException();
            }
            subs = groups.clone();
            if (parent != null) {
                destroyed = true;
                groups = new ThreadGroup[0];
            }
        }
        for (ThreadGroup g : subs) {
            g.destroy();
        }
        if (parent != null) {
            parent.removeGroup(this);
        }
    }

    private int liveThreadsOfThisGroup() {
        Thread[] live = Thread.liveThreads();
        int n = 0;
        for (Thread t : live) {
            if (t.getThreadGroup() == this) {
                n++;
            }
        }
        return n;
    }

    /** The number of groups below this one, at any depth. */
    public int activeGroupCount() {
        int n = 0;
        for (ThreadGroup g : subgroups()) {
            n += 1 + g.activeGroupCount();
        }
        return n;
    }

    public int enumerate(ThreadGroup[] list) {
        return enumerate(list, true);
    }

    /** Copies the subgroups (with recurse, each followed by its own subgroups) into the list. */
    public int enumerate(ThreadGroup[] list, boolean recurse) {
        checkAccess();
        return enumerateGroups(list, 0, recurse);
    }

    // The direct subgroups first, then (with recurse) each one's own subgroups in turn.
    private int enumerateGroups(ThreadGroup[] list, int n, boolean recurse) {
        ThreadGroup[] subs = subgroups();
        for (int i = 0; i < subs.length && n < list.length; i++) {
            list[n++] = subs[i];
        }
        if (recurse) {
            for (int i = 0; i < subs.length && n < list.length; i++) {
                n = subs[i].enumerateGroups(list, n, true);
            }
        }
        return n;
    }

    /** Kept for old programs; it changes nothing and answers true. */
    @Deprecated
    public boolean allowThreadSuspension(boolean b) {
        return true;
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
        for (ThreadGroup g : subgroups()) {
            g.setMaxPriority(pri);
        }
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

    /**
     * Copies the live threads of this group into the list, then (with recurse) those of each
     * subgroup in turn, as deep as they go.
     */
    public int enumerate(Thread[] list, boolean recurse) {
        checkAccess();
        return enumerateThreads(Thread.liveThreads(), list, 0, recurse);
    }

    private int enumerateThreads(Thread[] live, Thread[] list, int n, boolean recurse) {
        for (int i = 0; i < live.length && n < list.length; i++) {
            if (live[i].getThreadGroup() == this) {
                list[n++] = live[i];
            }
        }
        if (recurse) {
            for (ThreadGroup g : subgroups()) {
                n = g.enumerateThreads(live, list, n, true);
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

    /** Prints this group, its live threads and its subgroups to standard output, four spaces deeper a level. */
    public void list() {
        list(System.out, "");
    }

    private void list(java.io.PrintStream out, String indent) {
        out.println(indent + this);
        indent += "    ";
        Thread[] live = Thread.liveThreads();
        for (int i = 0; i < live.length; i++) {
            if (live[i].getThreadGroup() == this) {
                out.println(indent + live[i]);
            }
        }
        for (ThreadGroup g : subgroups()) {
            g.list(out, indent);
        }
    }

    /** Stops every live thread of this group and its subgroups, the current thread last. */
    @Deprecated
    @SuppressWarnings("deprecation")
    public final void stop() {
        if (forEachOtherThread(0)) {
            Thread.currentThread().stop();
        }
    }

    /** Suspends every live thread of this group and its subgroups, the current thread last. */
    @Deprecated
    @SuppressWarnings("deprecation")
    public final void suspend() {
        if (forEachOtherThread(1)) {
            Thread.currentThread().suspend();
        }
    }

    @Deprecated
    @SuppressWarnings("deprecation")
    public final void resume() {
        checkAccess();
        Thread[] live = Thread.liveThreads();
        for (int i = 0; i < live.length; i++) {
            if (parentOf(live[i].getThreadGroup())) {
                live[i].resume();
            }
        }
    }

    // Stops (0) or suspends (1) the threads of the tree other than the current one; whether the
    // current thread belongs to it.
    @SuppressWarnings("deprecation")
    private boolean forEachOtherThread(int action) {
        checkAccess();
        Thread self = Thread.currentThread();
        boolean selfFound = false;
        Thread[] live = Thread.liveThreads();
        for (int i = 0; i < live.length; i++) {
            if (!parentOf(live[i].getThreadGroup())) {
                continue;
            }
            if (live[i] == self) {
                selfFound = true;
            } else if (action == 0) {
                live[i].stop();
            } else {
                live[i].suspend();
            }
        }
        return selfFound;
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
