package javax.xml.parsers;

import com.vantri.kelvra.xml.FactoryFinder;
import org.xml.sax.SAXException;
import org.xml.sax.SAXNotRecognizedException;
import org.xml.sax.SAXNotSupportedException;

/** Makes SAX parsers with the configured options. */
public abstract class SAXParserFactory {
    private static final String OWN = "com.vantri.kelvra.xml.SAXParserFactoryImpl";

    private boolean validating;
    private boolean namespaceAware;

    protected SAXParserFactory() {
    }

    public static SAXParserFactory newInstance() {
        try {
            return FactoryFinder.find(SAXParserFactory.class, OWN);
        } catch (FactoryFinder.Failure e) {
            throw new FactoryConfigurationError(e, e.getMessage());
        }
    }

    public static SAXParserFactory newInstance(String factoryClassName, ClassLoader classLoader) {
        try {
            return FactoryFinder.newInstance(SAXParserFactory.class, factoryClassName, classLoader);
        } catch (FactoryFinder.Failure e) {
            throw new FactoryConfigurationError(e, e.getMessage());
        }
    }

    public abstract SAXParser newSAXParser() throws ParserConfigurationException, SAXException;

    public void setNamespaceAware(boolean awareness) { namespaceAware = awareness; }
    public void setValidating(boolean validating) { this.validating = validating; }
    public boolean isNamespaceAware() { return namespaceAware; }
    public boolean isValidating() { return validating; }

    public abstract void setFeature(String name, boolean value)
            throws ParserConfigurationException, SAXNotRecognizedException, SAXNotSupportedException;

    public abstract boolean getFeature(String name)
            throws ParserConfigurationException, SAXNotRecognizedException, SAXNotSupportedException;

    public void setXIncludeAware(final boolean state) {
        if (state) {
            throw new UnsupportedOperationException("setXIncludeAware: " + getClass().getName());
        }
    }

    public boolean isXIncludeAware() {
        throw new UnsupportedOperationException("isXIncludeAware: " + getClass().getName());
    }
}
