package javax.management;

import java.lang.reflect.Constructor;
import java.util.Arrays;

/** A public constructor of a bean's class. */
public class MBeanConstructorInfo extends MBeanFeatureInfo implements Cloneable {
    static final long serialVersionUID = 4433990064191844427L;

    static final MBeanParameterInfo[] NO_PARAMETERS = new MBeanParameterInfo[0];
    static final MBeanConstructorInfo[] NO_CONSTRUCTORS = new MBeanConstructorInfo[0];

    private final MBeanParameterInfo[] signature;

    public MBeanConstructorInfo(String description, Constructor<?> constructor) {
        this(constructor.getName(), description, parameters(constructor.getParameterTypes()));
    }

    public MBeanConstructorInfo(String name, String description, MBeanParameterInfo[] signature) {
        this(name, description, signature, null);
    }

    public MBeanConstructorInfo(String name, String description, MBeanParameterInfo[] signature, Descriptor descriptor) {
        super(name, description, descriptor);
        this.signature = signature == null || signature.length == 0 ? NO_PARAMETERS : signature.clone();
    }

    /** Parameters named p1, p2, ... of the types, with empty descriptions. */
    static MBeanParameterInfo[] parameters(Class<?>[] types) {
        MBeanParameterInfo[] parameters = new MBeanParameterInfo[types.length];
        for (int i = 0; i < types.length; i++) {
            parameters[i] = new MBeanParameterInfo("p" + (i + 1), types[i].getName(), "");
        }
        return parameters;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public MBeanParameterInfo[] getSignature() {
        return signature.length == 0 ? signature : signature.clone();
    }

    public String toString() {
        return getClass().getName() + "[description=" + getDescription() + ", name=" + getName() + ", signature="
            + Arrays.asList(signature) + ", descriptor=" + getDescriptor() + "]";
    }

    public boolean equals(Object object) {
        return object instanceof MBeanConstructorInfo && super.equals(object)
            && Arrays.equals(signature, ((MBeanConstructorInfo) object).signature);
    }

    public int hashCode() {
        return getName().hashCode();
    }
}
