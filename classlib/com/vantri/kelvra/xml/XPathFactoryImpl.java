package com.vantri.kelvra.xml;

import javax.xml.XMLConstants;
import javax.xml.xpath.XPath;
import javax.xml.xpath.XPathConstants;
import javax.xml.xpath.XPathFactory;
import javax.xml.xpath.XPathFactoryConfigurationException;
import javax.xml.xpath.XPathFunctionResolver;
import javax.xml.xpath.XPathVariableResolver;

/** The library's XPath factory, for the DOM object model. */
public final class XPathFactoryImpl extends XPathFactory {
    private boolean secure;
    private XPathVariableResolver variables;
    private XPathFunctionResolver functions;

    public XPathFactoryImpl() {
    }

    public boolean isObjectModelSupported(String objectModel) {
        if (objectModel == null) {
            throw new NullPointerException("XPathFactoryImpl#isObjectModelSupported( String objectModel ) cannot be"
                    + " called with objectModel == null");
        }
        if (objectModel.length() == 0) {
            throw new IllegalArgumentException("XPathFactoryImpl#isObjectModelSupported( String objectModel ) cannot"
                    + " be called with objectModel == \"\"");
        }
        return objectModel.equals(XPathConstants.DOM_OBJECT_MODEL);
    }

    public void setFeature(String name, boolean value) throws XPathFactoryConfigurationException {
        if (name == null) {
            throw new NullPointerException("Trying to set a feature with a null name: XPathFactoryImpl#setFeature( null, "
                    + value + ")");
        }
        if (!name.equals(XMLConstants.FEATURE_SECURE_PROCESSING)) {
            throw new XPathFactoryConfigurationException("Trying to set the unknown feature \"" + name
                    + "\":XPathFactoryImpl#setFeature(" + name + "," + value + ")");
        }
        secure = value;
    }

    public boolean getFeature(String name) throws XPathFactoryConfigurationException {
        if (name == null) {
            throw new NullPointerException("Trying to get a feature with a null name: XPathFactoryImpl#getFeature( null )");
        }
        if (!name.equals(XMLConstants.FEATURE_SECURE_PROCESSING)) {
            throw new XPathFactoryConfigurationException("Trying to get the unknown feature \"" + name
                    + "\":XPathFactoryImpl#getFeature(" + name + ")");
        }
        return secure;
    }

    public void setXPathVariableResolver(XPathVariableResolver resolver) {
        if (resolver == null) {
            throw new NullPointerException("Attempting to set a null XPathVariableResolver:"
                    + "XPathFactoryImpl#setXPathVariableResolver(null)");
        }
        variables = resolver;
    }

    public void setXPathFunctionResolver(XPathFunctionResolver resolver) {
        if (resolver == null) {
            throw new NullPointerException("Attempting to set a null XPathFunctionResolver:"
                    + "XPathFactoryImpl#setXPathFunctionResolver(null)");
        }
        functions = resolver;
    }

    public XPath newXPath() {
        return new XPathImpl(variables, functions);
    }
}
