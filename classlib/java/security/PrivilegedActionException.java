package java.security;

public class PrivilegedActionException extends Exception {
    private static final long serialVersionUID = 4724086851538908602L;

    public PrivilegedActionException(Exception exception) {
        super((String) null, exception);
    }

    public Exception getException() {
        return (Exception) getCause();
    }

    public String toString() {
        Throwable cause = getCause();
        return cause != null ? getClass().getName() + ": " + cause.toString() : getClass().getName();
    }
}
