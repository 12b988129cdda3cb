package java.lang.reflect;

/**
 * A field. slot (word 5) holds the VM's field record as a number. Reading and writing fields
 * reflectively is not supported yet.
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

    public Object get(Object obj) throws IllegalArgumentException, IllegalAccessException {
        throw new UnsupportedOperationException("Field.get");
    }

    public void set(Object obj, Object value) throws IllegalArgumentException, IllegalAccessException {
        throw new UnsupportedOperationException("Field.set");
    }
}
