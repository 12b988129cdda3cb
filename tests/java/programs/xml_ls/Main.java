import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.ls.DOMImplementationLS;
import org.w3c.dom.ls.LSException;
import org.w3c.dom.ls.LSInput;
import org.w3c.dom.ls.LSOutput;
import org.w3c.dom.ls.LSParser;
import org.w3c.dom.ls.LSSerializer;
import org.xml.sax.InputSource;

/** Writing DOM trees with the load and save serializer and reading them with its parser. */
public class Main {
    public static void main(String[] args) throws Exception {
        Document d = DocumentBuilderFactory.newInstance().newDocumentBuilder().parse(new InputSource(new StringReader(
                "<!--c--><r z='2' a='1'><b>t&amp;\u00e9</b><![CDATA[x<y]]><c/></r>")));
        System.out.println("has LS: " + d.getImplementation().hasFeature("LS", "3.0") + " "
                + (d.getImplementation() instanceof DOMImplementationLS));
        DOMImplementationLS ls = (DOMImplementationLS) d.getImplementation().getFeature("LS", "3.0");
        LSSerializer s = ls.createLSSerializer();
        System.out.println("document: " + s.writeToString(d));
        System.out.println("element: " + s.writeToString(d.getDocumentElement()));
        System.out.println("xml-declaration: " + s.getDomConfig().getParameter("xml-declaration") + " "
                + s.getDomConfig().canSetParameter("xml-declaration", Boolean.FALSE));
        s.getDomConfig().setParameter("xml-declaration", false);
        System.out.println("no declaration: " + s.writeToString(d));
        s.getDomConfig().setParameter("xml-declaration", true);

        StringWriter w = new StringWriter();
        LSOutput out = ls.createLSOutput();
        out.setCharacterStream(w);
        System.out.println("write: " + s.write(d, out) + " " + w);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        out = ls.createLSOutput();
        out.setByteStream(bytes);
        out.setEncoding("ISO-8859-1");
        s.write(d.getDocumentElement().getFirstChild(), out);
        System.out.println("bytes: " + new String(bytes.toByteArray(), "ISO-8859-1"));

        LSParser p = ls.createLSParser(DOMImplementationLS.MODE_SYNCHRONOUS, null);
        LSInput in = ls.createLSInput();
        in.setStringData("<p:doc xmlns:p='urn:p'><p:item>1</p:item></p:doc>");
        Document parsed = p.parse(in);
        Element root = parsed.getDocumentElement();
        System.out.println("parsed: " + root.getLocalName() + " " + root.getNamespaceURI() + " " + root.getTextContent()
                + " async=" + p.getAsync());
        in = ls.createLSInput();
        in.setCharacterStream(new StringReader("<broken>"));
        try {
            p.parse(in);
        } catch (LSException e) {
            System.out.println("parse error: " + e.code);
        }
    }
}
