package java.lang.invoke;

import java.lang.reflect.Array;

/**
 * The handles that transform another handle (type conversion, spreading, collecting, the
 * combinators of MethodHandles). Each is a Generic handle: its form is the generic form of its
 * basic signature, which boxes the arguments and calls invokeBoxed, so one Java method per kind
 * implements it.
 */
final class Adapters {
    private Adapters() {
    }

    /** A handle implemented by invokeBoxed alone. */
    abstract static class Generic extends MethodHandle {
        Generic(MethodType type) {
            super(type, Forms.of(type).generic);
        }

        abstract Object invokeBoxed(Object[] args) throws Throwable;
    }

    /** A handle of no arguments that answers one value (MethodHandles.constant). */
    static final class Constant extends Generic {
        final Object value;

        Constant(Class<?> type, Object value) {
            super(MethodType.methodType(type));
            this.value = value;
        }

        Object invokeBoxed(Object[] args) {
            return value;
        }
    }

    // ---- conversions ----

    private static final Class<?>[] WIDENING_ORDER = {byte.class, short.class, int.class, long.class, float.class,
                                                      double.class};

    private static int rank(Class<?> c) {
        for (int i = 0; i < WIDENING_ORDER.length; i++) {
            if (WIDENING_ORDER[i] == c) {
                return i;
            }
        }
        return c == char.class ? 2 : -1;
    }

    /** Whether a primitive of type from widens to type to (identity included). */
    static boolean widens(Class<?> from, Class<?> to) {
        if (from == to) {
            return true;
        }
        if (from == boolean.class || to == boolean.class || to == char.class) {
            return false;
        }
        if (from == char.class) {
            return rank(to) >= 2;
        }
        int f = rank(from);
        int t = rank(to);
        return f >= 0 && t > f;
    }

    /** Whether asType may convert a value of type from to type to. */
    static boolean canConvert(Class<?> from, Class<?> to) {
        if (from == to || to == void.class || from == void.class) {
            return true;
        }
        if (!from.isPrimitive() && !to.isPrimitive()) {
            return true;
        }
        if (from.isPrimitive() && to.isPrimitive()) {
            return widens(from, to);
        }
        if (from.isPrimitive()) {
            return to.isAssignableFrom(MethodType.wrapperOf(from));
        }
        Class<?> unboxed = MethodType.primitiveOfWrapper(from);
        if (unboxed == null) {
            // a reference unboxes only when it may hold the primitive's wrapper (Object, Number, ...)
            return from.isAssignableFrom(MethodType.wrapperOf(to));
        }
        return widens(unboxed, to);
    }

    /** A boxed value of type from as a boxed value of type to (asType's conversions). */
    static Object convertValue(Object value, Class<?> from, Class<?> to) {
        if (to == void.class) {
            return null;
        }
        if (from == void.class) {
            return zero(to);
        }
        if (!to.isPrimitive()) {
            return to.cast(value);
        }
        if (value == null) {
            throw new NullPointerException();
        }
        Class<?> source = MethodType.primitiveOfWrapper(value.getClass());
        if (source == null || !widens(source, to)) {
            throw notUnboxable(value, to);
        }
        return widen(value, to);
    }

    /**
     * The failure of unboxing value to the primitive to: a value that is no number, character or
     * boolean fails as a cast to Number; any other as a cast to the primitive's wrapper.
     */
    static ClassCastException notUnboxable(Object value, Class<?> to) {
        String name = value.getClass().getName();
        if (!(value instanceof Number || value instanceof Character || value instanceof Boolean)) {
            return new ClassCastException(name + " cannot be cast to java.lang.Number");
        }
        return new ClassCastException("Cannot cast " + name + " to " + MethodType.wrapperOf(to).getName());
    }

    static Object widen(Object value, Class<?> to) {
        if (to == boolean.class) {
            return value;
        }
        if (to == char.class) {
            return value;
        }
        long l;
        double d;
        if (value instanceof Character) {
            l = ((Character) value).charValue();
            d = l;
        } else {
            Number n = (Number) value;
            l = n.longValue();
            d = value instanceof Float || value instanceof Double ? n.doubleValue() : (double) l;
            if (to == float.class && value instanceof Long) {
                return Float.valueOf((float) n.longValue());
            }
        }
        if (to == byte.class) {
            return Byte.valueOf((byte) l);
        }
        if (to == short.class) {
            return Short.valueOf((short) l);
        }
        if (to == int.class) {
            return Integer.valueOf((int) l);
        }
        if (to == long.class) {
            return Long.valueOf(l);
        }
        if (to == float.class) {
            return Float.valueOf((float) d);
        }
        return Double.valueOf(d);
    }

    static Object zero(Class<?> type) {
        if (type == boolean.class) {
            return Boolean.FALSE;
        }
        if (type == char.class) {
            return Character.valueOf((char) 0);
        }
        if (!type.isPrimitive() || type == void.class) {
            return null;
        }
        return widen(Integer.valueOf(0), type);
    }

    static MethodHandle convert(final MethodHandle target, final MethodType newType) {
        final MethodType oldType = target.type();
        if (oldType.parameterCount() != newType.parameterCount()) {
            throw new WrongMethodTypeException("cannot convert " + target + " to " + newType);
        }
        for (int i = 0; i < newType.parameterCount(); i++) {
            if (!canConvert(newType.parameterType(i), oldType.parameterType(i))) {
                throw new WrongMethodTypeException("cannot convert " + target + " to " + newType);
            }
        }
        if (!canConvert(oldType.returnType(), newType.returnType())) {
            throw new WrongMethodTypeException("cannot convert " + target + " to " + newType);
        }
        return new Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = new Object[args.length];
                for (int i = 0; i < a.length; i++) {
                    a[i] = convertValue(args[i], newType.parameterType(i), oldType.parameterType(i));
                }
                return convertValue(target.invokeBoxed(a), oldType.returnType(), newType.returnType());
            }
        };
    }

    /**
     * A boxed value of type from as a boxed value of type to, with explicitCastArguments' conversions:
     * a reference goes unchecked to an interface and is cast to a class; a boxed primitive or wrapper
     * (a Boolean as 1 or 0, a Character as its code, null as zero) is cast to the primitive as a Java
     * cast does, a boolean taking the low bit of the value cast to byte.
     */
    static Object castValue(Object value, Class<?> from, Class<?> to) {
        if (to == void.class) {
            return null;
        }
        if (from == void.class) {
            return zero(to);
        }
        if (!to.isPrimitive()) {
            return to.isInterface() ? value : to.cast(value);
        }
        if (value == null) {
            return zero(to);
        }
        long l;
        double d;
        boolean floating = value instanceof Float || value instanceof Double;
        if (value instanceof Boolean) {
            l = ((Boolean) value).booleanValue() ? 1 : 0;
        } else if (value instanceof Character) {
            l = ((Character) value).charValue();
        } else if (value instanceof Number && MethodType.primitiveOfWrapper(value.getClass()) != null) {
            l = ((Number) value).longValue();
        } else {
            throw notUnboxable(value, to);
        }
        d = floating ? ((Number) value).doubleValue() : (double) l;
        if (to == double.class) {
            return Double.valueOf(d);
        }
        if (to == float.class) {
            return Float.valueOf(floating ? (float) d : (float) l);
        }
        if (to == long.class) {
            return Long.valueOf(floating ? (long) d : l);
        }
        int i = floating ? (int) d : (int) l;
        if (to == int.class) {
            return Integer.valueOf(i);
        }
        if (to == char.class) {
            return Character.valueOf((char) i);
        }
        if (to == short.class) {
            return Short.valueOf((short) i);
        }
        if (to == byte.class) {
            return Byte.valueOf((byte) i);
        }
        return Boolean.valueOf((value instanceof Boolean ? l : (byte) i & 1) != 0);
    }

    static MethodHandle explicitCast(final MethodHandle target, final MethodType newType) {
        final MethodType oldType = target.type();
        if (oldType.parameterCount() != newType.parameterCount()) {
            throw new WrongMethodTypeException("cannot explicitly cast " + target + " to " + newType);
        }
        if (oldType.equals(newType)) {
            return target;
        }
        return new Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object[] a = new Object[args.length];
                for (int i = 0; i < a.length; i++) {
                    a[i] = castValue(args[i], newType.parameterType(i), oldType.parameterType(i));
                }
                return castValue(target.invokeBoxed(a), oldType.returnType(), newType.returnType());
            }
        };
    }

    // ---- spreading and collecting ----

    private static void checkArrayType(Class<?> arrayType) {
        if (!arrayType.isArray()) {
            throw new IllegalArgumentException("not an array type: " + arrayType);
        }
    }

    static MethodHandle spreader(final MethodHandle target, Class<?> arrayType, final int n) {
        checkArrayType(arrayType);
        final MethodType t = target.type();
        if (n < 0 || n > t.parameterCount()) {
            throw new IllegalArgumentException("bad spread array length");
        }
        final int keep = t.parameterCount() - n;
        Class<?> component = arrayType.getComponentType();
        for (int i = keep; i < t.parameterCount(); i++) {
            if (!canConvert(component, t.parameterType(i))) {
                // the conversion the spread elements would need, refused as asType refuses it
                MethodType elements = t;
                for (int j = keep; j < t.parameterCount(); j++) {
                    elements = elements.changeParameterType(j, component);
                }
                throw new WrongMethodTypeException("cannot convert " + target + " to " + elements);
            }
        }
        MethodType newType = t.dropParameterTypes(keep, t.parameterCount()).appendParameterTypes(arrayType);
        return new Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object array = args[keep];
                int length = array == null ? 0 : Array.getLength(array);
                if (length != n) {
                    if (array == null && n == 0) {
                        length = 0;
                    } else {
                        throw new IllegalArgumentException("array is not of length " + n);
                    }
                }
                Object[] a = new Object[keep + n];
                System.arraycopy(args, 0, a, 0, keep);
                for (int i = 0; i < n; i++) {
                    Object v = Array.get(array, i);
                    Class<?> p = t.parameterType(keep + i);
                    a[keep + i] = p.isPrimitive() ? convertValue(v, Object.class, p) : p.cast(v);
                }
                return target.invokeBoxed(a);
            }
        };
    }

    static MethodHandle collector(final MethodHandle target, final Class<?> arrayType, final int n) {
        checkArrayType(arrayType);
        final MethodType t = target.type();
        if (t.parameterCount() == 0 || !t.lastParameterType().isAssignableFrom(arrayType)) {
            throw new IllegalArgumentException("array type not assignable to trailing argument: " + target
                                               + ", " + arrayType);
        }
        final int keep = t.parameterCount() - 1;
        Class<?>[] collected = new Class<?>[n];
        for (int i = 0; i < n; i++) {
            collected[i] = arrayType.getComponentType();
        }
        MethodType newType = t.dropParameterTypes(keep, keep + 1).appendParameterTypes(collected);
        return new Generic(newType) {
            Object invokeBoxed(Object[] args) throws Throwable {
                Object array = Array.newInstance(arrayType.getComponentType(), n);
                for (int i = 0; i < n; i++) {
                    Array.set(array, i, args[keep + i]);
                }
                Object[] a = new Object[keep + 1];
                System.arraycopy(args, 0, a, 0, keep);
                a[keep] = array;
                return target.invokeBoxed(a);
            }
        };
    }

    /** A variable-arity handle: asType collects the trailing arguments as the arity demands. */
    static final class VarargsCollector extends Generic {
        final MethodHandle target;
        final Class<?> arrayType;

        VarargsCollector(MethodHandle target, Class<?> arrayType) {
            super(target.type());
            this.target = target;
            this.arrayType = arrayType;
        }

        Object invokeBoxed(Object[] args) throws Throwable {
            return target.invokeBoxed(args);
        }

        public boolean isVarargsCollector() {
            return true;
        }

        public MethodHandle asFixedArity() {
            return target;
        }

        MemberName internalMemberName() {
            return target.internalMemberName();
        }

        byte internalReferenceKind() {
            return target.internalReferenceKind();
        }

        MethodHandle asTypeUncached(MethodType newType) {
            MethodType t = type();
            int n = newType.parameterCount();
            if (n == t.parameterCount() && arrayType.isAssignableFrom(newType.lastParameterType())) {
                return convert(target, newType);
            }
            int collect = n - (t.parameterCount() - 1);
            if (collect < 0) {
                // fewer arguments than the leading parameters: no collector of any length fits
                throw new WrongMethodTypeException("cannot build collector");
            }
            return convert(collector(target, arrayType, collect), newType);
        }
    }

    static MethodHandle varargsCollector(MethodHandle target, Class<?> arrayType) {
        checkArrayType(arrayType);
        MethodType t = target.type();
        if (t.parameterCount() == 0 || !t.lastParameterType().isAssignableFrom(arrayType)) {
            throw new IllegalArgumentException("array type not assignable to trailing argument: " + target
                                               + ", " + arrayType);
        }
        if (target.isVarargsCollector() && ((VarargsCollector) target).arrayType == arrayType) {
            return target;
        }
        return new VarargsCollector(target.asFixedArity(), arrayType);
    }
}
