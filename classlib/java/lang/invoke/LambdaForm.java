package java.lang.invoke;

/** The executable form of a method handle; vmentry (word 3) is the method the VM enters. */
class LambdaForm {
    MemberName vmentry;

    LambdaForm() {
    }
}
