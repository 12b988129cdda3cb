package javax.realtime;

import java.util.ArrayList;

/**
 * Handlers for POSIX signals. The first handler of a signal installs the VM's handler for it,
 * which only records the signal; a signal thread at the highest real-time priority waits for
 * recorded signals and releases the handlers added for each (and the events bound to it).
 * Fault signals (SIGILL, SIGBUS, SIGFPE, SIGSEGV), SIGKILL and SIGSTOP cannot be handled.
 */
public final class POSIXSignalHandler {
    public static final int SIGHUP = 1;
    public static final int SIGINT = 2;
    public static final int SIGQUIT = 3;
    public static final int SIGILL = 4;
    public static final int SIGTRAP = 5;
    public static final int SIGABRT = 6;
    public static final int SIGIOT = 6;
    public static final int SIGBUS = 7;
    public static final int SIGFPE = 8;
    public static final int SIGKILL = 9;
    public static final int SIGUSR1 = 10;
    public static final int SIGSEGV = 11;
    public static final int SIGUSR2 = 12;
    public static final int SIGPIPE = 13;
    public static final int SIGALRM = 14;
    public static final int SIGTERM = 15;
    public static final int SIGSTKFLT = 16;
    public static final int SIGCHLD = 17;
    public static final int SIGCLD = 17;
    public static final int SIGCONT = 18;
    public static final int SIGSTOP = 19;
    public static final int SIGTSTP = 20;
    public static final int SIGTTIN = 21;
    public static final int SIGTTOU = 22;
    public static final int SIGURG = 23;
    public static final int SIGXCPU = 24;
    public static final int SIGXFSZ = 25;
    public static final int SIGVTALRM = 26;
    public static final int SIGPROF = 27;
    public static final int SIGWINCH = 28;
    public static final int SIGIO = 29;
    public static final int SIGPOLL = 29;
    public static final int SIGPWR = 30;
    public static final int SIGSYS = 31;

    private static final String[] NAMES = {null, "SIGHUP", "SIGINT", "SIGQUIT", "SIGILL", "SIGTRAP", "SIGABRT",
        "SIGBUS", "SIGFPE", "SIGKILL", "SIGUSR1", "SIGSEGV", "SIGUSR2", "SIGPIPE", "SIGALRM", "SIGTERM",
        "SIGSTKFLT", "SIGCHLD", "SIGCONT", "SIGSTOP", "SIGTSTP", "SIGTTIN", "SIGTTOU", "SIGURG", "SIGXCPU",
        "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGWINCH", "SIGIO", "SIGPWR", "SIGSYS"};

    private static final int SIGNALS = 65;
    /** Per system signal: the events to fire (handlers are held by one event per signal). */
    private static final ArrayList<?>[] events = new ArrayList<?>[SIGNALS];
    private static final AsyncEvent[] handlerEvents = new AsyncEvent[SIGNALS];
    private static final boolean[] installed = new boolean[SIGNALS];
    private static boolean started;
    private static boolean initialized;

    private POSIXSignalHandler() {
    }

    private static native void init();

    private static native void HandleSignal(int signal);

    private static native void waitForSignal();

    private static native int getNextSignal();

    private static native int getSystemSignal(int id);

    /** The system signal of a name such as "SIGUSR1"; 0 for an unknown name. */
    static int signalOfName(String name) {
        for (int i = 1; i < NAMES.length; i++) {
            if (NAMES[i].equals(name)) {
                return i;
            }
        }
        return 0;
    }

    private static int systemSignal(int signal) {
        if (!initialized) {
            init();
            initialized = true;
        }
        int s = signal >= 1 && signal <= 100 ? getSystemSignal(signal) : 0;
        if (s <= 0 || s >= SIGNALS) {
            throw new IllegalArgumentException("signal " + signal + " not available");
        }
        return s;
    }

    /** Starts the signal thread and installs the VM's handler for the signal, once each. */
    private static void prepare(int system) {
        if (!started) {
            RealtimeThread t = new RealtimeThread(new PriorityParameters(PriorityScheduler.instance().getMaxPriority()),
                    null, null, HeapMemory.instance(), null, new Runnable() {
                        public void run() {
                            dispatchLoop();
                        }
                    });
            t.setDaemon(true);
            t.setName("POSIXSignalHandler");
            t.start();
            started = true;
        }
        if (!installed[system]) {
            HandleSignal(system);
            installed[system] = true;
        }
    }

    public static synchronized void addHandler(int signal, AsyncEventHandler handler) {
        if (handler == null) {
            throw new IllegalArgumentException("handler is null");
        }
        int s = systemSignal(signal);
        prepare(s);
        if (handlerEvents[s] == null) {
            handlerEvents[s] = new AsyncEvent();
        }
        handlerEvents[s].addHandler(handler);
    }

    public static synchronized void removeHandler(int signal, AsyncEventHandler handler) {
        int s = systemSignal(signal);
        if (handlerEvents[s] != null) {
            handlerEvents[s].removeHandler(handler);
        }
    }

    public static synchronized void setHandler(int signal, AsyncEventHandler handler) {
        int s = systemSignal(signal);
        if (handler != null) {
            prepare(s);
        }
        if (handlerEvents[s] == null) {
            handlerEvents[s] = new AsyncEvent();
        }
        handlerEvents[s].setHandler(handler);
    }

    static synchronized void addEvent(int signal, AsyncEvent event) {
        int s = systemSignal(signal);
        prepare(s);
        if (events[s] == null) {
            events[s] = new ArrayList<AsyncEvent>();
        }
        @SuppressWarnings("unchecked")
        ArrayList<AsyncEvent> list = (ArrayList<AsyncEvent>) events[s];
        if (!list.contains(event)) {
            list.add(event);
        }
    }

    static synchronized void removeEvent(int signal, AsyncEvent event) {
        int s = systemSignal(signal);
        if (events[s] != null) {
            events[s].remove(event);
        }
    }

    private static void dispatchLoop() {
        while (true) {
            try {
                waitForSignal();
            } catch (Throwable e) {
                // woken without a signal: drain what is there and wait again
            }
            int s;
            while ((s = getNextSignal()) != 0) {
                dispatch(s);
            }
        }
    }

    private static void dispatch(int s) {
        if (s <= 0 || s >= SIGNALS) {
            return;
        }
        AsyncEvent handlers;
        AsyncEvent[] bound;
        synchronized (POSIXSignalHandler.class) {
            handlers = handlerEvents[s];
            bound = events[s] != null ? events[s].toArray(new AsyncEvent[events[s].size()]) : new AsyncEvent[0];
        }
        if (handlers != null) {
            handlers.releaseHandlers();
        }
        for (int i = 0; i < bound.length; i++) {
            bound[i].releaseHandlers();
        }
    }
}
