package java.lang.reflect;

import java.lang.annotation.Annotation;
import java.util.Map;

/**
 * The base class of Field, Method and Constructor: the access-check override flag (word 3), and the
 * annotations of the member, which each subclass parses from its own bytes.
 */
public class AccessibleObject implements AnnotatedElement {
    boolean override;

    protected AccessibleObject() {
    }

    public void setAccessible(boolean flag) {
        checkSuppressAccess();
        override = flag;
    }

    public static void setAccessible(AccessibleObject[] array, boolean flag) {
        checkSuppressAccess();
        for (int i = 0; i < array.length; i++) {
            array[i].setAccessible(flag);
        }
    }

    /** Turning access checks off needs ReflectPermission("suppressAccessChecks") under a security manager. */
    private static void checkSuppressAccess() {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkPermission(new ReflectPermission("suppressAccessChecks"));
        }
    }

    public boolean isAccessible() {
        return override;
    }

    /**
     * Refuses with IllegalAccessException a use by code of the caller class of a member of declaring
     * with the given modifiers, on target (null for a static member or a constructor).
     */
    static void checkAccess(Class<?> caller, Class<?> declaring, int modifiers, Object target)
            throws IllegalAccessException {
        sun.reflect.Reflection.ensureMemberAccess(caller, declaring, target, modifiers);
    }

    /** The member's annotations by type, parsed once. */
    Map<Class<? extends Annotation>, Annotation> declaredAnnotations() {
        throw new AssertionError("All subclasses should override this method");
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return annotationClass.cast(declaredAnnotations().get(annotationClass));
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        Map<Class<? extends Annotation>, Annotation> map = declaredAnnotations();
        return map.values().toArray(new Annotation[map.size()]);
    }

    static void appendGenericList(StringBuilder sb, Type[] types, String separator) {
        for (int i = 0; i < types.length; i++) {
            if (i > 0) {
                sb.append(separator);
            }
            sb.append(types[i].getTypeName());
        }
    }

    static void appendTypeList(StringBuilder sb, Class<?>[] types) {
        for (int i = 0; i < types.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            sb.append(types[i].getTypeName());
        }
    }
}
