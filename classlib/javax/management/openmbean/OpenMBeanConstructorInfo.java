package javax.management.openmbean;

import javax.management.MBeanParameterInfo;

/** A constructor of an open bean. */
public interface OpenMBeanConstructorInfo {
    String getDescription();

    String getName();

    MBeanParameterInfo[] getSignature();

    boolean equals(Object obj);

    int hashCode();

    String toString();
}
