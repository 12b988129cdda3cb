package javax.management;

/** The server delegate's notification that a bean was registered or unregistered. */
public class MBeanServerNotification extends Notification {
    private static final long serialVersionUID = 2876477500475969677L;

    public static final String REGISTRATION_NOTIFICATION = "JMX.mbean.registered";
    public static final String UNREGISTRATION_NOTIFICATION = "JMX.mbean.unregistered";

    private final ObjectName objectName;

    public MBeanServerNotification(String type, Object source, long sequenceNumber, ObjectName objectName) {
        super(type, source, sequenceNumber);
        this.objectName = objectName;
    }

    public ObjectName getMBeanName() {
        return objectName;
    }

    public String toString() {
        return super.toString() + "[mbeanName=" + objectName + "]";
    }
}
