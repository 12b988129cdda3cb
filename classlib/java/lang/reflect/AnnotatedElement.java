package java.lang.reflect;

import java.lang.annotation.Annotation;

/**
 * An element of a program that can carry annotations. Declared annotations are those on the element
 * itself; present ones add the inherited ones of a class. By type, an annotation is also found inside
 * the container of its repeatable annotation type.
 */
public interface AnnotatedElement {
    default boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    <T extends Annotation> T getAnnotation(Class<T> annotationClass);

    Annotation[] getAnnotations();

    default <T extends Annotation> T[] getAnnotationsByType(Class<T> annotationClass) {
        T[] result = getDeclaredAnnotationsByType(annotationClass);
        if (result.length == 0 && this instanceof Class && sun.reflect.annotation.AnnotationType.isInherited(annotationClass)) {
            Class<?> superclass = ((Class<?>) this).getSuperclass();
            if (superclass != null) {
                result = superclass.getAnnotationsByType(annotationClass);
            }
        }
        return result;
    }

    default <T extends Annotation> T getDeclaredAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        Annotation[] all = getDeclaredAnnotations();
        for (int i = 0; i < all.length; i++) {
            if (annotationClass.equals(all[i].annotationType())) {
                return annotationClass.cast(all[i]);
            }
        }
        return null;
    }

    default <T extends Annotation> T[] getDeclaredAnnotationsByType(Class<T> annotationClass) {
        return sun.reflect.annotation.AnnotationSupport.byType(getDeclaredAnnotations(), annotationClass);
    }

    Annotation[] getDeclaredAnnotations();
}
