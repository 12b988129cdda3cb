package javax.xml.bind.helpers;

import java.text.MessageFormat;
import javax.xml.bind.ValidationEvent;
import javax.xml.bind.ValidationEventLocator;

/** A plain {@link ValidationEvent}: severity, message, locator and linked exception. */
public class ValidationEventImpl implements ValidationEvent {
    private int severity;
    private String message;
    private Throwable linkedException;
    private ValidationEventLocator locator;

    public ValidationEventImpl(int severity, String message, ValidationEventLocator locator) {
        this(severity, message, locator, null);
    }

    public ValidationEventImpl(int severity, String message, ValidationEventLocator locator, Throwable linkedException) {
        setSeverity(severity);
        this.message = message;
        this.locator = locator;
        this.linkedException = linkedException;
    }

    @Override
    public int getSeverity() {
        return severity;
    }

    /** One of WARNING, ERROR and FATAL_ERROR; another value is refused. */
    public void setSeverity(int severity) {
        if (severity != WARNING && severity != ERROR && severity != FATAL_ERROR) {
            throw new IllegalArgumentException("Illegal severity");
        }
        this.severity = severity;
    }

    @Override
    public String getMessage() {
        return message;
    }

    public void setMessage(String message) {
        this.message = message;
    }

    @Override
    public Throwable getLinkedException() {
        return linkedException;
    }

    public void setLinkedException(Throwable linkedException) {
        this.linkedException = linkedException;
    }

    @Override
    public ValidationEventLocator getLocator() {
        return locator;
    }

    public void setLocator(ValidationEventLocator locator) {
        this.locator = locator;
    }

    static String severityName(int severity) {
        switch (severity) {
            case WARNING:
                return "WARNING";
            case ERROR:
                return "ERROR";
            case FATAL_ERROR:
                return "FATAL_ERROR";
            default:
                return String.valueOf(severity);
        }
    }

    @Override
    public String toString() {
        return MessageFormat.format("[severity={0},message={1},locator={2}]",
                                    severityName(getSeverity()), getMessage(), getLocator());
    }
}
