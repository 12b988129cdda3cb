package java.lang.invoke;

/** A method handle that refers directly to a member; the VM reads member (word 5). */
class DirectMethodHandle extends MethodHandle {
    final MemberName member;

    DirectMethodHandle(MethodType mtype, LambdaForm form, MemberName member) {
        super(mtype, form);
        this.member = member;
    }
}
