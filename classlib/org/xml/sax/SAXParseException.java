package org.xml.sax;

/** An error or warning of a parse, with where in the input it happened. */
public class SAXParseException extends SAXException {
    static final long serialVersionUID = -5651165872476709336L;

    private String publicId;
    private String systemId;
    private int lineNumber;
    private int columnNumber;

    public SAXParseException(String message, Locator locator) {
        super(message);
        from(locator);
    }

    public SAXParseException(String message, Locator locator, Exception e) {
        super(message, e);
        from(locator);
    }

    public SAXParseException(String message, String publicId, String systemId, int lineNumber, int columnNumber) {
        super(message);
        set(publicId, systemId, lineNumber, columnNumber);
    }

    public SAXParseException(String message, String publicId, String systemId, int lineNumber, int columnNumber,
                             Exception e) {
        super(message, e);
        set(publicId, systemId, lineNumber, columnNumber);
    }

    private void from(Locator locator) {
        if (locator != null) {
            set(locator.getPublicId(), locator.getSystemId(), locator.getLineNumber(), locator.getColumnNumber());
        } else {
            set(null, null, -1, -1);
        }
    }

    private void set(String publicId, String systemId, int lineNumber, int columnNumber) {
        this.publicId = publicId;
        this.systemId = systemId;
        this.lineNumber = lineNumber;
        this.columnNumber = columnNumber;
    }

    public String getPublicId() { return publicId; }
    public String getSystemId() { return systemId; }
    public int getLineNumber() { return lineNumber; }
    public int getColumnNumber() { return columnNumber; }

    @Override
    public String toString() {
        StringBuilder b = new StringBuilder(getClass().getName());
        String message = getLocalizedMessage();
        if (publicId != null) {
            b.append("publicId: ").append(publicId);
        }
        if (systemId != null) {
            b.append("; systemId: ").append(systemId);
        }
        if (lineNumber != -1) {
            b.append("; lineNumber: ").append(lineNumber);
        }
        if (columnNumber != -1) {
            b.append("; columnNumber: ").append(columnNumber);
        }
        if (message != null) {
            b.append("; ").append(message);
        }
        return b.toString();
    }
}
