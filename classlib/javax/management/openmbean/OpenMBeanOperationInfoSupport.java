package javax.management.openmbean;

import java.util.Arrays;
import javax.management.Descriptor;
import javax.management.MBeanOperationInfo;
import javax.management.MBeanParameterInfo;

/** An operation of an open bean. */
public class OpenMBeanOperationInfoSupport extends MBeanOperationInfo implements OpenMBeanOperationInfo {
    static final long serialVersionUID = 4996859732565369366L;

    private final OpenType<?> returnOpenType;

    public OpenMBeanOperationInfoSupport(String name, String description, OpenMBeanParameterInfo[] signature,
            OpenType<?> returnOpenType, int impact) {
        this(name, description, signature, returnOpenType, impact, null);
    }

    public OpenMBeanOperationInfoSupport(String name, String description, OpenMBeanParameterInfo[] signature,
            OpenType<?> returnOpenType, int impact, Descriptor descriptor) {
        super(OpenMBeanParameterInfoSupport.checkedName(name), OpenMBeanParameterInfoSupport.checkedDescription(description),
            parameters(signature), returnOpenType == null ? null : returnOpenType.getClassName(), impact,
            OpenValues.withOpenType(descriptor, returnOpenType));
        this.returnOpenType = returnOpenType;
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

    public OpenType<?> getReturnOpenType() {
        return returnOpenType;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof OpenMBeanOperationInfo)) {
            return false;
        }
        OpenMBeanOperationInfo other = (OpenMBeanOperationInfo) obj;
        return getName().equals(other.getName()) && Arrays.equals(getSignature(), other.getSignature())
            && returnOpenType.equals(other.getReturnOpenType()) && getImpact() == other.getImpact();
    }

    public int hashCode() {
        return getName().hashCode() + Arrays.asList(getSignature()).hashCode() + returnOpenType.hashCode()
            + getImpact();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getName() + ",signature=" + Arrays.asList(getSignature())
            + ",return=" + returnOpenType + ",impact=" + getImpact() + ",descriptor=" + getDescriptor() + ")";
    }
}
