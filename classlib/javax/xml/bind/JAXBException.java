package javax.xml.bind;

import java.io.PrintStream;
import java.io.PrintWriter;

/** The root of the binding's checked exceptions: a message, a vendor's error code, a linked cause. */
public class JAXBException extends Exception {
    private static final long serialVersionUID = -5621384651494307979L;

    private String errorCode;
    private volatile Throwable linkedException;

    public JAXBException(String message) {
        this(message, null, null);
    }

    public JAXBException(String message, String errorCode) {
        this(message, errorCode, null);
    }

    public JAXBException(Throwable exception) {
        this(null, null, exception);
    }

    public JAXBException(String message, Throwable exception) {
        this(message, null, exception);
    }

    public JAXBException(String message, String errorCode, Throwable exception) {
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
    public Throwable getCause() {
        return linkedException;
    }

    /** The usual text, followed by the linked exception's on lines of their own. */
    @Override
    public String toString() {
        Throwable linked = linkedException;
        return linked == null ? super.toString()
                              : super.toString() + "\n - with linked exception:\n[" + linked + "]";
    }

    @Override
    public void printStackTrace(PrintStream s) {
        super.printStackTrace(s);
    }

    @Override
    public void printStackTrace(PrintWriter s) {
        super.printStackTrace(s);
    }

    @Override
    public void printStackTrace() {
        super.printStackTrace();
    }
}
