package java.lang.reflect;

/** A use of a type that may carry type annotations. */
public interface AnnotatedType extends AnnotatedElement {
    Type getType();
}
