import java.io.StringReader;
import java.io.StringWriter;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.parsers.SAXParserFactory;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.Transformer;
import javax.xml.transform.TransformerConfigurationException;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.stream.StreamResult;
import javax.xml.transform.stream.StreamSource;
import org.w3c.dom.Document;
import org.xml.sax.InputSource;
import org.xml.sax.helpers.DefaultHandler;

/**
 * What the library does where the JDK at hand differs from Java 8 or reaches outside the program:
 * indented output (Java 8: new lines, no indentation unless an amount is given), stylesheets (not
 * supported), and external DTDs and entities (never fetched without an entity resolver).
 */
public class Main {
    public static void main(String[] args) throws Exception {
        TransformerFactory f = TransformerFactory.newInstance();
        Document d = DocumentBuilderFactory.newInstance().newDocumentBuilder().parse(new InputSource(new StringReader(
                "<r><a>x</a><b><c/></b><!--k--><?p d?><d>t<e/>u</d><f></f></r>")));
        String[] amounts = {null, "2"};
        for (String amount : amounts) {
            Transformer t = f.newTransformer();
            t.setOutputProperty(OutputKeys.INDENT, "yes");
            if (amount != null) {
                t.setOutputProperty("{http://xml.apache.org/xslt}indent-amount", amount);
            }
            StringWriter w = new StringWriter();
            t.transform(new DOMSource(d), new StreamResult(w));
            System.out.println("indent amount " + amount + ":");
            System.out.print(w);
            System.out.println("|");
        }
        Transformer t = f.newTransformer();
        t.setOutputProperty(OutputKeys.INDENT, "yes");
        t.setOutputProperty(OutputKeys.OMIT_XML_DECLARATION, "yes");
        StringWriter w = new StringWriter();
        t.transform(new StreamSource(new StringReader("<r>\n <s/>\n</r>")), new StreamResult(w));
        System.out.print("kept white space:\n" + w);
        System.out.println("|");

        String xslt = "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'/>";
        try {
            f.newTransformer(new StreamSource(new StringReader(xslt)));
        } catch (TransformerConfigurationException e) {
            System.out.println("stylesheet: " + e.getMessage());
        }
        try {
            f.newTemplates(new StreamSource(new StringReader(xslt)));
        } catch (TransformerConfigurationException e) {
            System.out.println("templates: " + e.getMessage());
        }

        // Neither the DTD nor the entity below is read: the parse stays inside the program.
        String doc = "<!DOCTYPE r SYSTEM 'http://example.invalid/r.dtd' [<!ENTITY secret SYSTEM 'file:///etc/passwd'>]>"
                + "<r>before &secret; after</r>";
        Document parsed = DocumentBuilderFactory.newInstance().newDocumentBuilder()
                .parse(new InputSource(new StringReader(doc)));
        System.out.println("dom text: '" + parsed.getDocumentElement().getTextContent() + "' doctype "
                + parsed.getDoctype().getSystemId());
        SAXParserFactory.newInstance().newSAXParser().parse(new InputSource(new StringReader(doc)), new DefaultHandler() {
            @Override
            public void skippedEntity(String name) {
                System.out.println("skipped entity " + name);
            }
        });
    }
}
