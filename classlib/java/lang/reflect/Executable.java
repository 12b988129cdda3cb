package java.lang.reflect;

/** The common base of Method and Constructor. */
public abstract class Executable extends AccessibleObject implements Member {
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
