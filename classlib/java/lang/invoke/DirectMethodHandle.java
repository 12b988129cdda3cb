package java.lang.invoke;

import java.lang.reflect.Constructor;
import java.lang.reflect.Field;

/**
 * A method handle that refers directly to a member; the VM reads member (word 6). Methods run
 * through the direct form of their reference kind (linkTo*); constructors and fields, which have no
 * linker, through the generic form and reflection.
 */
class DirectMethodHandle extends MethodHandle {
    final MemberName member;
    /** The reference kind the handle calls its member by. */
    final byte refKind;
    /** The reflective object behind a constructor or field handle. */
    private Object reflected;

    DirectMethodHandle(MethodType mtype, LambdaForm form, MemberName member, byte refKind) {
        super(mtype, form);
        this.member = member;
        this.refKind = refKind;
    }

    /** The handle of a resolved member, with the type a caller sees and the kind it is called by. */
    static DirectMethodHandle make(MemberName member, MethodType type, byte refKind) {
        Forms.Signature sig = Forms.of(type);
        LambdaForm form;
        if (member.isField() || member.isConstructor()) {
            form = sig.generic;
        } else {
            form = sig.direct[refKind];
        }
        if (member.isStatic() || member.isConstructor()) {
            MethodHandleNatives.ensureClassInitialized(member.getDeclaringClass());
        }
        return new DirectMethodHandle(type, form, member, refKind);
    }

    MemberName internalMemberName() {
        return member;
    }

    byte internalReferenceKind() {
        return refKind;
    }

    Object invokeBoxed(Object[] args) throws Throwable {
        if (!member.isField() && !member.isConstructor()) {
            return super.invokeBoxed(args);
        }
        try {
            if (member.isConstructor()) {
                Constructor<?> c = (Constructor<?>) reflected;
                if (c == null) {
                    c = member.getDeclaringClass().getDeclaredConstructor(member.getMethodType().parameterArray());
                    c.setAccessible(true);
                    reflected = c;
                }
                return c.newInstance(args);
            }
            Field f = (Field) reflected;
            if (f == null) {
                f = member.getDeclaringClass().getDeclaredField(member.getName());
                f.setAccessible(true);
                reflected = f;
            }
            byte kind = member.getReferenceKind();
            Object receiver = member.isStatic() ? null : args[0];
            if (receiver == null && !member.isStatic()) {
                throw new NullPointerException();
            }
            if (kind == MethodHandleNatives.Constants.REF_getField || kind == MethodHandleNatives.Constants.REF_getStatic) {
                return f.get(receiver);
            }
            f.set(receiver, args[args.length - 1]);
            return null;
        } catch (java.lang.reflect.InvocationTargetException e) {
            throw e.getCause();
        }
    }
}
