import java.io.StringReader;
import java.io.StringWriter;
import java.util.Collections;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMResult;
import javax.xml.transform.sax.SAXSource;
import javax.xml.transform.sax.SAXTransformerFactory;
import javax.xml.transform.sax.TransformerHandler;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Document;
import org.xml.sax.Attributes;
import org.xml.sax.InputSource;
import org.xml.sax.SAXException;
import org.xml.sax.XMLReader;
import org.xml.sax.ext.Attributes2Impl;
import org.xml.sax.ext.Locator2Impl;
import org.xml.sax.helpers.AttributesImpl;
import org.xml.sax.helpers.LocatorImpl;
import org.xml.sax.helpers.NamespaceSupport;
import org.xml.sax.helpers.XMLFilterImpl;
import org.xml.sax.helpers.XMLReaderFactory;

/** Writing XML from SAX events through a transformer handler, a filter between reader and writer, and the SAX helpers. */
public class Main {
    public static void main(String[] args) throws Exception {
        SAXTransformerFactory f = (SAXTransformerFactory) TransformerFactory.newInstance();
        System.out.println("sax feature " + f.getFeature(SAXTransformerFactory.FEATURE));
        TransformerHandler h = f.newTransformerHandler();
        h.getTransformer().setOutputProperty(OutputKeys.OMIT_XML_DECLARATION, "yes");
        StringWriter w = new StringWriter();
        h.setResult(new StreamResult(w));
        h.startDocument();
        h.startPrefixMapping("p", "urn:p");
        AttributesImpl atts = new AttributesImpl();
        atts.addAttribute("", "id", "id", "CDATA", "1 & \"2\"");
        h.startElement("urn:p", "root", "p:root", atts);
        char[] text = "a < b".toCharArray();
        h.characters(text, 0, text.length);
        h.comment("note".toCharArray(), 0, 4);
        h.startCDATA();
        h.characters(text, 0, text.length);
        h.endCDATA();
        h.startElement("", "empty", "empty", new AttributesImpl());
        h.endElement("", "empty", "empty");
        h.endElement("urn:p", "root", "p:root");
        h.endPrefixMapping("p");
        h.endDocument();
        System.out.println("handler: " + w);

        TransformerHandler toDom = f.newTransformerHandler();
        DOMResult result = new DOMResult();
        toDom.setResult(result);
        toDom.startDocument();
        toDom.startElement("", "d", "d", new AttributesImpl());
        toDom.endElement("", "d", "d");
        toDom.endDocument();
        System.out.println("dom: " + ((Document) result.getNode()).getDocumentElement().getTagName());

        XMLReader reader = XMLReaderFactory.createXMLReader();
        XMLFilterImpl upper = new XMLFilterImpl(reader) {
            @Override
            public void startElement(String uri, String local, String q, Attributes a) throws SAXException {
                super.startElement(uri, local.toUpperCase(), q.toUpperCase(), a);
            }

            @Override
            public void endElement(String uri, String local, String q) throws SAXException {
                super.endElement(uri, local.toUpperCase(), q.toUpperCase());
            }
        };
        StringWriter filtered = new StringWriter();
        f.newTransformer().transform(new SAXSource(upper, new InputSource(new StringReader("<a x='1'><b>t</b></a>"))),
                new StreamResult(filtered));
        System.out.println("filtered: " + filtered);

        NamespaceSupport ns = new NamespaceSupport();
        ns.pushContext();
        ns.declarePrefix("", "urn:default");
        ns.declarePrefix("a", "urn:a");
        ns.pushContext();
        ns.declarePrefix("b", "urn:b");
        ns.declarePrefix("a", "urn:a2");
        String[] parts = new String[3];
        System.out.println("names: " + String.join("|", ns.processName("a:x", parts, false)) + " "
                + String.join("|", ns.processName("y", new String[3], false)) + " "
                + String.join("|", ns.processName("y", new String[3], true)) + " " + ns.processName("q:z", parts, false));
        System.out.println("prefixes: " + Collections.list(ns.getDeclaredPrefixes()) + " " + ns.getURI("a") + " "
                + ns.getPrefix("urn:b") + " " + ns.declarePrefix("xml", "urn:x"));
        ns.popContext();
        System.out.println("popped: " + ns.getURI("a") + " " + ns.getURI("b") + " " + ns.getURI("xml"));

        Attributes2Impl a2 = new Attributes2Impl();
        a2.addAttribute("", "c", "c", "CDATA", "1");
        a2.addAttribute("", "i", "i", "ID", "2");
        a2.setSpecified(0, false);
        Attributes2Impl copy = new Attributes2Impl(a2);
        copy.removeAttribute(0);
        System.out.println("attributes2: " + a2.isSpecified(0) + " " + a2.isDeclared(0) + " " + a2.isDeclared("i") + " "
                + copy.getLength() + " " + copy.isDeclared(0) + " " + copy.isSpecified("i"));
        LocatorImpl l = new LocatorImpl();
        l.setLineNumber(3);
        l.setColumnNumber(7);
        l.setSystemId("sys");
        Locator2Impl l2 = new Locator2Impl(l);
        l2.setEncoding("UTF-8");
        System.out.println("locator: " + l2.getLineNumber() + ":" + l2.getColumnNumber() + " " + l2.getSystemId() + " "
                + l2.getEncoding() + " " + l2.getXMLVersion());
    }
}
