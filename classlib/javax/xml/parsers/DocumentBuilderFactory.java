package javax.xml.parsers;

import com.vantri.kelvra.xml.FactoryFinder;

/** Makes document builders with the configured options. */
public abstract class DocumentBuilderFactory {
    private static final String OWN = "com.vantri.kelvra.xml.DocumentBuilderFactoryImpl";

    private boolean validating;
    private boolean namespaceAware;
    private boolean whitespace;
    private boolean expandEntityRef = true;
    private boolean ignoreComments;
    private boolean coalescing;

    protected DocumentBuilderFactory() {
    }

    public static DocumentBuilderFactory newInstance() {
        try {
            return FactoryFinder.find(DocumentBuilderFactory.class, OWN);
        } catch (FactoryFinder.Failure e) {
            throw new FactoryConfigurationError(e, e.getMessage());
        }
    }

    public static DocumentBuilderFactory newInstance(String factoryClassName, ClassLoader classLoader) {
        try {
            return FactoryFinder.newInstance(DocumentBuilderFactory.class, factoryClassName, classLoader);
        } catch (FactoryFinder.Failure e) {
            throw new FactoryConfigurationError(e, e.getMessage());
        }
    }

    public abstract DocumentBuilder newDocumentBuilder() throws ParserConfigurationException;

    public void setNamespaceAware(boolean awareness) { namespaceAware = awareness; }
    public void setValidating(boolean validating) { this.validating = validating; }
    public void setIgnoringElementContentWhitespace(boolean whitespace) { this.whitespace = whitespace; }
    public void setExpandEntityReferences(boolean expandEntityRef) { this.expandEntityRef = expandEntityRef; }
    public void setIgnoringComments(boolean ignoreComments) { this.ignoreComments = ignoreComments; }
    public void setCoalescing(boolean coalescing) { this.coalescing = coalescing; }
    public boolean isNamespaceAware() { return namespaceAware; }
    public boolean isValidating() { return validating; }
    public boolean isIgnoringElementContentWhitespace() { return whitespace; }
    public boolean isExpandEntityReferences() { return expandEntityRef; }
    public boolean isIgnoringComments() { return ignoreComments; }
    public boolean isCoalescing() { return coalescing; }

    public abstract void setAttribute(String name, Object value) throws IllegalArgumentException;
    public abstract Object getAttribute(String name) throws IllegalArgumentException;
    public abstract void setFeature(String name, boolean value) throws ParserConfigurationException;
    public abstract boolean getFeature(String name) throws ParserConfigurationException;

    public void setXIncludeAware(final boolean state) {
        if (state) {
            throw new UnsupportedOperationException("setXIncludeAware: " + getClass().getName());
        }
    }

    public boolean isXIncludeAware() {
        throw new UnsupportedOperationException("isXIncludeAware: " + getClass().getName());
    }
}
