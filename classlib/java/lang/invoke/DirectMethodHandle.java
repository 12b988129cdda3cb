package java.lang.invoke;

import java.util.function.Function;

/**
 * A method handle that refers directly to a member; the VM reads member (word 6). Methods run
 * through the direct form of their reference kind (linkTo*); constructors and fields, which have no
 * linker, through the generic form and a generated accessor (MemberAccessors).
 */
class DirectMethodHandle extends MethodHandle {
    final MemberName member;
    /** The reference kind the handle calls its member by. */
    final byte refKind;
    /** The generated accessor of a constructor or field. */
    private Function<Object, Object> accessor;

    DirectMethodHandle(MethodType mtype, LambdaForm form, MemberName member, byte refKind) {
        super(mtype, form);
        this.member = member;
        this.refKind = refKind;
    }

    /**
     * The handle of a resolved member, with the type a caller sees and the kind it is called by. The
     * member's class is initialised by the handle's first call (linkToStatic, or the accessor's
     * getstatic, putstatic or new), not here.
     */
    static DirectMethodHandle make(MemberName member, MethodType type, byte refKind) {
        Forms.Signature sig = Forms.of(type);
        LambdaForm form;
        if (member.isField() || member.isConstructor()) {
            form = sig.generic;
        } else {
            form = sig.direct[refKind];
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
        Function<Object, Object> a = accessor;
        if (a == null) {
            a = MemberAccessors.make(member, refKind);
            accessor = a;
        }
        return a.apply(args);
    }
}
