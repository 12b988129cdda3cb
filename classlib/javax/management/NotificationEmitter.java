package javax.management;

/** A broadcaster whose listeners can be removed by listener, filter and handback together. */
public interface NotificationEmitter extends NotificationBroadcaster {
    void removeNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback)
        throws ListenerNotFoundException;
}
