package sun.awt.X11;

import java.awt.AWTError;
import java.util.ArrayList;
import java.util.PriorityQueue;

import sun.awt.SunToolkit;

/**
 * The least X11 toolkit: one connection to the X server and one toolkit thread ("AWT-XAWT") that
 * waits for X events, for its wake-up pipe and for the time of its next timer task, runs the tasks
 * that are due and the runnables posted to it, and hands each X event to the event listener. The
 * thread holds the toolkit lock except while it waits. Windows can be made, named and destroyed.
 */
public final class XToolkit extends SunToolkit {
    /** Receives the type of every X event the toolkit thread takes from the connection. */
    public interface EventListener {
        void event(int type);
    }

    /** What one wait of the toolkit thread ended with. */
    public static final int WAIT_TIMEOUT = 0;
    public static final int WAIT_READY = 1;
    public static final int WAIT_WOKEN = -2;

    private static final class Task implements Comparable<Task> {
        final long time;
        final long order;
        final Runnable runnable;

        Task(long time, long order, Runnable runnable) {
            this.time = time;
            this.order = order;
            this.runnable = runnable;
        }

        public int compareTo(Task o) {
            if (time != o.time) {
                return time < o.time ? -1 : 1;
            }
            return Long.compare(order, o.order);
        }
    }

    private static XToolkit instance;

    private final long display;
    private final Thread thread;
    private final PriorityQueue<Task> tasks = new PriorityQueue<Task>();
    private final ArrayList<Runnable> posted = new ArrayList<Runnable>();
    private long taskOrder;
    private volatile EventListener listener;
    private volatile boolean stopping;
    // Counts of the waits by how they ended, and of all rounds of the toolkit loop.
    private volatile long timeouts, readies, wokens, rounds;

    private XToolkit(String displayName) {
        long d = awtInit(displayName);
        if (d == 0) {
            throw new AWTError("Can't connect to X11 window server using '" + displayName
                               + "' as the value of the DISPLAY variable.");
        }
        display = d;
        thread = new Thread(new Runnable() {
            public void run() {
                loop();
            }
        }, "AWT-XAWT");
        thread.setDaemon(true);
    }

    /** The toolkit of the display that DISPLAY names; it is made, and its thread started, once. */
    public static synchronized XToolkit getToolkit() {
        if (instance == null) {
            XToolkit t = new XToolkit(System.getenv("DISPLAY"));
            t.thread.start();
            instance = t;
        }
        return instance;
    }

    public Thread getToolkitThread() {
        return thread;
    }

    public void setEventListener(EventListener l) {
        listener = l;
    }

    /** Runs the runnable on the toolkit thread after the delay (ms). */
    public void schedule(Runnable r, long delay) {
        if (r == null) {
            throw new NullPointerException();
        }
        awtLock();
        try {
            tasks.add(new Task(System.currentTimeMillis() + Math.max(0, delay), taskOrder++, r));
        } finally {
            awtUnlock();
        }
        wakeup_poll();
    }

    /** Runs the runnable on the toolkit thread as soon as it can. */
    public void invokeLater(Runnable r) {
        if (r == null) {
            throw new NullPointerException();
        }
        awtLock();
        try {
            posted.add(r);
        } finally {
            awtUnlock();
        }
        wakeup_poll();
    }

    /** A new unmapped top-level window that reports its property changes. */
    public long createWindow(int width, int height) {
        awtLock();
        try {
            return createWindow0(display, width, height);
        } finally {
            awtUnlock();
        }
    }

    /** Sets the window's name; the X server reports the change as an event. */
    public void setTitle(long window, String title) {
        awtLock();
        try {
            setTitle0(display, window, title);
        } finally {
            awtUnlock();
        }
        awt_output_flush();
    }

    public void destroyWindow(long window) {
        awtLock();
        try {
            destroyWindow0(display, window);
        } finally {
            awtUnlock();
        }
        awt_output_flush();
    }

    public long getTimeouts() {
        return timeouts;
    }

    public long getReadies() {
        return readies;
    }

    public long getWokens() {
        return wokens;
    }

    public long getRounds() {
        return rounds;
    }

    private long nextTaskTime() {
        Task t = tasks.peek();
        return t == null ? -1 : t.time;
    }

    private void loop() {
        awtLock();
        try {
            while (!stopping) {
                rounds++;
                if (eventsQueued(display) == 0 && posted.isEmpty()) {
                    int r = waitForEvents(nextTaskTime());
                    if (r == WAIT_TIMEOUT) {
                        timeouts++;
                    } else if (r == WAIT_WOKEN) {
                        wokens++;
                    } else {
                        readies++;
                    }
                }
                runDue();
                int type;
                while ((type = nextEvent(display)) >= 0) {
                    EventListener l = listener;
                    if (l != null) {
                        dispatch(l, type);
                    }
                }
            }
        } finally {
            awtUnlock();
        }
    }

    private void runDue() {
        long now = System.currentTimeMillis();
        while (!tasks.isEmpty() && tasks.peek().time <= now) {
            run(tasks.poll().runnable);
        }
        while (!posted.isEmpty()) {
            run(posted.remove(0));
        }
    }

    // A task or listener that throws does not end the toolkit thread.
    private static void run(Runnable r) {
        try {
            r.run();
        } catch (RuntimeException e) {
            e.printStackTrace();
        }
    }

    private static void dispatch(EventListener l, int type) {
        try {
            l.event(type);
        } catch (RuntimeException e) {
            e.printStackTrace();
        }
    }

    // Opens the display (null: none) and the wake-up pipe; the display, or 0 when it cannot be opened.
    private static native long awtInit(String displayName);

    // Waits (the toolkit lock released meanwhile) for X events, the wake-up pipe or the next task's
    // time (-1: no task); WAIT_TIMEOUT, WAIT_READY, or WAIT_WOKEN when the VM broke the wait.
    static native int waitForEvents(long nextTaskTime);

    // Makes the toolkit thread's wait return.
    static native void wakeup_poll();

    // Asks for the output to be sent to the server soon (by the toolkit thread's wait).
    static native void awt_output_flush();

    private static native int eventsQueued(long display);

    // The type of the next event taken from the connection, or -1 when none is queued.
    private static native int nextEvent(long display);

    private static native long createWindow0(long display, int width, int height);

    private static native void setTitle0(long display, long window, String title);

    private static native void destroyWindow0(long display, long window);
}
