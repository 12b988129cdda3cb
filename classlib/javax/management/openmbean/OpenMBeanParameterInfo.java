package javax.management.openmbean;

import java.util.Set;

/** A parameter of an open bean's operation or constructor, with its open type and allowed values. */
public interface OpenMBeanParameterInfo {
    String getDescription();

    String getName();

    OpenType<?> getOpenType();

    Object getDefaultValue();

    Set<?> getLegalValues();

    Comparable<?> getMinValue();

    Comparable<?> getMaxValue();

    boolean hasDefaultValue();

    boolean hasLegalValues();

    boolean hasMinValue();

    boolean hasMaxValue();

    boolean isValue(Object obj);

    boolean equals(Object obj);

    int hashCode();

    String toString();
}
