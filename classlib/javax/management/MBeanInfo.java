package javax.management;

import java.util.Arrays;

/** What a bean offers for management: its class, attributes, constructors, operations and notifications. */
public class MBeanInfo implements Cloneable, java.io.Serializable, DescriptorRead {
    static final long serialVersionUID = -6451021435135161911L;

    static final MBeanAttributeInfo[] NO_ATTRIBUTES = new MBeanAttributeInfo[0];

    private final String className;
    private final String description;
    private final MBeanAttributeInfo[] attributes;
    private final MBeanConstructorInfo[] constructors;
    private final MBeanOperationInfo[] operations;
    private final MBeanNotificationInfo[] notifications;
    private final Descriptor descriptor;

    public MBeanInfo(String className, String description, MBeanAttributeInfo[] attributes,
            MBeanConstructorInfo[] constructors, MBeanOperationInfo[] operations, MBeanNotificationInfo[] notifications)
            throws IllegalArgumentException {
        this(className, description, attributes, constructors, operations, notifications, null);
    }

    public MBeanInfo(String className, String description, MBeanAttributeInfo[] attributes,
            MBeanConstructorInfo[] constructors, MBeanOperationInfo[] operations, MBeanNotificationInfo[] notifications,
            Descriptor descriptor) throws IllegalArgumentException {
        this.className = className;
        this.description = description;
        this.attributes = attributes == null ? NO_ATTRIBUTES : attributes.clone();
        this.constructors = constructors == null ? MBeanConstructorInfo.NO_CONSTRUCTORS : constructors.clone();
        this.operations = operations == null ? MBeanOperationInfo.NO_OPERATIONS : operations.clone();
        this.notifications = notifications == null ? MBeanNotificationInfo.NO_NOTIFICATIONS : notifications.clone();
        this.descriptor = descriptor == null ? ImmutableDescriptor.EMPTY_DESCRIPTOR : ImmutableDescriptor.union(descriptor);
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public String getClassName() {
        return className;
    }

    public String getDescription() {
        return description;
    }

    public MBeanAttributeInfo[] getAttributes() {
        return attributes.length == 0 ? attributes : attributes.clone();
    }

    public MBeanOperationInfo[] getOperations() {
        return operations.length == 0 ? operations : operations.clone();
    }

    public MBeanConstructorInfo[] getConstructors() {
        return constructors.length == 0 ? constructors : constructors.clone();
    }

    public MBeanNotificationInfo[] getNotifications() {
        return notifications.length == 0 ? notifications : notifications.clone();
    }

    public Descriptor getDescriptor() {
        return descriptor;
    }

    public String toString() {
        return getClass().getName() + "[description=" + description + ", attributes=" + Arrays.asList(attributes)
            + ", constructors=" + Arrays.asList(constructors) + ", operations=" + Arrays.asList(operations)
            + ", notifications=" + Arrays.asList(notifications) + ", descriptor=" + descriptor + "]";
    }

    public boolean equals(Object object) {
        if (object == this) {
            return true;
        }
        if (!(object instanceof MBeanInfo)) {
            return false;
        }
        MBeanInfo other = (MBeanInfo) object;
        return MBeanFeatureInfo.same(className, other.className) && MBeanFeatureInfo.same(description, other.description)
            && descriptor.equals(other.descriptor) && Arrays.equals(attributes, other.attributes)
            && Arrays.equals(operations, other.operations) && Arrays.equals(constructors, other.constructors)
            && Arrays.equals(notifications, other.notifications);
    }

    public int hashCode() {
        return (className == null ? 0 : className.hashCode()) ^ descriptor.hashCode();
    }
}
