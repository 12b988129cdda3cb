import java.io.File;
import java.io.FileWriter;
import javax.xml.parsers.DocumentBuilder;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.FactoryConfigurationError;
import javax.xml.parsers.ParserConfigurationException;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.TransformerFactoryConfigurationError;
import org.w3c.dom.Document;
import org.xml.sax.SAXParseException;
import org.xml.sax.helpers.DefaultHandler;

/** Factories chosen by system property, files given by name, and the errors of misconfigured factories. */
public class Main {
    /** A factory of the program's own that counts the builders it makes and hands them out from the default one. */
    public static class CountingFactory extends DocumentBuilderFactory {
        static int made;
        private final DocumentBuilderFactory inner = DocumentBuilderFactory.newInstance(
                System.getProperty("inner.factory"), null);

        public DocumentBuilder newDocumentBuilder() throws ParserConfigurationException {
            made++;
            inner.setNamespaceAware(isNamespaceAware());
            return inner.newDocumentBuilder();
        }

        public void setAttribute(String name, Object value) { inner.setAttribute(name, value); }
        public Object getAttribute(String name) { return inner.getAttribute(name); }
        public void setFeature(String name, boolean value) throws ParserConfigurationException { inner.setFeature(name, value); }
        public boolean getFeature(String name) throws ParserConfigurationException { return inner.getFeature(name); }
    }

    public static void main(String[] args) throws Exception {
        String own = DocumentBuilderFactory.newInstance().getClass().getName();
        System.setProperty("inner.factory", own);
        System.setProperty("javax.xml.parsers.DocumentBuilderFactory", CountingFactory.class.getName());
        DocumentBuilderFactory counting = DocumentBuilderFactory.newInstance();
        counting.setNamespaceAware(true);
        Document d = counting.newDocumentBuilder().newDocument();
        System.out.println("chosen by property: " + counting.getClass().getSimpleName() + " made " + CountingFactory.made
                + " " + (d != null));

        System.setProperty("javax.xml.parsers.DocumentBuilderFactory", "no.such.Factory");
        try {
            DocumentBuilderFactory.newInstance();
        } catch (FactoryConfigurationError e) {
            System.out.println("missing: " + e.getMessage());
        }
        System.clearProperty("javax.xml.parsers.DocumentBuilderFactory");
        System.setProperty("javax.xml.parsers.SAXParserFactory", "java.lang.String");
        try {
            SAXParserFactory.newInstance();
        } catch (FactoryConfigurationError e) {
            System.out.println("wrong type: " + e.getClass().getSimpleName());
        }
        System.clearProperty("javax.xml.parsers.SAXParserFactory");
        System.setProperty("javax.xml.transform.TransformerFactory", "no.such.Transformers");
        try {
            TransformerFactory.newInstance();
        } catch (TransformerFactoryConfigurationError e) {
            System.out.println("missing transformer factory: " + e.getClass().getSimpleName());
        }
        System.clearProperty("javax.xml.transform.TransformerFactory");

        File f = File.createTempFile("xml_factories", ".xml");
        f.deleteOnExit();
        FileWriter w = new FileWriter(f);
        w.write("<?xml version='1.0'?>\n<doc>\n  <item n='1'/>\n  <item n='2'>\n</doc>\n");
        w.close();
        try {
            DocumentBuilder b = DocumentBuilderFactory.newInstance().newDocumentBuilder();
            b.setErrorHandler(new DefaultHandler());
            b.parse(f);
        } catch (SAXParseException e) {
            System.out.println("file error: " + e.getLineNumber() + ":" + e.getColumnNumber() + " " + e.getMessage() + " "
                    + e.getSystemId().endsWith(f.getName()));
            System.out.println(e.toString().replace(e.getSystemId(), "SYSTEM-ID"));
        }
        try {
            DocumentBuilderFactory.newInstance().newDocumentBuilder().parse((java.io.InputStream) null);
        } catch (IllegalArgumentException e) {
            System.out.println("null stream: " + e.getMessage());
        }
    }
}
