package java.lang.reflect;

import java.lang.annotation.Annotation;
import java.util.Map;
import sun.reflect.NativeConstructorAccessorImpl;

/** A constructor. slot (word 5) holds the VM's method record as a number. */
public final class Constructor<T> extends Executable {
    private Class<T> clazz;
    private int slot;
    private Class<?>[] parameterTypes;
    private Class<?>[] exceptionTypes;
    private int modifiers;
    private transient String signature;
    private byte[] annotations;
    private byte[] parameterAnnotations;
    private transient Map<Class<? extends Annotation>, Annotation> declaredAnnotations;
    private transient sun.reflect.generics.SignatureParser.MethodSignature genericInfo;

    /** Made by Class.createConstructor only. */
    public Constructor(Class<T> declaringClass, Class<?>[] parameterTypes, Class<?>[] checkedExceptions,
                       int modifiers, int slot, String signature, byte[] annotations,
                       byte[] parameterAnnotations) {
        this.clazz = declaringClass;
        this.parameterTypes = parameterTypes;
        this.exceptionTypes = checkedExceptions;
        this.modifiers = modifiers;
        this.slot = slot;
        this.signature = signature;
        this.annotations = annotations;
        this.parameterAnnotations = parameterAnnotations;
    }

    /** A constructor's return type is its class. */
    public AnnotatedType getAnnotatedReturnType() {
        return annotatedReturnType(getDeclaringClass());
    }

    /** The receiver of a constructor of a nested class is its enclosing class; otherwise its own class. */
    @Override
    public AnnotatedType getAnnotatedReceiverType() {
        Class<?> enclosing = getDeclaringClass().getEnclosingClass();
        return annotatedReceiverType(enclosing != null ? enclosing : getDeclaringClass());
    }

    public Class<T> getDeclaringClass() {
        return clazz;
    }

    public String getName() {
        return clazz.getName();
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Constructor<T>>[] getTypeParameters() {
        return (TypeVariable<Constructor<T>>[]) typeParameters();
    }

    sun.reflect.generics.SignatureParser.MethodSignature genericSignature() {
        if (signature == null) {
            return null;
        }
        sun.reflect.generics.SignatureParser.MethodSignature sig = genericInfo;
        if (sig == null) {
            sig = sun.reflect.generics.SignatureParser.methodSignature(signature, this);
            genericInfo = sig;
        }
        return sig;
    }

    byte[] rawParameterAnnotations() {
        return parameterAnnotations;
    }

    Map<Class<? extends Annotation>, Annotation> declaredAnnotations() {
        Map<Class<? extends Annotation>, Annotation> map = declaredAnnotations;
        if (map == null) {
            map = sun.reflect.annotation.AnnotationParser.parseAnnotations(annotations, clazz);
            declaredAnnotations = map;
        }
        return map;
    }

    public String toGenericString() {
        return genericString(clazz.getTypeName());
    }

    public int getModifiers() {
        return modifiers;
    }

    public Class<?>[] getParameterTypes() {
        return parameterTypes.clone();
    }

    public int getParameterCount() {
        return parameterTypes.length;
    }

    public Class<?>[] getExceptionTypes() {
        return exceptionTypes.clone();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Constructor)) {
            return false;
        }
        Constructor<?> other = (Constructor<?>) obj;
        if (clazz != other.clazz || parameterTypes.length != other.parameterTypes.length) {
            return false;
        }
        for (int i = 0; i < parameterTypes.length; i++) {
            if (parameterTypes[i] != other.parameterTypes[i]) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        return clazz.getName().hashCode();
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        appendModifiers(sb);
        sb.append(clazz.getTypeName()).append('(');
        appendTypeList(sb, parameterTypes);
        sb.append(')');
        if (exceptionTypes.length > 0) {
            sb.append(" throws ");
            appendTypeList(sb, exceptionTypes);
        }
        return sb.toString();
    }

    @SuppressWarnings("unchecked")
    @sun.reflect.CallerSensitive
    public T newInstance(Object... initargs)
            throws InstantiationException, IllegalAccessException, IllegalArgumentException,
                   InvocationTargetException {
        if (!override) {
            checkAccess(sun.reflect.Reflection.getCallerClass(), clazz, modifiers, null);
        }
        if ((clazz.getModifiers() & Modifier.ENUM) != 0) {
            throw new IllegalArgumentException("Cannot reflectively create enum objects");
        }
        if (Modifier.isAbstract(clazz.getModifiers())) {
            // Refused without a message, before the arguments are looked at.
            throw new InstantiationException();
        }
        int n = initargs == null ? 0 : initargs.length;
        if (n != parameterTypes.length) {
            throw new IllegalArgumentException("wrong number of arguments");
        }
        return (T) NativeConstructorAccessorImpl.newInstance0(this, initargs);
    }
}
