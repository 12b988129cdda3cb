package sun.nio.ch;

import java.util.HashMap;

/**
 * The threads blocked in interruptible channel operations, each with the action its interrupt
 * takes (Thread.interrupt calls interrupted).
 */
public final class BlockedThreads {
    private static final HashMap<Thread, Interruptible> blocked = new HashMap<Thread, Interruptible>();

    private BlockedThreads() {
    }

    /** Records (or, with null, forgets) the action for an interrupt of the current thread. */
    public static void blockedOn(Interruptible action) {
        Thread current = Thread.currentThread();
        synchronized (blocked) {
            if (action == null) blocked.remove(current);
            else blocked.put(current, action);
        }
    }

    /** Called after the thread's interrupt status was set: runs its action, if it has one. */
    public static void interrupted(Thread target) {
        Interruptible action;
        synchronized (blocked) {
            action = blocked.get(target);
        }
        if (action != null) action.interrupt(target);
    }
}
