package java.lang.invoke;

import java.util.function.Function;

/**
 * Accessors of the members that have no linker: fields and constructors. Each is a generated class,
 * an anonymous class of the member's declaring class (so it has its access), implementing Function:
 * apply takes the handle's boxed arguments as an Object[] and answers the boxed result (null for a
 * store).
 */
final class MemberAccessors {
    private MemberAccessors() {
    }

    private static int counter;

    private static synchronized int nextNumber() {
        return ++counter;
    }

    @SuppressWarnings("unchecked")
    static Function<Object, Object> make(MemberName m, byte kind) {
        Class<?> defc = m.getDeclaringClass();
        String owner = LambdaClasses.internalName(defc);
        String name = owner + "$$Access$" + nextNumber();
        ClassFileWriter w = new ClassFileWriter(ClassFileWriter.ACC_PUBLIC | ClassFileWriter.ACC_FINAL
                                                | ClassFileWriter.ACC_SUPER | ClassFileWriter.ACC_SYNTHETIC, name,
                                                "java/lang/Object", new String[] {"java/util/function/Function"});
        ClassFileWriter.Code c = w.method(ClassFileWriter.ACC_PUBLIC, "<init>", "()V");
        c.local(ClassFileWriter.ALOAD, 0).invoke(ClassFileWriter.INVOKESPECIAL, "java/lang/Object", "<init>", "()V", false)
         .op(ClassFileWriter.RETURN).end(1, 1);
        c = w.method(ClassFileWriter.ACC_PUBLIC, "apply", "(Ljava/lang/Object;)Ljava/lang/Object;");
        if (m.isConstructor()) {
            MethodType t = m.getMethodType();
            c.type(ClassFileWriter.NEW, owner).op(ClassFileWriter.DUP);
            for (int i = 0; i < t.parameterCount(); i++) {
                element(c, i, t.parameterType(i));
            }
            c.invoke(ClassFileWriter.INVOKESPECIAL, owner, "<init>", t.toMethodDescriptorString(), false);
            c.op(ClassFileWriter.ARETURN).end(4 + 2 * t.parameterCount(), 2);
        } else {
            Class<?> type = m.getFieldType();
            String desc = LambdaClasses.descriptor(type);
            boolean isStatic = kind == MethodHandleNatives.Constants.REF_getStatic
                               || kind == MethodHandleNatives.Constants.REF_putStatic;
            boolean store = kind == MethodHandleNatives.Constants.REF_putField
                            || kind == MethodHandleNatives.Constants.REF_putStatic;
            if (!isStatic) {
                element(c, 0, defc);
            }
            if (store) {
                element(c, isStatic ? 0 : 1, type);
                c.field(isStatic ? ClassFileWriter.PUTSTATIC : ClassFileWriter.PUTFIELD, owner, m.getName(), desc);
                c.op(ClassFileWriter.ACONST_NULL);
            } else {
                c.field(isStatic ? ClassFileWriter.GETSTATIC : ClassFileWriter.GETFIELD, owner, m.getName(), desc);
                LambdaClasses.convert(c, type, Object.class, null);
            }
            c.op(ClassFileWriter.ARETURN).end(8, 2);
        }
        Class<?> cls = MethodHandleNatives.defineAnonymousClass(defc, w.toByteArray());
        try {
            return (Function<Object, Object>) cls.newInstance();
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e);
        }
    }

    /** Pushes element i of the argument array (local 1), converted to type. */
    private static void element(ClassFileWriter.Code c, int i, Class<?> type) {
        c.local(ClassFileWriter.ALOAD, 1).type(ClassFileWriter.CHECKCAST, "[Ljava/lang/Object;").pushInt(i)
         .op(ClassFileWriter.AALOAD);
        LambdaClasses.convert(c, Object.class, type, MethodType.wrapperOf(type));
    }
}
