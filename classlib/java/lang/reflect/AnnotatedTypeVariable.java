package java.lang.reflect;

/** The use of a type variable; its bounds are the annotated bounds of its declaration. */
public interface AnnotatedTypeVariable extends AnnotatedType {
    AnnotatedType[] getAnnotatedBounds();
}
