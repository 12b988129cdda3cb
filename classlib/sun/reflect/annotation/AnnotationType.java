package sun.reflect.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.RetentionPolicy;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * What the annotation machinery knows about one annotation type: its elements with their types and
 * defaults, its retention and whether it is inherited. Retention and @Inherited are read from the
 * type's raw annotation bytes, so that describing java.lang.annotation.Retention itself needs no
 * Retention instance.
 */
public final class AnnotationType {
    private final Map<String, Class<?>> memberTypes = new HashMap<String, Class<?>>();
    // Grown from an empty table, as the element values of an annotation start as a copy of it and
    // toString lists them in this map's order.
    private final Map<String, Object> memberDefaults = new HashMap<String, Object>(0);
    private final Map<String, Method> members = new LinkedHashMap<String, Method>();
    private RetentionPolicy retention = RetentionPolicy.CLASS;
    private boolean inherited;

    private static final Map<Class<?>, AnnotationType> TYPES = new HashMap<Class<?>, AnnotationType>();

    /** The description of an annotation type; IllegalArgumentException for any other class. */
    public static AnnotationType getInstance(Class<? extends Annotation> annotationClass) {
        synchronized (TYPES) {
            AnnotationType t = TYPES.get(annotationClass);
            if (t != null) {
                return t;
            }
        }
        AnnotationType t = new AnnotationType(annotationClass);
        synchronized (TYPES) {
            AnnotationType known = TYPES.get(annotationClass);
            if (known != null) {
                return known;
            }
            TYPES.put(annotationClass, t);
            return t;
        }
    }

    /** Whether the annotation type is annotated @Inherited (false for a class that is none). */
    public static boolean isInherited(Class<? extends Annotation> annotationClass) {
        if (annotationClass == null || !annotationClass.isAnnotation()) {
            return false;
        }
        return getInstance(annotationClass).isInherited();
    }

    private AnnotationType(final Class<? extends Annotation> annotationClass) {
        if (!annotationClass.isAnnotation()) {
            throw new IllegalArgumentException("Not an annotation type");
        }
        Method[] methods = annotationClass.getDeclaredMethods();
        for (int i = 0; i < methods.length; i++) {
            Method m = methods[i];
            if (Modifier.isStatic(m.getModifiers()) || m.isSynthetic()) {
                continue;
            }
            if (m.getParameterTypes().length != 0) {
                throw new IllegalArgumentException(m + " has params");
            }
            String name = m.getName();
            m.setAccessible(true);
            memberTypes.put(name, invocationHandlerReturnType(m.getReturnType()));
            members.put(name, m);
            Object defaultValue = m.getDefaultValue();
            if (defaultValue != null) {
                memberDefaults.put(name, defaultValue);
            }
        }
        // Retention and Inherited are taken from the bytes; java.lang.annotation's own types are
        // described without instances of them.
        String retentionName = AnnotationParser.enumElementOf(annotationClass, "Ljava/lang/annotation/Retention;", "value");
        if (retentionName != null) {
            retention = RetentionPolicy.valueOf(retentionName);
        }
        inherited = AnnotationParser.isMarkedBy(annotationClass, "Ljava/lang/annotation/Inherited;");
    }

    /** The wrapper class of a primitive type, the type itself otherwise. */
    public static Class<?> invocationHandlerReturnType(Class<?> type) {
        if (type == byte.class) {
            return Byte.class;
        }
        if (type == char.class) {
            return Character.class;
        }
        if (type == double.class) {
            return Double.class;
        }
        if (type == float.class) {
            return Float.class;
        }
        if (type == int.class) {
            return Integer.class;
        }
        if (type == long.class) {
            return Long.class;
        }
        if (type == short.class) {
            return Short.class;
        }
        if (type == boolean.class) {
            return Boolean.class;
        }
        return type;
    }

    /** Element name to its type (primitive types as their wrappers). */
    public Map<String, Class<?>> memberTypes() {
        return memberTypes;
    }

    /** Element name to its accessor method, in declaration order. */
    public Map<String, Method> members() {
        return members;
    }

    /** Element name to its default value, for the elements that have one. */
    public Map<String, Object> memberDefaults() {
        return memberDefaults;
    }

    public RetentionPolicy retention() {
        return retention;
    }

    public boolean isInherited() {
        return inherited;
    }
}
