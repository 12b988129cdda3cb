package java.lang.invoke;

/**
 * The bootstrap methods of lambda expressions and method references. Each linked call site gets a
 * class generated at run time (LambdaClasses), defined as an anonymous class of the caller so that
 * its functional method calls the implementation method directly; the call site is linked to the
 * class's static factory, or, when nothing is captured, to the one instance itself.
 */
public class LambdaMetafactory {
    public static final int FLAG_SERIALIZABLE = 1 << 0;
    public static final int FLAG_MARKERS = 1 << 1;
    public static final int FLAG_BRIDGES = 1 << 2;

    public static CallSite metafactory(MethodHandles.Lookup caller, String invokedName, MethodType invokedType,
                                       MethodType samMethodType, MethodHandle implMethod,
                                       MethodType instantiatedMethodType) throws LambdaConversionException {
        return LambdaClasses.spin(caller, invokedName, invokedType, samMethodType, implMethod, instantiatedMethodType,
                                  false, new Class<?>[0], new MethodType[0]);
    }

    public static CallSite altMetafactory(MethodHandles.Lookup caller, String invokedName, MethodType invokedType,
                                          Object... args) throws LambdaConversionException {
        MethodType samMethodType = (MethodType) args[0];
        MethodHandle implMethod = (MethodHandle) args[1];
        MethodType instantiatedMethodType = (MethodType) args[2];
        int flags = ((Integer) args[3]).intValue();
        int next = 4;
        Class<?>[] markers = new Class<?>[0];
        if ((flags & FLAG_MARKERS) != 0) {
            int count = ((Integer) args[next++]).intValue();
            markers = new Class<?>[count];
            for (int i = 0; i < count; i++) {
                markers[i] = (Class<?>) args[next++];
            }
        }
        MethodType[] bridges = new MethodType[0];
        if ((flags & FLAG_BRIDGES) != 0) {
            int count = ((Integer) args[next++]).intValue();
            bridges = new MethodType[count];
            for (int i = 0; i < count; i++) {
                bridges[i] = (MethodType) args[next++];
            }
        }
        boolean serializable = (flags & FLAG_SERIALIZABLE) != 0;
        if (!serializable) {
            serializable = java.io.Serializable.class.isAssignableFrom(invokedType.returnType());
            for (int i = 0; i < markers.length; i++) {
                serializable |= java.io.Serializable.class.isAssignableFrom(markers[i]);
            }
        }
        return LambdaClasses.spin(caller, invokedName, invokedType, samMethodType, implMethod, instantiatedMethodType,
                                  serializable, markers, bridges);
    }
}
