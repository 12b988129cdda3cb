package javax.xml.xpath;

import com.vantri.kelvra.xml.FactoryFinder;
import java.util.Iterator;
import java.util.ServiceConfigurationError;
import java.util.ServiceLoader;

/**
 * Makes XPath objects. The factory for an object model is the class the system property
 * "javax.xml.xpath.XPathFactory:" + model names, else the first one of the class path's
 * META-INF/services that supports the model, else the library's own for the DOM model.
 */
public abstract class XPathFactory {
    public static final String DEFAULT_PROPERTY_NAME = "javax.xml.xpath.XPathFactory";
    public static final String DEFAULT_OBJECT_MODEL_URI = "http://java.sun.com/jaxp/xpath/dom";
    private static final String OWN = "com.vantri.kelvra.xml.XPathFactoryImpl";

    protected XPathFactory() {
    }

    public static final XPathFactory newInstance() {
        try {
            return newInstance(DEFAULT_OBJECT_MODEL_URI);
        } catch (XPathFactoryConfigurationException e) {
            throw new RuntimeException("XPathFactory#newInstance() failed to create an XPathFactory for the default"
                    + " object model: " + DEFAULT_OBJECT_MODEL_URI + " with the XPathFactoryConfigurationException: "
                    + e.toString());
        }
    }

    public static XPathFactory newInstance(String uri) throws XPathFactoryConfigurationException {
        if (uri == null) {
            throw new NullPointerException("XPathFactory#newInstance(String uri) cannot be called with uri == null");
        }
        if (uri.length() == 0) {
            throw new IllegalArgumentException("XPathFactory#newInstance(String uri) cannot be called with uri == \"\"");
        }
        String className;
        try {
            className = System.getProperty(DEFAULT_PROPERTY_NAME + ":" + uri);
        } catch (SecurityException e) {
            className = null;
        }
        if (className != null && !className.isEmpty()) {
            XPathFactory f = make(className, null);
            if (f.isObjectModelSupported(uri)) {
                return f;
            }
        }
        try {
            Iterator<XPathFactory> services = ServiceLoader.load(XPathFactory.class).iterator();
            while (services.hasNext()) {
                XPathFactory f = services.next();
                if (f.isObjectModelSupported(uri)) {
                    return f;
                }
            }
        } catch (ServiceConfigurationError e) {
            throw new XPathFactoryConfigurationException(e);
        }
        if (uri.equals(DEFAULT_OBJECT_MODEL_URI)) {
            return make(OWN, null);
        }
        throw new XPathFactoryConfigurationException("No XPathFactory implementation found for the object model: " + uri);
    }

    public static XPathFactory newInstance(String uri, String factoryClassName, ClassLoader classLoader)
            throws XPathFactoryConfigurationException {
        if (uri == null) {
            throw new NullPointerException("XPathFactory#newInstance(String uri) cannot be called with uri == null");
        }
        if (uri.length() == 0) {
            throw new IllegalArgumentException("XPathFactory#newInstance(String uri) cannot be called with uri == \"\"");
        }
        if (factoryClassName == null) {
            throw new XPathFactoryConfigurationException("factoryClassName cannot be null.");
        }
        XPathFactory f;
        try {
            f = FactoryFinder.newInstance(XPathFactory.class, factoryClassName, classLoader);
        } catch (FactoryFinder.Failure e) {
            throw new XPathFactoryConfigurationException("No XPathFactory implementation found for the object model: "
                    + uri);
        }
        if (!f.isObjectModelSupported(uri)) {
            throw new XPathFactoryConfigurationException("Factory " + factoryClassName
                    + " doesn't support given " + uri + " object model");
        }
        return f;
    }

    private static XPathFactory make(String className, ClassLoader loader) {
        try {
            return FactoryFinder.newInstance(XPathFactory.class, className, loader);
        } catch (FactoryFinder.Failure e) {
            throw new RuntimeException(e.getMessage(), e);
        }
    }

    public abstract boolean isObjectModelSupported(String objectModel);

    public abstract void setFeature(String name, boolean value) throws XPathFactoryConfigurationException;

    public abstract boolean getFeature(String name) throws XPathFactoryConfigurationException;

    public abstract void setXPathVariableResolver(XPathVariableResolver resolver);

    public abstract void setXPathFunctionResolver(XPathFunctionResolver resolver);

    public abstract XPath newXPath();
}
