package java.lang.reflect;

/**
 * A field. slot (word 5) holds the VM's field record as a number. get and set reach the field's
 * slot through sun.misc.Unsafe.
 */
public final class Field extends AccessibleObject implements Member {
    private Class<?> clazz;
    private int slot;
    private String name;
    private Class<?> type;
    private int modifiers;
    private transient String signature;
    private byte[] annotations;

    /** Made by Class.createField only. */
    public Field(Class<?> declaringClass, String name, Class<?> type, int modifiers, int slot,
                 String signature, byte[] annotations) {
        this.clazz = declaringClass;
        this.name = name;
        this.type = type;
        this.modifiers = modifiers;
        this.slot = slot;
        this.signature = signature;
        this.annotations = annotations;
    }

    private native byte[] getTypeAnnotationBytes0();

    public Class<?> getDeclaringClass() {
        return clazz;
    }

    public String getName() {
        return name;
    }

    public int getModifiers() {
        return modifiers;
    }

    public boolean isEnumConstant() {
        return (modifiers & 0x4000) != 0;
    }

    public boolean isSynthetic() {
        return (modifiers & Modifier.SYNTHETIC) != 0;
    }

    public Class<?> getType() {
        return type;
    }

    public Type getGenericType() {
        return type;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Field)) {
            return false;
        }
        Field other = (Field) obj;
        return clazz == other.clazz && name.equals(other.name) && type == other.type;
    }

    public int hashCode() {
        return clazz.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        int mod = modifiers & Modifier.fieldModifiers();
        return (mod == 0 ? "" : Modifier.toString(mod) + " ") + type.getTypeName() + " "
                + clazz.getTypeName() + "." + name;
    }

    /** Field values are read and written through Unsafe's slots of the field. */
    private static final sun.misc.Unsafe U = sun.misc.Unsafe.getUnsafe();

    private void checkAccess(Class<?> caller, boolean write) throws IllegalAccessException {
        if (!override && !canAccess(caller, clazz, modifiers)) {
            throw new IllegalAccessException("Class " + clazz.getName() + " can not access a member with modifiers \""
                                             + Modifier.toString(modifiers) + "\"");
        }
        if (write && Modifier.isFinal(modifiers) && (!override || Modifier.isStatic(modifiers))) {
            throw new IllegalAccessException("Can not set final " + type.getName() + " field " + clazz.getName()
                                             + "." + name);
        }
    }

    /** The base object of the field's slot: the static base, or obj checked against the class. */
    private Object base(Object obj) {
        if (Modifier.isStatic(modifiers)) {
            U.ensureClassInitialized(clazz);
            return U.staticFieldBase(this);
        }
        if (obj == null) {
            throw new NullPointerException();
        }
        if (!clazz.isInstance(obj)) {
            throw new IllegalArgumentException("Can not get " + type.getName() + " field " + clazz.getName() + "."
                                               + name + " on " + obj.getClass().getName());
        }
        return obj;
    }

    private long offset() {
        return Modifier.isStatic(modifiers) ? U.staticFieldOffset(this) : U.objectFieldOffset(this);
    }

    @sun.reflect.CallerSensitive
    public Object get(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass(), false);
        Object base = base(obj);
        long at = offset();
        Class<?> t = type;
        if (!t.isPrimitive()) {
            return U.getObjectVolatile(base, at);
        }
        if (t == int.class) {
            return Integer.valueOf(U.getIntVolatile(base, at));
        }
        if (t == long.class) {
            return Long.valueOf(U.getLongVolatile(base, at));
        }
        if (t == boolean.class) {
            return Boolean.valueOf(U.getBooleanVolatile(base, at));
        }
        if (t == byte.class) {
            return Byte.valueOf(U.getByteVolatile(base, at));
        }
        if (t == char.class) {
            return Character.valueOf(U.getCharVolatile(base, at));
        }
        if (t == short.class) {
            return Short.valueOf(U.getShortVolatile(base, at));
        }
        if (t == float.class) {
            return Float.valueOf(U.getFloatVolatile(base, at));
        }
        return Double.valueOf(U.getDoubleVolatile(base, at));
    }

    private IllegalArgumentException cannotSet(Object value) {
        return new IllegalArgumentException("Can not set " + type.getName() + " field " + clazz.getName() + "." + name
                                            + " to " + (value == null ? "null value" : value.getClass().getName()));
    }

    /** The primitive rank of a wrapper for widening (byte, short/char, int, long, float, double), or -1. */
    private static int rank(Object v) {
        if (v instanceof Byte) {
            return 0;
        }
        if (v instanceof Short || v instanceof Character) {
            return 1;
        }
        if (v instanceof Integer) {
            return 2;
        }
        if (v instanceof Long) {
            return 3;
        }
        if (v instanceof Float) {
            return 4;
        }
        return v instanceof Double ? 5 : -1;
    }

    private static long integral(Object v) {
        return v instanceof Character ? ((Character) v).charValue() : ((Number) v).longValue();
    }

    private static double floating(Object v) {
        return v instanceof Character ? ((Character) v).charValue() : ((Number) v).doubleValue();
    }

    @sun.reflect.CallerSensitive
    public void set(Object obj, Object value) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass(), true);
        Object base = base(obj);
        long at = offset();
        Class<?> t = type;
        if (!t.isPrimitive()) {
            if (value != null && !t.isInstance(value)) {
                throw cannotSet(value);
            }
            U.putObjectVolatile(base, at, value);
            return;
        }
        if (t == boolean.class) {
            if (!(value instanceof Boolean)) {
                throw cannotSet(value);
            }
            U.putBooleanVolatile(base, at, ((Boolean) value).booleanValue());
            return;
        }
        int r = rank(value);
        if (t == char.class) {
            if (!(value instanceof Character)) {
                throw cannotSet(value);
            }
            U.putCharVolatile(base, at, ((Character) value).charValue());
        } else if (t == byte.class && r == 0) {
            U.putByteVolatile(base, at, ((Byte) value).byteValue());
        } else if (t == short.class && r >= 0 && r <= 1 && !(value instanceof Character)) {
            U.putShortVolatile(base, at, (short) integral(value));
        } else if (t == int.class && r >= 0 && r <= 2) {
            U.putIntVolatile(base, at, (int) integral(value));
        } else if (t == long.class && r >= 0 && r <= 3) {
            U.putLongVolatile(base, at, integral(value));
        } else if (t == float.class && r >= 0 && r <= 4) {
            U.putFloatVolatile(base, at, r == 4 ? ((Float) value).floatValue() : (float) integral(value));
        } else if (t == double.class && r >= 0) {
            U.putDoubleVolatile(base, at, r >= 4 ? floating(value) : (double) integral(value));
        } else {
            throw cannotSet(value);
        }
    }
}
