package sun.reflect.annotation;

import java.lang.annotation.Annotation;
import java.lang.annotation.AnnotationFormatError;
import java.lang.annotation.Repeatable;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;

/** Annotations by type, with those held in the container of a repeatable annotation type. */
public final class AnnotationSupport {
    private AnnotationSupport() {
    }

    /**
     * The annotations of the type among the given ones: the one directly present and those inside
     * a present container of the type, in the order in which the annotation and the container appear.
     */
    @SuppressWarnings("unchecked")
    public static <A extends Annotation> A[] byType(Annotation[] annotations, Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        ArrayList<A> result = new ArrayList<A>();
        Repeatable repeatable = annotationClass.getDeclaredAnnotation(Repeatable.class);
        Class<? extends Annotation> container = repeatable == null ? null : repeatable.value();
        for (int i = 0; i < annotations.length; i++) {
            Annotation a = annotations[i];
            if (a.annotationType() == annotationClass) {
                result.add((A) a);
            } else if (container != null && a.annotationType() == container) {
                A[] contained = valueOf(a, annotationClass);
                for (int j = 0; j < contained.length; j++) {
                    result.add(contained[j]);
                }
            }
        }
        return result.toArray((A[]) Array.newInstance(annotationClass, result.size()));
    }

    /** The value() array of a container annotation. */
    @SuppressWarnings("unchecked")
    private static <A extends Annotation> A[] valueOf(Annotation container, Class<A> annotationClass) {
        try {
            Method value = container.annotationType().getDeclaredMethod("value");
            value.setAccessible(true);
            Object values = value.invoke(container);
            if (values == null || values.getClass().getComponentType() != annotationClass) {
                throw new AnnotationFormatError(container + " is an invalid container for repeating annotations of type: "
                                                + annotationClass);
            }
            return (A[]) values;
        } catch (NoSuchMethodException e) {
            throw new AnnotationFormatError(container + " is an invalid container for repeating annotations of type: "
                                            + annotationClass, e);
        } catch (IllegalAccessException e) {
            throw new AnnotationFormatError(e);
        } catch (InvocationTargetException e) {
            throw new AnnotationFormatError(e.getCause());
        }
    }
}
