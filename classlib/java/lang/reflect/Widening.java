package java.lang.reflect;

/**
 * The identity and widening primitive conversions reflection applies to wrapped values:
 * byte to short, int, long, float, double; short and char to int, long, float, double; int to long,
 * float, double; long to float, double; float to double. boolean converts only to itself.
 */
final class Widening {
    private Widening() {
    }

    /** Rank of the numeric types in the widening order; char shares short's rank but not its type. */
    private static int rank(Class<?> t) {
        if (t == byte.class) {
            return 1;
        }
        if (t == short.class || t == char.class) {
            return 2;
        }
        if (t == int.class) {
            return 3;
        }
        if (t == long.class) {
            return 4;
        }
        if (t == float.class) {
            return 5;
        }
        return t == double.class ? 6 : 0;
    }

    /** The primitive type a wrapper object holds, or null for anything else. */
    static Class<?> primitiveOf(Object v) {
        if (v instanceof Integer) {
            return int.class;
        }
        if (v instanceof Long) {
            return long.class;
        }
        if (v instanceof Boolean) {
            return boolean.class;
        }
        if (v instanceof Byte) {
            return byte.class;
        }
        if (v instanceof Character) {
            return char.class;
        }
        if (v instanceof Short) {
            return short.class;
        }
        if (v instanceof Float) {
            return float.class;
        }
        return v instanceof Double ? double.class : null;
    }

    /** Whether a value of primitive type from converts to primitive type to. */
    static boolean widens(Class<?> from, Class<?> to) {
        if (from == to) {
            return true;
        }
        if (from == boolean.class || to == boolean.class || to == char.class) {
            return false;
        }
        int f = rank(from);
        return f != 0 && (to == short.class ? from == byte.class : f < rank(to));
    }

    /** The wrapped value v converted to the primitive type to, boxed; null when no conversion applies. */
    static Object convert(Object v, Class<?> to) {
        Class<?> from = primitiveOf(v);
        if (from == null || !widens(from, to)) {
            return null;
        }
        if (from == to) {
            return v;
        }
        if (to == float.class) {
            // One rounding from the integral value (a long is not routed through double).
            return Float.valueOf(from == long.class ? (float) ((Long) v).longValue() : (float) integral(v));
        }
        if (to == double.class) {
            return Double.valueOf(from == float.class ? (double) ((Float) v).floatValue() : (double) integral(v));
        }
        long x = integral(v);
        if (to == long.class) {
            return Long.valueOf(x);
        }
        if (to == int.class) {
            return Integer.valueOf((int) x);
        }
        return Short.valueOf((short) x);
    }

    private static long integral(Object v) {
        return v instanceof Character ? ((Character) v).charValue() : ((Number) v).longValue();
    }
}
