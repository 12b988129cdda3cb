package javax.management;

import java.util.Arrays;

/** The notifications a bean sends: their types and class. */
public class MBeanNotificationInfo extends MBeanFeatureInfo implements Cloneable {
    static final long serialVersionUID = -3888371564530107064L;

    static final MBeanNotificationInfo[] NO_NOTIFICATIONS = new MBeanNotificationInfo[0];

    private final String[] types;

    public MBeanNotificationInfo(String[] notifTypes, String name, String description) {
        this(notifTypes, name, description, null);
    }

    public MBeanNotificationInfo(String[] notifTypes, String name, String description, Descriptor descriptor) {
        super(name, description, descriptor);
        this.types = notifTypes == null ? new String[0] : notifTypes.clone();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public String[] getNotifTypes() {
        return types.clone();
    }

    public String toString() {
        return getClass().getName() + "[description=" + getDescription() + ", name=" + getName() + ", notifTypes="
            + Arrays.asList(types) + ", descriptor=" + getDescriptor() + "]";
    }

    public boolean equals(Object object) {
        return object instanceof MBeanNotificationInfo && super.equals(object)
            && Arrays.equals(types, ((MBeanNotificationInfo) object).types);
    }

    public int hashCode() {
        int hash = getName().hashCode();
        for (String type : types) {
            hash ^= type.hashCode();
        }
        return hash;
    }
}
