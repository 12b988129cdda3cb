package javax.management.openmbean;

import java.util.Set;
import javax.management.Descriptor;
import javax.management.MBeanAttributeInfo;

/** An attribute of an open bean. */
public class OpenMBeanAttributeInfoSupport extends MBeanAttributeInfo implements OpenMBeanAttributeInfo {
    static final long serialVersionUID = -4867215622149721849L;

    private final transient OpenValues values;

    public OpenMBeanAttributeInfoSupport(String name, String description, OpenType<?> openType, boolean isReadable, boolean isWritable, boolean isIs) {
        this(name, description, openType, isReadable, isWritable, isIs, (Descriptor) null);
    }

    public OpenMBeanAttributeInfoSupport(String name, String description, OpenType<?> openType, boolean isReadable, boolean isWritable, boolean isIs, Descriptor descriptor) {
        super(checkedName(name), openType == null ? null : openType.getClassName(), checkedDescription(description), isReadable, isWritable, isIs,
            OpenValues.withOpenType(descriptor, openType));
        this.values = OpenValues.unchecked(openType);
    }

    public <T> OpenMBeanAttributeInfoSupport(String name, String description, OpenType<T> openType, boolean isReadable, boolean isWritable, boolean isIs, T defaultValue)
            throws OpenDataException {
        this(name, description, openType, isReadable, isWritable, isIs, defaultValue, null, null, null);
    }

    public <T> OpenMBeanAttributeInfoSupport(String name, String description, OpenType<T> openType, boolean isReadable, boolean isWritable, boolean isIs, T defaultValue,
            T[] legalValues) throws OpenDataException {
        this(name, description, openType, isReadable, isWritable, isIs, defaultValue, legalValues, null, null);
    }

    public <T> OpenMBeanAttributeInfoSupport(String name, String description, OpenType<T> openType, boolean isReadable, boolean isWritable, boolean isIs, T defaultValue,
            Comparable<T> minValue, Comparable<T> maxValue) throws OpenDataException {
        this(name, description, openType, isReadable, isWritable, isIs, defaultValue, null, minValue, maxValue);
    }

    private OpenMBeanAttributeInfoSupport(String name, String description, OpenType<?> openType, boolean isReadable, boolean isWritable, boolean isIs, Object defaultValue,
            Object[] legalValues, Comparable<?> minValue, Comparable<?> maxValue) throws OpenDataException {
        super(checkedName(name), openType == null ? null : openType.getClassName(), checkedDescription(description), isReadable, isWritable, isIs,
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
        if (!(obj instanceof OpenMBeanAttributeInfoSupport)) {
            return false;
        }
        OpenMBeanAttributeInfoSupport other = (OpenMBeanAttributeInfoSupport) obj;
        return getName().equals(other.getName()) && values.sameAs(other.values) && isReadable() == other.isReadable()
            && isWritable() == other.isWritable() && isIs() == other.isIs();
    }

    public int hashCode() {
        return getName().hashCode() + values.hash();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getName() + "," + values.text() + ",access="
            + (isReadable() ? (isWritable() ? "read/write" : "read-only") : "write-only") + (isIs() ? ",isIs" : "")
            + ",descriptor=" + getDescriptor() + ")";
    }
}
