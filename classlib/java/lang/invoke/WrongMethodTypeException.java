package java.lang.invoke;

/** Thrown when code tries to call a method handle through the wrong method type. */
public class WrongMethodTypeException extends RuntimeException {
    private static final long serialVersionUID = 292L;

    public WrongMethodTypeException() {
    }

    public WrongMethodTypeException(String s) {
        super(s);
    }

    WrongMethodTypeException(String s, Throwable cause) {
        super(s, cause);
    }
}
