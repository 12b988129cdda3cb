package javax.management;

/** A parameter of an operation or constructor. */
public class MBeanParameterInfo extends MBeanFeatureInfo implements Cloneable {
    static final long serialVersionUID = 7432616882776782338L;

    private final String type;

    public MBeanParameterInfo(String name, String type, String description) {
        this(name, type, description, null);
    }

    public MBeanParameterInfo(String name, String type, String description, Descriptor descriptor) {
        super(name, description, descriptor);
        this.type = type;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public String getType() {
        return type;
    }

    public String toString() {
        return getClass().getName() + "[description=" + getDescription() + ", name=" + getName() + ", type=" + getType()
            + ", descriptor=" + getDescriptor() + "]";
    }

    public boolean equals(Object object) {
        return object instanceof MBeanParameterInfo && super.equals(object)
            && same(type, ((MBeanParameterInfo) object).type);
    }

    public int hashCode() {
        return super.hashCode() ^ (type == null ? 0 : type.hashCode());
    }
}
