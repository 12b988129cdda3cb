package javax.management;

import java.lang.reflect.Method;
import java.util.Arrays;

/** An operation of a bean: its parameters, return type and impact. */
public class MBeanOperationInfo extends MBeanFeatureInfo implements Cloneable {
    static final long serialVersionUID = -6178860474881375330L;

    public static final int INFO = 0;
    public static final int ACTION = 1;
    public static final int ACTION_INFO = 2;
    public static final int UNKNOWN = 3;

    static final MBeanOperationInfo[] NO_OPERATIONS = new MBeanOperationInfo[0];

    private final String type;
    private final MBeanParameterInfo[] signature;
    private final int impact;

    public MBeanOperationInfo(String description, Method method) {
        this(method.getName(), description, MBeanConstructorInfo.parameters(method.getParameterTypes()),
            method.getReturnType().getName(), UNKNOWN);
    }

    public MBeanOperationInfo(String name, String description, MBeanParameterInfo[] signature, String type, int impact) {
        this(name, description, signature, type, impact, null);
    }

    public MBeanOperationInfo(String name, String description, MBeanParameterInfo[] signature, String type, int impact,
            Descriptor descriptor) {
        super(name, description, descriptor);
        if (impact < INFO || impact > UNKNOWN) {
            throw new IllegalArgumentException("Argument impact can only be one of ACTION, ACTION_INFO, INFO, or UNKNOWN: "
                + impact);
        }
        this.signature = signature == null || signature.length == 0 ? MBeanConstructorInfo.NO_PARAMETERS : signature.clone();
        this.type = type;
        this.impact = impact;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            return null;
        }
    }

    public String getReturnType() {
        return type;
    }

    public MBeanParameterInfo[] getSignature() {
        return signature.length == 0 ? signature : signature.clone();
    }

    public int getImpact() {
        return impact;
    }

    public String toString() {
        String impactText = impact == ACTION ? "action" : impact == ACTION_INFO ? "action/info"
            : impact == INFO ? "info" : "unknown";
        return getClass().getName() + "[description=" + getDescription() + ", name=" + getName() + ", returnType="
            + getReturnType() + ", signature=" + Arrays.asList(signature) + ", impact=" + impactText + ", descriptor="
            + getDescriptor() + "]";
    }

    public boolean equals(Object object) {
        if (!(object instanceof MBeanOperationInfo) || !super.equals(object)) {
            return false;
        }
        MBeanOperationInfo other = (MBeanOperationInfo) object;
        return same(type, other.type) && impact == other.impact && Arrays.equals(signature, other.signature);
    }

    public int hashCode() {
        return getName().hashCode() ^ (type == null ? 0 : type.hashCode());
    }
}
