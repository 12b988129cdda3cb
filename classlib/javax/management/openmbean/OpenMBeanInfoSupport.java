package javax.management.openmbean;

import java.util.Arrays;
import java.util.HashSet;
import javax.management.Descriptor;
import javax.management.MBeanAttributeInfo;
import javax.management.MBeanConstructorInfo;
import javax.management.MBeanInfo;
import javax.management.MBeanNotificationInfo;
import javax.management.MBeanOperationInfo;

/** The description of an open bean. */
public class OpenMBeanInfoSupport extends MBeanInfo implements OpenMBeanInfo {
    static final long serialVersionUID = 4349395935420511492L;

    public OpenMBeanInfoSupport(String className, String description, OpenMBeanAttributeInfo[] openAttributes,
            OpenMBeanConstructorInfo[] openConstructors, OpenMBeanOperationInfo[] openOperations,
            MBeanNotificationInfo[] notifications) {
        this(className, description, openAttributes, openConstructors, openOperations, notifications, null);
    }

    public OpenMBeanInfoSupport(String className, String description, OpenMBeanAttributeInfo[] openAttributes,
            OpenMBeanConstructorInfo[] openConstructors, OpenMBeanOperationInfo[] openOperations,
            MBeanNotificationInfo[] notifications, Descriptor descriptor) {
        super(className, description, copy(openAttributes, MBeanAttributeInfo.class),
            copy(openConstructors, MBeanConstructorInfo.class), copy(openOperations, MBeanOperationInfo.class),
            notifications, descriptor);
    }

    @SuppressWarnings("unchecked")
    private static <T> T[] copy(Object[] from, Class<T> type) {
        if (from == null) {
            return null;
        }
        T[] to = (T[]) java.lang.reflect.Array.newInstance(type, from.length);
        for (int i = 0; i < from.length; i++) {
            to[i] = type.cast(from[i]);
        }
        return to;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof OpenMBeanInfo)) {
            return false;
        }
        OpenMBeanInfo other = (OpenMBeanInfo) obj;
        return same(getClassName(), other.getClassName())
            && new HashSet<Object>(Arrays.asList(getAttributes())).equals(new HashSet<Object>(Arrays.asList(other.getAttributes())))
            && new HashSet<Object>(Arrays.asList(getConstructors())).equals(new HashSet<Object>(Arrays.asList(other.getConstructors())))
            && new HashSet<Object>(Arrays.asList(getOperations())).equals(new HashSet<Object>(Arrays.asList(other.getOperations())))
            && new HashSet<Object>(Arrays.asList(getNotifications())).equals(new HashSet<Object>(Arrays.asList(other.getNotifications())));
    }

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public int hashCode() {
        return (getClassName() == null ? 0 : getClassName().hashCode())
            + new HashSet<Object>(Arrays.asList(getAttributes())).hashCode()
            + new HashSet<Object>(Arrays.asList(getOperations())).hashCode();
    }

    public String toString() {
        return getClass().getName() + "(mbean_classname=" + getClassName() + ",open_attributes="
            + Arrays.asList(getAttributes()) + ",open_constructors=" + Arrays.asList(getConstructors())
            + ",open_operations=" + Arrays.asList(getOperations()) + ",notifications="
            + Arrays.asList(getNotifications()) + ",descriptor=" + getDescriptor() + ")";
    }
}
