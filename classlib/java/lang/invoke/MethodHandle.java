package java.lang.invoke;

import java.lang.annotation.ElementType;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.util.List;

/**
 * A typed, directly executable reference to an underlying method, constructor, field or
 * transformation. The VM reads form (word 4): invokeBasic enters form.vmentry (see Forms). A direct
 * handle's form calls the linkTo* natives with its MemberName; every other kind overrides
 * invokeBoxed and runs through the generic form, which boxes the arguments.
 */
public abstract class MethodHandle {
    @Target(ElementType.METHOD)
    @Retention(RetentionPolicy.RUNTIME)
    @interface PolymorphicSignature {
    }

    private final MethodType type;
    final LambdaForm form;
    private MethodHandle asTypeCache;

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

    /**
     * Calls the handle with its arguments boxed by their exact types (an int as an Integer, a char
     * as a Character); the result boxed likewise, null for void.
     */
    Object invokeBoxed(Object[] args) throws Throwable {
        return Forms.rebox(type.returnType(), Forms.of(form.basic).spreader.spread(this, args));
    }

    public Object invokeWithArguments(Object... arguments) throws Throwable {
        // an Object[] copy: the arguments are reboxed in place, which an array of a narrower type could not hold
        Object[] args = arguments == null ? new Object[0]
            : java.util.Arrays.copyOf(arguments, arguments.length, Object[].class);
        MethodHandle generic = asType(MethodType.genericMethodType(args.length));
        return generic.invokeBoxed(args);
    }

    public Object invokeWithArguments(List<?> arguments) throws Throwable {
        return invokeWithArguments(arguments.toArray());
    }

    public MethodHandle asType(MethodType newType) {
        if (newType.equals(type)) {
            return this;
        }
        MethodHandle cached = asTypeCache;
        if (cached != null && cached.type.equals(newType)) {
            return cached;
        }
        MethodHandle adapted = asTypeUncached(newType);
        asTypeCache = adapted;
        return adapted;
    }

    MethodHandle asTypeUncached(MethodType newType) {
        return Adapters.convert(this, newType);
    }

    public MethodHandle asSpreader(Class<?> arrayType, int arrayLength) {
        return Adapters.spreader(this, arrayType, arrayLength);
    }

    public MethodHandle asCollector(Class<?> arrayType, int arrayLength) {
        return Adapters.collector(this, arrayType, arrayLength);
    }

    public MethodHandle asVarargsCollector(Class<?> arrayType) {
        return Adapters.varargsCollector(this, arrayType);
    }

    public boolean isVarargsCollector() {
        return false;
    }

    public MethodHandle asFixedArity() {
        return this;
    }

    public MethodHandle bindTo(Object x) {
        if (type.parameterCount() == 0 || type.parameterType(0).isPrimitive()) {
            throw new IllegalArgumentException("no leading reference parameter: " + x);
        }
        x = type.parameterType(0).cast(x);
        return MethodHandles.insertArguments(this, 0, x);
    }

    /** The MemberName behind a direct handle, else null. */
    MemberName internalMemberName() {
        return null;
    }

    /** The reference kind of a direct handle, else 0. */
    byte internalReferenceKind() {
        return 0;
    }

    public String toString() {
        return "MethodHandle" + type;
    }
}
