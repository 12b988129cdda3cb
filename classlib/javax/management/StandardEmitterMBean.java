package javax.management;

/** A StandardMBean that also sends notifications, through the emitter it is given. */
public class StandardEmitterMBean extends StandardMBean implements NotificationEmitter {
    private final NotificationEmitter emitter;
    private final MBeanNotificationInfo[] notificationInfo;

    public <T> StandardEmitterMBean(T implementation, Class<T> mbeanInterface, NotificationEmitter emitter) {
        this(implementation, mbeanInterface, false, emitter);
    }

    public <T> StandardEmitterMBean(T implementation, Class<T> mbeanInterface, boolean isMXBean,
            NotificationEmitter emitter) {
        super(implementation, mbeanInterface, isMXBean);
        this.emitter = checked(emitter);
        this.notificationInfo = emitter.getNotificationInfo();
    }

    protected StandardEmitterMBean(Class<?> mbeanInterface, NotificationEmitter emitter) {
        this(mbeanInterface, false, emitter);
    }

    protected StandardEmitterMBean(Class<?> mbeanInterface, boolean isMXBean, NotificationEmitter emitter) {
        super(mbeanInterface, isMXBean);
        this.emitter = checked(emitter);
        this.notificationInfo = emitter.getNotificationInfo();
    }

    private static NotificationEmitter checked(NotificationEmitter emitter) {
        if (emitter == null) {
            throw new IllegalArgumentException("Null emitter");
        }
        return emitter;
    }

    public void removeNotificationListener(NotificationListener listener) throws ListenerNotFoundException {
        emitter.removeNotificationListener(listener);
    }

    public void removeNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback)
            throws ListenerNotFoundException {
        emitter.removeNotificationListener(listener, filter, handback);
    }

    public void addNotificationListener(NotificationListener listener, NotificationFilter filter, Object handback) {
        emitter.addNotificationListener(listener, filter, handback);
    }

    public MBeanNotificationInfo[] getNotificationInfo() {
        return notificationInfo == null ? new MBeanNotificationInfo[0] : notificationInfo.clone();
    }

    /** Sends through the emitter, which must be a NotificationBroadcasterSupport. */
    public void sendNotification(Notification n) {
        if (!(emitter instanceof NotificationBroadcasterSupport)) {
            throw new ClassCastException("Cannot sendNotification when emitter is not an instance of "
                + "NotificationBroadcasterSupport: " + emitter.getClass().getName());
        }
        ((NotificationBroadcasterSupport) emitter).sendNotification(n);
    }
}
