package java.beans;

import java.lang.reflect.Method;

/** A method a bean offers to other components. */
public class MethodDescriptor extends FeatureDescriptor {
    private Method method;
    private ParameterDescriptor[] parameterDescriptors;

    public MethodDescriptor(Method method) {
        this(method, null);
    }

    public MethodDescriptor(Method method, ParameterDescriptor[] parameterDescriptors) {
        setName(method.getName());
        setMethod(method);
        this.parameterDescriptors = parameterDescriptors == null ? null : parameterDescriptors.clone();
    }

    /** The merge of two descriptors of one method, y's method and parameters preferred. */
    MethodDescriptor(MethodDescriptor x, MethodDescriptor y) {
        super(x, y);
        method = y.method != null ? y.method : x.method;
        parameterDescriptors = y.parameterDescriptors != null ? y.parameterDescriptors : x.parameterDescriptors;
    }

    private void setMethod(Method method) {
        this.method = method;
        setClass0(method.getDeclaringClass());
        setTransient(method.getAnnotation(Transient.class));
    }

    public synchronized Method getMethod() {
        return method;
    }

    public ParameterDescriptor[] getParameterDescriptors() {
        return parameterDescriptors == null ? null : parameterDescriptors.clone();
    }

    /** The names of the parameter types, telling overloads apart. */
    String[] getParamNames() {
        Class<?>[] types = method.getParameterTypes();
        String[] names = new String[types.length];
        for (int i = 0; i < types.length; i++) {
            names[i] = types[i].getName();
        }
        return names;
    }

    @Override
    void appendTo(StringBuilder sb) {
        appendTo(sb, "method", method);
        if (parameterDescriptors != null) {
            sb.append("; parameterDescriptors={");
            for (ParameterDescriptor pd : parameterDescriptors) {
                sb.append(pd).append(", ");
            }
            sb.setLength(sb.length() - 2);
            sb.append("}");
        }
    }
}
