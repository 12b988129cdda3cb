package javax.management;

import java.util.Arrays;
import java.util.Map;
import java.util.SortedMap;
import java.util.TreeMap;

/** A descriptor whose fields cannot change, kept in the order of their names ignoring case. */
public class ImmutableDescriptor implements Descriptor {
    private static final long serialVersionUID = 8853308591080540165L;

    public static final ImmutableDescriptor EMPTY_DESCRIPTOR = new ImmutableDescriptor(new String[0], new Object[0]);

    private final String[] names;
    private final Object[] values;

    public ImmutableDescriptor(String[] fieldNames, Object[] fieldValues) {
        this(table(fieldNames, fieldValues));
    }

    public ImmutableDescriptor(String... fields) {
        this(table(fields));
    }

    public ImmutableDescriptor(Map<String, ?> fields) {
        if (fields == null) {
            throw new IllegalArgumentException("Null Map");
        }
        SortedMap<String, Object> sorted = new TreeMap<String, Object>(String.CASE_INSENSITIVE_ORDER);
        for (Map.Entry<String, ?> field : fields.entrySet()) {
            String name = field.getKey();
            if (name == null || name.isEmpty()) {
                throw new IllegalArgumentException("Empty or null field name");
            }
            if (sorted.containsKey(name)) {
                throw new IllegalArgumentException("Duplicate name: " + name);
            }
            sorted.put(name, field.getValue());
        }
        names = sorted.keySet().toArray(new String[sorted.size()]);
        values = sorted.values().toArray(new Object[sorted.size()]);
    }

    private static Map<String, Object> table(String[] fieldNames, Object[] fieldValues) {
        if (fieldNames == null || fieldValues == null) {
            throw new IllegalArgumentException("Null array parameter");
        }
        if (fieldNames.length != fieldValues.length) {
            throw new IllegalArgumentException("Different size arrays");
        }
        Map<String, Object> table = new TreeMap<String, Object>(String.CASE_INSENSITIVE_ORDER);
        for (int i = 0; i < fieldNames.length; i++) {
            String name = fieldNames[i];
            if (name == null || name.isEmpty()) {
                throw new IllegalArgumentException("Empty or null field name");
            }
            if (table.containsKey(name)) {
                throw new IllegalArgumentException("Duplicate name: " + name);
            }
            table.put(name, fieldValues[i]);
        }
        return table;
    }

    private static Map<String, Object> table(String[] fields) {
        if (fields == null) {
            throw new IllegalArgumentException("Null array parameter");
        }
        String[] names = new String[fields.length];
        String[] values = new String[fields.length];
        for (int i = 0; i < fields.length; i++) {
            String field = fields[i];
            int equals = field == null ? -1 : field.indexOf('=');
            if (equals < 0) {
                throw new IllegalArgumentException("Missing = character: " + field);
            }
            names[i] = field.substring(0, equals);
            values[i] = field.substring(equals + 1);
        }
        return table(names, values);
    }

    /** The union of the descriptors' fields; a field given twice must have equal values. */
    public static ImmutableDescriptor union(Descriptor... descriptors) {
        Map<String, Object> table = new TreeMap<String, Object>(String.CASE_INSENSITIVE_ORDER);
        Map<String, String> firstNames = new TreeMap<String, String>(String.CASE_INSENSITIVE_ORDER);
        for (Descriptor descriptor : descriptors) {
            if (descriptor == null) {
                continue;
            }
            for (String name : descriptor.getFieldNames()) {
                Object value = descriptor.getFieldValue(name);
                if (table.containsKey(name)) {
                    Object old = table.get(name);
                    if (!Arrays.deepEquals(new Object[] {old}, new Object[] {value})) {
                        throw new IllegalArgumentException("Inconsistent values for descriptor field " + name + ": "
                            + old + " :: " + value);
                    }
                } else {
                    table.put(name, value);
                    firstNames.put(name, name);
                }
            }
        }
        if (table.isEmpty()) {
            return EMPTY_DESCRIPTOR;
        }
        String[] names = firstNames.values().toArray(new String[0]);
        return new ImmutableDescriptor(names, table.values().toArray());
    }

    private int find(String name) {
        for (int i = 0; i < names.length; i++) {
            if (names[i].equalsIgnoreCase(name)) {
                return i;
            }
        }
        return -1;
    }

    private static Object copy(Object value) {
        if (value != null && value.getClass().isArray()) {
            int length = java.lang.reflect.Array.getLength(value);
            Object copy = java.lang.reflect.Array.newInstance(value.getClass().getComponentType(), length);
            System.arraycopy(value, 0, copy, 0, length);
            return copy;
        }
        return value;
    }

    public final Object getFieldValue(String fieldName) {
        if (fieldName == null || fieldName.isEmpty()) {
            throw new RuntimeOperationsException(new IllegalArgumentException("Null or empty field name"));
        }
        int index = find(fieldName);
        return index < 0 ? null : copy(values[index]);
    }

    public final String[] getFields() {
        String[] fields = new String[names.length];
        for (int i = 0; i < names.length; i++) {
            Object value = values[i];
            fields[i] = names[i] + "=" + (value instanceof String ? value : "(" + value + ")");
        }
        return fields;
    }

    public final Object[] getFieldValues(String... fieldNames) {
        if (fieldNames == null) {
            Object[] all = new Object[values.length];
            for (int i = 0; i < values.length; i++) {
                all[i] = copy(values[i]);
            }
            return all;
        }
        Object[] found = new Object[fieldNames.length];
        for (int i = 0; i < fieldNames.length; i++) {
            int index = fieldNames[i] == null || fieldNames[i].isEmpty() ? -1 : find(fieldNames[i]);
            found[i] = index < 0 ? null : copy(values[index]);
        }
        return found;
    }

    public final String[] getFieldNames() {
        return names.clone();
    }

    public boolean equals(Object object) {
        if (object == this) {
            return true;
        }
        if (!(object instanceof Descriptor)) {
            return false;
        }
        Descriptor other = (Descriptor) object;
        String[] otherNames = other.getFieldNames();
        if (otherNames.length != names.length) {
            return false;
        }
        for (int i = 0; i < names.length; i++) {
            int index = find(otherNames[i]);
            if (index < 0 || !Arrays.deepEquals(new Object[] {values[index]}, new Object[] {other.getFieldValue(otherNames[i])})) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int hash = 0;
        for (int i = 0; i < names.length; i++) {
            Object value = values[i];
            int valueHash = value == null ? 0
                : value.getClass().isArray() ? Arrays.deepHashCode(new Object[] {value}) - 31 : value.hashCode();
            hash += names[i].toLowerCase().hashCode() ^ valueHash;
        }
        return hash;
    }

    public String toString() {
        StringBuilder text = new StringBuilder("{");
        for (int i = 0; i < names.length; i++) {
            text.append(i == 0 ? "" : ", ").append(names[i]).append('=');
            Object value = values[i];
            if (value != null && value.getClass().isArray()) {
                String all = Arrays.deepToString(new Object[] {value});
                text.append(all, 1, all.length() - 1);
            } else {
                text.append(value);
            }
        }
        return text.append('}').toString();
    }

    public boolean isValid() {
        return true;
    }

    public Descriptor clone() {
        return this;
    }

    public final void setFields(String[] fieldNames, Object[] fieldValues) {
        throw new RuntimeOperationsException(new UnsupportedOperationException("Descriptor is read-only"));
    }

    public final void setField(String fieldName, Object fieldValue) {
        throw new RuntimeOperationsException(new UnsupportedOperationException("Descriptor is read-only"));
    }

    public final void removeField(String fieldName) {
        throw new RuntimeOperationsException(new UnsupportedOperationException("Descriptor is read-only"));
    }
}
