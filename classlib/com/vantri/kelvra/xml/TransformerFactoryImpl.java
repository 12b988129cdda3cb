package com.vantri.kelvra.xml;

import java.util.HashMap;
import javax.xml.transform.ErrorListener;
import javax.xml.transform.Source;
import javax.xml.transform.Templates;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerConfigurationException;
import javax.xml.transform.URIResolver;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.sax.SAXResult;
import javax.xml.transform.sax.SAXSource;
import javax.xml.transform.sax.SAXTransformerFactory;
import javax.xml.transform.sax.TemplatesHandler;
import javax.xml.transform.sax.TransformerHandler;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;
import org.xml.sax.XMLFilter;

/** The library's transformer factory: it makes identity transformers only (no stylesheets). */
public final class TransformerFactoryImpl extends SAXTransformerFactory {
    private static final String SECURE = "http://javax.xml.XMLConstants/feature/secure-processing";
    private static final String NO_XSLT = "XSLT stylesheets are not supported: only the identity transformer "
            + "(newTransformer() without a stylesheet) is available";

    private URIResolver uriResolver;
    private ErrorListener errorListener = new IdentityTransformer.DefaultListener();
    private boolean secure = true;
    private final HashMap<String, Object> attributes = new HashMap<String, Object>();

    public TransformerFactoryImpl() {
    }

    public Transformer newTransformer(Source source) throws TransformerConfigurationException {
        if (source == null) {
            return newTransformer();
        }
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public Transformer newTransformer() throws TransformerConfigurationException {
        IdentityTransformer t = new IdentityTransformer();
        t.setURIResolver(uriResolver);
        return t;
    }

    public Templates newTemplates(Source source) throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public Source getAssociatedStylesheet(Source source, String media, String title, String charset)
            throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public TransformerHandler newTransformerHandler(Source src) throws TransformerConfigurationException {
        if (src == null) {
            return newTransformerHandler();
        }
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public TransformerHandler newTransformerHandler(Templates templates) throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public TransformerHandler newTransformerHandler() {
        return new IdentityHandler();
    }

    public TemplatesHandler newTemplatesHandler() throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public XMLFilter newXMLFilter(Source src) throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public XMLFilter newXMLFilter(Templates templates) throws TransformerConfigurationException {
        throw new TransformerConfigurationException(NO_XSLT);
    }

    public void setURIResolver(URIResolver resolver) { uriResolver = resolver; }
    public URIResolver getURIResolver() { return uriResolver; }

    public void setFeature(String name, boolean value) throws TransformerConfigurationException {
        if (name == null) {
            throw new NullPointerException("Trying to set a feature with a null name: TransformerFactory#setFeature(null, "
                    + value + ")");
        }
        if (!name.equals(SECURE)) {
            throw new TransformerConfigurationException("Cannot set the feature '" + name
                    + "' on this TransformerFactory.");
        }
        secure = value;
    }

    public boolean getFeature(String name) {
        if (name == null) {
            throw new NullPointerException("Trying to get a feature with a null name");
        }
        if (name.equals(SECURE)) {
            return secure;
        }
        return name.equals(DOMSource.FEATURE) || name.equals(DOMResult.FEATURE) || name.equals(StreamSource.FEATURE)
                || name.equals(StreamResult.FEATURE) || name.equals(SAXSource.FEATURE) || name.equals(SAXResult.FEATURE)
                || name.equals(SAXTransformerFactory.FEATURE);
    }

    public void setAttribute(String name, Object value) {
        if (name.startsWith("http://javax.xml.XMLConstants/property/")) {
            attributes.put(name, value);
            return;
        }
        throw new IllegalArgumentException("Cannot set the attribute '" + name + "' on this TransformerFactory.");
    }

    public Object getAttribute(String name) {
        if (name.startsWith("http://javax.xml.XMLConstants/property/")) {
            return attributes.containsKey(name) ? attributes.get(name) : "";
        }
        throw new IllegalArgumentException("The attribute '" + name + "' is not recognized by this TransformerFactory.");
    }

    public void setErrorListener(ErrorListener listener) {
        if (listener == null) {
            throw new IllegalArgumentException("ErrorListener");
        }
        errorListener = listener;
    }

    public ErrorListener getErrorListener() { return errorListener; }
}
