package javax.realtime;

import java.util.ArrayList;

/** An event: firing it releases every handler added to it. */
public class AsyncEvent {
    private final ArrayList<AsyncEventHandler> handlers = new ArrayList<AsyncEventHandler>();

    public AsyncEvent() {
    }

    public void addHandler(AsyncEventHandler handler) {
        if (handler == null) {
            return;
        }
        synchronized (handlers) {
            if (!handlers.contains(handler)) {
                handlers.add(handler);
            }
        }
    }

    public void removeHandler(AsyncEventHandler handler) {
        synchronized (handlers) {
            handlers.remove(handler);
        }
    }

    /** Makes the handler the only one (none for null). */
    public void setHandler(AsyncEventHandler handler) {
        synchronized (handlers) {
            handlers.clear();
            if (handler != null) {
                handlers.add(handler);
            }
        }
    }

    public boolean handledBy(AsyncEventHandler handler) {
        synchronized (handlers) {
            return handler != null && handlers.contains(handler);
        }
    }

    /** Releases every handler of the event once. */
    public void fire() {
        releaseHandlers();
    }

    final void releaseHandlers() {
        AsyncEventHandler[] all;
        synchronized (handlers) {
            all = handlers.toArray(new AsyncEventHandler[handlers.size()]);
        }
        for (int i = 0; i < all.length; i++) {
            all[i].release();
        }
    }

    /** Binds the event to a happening: the name of a POSIX signal (such as "SIGUSR1"). */
    public void bindTo(String happening) {
        if (happening == null) {
            throw new IllegalArgumentException("happening is null");
        }
        int signal = POSIXSignalHandler.signalOfName(happening);
        if (signal == 0) {
            throw new UnknownHappeningException(happening);
        }
        POSIXSignalHandler.addEvent(signal, this);
    }

    public void unbindTo(String happening) {
        if (happening == null) {
            throw new IllegalArgumentException("happening is null");
        }
        int signal = POSIXSignalHandler.signalOfName(happening);
        if (signal == 0) {
            throw new UnknownHappeningException(happening);
        }
        POSIXSignalHandler.removeEvent(signal, this);
    }

    public ReleaseParameters createReleaseParameters() {
        return new AperiodicParameters();
    }
}
