package java.lang.invoke;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;

/** The executable form of a method handle; vmentry (word 3) is the method the VM enters. */
class LambdaForm {
    MemberName vmentry;

    /** Marks methods of the method-handle machinery that stack walks pass over. */
    @Target({ElementType.METHOD, ElementType.CONSTRUCTOR})
    @Retention(RetentionPolicy.RUNTIME)
    @interface Hidden {
    }

    LambdaForm() {
    }
}
