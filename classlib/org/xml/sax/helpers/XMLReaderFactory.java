package org.xml.sax.helpers;

import org.xml.sax.SAXException;
import org.xml.sax.XMLReader;

/** Makes XML readers: the class the system property org.xml.sax.driver names, or the library's own. */
public final class XMLReaderFactory {
    private static final String PROPERTY = "org.xml.sax.driver";

    private XMLReaderFactory() {
    }

    public static XMLReader createXMLReader() throws SAXException {
        String className = null;
        try {
            className = System.getProperty(PROPERTY);
        } catch (SecurityException e) {
            className = null;
        }
        if (className == null || className.isEmpty()) {
            return new com.vantri.kelvra.xml.XmlReaderImpl();
        }
        return createXMLReader(className);
    }

    public static XMLReader createXMLReader(String className) throws SAXException {
        try {
            ClassLoader loader = Thread.currentThread().getContextClassLoader();
            Class<?> c = loader != null ? Class.forName(className, true, loader) : Class.forName(className);
            return (XMLReader) c.newInstance();
        } catch (ClassNotFoundException e) {
            throw new SAXException("SAX2 driver class " + className + " not found", e);
        } catch (IllegalAccessException e) {
            throw new SAXException("SAX2 driver class " + className + " found but cannot be loaded", e);
        } catch (InstantiationException e) {
            throw new SAXException("SAX2 driver class " + className
                    + " loaded but cannot be instantiated (no empty public constructor?)", e);
        } catch (ClassCastException e) {
            throw new SAXException("SAX2 driver class " + className + " does not implement XMLReader", e);
        }
    }
}
