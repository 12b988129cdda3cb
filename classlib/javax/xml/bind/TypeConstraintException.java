package javax.xml.bind;

/** A value a property's type constraints do not allow, found while setting it. */
public class TypeConstraintException extends RuntimeException {
    private String errorCode;
    private volatile Throwable linkedException;

    public TypeConstraintException(String message) {
        this(message, null, null);
    }

    public TypeConstraintException(String message, String errorCode) {
        this(message, errorCode, null);
    }

    public TypeConstraintException(Throwable exception) {
        this(null, null, exception);
    }

    public TypeConstraintException(String message, Throwable exception) {
        this(message, null, exception);
    }

    public TypeConstraintException(String message, String errorCode, Throwable exception) {
        super(message);
        this.errorCode = errorCode;
        this.linkedException = exception;
    }

    public String getErrorCode() {
        return errorCode;
    }

    public Throwable getLinkedException() {
        return linkedException;
    }

    public void setLinkedException(Throwable exception) {
        linkedException = exception;
    }

    @Override
    public String toString() {
        Throwable linked = linkedException;
        return linked == null ? super.toString()
                              : super.toString() + "\n - with linked exception:\n[" + linked + "]";
    }
}
