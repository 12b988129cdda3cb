package java.lang.reflect;

/** The use of a parameterized type whose type arguments may carry annotations too. */
public interface AnnotatedParameterizedType extends AnnotatedType {
    AnnotatedType[] getAnnotatedActualTypeArguments();
}
