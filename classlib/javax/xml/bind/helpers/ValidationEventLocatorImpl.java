package javax.xml.bind.helpers;

import java.net.MalformedURLException;
import java.net.URL;
import java.text.MessageFormat;
import javax.xml.bind.ValidationEventLocator;
import org.w3c.dom.Node;
import org.xml.sax.Locator;
import org.xml.sax.SAXParseException;

/** A plain {@link ValidationEventLocator}; numbers it does not know are -1. */
public class ValidationEventLocatorImpl implements ValidationEventLocator {
    private URL url;
    private int offset = -1;
    private int lineNumber = -1;
    private int columnNumber = -1;
    private Object object;
    private Node node;

    public ValidationEventLocatorImpl() {
    }

    /** The place a SAX locator reports: its system id as a URL (none when it is not one), line and column. */
    public ValidationEventLocatorImpl(Locator loc) {
        if (loc == null) throw new IllegalArgumentException("loc parameter must not be null");
        url = toURL(loc.getSystemId());
        columnNumber = loc.getColumnNumber();
        lineNumber = loc.getLineNumber();
    }

    public ValidationEventLocatorImpl(SAXParseException e) {
        if (e == null) throw new IllegalArgumentException("e parameter must not be null");
        url = toURL(e.getSystemId());
        columnNumber = e.getColumnNumber();
        lineNumber = e.getLineNumber();
    }

    public ValidationEventLocatorImpl(Node node) {
        if (node == null) throw new IllegalArgumentException("node parameter must not be null");
        this.node = node;
    }

    public ValidationEventLocatorImpl(Object object) {
        if (object == null) throw new IllegalArgumentException("object parameter must not be null");
        this.object = object;
    }

    private static URL toURL(String systemId) {
        if (systemId == null) return null;
        try {
            return new URL(systemId);
        } catch (MalformedURLException e) {
            return null;
        }
    }

    @Override
    public URL getURL() {
        return url;
    }

    public void setURL(URL url) {
        this.url = url;
    }

    @Override
    public int getOffset() {
        return offset;
    }

    public void setOffset(int offset) {
        this.offset = offset;
    }

    @Override
    public int getLineNumber() {
        return lineNumber;
    }

    public void setLineNumber(int lineNumber) {
        this.lineNumber = lineNumber;
    }

    @Override
    public int getColumnNumber() {
        return columnNumber;
    }

    public void setColumnNumber(int columnNumber) {
        this.columnNumber = columnNumber;
    }

    @Override
    public Object getObject() {
        return object;
    }

    public void setObject(Object object) {
        this.object = object;
    }

    @Override
    public Node getNode() {
        return node;
    }

    public void setNode(Node node) {
        this.node = node;
    }

    @Override
    public String toString() {
        return MessageFormat.format("[node={0},object={1},url={2},line={3},col={4},offset={5}]",
                                    getNode(), getObject(), getURL(), String.valueOf(getLineNumber()),
                                    String.valueOf(getColumnNumber()), String.valueOf(getOffset()));
    }
}
