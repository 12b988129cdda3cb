package javax.management;

/**
 * Describes its bean server and sends the server's notifications of registrations and
 * unregistrations; registered in every server as "JMImplementation:type=MBeanServerDelegate".
 */
public class MBeanServerDelegate implements MBeanServerDelegateMBean, NotificationEmitter {
    public static final ObjectName DELEGATE_NAME = delegateName();

    private static long lastStamp;

    private final NotificationBroadcasterSupport broadcaster = new NotificationBroadcasterSupport();
    private String serverId;
    private long sequenceNumber;

    private static ObjectName delegateName() {
        try {
            return new ObjectName("JMImplementation:type=MBeanServerDelegate");
        } catch (MalformedObjectNameException e) {
            throw new InternalError(e.toString());
        }
    }

    public MBeanServerDelegate() {
    }

    /** The host's name and a time stamp unique among this program's servers. */
    public synchronized String getMBeanServerId() {
        if (serverId == null) {
            String host;
            try {
                host = java.net.InetAddress.getLocalHost().getHostName();
            } catch (java.io.IOException e) {
                host = "localhost";
            }
            serverId = host + "_" + stamp();
        }
        return serverId;
    }

    private static synchronized long stamp() {
        long now = System.currentTimeMillis();
        lastStamp = now > lastStamp ? now : lastStamp + 1;
        return lastStamp;
    }

    public String getSpecificationName() {
        return "Java Management Extensions";
    }

    public String getSpecificationVersion() {
        return "1.4";
    }

    public String getSpecificationVendor() {
        return System.getProperty("java.specification.vendor");
    }

    public String getImplementationName() {
        return "JMX";
    }

    public String getImplementationVersion() {
        return System.getProperty("java.runtime.version");
    }

    public String getImplementationVendor() {
        return System.getProperty("java.vendor");
    }

    public MBeanNotificationInfo[] getNotificationInfo() {
        return new MBeanNotificationInfo[] {new MBeanNotificationInfo(
            new String[] {MBeanServerNotification.UNREGISTRATION_NOTIFICATION, MBeanServerNotification.REGISTRATION_NOTIFICATION},
            MBeanServerNotification.class.getName(), "Notifications sent by the MBeanServerDelegate MBean")};
    }

    public synchronized void addNotificationListener(NotificationListener listener, NotificationFilter filter,
            Object handback) throws IllegalArgumentException {
        broadcaster.addNotificationListener(listener, filter, handback);
    }

    public synchronized void removeNotificationListener(NotificationListener listener, NotificationFilter filter,
            Object handback) throws ListenerNotFoundException {
        broadcaster.removeNotificationListener(listener, filter, handback);
    }

    public synchronized void removeNotificationListener(NotificationListener listener) throws ListenerNotFoundException {
        broadcaster.removeNotificationListener(listener);
    }

    /** Sends the notification, numbering it first when it has no sequence number. */
    public void sendNotification(Notification notification) {
        if (notification.getSequenceNumber() < 1) {
            synchronized (this) {
                notification.setSequenceNumber(++sequenceNumber);
            }
        }
        broadcaster.sendNotification(notification);
    }
}
