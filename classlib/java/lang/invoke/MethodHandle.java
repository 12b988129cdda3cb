package java.lang.invoke;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.util.List;

/**
 * A typed reference to an underlying method. The VM reads form (word 4). The seven signature-
 * polymorphic natives are dispatched by the VM; running method handles is not supported yet.
 */
public abstract class MethodHandle {
    @Target(ElementType.METHOD)
    @Retention(RetentionPolicy.RUNTIME)
    @interface PolymorphicSignature {
    }

    private final MethodType type;
    final LambdaForm form;

    MethodHandle(MethodType type, LambdaForm form) {
        if (type == null) {
            throw new NullPointerException("type");
        }
        this.type = type;
        this.form = form;
    }

    public MethodType type() {
        return type;
    }

    @PolymorphicSignature
    public final native Object invokeExact(Object... args) throws Throwable;

    @PolymorphicSignature
    public final native Object invoke(Object... args) throws Throwable;

    @PolymorphicSignature
    final native Object invokeBasic(Object... args) throws Throwable;

    @PolymorphicSignature
    static native Object linkToVirtual(Object... args) throws Throwable;

    @PolymorphicSignature
    static native Object linkToStatic(Object... args) throws Throwable;

    @PolymorphicSignature
    static native Object linkToSpecial(Object... args) throws Throwable;

    @PolymorphicSignature
    static native Object linkToInterface(Object... args) throws Throwable;

    public Object invokeWithArguments(Object... arguments) throws Throwable {
        throw new UnsupportedOperationException("MethodHandle.invokeWithArguments");
    }

    public Object invokeWithArguments(List<?> arguments) throws Throwable {
        return invokeWithArguments(arguments.toArray());
    }

    public String toString() {
        return "MethodHandle" + type;
    }
}
