package java.lang.management;

/** What a thread was doing when it was looked at: its state, the lock it waits for, its stack. */
public class ThreadInfo {
    // Frames toString shows at most.
    private static final int MAX_FRAMES = 8;
    private static final MonitorInfo[] NO_MONITORS = new MonitorInfo[0];
    private static final LockInfo[] NO_LOCKS = new LockInfo[0];

    private final String threadName;
    private final long threadId;
    private final Thread.State threadState;
    private final LockInfo lock;
    private final String lockName;
    private final long lockOwnerId;
    private final String lockOwnerName;
    private final boolean suspended;
    private final boolean inNative;
    private final long blockedCount;
    private final long blockedTime;
    private final long waitedCount;
    private final long waitedTime;
    private final StackTraceElement[] stackTrace;
    private final MonitorInfo[] lockedMonitors;
    private final LockInfo[] lockedSynchronizers;

    ThreadInfo(Thread thread, Thread.State state, Object lockObject, Thread lockOwner, StackTraceElement[] stackTrace,
            boolean suspended, MonitorInfo[] lockedMonitors, LockInfo[] lockedSynchronizers) {
        this.threadName = thread.getName();
        this.threadId = thread.getId();
        this.threadState = state;
        this.lock = lockObject == null ? null
                : new LockInfo(lockObject.getClass().getName(), System.identityHashCode(lockObject));
        this.lockName = lock == null ? null : lock.toString();
        this.lockOwnerId = lockOwner == null ? -1 : lockOwner.getId();
        this.lockOwnerName = lockOwner == null ? null : lockOwner.getName();
        this.suspended = suspended;
        this.inNative = false;
        // The VM keeps no contention statistics.
        this.blockedCount = -1;
        this.blockedTime = -1;
        this.waitedCount = -1;
        this.waitedTime = -1;
        this.stackTrace = stackTrace;
        this.lockedMonitors = lockedMonitors == null ? NO_MONITORS : lockedMonitors;
        this.lockedSynchronizers = lockedSynchronizers == null ? NO_LOCKS : lockedSynchronizers;
    }

    public long getThreadId() {
        return threadId;
    }

    public String getThreadName() {
        return threadName;
    }

    public Thread.State getThreadState() {
        return threadState;
    }

    public long getBlockedTime() {
        return blockedTime;
    }

    public long getBlockedCount() {
        return blockedCount;
    }

    public long getWaitedTime() {
        return waitedTime;
    }

    public long getWaitedCount() {
        return waitedCount;
    }

    public LockInfo getLockInfo() {
        return lock;
    }

    public String getLockName() {
        return lockName;
    }

    public long getLockOwnerId() {
        return lockOwnerId;
    }

    public String getLockOwnerName() {
        return lockOwnerName;
    }

    public StackTraceElement[] getStackTrace() {
        return stackTrace.clone();
    }

    public boolean isSuspended() {
        return suspended;
    }

    public boolean isInNative() {
        return inNative;
    }

    public MonitorInfo[] getLockedMonitors() {
        return lockedMonitors.clone();
    }

    public LockInfo[] getLockedSynchronizers() {
        return lockedSynchronizers.clone();
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append('"').append(threadName).append("\" Id=").append(threadId).append(' ').append(threadState);
        if (lockName != null) {
            sb.append(" on ").append(lockName);
        }
        if (lockOwnerName != null) {
            sb.append(" owned by \"").append(lockOwnerName).append("\" Id=").append(lockOwnerId);
        }
        if (suspended) {
            sb.append(" (suspended)");
        }
        if (inNative) {
            sb.append(" (in native)");
        }
        sb.append('\n');
        int i = 0;
        for (; i < stackTrace.length && i < MAX_FRAMES; i++) {
            sb.append("\tat ").append(stackTrace[i]).append('\n');
            if (i == 0 && lock != null) {
                if (threadState == Thread.State.BLOCKED) {
                    sb.append("\t-  blocked on ").append(lock).append('\n');
                } else if (threadState == Thread.State.WAITING || threadState == Thread.State.TIMED_WAITING) {
                    sb.append("\t-  waiting on ").append(lock).append('\n');
                }
            }
            for (MonitorInfo monitor : lockedMonitors) {
                if (monitor.getLockedStackDepth() == i) {
                    sb.append("\t-  locked ").append(monitor).append('\n');
                }
            }
        }
        if (i < stackTrace.length) {
            sb.append("\t...").append('\n');
        }
        if (lockedSynchronizers.length > 0) {
            sb.append("\n\tNumber of locked synchronizers = ").append(lockedSynchronizers.length).append('\n');
            for (LockInfo synchronizer : lockedSynchronizers) {
                sb.append("\t- ").append(synchronizer).append('\n');
            }
        }
        sb.append('\n');
        return sb.toString();
    }
}
