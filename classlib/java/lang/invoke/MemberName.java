package java.lang.invoke;

import java.lang.reflect.Modifier;

/**
 * A symbolic reference to a method, constructor or field, bound by the VM to its member record
 * (feature) by MethodHandleNatives.resolve or init. The VM reads and writes clazz (3), name (4),
 * type (5), flags (6) and feature (7). flags carries the member's modifiers, its kind
 * (MN_IS_METHOD, MN_IS_CONSTRUCTOR, MN_IS_FIELD) and its reference kind in bits 24-27.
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

    /** An unresolved reference of the given reference kind. */
    MemberName(Class<?> defClass, String name, Object type, byte refKind) {
        this(defClass, name, type, kindFlags(name, refKind));
    }

    private static int kindFlags(String name, byte refKind) {
        int kind;
        if (refKind <= MethodHandleNatives.Constants.REF_putStatic) {
            kind = MethodHandleNatives.Constants.MN_IS_FIELD;
        } else if ("<init>".equals(name)) {
            kind = MethodHandleNatives.Constants.MN_IS_CONSTRUCTOR;
        } else {
            kind = MethodHandleNatives.Constants.MN_IS_METHOD;
        }
        return kind | (refKind << MethodHandleNatives.Constants.MN_REFERENCE_KIND_SHIFT);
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

    public int getModifiers() {
        return flags & 0xFFFF;
    }

    public boolean isStatic() {
        return Modifier.isStatic(flags);
    }

    public boolean isPrivate() {
        return Modifier.isPrivate(flags);
    }

    public boolean isPublic() {
        return Modifier.isPublic(flags);
    }

    public boolean isProtected() {
        return Modifier.isProtected(flags);
    }

    public boolean isVarargs() {
        return (flags & 0x80) != 0 && !isField();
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

    /** The method type (methods and constructors). */
    public MethodType getMethodType() {
        return (MethodType) type;
    }

    /** The field type (fields). */
    public Class<?> getFieldType() {
        return (Class<?>) type;
    }

    /** The type as the declared method or field gives it, for descriptors. */
    Object getType() {
        return type;
    }

    private static final String[] KIND_NAMES = {null, "getField", "getStatic", "putField", "putStatic",
                                                "invokeVirtual", "invokeStatic", "invokeSpecial",
                                                "newInvokeSpecial", "invokeInterface"};

    /** Class.name, the type (after a slash for a field) and the reference kind after a slash. */
    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append(clazz == null ? "?" : clazz.getName()).append('.').append(name);
        if (type instanceof MethodType) {
            sb.append(type);
        } else {
            sb.append('/').append(type instanceof Class ? ((Class<?>) type).getName() : String.valueOf(type));
        }
        int kind = getReferenceKind();
        if (kind > 0 && kind < KIND_NAMES.length) {
            sb.append('/').append(KIND_NAMES[kind]);
        }
        return sb.toString();
    }
}
