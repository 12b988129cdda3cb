package javax.xml.transform;

import com.vantri.kelvra.xml.FactoryFinder;

/** Makes transformers and templates. */
public abstract class TransformerFactory {
    private static final String OWN = "com.vantri.kelvra.xml.TransformerFactoryImpl";

    protected TransformerFactory() {
    }

    public static TransformerFactory newInstance() throws TransformerFactoryConfigurationError {
        try {
            return FactoryFinder.find(TransformerFactory.class, OWN);
        } catch (FactoryFinder.Failure e) {
            throw new TransformerFactoryConfigurationError(e, e.getMessage());
        }
    }

    public static TransformerFactory newInstance(String factoryClassName, ClassLoader classLoader)
            throws TransformerFactoryConfigurationError {
        try {
            return FactoryFinder.newInstance(TransformerFactory.class, factoryClassName, classLoader);
        } catch (FactoryFinder.Failure e) {
            throw new TransformerFactoryConfigurationError(e, e.getMessage());
        }
    }

    public abstract Transformer newTransformer(Source source) throws TransformerConfigurationException;
    public abstract Transformer newTransformer() throws TransformerConfigurationException;
    public abstract Templates newTemplates(Source source) throws TransformerConfigurationException;
    public abstract Source getAssociatedStylesheet(Source source, String media, String title, String charset)
            throws TransformerConfigurationException;
    public abstract void setURIResolver(URIResolver resolver);
    public abstract URIResolver getURIResolver();
    public abstract void setFeature(String name, boolean value) throws TransformerConfigurationException;
    public abstract boolean getFeature(String name);
    public abstract void setAttribute(String name, Object value);
    public abstract Object getAttribute(String name);
    public abstract void setErrorListener(ErrorListener listener);
    public abstract ErrorListener getErrorListener();
}
