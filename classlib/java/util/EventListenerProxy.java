package java.util;

/** Wraps a listener together with what the wrapper's subclass adds to it (a property name, ...). */
public abstract class EventListenerProxy<T extends EventListener> implements EventListener {
    private final T listener;

    public EventListenerProxy(T listener) {
        this.listener = listener;
    }

    public T getListener() {
        return listener;
    }
}
