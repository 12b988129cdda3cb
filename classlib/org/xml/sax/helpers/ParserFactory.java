package org.xml.sax.helpers;


/**
 * Makes SAX 1 parsers of the class a name or the system property org.xml.sax.parser gives.
 *
 * @deprecated SAX 2 readers come from {@link XMLReaderFactory}.
 */
@Deprecated
@SuppressWarnings("deprecation")
public class ParserFactory {
    private ParserFactory() {
    }

    public static org.xml.sax.Parser makeParser() throws ClassNotFoundException, IllegalAccessException,
            InstantiationException, NullPointerException, ClassCastException {
        String className = System.getProperty("org.xml.sax.parser");
        if (className == null) {
            throw new NullPointerException("No value for sax.parser property");
        }
        return makeParser(className);
    }

    public static org.xml.sax.Parser makeParser(String className) throws ClassNotFoundException, IllegalAccessException,
            InstantiationException, ClassCastException {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        Class<?> c = loader != null ? Class.forName(className, true, loader) : Class.forName(className);
        return (org.xml.sax.Parser) c.newInstance();
    }
}
