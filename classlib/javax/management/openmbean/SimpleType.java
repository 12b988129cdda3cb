package javax.management.openmbean;

import java.io.ObjectStreamException;

/** The open types of the simple value classes, one constant each. */
public final class SimpleType<T> extends OpenType<T> {
    static final long serialVersionUID = 2215577471957694503L;

    public static final SimpleType<Void> VOID = new SimpleType<Void>(Void.class);
    public static final SimpleType<Boolean> BOOLEAN = new SimpleType<Boolean>(Boolean.class);
    public static final SimpleType<Character> CHARACTER = new SimpleType<Character>(Character.class);
    public static final SimpleType<Byte> BYTE = new SimpleType<Byte>(Byte.class);
    public static final SimpleType<Short> SHORT = new SimpleType<Short>(Short.class);
    public static final SimpleType<Integer> INTEGER = new SimpleType<Integer>(Integer.class);
    public static final SimpleType<Long> LONG = new SimpleType<Long>(Long.class);
    public static final SimpleType<Float> FLOAT = new SimpleType<Float>(Float.class);
    public static final SimpleType<Double> DOUBLE = new SimpleType<Double>(Double.class);
    public static final SimpleType<String> STRING = new SimpleType<String>(String.class);
    public static final SimpleType<java.math.BigDecimal> BIGDECIMAL =
        new SimpleType<java.math.BigDecimal>(java.math.BigDecimal.class);
    public static final SimpleType<java.math.BigInteger> BIGINTEGER =
        new SimpleType<java.math.BigInteger>(java.math.BigInteger.class);
    public static final SimpleType<java.util.Date> DATE = new SimpleType<java.util.Date>(java.util.Date.class);
    public static final SimpleType<javax.management.ObjectName> OBJECTNAME =
        new SimpleType<javax.management.ObjectName>(javax.management.ObjectName.class);

    private static final SimpleType<?>[] ALL = {VOID, BOOLEAN, CHARACTER, BYTE, SHORT, INTEGER, LONG, FLOAT, DOUBLE,
        STRING, BIGDECIMAL, BIGINTEGER, DATE, OBJECTNAME};

    private SimpleType(Class<T> type) {
        super(type.getName(), type.getName(), type.getName(), true);
    }

    /** The constant for a class name, or null. */
    static SimpleType<?> named(String className) {
        for (SimpleType<?> type : ALL) {
            if (type.getClassName().equals(className)) {
                return type;
            }
        }
        return null;
    }

    public boolean isValue(Object obj) {
        return obj != null && getClassName().equals(obj.getClass().getName());
    }

    public boolean equals(Object obj) {
        return obj instanceof SimpleType<?> && getClassName().equals(((SimpleType<?>) obj).getClassName());
    }

    public int hashCode() {
        return getClassName().hashCode();
    }

    public String toString() {
        return getClass().getName() + "(name=" + getTypeName() + ")";
    }

    public Object readResolve() throws ObjectStreamException {
        SimpleType<?> constant = named(getClassName());
        if (constant == null) {
            throw new java.io.InvalidObjectException("Invalid SimpleType: " + getClassName());
        }
        return constant;
    }
}
