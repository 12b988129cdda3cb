package javax.management;

/** A named, described feature of a bean: an attribute, operation, parameter, constructor or notification. */
public class MBeanFeatureInfo implements java.io.Serializable, DescriptorRead {
    static final long serialVersionUID = 3952882688968447265L;

    protected String name;
    protected String description;
    private final Descriptor descriptor;

    public MBeanFeatureInfo(String name, String description) {
        this(name, description, null);
    }

    public MBeanFeatureInfo(String name, String description, Descriptor descriptor) {
        this.name = name;
        this.description = description;
        this.descriptor = descriptor == null ? ImmutableDescriptor.EMPTY_DESCRIPTOR : ImmutableDescriptor.union(descriptor);
    }

    public String getName() {
        return name;
    }

    public String getDescription() {
        return description;
    }

    public Descriptor getDescriptor() {
        return descriptor;
    }

    static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public boolean equals(Object object) {
        if (object == this) {
            return true;
        }
        if (!(object instanceof MBeanFeatureInfo)) {
            return false;
        }
        MBeanFeatureInfo other = (MBeanFeatureInfo) object;
        return same(name, other.name) && same(description, other.description) && same(descriptor, other.descriptor);
    }

    public int hashCode() {
        return (name == null ? 0 : name.hashCode()) ^ (description == null ? 0 : description.hashCode())
            ^ descriptor.hashCode();
    }
}
