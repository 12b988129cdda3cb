package sun.reflect.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.IncompleteAnnotationException;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Iterator;
import java.util.Map;

/**
 * The handler behind every annotation instance: element accessors answer from the element values
 * (arrays as copies), and equals, hashCode, toString and annotationType follow the contract of
 * java.lang.annotation.Annotation.
 */
final class AnnotationInvocationHandler implements InvocationHandler, java.io.Serializable {
    private static final long serialVersionUID = 6182022883658399397L;

    private final Class<? extends Annotation> type;
    private final Map<String, Object> memberValues;

    AnnotationInvocationHandler(Class<? extends Annotation> type, Map<String, Object> memberValues) {
        this.type = type;
        this.memberValues = memberValues;
    }

    public Object invoke(Object proxy, Method method, Object[] args) {
        String member = method.getName();
        int n = args == null ? 0 : args.length;
        if (n == 1 && member.equals("equals") && method.getParameterTypes()[0] == Object.class) {
            return Boolean.valueOf(equalsImpl(proxy, args[0]));
        }
        if (n != 0) {
            throw new AssertionError("Too many parameters for an annotation method");
        }
        if (member.equals("toString")) {
            return toStringImpl();
        }
        if (member.equals("hashCode")) {
            return Integer.valueOf(hashCodeImpl());
        }
        if (member.equals("annotationType")) {
            return type;
        }
        Object result = memberValues.get(member);
        if (result == null) {
            throw new IncompleteAnnotationException(type, member);
        }
        if (result instanceof ExceptionProxy) {
            throw ((ExceptionProxy) result).generateException();
        }
        if (result.getClass().isArray() && Array.getLength(result) != 0) {
            result = cloneArray(result);
        }
        return result;
    }

    /** A copy of an array of any element type. */
    private static Object cloneArray(Object array) {
        int n = Array.getLength(array);
        Object copy = Array.newInstance(array.getClass().getComponentType(), n);
        System.arraycopy(array, 0, copy, 0, n);
        return copy;
    }

    /** "@type(name=value, ...)", elements in the order of their values (defaults first). */
    private String toStringImpl() {
        StringBuilder result = new StringBuilder(128);
        result.append('@').append(type.getName()).append('(');
        Iterator<Map.Entry<String, Object>> it = memberValues.entrySet().iterator();
        boolean first = true;
        while (it.hasNext()) {
            Map.Entry<String, Object> e = it.next();
            if (!first) {
                result.append(", ");
            }
            first = false;
            result.append(e.getKey()).append('=').append(memberValueToString(e.getValue()));
        }
        return result.append(')').toString();
    }

    /**
     * A value as Arrays.toString shows an array: the elements' boxed forms print as the primitive
     * values do.
     */
    private static String memberValueToString(Object value) {
        if (!value.getClass().isArray()) {
            return value.toString();
        }
        StringBuilder sb = new StringBuilder("[");
        int n = Array.getLength(value);
        for (int i = 0; i < n; i++) {
            if (i > 0) {
                sb.append(", ");
            }
            sb.append(String.valueOf(Array.get(value, i)));
        }
        return sb.append(']').toString();
    }

    /** Sum over the elements of 127 * name.hashCode() ^ the value's hash (Arrays.hashCode for arrays). */
    private int hashCodeImpl() {
        int result = 0;
        Iterator<Map.Entry<String, Object>> it = memberValues.entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<String, Object> e = it.next();
            result += (127 * e.getKey().hashCode()) ^ memberValueHashCode(e.getValue());
        }
        return result;
    }

    /** Arrays.hashCode for arrays: a wrapper's hashCode is the element hash the primitive forms use. */
    private static int memberValueHashCode(Object value) {
        if (!value.getClass().isArray()) {
            return value.hashCode();
        }
        int result = 1;
        int n = Array.getLength(value);
        for (int i = 0; i < n; i++) {
            Object e = Array.get(value, i);
            result = 31 * result + (e == null ? 0 : e.hashCode());
        }
        return result;
    }

    /** Equal when o is an annotation of the same type whose every element equals ours. */
    private boolean equalsImpl(Object self, Object o) {
        if (o == self) {
            return true;
        }
        if (!type.isInstance(o)) {
            return false;
        }
        AnnotationInvocationHandler other = null;
        if (Proxy.isProxyClass(o.getClass())) {
            InvocationHandler h = Proxy.getInvocationHandler(o);
            if (h instanceof AnnotationInvocationHandler) {
                other = (AnnotationInvocationHandler) h;
            }
        }
        Iterator<Method> members = AnnotationType.getInstance(type).members().values().iterator();
        while (members.hasNext()) {
            Method m = members.next();
            String name = m.getName();
            Object ours = memberValues.get(name);
            Object his;
            if (other != null) {
                his = other.memberValues.get(name);
            } else {
                try {
                    his = m.invoke(o);
                } catch (InvocationTargetException e) {
                    return false;
                } catch (IllegalAccessException e) {
                    throw new AssertionError(e);
                }
            }
            if (!memberValueEquals(ours, his)) {
                return false;
            }
        }
        return true;
    }

    /** Arrays.equals for arrays: wrapper equality compares floating values by their bits, as it does. */
    private static boolean memberValueEquals(Object a, Object b) {
        if (a == null || b == null) {
            return a == b;
        }
        if (!a.getClass().isArray()) {
            return a.equals(b);
        }
        boolean objects = a instanceof Object[];
        if (objects != (b instanceof Object[]) || (!objects && a.getClass() != b.getClass())) {
            return false;
        }
        int n = Array.getLength(a);
        if (n != Array.getLength(b)) {
            return false;
        }
        for (int i = 0; i < n; i++) {
            Object x = Array.get(a, i);
            Object y = Array.get(b, i);
            if (x == null ? y != null : !x.equals(y)) {
                return false;
            }
        }
        return true;
    }
}
