package java.lang.invoke;

/**
 * A symbolic reference to a method, constructor or field, bound by the VM to its member record
 * (feature). The VM reads and writes clazz (3), name (4), type (5), flags (6) and feature (7).
 */
final class MemberName implements Cloneable {
    private Class<?> clazz;
    private String name;
    private Object type;
    private int flags;
    private Object feature;

    MemberName() {
    }

    MemberName(Class<?> defClass, String name, Object type, int flags) {
        this.clazz = defClass;
        this.name = name;
        this.type = type;
        this.flags = flags;
    }

    public Class<?> getDeclaringClass() {
        return clazz;
    }

    public String getName() {
        return name;
    }

    public int getFlags() {
        return flags;
    }

    public boolean isResolved() {
        return feature != null;
    }

    public boolean isMethod() {
        return (flags & MethodHandleNatives.Constants.MN_IS_METHOD) != 0;
    }

    public boolean isConstructor() {
        return (flags & MethodHandleNatives.Constants.MN_IS_CONSTRUCTOR) != 0;
    }

    public boolean isField() {
        return (flags & MethodHandleNatives.Constants.MN_IS_FIELD) != 0;
    }

    public byte getReferenceKind() {
        return (byte) ((flags >>> MethodHandleNatives.Constants.MN_REFERENCE_KIND_SHIFT)
                       & MethodHandleNatives.Constants.MN_REFERENCE_KIND_MASK);
    }

    public String toString() {
        return (clazz == null ? "?" : clazz.getName()) + "." + name + (type == null ? "" : String.valueOf(type));
    }
}
