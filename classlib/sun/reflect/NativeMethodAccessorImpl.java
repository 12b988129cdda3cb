package sun.reflect;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

/** Calls a method through the VM. */
public class NativeMethodAccessorImpl extends MethodAccessorImpl {
    private final Method method;

    public NativeMethodAccessorImpl(Method method) {
        this.method = method;
    }

    public Object invoke(Object obj, Object[] args) throws IllegalArgumentException, InvocationTargetException {
        return invoke0(method, obj, args);
    }

    /** Unboxes the arguments, calls the method and boxes its result; wraps what it throws. */
    private static native Object invoke0(Method m, Object obj, Object[] args)
            throws IllegalArgumentException, InvocationTargetException;
}
