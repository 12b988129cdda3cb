package sun.reflect;

import java.lang.reflect.Constructor;
import java.lang.reflect.InvocationTargetException;

/** Makes objects through a constructor, by the VM. */
public final class NativeConstructorAccessorImpl {
    private NativeConstructorAccessorImpl() {
    }

    public static native Object newInstance0(Constructor<?> c, Object[] args)
            throws InstantiationException, IllegalArgumentException, InvocationTargetException;
}
