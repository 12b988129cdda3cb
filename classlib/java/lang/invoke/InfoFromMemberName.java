package java.lang.invoke;

import java.lang.reflect.Member;
import java.lang.reflect.Modifier;

/** The MethodHandleInfo of a direct handle's MemberName. */
final class InfoFromMemberName implements MethodHandleInfo {
    private final MemberName member;
    private final int kind;

    InfoFromMemberName(MemberName member, int kind) {
        this.member = member;
        this.kind = kind;
    }

    public int getReferenceKind() {
        return kind;
    }

    public Class<?> getDeclaringClass() {
        return member.getDeclaringClass();
    }

    public String getName() {
        return member.getName();
    }

    public MethodType getMethodType() {
        if (!member.isField()) {
            return member.getMethodType();
        }
        Class<?> t = member.getFieldType();
        int k = kind;
        return k == REF_getField || k == REF_getStatic ? MethodType.methodType(t) : MethodType.methodType(void.class, t);
    }

    public int getModifiers() {
        return member.getModifiers() & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
                                        | Modifier.FINAL | Modifier.SYNCHRONIZED | Modifier.VOLATILE
                                        | Modifier.TRANSIENT | Modifier.NATIVE | Modifier.INTERFACE
                                        | Modifier.ABSTRACT | Modifier.STRICT | 0x80);
    }

    public <T extends Member> T reflectAs(Class<T> expected, MethodHandles.Lookup lookup) {
        Class<?> defc = member.getDeclaringClass();
        Member result;
        try {
            if (member.isField()) {
                result = defc.getDeclaredField(member.getName());
            } else if (member.isConstructor()) {
                result = defc.getDeclaredConstructor(member.getMethodType().parameterArray());
            } else {
                result = defc.getDeclaredMethod(member.getName(), member.getMethodType().parameterArray());
            }
        } catch (ReflectiveOperationException e) {
            throw new IllegalArgumentException(e);
        }
        return expected.cast(result);
    }

    public String toString() {
        return MethodHandleInfo.toString(getReferenceKind(), getDeclaringClass(), getName(), getMethodType());
    }
}
