package javax.management.openmbean;

import java.util.Arrays;
import javax.management.Descriptor;
import javax.management.MBeanConstructorInfo;
import javax.management.MBeanParameterInfo;

/** A constructor of an open bean. */
public class OpenMBeanConstructorInfoSupport extends MBeanConstructorInfo implements OpenMBeanConstructorInfo {
    static final long serialVersionUID = -4400441579007477003L;

    public OpenMBeanConstructorInfoSupport(String name, String description, OpenMBeanParameterInfo[] signature) {
        this(name, description, signature, null);
    }

    public OpenMBeanConstructorInfoSupport(String name, String description, OpenMBeanParameterInfo[] signature,
            Descriptor descriptor) {
        super(OpenMBeanParameterInfoSupport.checkedName(name), OpenMBeanParameterInfoSupport.checkedDescription(description),
            parameters(signature), descriptor);
    }

    private static MBeanParameterInfo[] parameters(OpenMBeanParameterInfo[] signature) {
        if (signature == null) {
            return null;
        }
        MBeanParameterInfo[] parameters = new MBeanParameterInfo[signature.length];
        for (int i = 0; i < signature.length; i++) {
            parameters[i] = (MBeanParameterInfo) signature[i];
        }
        return parameters;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof OpenMBeanConstructorInfo)) {
            return false;
        }
        OpenMBeanConstructorInfo other = (OpenMBeanConstructorInfo) obj;
        return getName().equals(other.getName()) && Arrays.equals(getSignature(), other.getSignature());
    }

    public int hashCode() {
        return getName().hashCode() + Arrays.asList(getSignature()).hashCode();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getName() + ",signature=" + Arrays.asList(getSignature())
            + ",descriptor=" + getDescriptor() + ")";
    }
}
