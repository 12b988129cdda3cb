package java.lang.reflect;

import java.lang.annotation.Annotation;
import sun.reflect.annotation.AnnotationParser;
import sun.reflect.annotation.TypeAnnotationParser;
import sun.reflect.generics.SignatureParser;

/**
 * The common base of Method and Constructor. It declares no instance field: the VM knows the field
 * words of both subclasses, which keep their own state (and the parsed generic signature).
 */
public abstract class Executable extends AccessibleObject implements Member, GenericDeclaration {
    Executable() {
    }

    /** The parameters from the MethodParameters attribute, or null when the method has none. */
    private native Parameter[] getParameters0();

    native byte[] getTypeAnnotationBytes0();

    public abstract Class<?> getDeclaringClass();

    public abstract String getName();

    public abstract int getModifiers();

    public abstract Class<?>[] getParameterTypes();

    public abstract Class<?>[] getExceptionTypes();

    /** The raw RuntimeVisibleParameterAnnotations bytes, or null. */
    abstract byte[] rawParameterAnnotations();

    /** The parsed Signature attribute, or null when the member has none. */
    abstract SignatureParser.MethodSignature genericSignature();

    public abstract TypeVariable<?>[] getTypeParameters();

    /** The type parameters from the signature (none without one). */
    TypeVariable<?>[] typeParameters() {
        SignatureParser.MethodSignature sig = genericSignature();
        return sig == null ? new TypeVariable<?>[0] : sig.typeParameters.clone();
    }

    public Type[] getGenericParameterTypes() {
        SignatureParser.MethodSignature sig = genericSignature();
        return sig == null ? getParameterTypes() : sig.parameterTypes.clone();
    }

    public Type[] getGenericExceptionTypes() {
        SignatureParser.MethodSignature sig = genericSignature();
        return sig == null || sig.exceptionTypes.length == 0 ? getExceptionTypes() : sig.exceptionTypes.clone();
    }

    public abstract String toGenericString();

    public abstract AnnotatedType getAnnotatedReturnType();

    /** The use of the return type (for a constructor, its class) with its type annotations. */
    AnnotatedType annotatedReturnType(Type returnType) {
        return TypeAnnotationParser.annotatedType(getTypeAnnotationBytes0(), getDeclaringClass(), returnType,
                TypeAnnotationParser.METHOD_RETURN, -1);
    }

    /**
     * The type of the receiver with the annotations of the receiver parameter: the declaring class
     * of an instance method; null for a static method.
     */
    public AnnotatedType getAnnotatedReceiverType() {
        if (Modifier.isStatic(getModifiers())) {
            return null;
        }
        return annotatedReceiverType(getDeclaringClass());
    }

    AnnotatedType annotatedReceiverType(Class<?> receiver) {
        return TypeAnnotationParser.annotatedType(getTypeAnnotationBytes0(), getDeclaringClass(), receiver,
                TypeAnnotationParser.METHOD_RECEIVER, -1);
    }

    public AnnotatedType[] getAnnotatedParameterTypes() {
        return TypeAnnotationParser.annotatedTypes(getTypeAnnotationBytes0(), getDeclaringClass(),
                getGenericParameterTypes(), TypeAnnotationParser.METHOD_FORMAL_PARAMETER);
    }

    public AnnotatedType[] getAnnotatedExceptionTypes() {
        return TypeAnnotationParser.annotatedTypes(getTypeAnnotationBytes0(), getDeclaringClass(),
                getGenericExceptionTypes(), TypeAnnotationParser.THROWS);
    }

    public Annotation[][] getParameterAnnotations() {
        return AnnotationParser.parseParameterAnnotations(rawParameterAnnotations(), getDeclaringClass(),
                                                          getParameterCount());
    }

    /**
     * The modifiers, the type parameters (by name, as Java 8 lists them) and the part after them, with
     * generic types, for toGenericString.
     */
    // The modifiers of toString and toGenericString: the access first, then "default" for an
    // interface's default method, then the others.
    void appendModifiers(StringBuilder sb) {
        int mod = getModifiers() & Modifier.methodModifiers();
        int access = mod & (Modifier.PUBLIC | Modifier.PROTECTED | Modifier.PRIVATE);
        if (access != 0) {
            sb.append(Modifier.toString(access)).append(' ');
        }
        if (this instanceof Method && ((Method) this).isDefault()) {
            sb.append("default ");
        }
        if ((mod & ~access) != 0) {
            sb.append(Modifier.toString(mod & ~access)).append(' ');
        }
    }

    String genericString(String returnAndName) {
        StringBuilder sb = new StringBuilder();
        appendModifiers(sb);
        TypeVariable<?>[] vars = getTypeParameters();
        if (vars.length > 0) {
            sb.append('<');
            for (int i = 0; i < vars.length; i++) {
                if (i > 0) {
                    sb.append(',');
                }
                sb.append(vars[i].getTypeName());
            }
            sb.append("> ");
        }
        sb.append(returnAndName).append('(');
        Type[] params = getGenericParameterTypes();
        for (int i = 0; i < params.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            String name = params[i].getTypeName();
            if (isVarArgs() && i == params.length - 1 && name.endsWith("[]")) {
                name = name.substring(0, name.length() - 2) + "...";
            }
            sb.append(name);
        }
        sb.append(')');
        Type[] exceptions = getGenericExceptionTypes();
        if (exceptions.length > 0) {
            sb.append(" throws ");
            appendGenericList(sb, exceptions, ",");
        }
        return sb.toString();
    }

    public int getParameterCount() {
        return getParameterTypes().length;
    }

    public boolean isVarArgs() {
        return (getModifiers() & Modifier.VARARGS) != 0;
    }

    public boolean isSynthetic() {
        return (getModifiers() & Modifier.SYNTHETIC) != 0;
    }

    public Parameter[] getParameters() {
        Parameter[] params = getParameters0();
        if (params != null) {
            return params;
        }
        int n = getParameterCount();
        params = new Parameter[n];
        for (int i = 0; i < n; i++) {
            params[i] = new Parameter("", 0, this, i);   // no name recorded: getName gives "arg" + i
        }
        return params;
    }
}
