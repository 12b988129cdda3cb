package java.lang.reflect;

/** The use of an array type whose element type may carry annotations too. */
public interface AnnotatedArrayType extends AnnotatedType {
    AnnotatedType getAnnotatedGenericComponentType();
}
