package java.lang.invoke;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;

/**
 * The executable form of a method handle: vmentry (word 3) names the static method the VM enters
 * for invokeBasic, with the handle as its first argument and the arguments of the handle's basic
 * signature after it (see Forms).
 */
final class LambdaForm {
    MemberName vmentry;
    final String basic;

    /** Marks methods of the method-handle machinery that stack walks pass over. */
    @Target({ElementType.METHOD, ElementType.CONSTRUCTOR})
    @Retention(RetentionPolicy.RUNTIME)
    @interface Hidden {
    }

    LambdaForm(MemberName vmentry, String basic) {
        this.vmentry = vmentry;
        this.basic = basic;
    }
}
