package java.lang.reflect;

import java.lang.annotation.Annotation;
import java.util.Map;

/**
 * A field. slot (word 5) holds the VM's field record as a number. get and set reach the field's
 * slot through sun.misc.Unsafe; the typed accessors convert by the widening primitive conversions.
 */
public final class Field extends AccessibleObject implements Member {
    private Class<?> clazz;
    private int slot;
    private String name;
    private Class<?> type;
    private int modifiers;
    private transient String signature;
    private byte[] annotations;
    private transient Map<Class<? extends Annotation>, Annotation> declaredAnnotations;
    private transient Type genericType;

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

    /** The declared type with its type arguments, from the field's Signature attribute. */
    public Type getGenericType() {
        if (signature == null) {
            return type;
        }
        Type t = genericType;
        if (t == null) {
            t = sun.reflect.generics.SignatureParser.fieldType(signature, clazz);
            genericType = t;
        }
        return t;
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

    public String toGenericString() {
        int mod = modifiers & Modifier.fieldModifiers();
        return (mod == 0 ? "" : Modifier.toString(mod) + " ") + getGenericType().getTypeName() + " "
                + clazz.getTypeName() + "." + name;
    }

    // ---- annotations ----

    Map<Class<? extends Annotation>, Annotation> declaredAnnotations() {
        Map<Class<? extends Annotation>, Annotation> map = declaredAnnotations;
        if (map == null) {
            map = sun.reflect.annotation.AnnotationParser.parseAnnotations(annotations, clazz);
            declaredAnnotations = map;
        }
        return map;
    }

    // ---- access ----

    /** Field values are read and written through Unsafe's slots of the field. */
    private static final sun.misc.Unsafe U = sun.misc.Unsafe.getUnsafe();

    private String qualifiedName() {
        return clazz.getName() + "." + name;
    }

    private void checkAccess(Class<?> caller) throws IllegalAccessException {
        if (!override && !canAccess(caller, clazz, modifiers)) {
            throw new IllegalAccessException("Class " + (caller == null ? "null" : caller.getName())
                                             + " can not access a member of class " + clazz.getName()
                                             + " with modifiers \"" + Modifier.toString(modifiers) + "\"");
        }
    }

    /** "Can not set [static] [final] type field C.name to attempted", the text of every refused store. */
    private String setMessage(String attempted) {
        return "Can not set " + (Modifier.isStatic(modifiers) ? "static " : "") + (Modifier.isFinal(modifiers) ? "final " : "")
               + type.getName() + " field " + qualifiedName() + " to " + attempted;
    }

    /** A final field is written only through setAccessible(true), and a static final one never. */
    private void checkWrite(String attempted) throws IllegalAccessException {
        if (Modifier.isFinal(modifiers) && (!override || Modifier.isStatic(modifiers))) {
            throw new IllegalAccessException(setMessage(attempted));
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
            throw new IllegalArgumentException(setMessage(obj.getClass().getName()));
        }
        return obj;
    }

    private long offset() {
        return Modifier.isStatic(modifiers) ? U.staticFieldOffset(this) : U.objectFieldOffset(this);
    }

    /** The field's value, boxed in the wrapper of its own type. */
    private Object read(Object obj) {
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

    /** Stores a value already converted to the wrapper of the field's own type (or any reference). */
    private void write(Object base, Object value) {
        long at = offset();
        Class<?> t = type;
        if (!t.isPrimitive()) {
            U.putObjectVolatile(base, at, value);
        } else if (t == int.class) {
            U.putIntVolatile(base, at, ((Integer) value).intValue());
        } else if (t == long.class) {
            U.putLongVolatile(base, at, ((Long) value).longValue());
        } else if (t == boolean.class) {
            U.putBooleanVolatile(base, at, ((Boolean) value).booleanValue());
        } else if (t == byte.class) {
            U.putByteVolatile(base, at, ((Byte) value).byteValue());
        } else if (t == char.class) {
            U.putCharVolatile(base, at, ((Character) value).charValue());
        } else if (t == short.class) {
            U.putShortVolatile(base, at, ((Short) value).shortValue());
        } else if (t == float.class) {
            U.putFloatVolatile(base, at, ((Float) value).floatValue());
        } else {
            U.putDoubleVolatile(base, at, ((Double) value).doubleValue());
        }
    }

    /** The field's value widened to the primitive type `to`, or IllegalArgumentException. */
    private Object readAs(Object obj, Class<?> to) {
        Object v = read(obj);
        Object converted = type.isPrimitive() ? Widening.convert(v, to) : null;
        if (converted == null) {
            throw new IllegalArgumentException("Attempt to get " + type.getName() + " field \"" + qualifiedName()
                                               + "\" with illegal data type conversion to " + to.getName());
        }
        return converted;
    }

    /** Stores a primitive value of type `from` after widening it to the field's type. */
    private void writeAs(Class<?> caller, Object obj, Object value, Class<?> from) throws IllegalAccessException {
        checkAccess(caller);
        checkWrite("(" + from.getName() + ")" + value);
        Object base = base(obj);
        Object converted = type.isPrimitive() ? Widening.convert(value, type) : null;
        if (converted == null) {
            throw new IllegalArgumentException(setMessage("(" + from.getName() + ")" + value));
        }
        write(base, converted);
    }

    @sun.reflect.CallerSensitive
    public Object get(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return read(obj);
    }

    @sun.reflect.CallerSensitive
    public boolean getBoolean(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Boolean) readAs(obj, boolean.class)).booleanValue();
    }

    @sun.reflect.CallerSensitive
    public byte getByte(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Byte) readAs(obj, byte.class)).byteValue();
    }

    @sun.reflect.CallerSensitive
    public char getChar(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Character) readAs(obj, char.class)).charValue();
    }

    @sun.reflect.CallerSensitive
    public short getShort(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Short) readAs(obj, short.class)).shortValue();
    }

    @sun.reflect.CallerSensitive
    public int getInt(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Integer) readAs(obj, int.class)).intValue();
    }

    @sun.reflect.CallerSensitive
    public long getLong(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Long) readAs(obj, long.class)).longValue();
    }

    @sun.reflect.CallerSensitive
    public float getFloat(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Float) readAs(obj, float.class)).floatValue();
    }

    @sun.reflect.CallerSensitive
    public double getDouble(Object obj) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        return ((Double) readAs(obj, double.class)).doubleValue();
    }

    @sun.reflect.CallerSensitive
    public void set(Object obj, Object value) throws IllegalArgumentException, IllegalAccessException {
        checkAccess(sun.reflect.Reflection.getCallerClass());
        checkWrite(value == null ? "null value" : value.getClass().getName());
        Object base = base(obj);
        Object converted;
        if (!type.isPrimitive()) {
            if (value != null && !type.isInstance(value)) {
                throw new IllegalArgumentException(setMessage(value.getClass().getName()));
            }
            converted = value;
        } else {
            converted = value == null ? null : Widening.convert(value, type);
            if (converted == null) {
                throw new IllegalArgumentException(setMessage(value == null ? "null value" : value.getClass().getName()));
            }
        }
        write(base, converted);
    }

    @sun.reflect.CallerSensitive
    public void setBoolean(Object obj, boolean z) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Boolean.valueOf(z), boolean.class);
    }

    @sun.reflect.CallerSensitive
    public void setByte(Object obj, byte b) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Byte.valueOf(b), byte.class);
    }

    @sun.reflect.CallerSensitive
    public void setChar(Object obj, char c) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Character.valueOf(c), char.class);
    }

    @sun.reflect.CallerSensitive
    public void setShort(Object obj, short s) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Short.valueOf(s), short.class);
    }

    @sun.reflect.CallerSensitive
    public void setInt(Object obj, int i) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Integer.valueOf(i), int.class);
    }

    @sun.reflect.CallerSensitive
    public void setLong(Object obj, long l) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Long.valueOf(l), long.class);
    }

    @sun.reflect.CallerSensitive
    public void setFloat(Object obj, float f) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Float.valueOf(f), float.class);
    }

    @sun.reflect.CallerSensitive
    public void setDouble(Object obj, double d) throws IllegalArgumentException, IllegalAccessException {
        writeAs(sun.reflect.Reflection.getCallerClass(), obj, Double.valueOf(d), double.class);
    }
}
