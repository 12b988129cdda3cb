package javax.management;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.Executor;

/**
 * Keeps a bean's listeners and sends its notifications to them, each through the executor given
 * (by default in the sending thread). An exception a listener throws does not reach the sender.
 */
public class NotificationBroadcasterSupport implements NotificationEmitter {
    private static final MBeanNotificationInfo[] NO_INFO = new MBeanNotificationInfo[0];

    private final List<ListenerEntry> listeners = new CopyOnWriteArrayList<ListenerEntry>();
    private final Executor executor;
    private final MBeanNotificationInfo[] info;

    private static final class ListenerEntry {
        final NotificationListener listener;
        final NotificationFilter filter;
        final Object handback;

        ListenerEntry(NotificationListener listener, NotificationFilter filter, Object handback) {
            this.listener = listener;
            this.filter = filter;
            this.handback = handback;
        }
    }

    private static final Executor IN_SENDER = new Executor() {
        public void execute(Runnable task) {
            task.run();
        }
    };

    public NotificationBroadcasterSupport() {
        this(null, (MBeanNotificationInfo[]) null);
    }

    public NotificationBroadcasterSupport(Executor executor) {
        this(executor, (MBeanNotificationInfo[]) null);
    }

    public NotificationBroadcasterSupport(MBeanNotificationInfo... info) {
        this(null, info);
    }

    public NotificationBroadcasterSupport(Executor executor, MBeanNotificationInfo... info) {
        this.executor = executor == null ? IN_SENDER : executor;
        this.info = info == null || info.length == 0 ? NO_INFO : info.clone();
    }

    public void addNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback) {
        if (listener == null) {
            throw new IllegalArgumentException("Listener can't be null");
        }
        listeners.add(new ListenerEntry(listener, filter, handback));
    }

    public void removeNotificationListener(NotificationListener listener) throws ListenerNotFoundException {
        boolean found = false;
        for (ListenerEntry entry : listeners) {
            if (entry.listener == listener) {
                listeners.remove(entry);
                found = true;
            }
        }
        if (!found) {
            throw new ListenerNotFoundException("Listener not registered");
        }
    }

    public void removeNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback)
            throws ListenerNotFoundException {
        for (ListenerEntry entry : listeners) {
            if (entry.listener == listener && entry.filter == filter && entry.handback == handback) {
                listeners.remove(entry);
                return;
            }
        }
        throw new ListenerNotFoundException("Listener not registered (with this filter and handback)");
    }

    public MBeanNotificationInfo[] getNotificationInfo() {
        return info.length == 0 ? info : info.clone();
    }

    public void sendNotification(final Notification notification) {
        if (notification == null) {
            return;
        }
        for (final ListenerEntry entry : listeners) {
            boolean enabled;
            try {
                enabled = entry.filter == null || entry.filter.isNotificationEnabled(notification);
            } catch (Exception e) {
                enabled = false;
            }
            if (enabled) {
                executor.execute(new Runnable() {
                    public void run() {
                        try {
                            handleNotification(entry.listener, notification, entry.handback);
                        } catch (Exception e) {
                            // a listener's failure is its own; the others still receive the notification
                        }
                    }
                });
            }
        }
    }

    protected void handleNotification(NotificationListener listener, Notification notification, Object handback) {
        listener.handleNotification(notification, handback);
    }
}
