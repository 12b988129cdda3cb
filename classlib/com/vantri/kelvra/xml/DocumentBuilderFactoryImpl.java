package com.vantri.kelvra.xml;

import java.util.HashMap;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.ParserConfigurationException;

/** The library's document builder factory. */
public final class DocumentBuilderFactoryImpl extends DocumentBuilderFactory {
    private final HashMap<String, Object> attributes = new HashMap<String, Object>();
    private final HashMap<String, Boolean> features = new HashMap<String, Boolean>();

    public DocumentBuilderFactoryImpl() {
    }

    public DocumentBuilder newDocumentBuilder() throws ParserConfigurationException {
        if (isValidating()) {
            throw new ParserConfigurationException("validating parsers are not supported");
        }
        return new DocumentBuilderImpl(this);
    }

    public void setAttribute(String name, Object value) {
        if (name.startsWith("http://javax.xml.XMLConstants/property/")) {
            attributes.put(name, value);
            return;
        }
        throw new IllegalArgumentException("Property '" + name + "' is not recognized.");
    }

    public Object getAttribute(String name) {
        if (attributes.containsKey(name) || name.startsWith("http://javax.xml.XMLConstants/property/")) {
            return attributes.containsKey(name) ? attributes.get(name) : "";
        }
        throw new IllegalArgumentException("Property '" + name + "' is not recognized.");
    }

    public void setFeature(String name, boolean value) throws ParserConfigurationException {
        if (name == null) {
            throw new NullPointerException();
        }
        if (!known(name)) {
            throw new ParserConfigurationException("Feature '" + name + "' is not recognized.");
        }
        features.put(name, Boolean.valueOf(value));
    }

    public boolean getFeature(String name) throws ParserConfigurationException {
        if (name == null) {
            throw new NullPointerException();
        }
        if (!known(name)) {
            throw new ParserConfigurationException("Feature '" + name + "' is not recognized.");
        }
        Boolean v = features.get(name);
        return v != null ? v.booleanValue() : name.equals("http://javax.xml.XMLConstants/feature/secure-processing");
    }

    private static boolean known(String name) {
        return name.equals("http://javax.xml.XMLConstants/feature/secure-processing")
                || name.startsWith("http://xml.org/sax/features/")
                || name.startsWith("http://apache.org/xml/features/");
    }

    @Override
    public boolean isXIncludeAware() {
        return false;
    }
}
