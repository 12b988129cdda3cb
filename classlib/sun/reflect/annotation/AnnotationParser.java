package sun.reflect.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.AnnotationFormatError;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.LinkedHashMap;
import java.util.Map;
import sun.reflect.ConstantPool;

/**
 * Builds annotation objects from the bytes of the class-file attributes RuntimeVisibleAnnotations,
 * RuntimeVisibleParameterAnnotations and AnnotationDefault. Indexes in the bytes refer to the constant
 * pool of the class that declares the annotated element. An annotation whose type cannot be found is
 * left out; an element whose value no longer fits its type keeps an exception that its accessor
 * throws; malformed bytes give an AnnotationFormatError.
 */
public final class AnnotationParser {
    private AnnotationParser() {
    }

    /** A reader over the bytes; reading past the end ends the parse. */
    static final class Bytes {
        final byte[] data;
        int pos;

        Bytes(byte[] data) {
            this.data = data;
        }

        int u1() {
            if (pos >= data.length) {
                throw new AnnotationFormatError("Unexpected end of annotations.");
            }
            return data[pos++] & 0xff;
        }

        int u2() {
            int high = u1();
            return (high << 8) | u1();
        }
    }

    private static final Map<Class<? extends Annotation>, Annotation> EMPTY =
            java.util.Collections.<Class<? extends Annotation>, Annotation>emptyMap();

    /** The runtime-visible annotations in the bytes (null: none), by type in class-file order. */
    public static Map<Class<? extends Annotation>, Annotation> parseAnnotations(byte[] raw, Class<?> container) {
        if (raw == null) {
            return EMPTY;
        }
        try {
            Bytes in = new Bytes(raw);
            return parseAnnotationList(in, ConstantPool.of(container), container);
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
    }

    private static Map<Class<? extends Annotation>, Annotation> parseAnnotationList(Bytes in, ConstantPool cp,
                                                                                    Class<?> container) {
        Map<Class<? extends Annotation>, Annotation> result = new LinkedHashMap<Class<? extends Annotation>, Annotation>();
        int n = in.u2();
        for (int i = 0; i < n; i++) {
            Annotation a = parseAnnotation(in, cp, container, false);
            if (a == null) {
                continue;
            }
            Class<? extends Annotation> klass = a.annotationType();
            if (AnnotationType.getInstance(klass).retention() == RetentionPolicy.RUNTIME && result.put(klass, a) != null) {
                throw new AnnotationFormatError("Duplicate annotation for class: " + klass + ": " + a);
            }
        }
        return result;
    }

    /** The annotations of each parameter; a list shorter than the count is padded at the front. */
    public static Annotation[][] parseParameterAnnotations(byte[] raw, Class<?> container, int parameterCount) {
        Annotation[][] result = new Annotation[parameterCount][];
        if (raw == null) {
            for (int i = 0; i < parameterCount; i++) {
                result[i] = new Annotation[0];
            }
            return result;
        }
        try {
            Bytes in = new Bytes(raw);
            ConstantPool cp = ConstantPool.of(container);
            int n = in.u1();
            if (n > parameterCount) {
                throw new AnnotationFormatError("Parameter annotations don't match number of parameters");
            }
            int skip = parameterCount - n;
            for (int i = 0; i < skip; i++) {
                result[i] = new Annotation[0];
            }
            for (int i = 0; i < n; i++) {
                Map<Class<? extends Annotation>, Annotation> map = parseAnnotationList(in, cp, container);
                result[skip + i] = map.values().toArray(new Annotation[map.size()]);
            }
            return result;
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
    }

    /** The default value of an annotation element from its AnnotationDefault bytes, or null. */
    public static Object parseDefaultValue(byte[] raw, Method element) {
        if (raw == null) {
            return null;
        }
        Class<?> container = element.getDeclaringClass();
        Class<?> memberType = AnnotationType.invocationHandlerReturnType(element.getReturnType());
        try {
            Object value = parseMemberValue(memberType, new Bytes(raw), ConstantPool.of(container), container);
            if (value instanceof ExceptionProxy) {
                ((ExceptionProxy) value).setMember(element);
            }
            return value;
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
    }

    /** A new annotation instance of the type with these element values. */
    public static Annotation annotationForMap(final Class<? extends Annotation> type, Map<String, Object> memberValues) {
        return (Annotation) Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type},
                                                   new AnnotationInvocationHandler(type, memberValues));
    }

    /** The class of a field descriptor ("I", "[J", "La/b/C;", "V"); TypeNotPresentException when missing. */
    static Class<?> classOfDescriptor(String sig, Class<?> container) {
        switch (sig.length() == 1 ? sig.charAt(0) : ' ') {
            case 'B': return byte.class;
            case 'C': return char.class;
            case 'D': return double.class;
            case 'F': return float.class;
            case 'I': return int.class;
            case 'J': return long.class;
            case 'S': return short.class;
            case 'Z': return boolean.class;
            case 'V': return void.class;
            default: break;
        }
        String name;
        if (sig.startsWith("L") && sig.endsWith(";")) {
            name = sig.substring(1, sig.length() - 1).replace('/', '.');
        } else if (sig.startsWith("[")) {
            name = sig.replace('/', '.');
        } else {
            throw new AnnotationFormatError("Malformed class signature in annotation: " + sig);
        }
        try {
            return Class.forName(name, false, container.getClassLoader());
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(name, e);
        } catch (NoClassDefFoundError e) {
            throw new TypeNotPresentException(name, e);
        }
    }

    @SuppressWarnings("unchecked")
    static Annotation parseAnnotation(Bytes in, ConstantPool cp, Class<?> container, boolean failOnMissingType) {
        int typeIndex = in.u2();
        Class<? extends Annotation> annotationClass;
        try {
            Class<?> c = classOfDescriptor(cp.getUTF8At(typeIndex), container);
            if (!c.isAnnotation()) {
                skipAnnotationBody(in);
                return null;
            }
            annotationClass = (Class<? extends Annotation>) c;
        } catch (TypeNotPresentException e) {
            if (failOnMissingType) {
                throw e;
            }
            skipAnnotationBody(in);
            return null;
        }
        AnnotationType type = AnnotationType.getInstance(annotationClass);
        Map<String, Class<?>> memberTypes = type.memberTypes();
        Map<String, Object> memberValues = new LinkedHashMap<String, Object>(type.memberDefaults());
        int pairs = in.u2();
        for (int i = 0; i < pairs; i++) {
            String name = cp.getUTF8At(in.u2());
            Class<?> memberType = memberTypes.get(name);
            if (memberType == null) {
                skipMemberValue(in);   // an element the type no longer has
            } else {
                Object value = parseMemberValue(memberType, in, cp, container);
                if (value instanceof ExceptionProxy) {
                    ((ExceptionProxy) value).setMember(type.members().get(name));
                }
                memberValues.put(name, value);
            }
        }
        return annotationForMap(annotationClass, memberValues);
    }

    static Object parseMemberValue(Class<?> memberType, Bytes in, ConstantPool cp, Class<?> container) {
        int tag = in.u1();
        Object result;
        switch (tag) {
            case 'e':
                result = parseEnumValue(memberType, in, cp, container);
                break;
            case 'c':
                result = parseClassValue(in, cp, container);
                break;
            case '@':
                result = parseAnnotation(in, cp, container, true);
                break;
            case '[':
                return parseArray(memberType, in, cp, container);
            default:
                result = parseConst(tag, in, cp);
                break;
        }
        if (!(result instanceof ExceptionProxy) && !memberType.isInstance(result)) {
            result = ExceptionProxy.mismatch(result.getClass().getName() + "[" + result + "]");
        }
        return result;
    }

    private static Object parseConst(int tag, Bytes in, ConstantPool cp) {
        int index = in.u2();
        switch (tag) {
            case 'B': return Byte.valueOf((byte) cp.getIntAt(index));
            case 'C': return Character.valueOf((char) cp.getIntAt(index));
            case 'D': return Double.valueOf(cp.getDoubleAt(index));
            case 'F': return Float.valueOf(cp.getFloatAt(index));
            case 'I': return Integer.valueOf(cp.getIntAt(index));
            case 'J': return Long.valueOf(cp.getLongAt(index));
            case 'S': return Short.valueOf((short) cp.getIntAt(index));
            case 'Z': return Boolean.valueOf(cp.getIntAt(index) != 0);
            case 's': return cp.getUTF8At(index);
            default:
                throw new AnnotationFormatError("Invalid member-value tag in annotation: " + (char) tag);
        }
    }

    private static Object parseClassValue(Bytes in, ConstantPool cp, Class<?> container) {
        String sig = cp.getUTF8At(in.u2());
        try {
            return classOfDescriptor(sig, container);
        } catch (TypeNotPresentException e) {
            return ExceptionProxy.typeNotPresent(e.typeName(), e.getCause());
        }
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private static Object parseEnumValue(Class<?> enumType, Bytes in, ConstantPool cp, Class<?> container) {
        String typeName = cp.getUTF8At(in.u2());
        String constName = cp.getUTF8At(in.u2());
        Class<?> named;
        try {
            named = classOfDescriptor(typeName, container);
        } catch (TypeNotPresentException e) {
            named = null;
        }
        if (named != enumType || !enumType.isEnum()) {
            return ExceptionProxy.mismatch(typeName + "." + constName);
        }
        try {
            return Enum.valueOf((Class) enumType, constName);
        } catch (IllegalArgumentException e) {
            return ExceptionProxy.enumConstantNotPresent((Class) enumType, constName);
        }
    }

    /** The element-value tag of values of an array component type. */
    private static int tagOf(Class<?> componentType) {
        if (componentType == byte.class) {
            return 'B';
        }
        if (componentType == char.class) {
            return 'C';
        }
        if (componentType == double.class) {
            return 'D';
        }
        if (componentType == float.class) {
            return 'F';
        }
        if (componentType == int.class) {
            return 'I';
        }
        if (componentType == long.class) {
            return 'J';
        }
        if (componentType == short.class) {
            return 'S';
        }
        if (componentType == boolean.class) {
            return 'Z';
        }
        if (componentType == String.class) {
            return 's';
        }
        if (componentType == Class.class) {
            return 'c';
        }
        return componentType.isEnum() ? 'e' : '@';
    }

    private static Object parseArray(Class<?> arrayType, Bytes in, ConstantPool cp, Class<?> container) {
        int length = in.u2();
        Class<?> componentType = arrayType.getComponentType();
        int expected = componentType == null ? -1 : tagOf(componentType);
        Object result = componentType == null ? null : Array.newInstance(componentType, length);
        int mismatchedTag = -1;
        Object failure = null;
        Class<?> elementType = componentType == null ? null : AnnotationType.invocationHandlerReturnType(componentType);
        for (int i = 0; i < length; i++) {
            int tag = in.data.length > in.pos ? in.data[in.pos] & 0xff : -1;
            if (tag != expected || mismatchedTag >= 0) {
                in.u1();
                skipMemberValue(tag, in);
                if (mismatchedTag < 0) {
                    mismatchedTag = tag;
                }
                continue;
            }
            Object value = parseMemberValue(elementType, in, cp, container);
            if (value instanceof ExceptionProxy) {
                if (failure == null) {
                    failure = value;
                }
            } else if (failure == null) {
                Array.set(result, i, value);
            }
        }
        if (mismatchedTag >= 0) {
            return ExceptionProxy.mismatch("Array with component tag: " + (char) mismatchedTag);
        }
        return failure != null ? failure : result;
    }

    private static void skipMemberValue(Bytes in) {
        skipMemberValue(in.u1(), in);
    }

    private static void skipMemberValue(int tag, Bytes in) {
        switch (tag) {
            case 'e':
                in.u2();
                in.u2();
                break;
            case '@':
                in.u2();
                skipAnnotationBody(in);
                break;
            case '[': {
                int n = in.u2();
                for (int i = 0; i < n; i++) {
                    skipMemberValue(in);
                }
                break;
            }
            case 'B': case 'C': case 'D': case 'F': case 'I': case 'J': case 'S': case 'Z': case 's': case 'c':
                in.u2();
                break;
            default:
                throw new AnnotationFormatError("Invalid member-value tag in annotation: " + (char) tag);
        }
    }

    private static void skipAnnotationBody(Bytes in) {
        int pairs = in.u2();
        for (int i = 0; i < pairs; i++) {
            in.u2();
            skipMemberValue(in);
        }
    }

    // ---- what the annotation types themselves carry, read without making instances ----

    private static Method rawAnnotations;

    /** The raw RuntimeVisibleAnnotations bytes of a class (null when it has none). */
    static byte[] rawAnnotationsOf(Class<?> c) {
        try {
            Method m;
            synchronized (AnnotationParser.class) {
                m = rawAnnotations;
                if (m == null) {
                    m = Class.class.getDeclaredMethod("getRawAnnotations");
                    m.setAccessible(true);
                    rawAnnotations = m;
                }
            }
            return (byte[]) m.invoke(c);
        } catch (ReflectiveOperationException e) {
            throw new InternalError(e.toString(), e);
        }
    }

    /**
     * Walks the class's annotations for one of the type descriptor; leaves the reader after that
     * annotation's type index, or returns false when there is none.
     */
    private static boolean seek(Bytes in, ConstantPool cp, String descriptor) {
        int n = in.u2();
        for (int i = 0; i < n; i++) {
            if (cp.getUTF8At(in.u2()).equals(descriptor)) {
                return true;
            }
            skipAnnotationBody(in);
        }
        return false;
    }

    /** Whether the class carries an annotation of the type descriptor. */
    static boolean isMarkedBy(Class<?> c, String descriptor) {
        byte[] raw = rawAnnotationsOf(c);
        if (raw == null) {
            return false;
        }
        try {
            return seek(new Bytes(raw), ConstantPool.of(c), descriptor);
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
    }

    /** The constant name of an enum element of the class's annotation of the type descriptor, or null. */
    static String enumElementOf(Class<?> c, String descriptor, String element) {
        byte[] raw = rawAnnotationsOf(c);
        if (raw == null) {
            return null;
        }
        try {
            ConstantPool cp = ConstantPool.of(c);
            Bytes in = new Bytes(raw);
            if (!seek(in, cp, descriptor)) {
                return null;
            }
            int pairs = in.u2();
            for (int i = 0; i < pairs; i++) {
                String name = cp.getUTF8At(in.u2());
                int tag = in.u1();
                if (name.equals(element) && tag == 'e') {
                    in.u2();
                    return cp.getUTF8At(in.u2());
                }
                skipMemberValue(tag, in);
            }
            return null;
        } catch (IllegalArgumentException e) {
            throw new AnnotationFormatError(e);
        }
    }
}
