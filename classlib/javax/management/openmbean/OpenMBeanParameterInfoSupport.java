package javax.management.openmbean;

import java.util.Set;
import javax.management.Descriptor;
import javax.management.MBeanParameterInfo;

/** A parameter of an open bean's operation or constructor. */
public class OpenMBeanParameterInfoSupport extends MBeanParameterInfo implements OpenMBeanParameterInfo {
    static final long serialVersionUID = -7235016873758443122L;

    private final transient OpenValues values;

    public OpenMBeanParameterInfoSupport(String name, String description, OpenType<?> openType) {
        this(name, description, openType, (Descriptor) null);
    }

    public OpenMBeanParameterInfoSupport(String name, String description, OpenType<?> openType, Descriptor descriptor) {
        super(checkedName(name), openType == null ? null : openType.getClassName(), checkedDescription(description),
            OpenValues.withOpenType(descriptor, openType));
        this.values = OpenValues.unchecked(openType);
    }

    public <T> OpenMBeanParameterInfoSupport(String name, String description, OpenType<T> openType, T defaultValue)
            throws OpenDataException {
        this(name, description, openType, defaultValue, null, null, null);
    }

    public <T> OpenMBeanParameterInfoSupport(String name, String description, OpenType<T> openType, T defaultValue,
            T[] legalValues) throws OpenDataException {
        this(name, description, openType, defaultValue, legalValues, null, null);
    }

    public <T> OpenMBeanParameterInfoSupport(String name, String description, OpenType<T> openType, T defaultValue,
            Comparable<T> minValue, Comparable<T> maxValue) throws OpenDataException {
        this(name, description, openType, defaultValue, null, minValue, maxValue);
    }

    private OpenMBeanParameterInfoSupport(String name, String description, OpenType<?> openType, Object defaultValue,
            Object[] legalValues, Comparable<?> minValue, Comparable<?> maxValue) throws OpenDataException {
        super(checkedName(name), openType == null ? null : openType.getClassName(), checkedDescription(description),
            OpenValues.withOpenType(null, openType));
        this.values = new OpenValues(openType, defaultValue, legalValues, minValue, maxValue);
    }

    static String checkedName(String name) {
        if (name == null || name.trim().isEmpty()) {
            throw new IllegalArgumentException("Argument name cannot be null or empty");
        }
        return name;
    }

    static String checkedDescription(String description) {
        if (description == null || description.trim().isEmpty()) {
            throw new IllegalArgumentException("Argument description cannot be null or empty");
        }
        return description;
    }

    public OpenType<?> getOpenType() {
        return values.type;
    }

    public Object getDefaultValue() {
        return values.defaultValue;
    }

    public Set<?> getLegalValues() {
        return values.legalValues;
    }

    public Comparable<?> getMinValue() {
        return values.minValue;
    }

    public Comparable<?> getMaxValue() {
        return values.maxValue;
    }

    public boolean hasDefaultValue() {
        return values.defaultValue != null;
    }

    public boolean hasLegalValues() {
        return values.legalValues != null;
    }

    public boolean hasMinValue() {
        return values.minValue != null;
    }

    public boolean hasMaxValue() {
        return values.maxValue != null;
    }

    public boolean isValue(Object obj) {
        return values.isValue(obj);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof OpenMBeanParameterInfoSupport)) {
            return false;
        }
        OpenMBeanParameterInfoSupport other = (OpenMBeanParameterInfoSupport) obj;
        return getName().equals(other.getName()) && values.sameAs(other.values);
    }

    public int hashCode() {
        return getName().hashCode() + values.hash();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getName() + "," + values.text() + ",descriptor=" + getDescriptor() + ")";
    }
}
