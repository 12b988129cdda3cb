package javax.management;

import java.lang.reflect.Method;

/** An attribute of a bean: its type and whether it can be read, written, and read by an "is" getter. */
public class MBeanAttributeInfo extends MBeanFeatureInfo implements Cloneable {
    static final long serialVersionUID = 8644704819898565848L;

    private final String attributeType;
    private final boolean isRead;
    private final boolean isWrite;
    private final boolean is;

    public MBeanAttributeInfo(String name, String type, String description, boolean isReadable, boolean isWritable,
            boolean isIs) {
        this(name, type, description, isReadable, isWritable, isIs, null);
    }

    public MBeanAttributeInfo(String name, String type, String description, boolean isReadable, boolean isWritable,
            boolean isIs, Descriptor descriptor) {
        super(name, description, descriptor);
        this.attributeType = type;
        this.isRead = isReadable;
        this.isWrite = isWritable;
        this.is = isIs;
        if (isIs && !isReadable) {
            throw new IllegalArgumentException("Cannot have an \"is\" getter for a non-readable attribute");
        }
        if (isIs && !"java.lang.Boolean".equals(type) && !"boolean".equals(type)) {
            throw new IllegalArgumentException("Cannot have an \"is\" getter for a non-boolean attribute");
        }
    }

    public MBeanAttributeInfo(String name, String description, Method getter, Method setter)
            throws IntrospectionException {
        this(name, typeOf(getter, setter), description, getter != null, setter != null,
            getter != null && getter.getName().startsWith("is"));
    }

    private static String typeOf(Method getter, Method setter) throws IntrospectionException {
        Class<?> type = null;
        if (getter != null) {
            if (getter.getParameterTypes().length != 0) {
                throw new IntrospectionException("bad getter arg count");
            }
            type = getter.getReturnType();
            if (type == Void.TYPE) {
                throw new IntrospectionException("getter " + getter.getName() + " returns void");
            }
        }
        if (setter != null) {
            Class<?>[] parameters = setter.getParameterTypes();
            if (parameters.length != 1) {
                throw new IntrospectionException("bad setter arg count");
            }
            if (type == null) {
                type = parameters[0];
            } else if (type != parameters[0]) {
                throw new IntrospectionException("type mismatch between getter and setter");
            }
        }
        if (type == null) {
            throw new IntrospectionException("getter and setter cannot both be null");
        }
        return type.getName();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public String getType() {
        return attributeType;
    }

    public boolean isReadable() {
        return isRead;
    }

    public boolean isWritable() {
        return isWrite;
    }

    public boolean isIs() {
        return is;
    }

    public String toString() {
        String access = isRead ? (isWrite ? "read/write" : "read-only") : (isWrite ? "write-only" : "no-access");
        return getClass().getName() + "[description=" + getDescription() + ", name=" + getName() + ", type=" + getType()
            + ", " + access + ", " + (is ? "isIs, " : "") + "descriptor=" + getDescriptor() + "]";
    }

    public boolean equals(Object object) {
        if (!(object instanceof MBeanAttributeInfo) || !super.equals(object)) {
            return false;
        }
        MBeanAttributeInfo other = (MBeanAttributeInfo) object;
        return same(attributeType, other.attributeType) && isRead == other.isRead && isWrite == other.isWrite
            && is == other.is;
    }

    public int hashCode() {
        return super.hashCode() ^ (attributeType == null ? 0 : attributeType.hashCode());
    }
}
