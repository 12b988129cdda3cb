package java.lang.reflect;

/** Thrown when a parameterized type in a signature cannot be instantiated. */
public class MalformedParameterizedTypeException extends RuntimeException {
    private static final long serialVersionUID = -5696557788586220964L;
}
