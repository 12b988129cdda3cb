package java.lang.reflect;

/** The use of a wildcard type argument whose bounds may carry annotations too. */
public interface AnnotatedWildcardType extends AnnotatedType {
    AnnotatedType[] getAnnotatedLowerBounds();

    AnnotatedType[] getAnnotatedUpperBounds();
}
