package javax.management.openmbean;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The type of an open data value: one of a fixed set of simple classes, composite and tabular data, or arrays of these. */
public abstract class OpenType<T> implements java.io.Serializable {
    static final long serialVersionUID = -9195195325186646468L;

    public static final List<String> ALLOWED_CLASSNAMES_LIST = Collections.unmodifiableList(Arrays.asList(
        "java.lang.Void", "java.lang.Boolean", "java.lang.Character", "java.lang.Byte", "java.lang.Short",
        "java.lang.Integer", "java.lang.Long", "java.lang.Float", "java.lang.Double", "java.lang.String",
        "java.math.BigDecimal", "java.math.BigInteger", "java.util.Date", "javax.management.ObjectName",
        CompositeData.class.getName(), TabularData.class.getName()));

    @Deprecated
    public static final String[] ALLOWED_CLASSNAMES = ALLOWED_CLASSNAMES_LIST.toArray(new String[0]);

    private final String className;
    private final String typeName;
    private final String description;
    private final boolean array;

    protected OpenType(String className, String typeName, String description) throws OpenDataException {
        this(className, typeName, description, false);
        String element = className;
        while (element.startsWith("[")) {
            element = element.substring(1);
        }
        if (element.length() != className.length()) {
            if (element.length() == 1 && "ZCBSIJFD".indexOf(element.charAt(0)) >= 0) {
                return;
            }
            if (!element.startsWith("L") || !element.endsWith(";")) {
                throw new OpenDataException("Invalid class name \"" + className + "\"");
            }
            element = element.substring(1, element.length() - 1);
        }
        if (!ALLOWED_CLASSNAMES_LIST.contains(element)) {
            throw new OpenDataException("Argument className=\"" + className + "\" is not one of the allowed Java class names for open data.");
        }
    }

    OpenType(String className, String typeName, String description, boolean trusted) {
        check("className", className);
        check("typeName", typeName);
        check("description", description);
        this.className = className;
        this.typeName = typeName;
        this.description = description;
        this.array = className.startsWith("[");
    }

    private static void check(String argument, String value) {
        if (value == null || value.trim().isEmpty()) {
            throw new IllegalArgumentException("Argument " + argument + " cannot be null or empty");
        }
    }

    public String getClassName() {
        return className;
    }

    public String getTypeName() {
        return typeName;
    }

    public String getDescription() {
        return description;
    }

    public boolean isArray() {
        return array;
    }

    public abstract boolean isValue(Object obj);

    /** Whether every value of the other type is a value of this one. */
    boolean isAssignableFrom(OpenType<?> other) {
        return equals(other);
    }

    public abstract boolean equals(Object obj);

    public abstract int hashCode();

    public abstract String toString();
}
