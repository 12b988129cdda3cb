package javax.xml.transform;

import java.io.PrintStream;
import java.io.PrintWriter;

/** An error of a transformation. */
public class TransformerException extends Exception {
    private static final long serialVersionUID = 975798773772956428L;

    SourceLocator locator;
    Throwable containedException;

    public TransformerException(String message) {
        super(message);
    }

    public TransformerException(Throwable e) {
        super(e == null ? null : e.toString());
        this.containedException = e;
    }

    public TransformerException(String message, Throwable e) {
        super(message == null || message.length() == 0 ? (e == null ? null : e.toString()) : message);
        this.containedException = e;
    }

    public TransformerException(String message, SourceLocator locator) {
        super(message);
        this.locator = locator;
    }

    public TransformerException(String message, SourceLocator locator, Throwable e) {
        super(message);
        this.locator = locator;
        this.containedException = e;
    }

    public SourceLocator getLocator() {
        return locator;
    }

    public void setLocator(SourceLocator location) {
        this.locator = location;
    }

    public Throwable getException() {
        return containedException;
    }

    @Override
    public Throwable getCause() {
        return containedException == this ? null : containedException;
    }

    @Override
    public synchronized Throwable initCause(Throwable cause) {
        if (containedException != null) {
            throw new IllegalStateException("Can't overwrite cause");
        }
        if (cause == this) {
            throw new IllegalArgumentException("Self-causation not permitted");
        }
        containedException = cause;
        return this;
    }

    public String getMessageAndLocation() {
        String message = super.getMessage();
        String location = getLocationAsString();
        return (message == null ? "" : message) + (location == null ? "" : location);
    }

    public String getLocationAsString() {
        if (locator == null) {
            return null;
        }
        StringBuilder b = new StringBuilder();
        String systemId = locator.getSystemId();
        int line = locator.getLineNumber();
        int column = locator.getColumnNumber();
        if (systemId != null) {
            b.append("; SystemID: ").append(systemId);
        }
        if (line != 0) {
            b.append("; Line#: ").append(line);
        }
        if (column != 0) {
            b.append("; Column#: ").append(column);
        }
        return b.toString();
    }

    @Override
    public void printStackTrace() {
        printStackTrace(new PrintWriter(System.err, true));
    }

    @Override
    public void printStackTrace(PrintStream s) {
        printStackTrace(new PrintWriter(s));
    }

    @Override
    public void printStackTrace(PrintWriter s) {
        if (s == null) {
            s = new PrintWriter(System.err, true);
        }
        String location = getLocationAsString();
        if (location != null) {
            s.println(location);
        }
        super.printStackTrace(s);
        s.flush();
    }
}
