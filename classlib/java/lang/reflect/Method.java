package java.lang.reflect;

import java.lang.annotation.Annotation;
import java.util.Map;
import sun.reflect.DelegatingMethodAccessorImpl;
import sun.reflect.MethodAccessor;
import sun.reflect.NativeMethodAccessorImpl;

/** A method. slot (word 5) holds the VM's method record as a number. */
public final class Method extends Executable {
    private Class<?> clazz;
    private int slot;
    private String name;
    private Class<?> returnType;
    private Class<?>[] parameterTypes;
    private Class<?>[] exceptionTypes;
    private int modifiers;
    private transient String signature;
    private byte[] annotations;
    private byte[] parameterAnnotations;
    private byte[] annotationDefault;
    private volatile MethodAccessor methodAccessor;
    private transient Map<Class<? extends Annotation>, Annotation> declaredAnnotations;
    private transient sun.reflect.generics.SignatureParser.MethodSignature genericInfo;

    /** Made by Class.createMethod only. */
    public Method(Class<?> declaringClass, String name, Class<?>[] parameterTypes, Class<?> returnType,
                  Class<?>[] checkedExceptions, int modifiers, int slot, String signature,
                  byte[] annotations, byte[] parameterAnnotations, byte[] annotationDefault) {
        this.clazz = declaringClass;
        this.name = name;
        this.parameterTypes = parameterTypes;
        this.returnType = returnType;
        this.exceptionTypes = checkedExceptions;
        this.modifiers = modifiers;
        this.slot = slot;
        this.signature = signature;
        this.annotations = annotations;
        this.parameterAnnotations = parameterAnnotations;
        this.annotationDefault = annotationDefault;
    }

    public Class<?> getDeclaringClass() {
        return clazz;
    }

    public String getName() {
        return name;
    }

    public int getModifiers() {
        return modifiers;
    }

    public Class<?> getReturnType() {
        return returnType;
    }

    public AnnotatedType getAnnotatedReturnType() {
        return annotatedReturnType(getGenericReturnType());
    }

    public Type getGenericReturnType() {
        sun.reflect.generics.SignatureParser.MethodSignature sig = genericSignature();
        return sig == null ? returnType : sig.returnType;
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Method>[] getTypeParameters() {
        return (TypeVariable<Method>[]) typeParameters();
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

    /** The default value of an annotation element, or null. */
    public Object getDefaultValue() {
        if (annotationDefault == null) {
            return null;
        }
        Object value = sun.reflect.annotation.AnnotationParser.parseDefaultValue(annotationDefault, this);
        return value instanceof sun.reflect.annotation.ExceptionProxy ? null : value;
    }

    public String toGenericString() {
        return genericString(getGenericReturnType().getTypeName() + " " + clazz.getTypeName() + "." + name);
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

    public boolean isBridge() {
        return (modifiers & Modifier.BRIDGE) != 0;
    }

    public boolean isDefault() {
        return (modifiers & (Modifier.ABSTRACT | Modifier.PUBLIC | Modifier.STATIC)) == Modifier.PUBLIC
                && clazz.isInterface();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Method)) {
            return false;
        }
        Method other = (Method) obj;
        if (clazz != other.clazz || !name.equals(other.name) || returnType != other.returnType
                || parameterTypes.length != other.parameterTypes.length) {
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
        return clazz.getName().hashCode() ^ name.hashCode();
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        appendModifiers(sb);
        sb.append(returnType.getTypeName()).append(' ').append(clazz.getTypeName()).append('.').append(name);
        sb.append('(');
        appendTypeList(sb, parameterTypes);
        sb.append(')');
        if (exceptionTypes.length > 0) {
            sb.append(" throws ");
            appendTypeList(sb, exceptionTypes);
        }
        return sb.toString();
    }

    @sun.reflect.CallerSensitive
    public Object invoke(Object obj, Object... args)
            throws IllegalAccessException, IllegalArgumentException, InvocationTargetException {
        if (!override) {
            checkAccess(sun.reflect.Reflection.getCallerClass(), clazz, modifiers, obj);
        }
        if (!Modifier.isStatic(modifiers)) {
            if (obj == null) {
                throw new NullPointerException();
            }
            if (!clazz.isInstance(obj)) {
                throw new IllegalArgumentException("object is not an instance of declaring class");
            }
        }
        int n = args == null ? 0 : args.length;
        if (n != parameterTypes.length) {
            throw new IllegalArgumentException("wrong number of arguments");
        }
        MethodAccessor ma = methodAccessor;
        if (ma == null) {
            ma = new DelegatingMethodAccessorImpl(new NativeMethodAccessorImpl(this));
            methodAccessor = ma;
        }
        return ma.invoke(obj, args);
    }
}
