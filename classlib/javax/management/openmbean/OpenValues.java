package javax.management.openmbean;

import java.util.Arrays;
import java.util.Collections;
import java.util.HashSet;
import java.util.Set;

/** The open type and allowed values (default, legal set, minimum, maximum) of a parameter or attribute. */
final class OpenValues {
    final OpenType<?> type;
    final Object defaultValue;
    final Set<?> legalValues;
    final Comparable<?> minValue;
    final Comparable<?> maxValue;

    OpenValues(OpenType<?> type, Object defaultValue, Object[] legal, Comparable<?> min, Comparable<?> max)
            throws OpenDataException {
        if (type == null) {
            throw new IllegalArgumentException("openType cannot be null");
        }
        if (defaultValue != null && (type.isArray() || type instanceof TabularType)) {
            throw new OpenDataException("Default value not supported for ArrayType and TabularType");
        }
        if (defaultValue != null && !type.isValue(defaultValue)) {
            throw new OpenDataException("Argument defaultValue's class [\"" + defaultValue.getClass().getName()
                + "\"] does not match the one defined in openType[\"" + type.getClassName() + "\"]");
        }
        if (legal != null && legal.length > 0) {
            for (Object value : legal) {
                if (!type.isValue(value)) {
                    throw new OpenDataException("Element legalValues[] =" + value + " is not a valid value for the specified openType ["
                        + type.toString() + "].");
                }
            }
            if (defaultValue != null && !Arrays.asList(legal).contains(defaultValue)) {
                throw new OpenDataException("Argument defaultValue is not contained in argument legalValues");
            }
        }
        if (min != null && !type.isValue(min) || max != null && !type.isValue(max)) {
            throw new OpenDataException("Argument minValue or maxValue is not a valid value for the specified openType");
        }
        if (min != null && max != null && compare(min, max) > 0) {
            throw new OpenDataException("minValue cannot be greater than maxValue");
        }
        if (defaultValue != null && (min != null && compare(min, defaultValue) > 0
                || max != null && compare(max, defaultValue) < 0)) {
            throw new OpenDataException("Argument defaultValue is not within the range of minValue and maxValue");
        }
        this.type = type;
        this.defaultValue = defaultValue;
        this.legalValues = legal == null || legal.length == 0 ? null
            : Collections.unmodifiableSet(new HashSet<Object>(Arrays.asList(legal)));
        this.minValue = min;
        this.maxValue = max;
    }

    /** The values of an open type that allows every value of its type. */
    static OpenValues unchecked(OpenType<?> type) {
        try {
            return new OpenValues(type, null, null, null, null);
        } catch (OpenDataException e) {
            throw new IllegalArgumentException(e);
        }
    }

    /** The descriptor with an "openType" field added. */
    static javax.management.Descriptor withOpenType(javax.management.Descriptor descriptor, OpenType<?> type) {
        if (type == null) {
            throw new IllegalArgumentException("openType cannot be null");
        }
        return javax.management.ImmutableDescriptor.union(descriptor,
            new javax.management.ImmutableDescriptor(new String[] {"openType"}, new Object[] {type}));
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static int compare(Object a, Object b) {
        return ((Comparable) a).compareTo(b);
    }

    boolean isValue(Object obj) {
        if (obj == null) {
            return defaultValue != null;
        }
        if (!type.isValue(obj)) {
            return false;
        }
        if (legalValues != null && !legalValues.contains(obj)) {
            return false;
        }
        return (minValue == null || compare(minValue, obj) <= 0) && (maxValue == null || compare(maxValue, obj) >= 0);
    }

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    boolean sameAs(OpenValues other) {
        return type.equals(other.type) && same(defaultValue, other.defaultValue) && same(legalValues, other.legalValues)
            && same(minValue, other.minValue) && same(maxValue, other.maxValue);
    }

    int hash() {
        return type.hashCode() + (defaultValue == null ? 0 : defaultValue.hashCode())
            + (legalValues == null ? 0 : legalValues.hashCode()) + (minValue == null ? 0 : minValue.hashCode())
            + (maxValue == null ? 0 : maxValue.hashCode());
    }

    String text() {
        return "openType=" + type + ",default=" + defaultValue + ",minValue=" + minValue + ",maxValue=" + maxValue
            + ",legalValues=" + legalValues;
    }
}
