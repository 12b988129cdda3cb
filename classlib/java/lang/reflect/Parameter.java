package java.lang.reflect;

import java.lang.annotation.Annotation;

/** A parameter of a method or constructor. */
public final class Parameter implements AnnotatedElement {
    private final String name;
    private final int modifiers;
    private final Executable executable;
    private final int index;

    /** The VM makes parameters through this constructor. */
    Parameter(String name, int modifiers, Executable executable, int index) {
        this.name = name;
        this.modifiers = modifiers;
        this.executable = executable;
        this.index = index;
    }

    public String getName() {
        return (name == null || name.length() == 0) ? "arg" + index : name;
    }

    public boolean isNamePresent() {
        return name != null && name.length() != 0;
    }

    public int getModifiers() {
        return modifiers;
    }

    public Executable getDeclaringExecutable() {
        return executable;
    }

    public Class<?> getType() {
        return executable.getParameterTypes()[index];
    }

    public Type getParameterizedType() {
        Type[] types = executable.getGenericParameterTypes();
        // A signature may leave out implicit parameters (the outer instance of an inner class).
        return types.length == executable.getParameterCount() ? types[index] : getType();
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return getDeclaredAnnotation(annotationClass);
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        return executable.getParameterAnnotations()[index];
    }

    public boolean isImplicit() {
        return (modifiers & 0x8000) != 0;
    }

    public boolean isSynthetic() {
        return (modifiers & Modifier.SYNTHETIC) != 0;
    }

    public boolean isVarArgs() {
        return executable.isVarArgs() && index == executable.getParameterCount() - 1;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Parameter)) {
            return false;
        }
        Parameter other = (Parameter) obj;
        return other.executable.equals(executable) && other.index == index;
    }

    public int hashCode() {
        return executable.hashCode() ^ index;
    }

    /**
     * The modifiers (a space after them whenever there are any, also when none of them prints), the
     * generic type (a variable arity's last "[]" as "...") and the name.
     */
    public String toString() {
        StringBuilder sb = new StringBuilder();
        sb.append(Modifier.toString(modifiers));
        if (modifiers != 0) {
            sb.append(' ');
        }
        String type = getParameterizedType().getTypeName();
        if (isVarArgs() && type.endsWith("[]")) {
            sb.append(type, 0, type.length() - 2).append("...");
        } else {
            sb.append(type);
        }
        return sb.append(' ').append(getName()).toString();
    }
}
